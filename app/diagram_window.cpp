// The circuit diagram window 电路图: its canvas 电路图画板 in a scroll area
// under a bar with the polarity choice and the save button; and the main
// window's commands that open it and choose the polarity.
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindowStateChangeEvent>
#include <algorithm>

#include "app/shell.hpp"
#include "diagram/driver/driver.hpp"
#include "model/globals.hpp"
#include "ui/qt_window.hpp"

namespace tess {

ui::Picture diagramPicture;

namespace {

constexpr int BAR_HEIGHT = 28;
// Room left for the window's caption and frame below the screen's free area.
constexpr int FRAME_ALLOWANCE = 40;
const char16_t* const POLARITY_NAMES[3] = {u"电源正极在左", u"电源正极在右", u"按实物图"};
const char* const POLARITY_MENU_NAMES[3] = {"电源正极在左", "电源正极在右", "按实物图"};

QString fromGbk(const std::string& text) {
    auto decode = QStringDecoder("GBK");
    return decode(QByteArray::fromStdString(text));
}

std::string toGbk(const QString& text) {
    auto encode = QStringEncoder("GBK");
    return QByteArray(encode(text)).toStdString();
}

DiagramSaveDialog saveDialog;
MainWindow* commandOwner = nullptr;

// Shows the diagram canvas: a copy of its pixels taken after each drawing.
class CanvasWidget : public QWidget {
public:
    QImage image;
    void show(const ui::Canvas& canvas) {
        const std::string bmp = canvas.toBmp();
        image.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), static_cast<int>(bmp.size()), "BMP");
        setFixedSize(canvas.width(), canvas.height());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image);
    }
};

class DiagramWindow : public QWidget, public DiagramSurface {
public:
    ui::Canvas canvas;                                    // 电路图画板
    UiDiagramCanvas diagram{canvas, &symbolPictures};
    QComboBox* polarity = nullptr;
    QPushButton* save = nullptr;
    QScrollArea* scroll = nullptr;
    CanvasWidget* view = nullptr;

    DiagramWindow() {
        setWindowTitle(QStringLiteral(u"电路图"));
        setObjectName(QStringLiteral(u"电路图"));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* bar = new QWidget(this);
        bar->setFixedHeight(BAR_HEIGHT);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(4, 2, 4, 2);
        polarity = new QComboBox(bar);
        for (const char16_t* name : POLARITY_NAMES) polarity->addItem(QString::fromUtf16(name));
        save = new QPushButton(QStringLiteral(u"保存电路图"), bar);
        row->addWidget(polarity);
        row->addWidget(save);
        row->addStretch(1);
        column->addWidget(bar);
        scroll = new QScrollArea(this);
        view = new CanvasWidget;
        view->setObjectName(QStringLiteral(u"电路图画板"));
        scroll->setWidget(view);
        scroll->setBackgroundRole(QPalette::Light);
        column->addWidget(scroll);
        QObject::connect(polarity, &QComboBox::activated, [](int index) { chooseDiagramPolarity(index); });
        QObject::connect(save, &QPushButton::clicked, [] { saveDiagramPicture(); });
    }

    void resetCanvas(int width, int height) override {
        canvas.resize(width, height);
        canvas.setBackgroundColour(ui::WHITE);
        canvas.clear();
    }
    DiagramCanvas& diagramCanvas() override { return diagram; }

    void showCanvas() { view->show(canvas); }

    // Fits the canvas and the bar, within the screen's free area right and
    // below of where the window stands.
    void fitToCanvas() {
        int width = canvas.width() + 4, height = canvas.height() + BAR_HEIGHT + 4;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            const int left = std::clamp(x(), area.left(), area.right());
            const int top = std::clamp(y(), area.top(), area.bottom());
            width = std::min(width, area.right() + 1 - left);
            height = std::min(height, area.bottom() + 1 - top - FRAME_ALLOWANCE);
        }
        resize(width, height);
    }

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* change = static_cast<QWindowStateChangeEvent*>(event);
            if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
                restoreDiagramCanvas();
        }
        QWidget::changeEvent(event);
    }
    void closeEvent(QCloseEvent* event) override;
};

// The open window. It belongs to the main window and would go with it, so it
// is watched rather than owned.
QPointer<DiagramWindow> openWindow;

// Forgets the open window and has it deleted once the event in hand is over.
void dropWindow() {
    DiagramWindow* window = openWindow;
    openWindow = nullptr;
    if (window != nullptr) window->deleteLater();
}

// The window goes: the symbol pictures and the drawing with it.
void windowDestroyed() {
    unloadSymbolPictures();
    diagramPicture = ui::Picture();
}

void DiagramWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    windowDestroyed();
    dropWindow();
}

void closeRefused(const std::string& message) {
    ui::messageBox(message, "提示");
    closeDiagramWindow();
}

// Runs the driver on the window's canvas and sizes the window to it; false
// when it refused (the window is then closed).
bool redraw() {
    const std::string refusal = drawCircuitDiagram(*openWindow);
    if (!refusal.empty()) {
        closeRefused(refusal);
        return false;
    }
    diagramPicture = openWindow->canvas.toPicture();
    openWindow->showCanvas();
    openWindow->fitToCanvas();  // every drawing sizes the window to its canvas
    return true;
}

void showPolarity() {
    if (openWindow) openWindow->polarity->setCurrentIndex(diagramPolarity >= 0 && diagramPolarity <= 2 ? diagramPolarity : -1);
    if (commandOwner)
        for (int i = 0; i < 3; ++i) commandOwner->menu.setChecked(commandOwner->polarityItems[i], diagramPolarity == i);
}

}  // namespace

void openDiagramWindow() {
    if (openWindow) {
        // Drawn again, so that it shows the bench as it is now.
        if (redraw()) {
            openWindow->raise();
            openWindow->activateWindow();
        }
        return;
    }
    openWindow = new DiagramWindow;
    ui::giveToMainWindow(openWindow);
    // It opens over the bench, clear of the main window's menu bar and
    // toolbar.
    if (commandOwner != nullptr && commandOwner->window.exists()) {
        const ui::Rect bench = commandOwner->bench.screenRect();
        openWindow->move(bench.left, bench.top);
    }
    showPolarity();
    loadSymbolPictures();
    if (!redraw()) return;
    openWindow->show();
}

bool diagramWindowOpen() { return openWindow != nullptr; }

const ui::Canvas* diagramWindowCanvas() { return openWindow ? &openWindow->canvas : nullptr; }

void closeDiagramWindow() {
    if (!openWindow) return;
    openWindow->hide();
    windowDestroyed();
    // Deleted once the event in hand is over: a refused redraw closes the
    // window from inside its own polarity box's signal.
    dropWindow();
}

void chooseDiagramPolarity(int polarity) {
    diagramPolarity = polarity;
    showPolarity();
    if (openWindow) redraw();
}

void restoreDiagramCanvas() {
    if (!openWindow || !diagramPicture.loaded()) return;
    openWindow->canvas.drawPicture(diagramPicture, 0, 0);
    openWindow->showCanvas();
}

void setDiagramSaveDialog(DiagramSaveDialog dialog) { saveDialog = std::move(dialog); }

void saveDiagramPicture() {
    if (!openWindow) return;
    std::string name;
    if (saveDialog) {
        name = saveDialog(DIAGRAM_SAVE_TITLE, DIAGRAM_SAVE_FILTER);
    } else {
        const QString chosen = QFileDialog::getSaveFileName(openWindow, fromGbk(DIAGRAM_SAVE_TITLE), QString(),
                                                            fromGbk(DIAGRAM_SAVE_FILTER));
        name = chosen.isEmpty() ? "" : toGbk(chosen);
    }
    if (name.empty()) return;  // cancelled
    const size_t slash = name.find_last_of("/\\");
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) name += ".bmp";
    const std::string bytes = openWindow->canvas.toBmp();
    QFile file(fromGbk(name));
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                         file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                             static_cast<qint64>(bytes.size());
    file.close();
    if (!written) ui::messageBox(DIAGRAM_SAVE_FAILED, "提示");
}

bool saveDiagramWindowScreenshot(const std::string& path) {
    if (!openWindow) return false;
    QPixmap shot;
    if (QScreen* screen = openWindow->screen()) shot = screen->grabWindow(openWindow->winId());
    if (shot.isNull() || shot.size() != openWindow->size()) shot = openWindow->grab();
    return shot.save(QString::fromLocal8Bit(path.c_str()), "PNG");
}

void addDiagramCommands(MainWindow& main) {
    commandOwner = &main;
    const int diagramMenu = main.menu.addMenu("电路图(&D)");
    main.diagramItem = main.menu.addItem(diagramMenu, "画出电路图", [] { openDiagramWindow(); });
    main.menu.addSeparator(diagramMenu);
    for (int i = 0; i < 3; ++i)
        main.polarityItems[i] = main.menu.addItem(diagramMenu, POLARITY_MENU_NAMES[i], [i] {
            ui::writeSetting(POLARITY_SETTING, std::to_string(i));
            chooseDiagramPolarity(i);
        });
    main.diagramButton = &main.window.addButton(72, MainWindow::MENU_HEIGHT + 4, 64, MainWindow::TOOLBAR_HEIGHT - 8);
    main.diagramButton->setCaption("电路图");
    main.diagramButton->setHint("画出电路图");
    main.diagramButton->onClick([] { openDiagramWindow(); });
}

void dropDiagramCommands(const MainWindow& main) {
    closeDiagramWindow();
    if (commandOwner == &main) commandOwner = nullptr;
}

void showDiagramPolarityChecks() { showPolarity(); }

}  // namespace tess
