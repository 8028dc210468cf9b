// Windows and their controls. A Window object is the window's form: it holds
// the properties and controls and builds the Qt widgets when the window is
// created; destroying the window drops the widgets and keeps the form.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "ui/canvas_impl.hpp"
#include "ui/qt_text.hpp"
#include "ui/qt_window.hpp"
#include "ui/ui.hpp"

namespace tess::ui {

enum class ControlKind { Canvas, EditBox, RichEdit, Label, Button, StatusBar, MenuBar, ComboBox };

// A menu of a menu bar and one of its items, kept while the window does not
// exist.
struct MenuData {
    std::string caption;
    std::vector<int> items;  // item numbers; -1 a separator
};
struct MenuItemData {
    std::string caption;
    bool checkable = false;
    bool checked = false;
    std::function<void()> handler;
    QPointer<QAction> action;
};

struct Control::Impl {
    ControlKind kind;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    bool disabled = false;
    QPointer<QWidget> widget;

    // Canvas views.
    Canvas canvas;
    MouseHandler leftDown, leftUp, rightDown, rightUp, doubleClick, mouseMove;

    // Text controls: the text, kept here while the window does not exist.
    std::string text;
    Colour textColour = BLACK;
    std::function<void()> click;
    std::function<void()> accepted;
    bool readOnly = false;
    std::vector<std::string> parts;

    // Combo boxes: the items and the one chosen.
    std::vector<std::string> choices;
    int currentIndex = -1;
    std::function<void(int)> chosen;
    std::vector<QPointer<QLabel>> partLabels;

    // Buttons.
    Picture picture;
    std::string hint;
    bool toggles = false;
    bool pressed = false;

    // Menu bars.
    std::vector<MenuData> menus;
    std::vector<MenuItemData> items;

    Impl(ControlKind k, int l, int t, int w, int h) : kind(k), left(l), top(t), width(w), height(h) {
        if (kind == ControlKind::Canvas) {
            canvas.resize(w, h);
            canvas.impl->changed = [this] {
                if (widget) widget->update();
            };
        }
    }

    void build(QWidget* parent);
    void detach();
    void applyTextColour();
    void placeStatusBar();
    void applyButtonLook(QPushButton* button);
};

// ---------------------------------------------------------------------------
// Widgets

namespace {

// The text a read-only box holds, read from its widget: each paragraph break
// the box keeps comes back as "\r\n", the way the program writes one.
std::string heldText(const QPlainTextEdit& edit) {
    QString held = edit.toPlainText();
    held.replace(u'\n', QStringLiteral("\r\n"));
    return fromQt(held);
}

int keyMask(Qt::KeyboardModifiers modifiers) {
    int keys = 0;
    if (modifiers & Qt::ControlModifier) keys |= KEY_CTRL;
    if (modifiers & Qt::ShiftModifier) keys |= KEY_SHIFT;
    if (modifiers & Qt::AltModifier) keys |= KEY_ALT;
    return keys;
}

void call(const MouseHandler& handler, QMouseEvent* event) {
    if (!handler) return;
    const QPoint point = event->position().toPoint();
    handler(point.x() & 0xFFFF, point.y() & 0xFFFF, keyMask(event->modifiers()));
}

class CanvasWidget : public QWidget {
public:
    CanvasWidget(Control::Impl* control, QWidget* parent) : QWidget(parent), control_(control) {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void detach() { control_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (control_ == nullptr) return;
        QPainter painter(this);
        painter.drawImage(0, 0, control_->canvas.impl->image);
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (control_ == nullptr) return;
        // A press whose button was let go before the press arrived here
        // starts nothing: a modal loop run meanwhile (a message box) took the
        // release, and a drag begun now would follow the mouse with no
        // button held.
        if (event->spontaneous() && !(QGuiApplication::mouseButtons() & event->button())) return;
        if (event->button() == Qt::LeftButton) call(control_->leftDown, event);
        if (event->button() == Qt::RightButton) call(control_->rightDown, event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (control_ == nullptr) return;
        if (event->button() == Qt::LeftButton) call(control_->leftUp, event);
        if (event->button() == Qt::RightButton) call(control_->rightUp, event);
    }
    // The second press of a double click is the double click alone, as on
    // Windows, for a view that takes double clicks; for any other it is a
    // press. A right double click counts as a right press.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (control_ == nullptr) return;
        if (event->button() == Qt::LeftButton)
            call(control_->doubleClick ? control_->doubleClick : control_->leftDown, event);
        if (event->button() == Qt::RightButton) call(control_->rightDown, event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (control_ != nullptr) call(control_->mouseMove, event);
    }

private:
    Control::Impl* control_;
};

// An edit box that tells its click handler about a left press, and its
// accept handler about Return and about the focus leaving the box for
// another control after the user typed. A focus lost because the window
// itself was deactivated (another program or another window came to the
// front) or the box's own context menu opened accepts nothing: what was
// typed waits in the box until the user comes back to it.
class ClickableLineEdit : public QLineEdit {
public:
    ClickableLineEdit(Control::Impl* control, QWidget* parent) : QLineEdit(parent), control_(control) {
        connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
        connect(this, &QLineEdit::returnPressed, this, [this] { accept(); });
    }
    void detach() { control_ = nullptr; }
    // The program set the text: nothing typed is waiting any more.
    void forgetTyping() { typed_ = false; }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        if (control_ != nullptr && event->button() == Qt::LeftButton && control_->click) control_->click();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (event->reason() == Qt::ActiveWindowFocusReason) return;
        const QWidget* popup = QApplication::activePopupWidget();
        if (event->reason() == Qt::PopupFocusReason && popup != nullptr && popup->parentWidget() == this) return;
        if (typed_) accept();
    }

private:
    void accept() {
        typed_ = false;
        if (control_ != nullptr && control_->accepted) control_->accepted();
    }

    Control::Impl* control_;
    bool typed_ = false;
};

}  // namespace

void Control::Impl::build(QWidget* parent) {
    QWidget* made = nullptr;
    switch (kind) {
        case ControlKind::Canvas:
            canvas.clear();  // a new window starts with a fresh canvas
            made = new CanvasWidget(this, parent);
            break;
        case ControlKind::EditBox: {
            auto* edit = new ClickableLineEdit(this, parent);
            edit->setText(toQt(text));
            edit->setReadOnly(readOnly);
            made = edit;
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            for (const std::string& choice : choices) combo->addItem(toQt(choice));
            combo->setCurrentIndex(currentIndex);
            QObject::connect(combo, &QComboBox::activated, [this](int index) {
                currentIndex = index;
                if (chosen) chosen(index);
            });
            made = combo;
            break;
        }
        case ControlKind::RichEdit: {
            auto* edit = new QPlainTextEdit(parent);
            edit->setReadOnly(true);
            edit->setPlainText(toQt(text));
            made = edit;
            break;
        }
        case ControlKind::Label:
            made = new QLabel(toQt(text), parent);
            break;
        case ControlKind::Button: {
            auto* button = new QPushButton(toQt(text), parent);
            QObject::connect(button, &QPushButton::clicked, [this, button] {
                // The handler decides whether the button stays pressed.
                if (toggles) button->setChecked(pressed);
                if (click) click();
            });
            made = button;
            applyButtonLook(button);
            break;
        }
        case ControlKind::MenuBar: {
            auto* bar = new QMenuBar(parent);
            for (const MenuData& menuData : menus) {
                QMenu* menu = bar->addMenu(toQt(menuData.caption));
                for (int number : menuData.items) {
                    if (number < 0) {
                        menu->addSeparator();
                        continue;
                    }
                    MenuItemData& item = items[static_cast<size_t>(number)];
                    QAction* action = menu->addAction(toQt(item.caption));
                    action->setCheckable(item.checkable);
                    action->setChecked(item.checked);
                    QObject::connect(action, &QAction::triggered, [this, number] {
                        MenuItemData& chosen = items[static_cast<size_t>(number)];
                        // The handler decides the check marks, not the click.
                        if (chosen.action) chosen.action->setChecked(chosen.checked);
                        if (chosen.handler) chosen.handler();
                    });
                    item.action = action;
                }
            }
            made = bar;
            break;
        }
        case ControlKind::StatusBar: {
            made = new QWidget(parent);
            made->setAutoFillBackground(true);
            auto* layout = new QHBoxLayout(made);
            layout->setContentsMargins(2, 0, 2, 0);
            partLabels.clear();
            for (const std::string& part : parts) {
                auto* label = new QLabel(toQt(part), made);
                label->setFrameShape(QFrame::Panel);
                label->setFrameShadow(QFrame::Sunken);
                layout->addWidget(label, 1);
                partLabels.emplace_back(label);
            }
            break;
        }
    }
    widget = made;
    widget->setGeometry(left, top, width, height);
    if (kind == ControlKind::StatusBar) placeStatusBar();
    widget->setEnabled(!disabled);
    widget->setVisible(visible);
    applyTextColour();
}

void Control::Impl::detach() {
    if (!widget) return;
    if (kind == ControlKind::EditBox) {
        text = fromQt(static_cast<QLineEdit*>(widget.data())->text());
        static_cast<ClickableLineEdit*>(widget.data())->detach();
    }
    if (kind == ControlKind::RichEdit) text = heldText(*static_cast<QPlainTextEdit*>(widget.data()));
    if (kind == ControlKind::Canvas) static_cast<CanvasWidget*>(widget.data())->detach();
    if (kind == ControlKind::EditBox || kind == ControlKind::ComboBox || kind == ControlKind::Button)
        QObject::disconnect(widget, nullptr, nullptr, nullptr);
    for (MenuItemData& item : items) item.action = nullptr;
    widget = nullptr;
    partLabels.clear();
}

void Control::Impl::applyTextColour() {
    if (kind != ControlKind::EditBox || !widget) return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(toQRgb(textColour)));
    widget->setPalette(palette);
}

void Control::Impl::applyButtonLook(QPushButton* button) {
    if (picture.loaded()) {
        button->setIcon(QIcon(QPixmap::fromImage(picture.impl->image)));
        const int side = std::max(8, std::min(width, height) - 10);
        button->setIconSize(QSize(side, side));
    } else {
        button->setIcon(QIcon());
    }
    button->setToolTip(toQt(hint));
    button->setCheckable(toggles);
    button->setChecked(pressed);
}

void Control::Impl::placeStatusBar() {
    if (!widget || !widget->parentWidget()) return;
    const QWidget* window = widget->parentWidget();
    widget->setGeometry(0, window->height() - height, window->width(), height);
}

// ---------------------------------------------------------------------------
// Controls

Control::Control(std::unique_ptr<Impl> i) : impl(std::move(i)) {}
Control::~Control() { impl->detach(); }

int Control::left() const { return impl->widget ? impl->widget->x() : impl->left; }
int Control::top() const { return impl->widget ? impl->widget->y() : impl->top; }
int Control::width() const { return impl->widget ? impl->widget->width() : impl->width; }
int Control::height() const { return impl->widget ? impl->widget->height() : impl->height; }
bool Control::visible() const { return impl->visible; }
bool Control::disabled() const { return impl->disabled; }

namespace {
void place(Control::Impl& c) {
    if (c.kind == ControlKind::Canvas) c.canvas.resize(c.width, c.height);
    if (!c.widget) return;
    if (c.kind == ControlKind::StatusBar) {
        c.placeStatusBar();
    } else {
        c.widget->setGeometry(c.left, c.top, c.width, c.height);
    }
}
}  // namespace

void Control::setLeft(int left) {
    impl->left = left;
    place(*impl);
}
void Control::setTop(int top) {
    impl->top = top;
    place(*impl);
}
void Control::setWidth(int width) {
    impl->width = width;
    place(*impl);
}
void Control::setHeight(int height) {
    impl->height = height;
    place(*impl);
}
void Control::setVisible(bool visible) {
    impl->visible = visible;
    if (impl->widget) impl->widget->setVisible(visible);
}
void Control::setDisabled(bool disabled) {
    impl->disabled = disabled;
    if (impl->widget) impl->widget->setEnabled(!disabled);
}
void Control::focus() {
    if (impl->widget) impl->widget->setFocus(Qt::OtherFocusReason);
}

Rect Control::screenRect() const {
    if (!impl->widget) return {};
    const QPoint corner = impl->widget->mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), corner.x() + impl->widget->width(), corner.y() + impl->widget->height()};
}

Canvas& CanvasView::canvas() { return impl->canvas; }
void CanvasView::onLeftDown(MouseHandler handler) { impl->leftDown = std::move(handler); }
void CanvasView::onLeftUp(MouseHandler handler) { impl->leftUp = std::move(handler); }
void CanvasView::onRightDown(MouseHandler handler) { impl->rightDown = std::move(handler); }
void CanvasView::onRightUp(MouseHandler handler) { impl->rightUp = std::move(handler); }
void CanvasView::onDoubleClick(MouseHandler handler) { impl->doubleClick = std::move(handler); }
void CanvasView::onMouseMove(MouseHandler handler) { impl->mouseMove = std::move(handler); }

std::string EditBox::text() const {
    if (impl->widget) return fromQt(static_cast<QLineEdit*>(impl->widget.data())->text());
    return impl->text;
}
void EditBox::setText(const std::string& text) {
    impl->text = text;
    if (auto* edit = static_cast<ClickableLineEdit*>(impl->widget.data())) {
        edit->setText(toQt(text));
        edit->forgetTyping();
    }
}
void EditBox::onClick(std::function<void()> handler) { impl->click = std::move(handler); }
void EditBox::onAccepted(std::function<void()> handler) { impl->accepted = std::move(handler); }
bool EditBox::readOnly() const { return impl->readOnly; }
void EditBox::setReadOnly(bool readOnly) {
    impl->readOnly = readOnly;
    if (impl->widget) static_cast<QLineEdit*>(impl->widget.data())->setReadOnly(readOnly);
}
bool EditBox::textFitsGbk() const {
    if (!impl->widget) return true;
    return fitsGbk(static_cast<QLineEdit*>(impl->widget.data())->text());
}

void ComboBox::setItems(const std::vector<std::string>& items) {
    impl->choices = items;
    impl->currentIndex = -1;
    if (auto* combo = qobject_cast<QComboBox*>(impl->widget.data())) {
        const QSignalBlocker quiet(combo);
        combo->clear();
        for (const std::string& choice : items) combo->addItem(toQt(choice));
        combo->setCurrentIndex(-1);
    }
}
std::vector<std::string> ComboBox::items() const { return impl->choices; }
int ComboBox::currentIndex() const { return impl->currentIndex; }
void ComboBox::setCurrentIndex(int index) {
    impl->currentIndex = index >= 0 && static_cast<size_t>(index) < impl->choices.size() ? index : -1;
    if (auto* combo = qobject_cast<QComboBox*>(impl->widget.data())) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(impl->currentIndex);
    }
}
void ComboBox::onChosen(std::function<void(int)> handler) { impl->chosen = std::move(handler); }
Colour EditBox::textColour() const { return impl->textColour; }
void EditBox::setTextColour(Colour colour) {
    impl->textColour = colour;
    impl->applyTextColour();
}

std::string RichEdit::text() const {
    if (const auto* edit = static_cast<const QPlainTextEdit*>(impl->widget.data())) return heldText(*edit);
    return impl->text;
}
void RichEdit::setText(const std::string& text) {
    impl->text = text;
    if (auto* edit = static_cast<QPlainTextEdit*>(impl->widget.data())) {
        edit->setPlainText(toQt(text));
        // The whole box is painted again at the next paint, whatever part of
        // it the text's layout reports as changed.
        edit->viewport()->update();
    }
}

std::string Label::text() const { return impl->text; }
void Label::setText(const std::string& text) {
    impl->text = text;
    if (impl->widget) static_cast<QLabel*>(impl->widget.data())->setText(toQt(text));
}

std::string Button::caption() const { return impl->text; }
void Button::setCaption(const std::string& caption) {
    impl->text = caption;
    if (impl->widget) static_cast<QPushButton*>(impl->widget.data())->setText(toQt(caption));
}
void Button::onClick(std::function<void()> handler) { impl->click = std::move(handler); }

namespace {
void restyle(Control::Impl& c) {
    if (auto* button = qobject_cast<QPushButton*>(c.widget.data())) c.applyButtonLook(button);
}
}  // namespace

void Button::setPicture(const Picture& picture) {
    impl->picture = picture;
    restyle(*impl);
}
std::string Button::hint() const { return impl->hint; }
void Button::setHint(const std::string& hint) {
    impl->hint = hint;
    restyle(*impl);
}
bool Button::pressed() const { return impl->pressed; }
void Button::setPressed(bool pressed) {
    impl->toggles = true;
    impl->pressed = pressed;
    restyle(*impl);
}

int MenuBar::addMenu(const std::string& caption) {
    impl->menus.push_back({caption, {}});
    return static_cast<int>(impl->menus.size()) - 1;
}
int MenuBar::addItem(int menu, const std::string& caption, std::function<void()> handler) {
    MenuItemData item;
    item.caption = caption;
    item.handler = std::move(handler);
    impl->items.push_back(std::move(item));
    const int number = static_cast<int>(impl->items.size()) - 1;
    impl->menus.at(static_cast<size_t>(menu)).items.push_back(number);
    return number;
}
void MenuBar::addSeparator(int menu) { impl->menus.at(static_cast<size_t>(menu)).items.push_back(-1); }
std::string MenuBar::itemCaption(int item) const { return impl->items.at(static_cast<size_t>(item)).caption; }
bool MenuBar::checked(int item) const { return impl->items.at(static_cast<size_t>(item)).checked; }
void MenuBar::setChecked(int item, bool checked) {
    MenuItemData& data = impl->items.at(static_cast<size_t>(item));
    data.checked = checked;
    if (!data.checkable) {
        data.checkable = true;
        if (data.action) data.action->setCheckable(true);
    }
    if (data.action) data.action->setChecked(checked);
}

std::string StatusBar::partText(int part) const {
    if (part < 0 || static_cast<size_t>(part) >= impl->parts.size()) return {};
    return impl->parts[static_cast<size_t>(part)];
}

void StatusBar::setPartText(int part, const std::string& text) {
    if (part < 0) return;
    const auto index = static_cast<size_t>(part);
    if (index >= impl->parts.size()) {
        impl->parts.resize(index + 1);
        if (impl->widget) {
            // New parts need new labels: build the bar again.
            QWidget* parent = impl->widget->parentWidget();
            delete impl->widget.data();
            impl->parts[index] = text;
            impl->build(parent);
            return;
        }
    }
    impl->parts[index] = text;
    if (index < impl->partLabels.size() && impl->partLabels[index]) impl->partLabels[index]->setText(toQt(text));
}

// ---------------------------------------------------------------------------
// Windows

namespace {
class WindowWidget;
}

struct Window::Impl {
    int left = 0;
    int top = 0;
    int width;
    int height;
    std::string caption;
    int minimumWidth = 0;
    int minimumHeight = 0;
    bool visible = true;
    bool maximized = false;
    bool destroying = false;
    bool modal = false;
    QEventLoop* modalLoop = nullptr;
    std::vector<std::unique_ptr<Control>> controls;
    std::function<void()> created, willBeDestroyed;
    std::function<void(int, int)> sizeChanged;
    QPointer<QWidget> widget;

    Impl(int w, int h) : width(w), height(h) {}

    template <typename T>
    T& add(ControlKind kind, int l, int t, int w, int h) {
        auto control = std::make_unique<T>(std::make_unique<Control::Impl>(kind, l, t, w, h));
        T& result = *control;
        if (widget) control->impl->build(widget);
        controls.push_back(std::move(control));
        return result;
    }

    void destroyWindow();
    void dockStatusBars() {
        for (auto& control : controls) {
            if (control->impl->kind == ControlKind::StatusBar) control->impl->placeStatusBar();
            if (control->impl->kind == ControlKind::MenuBar && control->impl->widget) {
                control->impl->width = widget->width();
                control->impl->widget->setGeometry(0, 0, widget->width(), control->impl->height);
            }
        }
    }
};

namespace {

// A window of the main window: a dialog-type window, the kind Qt names to
// the window manager as a transient of its parent's window (X11's
// WM_TRANSIENT_FOR), with the frame buttons of an ordinary window.
constexpr Qt::WindowFlags OWNED_WINDOW = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

class WindowWidget : public QWidget {
public:
    WindowWidget(Window::Impl* window, QWidget* owner)
        : QWidget(owner, owner != nullptr ? OWNED_WINDOW : Qt::WindowFlags(Qt::Window)), window_(window) {
        // Button hints show while another of the program's windows (an
        // instrument window in front) has the focus too.
        setAttribute(Qt::WA_AlwaysShowToolTips);
        // A click on an empty place of the window (or on a caption) takes
        // the focus, so that it leaves an edit box as a click on a control
        // does.
        setFocusPolicy(Qt::ClickFocus);
    }
    void detach() { window_ = nullptr; }
    void destroyWindow() {
        if (window_ != nullptr) window_->destroyWindow();
    }

protected:
    // The close button destroys the window, like Window::destroy.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (window_ != nullptr) window_->destroyWindow();
    }
    void resizeEvent(QResizeEvent*) override {
        if (window_ == nullptr) return;
        window_->dockStatusBars();
        if (window_->sizeChanged) window_->sizeChanged(width(), height());
    }

private:
    Window::Impl* window_;
};

Window* theMainWindow = nullptr;

// The windows that belong to a window go before it, each through its own
// destroying handler.
void destroyOwnedWindows(QWidget* owner) {
    // A plain widget class without its own meta-object: findChildren would
    // take every widget for one.
    QList<QPointer<WindowWidget>> owned;
    for (QObject* child : owner->children())
        if (auto* w = dynamic_cast<WindowWidget*>(child)) owned.append(w);
    for (const QPointer<WindowWidget>& w : owned)
        if (w) w->destroyWindow();
}

}  // namespace

QWidget* mainWindowWidget() { return theMainWindow != nullptr ? theMainWindow->impl->widget.data() : nullptr; }

void giveToMainWindow(QWidget* window) {
    QWidget* owner = mainWindowWidget();
    if (owner != nullptr && owner != window) window->setParent(owner, OWNED_WINDOW);
}

bool windowBelongsTo(const QWidget* window, const QWidget* owner) {
    if (window == nullptr || owner == nullptr || window->windowHandle() == nullptr) return false;
    // Only a dialog-type window is named to the window manager as a transient.
    return window->windowType() == Qt::Dialog && window->windowHandle()->transientParent() == owner->windowHandle();
}

void setMainWindow(Window* window) { theMainWindow = window; }

void Window::Impl::destroyWindow() {
    if (!widget || destroying) return;
    destroying = true;
    destroyOwnedWindows(widget);  // as on Windows, the owned windows go first
    if (willBeDestroyed) willBeDestroyed();
    destroying = false;
    if (!widget) return;  // the handler destroyed it already
    left = widget->x();
    top = widget->y();
    width = widget->width();
    height = widget->height();
    for (auto& control : controls) control->impl->detach();
    auto* dying = static_cast<WindowWidget*>(widget.data());
    widget = nullptr;
    dying->detach();
    dying->hide();
    // Deleted later: the destroy may come from a handler of one of its own
    // controls.
    dying->deleteLater();
    if (modalLoop != nullptr) modalLoop->quit();
}

Window::Window(int width, int height) : impl(std::make_unique<Impl>(width, height)) {}

Window::~Window() {
    if (theMainWindow == this) theMainWindow = nullptr;
    if (impl->widget) {
        destroyOwnedWindows(impl->widget);
        for (auto& control : impl->controls) control->impl->detach();
        static_cast<WindowWidget*>(impl->widget.data())->detach();
        delete impl->widget.data();
    }
}

int Window::left() const { return impl->widget ? impl->widget->x() : impl->left; }
int Window::top() const { return impl->widget ? impl->widget->y() : impl->top; }
int Window::width() const { return impl->widget ? impl->widget->width() : impl->width; }
int Window::height() const { return impl->widget ? impl->widget->height() : impl->height; }
std::string Window::caption() const { return impl->caption; }
bool Window::visible() const { return impl->visible; }

namespace {
// Moves a window's frame to (left, top) on the screen. A window that has
// just been shown may not have its frame from the window manager yet, and
// Qt would then put its client area where the frame belongs, the caption
// off the screen: the platform window is told the frame's place as well.
void moveFrame(QWidget* widget, int left, int top) {
    widget->move(left, top);
    if (QWindow* handle = widget->windowHandle(); handle != nullptr && widget->isVisible())
        handle->setFramePosition(QPoint(left, top));
}

// Without a window manager (a bare X server) maximising does nothing: the
// window takes the work area itself first. Placed by its frame, so that a
// window restored from maximised keeps its caption on the screen.
void takeWorkArea(QWidget* widget) {
    QScreen* screen = widget->screen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    widget->move(area.topLeft());
    widget->resize(area.size());
}
}  // namespace

void Window::setLeft(int left) {
    impl->left = left;
    if (impl->widget) moveFrame(impl->widget, left, impl->widget->y());
}
void Window::setTop(int top) {
    impl->top = top;
    if (impl->widget) moveFrame(impl->widget, impl->widget->x(), top);
}
void Window::setClientBottom(int bottom) {
    QWidget* widget = impl->widget;
    if (!widget) {
        impl->top = bottom - impl->height;
        return;
    }
    // The client geometry, not the frame's place: the window manager keeps
    // the client area where it is put and adds its frame around it.
    const QRect client = widget->geometry();
    widget->setGeometry(client.x(), bottom - client.height(), client.width(), client.height());
    impl->top = widget->y();
}
void Window::setWidth(int width) {
    impl->width = width;
    if (impl->widget) impl->widget->resize(width, impl->widget->height());
}
void Window::setHeight(int height) {
    impl->height = height;
    if (impl->widget) impl->widget->resize(impl->widget->width(), height);
}
void Window::setCaption(const std::string& caption) {
    impl->caption = caption;
    if (impl->widget) impl->widget->setWindowTitle(toQt(caption));
}
void Window::setVisible(bool visible) {
    impl->visible = visible;
    if (impl->widget) impl->widget->setVisible(visible);
}

CanvasView& Window::addCanvas(int left, int top, int width, int height) {
    return impl->add<CanvasView>(ControlKind::Canvas, left, top, width, height);
}
EditBox& Window::addEditBox(int left, int top, int width, int height) {
    return impl->add<EditBox>(ControlKind::EditBox, left, top, width, height);
}
RichEdit& Window::addRichEdit(int left, int top, int width, int height) {
    return impl->add<RichEdit>(ControlKind::RichEdit, left, top, width, height);
}
Label& Window::addLabel(int left, int top, int width, int height) {
    return impl->add<Label>(ControlKind::Label, left, top, width, height);
}
Button& Window::addButton(int left, int top, int width, int height) {
    return impl->add<Button>(ControlKind::Button, left, top, width, height);
}
ComboBox& Window::addComboBox(int left, int top, int width, int height) {
    return impl->add<ComboBox>(ControlKind::ComboBox, left, top, width, height);
}
StatusBar& Window::addStatusBar(int height) {
    return impl->add<StatusBar>(ControlKind::StatusBar, 0, 0, impl->width, height);
}
MenuBar& Window::addMenuBar(int height) {
    return impl->add<MenuBar>(ControlKind::MenuBar, 0, 0, impl->width, height);
}

void Window::onCreated(std::function<void()> handler) { impl->created = std::move(handler); }
void Window::onDestroying(std::function<void()> handler) { impl->willBeDestroyed = std::move(handler); }
void Window::onSizeChanged(std::function<void(int, int)> handler) { impl->sizeChanged = std::move(handler); }

void Window::create() {
    if (impl->widget) return;
    QWidget* owner = theMainWindow != this ? mainWindowWidget() : nullptr;
    auto* widget = new WindowWidget(impl.get(), owner);
    widget->setWindowTitle(toQt(impl->caption));
    widget->setMinimumSize(impl->minimumWidth, impl->minimumHeight);
    widget->move(impl->left, impl->top);
    widget->resize(impl->width, impl->height);
    impl->widget = widget;
    for (auto& control : impl->controls) control->impl->build(widget);
    if (impl->created) impl->created();
    if (!impl->widget || !impl->visible) return;
    if (impl->modal) impl->widget->setWindowModality(Qt::ApplicationModal);
    if (impl->maximized) {
        takeWorkArea(impl->widget);
        impl->widget->showMaximized();
    } else {
        impl->widget->show();
    }
}

void Window::destroy() { impl->destroyWindow(); }

void Window::runModal() {
    if (impl->widget) return;
    QEventLoop loop;
    impl->modal = true;
    impl->modalLoop = &loop;
    create();
    if (impl->widget) loop.exec(QEventLoop::DialogExec);
    impl->modalLoop = nullptr;
    impl->modal = false;
}

bool Window::exists() const { return !impl->widget.isNull(); }

void Window::setMinimumSize(int width, int height) {
    impl->minimumWidth = width;
    impl->minimumHeight = height;
    if (impl->widget) impl->widget->setMinimumSize(width, height);
}
int Window::minimumWidth() const { return impl->minimumWidth; }
int Window::minimumHeight() const { return impl->minimumHeight; }

void Window::showMaximized() {
    impl->maximized = true;
    impl->visible = true;
    if (!impl->widget) return;
    takeWorkArea(impl->widget);
    impl->widget->showMaximized();
}

void Window::focus() {
    if (!impl->widget) return;
    impl->widget->raise();
    impl->widget->activateWindow();
    impl->widget->setFocus(Qt::OtherFocusReason);
}

bool Window::saveScreenshot(const std::string& path) const {
    QWidget* widget = impl->widget;
    if (widget == nullptr) return false;
    QPixmap shot;
    if (QScreen* screen = widget->screen()) shot = screen->grabWindow(widget->winId());
    // Platforms without a screen to read from (offscreen) draw the widget.
    if (shot.isNull() || shot.size() != widget->size()) shot = widget->grab();
    return shot.save(QString::fromLocal8Bit(path.c_str()), "PNG");
}

bool Window::belongsTo(const Window& owner) const { return windowBelongsTo(impl->widget, owner.impl->widget); }

// ---------------------------------------------------------------------------
// The widgets behind the forms

QWidget* widgetOf(const Control& control) { return control.impl->widget; }
QWidget* widgetOf(const Window& window) { return window.impl->widget; }

QAction* actionOf(const MenuBar& bar, int item) {
    if (!bar.impl->widget) return nullptr;
    return bar.impl->items.at(static_cast<size_t>(item)).action;
}

}  // namespace tess::ui
