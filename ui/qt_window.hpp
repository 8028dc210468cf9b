// For the program's own Qt windows made outside this layer (the diagram
// window and its dialogs): the main window they belong to.
#pragma once

class QWidget;

namespace tess::ui {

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

}  // namespace tess::ui
