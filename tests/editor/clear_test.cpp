// A new, empty experiment.
#include <gtest/gtest.h>

#include <array>

#include "tests/bench/bench_screen.hpp"

namespace tess {
namespace {

using testing::BenchScreen;

// Fills the bench's shared state with non-default values. The tests then check that
// clearExperiment resets that state, closes the instrument windows and keeps only what it should
// keep.
class ClearExperiment : public BenchScreen {
protected:
    void SetUp() override {
        BenchScreen::SetUp();
        // Points the settings panel at the fixture's own labels and boxes, so clearExperiment has
        // captions and edit boxes to reset.
        settingsPanel = SettingsPanel{&voltageCaption, &sliderCaption, &ratedCurrentCaption,
                                      {&valueBox, &resistanceBox}, &resistanceBox};
    }
    void TearDown() override {
        // The panel's widgets and the tests' windows die with the fixture, so every global pointer
        // to them is cleared before the next test runs.
        settingsPanel = SettingsPanel{};
        meterWindow6 = meterWindow9 = resistanceBoxWindow = multimeterWindow = nullptr;
        BenchScreen::TearDown();
    }

    // A bench in the middle of an experiment.
    void dirtyEverything() {
        build("电源\n电动机\n电铃\n多用表\nwire 电源1∧ 电动机1∨\nfree 电铃1∧");
        sourceEmf = 6;
        sourceInternalResistance = 1;
        sourceTypeCopy = 3;
        sourcePolarityCopy = 1;
        multimeterIndex = 4;
        selectedIndex = 2;
        shortCircuit = solving = experimentModified = wiringActive = probeInHand = 1;
        bellSoundPlaying = 1;
        hintText = " 提示：电路畅通。";
        currentTool = "导线";
        meterWindow6Open = meterWindow9Open = resistanceBoxWindowOpen = multimeterWindowOpen = 1;
        meterWindow6Id = "理想电流表1";
        meterWindow9Id = "理想电压表1";
        resistanceBoxId = "电阻箱1";
        meterWindowLayout = 2;
        voltageCaption.setText("电动势(Ⅴ)：");
        sliderCaption.setText("额定电压(Ⅴ)：");
        ratedCurrentCaption.setText("额定功率(W)：");
        valueBox.setText("6");
        resistanceBox.setText("未知");
        resistanceBox.setTextColour(ui::RED);
        back.setPenWidth(5);
        back.line(10, 100, 300, 100);
        markShownCanvas();
        hint.setText("a tool's hint");
    }

    // The panel is declared before the label and box references, so it is built first and each
    // reference binds to a widget it already owns. Reordering these members would add widgets to a
    // panel not yet constructed.
    ui::Window panel{300, 200};
    ui::Label& voltageCaption = panel.addLabel(0, 0, 100, 20);
    ui::Label& sliderCaption = panel.addLabel(0, 20, 100, 20);
    ui::Label& ratedCurrentCaption = panel.addLabel(0, 40, 100, 20);
    ui::EditBox& valueBox = panel.addEditBox(100, 0, 100, 20);
    ui::EditBox& resistanceBox = panel.addEditBox(100, 20, 100, 20);
};

TEST_F(ClearExperiment, LeavesANewEmptyExperimentAndThePlacingHint) {
    dirtyEverything();
    std::array<ui::Window, 4> windows;
    int destroyed = 0;
    for (ui::Window& w : windows) {
        // Each window counts its own destruction, so a count of 4 after the clear means all four
        // were destroyed.
        w.onDestroying([&destroyed] { ++destroyed; });
        w.create();
    }
    meterWindow6 = &windows[0];
    meterWindow9 = &windows[1];
    resistanceBoxWindow = &windows[2];
    multimeterWindow = &windows[3];

    clearExperiment();

    EXPECT_EQ(sound.stops, 1);
    EXPECT_EQ(bellSoundPlaying, 0);
    EXPECT_EQ(destroyed, 4);
    for (const ui::Window& w : windows) EXPECT_FALSE(w.exists());
    EXPECT_EQ(meterWindow6Open + meterWindow9Open + resistanceBoxWindowOpen + multimeterWindowOpen, 0);
    EXPECT_TEXT_EQ(meterWindow6Id, "");
    EXPECT_TEXT_EQ(meterWindow9Id, "");
    EXPECT_TEXT_EQ(resistanceBoxId, "");
    EXPECT_EQ(meterWindowLayout, 0);

    EXPECT_TRUE(componentTable.empty());
    EXPECT_TRUE(wireTable.empty());
    EXPECT_TRUE(freeWireTable.empty());
    EXPECT_TRUE(motorList.empty());
    EXPECT_TRUE(bellList.empty());
    // Every one of the KIND_COUNT per-kind counters returns to zero.
    EXPECT_EQ(kindCounters.items(), std::vector<int32_t>(KIND_COUNT, 0));
    EXPECT_EQ(sourceEmf, 0);
    EXPECT_EQ(sourceInternalResistance, 0);
    EXPECT_EQ(multimeterIndex + selectedIndex + shortCircuit + solving + experimentModified + wiringActive +
                  probeInHand,
              0);
    EXPECT_TEXT_EQ(hintText, "");
    EXPECT_TEXT_EQ(currentTool, "电源");
    // The copied source type and polarity survive the clear, unlike the source's EMF and internal
    // resistance.
    EXPECT_EQ(sourceTypeCopy, 3);
    EXPECT_EQ(sourcePolarityCopy, 1);

    // The captions go back to their default wording, even though dirtyEverything rewrote all
    // three.
    EXPECT_TEXT_EQ(voltageCaption.text(), "电压(Ⅴ)：");
    EXPECT_TEXT_EQ(sliderCaption.text(), "触点位置(%)：");
    EXPECT_TEXT_EQ(ratedCurrentCaption.text(), "额定电流(A)：");
    EXPECT_TEXT_EQ(valueBox.text(), "");
    EXPECT_TEXT_EQ(resistanceBox.text(), "");
    EXPECT_EQ(resistanceBox.textColour(), ui::BLACK);

    // Both the back canvas and the shown canvas are wiped white over their whole WIDTH by HEIGHT
    // area.
    EXPECT_EQ(testing::countColourIn(back, ui::WHITE), WIDTH * HEIGHT);
    EXPECT_EQ(testing::countColourIn(shown(), ui::WHITE), WIDTH * HEIGHT);
    // The hint becomes the placing hint, which matches the tool reset to 电源.
    EXPECT_TEXT_EQ(hint.text(),
                   " 放置元件： 如果该元件按钮未按下，则先单击此元件按钮， 如果该元件按钮已按下，"
                   "在实验区点击即可在点击处放置此元件。\r\n"
                   " 停止放置： 右击实验区可停止放置，并切换到选择工具。");
}

TEST_F(ClearExperiment, InstrumentWindowsNotMadeOrNotOpenAreLeftAlone) {
    dirtyEverything();
    ui::Window neverOpened;
    ui::Window open;
    int destroyed = 0;
    // The weights tell the windows apart: the never-created window adds 10 and the open one adds
    // 1. A total of 1 therefore proves that only the open window was destroyed.
    neverOpened.onDestroying([&destroyed] { destroyed += 10; });
    open.onDestroying([&destroyed] { destroyed += 1; });
    open.create();
    meterWindow6 = &neverOpened;
    // The two null window pointers must not stop the clear.
    resistanceBoxWindow = &open;  // meterWindow9 and multimeterWindow were never made

    clearExperiment();

    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(meterWindow6Open + meterWindow9Open + resistanceBoxWindowOpen + multimeterWindowOpen, 0);
    EXPECT_TEXT_EQ(hint.text(), PLACING_HINT);
}

}  // namespace
}  // namespace tess
