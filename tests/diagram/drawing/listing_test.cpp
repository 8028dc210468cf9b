// Listings drawn as listed and mirrored, as the layouts use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/diagram/drawing/drawing_fixture.hpp"
#include "tests/diagram/drawing/layout_oracle.hpp"

namespace tess::testing {
namespace {

class ListingTest : public ::testing::Test {
protected:
    CompositeTable table = withSource({composite("拟组件2", "电阻1∧-电阻2∧", 3, 2, "左")});
    // x 30, y 40, w 300, h 100: 2x + w = 360, 2y + h = 180.
    DiagramFrame frame = makeDiagramFrame("拟组件2∧", table, 30, 40, 300, 100, 0, 0, "");

    Listing sample() const {
        Listing listing(frame);
        listing.block(1, "变阻器1○", 50.5, 45, 100, 50, 0, "左");
        listing.part(2, "电阻1∧", 150.5, 45, 100, 50);
        listing.fixed(3, "电阻2∨", 250, 100, 60, 30, 1, "右");
        listing.block(4, "变阻器2●", 30, 40, 10, 10, 2, "左+右");
        listing.line(40.7, 70, Coord::child(1, 50), 45);
        listing.line(Coord::absolute(331), 90.2, 300, Coord::child(2, 10));
        listing.dot(200.5, 90);
        return listing;
    }
    LayoutDrawing drawn(bool mirrorX, bool mirrorY, const std::vector<int>& order = {}) const {
        LayoutRecorder recorder;
        sample().draw(recorder, mirrorX, mirrorY, order);
        return recorder.drawing;
    }
    void expectChildren(const LayoutDrawing& d, const std::vector<std::string>& described) {
        ASSERT_EQ(d.children.size(), described.size());
        for (size_t i = 0; i < described.size(); ++i) {
            const ChildDraw& c = d.children[i];
            EXPECT_EQ(gbkToUtf8(c.item + " " + std::to_string(c.x) + " " + std::to_string(c.y) + " " +
                                std::to_string(c.postLeadDown) + " " + c.side),
                      gbkToUtf8(described[i]));
        }
    }
};

TEST_F(ListingTest, AsListedTruncatesEveryCoordinate) {
    const LayoutDrawing d = drawn(false, false);
    expectChildren(
        d, {"变阻器1○ 50 45 0 左", "电阻1∧ 150 45 0 ", "电阻2∨ 250 100 1 右", "变阻器2● 30 40 2 左+右"});
    EXPECT_EQ(d.wires, (std::vector<Segment>{{40, 70, 100, 45}, {331, 90, 300, 55}}));
    EXPECT_EQ(d.dots, (std::vector<DotAt>{{200, 90}}));
    EXPECT_DOUBLE_EQ(d.children[0].w, 100);
}

TEST_F(ListingTest, MirrorAboutTheVerticalCentreFlipsPartsAndMirrorsSides) {
    const LayoutDrawing d = drawn(true, false);
    // Left edges 360 - X - CW; the block measured from its own new x.
    expectChildren(d,
                   {"变阻器1○ 209 45 0 右", "电阻1∨ 109 45 0 ", "电阻2∨ 50 100 1 右", "变阻器2● 320 40 2 "});
    EXPECT_EQ(d.wires, (std::vector<Segment>{{319, 70, 259, 45}, {331, 90, 60, 55}}));
    EXPECT_EQ(d.dots, (std::vector<DotAt>{{159, 90}}));
}

TEST_F(ListingTest, MirrorAboutTheHorizontalCentreExchangesTheBlocksMiddleLeads) {
    const LayoutDrawing d = drawn(false, true);
    expectChildren(
        d, {"变阻器1○ 50 85 1 左", "电阻1∧ 150 85 0 ", "电阻2∨ 250 50 1 右", "变阻器2● 30 130 2 左+右"});
    EXPECT_EQ(d.wires, (std::vector<Segment>{{40, 110, 100, 135}, {331, 89, 300, 95}}));
    EXPECT_EQ(d.dots, (std::vector<DotAt>{{200, 90}}));
}

TEST_F(ListingTest, BothMirrorsAndAnOrderOfTheChildren) {
    const LayoutDrawing d = drawn(true, true, {3, 1, 4, 2});
    expectChildren(d,
                   {"电阻2∨ 50 50 1 右", "变阻器1○ 209 85 1 右", "变阻器2● 320 130 2 ", "电阻1∨ 109 85 0 "});
    EXPECT_EQ(d.wires, (std::vector<Segment>{{319, 110, 259, 135}, {331, 89, 60, 95}}));
}

TEST_F(ListingTest, OrderingOrMeasuringFromAMissingChildIsFatal) {
    EXPECT_DEATH(drawn(true, false, {1, 2, 3, 9}), "orders a child it does not draw");
    EXPECT_DEATH(drawn(true, false, {1, 2}), "orders another number of children");
    Listing listing(frame);
    listing.line(Coord::child(7, 0), 0, 0, 0);
    LayoutRecorder recorder;
    EXPECT_DEATH(listing.draw(recorder), "measures from a child it does not draw");
}

// A whole drawing through the recursion: a series of a parallel group, a
// bridge and a self-loop, with two free circuits.
using WholeDiagramTest = DrawingTest;

TEST_F(WholeDiagramTest, EachMarkerLandsOnTheFirstLeafDrawnInItsNode) {
    table = withSource({composite("拟组件2", "电阻1∧|电阻2∧|", 1.5, 2),
                        composite("拟组件3", "电阻3∧#电阻4∧#电阻5∧#电阻6∧#电阻7∧", 4, 3),
                        composite("拟组件4", "电阻8∧@", 1.25, 1.125),
                        composite("拟组件5", "拟组件2∧-拟组件3∧-拟组件4∧", 6.75, 3)});
    anchors = textList({"电灯1∧|电阻2∨|电阻1∨|电阻3∧|电阻6∧|", "电阻4∨|电阻7∨|电阻8∧|电阻8∨|电灯2∧|"});
    canvas.penWidth = 3;
    draw("拟组件5∧", 30, 30, 648, 168);

    std::vector<std::string> drawnParts;
    for (const SymbolCall& s : symbols) drawnParts.push_back(s.item);
    EXPECT_TEXTS_EQ(drawnParts, (std::vector<std::string>{"电阻1∧", "电阻2∧", "电阻3∧", "电阻4∧", "电阻5∧",
                                                          "电阻6∧", "电阻7∧", "电阻8∧"}));
    // Marker 1 on 电阻1's right end, marker 2 on 电阻4's right end.
    const std::vector<CanvasCall> numbers = canvas.ofKind(CanvasCall::Integer);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ((std::vector<int>{numbers[0].c, numbers[0].a, numbers[0].b}),
              (std::vector<int>{1, symbols[0].cx + 34, symbols[0].cy - 25}));
    EXPECT_EQ((std::vector<int>{numbers[1].c, numbers[1].a, numbers[1].b}),
              (std::vector<int>{2, symbols[3].cx + 34, symbols[3].cy - 25}));
    EXPECT_TEXTS_EQ(anchors, (std::vector<std::string>{"", ""}));

    // Everything stays in the rectangle (a right lead may end at x + w + 1),
    // and the pen ends black and thin.
    for (const CanvasCall& c : canvas.lines()) {
        EXPECT_GE(std::min(c.a, c.c), 30) << c;
        EXPECT_LE(std::max(c.a, c.c), 30 + 648 + 1) << c;
        EXPECT_GE(std::min(c.b, c.d), 30) << c;
        EXPECT_LE(std::max(c.b, c.d), 30 + 168) << c;
        EXPECT_TRUE(c.penWidth == 0 || (c.penWidth == 5 && c.a == c.c && c.b == c.d)) << c;
    }
    EXPECT_EQ(canvas.penWidth, 0);
    EXPECT_EQ(canvas.penColour, 0u);
    // Dots: two per parallel group, four per bridge, one per self-loop.
    size_t dots = 0;
    for (const CanvasCall& c : canvas.lines()) dots += c.penWidth == 5;
    EXPECT_EQ(dots, 7u);
}

TEST_F(WholeDiagramTest, ABlockInsideACompositeGetsItsSideAndMiddleLead) {
    // "☆": p, X, q; the rheostat stays a three-post block.
    table = withSource({composite("拟组件2", "变阻器1○☆电阻1∧☆电阻2∧", 3.5, 2, "左")});
    postUsages.append({"变阻器1", 0});
    anchors = textList({"变阻器1○|", "变阻器1◎|"});
    draw("拟组件2∧", 30, 40, 336, 112);
    ASSERT_EQ(symbols.size(), 3u);
    EXPECT_EQ(symbols[1], (SymbolCall{"变阻器1○", 198, 124, 0, "左"}));
    // The middle-post lead from X's top edge (y + uy = 96) to cy - 10, the
    // ○ marker left and down, the ◎ marker on the lead.
    const std::vector<CanvasCall> lines = canvas.lines();
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const CanvasCall& c) { return c.a == 198 && c.b == 96 && c.c == 198 && c.d == 114; }),
              lines.end());
    const std::vector<CanvasCall> numbers = canvas.ofKind(CanvasCall::Integer);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ((std::vector<int>{numbers[0].c, numbers[0].a, numbers[0].b}), (std::vector<int>{1, 198 - 36 + 4, 126}));
    EXPECT_EQ((std::vector<int>{numbers[1].c, numbers[1].a, numbers[1].b}),
              (std::vector<int>{2, 198 + 15, static_cast<int>(124 - 56.0 / 3)}));

    // Reversed, X is drawn with "右": its ○ marker goes right and up.
    canvas.calls.clear();
    symbols.clear();
    anchors = textList({"变阻器1○|"});
    draw("拟组件2∨", 30, 40, 336, 112);
    EXPECT_EQ(symbols[1], (SymbolCall{"变阻器1○", 198, 124, 0, "右"}));
    const std::vector<CanvasCall> reversedNumbers = canvas.ofKind(CanvasCall::Integer);
    ASSERT_EQ(reversedNumbers.size(), 1u);
    EXPECT_EQ((std::vector<int>{reversedNumbers[0].a, reversedNumbers[0].b}), (std::vector<int>{198 + 36 + 4, 108}));
}

// Guards against tables the reduction rules never write.
using GuardDeathTest = DrawingTest;

TEST_F(GuardDeathTest, CellsThatAreNotPositiveAndFiniteStopTheProgram) {
    for (double bad : {0.0, -1.0, 1e-8, std::nan(""), std::numeric_limits<double>::infinity()}) {
        table = withSource(
            {composite("拟组件2", "电阻1∧-电阻2∧", bad, 1), composite("拟组件3", "拟组件2∧-电阻3∧", 3, 1)});
        EXPECT_DEATH(draw("拟组件2∧", 30, 30, 192, 56), "composite .* has cells that are not positive");
        // As a member, before its own frame.
        EXPECT_DEATH(draw("拟组件3∧", 30, 30, 288, 56), "composite .* has cells that are not positive");
        table[2].widthCells = 2;
        table[2].heightCells = bad;
        EXPECT_DEATH(draw("拟组件2∧", 30, 30, 192, 56), "has cells that are not positive");
    }
}

TEST_F(GuardDeathTest, NestingDeeperThanTheTableStopsTheProgram) {
    // A record that holds itself, and two that hold each other.
    table = withSource({composite("拟组件2", "拟组件2∧-电阻1∧", 2, 1),
                        composite("拟组件3", "拟组件4∧|电阻2∧|", 1.5, 2),
                        composite("拟组件4", "电阻3∧-拟组件3∨", 2, 1)});
    EXPECT_DEATH(draw("拟组件2∧", 30, 30, 192, 56), "nests deeper than the composite table");
    EXPECT_DEATH(draw("拟组件3∨", 30, 30, 144, 112), "nests deeper than the composite table");
}

TEST_F(WholeDiagramTest, TheDeepestLegalNestingDraws) {
    // The source row holds 拟组件30, which holds 拟组件29, ... down to 电阻1:
    // the leaf is drawn at a depth of the table's size + 1.
    table = compositeTableOf({composite("拟电源1", "拟组件30∧*电源1∧*", 2, 1)});
    std::string inner = "电阻1∧";
    for (int n = 2; n <= 30; ++n) {
        table.append(composite("拟组件" + std::to_string(n), inner + "|", 1 + 0.5 * (n - 1), 1));
        inner = "拟组件" + std::to_string(n) + "∧";
    }
    diagramPolarity = 0;
    draw("拟电源1∧", 0, 0, 96 * 32, 56);
    EXPECT_EQ(symbols.size(), 2u);
}

}  // namespace
}  // namespace tess::testing
