// The bench redraw on off-screen canvases: drawing order, labels, wires, the
// hint box, and the empty bench.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "solver/solver.hpp"
#include "tests/bench/bench_screen.hpp"

namespace tess {
namespace {

using testing::BenchScreen;
using testing::slotColour;
using ui::Canvas;
using ui::Colour;

// The smallest box holding every pixel of the colour; nullopt when none has it.
struct Box {
    // The box is inclusive on all four sides: right and bottom are the last matching pixel, not
    // one past it.
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
};
// inkBox scans the canvas row by row, reading width × height pixels. The first match seeds the box
// and later matches only widen it, so a canvas without the colour yields nullopt.
std::optional<Box> inkBox(const Canvas& canvas, Colour colour) {
    std::optional<Box> box;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) != colour) continue;
            if (!box) box = Box{x, y, x, y};
            box->left = std::min(box->left, x);
            box->top = std::min(box->top, y);
            box->right = std::max(box->right, x);
            box->bottom = std::max(box->bottom, y);
        }
    return box;
}

// How many pixels of column x, rows y0 up to y1 (excluded), have the colour.
int columnCount(const Canvas& canvas, Colour colour, int x, int y0, int y1) {
    int count = 0;
    // y1 is excluded, so the rows 80 to 120 used below cover 40 pixels around a line at y 100.
    for (int y = y0; y < y1; ++y) count += canvas.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// The points go into a Table named "path", which serves both as a wire's points and, through
// assignFrom, as wiringPath.
Table<WirePoint> path(std::initializer_list<WirePoint> points) { return Table<WirePoint>::of(points, "path"); }

// Only the two end ids, the points and the colour are filled. Colours from ui::rgb pass into the
// int32_t field as they are.
WireRecord wire(const std::string& endA, const std::string& endB, Table<WirePoint> points, int32_t colour) {
    WireRecord w;
    w.endA = endA;
    w.endB = endB;
    w.points = std::move(points);
    w.colour = colour;
    return w;
}

using Redraw = BenchScreen;

// Whichever part comes later in the description owns the overlap pixel. Because shown() has the
// same pixel after redrawBench(0), the redraw also reaches the shown canvas.
TEST_F(Redraw, LaterPartsLieOverEarlierOnesAndTheShownCanvasGetsTheCopy) {
    // A resistor (slot 11) and a resistance box (slot 31) overlap at (160, 110).
    struct Case {
        const char* description;
        int topSlot;
    };
    const Case cases[] = {
        {"电阻 x=100 y=100\n电阻箱 x=150 y=90", 31},
        {"电阻箱 x=150 y=90\n电阻 x=100 y=100", 11},
    };
    for (const Case& c : cases) {
        build(c.description);
        redrawBench(0);
        EXPECT_EQ(back.pixel(160, 110), slotColour(c.topSlot)) << c.description;
        EXPECT_EQ(shown().pixel(160, 110), slotColour(c.topSlot)) << c.description;
    }
}

// From bottom to top the layers are parts, wires, the multimeter at multimeterIndex (slot 32), and
// the wire in progress. Pixel (150, 110) shows the wire over the box, (410, 110) the multimeter
// over the wire, and (450, 110) the path in progress over both.
TEST_F(Redraw, WiresLieOverPartsTheMultimeterOverWiresAndTheWireInProgressOverAll) {
    build("电阻箱 x=100 y=100\n多用表 x=400 y=100");
    multimeterIndex = 2;
    // One wire crosses the box and the multimeter's body at y 110 (above the
    // needle); the wire in progress crosses the body at x 450.
    wireTable.append(wire("电阻箱1∧", "电阻箱1∨", path({{50, 110}, {600, 110}}), ui::rgb(0, 0, 200)));
    wiringActive = 1;
    wireColour = static_cast<int32_t>(ui::rgb(0, 160, 0));
    wiringPath.assignFrom(path({{450, 50}, {450, 300}}));
    redrawBench(0);
    EXPECT_EQ(back.pixel(150, 110), ui::rgb(0, 0, 200));  // wire over the box
    EXPECT_EQ(back.pixel(410, 110), slotColour(32));      // multimeter over the wire
    EXPECT_EQ(back.pixel(450, 110), ui::rgb(0, 160, 0));  // wire in progress over both
    EXPECT_EQ(back.pixel(450, 80), ui::rgb(0, 160, 0));
}

// Each kind places its label at its own offset from the corner, and labelIsAscii 1 picks font size
// 11, else 9. The expected box is the reference ink drawn at (50, 50), shifted by (x + dx - 50, y
// + dy - 50). For the resistor kind that shift is (280, 130).
TEST_F(Redraw, LabelsAtTheirKindsPlacesInSize11WhenAsciiAndSize9Otherwise) {
    struct Case {
        const char* kind;
        int dx;
        int dy;
    };
    const Case cases[] = {
        {"电源", 22, -35}, {"开关", 7, -12}, {"双掷", 7, -12},   {"电灯", 0, -12},
        {"电阻", 30, -20}, {"电铃", 0, -12}, {"双流表", 0, -12}, {"接线柱", 0, -12},
    };
    const int x = 300;
    const int y = 200;
    for (const Case& c : cases) {
        for (int ascii : {0, 1}) {
            build(std::string(c.kind) + " x=300 y=200 label=Hg7");
            componentTable[1].labelIsAscii = ascii;
            redrawBench(0);

            Canvas reference(200, 100);
            reference.setFontSize(ascii == 1 ? 11 : 9);
            reference.drawText(50, 50, "Hg7");
            const Box expected = *inkBox(reference, ui::BLACK);
            // Plain pictures avoid black, so the only black ink on the bench canvas is the label.
            const std::optional<Box> drawn = inkBox(back, ui::BLACK);
            ASSERT_TRUE(drawn.has_value()) << c.kind;
            const int sx = x + c.dx - 50;
            const int sy = y + c.dy - 50;
            EXPECT_EQ(*drawn, (Box{expected.left + sx, expected.top + sy, expected.right + sx,
                                   expected.bottom + sy}))
                << testing::gbkToUtf8(c.kind) << " ascii " << ascii;
        }
    }
}

TEST_F(Redraw, TheTwoLabelSizesDiffer) {
    // Guards the label test above: its reference would not tell the sizes apart otherwise.
    Canvas small(200, 100);
    Canvas large(200, 100);
    small.setFontSize(9);
    large.setFontSize(11);
    small.drawText(50, 50, "Hg7");
    large.drawText(50, 50, "Hg7");
    EXPECT_NE(inkBox(small, ui::BLACK), inkBox(large, ui::BLACK));
}

// labelsShown 0 draws no label at all. The box placed after the resistor covers its label, yet the
// label returns when the order is reversed. So each label is drawn along with its part, before the
// parts that follow it.
TEST_F(Redraw, NoLabelsWhenHiddenAndALaterPartCoversAnEarlierLabel) {
    build("电阻 x=300 y=200 label=R1");
    labelsShown = 0;
    redrawBench(0);
    EXPECT_FALSE(inkBox(back, ui::BLACK).has_value());

    // The resistor's label starts at (330, 180); the box placed later covers it.
    build("电阻 x=300 y=200 label=R1\n电阻箱 x=320 y=150 label=");
    redrawBench(0);
    EXPECT_FALSE(inkBox(back, ui::BLACK).has_value());
    build("电阻箱 x=320 y=150 label=\n电阻 x=300 y=200 label=R1");
    redrawBench(0);
    EXPECT_TRUE(inkBox(back, ui::BLACK).has_value());
}

TEST_F(Redraw, WiresLieOverLabels) {
    build("接线柱 x=300 y=200 label=Hg7");
    redrawBench(0);
    const std::optional<Box> label = inkBox(back, ui::BLACK);
    ASSERT_TRUE(label.has_value());
    // The middle row of the label's ink box is used because it is sure to cross the glyphs;
    // ASSERT_GT checks that it does.
    const int row = (label->top + label->bottom) / 2;
    auto blackInRow = [&] {
        int count = 0;
        for (int x = label->left; x <= label->right; ++x) count += back.pixel(x, row) == ui::BLACK ? 1 : 0;
        return count;
    };
    ASSERT_GT(blackInRow(), 0);

    const Colour wireBlue = ui::rgb(0, 0, 200);
    // Both ends name the same terminal because only the points and colour matter for this drawing.
    wireTable.append(wire("接线柱1∧", "接线柱1∧", path({{250, row}, {400, row}}), wireBlue));
    redrawBench(0);
    EXPECT_EQ(blackInRow(), 0);
    EXPECT_EQ(back.pixel(label->left, row), wireBlue);
}

// At pen widths 3 to 6, a column cut through each horizontal line finds exactly width pixels of
// its colour, for wires, free wires and the path in progress alike. wireColour colours only the
// path in progress. A one-point wire leaves no pixel, and the probe wire with no points draws
// nothing.
TEST_F(Redraw, WiresFreeWiresAndTheWireInProgressAtEveryWidthInTheirColours) {
    const Colour wireBlue = ui::rgb(0, 0, 200);
    const Colour freeOrange = ui::rgb(230, 120, 0);
    const Colour painted = ui::rgb(0, 150, 150);
    const Colour inProgress = ui::rgb(0, 160, 0);
    for (int width : {3, 4, 5, 6}) {
        build("接线柱 x=800 y=500");
        wireWidth = width;
        wireColour = static_cast<int32_t>(inProgress);
        wireTable.append(wire("接线柱1∧", "接线柱1∧", path({{50, 100}, {200, 100}, {350, 100}}), wireBlue));
        // A probe contact has no points; a wire of one point draws nothing.
        wireTable.append(wire("多用表1∧", "接线柱1∧", path({}), 0));
        wireTable.append(wire("接线柱1∧", "接线柱1∧", path({{100, 400}}), painted));
        freeWireTable.append(wire("接线柱1∧", "", path({{50, 200}, {350, 200}}), freeOrange));
        wiringActive = 1;
        wiringPath.assignFrom(path({{50, 300}, {200, 300}, {350, 300}}));
        redrawBench(0);

        EXPECT_EQ(columnCount(back, wireBlue, 275, 80, 120), width) << width;
        EXPECT_EQ(columnCount(back, freeOrange, 275, 180, 220), width) << width;
        EXPECT_EQ(columnCount(back, inProgress, 275, 280, 320), width) << width;
        EXPECT_EQ(testing::countColourIn(back, painted), 0);
    }
    // Without a wire in progress its path is not drawn.
    wiringActive = 0;
    // wiringPath is still set here, so a missing line shows that wiringActive alone decides
    // whether the path is drawn.
    redrawBench(0);
    EXPECT_EQ(columnCount(back, inProgress, 275, 280, 320), 0);
}

// redrawBench(1) appends the meter texts to hintText in group order: voltmeters, galvanometers,
// ammeters, then the multimeter, whatever the placing order. A prefix goes in front only when
// hintText was empty and some reading is added. With flag 0, hintText is left as it was. In every
// case the hint control ends up showing hintText.
TEST_F(Redraw, ReadingTextsJoinTheHintInGroupOrderWithThePrefixWhereItLacksOne) {
    // Each meter: its kind and its reading; every one is energised.
    struct Meter {
        const char* kind;
        double reading;
    };
    struct Case {
        const char* name;
        std::vector<Meter> meters;
        const char* hintBefore;
        int hintFlag;
        const char* expected;
    };
    const Case cases[] = {
        {"an empty message with a voltmeter gets the prefix", {{"双压表", 1.5}}, "", 1,
         "提示：   电压表1两端实际电压为1.5伏特"},
        {"a hint keeps its own", {{"双流表", 0.2}}, " 提示：电路畅通。", 1,
         " 提示：电路畅通。   电流表1实际电流为0.2安培"},
        {"an error keeps its own", {{"双流表", 0.2}}, " 错误：电源正负极短接！", 1,
         " 错误：电源正负极短接！   电流表1实际电流为0.2安培"},
        {"voltmeters, galvanometers, ammeters, then the multimeter, whatever the placing order",
         {{"多用表", 2.5}, {"双流表", 0.2}, {"单流计", 0.001}, {"双压表", 1.5}},
         " 提示：电路畅通。", 1,
         " 提示：电路畅通。   电压表1两端实际电压为1.5伏特   电流计1实际电流为0.001安培"
         "   电流表1实际电流为0.2安培   多用表1两端实际电压为2.5伏特"},
        {"a plain redraw appends nothing", {{"双流表", 0.2}}, " 提示：电路畅通。", 0,
         " 提示：电路畅通。"},
        {"a plain redraw puts no prefix", {}, "abc", 0, "abc"},
        {"an empty hint stays empty", {}, "", 1, ""},
    };
    for (const Case& c : cases) {
        std::string description = "接线柱";
        for (const Meter& m : c.meters) description += std::string("\n") + m.kind;
        build(description);
        // Part 1 is the terminal and the meters follow from index 2, so c.meters[i - 2] pairs each
        // part with its reading.
        for (long i = 2; i <= componentTable.size(); ++i) {
            ComponentRecord& part = componentTable[i];
            const double reading = c.meters[i - 2].reading;
            part.energised = 1;
            if (part.kind == "多用表") {
                multimeterIndex = static_cast<int32_t>(i);
                part.state = 15;  // the 10 V range
                part.voltageReading = reading;
            } else if (part.kind == "双压表") {
                part.voltageReading = reading;
            } else {
                part.currentReading = reading;
            }
        }
        hintText = c.hintBefore;
        // The hint control gets a different text first, so each case proves the redraw overwrote
        // it, flag 0 included.
        hint.setText("a tool's hint");
        redrawBench(c.hintFlag);
        EXPECT_TEXT_EQ(hintText, c.expected) << c.name;
        EXPECT_TEXT_EQ(hint.text(), c.expected) << c.name;
    }
}

int multimeterWindowRedraws = 0;
// Installed as drawMultimeterWindowRoutine, this counts the window redraws made during one
// redrawBench.
void countMultimeterWindowRedraw() { ++multimeterWindowRedraws; }

// The multimeter's slot 32 at (410, 110) is drawn in every case. Its window is redrawn once, and
// only when the hint flag is 1 and the window is open. The routine and the window flag are set
// back afterwards so later tests start without them.
TEST_F(Redraw, TheMultimeterIsAlwaysDrawnAndItsOpenWindowRedrawnOnlyAfterASolve) {
    struct Case {
        int hintFlag;
        int windowOpen;
        int windowRedraws;
    };
    const Case cases[] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}};
    drawMultimeterWindowRoutine = countMultimeterWindowRedraw;
    for (const Case& c : cases) {
        build("多用表 x=400 y=100");
        multimeterIndex = 1;
        multimeterWindowOpen = c.windowOpen;
        multimeterWindowRedraws = 0;
        redrawBench(c.hintFlag);
        const std::string at = "hintFlag " + std::to_string(c.hintFlag) + " open " + std::to_string(c.windowOpen);
        EXPECT_EQ(multimeterWindowRedraws, c.windowRedraws) << at;
        EXPECT_EQ(back.pixel(410, 110), slotColour(32)) << at;
    }
    drawMultimeterWindowRoutine = nullptr;
    multimeterWindowOpen = 0;
}

// With componentTable emptied, redrawBench(1) clears wireTable, ends wiring, empties hintText,
// sets currentTool back to the power-source kind and shows PLACING_HINT. It also stops the bell
// sound once and turns both canvases fully white, erasing the 5 px line drawn beforehand.
TEST_F(Redraw, AnEmptyBenchClearsTheExperiment) {
    build("电阻");
    componentTable.clear();
    wireTable.append(wire("电阻1∧", "电阻1∨", path({{10, 10}, {300, 10}}), ui::rgb(0, 0, 200)));
    wiringActive = 1;
    wiringPath.assignFrom(path({{10, 50}, {300, 50}}));
    hintText = " 提示：电路畅通。";
    bellSoundPlaying = 1;
    back.setPenWidth(5);
    back.line(10, 100, 300, 100);
    markShownCanvas();

    redrawBench(1);

    EXPECT_TRUE(wireTable.empty());
    EXPECT_EQ(wiringActive, 0);
    EXPECT_TEXT_EQ(hintText, "");
    EXPECT_TEXT_EQ(currentTool, "电源");
    EXPECT_TEXT_EQ(hint.text(), PLACING_HINT);
    EXPECT_EQ(sound.stops, 1);
    EXPECT_EQ(testing::countColourIn(back, ui::WHITE), WIDTH * HEIGHT);
    EXPECT_EQ(testing::countColourIn(shown(), ui::WHITE), WIDTH * HEIGHT);
}

using SolveAndRedraw = BenchScreen;

// setRedrawBenchHook makes solveCircuit end with redrawBench, and the hook is cleared right after.
// The closed loop leaves HINT_CIRCUIT_CLOSED in the hint, and the resistor's slot 11 colour on the
// shown canvas proves that the redraw reached the screen.
TEST_F(SolveAndRedraw, TheSolverEndsByRedrawingTheBenchWithItsMessage) {
    build("电源 x=100 y=100\n电阻 x=400 y=100\nwire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨");
    setRedrawBenchHook(redrawBench);
    solveCircuit();
    setRedrawBenchHook(nullptr);
    EXPECT_TEXT_EQ(hint.text(), HINT_CIRCUIT_CLOSED);
    EXPECT_EQ(shown().pixel(410, 110), testing::slotColour(11));
}

}  // namespace
}  // namespace tess
