// The program as a student uses it: the main window started as at start-up,
// parts placed, wired, operated and deleted with simulated mouse events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "bench/bench.hpp"
#include "solver/solver.hpp"
#include "tests/app/main_screen.hpp"

namespace tess {
namespace {

using testing::MainScreen;

// Where the scenario puts one part of each kind (bench pixels of the press).
struct Placing {
    const char* kind;
    int x;
    int y;
    const char* id;
};
constexpr Placing EVERY_KIND[] = {
    {"电源", 40, 60, "电源1"},          {"开关", 200, 40, "开关1"},
    {"双掷", 420, 40, "双掷开关1"},     {"电灯", 200, 200, "电灯1"},
    {"电铃", 660, 40, "电铃1"},         {"电阻", 420, 200, "电阻1"},
    {"电阻箱", 620, 200, "电阻箱1"},    {"变阻器", 820, 60, "变阻器1"},
    {"电动机", 820, 200, "电动机1"},    {"单流计", 40, 360, "理想电流计1"},
    {"双流表", 240, 360, "理想电流表1"}, {"双压表", 440, 360, "理想电压表1"},
    {"多用表", 1150, 200, "多用表1"},   {"二极管", 880, 360, "二极管1"},
    {"接线柱", 690, 380, "接线柱1"},
};

class Program : public MainScreen {
protected:
    void placeEveryKind() {
        for (const Placing& p : EVERY_KIND) place(p.kind, p.x, p.y);
    }
    // Source, switch, lamp and the dual-range ammeter's small-range post in
    // one loop.
    void wireTheLoop() {
        wire(post("电源1∧"), post("开关1∧"), {{61, 40}, {185, 40}, {185, 96}});
        wire(post("开关1∨"), post("电灯1∧"), {{337, 180}, {180, 180}, {180, 290}});
        wire(post("电灯1∨"), post("理想电流表1∧", 2), {{428, 290}, {428, 545}, {340, 545}});
        wire(post("理想电流表1∨"), post("电源1∨"), {{284, 560}, {22, 560}, {22, 190}, {160, 190}, {160, 55}, {94, 55}});
    }
    const ComponentRecord& part(const std::string& id) { return componentById(id); }
};

TEST_F(Program, StartsWithThePlacingHintAndThePowerSourceTool) {
    EXPECT_TEXT_EQ(main->window.caption(), "Tessarine V4.3");
    EXPECT_TRUE(main->window.exists());
    EXPECT_TEXT_EQ(main->hint.text(), PLACING_HINT);
    EXPECT_TEXT_EQ(currentTool, "电源");
    EXPECT_TRUE(toolButton("电源").pressed());
    EXPECT_FALSE(toolButton(SELECT_TOOL).pressed());
    EXPECT_EQ(kindNameTable.size(), KIND_COUNT);
    EXPECT_TEXT_EQ(main->exitButton.caption(), "退出");
    EXPECT_TEXT_EQ(main->exitButton.hint(), "退出实验室");
    // The bench and the hint box take the window's room.
    EXPECT_EQ(main->bench.width(), main->window.width() - MainWindow::BOX_WIDTH - MainWindow::PANEL_WIDTH);
    EXPECT_EQ(main->back.width(), main->bench.width());
    EXPECT_EQ(main->hint.top() + main->hint.height(), main->window.height());
    // The way out.
    ui::pressButton(main->exitButton);
    EXPECT_FALSE(main->window.exists());
    EXPECT_FALSE(main->motorTimer.running());
}

TEST_F(Program, TheToolBoxButtonsNameTheirToolsInTheirTooltips) {
    std::vector<std::string> names;
    for (const ui::Button* button : main->toolButtons) {
        EXPECT_FALSE(button->hint().empty());
        names.push_back(button->hint());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end()) << "two buttons share a name";
    // The three meter buttons, whose pictures look alike.
    EXPECT_TEXT_EQ(toolButton("单流计").hint(), "电流计");
    EXPECT_TEXT_EQ(toolButton("双流表").hint(), "电流表");
    EXPECT_TEXT_EQ(toolButton("双压表").hint(), "电压表");
    EXPECT_TEXT_EQ(toolButton(SELECT_TOOL).hint(), "选择");
    EXPECT_TEXT_EQ(toolButton("变阻器").hint(), "滑动变阻器");
}

TEST_F(Program, AtItsSmallestTheWindowShowsToolBoxPanelHintBoxAndABench) {
    main->window.setWidth(300);
    main->window.setHeight(200);
    ui::processPendingEvents();
    const int width = main->window.width();
    const int height = main->window.height();
    EXPECT_EQ(width, minimumMainWindowWidth());
    EXPECT_EQ(height, minimumMainWindowHeight());
    EXPECT_GE(main->bench.width(), MainWindow::MIN_BENCH_WIDTH);
    EXPECT_GE(main->bench.height(), MainWindow::MIN_BENCH_HEIGHT);
    const int hintTop = main->hint.top();
    EXPECT_EQ(hintTop + main->hint.height(), height);
    for (const ui::Button* button : main->toolButtons) {
        EXPECT_LE(button->top() + button->height(), height);
        EXPECT_LE(button->left() + button->width(), main->hint.left());  // beside the hint box
        EXPECT_LE(button->left() + button->width(), main->bench.left());
    }
    const ui::Control* panel[] = {
        main->categoryCaption,   main->category,   main->nameCaption,   main->name,
        main->voltageCaption,    main->voltage,    main->resistanceCaption, main->resistance,
        main->sliderCaption,     main->slider,     main->ratedCurrentCaption, main->ratedCurrent,
        main->colour,            main->polarityCaption, main->polarity,     main->hideValues,
    };
    for (const ui::Control* control : panel) {
        EXPECT_GE(control->left(), main->bench.left() + main->bench.width());
        EXPECT_LE(control->left() + control->width(), width);
        EXPECT_LE(control->top() + control->height(), hintTop);  // above the hint box
    }
}

TEST_F(Program, EveryInstrumentWindowBelongsToTheMainWindow) {
    place("电阻箱", 100, 100);
    place("单流计", 100, 300);
    place("双流表", 400, 300);
    place("多用表", 700, 200);
    choose(SELECT_TOOL);
    for (const WirePoint at : {WirePoint{150, 150}, WirePoint{150, 340}, WirePoint{450, 340}, WirePoint{640, 100}}) {
        rightClick(at.x, at.y);
    }
    const struct {
        const char* what;
        ui::Window* window;
    } windows[] = {{"resistance box", resistanceBoxWindow},
                   {"first dial", meterWindow6},
                   {"second dial", meterWindow9},
                   {"multimeter", multimeterWindow}};
    for (const auto& w : windows) {
        ASSERT_NE(w.window, nullptr) << w.what;
        EXPECT_TRUE(w.window->exists()) << w.what;
        EXPECT_TRUE(w.window->belongsTo(main->window)) << w.what;
    }
    // A second right click brings an open window forward; it stays the main
    // window's.
    rightClick(150, 150);
    EXPECT_TRUE(resistanceBoxWindow->belongsTo(main->window));
    // The main window goes: its windows go first, through their handlers.
    ui::pressButton(main->exitButton);
    for (const auto& w : windows) EXPECT_FALSE(w.window->exists()) << w.what;
    EXPECT_EQ(resistanceBoxWindowOpen, 0);
    EXPECT_EQ(multimeterWindowOpen, 0);
    EXPECT_EQ(meterWindow6Open + meterWindow9Open, 0);
}

TEST_F(Program, AGalvanometerNoCurrentCanPassReadsZero) {
    place("电源", 100, 100);
    place("电动机", 100, 300);
    place("变阻器", 400, 100);
    place("单流计", 700, 300);
    wire(post("电源1∧"), post("电动机1∧"));
    wire(post("电源1∨"), post("电动机1∨"));
    wire(post("电源1∧"), post("变阻器1左∨"));
    wire(post("电源1∨"), post("变阻器1右∨"));
    wire(post("电源1∧"), post("理想电流计1∧"));
    place("电阻箱", 700, 550);
    wire(post("理想电流计1∨"), post("电阻箱1∧"));
    EXPECT_EQ(part("理想电流计1").currentReading, 0.0);
    EXPECT_NE(main->hint.text().find("电流计1实际电流为0安培"), std::string::npos)
        << testing::gbkToUtf8(main->hint.text());
}

// Built and set as a student does: a bell of half a megaohm on one dry cell
// leaves the motor and a hundredth of an ohm of rheostat beside it a few
// tens of nanovolts, and the ammeter hanging from the motor's second post
// leads only to a rheostat's coil end.
TEST_F(Program, AnAmmeterHangingFromAMotorsPostReadsZero) {
    place("电源", 100, 100);
    choose(SELECT_TOOL);
    click(130, 160);
    doubleClick(130, 160);
    ASSERT_DOUBLE_EQ(sourceEmf, 1.5);
    place("电铃", 350, 80);
    ui::typeIntoEditBox(*main->resistance, u"556638.8");
    place("开关", 600, 80);
    place("电动机", 100, 330);
    place("电阻", 400, 330);
    place("变阻器", 700, 330);
    ui::typeIntoEditBox(*main->resistance, u"0.01");
    ui::typeIntoEditBox(*main->slider, u"5");
    place("双流表", 100, 560);
    place("变阻器", 450, 560);
    wire(post("电源1∧"), post("电铃1∧"));
    wire(post("电铃1∨"), post("开关1∧"));
    wire(post("开关1∧"), post("开关1∨"));
    wire(post("开关1∨"), post("电动机1∨"));
    wire(post("开关1∨"), post("电阻1∧"));
    wire(post("开关1∨"), post("变阻器1右∨"));
    wire(post("变阻器1右∧"), post("电源1∨"));
    wire(post("电动机1∧"), post("理想电流表1∧", 3));
    wire(post("理想电流表1∨"), post("变阻器2左∧"));
    EXPECT_NE(main->hint.text().find("电流表1某端空接或者与无效电路连接。"), std::string::npos)
        << testing::gbkToUtf8(main->hint.text());
    wire(post("电动机1∧"), post("电源1∨"));
    EXPECT_EQ(part("电动机1").energised, 1);
    EXPECT_EQ(part("理想电流表1").currentReading, 0.0);
    EXPECT_NE(main->hint.text().find("电流表1实际电流为0安培"), std::string::npos)
        << testing::gbkToUtf8(main->hint.text());
}

TEST_F(Program, AStudentBuildsALitCircuitThenCutsAWire) {
    placeEveryKind();
    ASSERT_EQ(componentTable.size(), 15);
    for (long i = 1; i <= componentTable.size(); ++i) {
        const Placing& p = EVERY_KIND[i - 1];
        EXPECT_TEXT_EQ(componentTable[i].id, p.id);
        EXPECT_TEXT_EQ(componentTable[i].kind, p.kind);
        if (std::string(p.kind) != "多用表") {
            EXPECT_EQ(componentTable[i].x, p.x);
        }
    }
    EXPECT_EQ(part("多用表1").x, 1150 - 70);
    EXPECT_EQ(part("多用表1").probe1Y, 200 + 222);
    EXPECT_TEXT_EQ(part("理想电流表1").label, "电流表1");
    EXPECT_EQ(motorList.size(), 1);
    EXPECT_EQ(bellList.size(), 1);
    EXPECT_EQ(multimeterIndex, 13);
    EXPECT_EQ(selectedIndex, 15);
    EXPECT_EQ(experimentModified, 1);
    EXPECT_DOUBLE_EQ(sourceEmf, 6);
    EXPECT_TRUE(wireTable.empty());

    // A second source is refused with a message, shown once the press that
    // asked for it has had its release; nothing is placed.
    choose("电源");
    ui::sendPlatformMouse(main->bench, ui::MouseAction::LeftDown, 300, 600);
    EXPECT_TRUE(messages.empty());
    ui::sendPlatformMouse(main->bench, ui::MouseAction::LeftUp, 300, 600);
    ui::processPendingEvents();
    EXPECT_EQ(componentTable.size(), 15);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TEXT_EQ(messages[0], "提示|" + oneOnlyMessage("电源"));

    wireTheLoop();
    ASSERT_EQ(wireTable.size(), 4);
    EXPECT_TEXT_EQ(wireTable[1].endA, "电源1∧");
    EXPECT_TEXT_EQ(wireTable[1].endB, "开关1∧");
    EXPECT_EQ(wireTable[1].points[1], post("电源1∧").anchor);
    EXPECT_EQ(wireTable[1].points[wireTable[1].points.size()], post("开关1∧").anchor);
    EXPECT_GT(wireTable[1].points.size(), 2);
    EXPECT_TEXT_EQ(wireTable[3].endB, "理想电流表1∧");
    EXPECT_EQ(wiringActive, 0);
    // The small-range post sets the small range.
    EXPECT_EQ(part("理想电流表1").state, 1);
    EXPECT_DOUBLE_EQ(part("理想电流表1").ratedCurrent, 0.6);
    // The switch is open: no current.
    EXPECT_EQ(part("电灯1").energised, 0);

    // Closing the switch with a double click lights the lamp.
    choose(SELECT_TOOL);
    doubleClick(200 + 76, 40 + 30);
    EXPECT_EQ(part("开关1").state, 1);
    const ComponentRecord& lamp = part("电灯1");
    EXPECT_EQ(lamp.energised, 1);
    EXPECT_EQ(lamp.state, lampLevel(6, 6, 0, 0));
    EXPECT_GE(lamp.state, 1);
    EXPECT_DOUBLE_EQ(part("理想电流表1").currentReading, 0.6);
    EXPECT_TEXT_EQ(main->hint.text(), " 提示：电路畅通。   电流表1实际电流为0.6安培");

    // Deleting the wire from the switch to the lamp opens the circuit.
    choose(DELETE_TOOL);
    const Table<WirePoint>& cut = wireTable[2].points;
    const WirePoint middle = cut[(cut.size() + 1) / 2];
    click(middle.x, middle.y);
    ASSERT_EQ(wireTable.size(), 3);
    for (const WireRecord& w : wireTable) EXPECT_NE(w.endA, "开关1∨");
    EXPECT_EQ(part("电灯1").energised, 0);
    EXPECT_EQ(part("电灯1").state, 0);
    EXPECT_EQ(part("理想电流表1").currentReading, 0);
    // The loop's zero current, negated for the ammeter, reads as a plain 0.
    EXPECT_TEXT_EQ(main->hint.text(), " 提示：电源没有形成回路。   电流表1实际电流为0安培");
    // The meter keeps its range while its positive post holds a wire.
    EXPECT_EQ(part("理想电流表1").state, 1);
}

TEST_F(Program, ARightClickWhilePlacingSwitchesToTheSelectTool) {
    place("开关", 100, 100);
    rightClick(500, 500);
    EXPECT_TEXT_EQ(currentTool, SELECT_TOOL);
    int pressed = 0;
    for (const ui::Button* button : main->toolButtons) pressed += button->pressed() ? 1 : 0;
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(toolButton(SELECT_TOOL).pressed());
    EXPECT_TEXT_EQ(main->hint.text(), SELECT_HINT);
    // The select tool places nothing.
    click(600, 600);
    EXPECT_EQ(componentTable.size(), 1);
}

// With TESS_SCREENSHOT naming a PNG file, and a real display (scripts/run's
// Xvfb), the scenario's lit circuit is photographed for the documentation.
class Screenshot : public Program {
protected:
    std::vector<std::pair<std::string, std::string>> storedSettings() const override {
        return {{LABELS_SETTING, "1"}, {FIRE_SETTING, "1"}, {WIRE_WIDTH_SETTING, ""}};
    }
};

TEST_F(Screenshot, TheLitCircuit) {
    const char* path = std::getenv("TESS_SCREENSHOT");
    if (path == nullptr) GTEST_SKIP() << "set TESS_SCREENSHOT to a PNG path to take it";
    placeEveryKind();
    wireTheLoop();
    choose(SELECT_TOOL);
    doubleClick(200 + 76, 40 + 30);
    click(200 + 76, 200 + 50);  // the lamp in the settings panel
    for (int i = 0; i < 20; ++i) ui::processPendingEvents();
    ASSERT_TRUE(main->window.saveScreenshot(path));
}

}  // namespace
}  // namespace tess
