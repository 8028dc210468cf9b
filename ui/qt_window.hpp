// For the program's own Qt windows made outside this layer (the diagram
// window and its dialogs): the main window they belong to; and the widgets
// behind the layer's windows and controls, for the tests' input drivers.
#pragma once

class QAction;
class QWidget;

namespace tess::ui {

class Control;
class MenuBar;
class Window;

// The main window's widget (see setMainWindow); nullptr while it does not
// exist.
QWidget* mainWindowWidget();

// Makes a window widget a window of the main window, as every Window of the
// program is: a transient of it for the window manager, deleted with it.
// Call before it shows; does nothing while there is no main window.
void giveToMainWindow(QWidget* window);

// True when both widgets are shown windows and the window manager is told
// that the first is a transient of the second (see Window::belongsTo).
bool windowBelongsTo(const QWidget* window, const QWidget* owner);

// The widget of a window or a control; nullptr while the window does not
// exist.
QWidget* widgetOf(const Window& window);
QWidget* widgetOf(const Control& control);
// The action of a menu item (numbered as MenuBar::addItem numbers them);
// nullptr while the bar's window does not exist.
QAction* actionOf(const MenuBar& bar, int item);

}  // namespace tess::ui
