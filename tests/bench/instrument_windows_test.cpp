// The enlarged dial windows and the resistance-box window, driven through
// their handlers on off-screen canvases.
#include <gtest/gtest.h>

#include <cmath>

#include "solver/solver.hpp"
#include "tests/bench/bench_screen.hpp"

namespace tess {
namespace {

using testing::BenchScreen;
using testing::plainPicture;

// ---------------------------------------------------------------------------
// Enlarged dials

TEST(DialNeedleAngle, ZeroMidFullAndOffTheScaleForEachKind) {
    // Each row gives a dial kind, its full scale, a reading and the needle angle in degrees that
    // the reading should produce.
    struct Case {
        const char* kind;
        double fullScale;
        double reading;
        double angle;
    };
    // For every kind the on-scale arc runs from 220.6 to 319.6, which is 99 degrees, and an
    // off-scale reading parks the needle 5 degrees past an end, at 215.6 or 324.6. The "单流计" kind
    // is centred on zero, so with full scale 2 a reading of 1 gives 270.1 + 49.5 / 2 = 294.85. The
    // other two kinds start at zero, so "双流表" at 3 turns 33 degrees per unit and 1.5 gives 220.6 +
    // 49.5 = 270.1. A reading 2e-7 past either end already counts as off the scale, and so does
    // plus or minus NOT_MEASURED.
    const Case cases[] = {
        {"单流计", 2, 0, 270.1},       {"单流计", 2, -2, 220.6},          {"单流计", 2, 2, 319.6},
        {"单流计", 2, 1, 294.85},      {"单流计", 2, -2 - 2e-7, 215.6},   {"单流计", 2, 2 + 2e-7, 324.6},
        {"单流计", 2, -1, 245.35},     {"单流计", 2, NOT_MEASURED, 324.6}, {"单流计", 2, -NOT_MEASURED, 215.6},
        {"双流表", 3, 0, 220.6},       {"双流表", 3, 1.5, 270.1},          {"双流表", 3, 3, 319.6},
        {"双流表", 3, 3 + 2e-7, 324.6}, {"双流表", 3, -2e-7, 215.6},        {"双流表", 3, NOT_MEASURED, 324.6},
        {"双压表", 15, 0, 220.6},      {"双压表", 15, 7.5, 270.1},         {"双压表", 15, 15, 319.6},
        {"双压表", 15, 16, 324.6},     {"双压表", 15, -NOT_MEASURED, 215.6},
    };
    // The kind strings are carried in GBK, so they are converted to UTF-8 only for the failure
    // message.
    for (const Case& c : cases)
        EXPECT_NEAR(dialNeedleAngle(c.kind, c.fullScale, c.reading), c.angle, 1e-9)
            << testing::gbkToUtf8(c.kind) << " " << c.reading;
    // Within the tolerance below zero the needle is still on the scale.
    const double hair = dialNeedleAngle("双流表", 3, -5e-8);
    EXPECT_LT(hair, 220.6);
    EXPECT_GT(hair, 220.59);
    // Without a scale the needle stays at zero.
    EXPECT_NEAR(dialNeedleAngle("双流表", 0, 0), 220.6, 1e-9);
}

// The fixture draws dials onto plain faces that differ only in colour, so a pixel shows which face
// was drawn. It also reads pixels along a needle that turns about the pivot (227, 273).
class DialDrawing : public ::testing::Test {
protected:
    // The UI application must exist once for the whole suite before any canvas or window is made.
    static void SetUpTestSuite() { ui::ensureApplication(); }
    void SetUp() override {
        // Faces 1 to 3 are 451 by 232, and each has its own colour, so face k shows as
        // faceColour(k).
        for (long i = 1; i <= 3; ++i) dialFaceImages[i] = plainPicture(451, 232, faceColour(i));
    }
    static ui::Colour faceColour(long face) { return ui::rgb(40 * static_cast<int>(face), 200, 100); }

    // The pixel at distance d along the needle from the pivot (227, 273).
    static ui::Colour along(const ui::Canvas& canvas, double angle, double d) {
        // Screen y grows downward, so 270 degrees points straight up from the pivot and larger
        // angles turn clockwise.
        const double r = angle * 3.1415926535 / 180;
        return canvas.pixel(static_cast<int>(std::lround(227 + std::cos(r) * d)),
                            static_cast<int>(std::lround(273 + std::sin(r) * d)));
    }
    // Whether the two-pixel needle covers that point or a pixel beside it.
    static bool redNear(const ui::Canvas& canvas, double angle, double d) {
        const double r = angle * 3.1415926535 / 180;
        // The point is rounded to the nearest pixel. The 3 by 3 neighbourhood around it absorbs
        // the rounding difference between this test and the needle's own line drawing.
        const int x = static_cast<int>(std::lround(227 + std::cos(r) * d));
        const int y = static_cast<int>(std::lround(273 + std::sin(r) * d));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (canvas.pixel(x + dx, y + dy) == ui::RED) return true;
        return false;
    }
};

TEST_F(DialDrawing, TheFaceOfTheKindWithARedNeedleReachesTheShownCanvas) {
    struct Case {
        int window;
        const char* kind;
        double fullScale;
        double reading;
        long face;
    };
    const Case cases[] = {
        {1, "单流计", 1, 0, 1},
        {2, "双流表", 0.6, 0.6, 2},
        {1, "双压表", 3, -1, 3},
    };
    // Each window number gets its own canvas, and the face picked for the kind must appear there
    // together with a needle at the angle that dialNeedleAngle reports.
    for (const Case& c : cases) {
        drawEnlargedDial(c.window, c.kind, c.fullScale, c.reading, true);
        const ui::Canvas& shown = meterWindowCanvas(c.window);
        const double angle = dialNeedleAngle(c.kind, c.fullScale, c.reading);
        const std::string what = testing::gbkToUtf8(c.kind);
        // The corner pixel (5, 5) is far from any needle position, so it reads the bare face.
        EXPECT_EQ(shown.pixel(5, 5), faceColour(c.face)) << what;
        // The needle shows above row 232, from about 65 pixels out to its tip at 220.
        for (double d : {100.0, 150.0, 215.0}) EXPECT_TRUE(redNear(shown, angle, d)) << what << " at " << d;
        // At 230 the point lies past the needle's tip at 220, so no red may be found there.
        EXPECT_FALSE(redNear(shown, angle, 230)) << what;
        // Off the needle's line, the face.
        EXPECT_EQ(along(shown, angle + 10, 150), faceColour(c.face)) << what;
    }
}

// Only window numbers with a canvas are drawn. Drawing to window 3 must leave window 1 showing the
// "双流表" face, colour 2, with its zero needle at 220.6.
TEST_F(DialDrawing, AnotherWindowNumberDrawsNothing) {
    drawEnlargedDial(1, "双流表", 1, 0, true);
    drawEnlargedDial(3, "单流计", 1, 0, true);
    EXPECT_EQ(meterWindowCanvas(1).pixel(5, 5), faceColour(2));
    EXPECT_TRUE(redNear(meterWindowCanvas(1), 220.6, 150));
}

// The dial windows stand at the top of the screen: alone, centred on it; a
// pair, 12 pixels apart with the gap in the screen's middle, the window
// opened last on the left.
TEST_F(DialDrawing, DialWindowsStandCentredAloneAndTwelvePixelsApartAsAPair) {
    // The centre of a window is (left + right) / 2. It must lie within a pixel of the screen
    // middle, which allows for odd widths.
    const double middle = ui::screenWidth() / 2;
    auto rightOf = [](const ui::Window& w) { return w.left() + w.width(); };
    ui::Window& first = meterWindowForm(1);
    ui::Window& second = meterWindowForm(2);
    first.create();
    EXPECT_NEAR((first.left() + rightOf(first)) / 2.0, middle, 1);
    second.create();
    // The window opened second sits to the left, and the gap between its right edge and the first
    // window's left edge is 12 pixels.
    EXPECT_EQ(first.left() - rightOf(second), 12);
    EXPECT_NEAR((second.left() + rightOf(first)) / 2.0, middle, 1);
    EXPECT_EQ(first.top(), 0);
    EXPECT_EQ(second.top(), 0);
    // Closing the second window through its close button must move the remaining one back to the
    // centre.
    ui::pressCloseButton(second);
    EXPECT_NEAR((first.left() + rightOf(first)) / 2.0, middle, 1);
    first.destroy();
    // These layout globals persist between tests. They are cleared here so that later dial windows
    // do not start from this test's arrangement.
    meterWindow6Open = 0;
    meterWindowLayout = 0;
}

// ---------------------------------------------------------------------------
// Resistance box: knobs and slots

// A point on the ring of knob k (0 tenths ... 4 thousands) in the middle of
// slot s, 45 pixels from the centre.
WirePoint slotPoint(int k, int s) {
    // Slot s is 36 * s degrees round the ring. Slot 0 lies straight below the centre, because cos
    // 0 adds 45 to y, and slot 5 lies straight above. Slot 2, for example, is at 72 degrees, which
    // gives an offset of (+43, +14).
    const double a = s * 36 * 3.1415926535 / 180;
    return {BOX_KNOBS[k].centreX + static_cast<int>(std::lround(45 * std::sin(a))),
            BOX_KNOBS[k].centreY + static_cast<int>(std::lround(45 * std::cos(a)))};
}

TEST(LocateBoxKnobSlot, RingsSlotsAndTheStraightDirections) {
    struct Case {
        int dx;
        int dy;
        const char* knob;
        int slot;
    };
    // The ring accepts distances from 33 to 56 pixels, so 32, 57 and the centre itself find no
    // knob. Exact horizontal points land in slots 2 and 8. The 45-degree diagonals (35, 35) and
    // (-35, -35) land in slots 1 and 6, and (39, -39) lands in slot 4.
    const Case cases[] = {
        {45, 0, "个位钮", 2},  {-45, 0, "个位钮", 8}, {0, 45, "个位钮", 0}, {0, -45, "个位钮", 5},
        {0, -33, "个位钮", 5}, {0, -56, "个位钮", 5}, {0, 32, "", -1},      {0, -57, "", -1},
        {35, 35, "个位钮", 1}, {-35, -35, "个位钮", 6}, {0, 0, "", -1},     {39, -39, "个位钮", 4},
    };
    const BoxKnob& units = BOX_KNOBS[1];
    for (const Case& c : cases) {
        // These start values are not what a miss writes, so the "" and -1 rows prove that a miss
        // overwrites both outputs.
        std::string knob = "x";
        int slot = 7;
        locateBoxKnobSlot(units.centreX + c.dx, units.centreY + c.dy, knob, slot);
        EXPECT_TEXT_EQ(knob, c.knob) << c.dx << "," << c.dy;
        EXPECT_EQ(slot, c.slot) << c.dx << "," << c.dy;
    }
    // Every slot of every knob is found in its middle.
    for (int k = 0; k < 5; ++k)
        for (int s = 0; s < 10; ++s) {
            // Probing the middle of every slot of all five knobs checks the angle sectors and the
            // knob centres in BOX_KNOBS together.
            const WirePoint p = slotPoint(k, s);
            std::string knob;
            int slot = -1;
            locateBoxKnobSlot(p.x, p.y, knob, slot);
            EXPECT_TEXT_EQ(knob, BOX_KNOBS[k].name);
            EXPECT_EQ(slot, s) << "knob " << k;
        }
}

TEST(TurnKnobDigit, CarriesThePressedDigitToTheReleasedSlotAsADigit0To9) {
    struct Case {
        int digit, press, release, turned;
    };
    // Each row fits turned = (digit - (release - press)) mod 10, taken into 0 to 9. For example,
    // digit 7 pressed at slot 8 and released at slot 1 gives 7 - (1 - 8) = 14, which is 4. Digit 0
    // from slot 0 to slot 9 gives -9, which is 1.
    const Case cases[] = {{7, 3, 5, 5}, {7, 8, 1, 4}, {0, 0, 9, 1}, {0, 1, 9, 2}, {9, 9, 0, 8}, {5, 0, 9, 6}, {3, 4, 2, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(turnKnobDigit(c.digit, c.press, c.release), c.turned) << c.digit << " " << c.press << " " << c.release;
}

// ---------------------------------------------------------------------------
// Resistance box: the window

class BoxWindowTest : public BenchScreen {
protected:
    // The window under test writes its value into this fixture's edit box. The redraw hook counts
    // each solve before passing it on, so the tests can tell whether a knob turn solved the
    // circuit.
    void SetUp() override {
        BenchScreen::SetUp();
        resistanceValueBox = &valueBox;
        setRedrawBenchHook([this](int hintFlag) {
            ++solves;
            redrawBench(hintFlag);
        });
        // Calling the form accessor sets up the window form before any test touches its canvas or
        // status bar.
        resistanceBoxWindowForm();
        // Ten 100 by 100 faces, one per digit 0 to 9, are appended in digit order, and each gets
        // digitColour of its digit.
        for (long d = 1; d <= 10; ++d) digitFaces.append(plainPicture(100, 100, digitColour(static_cast<int>(d - 1))));
    }
    // The window is destroyed and the value box pointer and hook are cleared before the base
    // teardown, so nothing refers to this fixture's edit box afterwards.
    void TearDown() override {
        resistanceBoxWindowForm().destroy();
        resistanceValueBox = nullptr;
        setRedrawBenchHook(nullptr);
        BenchScreen::TearDown();
    }

    // Plain faces that tell the digits apart, in place of the carried ones.
    void usePlainFaces() { boxDigitImages.assignFrom(digitFaces); }
    // The red channel 8d + 1 differs for every digit, so a face colour identifies its digit.
    static ui::Colour digitColour(int d) { return ui::rgb(8 * d + 1, 16, 2); }

    // This is the colour a cleared panel shows at (x, y), which is the base that the faces are
    // OR-combined with.
    ui::Colour panelAt(int x, int y) {
        ui::Canvas panel = resistanceBoxCanvas().canvas();
        panel.clear();
        return panel.pixel(x, y);
    }
    // The face centre of knob k (0 tenths ... 4 thousands).
    ui::Colour faceCentre(int k) {
        // Offset 50 is the middle of a 100 by 100 face.
        return resistanceBoxCanvas().canvas().pixel(BOX_KNOBS[k].faceX + 50, BOX_KNOBS[k].faceY + 50);
    }
    // A face drawn in OR mode shows the panel colour OR the digit's colour.
    ui::Colour expectedFace(int k, int d) {
        return panelAt(BOX_KNOBS[k].faceX + 50, BOX_KNOBS[k].faceY + 50) | digitColour(d);
    }
    // The five shown digits run in the order tenths, units, tens, hundreds, thousands.
    std::vector<int> shownDigits() const { return std::vector<int>(boxShownDigits, boxShownDigits + 5); }

    // This is a whole knob gesture: a press in the middle of one slot, then a release in the
    // middle of another slot, possibly on another knob.
    void drag(int k, int pressSlot, int releaseKnob, int releaseSlot) {
        const WirePoint p = slotPoint(k, pressSlot);
        const WirePoint r = slotPoint(releaseKnob, releaseSlot);
        onResistanceBoxKnobPressed(p.x, p.y);
        onResistanceBoxKnobReleased(r.x, r.y);
    }

    // The panel window owns the edit box that SetUp hands over as resistanceValueBox.
    ui::Window panelWindow{200, 40};
    ui::EditBox& valueBox = panelWindow.addEditBox(0, 0, 100, 20);
    Table<ui::Picture> digitFaces{"digitFaces"};
    int solves = 0;
};

TEST_F(BoxWindowTest, FacesInOrModeOverThePanelAndOnlyChangedFacesRedrawn) {
    resistanceBoxCanvas().canvas().clear();
    usePlainFaces();
    // Reset before the first show, which the test then expects to draw every face.
    boxFaceDrawn = 0;
    showResistanceBoxValue(1234.5);
    // 1234.5 splits into tenths 5, units 4, tens 3, hundreds 2 and thousands 1.
    EXPECT_EQ(shownDigits(), (std::vector<int>{5, 4, 3, 2, 1}));
    for (int k = 0; k < 5; ++k) EXPECT_EQ(faceCentre(k), expectedFace(k, boxShownDigits[k])) << k;

    // Marks on two faces: only the face that changes is cleared and redrawn.
    ui::Canvas& canvas = resistanceBoxCanvas().canvas();
    canvas.setPenColour(ui::WHITE);
    canvas.line(BOX_KNOBS[1].faceX + 10, BOX_KNOBS[1].faceY + 10, BOX_KNOBS[1].faceX + 11, BOX_KNOBS[1].faceY + 10);
    canvas.line(BOX_KNOBS[2].faceX + 10, BOX_KNOBS[2].faceY + 10, BOX_KNOBS[2].faceX + 11, BOX_KNOBS[2].faceY + 10);
    // From 1234.5 to 1264.5 only the tens digit changes, from 3 to 6. The tens face must lose its
    // white mark while the units face keeps its mark.
    showResistanceBoxValue(1264.5);
    EXPECT_EQ(canvas.pixel(BOX_KNOBS[2].faceX + 10, BOX_KNOBS[2].faceY + 10),
              panelAt(BOX_KNOBS[2].faceX + 10, BOX_KNOBS[2].faceY + 10) | digitColour(6));
    EXPECT_EQ(canvas.pixel(BOX_KNOBS[1].faceX + 10, BOX_KNOBS[1].faceY + 10), ui::WHITE);
    EXPECT_EQ(faceCentre(2), expectedFace(2, 6));
}

TEST_F(BoxWindowTest, TheStatusTextAndTheDigitsOfAValue) {
    struct Case {
        double value;
        const char* text;
        std::vector<int> digits;  // tenths, units, tens, hundreds, thousands
    };
    // 12345.6 shows only its lower five digits (6, 5, 4, 3, 2), while the status text keeps the
    // full value. For 708 the zeros of tenths and tens are shown.
    const std::vector<Case> cases = {
        {0, "0", {0, 0, 0, 0, 0}},
        {0.3, "0.3", {3, 0, 0, 0, 0}},
        {12345.6, "12345.6", {6, 5, 4, 3, 2}},
        {708, "708", {0, 8, 0, 7, 0}},
    };
    usePlainFaces();
    for (const Case& c : cases) {
        showResistanceBoxValue(c.value);
        // The status line carries the value exactly as given, with no padding or fixed decimals.
        EXPECT_TEXT_EQ(resistanceBoxStatusBar().partText(0),
                       std::string("当前阻值为：") + c.text + "Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
        EXPECT_EQ(shownDigits(), c.digits) << c.text;
    }
}

TEST_F(BoxWindowTest, CreatedFromItsBoxAtItsContentSize) {
    // The panel's text is not what the window reads: the box's own value is.
    const struct {
        int hidden;
        const char* panelText;
        std::vector<int> digits;  // shown, tenths first; none for a hidden box
        const char* status;
    } rows[] = {
        {0, "未知", {5, 7, 4, 0, 0}, "当前阻值为：47.5Ω， 把旋钮数字拖转到另一位置可改变电阻值。"},
        {1, "47.5", {}, "当前阻值为：未知， 隐藏数值时旋钮不能转动。"},
    };
    // The status and digits come from the box record's 47.5 even when the panel shows other text.
    // A hidden box shows its own status, and its digits are not checked.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.hidden);
        build("电阻箱 resistance=47.5 valuesHidden=" + std::to_string(r.hidden));
        resistanceBoxId = "电阻箱1";
        valueBox.setText(r.panelText);
        resistanceBoxWindowForm().create();
        // While the window is open its digit pictures are loaded and all faces have been drawn.
        // Destroying the window clears the open flag and unloads the pictures again.
        EXPECT_EQ(resistanceBoxWindowOpen, 1);
        EXPECT_EQ(boxFaceDrawn, 1);
        EXPECT_EQ(resistanceBoxWindowForm().height(), 350);
        EXPECT_TEXT_EQ(resistanceBoxStatusBar().partText(0), r.status);
        if (!r.digits.empty()) {
            EXPECT_EQ(shownDigits(), r.digits);
        }
        EXPECT_EQ(boxDigitImages.size(), 10);
        EXPECT_TRUE(boxDigitImages[1].loaded());
        resistanceBoxWindowForm().destroy();
        EXPECT_EQ(resistanceBoxWindowOpen, 0);
        EXPECT_FALSE(boxDigitImages[1].loaded());
    }
}

TEST_F(BoxWindowTest, KnobGesturesSetTheBoxAndSolveTheCircuit) {
    // A 6 V source, the box and the meter "双流表" in one series loop, so the meter reads a current
    // greater than zero and that current depends on the box's resistance.
    const std::string circuit =
        "电源 voltage=6\n电阻箱\n双流表\n"
        "wire 电源1∧ 电阻箱1∧\nwire 电阻箱1∨ 理想电流表1∧\nwire 理想电流表1∨ 电源1∨\n";
    // Knobs: 0 tenths, 1 units, 2 tens, 3 hundreds, 4 thousands.
    struct Case {
        const char* what;
        double start;
        int knob, pressSlot, releaseKnob, releaseSlot;
        double resistance;  // after the gesture
    };
    // Each case follows turnKnobDigit. "units 7, slot 3 to 5" gives 7 - 2 = 5, so 1237.5 becomes
    // 1235.5. For 12345.6, tenths 6 dragged from slot 0 to slot 9 gives 6 - 9 + 10 = 7, and only
    // the five shown digits are written back, which gives 2345.7.
    const Case cases[] = {
        {"units 7, slot 3 to 5", 1237.5, 1, 3, 1, 5, 1235.5},
        {"units 7, slot 8 to 1", 1237.5, 1, 8, 1, 1, 1234.5},
        {"tenths 5, slot 0 to 9", 1237.5, 0, 0, 0, 9, 1237.6},
        {"thousands pressed straight above", 1237.5, 4, 5, 4, 0, 6237.5},
        {"tens released straight above", 0, 2, 0, 2, 5, 50},
        {"12345.6 loses its fifth digit", 12345.6, 0, 0, 0, 9, 2345.7},
        {"same slot", 1237.5, 1, 4, 1, 4, 1237.5},
        {"another knob", 1237.5, 1, 3, 2, 5, 1237.5},
    };
    for (const Case& c : cases) {
        build(circuit);
        // Record and display start from the same value, so the gesture edits the digits that match
        // the record.
        componentTable[2].resistance = c.start;
        resistanceBoxId = "电阻箱1";
        usePlainFaces();
        showResistanceBoxValue(c.start);
        solveCircuit();
        // The solve done to prepare the circuit is not counted.
        solves = 0;
        drag(c.knob, c.pressSlot, c.releaseKnob, c.releaseSlot);
        EXPECT_NEAR(componentTable[2].resistance, c.resistance, 1e-9) << c.what;
        // A release on the same slot, or on another knob, leaves the value alone and must not
        // solve.
        const bool turned = c.resistance != c.start;
        EXPECT_EQ(solves, turned ? 1 : 0) << c.what;
        if (turned) {
            // The solve ran with the new value: solving again reads the same.
            const double reading = componentTable[3].currentReading;
            EXPECT_GT(reading, 0) << c.what;
            // Solving again with the same resistance gives the same reading only if the hook's
            // solve already used the new value.
            solveCircuit();
            EXPECT_DOUBLE_EQ(componentTable[3].currentReading, reading) << c.what;
        }
    }
}

// Each press counts even when it arrives as the second half of a double click.
TEST_F(BoxWindowTest, EveryPressOnTheWindowCountsHoweverQuick) {
    build("电阻箱 resistance=20");
    resistanceBoxId = "电阻箱1";
    valueBox.setText("20");
    resistanceBoxWindowForm().create();
    usePlainFaces();
    // Three quick turns of the units knob, each one slot on: the second
    // press arrives as the second half of a double click, and starts from
    // another slot than the first.
    const struct {
        ui::MouseAction press;
        int from, to;
    } turns[] = {{ui::MouseAction::LeftDown, 3, 4}, {ui::MouseAction::DoubleClick, 5, 6},
                 {ui::MouseAction::LeftDown, 3, 4}};
    for (const auto& turn : turns) {
        const WirePoint from = slotPoint(1, turn.from);
        const WirePoint to = slotPoint(1, turn.to);
        ui::sendMouse(resistanceBoxCanvas(), turn.press, from.x, from.y);
        ui::sendMouse(resistanceBoxCanvas(), ui::MouseAction::LeftUp, to.x, to.y);
    }
    EXPECT_DOUBLE_EQ(componentTable[1].resistance, 27);  // 20, 29, 28, 27
    EXPECT_EQ(solves, 3);
}

TEST_F(BoxWindowTest, PressesOffTheRingsAndStrayReleasesChangeNothing) {
    build("电阻箱 resistance=20");
    resistanceBoxId = "电阻箱1";
    usePlainFaces();
    showResistanceBoxValue(20);
    const BoxKnob& units = BOX_KNOBS[1];
    const WirePoint ring = slotPoint(1, 3);

    // A press off the ring records no knob and no slot, so the release on the ring that follows
    // has nothing to complete.
    onResistanceBoxKnobPressed(units.centreX, units.centreY);  // the knob's centre
    EXPECT_TEXT_EQ(boxPressedKnob, "");
    EXPECT_EQ(boxPressedSlot, -1);
    onResistanceBoxKnobReleased(ring.x, ring.y);

    onResistanceBoxKnobPressed(ring.x, ring.y);
    onResistanceBoxKnobReleased(units.centreX, units.centreY);  // off the ring
    EXPECT_DOUBLE_EQ(componentTable[1].resistance, 20);
    EXPECT_EQ(solves, 0);
    // The press is kept: a later release on the ring completes it.
    const WirePoint other = slotPoint(1, 2);
    // The kept press on slot 3 and this release on slot 2 turn units 0 to 0 - (2 - 3) = 1, which
    // gives 21.
    onResistanceBoxKnobReleased(other.x, other.y);
    EXPECT_DOUBLE_EQ(componentTable[1].resistance, 21);
}

TEST_F(BoxWindowTest, TheValueBoxFollowsOnlyWhenTheBoxIsTheSelectedPart) {
    // Part 1 is the box, part 2 is the resistor, and 0 means no part is selected.
    for (int32_t selected : {1, 2, 0}) {
        build("电阻箱 resistance=20\n电阻 resistance=5");
        resistanceBoxId = "电阻箱1";
        selectedIndex = selected;
        valueBox.setText("5");
        valueBox.setTextColour(ui::RED);
        usePlainFaces();
        showResistanceBoxValue(20);
        // Slot 0 to slot 9 turns units 0 to 1, so 20 becomes 21 whichever part is selected.
        drag(1, 0, 1, 9);  // units 0 -> 1
        EXPECT_DOUBLE_EQ(componentTable[1].resistance, 21) << selected;
        // Only when the box is the selected part does the value box take the new value and turn
        // back to black. Otherwise it keeps its text and its red colour.
        EXPECT_TEXT_EQ(valueBox.text(), selected == 1 ? "21" : "5");
        EXPECT_EQ(valueBox.textColour(), selected == 1 ? ui::BLACK : ui::RED);
    }
}

TEST_F(BoxWindowTest, ATurnForABoxNoLongerOnTheBenchSolvesNothing) {
    build("电阻 resistance=5");
    resistanceBoxId = "电阻箱1";
    usePlainFaces();
    showResistanceBoxValue(20);
    // The id names a box that this bench lacks. The digits still change from 20 to 21 on the
    // window, but no solve runs.
    drag(1, 0, 1, 9);
    EXPECT_EQ(shownDigits(), (std::vector<int>{0, 1, 2, 0, 0}));
    EXPECT_EQ(solves, 0);
}

}  // namespace
}  // namespace tess
