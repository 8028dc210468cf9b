/*
 * Implements the test input drivers by finding the Qt widget or action behind each UI control
 * (widgetOf, actionOf) and either sending it a built event directly or going through QTest. Every
 * driver returns quietly when that widget is missing or is not the expected Qt class. sendMouse
 * and clickEditBox deliver straight to the widget with QApplication::sendEvent. sendPlatformMouse
 * targets the top-level QWindow, so Qt itself picks the widget under the point and tracks the held
 * buttons.
 */
#include "tests/support/ui_drivers.hpp"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "ui/qt_window.hpp"

namespace tess::ui {

// The key mask maps KEY_CTRL, KEY_SHIFT and KEY_ALT onto Qt modifiers; any other bits are ignored.
void sendMouse(CanvasView& view, MouseAction action, int x, int y, int keys) {
    QWidget* widget = widgetOf(view);
    if (widget == nullptr) return;
    Qt::KeyboardModifiers modifiers;
    if (keys & KEY_CTRL) modifiers |= Qt::ControlModifier;
    if (keys & KEY_SHIFT) modifiers |= Qt::ShiftModifier;
    if (keys & KEY_ALT) modifiers |= Qt::AltModifier;
    // Move keeps these defaults: a MouseMove with no button. DoubleClick is a left-button
    // MouseButtonDblClick with no press of its own.
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    switch (action) {
        case MouseAction::LeftDown: type = QEvent::MouseButtonPress; button = Qt::LeftButton; break;
        case MouseAction::LeftUp: type = QEvent::MouseButtonRelease; button = Qt::LeftButton; break;
        case MouseAction::RightDown: type = QEvent::MouseButtonPress; button = Qt::RightButton; break;
        case MouseAction::RightUp: type = QEvent::MouseButtonRelease; button = Qt::RightButton; break;
        case MouseAction::DoubleClick: type = QEvent::MouseButtonDblClick; button = Qt::LeftButton; break;
        case MouseAction::Move: break;
    }
    // Sent, not posted as the platform's: the view takes it as it stands,
    // even a press whose button the platform does not know as held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    const QPointF local(x, y);
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

// Returns without sending anything until the view's top-level window has a native QWindow.
// Right-button actions match no branch and send nothing.
void sendPlatformMouse(CanvasView& view, MouseAction action, int x, int y) {
    QWidget* widget = widgetOf(view);
    if (widget == nullptr || widget->window()->windowHandle() == nullptr) return;
    QWindow* window = widget->window()->windowHandle();
    // The test library keeps the buttons held between calls and the clock
    // of the events; each event comes later than a double click's interval.
    const int later = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
    // QTest addresses the QWindow, so the view's point is converted into the top-level window's
    // coordinates.
    const QPoint point = widget->mapTo(widget->window(), QPoint(x, y));
    if (action == MouseAction::LeftDown)
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point, later);
    else if (action == MouseAction::LeftUp)
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, point, later);
    else if (action == MouseAction::Move)
        QTest::mouseMove(window, point, later);
    else if (action == MouseAction::DoubleClick)
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, point, later);
}

// QWidget::close sends a close event, so the window's own close handling runs as it would for the
// title-bar button.
void pressCloseButton(Window& window) {
    if (QWidget* widget = widgetOf(window)) widget->close();
}

void dragWindowFrame(Window& window, int width, int height) {
    QWidget* widget = widgetOf(window);
    if (widget == nullptr || widget->windowHandle() == nullptr) return;
    QWindow* handle = widget->windowHandle();
    // The requested size is clamped between the window's minimum and maximum: with a minimum of
    // 200 × 150, asking for 100 × 300 gives 200 × 300. processEvents lets the resize reach the
    // widgets before returning.
    handle->resize(QSize(width, height).expandedTo(handle->minimumSize()).boundedTo(handle->maximumSize()));
    QApplication::processEvents();
}

void pressButton(Button& button) {
    if (auto* widget = qobject_cast<QPushButton*>(widgetOf(button))) widget->click();
}

// A press with the left button held, then a release with none held, both at (2, 2) inside the box.
void clickEditBox(EditBox& box) {
    QWidget* widget = widgetOf(box);
    if (widget == nullptr) return;
    const QPointF local(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void pressMenuItem(MenuBar& bar, int item) {
    if (QAction* action = actionOf(bar, item)) action->trigger();
}

namespace {
void typeInto(EditBox& box, const std::u16string& text, bool pressReturn) {
    auto* edit = qobject_cast<QLineEdit*>(widgetOf(box));
    if (edit == nullptr) return;
    edit->setFocus(Qt::OtherFocusReason);
    // Select all, then Backspace, clears the old text, so the typed text replaces it instead of
    // being inserted.
    edit->selectAll();
    QTest::keyPress(edit, Qt::Key_Backspace);
    // One key per character; a character beyond 16 bits is a surrogate pair.
    const QString all = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    for (qsizetype i = 0; i < all.size(); ++i) {
        // U+1F600, two UTF-16 units, is sent as one two-unit key event; a high surrogate in last
        // place is sent alone.
        const qsizetype length = all[i].isHighSurrogate() && i + 1 < all.size() ? 2 : 1;
        // Key code 0 with the text only: the line edit inserts the text as typed characters.
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key(0), all.mid(i, length), Qt::NoModifier);
        // Skips the low surrogate already sent with its pair.
        i += length - 1;
    }
    if (pressReturn) QTest::keyPress(edit, Qt::Key_Return);
}
}  // namespace

void typeIntoEditBox(EditBox& box, const std::u16string& text) { typeInto(box, text, true); }
void typeWithoutReturn(EditBox& box, const std::u16string& text) { typeInto(box, text, false); }

void chooseComboItem(ComboBox& box, int index) {
    auto* combo = qobject_cast<QComboBox*>(widgetOf(box));
    if (combo == nullptr) return;
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which is the signal for a user's choice, so it is
    // emitted by hand, even when the index did not change.
    emit combo->activated(index);
}

}  // namespace tess::ui
