// The multimeter window driven through its handlers: the controls, the
// needle, the turn arrows and the solve after a range change.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/solver.hpp"
#include "tests/bench/bench_screen.hpp"

namespace tess {
namespace {

using testing::BenchScreen;
using testing::plainPicture;

// Plain colours for the face, the screws, the lit arrow and the unlit arrow, so that pixels can be
// matched against them.
constexpr ui::Colour FACE = ui::rgb(230, 230, 200);
constexpr ui::Colour SCREW = ui::rgb(90, 60, 30);
constexpr ui::Colour LIT = ui::rgb(0, 136, 255);
constexpr ui::Colour UNLIT = ui::rgb(0, 96, 192);
// Each switch position 1 to 20 gets its own green value, so a pixel shows which switch picture was
// drawn.
ui::Colour switchColour(int position) { return ui::rgb(100, 4 * position, 150); }

class MultimeterWindowTest : public BenchScreen {
protected:
    void SetUp() override {
        BenchScreen::SetUp();
        // The hook counts solves so that the tests can tell a range change, which solves, from a
        // zero adjustment, which does not.
        setRedrawBenchHook([this](int hintFlag) {
            ++solves;
            redrawBench(hintFlag);
        });
        // The offsets are picked from 0 to 7; the placing draws of the
        // bench take their lowest value.
        setRandomSource([this](int lo, int hi) { return lo == 0 && hi == 7 ? pick : lo; });
    }
    void TearDown() override {
        multimeterWindowForm().destroy();
        setRedrawBenchHook(nullptr);
        setRandomSource(nullptr);
        // The hover flags are globals and would carry into the next test.
        for (int32_t& flag : multimeterWindowHoverFlags) flag = 0;
        BenchScreen::TearDown();
    }

    // The multimeter alone, or in a circuit, with its window open on plain
    // pictures: the face, a switch colour per position, one screw colour.
    void open(const std::string& description) {
        // The window is created first and its loaded pictures are then replaced with plain ones,
        // so the redraw that follows uses colours the tests can read.
        build(description);
        multimeterIndex = static_cast<int32_t>(findComponent("多用表1"));
        multimeterWindowForm().create();
        multimeterWindowFaceImage = plainPicture(420, 612, FACE);
        for (long p = 1; p <= 20; ++p)
            multimeterWindowSwitchImages[p] = plainPicture(186, 186, switchColour(static_cast<int>(p)));
        for (ui::Picture& p : multimeterWindowScrewImages) p = plainPicture(50, 50, SCREW);
        drawMultimeterWindow();
        // The solves made while building and drawing are not counted.
        solves = 0;
    }
    ComponentRecord& meter() { return componentTable[multimeterIndex]; }
    ui::Canvas& face() { return multimeterFaceCanvas().canvas(); }

    // A mark in a corner of the face that only a redraw of the window removes.
    void mark() {
        face().setPenStyle(ui::PenStyle::Solid);
        face().setPenWidth(1);
        face().setPenColour(ui::BLACK);
        face().line(2, 2, 3, 2);
    }
    // A redraw of the window paints over (2, 2), so a black pixel left there means no redraw
    // happened.
    bool marked() { return face().pixel(2, 2) == ui::BLACK; }
    int count(ui::Colour colour, int x, int y, int width, int height) {
        int n = 0;
        for (int j = y; j < y + height; ++j)
            for (int i = x; i < x + width; ++i) n += face().pixel(i, j) == colour ? 1 : 0;
        return n;
    }
    // The six flags read as pairs, one pair each for the knob, the screw and the switch. The first
    // of a pair is set while the mouse is over that control, and the second while it is over the
    // control's upper half.
    std::vector<int> flags() const { return std::vector<int>(multimeterWindowHoverFlags, multimeterWindowHoverFlags + 6); }

    int solves = 0;
    int pick = 0;
};

TEST_F(MultimeterWindowTest, PressesTurnTheControlsIntoTheRecord) {
    struct Setting {
        int state;
        int polarity;
        double voltage;
        double resistance;
    };
    struct Case {
        const char* what;
        Setting before;
        int x, y;
        int pick;
        Setting after;
    };
    // An upper-half press turns a control clockwise. The centre row and the lower half turn it
    // counter-clockwise, except for the switch, whose centre row 476 turns clockwise. The switch
    // wraps between 20 and 1, the screw between 10 and 1, and the ohm-zero knob steps 0.6 and
    // wraps between 84 and 96. Column 303 still hits the switch's rim, and column 304 misses it.
    // Some switch changes reset the ohm-zero value with the pick (7 to 6 gives 87.6, 3 to 4 gives
    // 91.8), and others keep it.
    const Case cases[] = {
        {"switch 20 clockwise", {20, 5, 225, 90}, 210, 450, 0, {1, 5, 225, 90}},
        {"switch 1 counter-clockwise", {1, 5, 225, 90}, 210, 500, 0, {20, 5, 225, 90}},
        {"switch centre row clockwise", {11, 5, 225, 90}, 210, 476, 0, {12, 5, 225, 90}},
        {"switch rim", {11, 5, 225, 90}, 303, 476, 0, {12, 5, 225, 90}},
        {"switch lower rim", {12, 5, 225, 90}, 210, 569, 0, {11, 5, 225, 90}},
        {"switch 7 to 6 un-zeroes", {7, 5, 225, 90}, 210, 500, 3, {6, 5, 225, 87.6}},
        {"switch 3 to 4 un-zeroes", {3, 5, 225, 90}, 210, 450, 0, {4, 5, 225, 91.8}},
        {"switch 6 to 7 keeps", {6, 5, 225, 91.8}, 210, 450, 7, {7, 5, 225, 91.8}},
        {"knob 95.4 clockwise", {5, 5, 225, 95.4}, 335, 350, 0, {5, 5, 225, 96}},
        {"knob 96 clockwise wraps", {5, 5, 225, 96}, 335, 350, 0, {5, 5, 225, 84}},
        {"knob 84 counter-clockwise wraps", {5, 5, 225, 84}, 335, 390, 0, {5, 5, 225, 96}},
        {"knob centre row", {5, 5, 225, 90}, 335, 371, 0, {5, 5, 225, 89.4}},
        {"screw 10 clockwise", {5, 10, 231, 90}, 207, 280, 0, {5, 1, 219, 90}},
        {"screw 1 counter-clockwise", {5, 1, 219, 90}, 207, 300, 0, {5, 10, 231, 90}},
        {"screw centre row", {5, 4, 225, 90}, 207, 287, 0, {5, 3, 224.4, 90}},
        {"screw clockwise", {5, 3, 225, 90}, 207, 270, 0, {5, 4, 225.6, 90}},
        {"beside the switch", {5, 3, 225, 90}, 304, 476, 0, {5, 3, 225, 90}},
    };
    for (const Case& c : cases) {
        open("多用表 state=" + std::to_string(c.before.state) + " polarity=" + std::to_string(c.before.polarity));
        meter().voltage = c.before.voltage;
        meter().resistance = c.before.resistance;
        multimeterWindowForm().destroy();
        multimeterWindowForm().create();  // working copies from the record
        pick = c.pick;
        solves = 0;
        onMultimeterFacePressed(c.x, c.y);
        EXPECT_EQ(meter().state, c.after.state) << c.what;
        EXPECT_EQ(meter().polarity, c.after.polarity) << c.what;
        EXPECT_NEAR(meter().voltage, c.after.voltage, 1e-9) << c.what;
        EXPECT_NEAR(meter().resistance, c.after.resistance, 1e-9) << c.what;
        // The window's working copies must follow the record after every press.
        EXPECT_EQ(multimeterWindowSwitchPosition, meter().state) << c.what;
        EXPECT_EQ(multimeterWindowScrewStep, meter().polarity) << c.what;
        EXPECT_DOUBLE_EQ(multimeterWindowNeedleRestAngle, meter().voltage) << c.what;
        EXPECT_DOUBLE_EQ(multimeterWindowOhmZeroAngle, meter().resistance) << c.what;
        // Only a change of switch position solves the circuit.
        EXPECT_EQ(solves, c.after.state != c.before.state ? 1 : 0) << c.what;
    }
}

TEST_F(MultimeterWindowTest, EveryPressOnTheWindowCountsHoweverQuick) {
    // Press, double click, press on the lower half of each control: what
    // three quick clicks deliver turn it three steps.
    const struct {
        const char* what;
        int x, y;
        int state, polarity;
        double voltage, resistance;
    } controls[] = {
        {"switch", 210, 500, 7, 5, 225, 90},
        {"knob", 335, 390, 10, 5, 225, 88.2},
        {"screw", 207, 300, 10, 2, 223.2, 90},
    };
    for (const auto& c : controls) {
        open("多用表 state=10 polarity=5");
        meter().voltage = 225;
        meter().resistance = 90;
        multimeterWindowForm().destroy();
        multimeterWindowForm().create();
        for (ui::MouseAction press :
             {ui::MouseAction::LeftDown, ui::MouseAction::DoubleClick, ui::MouseAction::LeftDown}) {
            ui::sendMouse(multimeterFaceCanvas(), press, c.x, c.y);
            ui::sendMouse(multimeterFaceCanvas(), ui::MouseAction::LeftUp, c.x, c.y);
        }
        EXPECT_EQ(meter().state, c.state) << c.what;
        EXPECT_EQ(meter().polarity, c.polarity) << c.what;
        EXPECT_NEAR(meter().voltage, c.voltage, 1e-9) << c.what;
        EXPECT_NEAR(meter().resistance, c.resistance, 1e-9) << c.what;
    }
}

TEST_F(MultimeterWindowTest, TheNeedleOfAZeroedAndAnUnzeroedMeterOnEachKindOfRange) {
    struct Case {
        const char* what;
        int state;
        double rest;
        double ohmZero;
        double resistanceReading, voltageReading, currentReading;
        double angle;
    };
    // A zeroed meter puts 200 ohms at 270, half of the 10 V scale at 270, and the full 0.01
    // current at 315, which is the rest angle plus 90. Moving the rest angle moves the needle by
    // the same amount, so 222 gives 267. With open probes the needle stays at the rest angle.
    const Case cases[] = {
        {"ohm, zeroed, at the scale centre", 5, 225, 90, 200, 0, 0, 270},
        {"ohm, unzeroed", 5, 228, 91.8, 200, 0, 0, 273.9},
        {"ohm, open probes", 3, 222.6, 90, NOT_MEASURED, 0, 0, 222.6},
        {"voltage, zeroed, half scale", 15, 225, 90, 0, 5, 0, 270},
        {"voltage, unzeroed", 15, 222, 90, 0, 5, 0, 267},
        {"current, zeroed, full scale", 18, 225, 90, 0, 0, 0.01, 315},
        {"current, unzeroed, clamped", 18, 230.4, 90, 0, 0, 0.01, 320.4},
    };
    for (const Case& c : cases) {
        open("多用表 state=" + std::to_string(c.state));
        meter().voltage = c.rest;
        meter().resistance = c.ohmZero;
        meter().resistanceReading = c.resistanceReading;
        meter().voltageReading = c.voltageReading;
        meter().currentReading = c.currentReading;
        drawMultimeterWindow();
        ASSERT_NEAR(multimeterNeedleAngle(meter()), c.angle, 1e-9) << c.what;
        const double r = c.angle * 3.1415926535 / 180;
        // Whether the one-pixel needle passes through the point at distance d
        // or a pixel beside it.
        auto redNear = [&](double d) {
            // Unlike the dial test, these points are truncated rather than rounded, and the 3 by 3
            // count around them absorbs the difference.
            const int x = static_cast<int>(209 + std::cos(r) * d);
            const int y = static_cast<int>(256 + std::sin(r) * d);
            return count(ui::RED, x - 1, y - 1, 3, 3) > 0;
        };
        // Red from the line y = 218 out to the tip at 200; nothing below that line.
        for (double d : {60.0, 120.0, 195.0}) EXPECT_TRUE(redNear(d)) << c.what << " at " << d;
        EXPECT_FALSE(redNear(20)) << c.what;
        // A point 6 degrees off the needle at distance 150 must not be red.
        const double off = (c.angle + 6) * 3.1415926535 / 180;
        EXPECT_NE(face().pixel(static_cast<int>(209 + std::cos(off) * 150), static_cast<int>(256 + std::sin(off) * 150)),
                  ui::RED)
            << c.what;
    }
}

TEST_F(MultimeterWindowTest, ARangeChangeSolvesRedrawsTheWindowAndThenDrawsTheArrows) {
    // A 6 V source with internal resistance 1 feeds a 5 ohm resistor, with the meter across the
    // resistor. The meter should read 6 * 5 / (5 + 1) = 5 V.
    open("电源 voltage=6 resistance=1\n电阻 resistance=5\n多用表 state=14\n"
         "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\n"
         "wire 多用表1∧ 电阻1∧\nwire 多用表1∨ 电阻1∨\n");
    mark();
    onMultimeterFacePressed(210, 450);  // clockwise: 50 V to 10 V
    EXPECT_EQ(meter().state, 15);
    EXPECT_EQ(solves, 1);
    EXPECT_NEAR(std::fabs(meter().voltageReading), 5, 1e-9);
    EXPECT_FALSE(marked());
    // After the solve the window is redrawn with the new switch picture. The upper arrow is lit
    // because the press was on the switch's upper half, and the lower arrow is drawn unlit.
    EXPECT_EQ(face().pixel(210, 476), switchColour(15));
    EXPECT_EQ(face().pixel(271, 438), LIT);     // the upper arrow's head
    EXPECT_GT(count(UNLIT, 142, 500, 140, 45), 0);  // the lower arrow, unlit
    EXPECT_EQ(count(LIT, 142, 500, 140, 45), 0);
    EXPECT_EQ(flags(), (std::vector<int>{0, 0, 0, 0, 1, 1}));
}

TEST_F(MultimeterWindowTest, ZeroAdjustmentsRedrawWithoutSolving) {
    open("多用表 state=5 polarity=3");
    meter().voltage = 225;
    meter().resistanceReading = 0;
    multimeterWindowForm().destroy();
    multimeterWindowForm().create();
    multimeterWindowFaceImage = plainPicture(420, 612, FACE);
    mark();
    // Turning the ohm-zero knob redraws the window without solving. On an ohm range with a zero
    // reading the needle then sits at the rest angle plus the new ohm-zero value.
    onMultimeterFacePressed(335, 390);  // ohm-zero knob counter-clockwise
    EXPECT_EQ(solves, 0);
    EXPECT_FALSE(marked());
    EXPECT_NEAR(multimeterNeedleAngle(meter()), 225 + meter().resistance, 1e-9);
    EXPECT_EQ(flags(), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_GT(count(LIT, 310, 380, 50, 16), 0);  // the lower arrow lit

    mark();
    onMultimeterFacePressed(207, 280);  // zero screw clockwise
    EXPECT_EQ(solves, 0);
    EXPECT_FALSE(marked());
    EXPECT_EQ(flags(), (std::vector<int>{0, 0, 1, 1, 0, 0}));
}

// The window redraws only when the pair of hover flags changes. Moves within the same half of the
// same control, or between two points off every control, redraw nothing.
TEST_F(MultimeterWindowTest, MovesRedrawOnlyWhenTheLitArrowChanges) {
    open("多用表 state=5");
    struct Move {
        const char* what;
        int x, y;
        bool redraws;
        std::vector<int> flags;
    };
    const std::vector<Move> moves = {
        {"off every control", 10, 10, false, {0, 0, 0, 0, 0, 0}},
        {"onto the switch's upper half", 210, 450, true, {0, 0, 0, 0, 1, 1}},
        {"within the upper half", 230, 440, false, {0, 0, 0, 0, 1, 1}},
        {"into the lower half", 210, 500, true, {0, 0, 0, 0, 1, 0}},
        {"within the lower half", 200, 520, false, {0, 0, 0, 0, 1, 0}},
        {"onto the knob", 335, 360, true, {1, 1, 0, 0, 0, 0}},
        {"onto the screw's lower half", 207, 295, true, {0, 0, 1, 0, 0, 0}},
        {"off every control", 10, 10, true, {0, 0, 0, 0, 0, 0}},
        {"still off", 20, 20, false, {0, 0, 0, 0, 0, 0}},
    };
    for (const Move& m : moves) {
        mark();
        onMultimeterFaceMouseMoved(m.x, m.y);
        EXPECT_EQ(!marked(), m.redraws) << m.what;
        EXPECT_EQ(flags(), m.flags) << m.what;
    }
    // A press on no control with none hovered changes nothing.
    mark();
    onMultimeterFacePressed(10, 10);
    EXPECT_TRUE(marked());
    EXPECT_EQ(solves, 0);
}

TEST_F(MultimeterWindowTest, TheLitArrowIsSolidAndTheUnlitDashDotDot) {
    open("多用表 state=5");
    onMultimeterFaceMouseMoved(210, 450);
    // Over the top of the switch the lit arc runs without a gap; under its
    // bottom the unlit arc shows the gaps of its dashes.
    int litColumns = 0;
    int unlitColumns = 0;
    // Each column counts once if any pixel in its band has the arrow's colour. The lit arc covers
    // all 60 columns, and the gaps of the dashed unlit arc leave it with between 20 and 60.
    for (int x = 180; x < 240; ++x) {
        litColumns += count(LIT, x, 405, 1, 20) > 0 ? 1 : 0;
        unlitColumns += count(UNLIT, x, 530, 1, 16) > 0 ? 1 : 0;
    }
    EXPECT_EQ(litColumns, 60);
    EXPECT_GT(unlitColumns, 20);
    EXPECT_LT(unlitColumns, 60);
}

TEST_F(MultimeterWindowTest, CreatedFromTheRecordAndClosedWithItsPicturesUnloaded) {
    open("多用表 state=17 polarity=6");
    meter().voltage = 226.2;
    meter().resistance = 92.4;
    // Two rounds show that the window can be closed and reopened repeatedly. Each reopening
    // reloads the pictures and copies the switch, the screw, the rest angle and the ohm-zero value
    // from the record.
    for (int round = 0; round < 2; ++round) {
        multimeterWindowForm().destroy();
        EXPECT_EQ(multimeterWindowOpen, 0);
        EXPECT_FALSE(multimeterWindowFaceImage.loaded());
        EXPECT_FALSE(multimeterWindowSwitchImages[1].loaded());
        multimeterWindowForm().create();
        EXPECT_EQ(multimeterWindowOpen, 1);
        EXPECT_EQ(multimeterWindowForm().height(), 632);
        EXPECT_TRUE(multimeterWindowScrewImages[10].loaded());
        EXPECT_EQ(multimeterWindowSwitchPosition, 17);
        EXPECT_EQ(multimeterWindowScrewStep, 6);
        EXPECT_DOUBLE_EQ(multimeterWindowNeedleRestAngle, 226.2);
        EXPECT_DOUBLE_EQ(multimeterWindowOhmZeroAngle, 92.4);
    }
    // After a solve the renderer redraws the open window.
    mark();
    // A solve made outside the window still redraws it while it is open.
    solveCircuit();
    EXPECT_FALSE(marked());
}

}  // namespace
}  // namespace tess
