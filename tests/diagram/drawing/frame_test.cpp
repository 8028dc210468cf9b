// The leaf of the diagram drawing: leads, middle-post lead, symbol call and
// the free-circuit markers.
#include <gtest/gtest.h>

#include "tests/diagram/drawing/drawing_fixture.hpp"
#include "tests/diagram/drawing/layout_oracle.hpp"
#include "ui/ui.hpp"

namespace tess::testing {
namespace {

// Colour used by most marker cases for the stub, circle and number; the four "edge" cases expect 0
// instead.
constexpr ui::Colour GREY = 0xC0C0C0;

using LeafTest = DrawingTest;

// Copies the recorded line calls into plain segments, with a, b, c, d taken as x1, y1, x2, y2, so
// that whole lists can be compared with EXPECT_EQ.
std::vector<Segment> linesOf(const RecordingCanvas& canvas) {
    std::vector<Segment> out;
    for (const CanvasCall& c : canvas.lines()) out.push_back({c.a, c.b, c.c, c.d});
    return out;
}

// A leaf at (30, 30) that is 96 x 56 centres on cx = 30 + 48 = 78 and cy = 30 + 28 = 58. The left
// lead runs from x to cx - 15 = 63, and the right lead from cx + 15 = 93 to int(30 + 96 + 1) =
// 127. The symbol is requested at the centre, with pld 1 and the side word passed through.
TEST_F(LeafTest, DrawsTwoLeadsAroundTheSymbolGap) {
    draw("电阻1∧", 30, 30, 96, 56, 0, 1, "左");
    EXPECT_EQ(linesOf(canvas), (std::vector<Segment>{{30, 58, 63, 58}, {93, 58, 127, 58}}));
    EXPECT_EQ(symbols, (std::vector<SymbolCall>{{"电阻1∧", 78, 58, 1, "左"}}));
    // Before any line is drawn, the pen colour and then the pen width are set, and the leads use
    // width 0.
    ASSERT_GE(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[0].kind, CanvasCall::PenColour);
    EXPECT_EQ(canvas.calls[1].kind, CanvasCall::PenWidth);
    EXPECT_EQ(canvas.lines()[0].penWidth, 0);
}

TEST_F(LeafTest, CentreRoundsDownWithATinyMargin) {
    // x + w/2 = 30 + 47.9999999999999 counts as 78; 47.99 does not.
    draw("电阻1∧", 30, 30, 95.9999999999999, 56.5);
    // Here x + w/2 = 77.99, so cx is 77. This draw's right lead is line index 3, after the first
    // draw's two, and ends at int(126.98) = 126.
    draw("电阻1∧", 30, 30, 95.98, 56);
    ASSERT_EQ(symbols.size(), 2u);
    EXPECT_EQ(symbols[0].cx, 78);
    // The first draw's h of 56.5 gives cy = 30 + 28.25, which also rounds down to 58.
    EXPECT_EQ(symbols[0].cy, 58);
    EXPECT_EQ(symbols[1].cx, 77);
    // The right lead ends at int(x + w + 1).
    EXPECT_EQ(canvas.lines()[3].c, 126);
}

// Each case gives the post usages, a pld value and the middle lead expected besides the two side
// leads. When the first usage is 变阻器1 with 0, pld 0 draws from the top edge y = 30 down to cy - 10
// = 48, and pld 1 or 7 draws from y + h = 86 up to cy + 10 = 68. A first usage with 2, a longer
// name or no usage at all draws no middle lead, even when a later usage would match.
TEST_F(LeafTest, MiddlePostLeadFollowsTheFirstPostUsageOnly) {
    struct Case {
        std::vector<PostUsageRecord> usages;
        int32_t pld;
        std::vector<Segment> middle;
    };
    const std::vector<Case> cases = {
        {{{"变阻器1", 0}}, 0, {{78, 30, 78, 48}}},
        {{{"变阻器1", 0}}, 1, {{78, 86, 78, 68}}},
        {{{"变阻器1", 0}}, 7, {{78, 86, 78, 68}}},
        {{{"变阻器1", 2}, {"变阻器1", 0}}, 0, {}},
        {{{"变阻器12", 0}}, 0, {}},
        {{}, 0, {}},
    };
    for (const Case& c : cases) {
        // Usages and recorded calls stay in the fixture from one case to the next, so both are
        // reset before each draw.
        postUsages.clear();
        for (const PostUsageRecord& u : c.usages) postUsages.append(u);
        canvas.calls.clear();
        draw("变阻器1○", 30, 30, 96, 56, 0, c.pld, "左");
        std::vector<Segment> expected{{30, 58, 63, 58}, {93, 58, 127, 58}};
        expected.insert(expected.end(), c.middle.begin(), c.middle.end());
        EXPECT_EQ(linesOf(canvas), expected) << "pld " << c.pld << ", " << c.usages.size() << " usages";
    }
}

// The fourteen marker cases of a leaf at (30, 30), 96 x 56: cx 78, cy 58.
struct MarkerCase {
    const char* what;
    std::string item;
    // The entry text placed between two other parts' entries on the first anchor line.
    std::string anchor;
    // The marker style and post-lead-down value passed to draw. Style 1 gives the edge markers,
    // which have no stub, in the non-block cases.
    int32_t style, pld;
    std::string side;
    bool block;
    Segment stub;  // {0, 0, 0, 0}: no stub
    // The ellipse call's coordinates; {40, 66, 45, 71} spans rows cy + 8 to cy + 13.
    Segment ellipse;
    // Where the entry's number is drawn.
    DotAt number;
    // The colour expected on the stub, circle and number alike.
    ui::Colour colour;
};

// Built once on the first call and then reused by every later call.
const std::vector<MarkerCase>& markerCases() {
    static const std::vector<MarkerCase> cases = {
        {"∧ on ∧, stub", "电阻1∧", "电阻1∧|", 0, 0, "", false, {42, 58, 42, 48}, {40, 45, 45, 50}, {40, 33}, GREY},
        {"∨ on ∧, stub", "电阻1∧", "电阻1∨|", 0, 0, "", false, {114, 58, 114, 48}, {112, 45, 117, 50}, {112, 33}, GREY},
        {"∧ on ∨, stub", "电阻1∨", "电阻1∧|", 0, 0, "", false, {114, 58, 114, 48}, {112, 45, 117, 50}, {112, 33}, GREY},
        {"∨ on ∨, stub", "电阻1∨", "电阻1∨|", 0, 0, "", false, {42, 58, 42, 48}, {40, 45, 45, 50}, {40, 33}, GREY},
        {"∧ on ∧, edge", "电阻1∧", "电阻1∧|", 1, 0, "", false, {}, {28, 56, 33, 61}, {28, 44}, 0},
        {"∨ on ∧, edge", "电阻1∧", "电阻1∨|", 1, 0, "", false, {}, {124, 56, 129, 61}, {124, 44}, 0},
        {"∧ on ∨, edge", "电阻1∨", "电阻1∧|", 1, 0, "", false, {}, {124, 56, 129, 61}, {124, 44}, 0},
        {"∨ on ∨, edge", "电阻1∨", "电阻1∨|", 1, 0, "", false, {}, {28, 56, 33, 61}, {28, 44}, 0},
        {"◎ up", "变阻器1○", "变阻器1◎|", 0, 0, "左", true, {78, 39, 88, 39}, {86, 37, 91, 42}, {93, 39}, GREY},
        {"◎ down", "变阻器1○", "变阻器1◎|", 0, 1, "左", true, {78, 76, 88, 76}, {86, 74, 91, 79}, {93, 76}, GREY},
        {"○ left", "变阻器1○", "变阻器1○|", 0, 0, "左", true, {42, 58, 42, 68}, {40, 66, 45, 71}, {46, 60}, GREY},
        {"○ right", "变阻器1●", "变阻器1○|", 0, 0, "右", true, {114, 58, 114, 48}, {112, 45, 117, 50}, {118, 42}, GREY},
        {"● left", "变阻器1●", "变阻器1●|", 0, 1, "左", true, {114, 58, 114, 48}, {112, 45, 117, 50}, {118, 42}, GREY},
        {"● right", "变阻器1○", "变阻器1●|", 1, 0, "右", true, {42, 58, 42, 68}, {40, 66, 45, 71}, {46, 60}, GREY},
    };
    return cases;
}

TEST_F(LeafTest, FourteenMarkerCases) {
    for (const MarkerCase& c : markerCases()) {
        SCOPED_TRACE(c.what);
        postUsages.clear();
        // Block cases register the usage so that the middle lead appears, giving three lead lines
        // instead of two.
        if (c.block) postUsages.append({"变阻器1", 0});
        // Only the first anchor line holds the matching entry; after the draw the whole line is
        // expected to be empty, while the appended second line stays unchanged.
        anchors = textList({"电灯1∨|" + c.anchor + "电源1∧|"});
        anchors.append("电灯2∧|");
        canvas.calls.clear();
        // A non-zero pen colour is set first, so the checks after the draw show that the colours
        // were reset to 0.
        canvas.penColour = 0x123456;
        draw(c.item, 30, 30, 96, 56, c.style, c.pld, c.side);

        // The marker comes after the symbol; the two leads and a middle
        // lead come before.
        const size_t leadLines = c.block ? 3 : 2;
        const std::vector<CanvasCall> lines = canvas.lines();
        const Segment none{};
        // An all-zero stub stands for a case with no stub line, so only the lead lines are
        // counted.
        ASSERT_EQ(lines.size(), leadLines + (c.stub == none ? 0 : 1));
        if (!(c.stub == none)) {
            EXPECT_EQ((Segment{lines.back().a, lines.back().b, lines.back().c, lines.back().d}), c.stub);
            EXPECT_EQ(lines.back().penColour, c.colour);
            EXPECT_EQ(lines.back().penWidth, 0);
        }
        const std::vector<CanvasCall> ellipses = canvas.ofKind(CanvasCall::Ellipse);
        ASSERT_EQ(ellipses.size(), 1u);
        EXPECT_EQ((Segment{ellipses[0].a, ellipses[0].b, ellipses[0].c, ellipses[0].d}), c.ellipse);
        EXPECT_EQ(ellipses[0].penColour, c.colour);
        const std::vector<CanvasCall> numbers = canvas.ofKind(CanvasCall::Integer);
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ((DotAt{numbers[0].a, numbers[0].b}), c.number);
        // The number drawn is the 1-based index of the anchor line that matched, which is 1 in
        // every case here.
        EXPECT_EQ(numbers[0].c, 1);
        EXPECT_EQ(numbers[0].textColour, c.colour);
        EXPECT_TEXT_EQ(numbers[0].fontName, "Arial");  // the symbol's font
        EXPECT_EQ(canvas.penColour, 0u);
        EXPECT_EQ(canvas.textColour, 0u);
        EXPECT_EQ(canvas.penWidth, 0);
        EXPECT_TEXTS_EQ(anchors, (std::vector<std::string>{"", "电灯2∧|"}));
    }
}

// Each case pairs a leaf with an anchor line it would otherwise match, but with a style, pld or
// side word outside the marker table. None of them draws an ellipse, and the anchor line stays as
// it was.
TEST_F(LeafTest, ValuesOutsideTheCasesDrawNoMarkerAndKeepTheEntry) {
    struct Case {
        std::string item;
        int32_t style, pld;
        std::string side;
        bool block;
    };
    const std::vector<Case> cases = {
        {"电阻1∧", 2, 0, "", false},    {"电阻1∧", -1, 0, "", false},
        {"变阻器1○", 0, 2, "左", true},  // ◎ with another postLeadDown
        {"变阻器1○", 0, 0, "", true},    // ○ and ● without a side word
        {"变阻器1○", 0, 0, "左+右", true},
    };
    for (const Case& c : cases) {
        postUsages.clear();
        if (c.block) postUsages.append({"变阻器1", 0});
        // ◎ for the pld case, both ○ and ● for the side-word cases, and ∧ for the style cases, so
        // each draw does find a matching entry.
        const std::string line = c.block ? (c.pld == 2 ? "变阻器1◎|" : "变阻器1○|变阻器1●|") : "电阻1∧|";
        anchors = textList({line});
        canvas.calls.clear();
        draw(c.item, 30, 30, 96, 56, c.style, c.pld, c.side);
        EXPECT_TRUE(canvas.ofKind(CanvasCall::Ellipse).empty()) << c.style << " " << c.pld;
        EXPECT_TEXTS_EQ(anchors, (std::vector<std::string>{line}));
    }
    // The entry is left for a later leaf whose case draws.
    anchors = textList({"电阻1∧|"});
    // Style 5 draws no marker and leaves the entry in place; the following style-0 leaf then
    // consumes it.
    draw("电阻1∧", 30, 30, 96, 56, 5);
    draw("电阻1∧", 200, 30, 96, 56, 0);
    EXPECT_TEXTS_EQ(anchors, (std::vector<std::string>{""}));
}

TEST_F(LeafTest, TheFirstAcceptedTerminalOfTheLineWinsAndEachEntryIsMarkedOnce) {
    // Entry 1 lists both terminals: ∨ comes first, so the marker goes right.
    // Entry 2 is another part's; entry 3 hangs on ∧ as well.
    anchors = textList({"电灯1∧|电阻1∨|电阻1∧|", "电灯2∧|", "电阻1∧|"});
    draw("电阻1∧", 30, 30, 96, 56, 0);
    const std::vector<CanvasCall> numbers = canvas.ofKind(CanvasCall::Integer);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ((std::vector<int>{numbers[0].c, numbers[0].a, numbers[1].c, numbers[1].a}),
              (std::vector<int>{1, 112, 3, 40}));
    EXPECT_TEXTS_EQ(anchors, (std::vector<std::string>{"", "电灯2∧|", ""}));
    canvas.calls.clear();
    // Both matching lines were emptied by the first draw, so a second identical leaf finds nothing
    // to mark.
    draw("电阻1∧", 30, 100, 96, 56, 0);
    EXPECT_TRUE(canvas.ofKind(CanvasCall::Integer).empty());
}

TEST_F(LeafTest, AThreePostLeafOnlyTakesItsPostNames) {
    postUsages.append({"变阻器1", 0});
    // ∧ is not one of this leaf's post names, so the ● later on the same line is the entry that
    // gets accepted.
    anchors = textList({"变阻器1∧|变阻器1●|"});
    draw("变阻器1○", 30, 30, 96, 56, 0, 0, "右");
    // ● drawn at the left end with side 右: the left-down marker.
    const std::vector<CanvasCall> numbers = canvas.ofKind(CanvasCall::Integer);
    ASSERT_EQ(numbers.size(), 1u);
    // Drawn at (46, 60), the same place as in the "● right" marker case.
    EXPECT_EQ(numbers[0].a, 46);
    EXPECT_EQ(numbers[0].b, 60);
}

TEST_F(LeafTest, AnUnknownCompositeNameIsALeaf) {
    // The composite table knows only 拟电源1, so 拟组件9∧ is drawn as a plain symbol with pld 0 and an
    // empty side word.
    table = compositeTableOf({composite("拟电源1", "*电源1∧*", 1, 1)});
    draw("拟组件9∧", 30, 30, 96, 56);
    EXPECT_EQ(symbols, (std::vector<SymbolCall>{{"拟组件9∧", 78, 58, 0, ""}}));
}

// Pixels on a real canvas: the dot, the missing end pixel and the circle of
// the left-down marker.
TEST(LeafPixels, DotEndPixelAndMarkerCircle) {
    ui::ensureApplication();
    initGlobals();
    ui::Canvas real(300, 150);
    UiDiagramCanvas diagram(real);
    DiagramCanvasScope scope(diagram);
    postUsages.append({"变阻器1", 0});
    TextList anchors = textList({"变阻器1○|"});
    CompositeTable table("compositeTable");
    // The leaf is drawn into `real` through `diagram`, so the pixel checks below read the result
    // directly from `real`.
    drawDiagramItem("变阻器1○", anchors, table, 30, 30, 96, 56, 0, 0, "左");
    // The leads: the left one stops before cx - 15 = 63.
    EXPECT_EQ(real.pixel(62, 58), ui::BLACK);
    EXPECT_EQ(real.pixel(63, 58), ui::WHITE);
    // The right lead begins at cx + 15 = 93 itself.
    EXPECT_EQ(real.pixel(93, 58), ui::BLACK);
    // Left-down marker at p = 42: the circle lies between cy + 8 and cy + 13.
    const ui::Colour grey = 0xC0C0C0;
    // (42, 60) lies on the grey stub, which runs from cy = 58 down to cy + 10 = 68.
    EXPECT_EQ(real.pixel(42, 60), grey);
    // Looks for grey anywhere in a row, skipping column 42 where the stub is.
    auto greyInRow = [&](int y) {
        for (int x = 36; x <= 45; ++x)  // the number starts at x = 46
            if (x != 42 && real.pixel(x, y) == grey) return true;
        return false;
    };
    // Rows 66 and 70 cross the circle, while rows 64 and 72 lie outside it.
    EXPECT_FALSE(greyInRow(64));
    EXPECT_TRUE(greyInRow(66));
    EXPECT_TRUE(greyInRow(70));
    EXPECT_FALSE(greyInRow(72));
    // The junction dot covers two pixels out from its centre in each direction tested, but not
    // four.
    junctionDot(200, 100);
    EXPECT_EQ(real.pixel(200, 100), ui::BLACK);
    EXPECT_EQ(real.pixel(202, 100), ui::BLACK);
    EXPECT_EQ(real.pixel(200, 98), ui::BLACK);
    EXPECT_EQ(real.pixel(204, 100), ui::WHITE);
}

}  // namespace
}  // namespace tess::testing

namespace tess::testing {
namespace {

// The picture table is used from index 1: index 2 is the art and index 1 is an empty picture. The
// art's line at y 12 lands at 20 + 12 = 32 and shows black, while its white background over (20,
// 30) lets the red show through.
TEST(UiDiagramCanvas, DrawsSymbolPicturesWithWhiteTransparent) {
    ui::ensureApplication();
    ui::Canvas art(34, 24);
    art.line(0, 12, 34, 12);
    Table<ui::Picture> pictures = Table<ui::Picture>::of({ui::Picture(), art.toPicture()}, "symbolPictures");
    ui::Canvas target(80, 60);
    target.setBackgroundColour(ui::RED);
    UiDiagramCanvas diagram(target, &pictures);
    diagram.drawSymbolPicture(2, 10, 20);
    diagram.drawSymbolPicture(1, 40, 20);  // an empty picture draws nothing
    EXPECT_EQ(target.pixel(20, 32), ui::BLACK);
    EXPECT_EQ(target.pixel(20, 30), ui::RED);
    // Without a table nothing is drawn.
    UiDiagramCanvas bare(target);
    bare.drawSymbolPicture(5, 0, 0);
    EXPECT_EQ(target.pixel(5, 12), ui::RED);
}

}  // namespace
}  // namespace tess::testing
