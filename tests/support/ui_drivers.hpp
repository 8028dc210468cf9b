// The tests' input drivers: a user's mouse, keyboard and clicks delivered to
// the UI layer's windows and controls through Qt's own paths (its test
// library for the platform's and the keyboard's events). Only tests and the
// screenshot tools link them; the program has none of this.
#pragma once

#include <string>

#include "ui/ui.hpp"

namespace tess::ui {

enum class MouseAction { LeftDown, LeftUp, RightDown, RightUp, DoubleClick, Move };

// Sends a mouse event at (x, y) of the view with the key mask straight to the
// view, whatever lies over that point; the view's window must exist. A double
// click arrives as the platform's second press.
void sendMouse(CanvasView& view, MouseAction action, int x, int y, int keys = 0);
// Sends a left press, a left release, a move or a left double click as the
// platform delivers a user's: to whatever lies under the point of the view's
// window, with the buttons held so far, and a press moves the focus there
// first, as a real click does. A double click is two clicks in quick
// succession, which the platform turns into press, release, double click,
// release; no other two presses come close enough for a double click.
void sendPlatformMouse(CanvasView& view, MouseAction action, int x, int y);
// Presses the window's close button.
void pressCloseButton(Window& window);
// Drags the window's frame to a client size as a window manager does: the
// window gets the size within the limits it tells the window manager.
void dragWindowFrame(Window& window, int width, int height);
// Clicks a button.
void pressButton(Button& button);
// Clicks into an edit box.
void clickEditBox(EditBox& box);
// Chooses a menu item.
void pressMenuItem(MenuBar& bar, int item);
// Gives an edit box the focus, replaces its text by typing the given
// (UTF-16) text, then presses Return.
void typeIntoEditBox(EditBox& box, const std::u16string& text);
// Gives an edit box the focus and types the text without accepting it.
void typeWithoutReturn(EditBox& box, const std::u16string& text);
// Chooses an item of a combo box as the user would.
void chooseComboItem(ComboBox& box, int index);

}  // namespace tess::ui
