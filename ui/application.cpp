// The application object, the event loop, message boxes and settings.
#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTranslator>
#include <clocale>
#include <deque>
#include <memory>

#include "ui/qt_text.hpp"
#include "ui/qt_window.hpp"
#include "ui/ui.hpp"

namespace tess::ui {

namespace {

// Qt's Chinese catalogue leaves out the file types the file dialog shows
// for folders, drives and links; these are the missing texts.
class FileTypeTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* text, const char*, int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0 || text == nullptr) return {};
        static const struct {
            const char* english;
            const char16_t* chinese;
        } TYPES[] = {{"Folder", u"文件夹"}, {"File Folder", u"文件夹"}, {"Drive", u"驱动器"},
                     {"File", u"文件"},     {"Shortcut", u"快捷方式"},  {"Alias", u"替身"},
                     {"Unknown", u"未知"}};
        for (const auto& type : TYPES)
            if (qstrcmp(text, type.english) == 0) return QString::fromUtf16(type.chinese);
        return {};
    }

    bool isEmpty() const override { return false; }
};

}  // namespace

void startApplication(int& argc, char** argv) {
    if (QApplication::instance() == nullptr) {
        // Lives until the process ends: windows and timers held in globals
        // may still refer to it while static objects are destroyed.
        new QApplication(argc, argv);
        // Every text of the program is Chinese, and so are the texts Qt's
        // own dialogs and message boxes show (their buttons, the file
        // dialog), whatever the desktop's language.
        auto* translator = new QTranslator(QApplication::instance());
        if (translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);
        QApplication::installTranslator(new FileTypeTranslator(QApplication::instance()));
    }
    // Qt takes the desktop's locale for the C library too; the program reads
    // and writes its numbers with a decimal point whatever the desktop uses.
    std::setlocale(LC_NUMERIC, "C");
}

void ensureApplication() {
    if (QApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tessarine";
    static char* argv[] = {name, nullptr};
    startApplication(argc, argv);
}

int runEventLoop() { return QApplication::exec(); }

void quitEventLoop(int exitCode) { QApplication::exit(exitCode); }

void processPendingEvents() { QApplication::processEvents(QEventLoop::AllEvents); }

int screenWidth() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().width() : 0;
}

// ---------------------------------------------------------------------------
// Message boxes

namespace {

MessageBoxHandler& messageBoxHandler() {
    static MessageBoxHandler handler;
    return handler;
}

QMessageBox::Icon qtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Error: return QMessageBox::Critical;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer messageBox(const std::string& text, const std::string& title, MessageButtons buttons,
                         MessageIcon icon) {
    if (messageBoxHandler()) return messageBoxHandler()(text, title, buttons, icon);
    QWidget* owner = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : mainWindowWidget();
    QMessageBox box(qtIcon(icon), toQt(title), toQt(text), QMessageBox::NoButton, owner);
    if (buttons == MessageButtons::YesNo) {
        QPushButton* yes = box.addButton(QString::fromUtf16(u"是(&Y)"), QMessageBox::YesRole);
        box.addButton(QString::fromUtf16(u"否(&N)"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.addButton(QString::fromUtf16(u"确定"), QMessageBox::AcceptRole);
    box.exec();
    return MessageAnswer::Ok;
}

void setMessageBoxHandler(MessageBoxHandler handler) { messageBoxHandler() = std::move(handler); }

namespace {

// The message boxes asked for with messageBoxLater, first asked first. They
// are shown from a queued call, once the event that asked for them has
// returned; while a mouse button is held they wait for its release, so that
// the press that caused them gets its release before a box takes the mouse,
// and while another modal window is open (a box the click itself showed)
// they wait for it to go rather than open on top of it.
class LaterMessageBoxes : public QObject {
public:
    struct Box {
        std::string text;
        std::string title;
        MessageIcon icon;
    };

    void add(Box box) {
        waiting_.push_back(std::move(box));
        showSoon();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Seen before the release is handled, or as a window hides; the boxes
        // come after it.
        const bool mayBeTime = event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::Hide;
        if (mayBeTime && !waiting_.empty()) showSoon();
        return QObject::eventFilter(watched, event);
    }

private:
    void showSoon() {
        if (scheduled_) return;
        scheduled_ = true;
        QMetaObject::invokeMethod(this, [this] { showWaiting(); }, Qt::QueuedConnection);
    }
    void showWaiting() {
        scheduled_ = false;
        if (showing_ || waiting_.empty()) return;
        if (QGuiApplication::mouseButtons() != Qt::NoButton || QApplication::activeModalWidget() != nullptr) {
            if (!watching_) {
                qApp->installEventFilter(this);
                watching_ = true;
            }
            return;
        }
        if (watching_) {
            qApp->removeEventFilter(this);
            watching_ = false;
        }
        // One box at a time: a box asked for while one is shown follows it.
        showing_ = true;
        while (!waiting_.empty()) {
            const Box box = waiting_.front();
            waiting_.pop_front();
            messageBox(box.text, box.title, MessageButtons::Ok, box.icon);
        }
        showing_ = false;
    }

    std::deque<Box> waiting_;
    bool scheduled_ = false;
    bool showing_ = false;
    bool watching_ = false;
};

LaterMessageBoxes& laterMessageBoxes() {
    // Made with the application object and kept to the end of the program.
    static LaterMessageBoxes* const boxes = new LaterMessageBoxes;
    return *boxes;
}

}  // namespace

void messageBoxLater(const std::string& text, const std::string& title, MessageIcon icon) {
    laterMessageBoxes().add({text, title, icon});
}

// ---------------------------------------------------------------------------
// Settings

namespace {

QString& settingsFile() {
    static QString path;
    return path;
}

std::unique_ptr<QSettings> openSettings() {
    if (!settingsFile().isEmpty()) return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Vandrell"), QStringLiteral("qorbitane"));
}

}  // namespace

std::string readSetting(const std::string& name) {
    return fromQt(openSettings()->value(QString::fromStdString(name)).toString());
}

void writeSetting(const std::string& name, const std::string& value) {
    auto settings = openSettings();
    settings->setValue(QString::fromStdString(name), toQt(value));
    settings->sync();
}

void useSettingsFile(const std::string& path) { settingsFile() = QString::fromStdString(path); }

}  // namespace tess::ui
