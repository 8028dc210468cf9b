/*
 * Drives drawPartSymbol against a recording canvas to check the order and arguments of its calls,
 * and against a real 120 by 80 canvas to check the pixels it leaves. Each test first runs
 * initGlobals, then adds only the parts it needs with placePart and postUsages. A
 * DiagramCanvasScope member is built from the fixture's canvas, and the recorded calls show that
 * drawing goes to that canvas.
 */
#include <gtest/gtest.h>

#include "diagram/drawing/drawing.hpp"
#include "model/globals.hpp"
#include "tests/diagram/drawing/place_part.hpp"
#include "tests/support/recording_canvas.hpp"

namespace tess {
namespace {

using testing::placePart;
using testing::CanvasCall;
using testing::RecordingCanvas;

// Symbol centre. The 34 by 24 picture box then spans CX − 17 to CX + 16 across and CY − 12 to CY +
// 11 down.
constexpr int CX = 60, CY = 40;
// The canvas starts with a grey pen, grey text and a size-14 font, so the checks can tell that
// drawPartSymbol itself set black and Arial.
constexpr ui::Colour GREY = 0xC0C0C0;

class DrawPartSymbolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resets the globals so records from one test do not reach the next.
        initGlobals();
        canvas.penColour = GREY;
        canvas.textColour = GREY;
        canvas.fontName = "宋体";
        canvas.fontSize = 14;
    }
    // The kinds of the calls after the three settings every symbol starts with.
    std::vector<CanvasCall::Kind> drawingCalls() const {
        std::vector<CanvasCall::Kind> kinds;
        for (size_t i = 3; i < canvas.calls.size(); ++i) kinds.push_back(canvas.calls[i].kind);
        return kinds;
    }
    // Checks that the first call sets the pen colour and that pen, text and font end as black and
    // Arial. The size assert comes first so the index read stays in range.
    void expectBlackArial() const {
        ASSERT_GE(canvas.calls.size(), 3u);
        EXPECT_EQ(canvas.calls[0].kind, CanvasCall::PenColour);
        EXPECT_EQ(canvas.penColour, 0u);
        EXPECT_EQ(canvas.textColour, 0u);
        EXPECT_TEXT_EQ(canvas.fontName, "Arial");
    }

    RecordingCanvas canvas;
    // Declared after canvas, so the scope is built once the canvas exists and is destroyed before
    // it.
    DiagramCanvasScope scope{canvas};
};

TEST_F(DrawPartSymbolTest, LampWritesItsLabelBeforeThePicture) {
    // placePart takes item, label, an ASCII flag and state. The label 灯1 is not ASCII, so it is
    // set at size 9, and its three bytes at 3.5 pixels each give 10.5, cut to the CX − 10 expected
    // below.
    placePart("电灯1", "灯1", 0, 5);
    drawPartSymbol("电灯1∨", CX, CY, 0, "");
    expectBlackArial();
    using K = CanvasCall;
    EXPECT_EQ(drawingCalls(), (std::vector<CanvasCall::Kind>{K::FontSize, K::Text, K::Symbol}));
    const auto text = canvas.ofKind(K::Text).at(0);
    EXPECT_TEXT_EQ(text.text, "灯1");
    EXPECT_EQ(text.a, CX - 10);
    EXPECT_EQ(text.b, CY - 25);
    EXPECT_EQ(text.fontSize, 9);
    EXPECT_TEXT_EQ(text.fontName, "Arial");
    EXPECT_EQ(text.textColour, 0u);
    const auto symbol = canvas.ofKind(K::Symbol).at(0);
    // The picture's corner is the centre less half of 34 by 24, and c carries the picture number,
    // 11 for this part.
    EXPECT_EQ(symbol.a, CX - 17);
    EXPECT_EQ(symbol.b, CY - 12);
    EXPECT_EQ(symbol.c, 11);
}

TEST_F(DrawPartSymbolTest, SwitchDrawsThePictureBeforeItsLabel) {
    // S1 is a two-byte ASCII label, so it is set at size 11 and placed 2 × 3.5 = 7 left of centre.
    // State 1 picks picture 10.
    placePart("开关1", "S1", 1, 1);
    drawPartSymbol("开关1∧", CX, CY, 0, "");
    expectBlackArial();
    using K = CanvasCall;
    EXPECT_EQ(drawingCalls(), (std::vector<CanvasCall::Kind>{K::Symbol, K::FontSize, K::Text}));
    EXPECT_EQ(canvas.ofKind(K::Symbol).at(0).c, 10);
    EXPECT_EQ(canvas.ofKind(K::Text).at(0).a, CX - 7);
    EXPECT_EQ(canvas.fontSize, 11);
}

TEST_F(DrawPartSymbolTest, UnknownPartSetsColoursAndFontAndDrawsNothing) {
    // No kind matches, so only the three opening settings are recorded and the size-14 font is
    // left as it was.
    drawPartSymbol("接线柱1∧", CX, CY, 0, "");
    expectBlackArial();
    EXPECT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.fontSize, 14);
}

TEST_F(DrawPartSymbolTest, UsageModeOutsideTheTablesDrawsNotEvenTheLabel) {
    // Usage mode 7 falls outside the rheostat's table, so even the placed label RP is not written.
    placePart("变阻器1", "RP", 1, 50);
    postUsages.append({"变阻器1", 7, 0, 0});
    drawPartSymbol("变阻器1∧", CX, CY, 0, "");
    expectBlackArial();
    EXPECT_EQ(canvas.calls.size(), 3u);
}

TEST_F(DrawPartSymbolTest, ClosedDoubleThrowWithoutASideWordGetsItsLabelOnly) {
    // State 3, mode 0 because there is no usage record, and an empty side word: the label is
    // written but no picture is drawn.
    placePart("双掷开关1", "K2", 1, 3);
    drawPartSymbol("双掷开关1○", CX, CY, 0, "");
    using K = CanvasCall;
    EXPECT_EQ(drawingCalls(), (std::vector<CanvasCall::Kind>{K::FontSize, K::Text}));
    EXPECT_EQ(canvas.ofKind(K::Text).at(0).a, CX + 4);
}

TEST_F(DrawPartSymbolTest, MotorDrawsLabelThenLinesAtPenWidthZero) {
    placePart("电动机1", "M", 1, 0);
    // Setting width 3 beforehand shows that the motor sets width 0 and leaves it there.
    canvas.penWidth = 3;
    drawPartSymbol("电动机1∧", CX, CY, 0, "");
    using K = CanvasCall;
    // The two leads, the circle, then the four strokes of M, all after the label.
    EXPECT_EQ(drawingCalls(), (std::vector<CanvasCall::Kind>{K::FontSize, K::Text, K::PenWidth, K::Line, K::Line,
                                                             K::Ellipse, K::Line, K::Line, K::Line, K::Line}));
    EXPECT_EQ(canvas.penWidth, 0);
    EXPECT_TRUE(canvas.ofKind(K::Symbol).empty());
}

// ---- on a real canvas ----

class SymbolPixelsTest : public ::testing::Test {
protected:
    // Pictures are loaded once for the suite and unloaded after its last test.
    static void SetUpTestSuite() {
        ui::ensureApplication();
        loadSymbolPictures();
    }
    static void TearDownTestSuite() { unloadSymbolPictures(); }
    void SetUp() override {
        initGlobals();
        // A green background lets the checks tell untouched pixels from white ones.
        surface.setBackgroundColour(GREEN);
        surface.clear();
    }
    static constexpr ui::Colour GREEN = 0x008000;
    ui::Canvas surface{120, 80};
    UiDiagramCanvas canvas{surface, &symbolPictures};
    DiagramCanvasScope scope{canvas};
};

TEST_F(SymbolPixelsTest, WhitePicturePixelsLeaveTheCanvasAndLinesLandBlack) {
    drawPartSymbol("电灯1∧", CX, CY, 0, "");  // not on the bench: empty label
    // Every pixel outside the box must stay green, and inside it only black or green may appear,
    // so white picture pixels are never copied.
    int black = 0;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            const ui::Colour c = surface.pixel(x, y);
            const bool inBox = x >= CX - 17 && x < CX + 17 && y >= CY - 12 && y < CY + 12;
            if (c == ui::BLACK && inBox) ++black;
            else ASSERT_EQ(c, GREEN) << x << ", " << y;
        }
    EXPECT_GT(black, 40);
    // The leads on the centre row out to the diagram's leads, the circle, the cross.
    for (int x : {CX - 16, CX - 15, CX - 9, CX + 8, CX + 14, CX + 15}) EXPECT_EQ(surface.pixel(x, CY), ui::BLACK) << x;
    EXPECT_EQ(surface.pixel(CX, CY - 8), ui::BLACK);
    EXPECT_EQ(surface.pixel(CX, CY), ui::BLACK);
    EXPECT_EQ(surface.pixel(CX - 3, CY), GREEN);
}

TEST_F(SymbolPixelsTest, ASlotNotLoadedDrawsNothing) {
    // One slot is emptied for this draw only. It is reloaded before the checks, so a failing
    // ASSERT does not leave it empty for later tests.
    symbolPictures[13].unload();
    drawPartSymbol("电阻1∧", CX, CY, 0, "");
    loadSymbolPictures();
    for (int y = CY - 12; y < CY + 12; ++y)
        for (int x = CX - 17; x < CX + 17; ++x) ASSERT_EQ(surface.pixel(x, y), GREEN) << x << ", " << y;
}

TEST_F(SymbolPixelsTest, MotorCircleAndStrokesOfM) {
    surface.setBackgroundColour(ui::WHITE);
    surface.clear();
    drawPartSymbol("电动机1∧", CX, CY, 0, "");
    auto isBlack = [&](int dx, int dy) { return surface.pixel(CX + dx, CY + dy) == ui::BLACK; };
    // Leads, end pixels left out.
    for (int dx = -15; dx <= -11; ++dx) EXPECT_TRUE(isBlack(dx, 0)) << dx;
    for (int dx = 10; dx <= 14; ++dx) EXPECT_TRUE(isBlack(dx, 0)) << dx;
    EXPECT_FALSE(isBlack(15, 0));
    // The circle through the box's edges.
    EXPECT_TRUE(isBlack(-10, 0));
    EXPECT_TRUE(isBlack(0, -10));
    // (−7, 6) lies about 9.2 from the centre, inside the radius-10 circle, so it stays white.
    EXPECT_FALSE(isBlack(-7, 6));
    // The two uprights of M from row -5 to row 3.
    for (int dy = -5; dy <= 3; ++dy) {
        EXPECT_TRUE(isBlack(-4, dy)) << dy;
        EXPECT_TRUE(isBlack(3, dy)) << dy;
    }
    // The uprights are drawn to CY + 4 but stop a pixel short of it.
    EXPECT_FALSE(isBlack(-4, 4));
    EXPECT_FALSE(isBlack(3, 4));
    // The two slants meet below the top, their own end pixels left out.
    EXPECT_TRUE(isBlack(-1, -1));
    EXPECT_TRUE(isBlack(0, -1));
    // The left slant runs from (−4, −5) to (0, 0) and the right one from (3, −5) to (−1, 0).
    // Neither end pixel is painted.
    EXPECT_FALSE(isBlack(0, 0));
    EXPECT_FALSE(isBlack(-1, 0));
    EXPECT_FALSE(isBlack(-2, 1));
}

}  // namespace
}  // namespace tess
