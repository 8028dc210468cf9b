#include <gtest/gtest.h>

#include "diagram/drawing/drawing.hpp"
#include "tests/support/recording_canvas.hpp"

namespace tess {
namespace {

using testing::CanvasCall;
using testing::RecordingCanvas;

TEST(MirrorSide, ExchangesLeftAndRightAndBlanksEverythingElse) {
    EXPECT_TEXT_EQ(mirrorSide("左"), "右");
    EXPECT_TEXT_EQ(mirrorSide("右"), "左");
    // Anything but exactly one side, including empty and the combined "左+右", maps to empty.
    for (const char* other : {"", "左+右", "左左", "○", "x"}) EXPECT_TEXT_EQ(mirrorSide(other), "");
}

TEST(PartSymbolSeam, StandInLeavesBlackPenAndTextAndArialNine) {
    RecordingCanvas canvas;
    canvas.penColour = 0xC0C0C0;
    canvas.textColour = 0xC0C0C0;
    canvas.fontName = "宋体";
    canvas.fontSize = 14;
    DiagramCanvasScope scope(canvas);
    drawLeafSymbol("电阻1∧", 78, 58, 0, "");
    EXPECT_EQ(canvas.penColour, 0u);
    EXPECT_EQ(canvas.textColour, 0u);
    EXPECT_TEXT_EQ(canvas.fontName, "Arial");
    EXPECT_EQ(canvas.fontSize, 9);
    EXPECT_TRUE(canvas.lines().empty());
}

TEST(PartSymbolSeam, ScopesNestAndRestoreTheDrawer) {
    RecordingCanvas canvas;
    DiagramCanvasScope canvasScope(canvas);
    std::vector<std::string> seen;
    {
        PartSymbolScope outer([&](const std::string& item, int32_t, int32_t, int32_t, const std::string&) {
            seen.push_back("outer " + item);
        });
        {
            PartSymbolScope inner(
                [&](const std::string& item, int32_t cx, int32_t cy, int32_t pld, const std::string& side) {
                    seen.push_back(item + " " + std::to_string(cx) + " " + std::to_string(cy) + " " +
                                   std::to_string(pld) + " " + side);
                });
            drawLeafSymbol("变阻器1○", 5, 6, 1, "右");
        }
        drawLeafSymbol("电灯1∨", 0, 0, 0, "");
    }
    drawLeafSymbol("电灯1∧", 0, 0, 0, "");
    EXPECT_TEXTS_EQ(seen, (std::vector<std::string>{"变阻器1○ 5 6 1 右", "outer 电灯1∨"}));
    EXPECT_EQ(canvas.ofKind(CanvasCall::FontName).size(), 1u);  // the stand-in ran once
}

TEST(DiagramCanvasScope, RestoresThePreviousCanvas) {
    RecordingCanvas a, b;
    DiagramCanvasScope first(a);
    {
        DiagramCanvasScope second(b);
        diagramCanvas().line(1, 2, 3, 4);
    }
    diagramCanvas().ellipse(1, 2, 3, 4);
    ASSERT_EQ(b.calls.size(), 1u);
    EXPECT_EQ(b.calls[0].kind, CanvasCall::Line);
    ASSERT_EQ(a.calls.size(), 1u);
    EXPECT_EQ(a.calls[0].kind, CanvasCall::Ellipse);
}

TEST(DiagramCanvasDeathTest, DrawingWithoutACanvasIsFatal) {
    // No scope has installed a canvas here, so the call must terminate with this message.
    EXPECT_DEATH(diagramCanvas(), "without a diagram canvas");
}

TEST(RecordingCanvas, RecordsTheStateCurrentAtEachCall) {
    RecordingCanvas canvas;
    canvas.setPenWidth(5);
    canvas.setPenColour(0xC0C0C0);
    canvas.line(1, 1, 1, 1);
    canvas.setFontSize(11);
    canvas.drawInteger(3, 4, 12);
    // Setters are logged as calls too, so calls[2] is the line and calls[4] the drawInteger, each
    // carrying the state set before it.
    ASSERT_EQ(canvas.calls.size(), 5u);
    EXPECT_EQ(canvas.calls[2].penWidth, 5);
    EXPECT_EQ(canvas.calls[2].penColour, 0xC0C0C0u);
    EXPECT_EQ(canvas.calls[4].fontSize, 11);
    EXPECT_EQ(canvas.calls[4].c, 12);
}

}  // namespace
}  // namespace tess
