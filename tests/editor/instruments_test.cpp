// Opening and closing the instrument windows from the bench.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bench/bench.hpp"
#include "solver/solver.hpp"
#include "tests/bench/bench_screen.hpp"

namespace tess {
namespace {

using testing::BenchScreen;

class InstrumentWindows : public BenchScreen {
protected:
    void SetUp() override {
        BenchScreen::SetUp();
        settingsPanel.resistanceBox = &valueBox;
        currentTool = "";
    }
    void TearDown() override {
        closeInstrumentWindows();
        settingsPanel = SettingsPanel{};
        resistanceValueBox = nullptr;
        BenchScreen::TearDown();
    }

    // Three dial meters side by side, 200 pixels apart, and what the right
    // clicks on them leave.
    void buildMeters() { build("单流计 x=0 y=0 label=G\n双流表 x=200 y=0 label=A\n双压表 x=400 y=0 label=V"); }
    void rightClickMeter(int k) { onBenchRightButtonUp(200 * k + 20, 20); }
    const std::string& idOf(int k) { return componentTable[k + 1].id; }

    struct Dials {
        int layout;
        int open6, open9;
        int id6, id9;  // meter number, -1 for ""
        int left6, left9;
    };
    void expectDials(const Dials& d, const char* step) {
        EXPECT_EQ(meterWindowLayout, d.layout) << step;
        EXPECT_EQ(meterWindow6Open, d.open6) << step;
        EXPECT_EQ(meterWindow9Open, d.open9) << step;
        EXPECT_TEXT_EQ(meterWindow6Id, d.id6 < 0 ? "" : idOf(d.id6)) << step;
        EXPECT_TEXT_EQ(meterWindow9Id, d.id9 < 0 ? "" : idOf(d.id9)) << step;
        if (d.open6 == 1) {
            EXPECT_EQ(meterWindowForm(1).left(), d.left6) << step;
            EXPECT_EQ(meterWindowForm(1).top(), 0) << step;
        }
        if (d.open9 == 1) {
            EXPECT_EQ(meterWindowForm(2).left(), d.left9) << step;
            EXPECT_EQ(meterWindowForm(2).top(), 0) << step;
        }
    }

    ui::Window panel{200, 40};
    ui::EditBox& valueBox = panel.addEditBox(0, 0, 100, 20);
};

TEST_F(InstrumentWindows, DialWindowsTakeTurnsAndTheOneUsedLastStandsOnTheLeft) {
    buildMeters();
    // Centred alone; a pair 12 pixels apart about the screen's middle.
    const int w = ui::screenWidth() / 2;
    const int width = meterWindowForm(1).width();
    const int alone = w - width / 2, left = w - 6 - width, right = w + 6;

    rightClickMeter(0);
    expectDials({1, 1, 0, 0, -1, alone, 0}, "first meter");
    EXPECT_TEXT_EQ(meterWindowForm(1).caption(), "G");
    EXPECT_EQ(selectedIndex, 1);

    rightClickMeter(1);
    expectDials({2, 1, 1, 0, 1, right, left}, "second meter");
    EXPECT_TEXT_EQ(meterWindowForm(2).caption(), "A");

    rightClickMeter(2);
    expectDials({1, 1, 1, 2, 1, left, right}, "third meter takes the less recently used window");
    EXPECT_TEXT_EQ(meterWindowForm(1).caption(), "V");
    EXPECT_EQ(dialFaceImage.impl, dialFaceImages[3].impl);

    // A meter already shown only moves its window to the front place; its
    // dial is not drawn again.
    ui::Canvas& dial9 = meterWindowCanvas(2);
    dial9.setPenColour(ui::rgb(1, 2, 3));
    dial9.line(0, 0, 1, 0);
    rightClickMeter(1);
    expectDials({2, 1, 1, 2, 1, right, left}, "second meter again");
    EXPECT_EQ(dial9.pixel(0, 0), ui::rgb(1, 2, 3));
    EXPECT_EQ(selectedIndex, 2);

    ui::pressCloseButton(meterWindowForm(2));
    expectDials({1, 1, 0, 2, -1, alone, 0}, "window 9 closed");

    rightClickMeter(0);
    expectDials({2, 1, 1, 2, 0, right, left}, "next meter goes to window 9");

    ui::pressCloseButton(meterWindowForm(1));
    expectDials({2, 0, 1, -1, 0, 0, alone}, "window 6 closed");

    ui::pressCloseButton(meterWindowForm(2));
    expectDials({0, 0, 0, -1, -1, 0, 0}, "both closed");
}

TEST_F(InstrumentWindows, TheOpenedDialShowsTheMetersReadingOnItsFace) {
    buildMeters();
    componentTable[3].ratedVoltage = 15;
    componentTable[3].voltageReading = 7.5;  // straight up
    rightClickMeter(2);
    const ui::Canvas& dial = meterWindowCanvas(1);
    EXPECT_EQ(dial.pixel(227, 120), ui::RED);
    EXPECT_NE(dial.pixel(200, 120), ui::RED);
}

TEST_F(InstrumentWindows, EverySolveRedrawsAnOpenDial) {
    build("电源 voltage=6 resistance=1\n电阻 resistance=5\n双流表 x=0 y=300 ratedCurrent=3\n"
          "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 理想电流表1∧\nwire 理想电流表1∨ 电源1∨\n");
    setRedrawBenchHook(redrawBench);
    onBenchRightButtonUp(20, 320);
    const ui::Canvas& dial = meterWindowCanvas(1);
    // Whether the needle at this angle passes through the point 150 pixels out.
    auto needleAt = [&dial](double angle) {
        const double r = angle * 3.1415926535 / 180;
        const int x = static_cast<int>(std::lround(227 + std::cos(r) * 150));
        const int y = static_cast<int>(std::lround(273 + std::sin(r) * 150));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dial.pixel(x + dx, y + dy) == ui::RED) return true;
        return false;
    };
    EXPECT_TRUE(needleAt(220.6));  // not solved yet: no current
    solveCircuit();
    EXPECT_NEAR(componentTable[3].currentReading, 1, 1e-9);
    EXPECT_TRUE(needleAt(220.6 + 99.0 / 3));
    EXPECT_FALSE(needleAt(220.6));
    setRedrawBenchHook(nullptr);
}

TEST_F(InstrumentWindows, OnlyTheSelectToolWithNoWireInProgressOpensAnInstrumentHit) {
    struct Case {
        const char* tool;
        int wiring;
        int x, y;
        bool opens;
    };
    const Case cases[] = {
        {"", 0, 20, 20, true},  {"导线", 0, 20, 20, false}, {"电源", 0, 20, 20, false},
        {"", 1, 20, 20, false}, {"", 0, 420, 20, false},    // the resistor
    };
    for (const Case& c : cases) {
        build("单流计 x=0 y=0\n电阻 x=400 y=0");
        currentTool = c.tool;
        wiringActive = c.wiring;
        onBenchRightButtonUp(c.x, c.y);
        EXPECT_EQ(meterWindow6Open, c.opens ? 1 : 0) << testing::gbkToUtf8(c.tool) << c.wiring << " " << c.x;
        EXPECT_EQ(selectedIndex, c.opens ? 1 : 0);
        closeInstrumentWindows();
    }
}

TEST_F(InstrumentWindows, TheFirstPlacedInstrumentUnderThePointIsOpened) {
    build("电阻箱 x=0 y=0 label=B\n双流表 x=50 y=50");
    onBenchRightButtonUp(60, 60);
    EXPECT_EQ(resistanceBoxWindowOpen, 1);
    EXPECT_EQ(meterWindow6Open, 0);
    EXPECT_EQ(selectedIndex, 1);
}

TEST_F(InstrumentWindows, ABoxWindowShowsTheBoxClickedAndAnOpenOneTakesTheNextBox) {
    build("电阻箱 x=0 y=0 resistance=47.5 label=B1\n电阻箱 x=0 y=200 resistance=8 label=B2 valuesHidden=1\n电阻");
    onBenchRightButtonUp(10, 10);
    EXPECT_EQ(resistanceBoxWindowOpen, 1);
    EXPECT_TEXT_EQ(resistanceBoxId, componentTable[1].id);
    EXPECT_TEXT_EQ(resistanceBoxWindowForm().caption(), "B1设置面板");
    EXPECT_EQ(resistanceBoxWindowForm().height(), 350);
    EXPECT_TEXT_EQ(valueBox.text(), "47.5");
    EXPECT_FALSE(valueBox.disabled());
    EXPECT_EQ(boxShownDigits[0], 5);
    EXPECT_EQ(boxShownDigits[1], 7);
    EXPECT_EQ(boxShownDigits[2], 4);
    EXPECT_GE(resistanceBoxWindowForm().left(), 0);
    EXPECT_GE(resistanceBoxWindowForm().top(), 0);

    // Another box's values shown and hidden again leave the window's box as
    // it is.
    const std::string shown = "当前阻值为：47.5Ω， 把旋钮数字拖转到另一位置可改变电阻值。";
    selectComponent(2);
    for (int toggle = 1; toggle <= 2; ++toggle) {
        toggleValuesHidden();
        EXPECT_TEXT_EQ(resistanceBoxStatusBar().partText(0), shown) << toggle;
        EXPECT_EQ(boxShownDigits[1], 7) << toggle;
    }
    ASSERT_EQ(componentTable[2].valuesHidden, 1);

    // The open window takes the next box, here one whose values are hidden:
    // it shows no number of it, as a new window for it does.
    const std::string hidden = "当前阻值为：未知， 隐藏数值时旋钮不能转动。";
    onBenchRightButtonUp(10, 210);
    EXPECT_TEXT_EQ(resistanceBoxId, componentTable[2].id);
    EXPECT_TEXT_EQ(resistanceBoxWindowForm().caption(), "B2设置面板");
    EXPECT_TEXT_EQ(valueBox.text(), "未知");
    EXPECT_TRUE(valueBox.disabled());
    EXPECT_TEXT_EQ(resistanceBoxStatusBar().partText(0), hidden);
    resistanceBoxWindowForm().destroy();
    onBenchRightButtonUp(10, 210);
    EXPECT_TEXT_EQ(resistanceBoxStatusBar().partText(0), hidden);
    EXPECT_DOUBLE_EQ(componentTable[2].resistance, 8);
}

// The box window stands in the bench's bottom right corner with its caption
// and frame inside the bench: its client area, status line included, ends at
// the bench's bottom edge and leaves the hint box below it in sight.
TEST_F(InstrumentWindows, TheBoxWindowEndsAtTheBenchsBottomEdge) {
    build("电阻箱 x=0 y=0 label=B");
    window.create();
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        onBenchRightButtonUp(10, 10);
        ASSERT_EQ(resistanceBoxWindowOpen, 1);
        const ui::Rect bench = benchView->screenRect();
        const ui::Rect status = resistanceBoxStatusBar().screenRect();
        EXPECT_EQ(status.bottom, bench.bottom);
        EXPECT_LT(resistanceBoxWindowForm().top(), bench.bottom - resistanceBoxWindowForm().height());
        resistanceBoxWindowForm().destroy();
    }
}

TEST_F(InstrumentWindows, TheResistanceValueOpensTheWindowOnlyForASelectedBox) {
    build("电阻 resistance=5\n电阻箱 resistance=12");
    editSelectedResistance();
    EXPECT_EQ(resistanceBoxWindowOpen, 0);
    selectComponent(1);
    EXPECT_TEXT_EQ(valueBox.text(), "5");
    editSelectedResistance();
    EXPECT_EQ(resistanceBoxWindowOpen, 0);
    selectComponent(2);
    editSelectedResistance();
    EXPECT_EQ(resistanceBoxWindowOpen, 1);
    EXPECT_TEXT_EQ(resistanceBoxId, componentTable[2].id);
    EXPECT_EQ(boxShownDigits[2], 1);
}

TEST_F(InstrumentWindows, DeletingAShownPartClosesItsWindowOnly) {
    build("单流计 x=0 y=0\n双流表 x=200 y=0\n电阻箱 x=400 y=0\n电阻 x=600 y=0");
    rightClickMeter(0);
    rightClickMeter(1);
    onBenchRightButtonUp(420, 20);
    const int w = ui::screenWidth() / 2;

    closeWindowsBeforeDelete(4);  // the resistor: nothing to close
    EXPECT_EQ(meterWindow6Open + meterWindow9Open + resistanceBoxWindowOpen, 3);

    closeWindowsBeforeDelete(2);  // shown in meterWindow9
    EXPECT_EQ(meterWindow9Open, 0);
    EXPECT_FALSE(meterWindowForm(2).exists());
    EXPECT_TEXT_EQ(meterWindow9Id, "");
    EXPECT_EQ(meterWindowForm(1).left(), w - meterWindowForm(1).width() / 2);
    EXPECT_EQ(meterWindowLayout, 1);

    closeWindowsBeforeDelete(3);
    EXPECT_EQ(resistanceBoxWindowOpen, 0);
    EXPECT_FALSE(resistanceBoxWindowForm().exists());
    EXPECT_TEXT_EQ(resistanceBoxId, "");

    closeWindowsBeforeDelete(1);
    EXPECT_EQ(meterWindow6Open, 0);
    EXPECT_EQ(meterWindowLayout, 0);
}

TEST_F(InstrumentWindows, AWindowOpensAtItsContentSizeKeepsItWhenDraggedSmallAndGetsItBack) {
    build("双流表 x=0 y=0\n电阻箱 x=200 y=0\n多用表 x=400 y=0");
    multimeterIndex = 3;
    const struct {
        const char* what;
        int x, y;  // where the right click opens it
        ui::Window& (*form)();
        int width, height;  // what it shows: a face with its margin, or a face or panel and a status line
    } windows[] = {
        {"dial", 20, 20, [] () -> ui::Window& { return meterWindowForm(1); }, 451 + 8, 232 + 8},
        {"resistance box", 220, 20, resistanceBoxWindowForm, 500, 330 + 20},
        {"multimeter", 470, 126, multimeterWindowForm, 420, 612 + 20},
    };
    // The client area is the content, with no empty strip beside it.
    for (const auto& w : windows) {
        SCOPED_TRACE(std::string(w.what));
        onBenchRightButtonUp(w.x, w.y);
        ui::Window& form = w.form();
        ASSERT_TRUE(form.exists());
        EXPECT_EQ(form.width(), w.width);
        EXPECT_EQ(form.height(), w.height);
        // Its frame dragged towards a sliver stops where the content
        // would be cut.
        ui::dragWindowFrame(form, 30, 20);
        EXPECT_EQ(form.width(), w.width);
        EXPECT_EQ(form.height(), w.height);
        ui::dragWindowFrame(form, w.width + 40, w.height - 20);
        EXPECT_EQ(form.width(), w.width + 40);
        EXPECT_EQ(form.height(), w.height);
        // Closed and opened again, it has its own size back.
        ui::pressCloseButton(form);
        ASSERT_FALSE(form.exists());
        onBenchRightButtonUp(w.x, w.y);
        EXPECT_EQ(form.width(), w.width);
        EXPECT_EQ(form.height(), w.height);
        ui::pressCloseButton(form);
    }
}

TEST_F(InstrumentWindows, TheMultimeterWindowOpensLevelWithTheMainWindowAndClosesWithItsPart) {
    build("电阻 x=400 y=0\n多用表 x=0 y=0 label=M");
    multimeterIndex = 2;
    probeInHand = 1;
    ui::Window main{800, 600};
    main.setTop(40);
    mainWindow = &main;

    onBenchRightButtonUp(70, 200);
    EXPECT_EQ(multimeterWindowOpen, 1);
    EXPECT_EQ(selectedIndex, 2);
    EXPECT_TEXT_EQ(multimeterWindowForm().caption(), "M设置面板");
    EXPECT_EQ(multimeterWindowForm().top(), 40);
    EXPECT_EQ(multimeterWindowForm().height(), 632);
    EXPECT_GE(multimeterWindowForm().left(), 0);

    // Again: the open window stays as it is.
    onBenchRightButtonUp(70, 200);
    EXPECT_EQ(multimeterWindowOpen, 1);

    closeWindowsBeforeDelete(1);
    EXPECT_EQ(multimeterWindowOpen, 1);
    closeWindowsBeforeDelete(2);
    EXPECT_EQ(multimeterWindowOpen, 0);
    EXPECT_FALSE(multimeterWindowForm().exists());
    EXPECT_EQ(multimeterIndex, 0);
    EXPECT_EQ(probeInHand, 0);
    mainWindow = nullptr;
}

}  // namespace
}  // namespace tess
