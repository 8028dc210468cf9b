// Windows as forms: created and destroying handlers, properties, controls.
#include <gtest/gtest.h>

#include "tests/support/gbk_printer.hpp"
#include "tests/ui/ui_fixture.hpp"

namespace tess::ui {
namespace {

class WindowTest : public testing::UiTest {};

TEST_F(WindowTest, CreatedAndDestroyingHandlersRunInOrderWhileTheWindowExists) {
    Window window(466, 269);
    CanvasView& front = window.addCanvas(4, 4, 451, 232);
    std::vector<std::string> log;
    // The created handler runs inside create, while the window already exists, and draws a red
    // line onto the canvas view.
    window.onCreated([&] {
        log.push_back(window.exists() ? "created" : "created without window");
        front.canvas().setPenColour(RED);
        front.canvas().line(0, 0, 10, 0);
    });
    window.onDestroying([&] {
        log.push_back(window.exists() ? "destroying" : "destroying without window");
        // The destroying handler runs while the window still exists, so the canvas still holds
        // what the created handler drew.
        EXPECT_EQ(front.canvas().pixel(0, 0), RED);
    });
    EXPECT_FALSE(window.exists());
    window.create();
    log.push_back("after create");
    window.create();  // exists already: nothing happens
    window.destroy();
    log.push_back("after destroy");
    window.destroy();  // gone already: nothing happens
    EXPECT_FALSE(window.exists());
    // "created" comes before "after create", and "destroying" before "after destroy", so both
    // handlers run inside the calls. The repeated create and destroy add nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"created", "after create", "destroying", "after destroy"}));

    // Created again, it runs its handler again on a fresh canvas.
    front.onLeftDown(nullptr);
    // Replacing the created handler and clearing the destroying one with nullptr means only the
    // new handler logs anything from here on.
    window.onCreated([&] { log.push_back("created again"); });
    window.onDestroying(nullptr);
    window.create();
    EXPECT_TRUE(window.exists());
    EXPECT_EQ(log.back(), "created again");
    // The red line drawn in the first life is gone; the re-created canvas starts white.
    EXPECT_EQ(front.canvas().pixel(0, 0), WHITE);
    window.destroy();
}

TEST_F(WindowTest, PropertiesHoldBeforeDuringAndAfterTheWindow) {
    Window window(506, 380);
    // Caption and position set before create are applied when the window is made.
    window.setCaption("电阻箱1设置面板");
    window.setLeft(120);
    window.setTop(40);
    window.create();
    EXPECT_EQ(window.left(), 120);
    EXPECT_EQ(window.top(), 40);
    // Sizes are client sizes: the frame takes nothing away.
    EXPECT_EQ(window.width(), 506);
    EXPECT_EQ(window.height(), 380);
    EXPECT_TEXT_EQ(window.caption(), "电阻箱1设置面板");
    // Changes made while the window exists take effect at once and are still read back after
    // destroy.
    window.setLeft(7);
    window.setHeight(300);
    EXPECT_EQ(window.left(), 7);
    EXPECT_EQ(window.height(), 300);
    window.destroy();
    EXPECT_EQ(window.left(), 7);
    EXPECT_EQ(window.height(), 300);
    EXPECT_TEXT_EQ(window.caption(), "电阻箱1设置面板");
    // The screen width is expected to be positive even on the offscreen platform.
    EXPECT_GT(screenWidth(), 0);
}

TEST_F(WindowTest, StatusBarDocksAtTheBottomAndKeepsItsParts) {
    Window window(506, 380);
    window.addCanvas(0, 0, 500, 330);
    // A status bar 20 pixels high, docked to the bottom of the client area.
    StatusBar& bar = window.addStatusBar(20);
    bar.setPartText(0, "当前阻值为：0");
    window.create();
    // Top is the client height minus the bar height: 380 - 20 = 360.
    EXPECT_EQ(bar.top(), 360);
    EXPECT_EQ(bar.left(), 0);
    EXPECT_EQ(bar.width(), 506);
    window.setHeight(300);
    // The bar follows a resize: 300 - 20 = 280.
    EXPECT_EQ(bar.top(), 280);
    bar.setPartText(1, "第二栏");
    EXPECT_TEXT_EQ(bar.partText(0), "当前阻值为：0");
    EXPECT_TEXT_EQ(bar.partText(1), "第二栏");
    // A part that was never given a text reads as empty.
    EXPECT_EQ(bar.partText(2), "");
    window.destroy();
    // Part texts are still kept after the window is destroyed.
    EXPECT_TEXT_EQ(bar.partText(0), "当前阻值为：0");
}

TEST_F(WindowTest, ControlScreenRectangleFollowsItsWindow) {
    Window window(466, 269);
    CanvasView& canvas = window.addCanvas(4, 4, 451, 232);
    // Before the window exists, the screen rectangle reads as zero.
    EXPECT_EQ(canvas.screenRect().right, 0);  // no window yet
    window.setLeft(100);
    window.setTop(50);
    window.create();
    const Rect rect = canvas.screenRect();
    EXPECT_EQ(rect.right - rect.left, 451);
    EXPECT_EQ(rect.bottom - rect.top, 232);
    // The control lies 4 pixels into the client area, which lies within the
    // window's frame.
    EXPECT_GE(rect.left, 104);
    EXPECT_GE(rect.top, 54);
    EXPECT_LE(rect.left, 114);
    EXPECT_LE(rect.top, 90);
    window.setLeft(130);
    window.setTop(70);
    const Rect moved = canvas.screenRect();
    // Moving the window by (30, 20) moves the control's screen rectangle by the same amounts.
    EXPECT_EQ(moved.left, rect.left + 30);
    EXPECT_EQ(moved.bottom, rect.bottom + 20);
    window.destroy();
}

TEST_F(WindowTest, TextControlsKeepTheirTexts) {
    Window window(300, 200);
    EditBox& edit = window.addEditBox(0, 0, 100, 20);
    RichEdit& hint = window.addRichEdit(0, 30, 300, 60);
    Label& label = window.addLabel(0, 100, 100, 20);
    Button& button = window.addButton(0, 130, 80, 24);
    // Text set before create appears in the control once the window exists.
    edit.setText("未知");
    window.create();
    EXPECT_TEXT_EQ(edit.text(), "未知");
    edit.setText("12.5");
    edit.setTextColour(RED);
    edit.setDisabled(true);
    // The hint text contains a CRLF line break, and the comparison expects it to come back
    // unchanged.
    const std::string hintText = " 放置元件： 在实验区点击即可放置此元件。\r\n 停止放置： 右击实验区。";
    hint.setText(hintText);
    label.setText("电压(Ⅴ)：");
    button.setCaption("退出");
    EXPECT_TEXT_EQ(hint.text(), hintText);
    EXPECT_TEXT_EQ(label.text(), "电压(Ⅴ)：");
    EXPECT_TEXT_EQ(button.caption(), "退出");
    window.destroy();
    // After destroy, the edit box still keeps its text, its colour and its disabled state.
    EXPECT_EQ(edit.text(), "12.5");
    EXPECT_EQ(edit.textColour(), RED);
    EXPECT_TRUE(edit.disabled());
    EXPECT_TEXT_EQ(hint.text(), hintText);
}

TEST_F(WindowTest, DestroyingHandlerMayDestroyNothingTwice) {
    Window window(100, 100);
    int destroying = 0;
    window.onDestroying([&] {
        ++destroying;
        window.destroy();  // a nested destroy while the handler runs is ignored
    });
    window.create();
    window.destroy();
    // The nested destroy did not run the handler a second time.
    EXPECT_EQ(destroying, 1);
    EXPECT_FALSE(window.exists());
}

TEST_F(WindowTest, CloseButtonDestroysTheWindowThroughItsHandler) {
    Window window(200, 100);
    int destroying = 0;
    window.onDestroying([&] { ++destroying; });
    window.create();
    // pressCloseButton closes the window the way the user would, and this must go through the
    // destroying handler exactly once.
    pressCloseButton(window);
    EXPECT_EQ(destroying, 1);
    EXPECT_FALSE(window.exists());
}

TEST_F(WindowTest, CanvasViewReportsMouseEventsWithKeysAndSixteenBitPoints) {
    Window window(300, 200);
    CanvasView& view = window.addCanvas(10, 10, 200, 150);
    std::vector<std::string> events;
    // Builds a handler that logs its label with x, y and keys. It captures the label by value and
    // the log by reference, so the handlers can outlive this lambda.
    auto recorder = [&](const char* name) {
        return [&events, name](int x, int y, int keys) {
            events.push_back(std::string(name) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
                             std::to_string(keys));
        };
    };
    view.onLeftDown(recorder("left down"));
    view.onLeftUp(recorder("left up"));
    view.onRightDown(recorder("right down"));
    view.onRightUp(recorder("right up"));
    view.onDoubleClick(recorder("double"));
    view.onMouseMove(recorder("move"));
    window.create();
    sendMouse(view, MouseAction::LeftDown, 5, 6, KEY_CTRL);
    // Negative coordinates arrive as unsigned 16-bit values: -1 becomes 65535 and -2 becomes
    // 65534.
    sendMouse(view, MouseAction::Move, -1, 7, KEY_SHIFT | KEY_ALT);
    sendMouse(view, MouseAction::LeftUp, 8, -2);
    sendMouse(view, MouseAction::DoubleClick, 9, 9);
    sendMouse(view, MouseAction::RightDown, 1, 2);
    sendMouse(view, MouseAction::RightUp, 3, 4, KEY_SHIFT);
    // The expected key numbers give KEY_CTRL as 1, KEY_SHIFT as 2 and KEY_SHIFT | KEY_ALT as 6.
    EXPECT_EQ(events, (std::vector<std::string>{"left down 5,6 1", "move 65535,7 6", "left up 8,65534 0",
                                                "double 9,9 0", "right down 1,2 0", "right up 3,4 2"}));
    window.destroy();
}

TEST_F(WindowTest, ButtonClickRunsItsHandler) {
    Window window(200, 100);
    Button& button = window.addButton(10, 10, 80, 24);
    int clicks = 0;
    button.onClick([&] { ++clicks; });
    window.create();
    // Each press runs the click handler once.
    pressButton(button);
    pressButton(button);
    EXPECT_EQ(clicks, 2);
    window.destroy();
}

TEST_F(WindowTest, APressedButtonStaysAsItsHandlerLeavesIt) {
    Window window(200, 100);
    Button& toggle = window.addButton(10, 10, 40, 40);
    Button& other = window.addButton(60, 10, 40, 40);
    // Picture, hint and pressed state are set before create and must be in place once the window
    // exists.
    toggle.setPicture(loadPicture(":/test/pictures/probe.png"));
    toggle.setHint("工具");
    toggle.setPressed(true);
    other.setPressed(false);
    // Clicking either button leaves only the other pressed.
    toggle.onClick([&] {
        // The pressed state of a button is whatever its click handler leaves. Clicking does not
        // toggle the button by itself.
        other.setPressed(true);
        toggle.setPressed(false);
    });
    other.onClick([] {});
    window.create();
    EXPECT_TRUE(toggle.pressed());
    pressButton(other);  // the handler does not press it
    EXPECT_FALSE(other.pressed());
    // The toggle's handler releases the toggle and presses the other button, and both states stay
    // that way.
    pressButton(toggle);
    EXPECT_FALSE(toggle.pressed());
    EXPECT_TRUE(other.pressed());
    EXPECT_TEXT_EQ(toggle.hint(), "工具");
    window.destroy();
}

TEST_F(WindowTest, MenuItemsRunTheirHandlersAndKeepTheCheckTheHandlerSets) {
    Window window(300, 200);
    MenuBar& bar = window.addMenuBar();
    // addMenu returns a menu index and addItem returns an item id; setChecked, checked and
    // pressMenuItem take that id.
    const int menu = bar.addMenu("设置");
    std::vector<std::string> chosen;
    const int thin = bar.addItem(menu, "细", [&] { chosen.push_back("thin"); });
    bar.addSeparator(menu);
    // The handler reads thick only when it runs, which is after addItem has returned and stored
    // the id.
    const int thick = bar.addItem(menu, "粗", [&] {
        chosen.push_back("thick");
        bar.setChecked(thick, true);
    });
    bar.setChecked(thin, true);
    window.create();
    pressMenuItem(bar, thin);  // the handler leaves the check alone
    pressMenuItem(bar, thick);
    EXPECT_EQ(chosen, (std::vector<std::string>{"thin", "thick"}));
    // Checks are not exclusive: checking "thick" leaves "thin" checked.
    EXPECT_TRUE(bar.checked(thin));
    EXPECT_TRUE(bar.checked(thick));
    EXPECT_TEXT_EQ(bar.itemCaption(thick), "粗");
    // The menu bar spans the full 300-pixel width of the window.
    EXPECT_EQ(bar.width(), 300);
    window.destroy();
}

TEST_F(WindowTest, SizeChangesAreReportedWithTheNewClientSize) {
    Window window(300, 200);
    std::vector<std::pair<int, int>> sizes;
    window.onSizeChanged([&](int width, int height) { sizes.emplace_back(width, height); });
    window.create();
    // Size reports caused by creating the window are handled first and then cleared, so only the
    // report from setWidth is checked.
    processPendingEvents();
    sizes.clear();
    window.setWidth(420);
    processPendingEvents();
    ASSERT_FALSE(sizes.empty());
    // Only the width changed, so the height in the report stays 200.
    EXPECT_EQ(sizes.back(), std::make_pair(420, 200));
    window.destroy();
}

TEST_F(WindowTest, ACanvasWithoutADoubleClickHandlerTakesEverySecondPressAsAPress) {
    Window window(300, 200);
    CanvasView& taking = window.addCanvas(0, 0, 100, 100);
    CanvasView& pressing = window.addCanvas(100, 0, 100, 100);
    std::vector<std::string> events;
    taking.onLeftDown([&](int, int, int) { events.push_back("taking down"); });
    taking.onDoubleClick([&](int, int, int) { events.push_back("taking double"); });
    pressing.onLeftDown([&](int x, int y, int) {
        events.push_back("pressing down " + std::to_string(x) + "," + std::to_string(y));
    });
    window.create();
    // Press, double click, press: what three quick clicks deliver.
    for (CanvasView* view : {&taking, &pressing}) {
        sendMouse(*view, MouseAction::LeftDown, 5, 6);
        sendMouse(*view, MouseAction::LeftUp, 5, 6);
        // A double click arrives as its own event in the place of the second press, followed by
        // its release.
        sendMouse(*view, MouseAction::DoubleClick, 7, 8);
        sendMouse(*view, MouseAction::LeftUp, 7, 8);
        sendMouse(*view, MouseAction::LeftDown, 9, 9);
        sendMouse(*view, MouseAction::LeftUp, 9, 9);
    }
    // The view with a double-click handler receives "double". The view without one gets a left
    // down at the double click's point (7, 8) instead.
    EXPECT_EQ(events, (std::vector<std::string>{"taking down", "taking double", "taking down", "pressing down 5,6",
                                                "pressing down 7,8", "pressing down 9,9"}));
    window.destroy();
}

TEST_F(WindowTest, TheUserCannotMakeAWindowSmallerThanItsMinimumSize) {
    Window window(500, 400);
    // The minimum size is set before create.
    window.setMinimumSize(420, 300);
    window.create();
    EXPECT_EQ(window.minimumWidth(), 420);
    EXPECT_EQ(window.minimumHeight(), 300);
    // Asking for a size below the minimum gives the minimum of 420x300 once pending events are
    // handled.
    window.setWidth(300);
    window.setHeight(200);
    processPendingEvents();
    EXPECT_EQ(window.width(), 420);
    EXPECT_EQ(window.height(), 300);
    window.setWidth(600);
    // Growing beyond the minimum takes effect at once, with no event handling needed.
    EXPECT_EQ(window.width(), 600);
    window.destroy();
}

TEST_F(WindowTest, WindowsBelongToTheMainWindowAndGoBeforeIt) {
    Window main(600, 400);
    Window early(200, 100);
    Window other(200, 100);
    Window dialog(200, 100);
    std::vector<std::string> destroyed;
    other.onDestroying([&] { destroyed.push_back("other"); });
    dialog.onDestroying([&] { destroyed.push_back("dialog"); });
    main.onDestroying([&] { destroyed.push_back("main"); });
    early.create();  // made while there is no main window: it stands alone
    // Once main is set, windows created after it belong to it.
    setMainWindow(&main);
    main.create();
    other.create();
    dialog.create();
    EXPECT_TRUE(other.belongsTo(main));
    EXPECT_TRUE(dialog.belongsTo(main));
    EXPECT_FALSE(main.belongsTo(other));
    EXPECT_FALSE(early.belongsTo(main));
    // Closed and made again, it still belongs to the main window.
    dialog.destroy();
    // Belonging is decided again on each create, and main is still the main window, so the
    // re-created dialog belongs to it again.
    dialog.create();
    EXPECT_TRUE(dialog.belongsTo(main));
    destroyed.clear();
    // Closing main first destroys the windows that belong to it, in the order they were created,
    // and then main itself.
    pressCloseButton(main);
    EXPECT_EQ(destroyed, (std::vector<std::string>{"other", "dialog", "main"}));
    EXPECT_FALSE(other.exists());
    EXPECT_FALSE(dialog.exists());
    // early does not belong to main, so it survives the close.
    EXPECT_TRUE(early.exists());
    processPendingEvents();  // the deleted widgets go
    // With the main window gone, a new window stands alone.
    other.create();
    EXPECT_FALSE(other.belongsTo(main));
    // Clears the main window, which would otherwise refer to this test's local main after the test
    // ends.
    setMainWindow(nullptr);
    other.destroy();
    early.destroy();
}

}  // namespace
}  // namespace tess::ui
