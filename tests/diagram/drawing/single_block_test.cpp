// The layouts of one block with its hanging parts: "α" "ε" "γ" "β" "ζ",
// the top-junction types "☆" ... "◆" and the bottom-junction types
// "≮" ... "∽", under both marks against their listings.
#include <gtest/gtest.h>

#include <map>

#include "tests/diagram/drawing/layout_test_support.hpp"

namespace tess::testing {
namespace {

// Members with unequal cells: 拟组件2 (the block) 2 x 1, 拟组件3 1 x 2,
// 拟组件4 3 x 1, 拟组件5 1.5 x 1.5.
class SingleBlockTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // The four members go into the table before any test adds its record, so structures can
        // name 拟组件2..5; tests needing plain one-cell parts reset it with withSource({}).
        table = withSource({composite("拟组件2", "电阻1∧-电阻2∧", 2, 1), composite("拟组件3", "电阻3∧|电阻4∧|", 1, 2),
                            composite("拟组件4", "电阻5∧-电阻6∧-电阻7∧", 3, 1),
                            composite("拟组件5", "电阻8∧|电阻9∧|", 1.5, 1.5)});
    }
    // Adds the composite under test as the next record and returns its item.
    std::string add(const std::string& structure, double width, double height, const std::string& side,
                    const std::string& mark = "∧") {
        // The record is named after the table's size, so each call in one test gets the next
        // number; the item returned carries the mark, ∧ unless given.
        const std::string name = "拟组件" + std::to_string(table.size() + 1);
        table.append(composite(name, structure, width, height, side));
        return name + mark;
    }
    // The same record under its other mark; every test below expects the mirrored listing from it.
    std::string reversed(const std::string& item) { return otherEnd(item); }
};

// Prepended to the listings so wire and child lines can name both posts, a quarter unit inside
// each edge, and the middle row.
const std::vector<std::string> NAMED = {"let L = x + ux/4", "let R = x + w − ux/4", "let ym = y + h/2"};

// ---------------------------------------------------------------------------
// "α" "ε" "γ" "β" "ζ"

TEST_F(SingleBlockTest, AlphaForwardAndMirrored) {
    // Width 3.75 traces as m1 from x + ux/2 (0.5) over W1 = 2 and W2 = 1 to 3.5, where R = w −
    // ux/4 falls; height 2.25 leaves the members h − uy/4 = 2 = H2.
    const std::string item = add("拟组件2◎α拟组件3∧", 2 + 1 + 0.75, 2.25, "右");
    // Both orientations share these wires; only P, the x of the riser over m1, is filled per
    // listing.
    const std::vector<std::string> wires = {
        "line (x, ym)-(L, ym)",
        "line (L, ym)-(L, y + uy/16)",
        "line (L, y + uy/16)-({P}, y + uy/16)",
        "line ({P}, y + uy/16)-({P}, y + uy/8)",
        "line (R, ym)-(x + w, ym)",
        "line (x + ux/2, ym)-(x + ux/2, y + h − uy/16)",
        "line (R, ym)-(R, y + h − uy/16)",
        "line (x + ux/2, y + h − uy/16)-(R, y + h − uy/16)",
        "dot (R, ym)"};
    checkStretched(item, joined({NAMED,
                                 {"m1 at (x + ux/2, y + uy/8) size W1·ux x (h − uy/4), pld 0, side s1",
                                  "m2 at (x + ux/2 + W1·ux, y + uy/8) size W2·ux x (h − uy/4)"},
                                 filled(wires, {{"P", "x + ux/2 + W1·ux/2"}})}));
    // Mirrored: the hanging part is drawn first and flipped, the block keeps its box with its side
    // mirrored, and P comes from m1's drawn x instead of a fixed sum.
    checkStretched(reversed(item),
                   joined({NAMED,
                           {"mirror x", "flip(m2) at (x + ux/2 + W1·ux, y + uy/8) size W2·ux x (h − uy/4)",
                            "m1 at (x + ux/2, y + uy/8) size W1·ux x (h − uy/4), pld 0, side mirror(s1)"},
                           filled(wires, {{"P", "=X(m1) + W1·ux/2"}})}));
}

TEST_F(SingleBlockTest, EpsilonForwardAndMirrored) {
    // The block sits under its part: 3.5 = 0.25 + W1 2 + W2 1 + 0.25, and height 3 = H2 2 over H1
    // 1, so m2 takes the top band y..y + H2·uy.
    const std::string item = add("拟组件2○ε拟组件3∧", 2 + 1 + 0.5, 1 + 2, "左");
    const std::vector<std::string> wires = {
        "line (x, ym)-(L, ym)",
        "line (R, ym)-(x + w, ym)",
        "line (L, ym)-(L, y + (H2 + H1/2)·uy)",
        "line ({P}, y + H2·uy/2)-({P}, y + H2·uy)",
        "line ({P}, y + H2·uy/2)-(L + W1·ux, y + H2·uy/2)",
        "line (L + (W1 + W2)·ux, y + H2·uy/2)-(L + (W1 + W2)·ux, y + (H2 + H1/2)·uy)",
        "line (L + W1·ux, y + (H2 + H1/2)·uy)-(L + (W1 + W2)·ux, y + (H2 + H1/2)·uy)",
        "dot (R, ym)"};
    checkStretched(item, joined({NAMED,
                                 {"m1 at (L, y + H2·uy) size W1·ux x H1·uy, pld 0, side s1",
                                  "m2 at (L + W1·ux, y) size W2·ux x H2·uy"},
                                 filled(wires, {{"P", "L + W1·ux/2"}})}));
    // Mirrored, P becomes L + (W2 + W1/2)·ux, the mirror of L + W1·ux/2 across the span L..L + (W1
    // + W2)·ux.
    checkStretched(reversed(item), joined({NAMED,
                                           {"mirror x", "flip(m2) at (L + W1·ux, y) size W2·ux x H2·uy",
                                            "m1 at (L, y + H2·uy) size W1·ux x H1·uy, pld 0, side mirror(s1)"},
                                           filled(wires, {{"P", "=L + (W2 + W1/2)·ux"}})}));
}

TEST_F(SingleBlockTest, GammaForwardAndMirrored) {
    // Width 3.25 leaves no left stub: m1 starts at x and x + W1 + W2 = x + 3 is R; the block is
    // marked ● and the part ∨.
    const std::string item = add("拟组件2●γ拟组件3∨", 2 + 1 + 0.25, 2.25, "右");
    const std::vector<std::string> wires = {
        "line ({P}, y + uy/16)-({P}, y + uy/8)",
        "line ({P}, y + uy/16)-(x + (W1 + W2)·ux, y + uy/16)",
        "line (x + (W1 + W2)·ux, y + uy/16)-(x + (W1 + W2)·ux, ym)",
        "line (R, ym)-(x + w, ym)",
        "dot (x + (W1 + W2)·ux, ym)"};
    checkStretched(item, joined({NAMED,
                                 {"m1 at (x, y + uy/8) size W1·ux x (h − uy/4), pld 0, side s1",
                                  "m2 at (x + W1·ux, y + uy/8) size W2·ux x (h − uy/4)"},
                                 filled(wires, {{"P", "x + W1·ux/2"}})}));
    // Mirrored, P is given relative to L rather than x.
    checkStretched(reversed(item),
                   joined({NAMED,
                           {"mirror x", "flip(m2) at (x + W1·ux, y + uy/8) size W2·ux x (h − uy/4)",
                            "m1 at (x, y + uy/8) size W1·ux x (h − uy/4), pld 0, side mirror(s1)"},
                           filled(wires, {{"P", "=L + (W2 + W1/2)·ux"}})}));
}

TEST_F(SingleBlockTest, BetaForwardAndMirrored) {
    // Two hanging parts: 0.5 + W2 1 + W1 2 + W3 3 = 6.5 = R, so m3's right edge lands on the right
    // post.
    const std::string item = add("拟组件2◎β拟组件3∨β拟组件4∧", 2 + 1 + 3 + 0.75, 2.25, "左");
    const std::vector<std::string> wires = {
        "let P = X(m1) + W1·ux/2",
        "line (x, ym)-(L, ym)",
        "line (L, ym)-(L, y + uy/16)",
        "line (L, y + uy/16)-(=P, y + uy/16)",
        "line (=P, y + uy/16)-(=P, y + uy/8)",
        "line (x + ux/2, ym)-(x + ux/2, y + h − uy/16)",
        "line (R, ym)-(R, y + h − uy/16)",
        "line (x + ux/2, y + h − uy/16)-(R, y + h − uy/16)",
        "line (R, ym)-(x + w, ym)",
        "dot (R, ym)"};
    // m2 is drawn left of the block and m3 right of it; the wires need no filling since P is bound
    // by a let to m1's drawn x.
    checkStretched(item, joined({NAMED,
                                 {"m2 at (x + ux/2, y + uy/8) size W2·ux x (h − uy/4)",
                                  "m1 at (x + ux/2 + W2·ux, y + uy/8) size W1·ux x (h − uy/4), pld 0, side s1",
                                  "m3 at (x + ux/2 + (W1 + W2)·ux, y + uy/8) size W3·ux x (h − uy/4)"},
                                 wires}));
    // Mirrored, both parts are flipped and drawn in reverse order while m1 keeps its box; the same
    // wires apply.
    checkStretched(
        reversed(item),
        joined({NAMED,
                {"mirror x", "flip(m3) at (x + ux/2 + (W1 + W2)·ux, y + uy/8) size W3·ux x (h − uy/4)",
                 "m1 at (x + ux/2 + W2·ux, y + uy/8) size W1·ux x (h − uy/4), pld 0, side mirror(s1)",
                 "flip(m2) at (x + ux/2, y + uy/8) size W2·ux x (h − uy/4)"},
                wires}));
}

TEST_F(SingleBlockTest, ZetaForwardAndMirrored) {
    // 5.5 = 0.25 + W1 2 + max(W2, W3) 3 + 0.25 and 3 = H3 1 over max(H1, H2) 2: m3 tops a column
    // over m2, beside the block.
    const std::string item = add("拟组件2○ζ拟组件3∧ζ拟组件4∧", 2 + 3 + 0.5, 2 + 1, "左");
    const std::vector<std::string> wires = {
        "let P = X(m1) + W1·ux/2",
        "line (x, ym)-(L, ym)",
        "line (L, ym)-(L, y + (H3 + max(H1, H2)/2)·uy)",
        "line (=P, y + H3·uy/2)-(=P, y + H3·uy)",
        "line (=P, y + H3·uy/2)-({E}, y + H3·uy/2)",
        "line (R, y + H3·uy/2)-(R, y + (H3 + max(H1, H2)/2)·uy)",
        "line (R, ym)-(x + w, ym)",
        "dot (R, ym)"};
    // m2 shares the block's row height max(H1, H2) and m3's column width, so either member may set
    // that cell.
    checkStretched(
        item, joined({NAMED,
                      {"m1 at (L, y + H3·uy) size W1·ux x max(H1, H2)·uy, pld 0, side s1",
                       "m3 at (L + W1·ux, y) size max(W2, W3)·ux x H3·uy",
                       "m2 at (L + W1·ux, y + H3·uy) size max(W2, W3)·ux x max(H1, H2)·uy"},
                      filled(wires, {{"E", "=X(m1) + W1·ux"}})}));
    // Mirrored, E, the far end of the top crossbar, becomes L + max(W2, W3)·ux.
    checkStretched(
        reversed(item),
        joined({NAMED,
                {"mirror x", "flip(m3) at (L + W1·ux, y) size max(W2, W3)·ux x H3·uy",
                 "flip(m2) at (L + W1·ux, y + H3·uy) size max(W2, W3)·ux x max(H1, H2)·uy",
                 "m1 at (L, y + H3·uy) size W1·ux x max(H1, H2)·uy, pld 0, side mirror(s1)"},
                filled(wires, {{"E", "=L + max(W2, W3)·ux"}})}));
}

TEST_F(SingleBlockTest, ClosingTypesDrawNothingUnderOtherMarks) {
    for (const char* structure : {"拟组件2◎α拟组件3∧", "拟组件2○ε拟组件3∧", "拟组件2●γ拟组件3∨",
                                  "拟组件2◎β拟组件3∨β拟组件4∧", "拟组件2○ζ拟组件3∧ζ拟组件4∧"}) {
        // Each of the five types, asked for under the ◎ mark, must give an empty listing.
        const std::string item = add(structure, 7, 3, "左", "◎");
        check(item, 30, 40, 700, 200, {});
    }
}

// ---------------------------------------------------------------------------
// "☆" ... "◆"

TEST_F(SingleBlockTest, StarWithAllMembersOneCell) {
    // No member composites, so every member is one cell and the pixels below can be worked by
    // hand.
    table = withSource({});
    const std::string item = add("变阻器1○☆电阻1∧☆电阻2∧", 3.5, 2, "左");
    // 3.5 x 2 cells in 336 x 112 pixels gives ux = 96, uy = 56; L = 54, R = 342, ym = 96, and J at
    // 54 + 144 = 198, 40 + 28 = 68.
    const LayoutDrawing d = recordLayout(item, table, 30, 40, 336, 112);
    // J above X's centre at (L + 1.5·ux, y + uy/2).
    EXPECT_EQ(d.dots, (std::vector<DotAt>{{54, 96}, {342, 96}, {198, 68}}));
    ASSERT_EQ(d.children.size(), 3u);
    // Children start at L and step one ux: 54, 150, 246; the middle child sits one row down at y +
    // uy = 96.
    EXPECT_EQ((std::vector<int>{d.children[0].x, d.children[1].x, d.children[1].y, d.children[2].x}),
              (std::vector<int>{54, 150, 96, 246}));
}

// Row middles of the top-junction layouts: the top row of height T, then the G row, then the
// bottom row of height Bh.
const std::vector<std::string> TOP_NAMED = {
    "let L = x + ux/4", "let R = x + w − ux/4", "let ym = y + h/2",
    "let yT = y + T·uy/2", "let yG = y + (T + G/2)·uy", "let yBot = y + (T + G + Bh/2)·uy"};

TEST_F(SingleBlockTest, FilledStarForwardAndReversed) {  // "★": X, g, p, q
    // c1 = 3, Wg = 1, W1 = 2, c2 = 1.5; T = 1.5, G = 2, Bh = 1.
    const std::string item = add("拟组件2○★拟组件3∧★拟组件4∧★拟组件5∧", 3 + 1 + 2 + 1.5 + 0.5, 1.5 + 2 + 1, "左");
    // Post wires and dots common to both orientations, joined after each listing.
    const std::vector<std::string> shared = {
        "line (x, ym)-(L, ym)", "line (x + w, ym)-(R, ym)", "line (L, yT)-(L, yBot)", "line (R, yT)-(R, yBot)",
        "dot (L, ym)", "dot (R, ym)"};
    // Width 8 checks out: L at 0.25 plus 3 + 1 + 2 + 1.5 puts m4's right edge at 7.75, which is R;
    // height 4.5 = T + G + Bh. Mirrored, m3 and m4 trade columns and are flipped.
    checkStretched(item, joined({{"let T = max(H3, H4)", "let G = H2", "let Bh = H1"}, TOP_NAMED,
                                 {"m3 at (L, y) size W3·ux x T·uy",
                                  "m2 at (L + W3·ux, y + T·uy) size W2·ux x G·uy",
                                  "m1 at (L + (W3 + W2)·ux, y + (T + G)·uy) size W1·ux x Bh·uy, side s1",
                                  "m4 at (L + (W3 + W2 + W1)·ux, y) size W4·ux x T·uy",
                                  "line (L + W3·ux, yT)-(L + (W3 + W2 + W1)·ux, yT)",
                                  "line (L + W3·ux, yT)-(L + W3·ux, yG)",
                                  "line (L + (W3 + W2)·ux, yG)-(L + (W3 + W2 + W1/2)·ux, yG)",
                                  "line (L + (W3 + W2 + W1/2)·ux, yG)-(L + (W3 + W2 + W1/2)·ux, y + (T + G)·uy)",
                                  "line (L, yBot)-(L + (W3 + W2)·ux, yBot)",
                                  "line (R, yBot)-(R − W4·ux, yBot)",
                                  "dot (L + W3·ux, yT)"},
                                 shared}));
    // Reversed: g keeps its text and stays left of X.
    checkStretched(reversed(item),
                   joined({{"let T = max(H4, H3)", "let G = H2", "let Bh = H1"}, TOP_NAMED,
                           {"flip(m4) at (L, y) size W4·ux x T·uy",
                            "m2 at (L + W4·ux, y + T·uy) size W2·ux x G·uy",
                            "m1 at (L + (W4 + W2)·ux, y + (T + G)·uy) size W1·ux x Bh·uy, side mirror(s1)",
                            "flip(m3) at (L + (W4 + W2 + W1)·ux, y) size W3·ux x T·uy",
                            "line (L + W4·ux, yT)-(L + (W4 + W2 + W1)·ux, yT)",
                            "line (L + W4·ux, yT)-(L + W4·ux, yG)",
                            "line (L + (W4 + W2)·ux, yG)-(L + (W4 + W2 + W1/2)·ux, yG)",
                            "line (L + (W4 + W2 + W1/2)·ux, yG)-(L + (W4 + W2 + W1/2)·ux, y + (T + G)·uy)",
                            "line (L, yBot)-(L + (W4 + W2)·ux, yBot)",
                            "line (R, yBot)-(R − W3·ux, yBot)",
                            "dot (L + W4·ux, yT)"},
                           shared}));
}

TEST_F(SingleBlockTest, TriangleForwardAndReversed) {  // "△": X, a, p, q
    // c1 = max(Wp, Wa) = 3, c2 = 1.5; T = 1.5, Bh = max(H1, Ha) = 2.
    const std::string item = add("拟组件2●△拟组件3∧△拟组件4∧△拟组件5∧", 3 + 2 + 1.5 + 0.5, 1.5 + 2, "右");
    const std::vector<std::string> shared = {
        "let G = 0", "line (x, ym)-(L, ym)", "line (x + w, ym)-(R, ym)", "line (L, yT)-(L, yBot)",
        "line (R, yT)-(R, yBot)", "dot (L, ym)", "dot (R, ym)"};
    // Without g, G is 0 and m2 stacks under m3 in the first column: 7 = 0.25 + 3 + W1 2 + W4 1.5 +
    // 0.25, height 3.5 = T 1.5 + Bh 2.
    checkStretched(item, joined({{"let T = max(H3, H4)", "let Bh = max(H1, H2, 0)", "let G = 0"}, TOP_NAMED, shared,
                                 {"m3 at (L, y) size max(W3, W2)·ux x T·uy",
                                  "m2 at (L, y + T·uy) size max(W3, W2)·ux x Bh·uy",
                                  "m1 at (L + max(W3, W2)·ux, y + T·uy) size W1·ux x Bh·uy, side s1",
                                  "m4 at (L + (max(W3, W2) + W1)·ux, y) size W4·ux x T·uy",
                                  "line (L + max(W3, W2)·ux, yT)-(L + (max(W3, W2) + W1)·ux, yT)",
                                  "line (L + (max(W3, W2) + W1/2)·ux, yT)-(L + (max(W3, W2) + W1/2)·ux, y + T·uy)",
                                  "line (R, yBot)-(R − W4·ux, yBot)",
                                  "dot (L + (max(W3, W2) + W1/2)·ux, yT)"}}));
    // Mirrored, m1 moves right of m4 and the shared column (m3 over m2) goes to its right, both
    // flipped; T and Bh list their terms in the new order.
    checkStretched(reversed(item),
                   joined({{"let T = max(H4, H3)", "let Bh = max(H1, 0, H2)", "let G = 0"}, TOP_NAMED, shared,
                           {"flip(m4) at (L, y) size W4·ux x T·uy",
                            "m1 at (L + W4·ux, y + T·uy) size W1·ux x Bh·uy, side mirror(s1)",
                            "flip(m3) at (L + (W4 + W1)·ux, y) size max(W3, W2)·ux x T·uy",
                            "flip(m2) at (L + (W4 + W1)·ux, y + T·uy) size max(W3, W2)·ux x Bh·uy",
                            "line (L + W4·ux, yT)-(L + (W4 + W1)·ux, yT)",
                            "line (L + (W4 + W1/2)·ux, yT)-(L + (W4 + W1/2)·ux, y + T·uy)",
                            "line (L, yBot)-(L + W4·ux, yBot)",
                            "dot (L + (W4 + W1/2)·ux, yT)"}}));
}

TEST_F(SingleBlockTest, FullDiamondJoinsXsRightPostThroughB) {  // "◆": X, g, a, b, p, q
    const std::string item =
        add("拟组件2○◆拟组件3∧◆拟组件4∧◆拟组件5∧◆电阻1∧◆电阻2∧", 3 + 1 + 2 + 1.5 + 0.5, 1 + 2 + 1.5, "左");
    // 8 x 4.5 cells in 768 x 252 pixels gives ux = 96, uy = 56, so yBot = 40 + 3.75·56 = 250 and
    // the expected wire runs from 342 to 438.
    const LayoutDrawing d = recordLayout(item, table, 30, 40, 768, 252);
    ASSERT_EQ(d.children.size(), 6u);
    // a (3 x 1) at the bottom left; the left-post wire runs under g from a's
    // right end; no wire joins X's right post, b reaches it.
    const int L = 30 + 24, c1 = 3 * 96, yBot = 40 + static_cast<int>((1 + 2 + 1.5 / 2) * 56);
    std::vector<Segment> bottom;
    // Only horizontal wires on the bottom row's middle are kept.
    for (const Segment& s : d.wires)
        if (s.y1 == yBot && s.y2 == yBot) bottom.push_back(s);
    // Exactly one such wire, so nothing else on that row reaches the right post.
    EXPECT_EQ(bottom, (std::vector<Segment>{{L + c1, yBot, L + c1 + 96, yBot}}));
}

// ---------------------------------------------------------------------------
// "≮" ... "∽"

TEST_F(SingleBlockTest, BottomJunctionChildOrdersUnderBothMarks) {
    // Each case gives the parts after X as space-separated role letters and the expected
    // left-to-right child order under each mark.
    struct Case {
        const char* type;
        const char* roles;  // the members after X
        const char* forward;
        const char* reversed;
    };
    const std::vector<Case> cases = {
        {"≮", "s t", "X s t", "t X s"},           {"∪", "p s t", "s p X t", "t X s p"},
        {"∝", "q s t", "s X t q", "t q X s"},     {"≌", "p q s t", "s p X t q", "t q X s p"},
        {"≯", "r s t", "s r X t", "t r X s"},     {"∩", "r p s t", "s p r X t", "t r X s p"},
        {"∞", "r q s t", "s r X t q", "t q r X s"}, {"∽", "r p q s t", "s p r X t q", "t q r X s p"},
    };
    table = withSource({});
    for (const Case& c : cases) {
        SCOPED_TRACE(gbkToUtf8(c.type));
        // Each role's part is named after it: 电阻p, 电阻q ...
        std::map<std::string, std::string> roleOf = {{"变阻器1", "X"}};
        // The type character separates each pair of members, e.g. 变阻器1○≮电阻s∧≮电阻t∧.
        std::string structure = std::string("变阻器1○") + c.type;
        int count = 0;
        for (const char* r = c.roles; *r; ++r) {
            if (*r == ' ') continue;
            const std::string part = std::string("电阻") + *r;
            roleOf[part] = std::string(1, *r);
            structure += (count++ ? std::string(c.type) : "") + part + "∧";
        }
        // Only child order, marks and sides are checked, so the record's size serves the frame
        // alone.
        const std::string item = add(structure, 5, 5, "左");
        for (bool flipped : {false, true}) {
            const LayoutDrawing d = recordLayout(flipped ? reversed(item) : item, table, 30, 40, 480, 280);
            std::string order;
            for (const ChildDraw& child : d.children) {
                // roleOf turns each child's part name back into its letter, so order reads like
                // the case strings, e.g. "s p X t" for ∪ forward.
                order += (order.empty() ? "" : " ") + roleOf[partNameOf(child.item)];
                const bool isBlock = partNameOf(child.item) == "变阻器1";
                // The last two bytes hold the mark in the source's encoding: the block keeps ○
                // under both marks while each part turns from ∧ to ∨ when mirrored.
                EXPECT_TEXT_EQ(child.item.substr(child.item.size() - 2), isBlock ? "○" : flipped ? "∨" : "∧");
                if (isBlock) {
                    // The block's side follows the mark.
                    EXPECT_TEXT_EQ(child.side, flipped ? "右" : "左");
                }
            }
            EXPECT_EQ(order, flipped ? c.reversed : c.forward);
        }
    }
}

// Bottom-junction rows from the top: q's row Q0, X's row RX, r's row Hr, the bottom row RB; cA,
// cB, cC are the column widths with xB and xC their borders, and each m-name is a row's middle.
const std::vector<std::string> BOTTOM_NAMED = {
    "let L = x + ux/4", "let R = x + w − ux/4", "let ym = y + h/2",  "let yX = y + Q0·uy", "let yR = yX + RX·uy",
    "let yB = yR + Hr·uy", "let mQ = y + Hq·uy/2", "let mX = yX + RX·uy/2", "let mR = yR + Hr·uy/2",
    "let mB = y + h − RB·uy/2", "let xB = L + cA·ux", "let xC = L + (cA + cB)·ux"};

TEST_F(SingleBlockTest, AllPartsBottomJunctionForwardAndMirrored) {  // "∽": X, r, p, q, s, t
    // r = 拟组件3 (1 x 2), p = 拟组件4 (3 x 1), q = 拟组件5 (1.5 x 1.5),
    // s = 电阻1, t = 拟组件3.
    const std::string item =
        add("拟组件2○∽拟组件3∧∽拟组件4∨∽拟组件5∧∽电阻1∧∽拟组件3∨", 3 + 2 + 1.5 + 0.5, 1.5 + 1 + 2 + 2, "左");
    // 7 = cA 3 + cB 2 + cC 1.5 + 0.5 and 6.5 = Q0 1.5 + RX 1 + Hr 2 + RB 2; s and p share column
    // A, r and X column B, t and q column C.
    const std::vector<std::string> sizes = {
        "let cA = max(W3, W5)", "let cB = max(W1, W2, 0)", "let cC = max(W4, W6)", "let Q0 = H4", "let Hq = H4",
        "let RX = max(H1, H3)", "let Hr = H2", "let RB = max(H5, H6)"};
    // LB and LD are filled per listing because which of mX and ym lies higher decides where the
    // left bus starts and where its dot goes.
    const std::vector<std::string> wires = {
        "line (x, ym)-(L, ym)",
        "line (x + w, ym)-(R, ym)",
        "line (L, {LB})-(L, mB)",
        "line (R, mQ)-(R, mB)",
        "line (xB + cB·ux/2, mQ)-(xB + cB·ux/2, yX)",
        "line (xB + cB·ux/2, mQ)-(xC, mQ)",
        "line (xC, mX)-(xC, mR)",
        "line (xB, mR)-(xB, mB)",
        "line (xB, mB)-(xC, mB)",
        "dot (xB, mB)",
        "dot (R, ym)",
        "dot (L, {LD})"};
    // X's row middle (y + 3·uy) lies above ym (y + 3.25·uy): the left bus
    // starts at mX and the left dot is at ym.
    const auto forwardChildren = std::vector<std::string>{
        "{S} at (L, yB) size cA·ux x RB·uy", "{P} at (L, yX) size cA·ux x RX·uy",
        "{R} at (xB, yR) size cB·ux x Hr·uy", "m1 at (xB, yX) size cB·ux x RX·uy, side {s}",
        "{T} at (xC, yB) size cC·ux x RB·uy", "{Q} at (xC, y) size cC·ux x Hq·uy"};
    checkStretched(item, joined({sizes, BOTTOM_NAMED,
                                 filled(forwardChildren, {{"S", "m5"}, {"P", "m3"}, {"R", "m2"}, {"s", "s1"},
                                                          {"T", "m6"}, {"Q", "m4"}}),
                                 filled(wires, {{"LB", "mX"}, {"LD", "ym"}})}));
    // Mirrored, children come in reverse column order, C then B then A, and each part is flipped;
    // the wires stay as listed after mirror x.
    const std::vector<std::string> reversedChildren = {
        "{T} at (xC, yB) size cC·ux x RB·uy", "{Q} at (xC, y) size cC·ux x Hq·uy",
        "{R} at (xB, yR) size cB·ux x Hr·uy", "m1 at (xB, yX) size cB·ux x RX·uy, side {s}",
        "{S} at (L, yB) size cA·ux x RB·uy", "{P} at (L, yX) size cA·ux x RX·uy"};
    checkStretched(reversed(item),
                   joined({sizes, BOTTOM_NAMED, {"mirror x"},
                           filled(reversedChildren, {{"S", "flip(m5)"}, {"P", "flip(m3)"}, {"R", "flip(m2)"},
                                                     {"s", "mirror(s1)"}, {"T", "flip(m6)"}, {"Q", "flip(m4)"}}),
                           filled(wires, {{"LB", "mX"}, {"LD", "ym"}})}));
}

TEST_F(SingleBlockTest, RightPostPartForwardAndMirrored) {  // "≯": X, r, s, t
    // No q, so Q0 falls back to 1/8 and Hq to 0: height 4.625 = 0.125 + RX 1 + Hr 2 + RB 1.5,
    // width 7 = 3 + 2 + 1.5 + 0.5.
    const std::string item = add("拟组件2●≯拟组件3∧≯拟组件4∧≯拟组件5∨", 3 + 2 + 1.5 + 0.5, 0.125 + 1 + 2 + 1.5, "右");
    // Absent roles enter each max as 0, so a row or column lacking them is set by the rest.
    const std::vector<std::string> sizes = {"let cA = max(0, W3)", "let cB = max(W1, W2, 0)", "let cC = max(0, W4)",
                                            "let Q0 = 1/8", "let Hq = 0", "let RX = max(H1, 0)", "let Hr = H2",
                                            "let RB = max(H3, H4)"};
    // With q absent the right post starts at y + uy/8, joined by a top wire from over column B's
    // centre; the left post starts at mX.
    const std::vector<std::string> wires = {
        "line (x, ym)-(L, ym)", "line (x + w, ym)-(R, ym)", "line (L, mX)-(L, mB)", "line (R, y + uy/8)-(R, mB)",
        "line (xB + cB·ux/2, y + uy/8)-(R, y + uy/8)", "line (L, mX)-(xB, mX)", "line (xC, mX)-(xC, mR)",
        "line (xB, mR)-(xB, mB)", "line (xB, mB)-(xC, mB)", "dot (xB, mB)", "dot (R, ym)", "dot (L, ym)"};
    checkStretched(item, joined({sizes, BOTTOM_NAMED,
                                 {"m3 at (L, yB) size cA·ux x RB·uy", "m2 at (xB, yR) size cB·ux x Hr·uy",
                                  "m1 at (xB, yX) size cB·ux x RX·uy, side s1", "m4 at (xC, yB) size cC·ux x RB·uy"},
                                 wires}));
    // Reversed: r flipped, J and X's left-post wire mirrored.
    checkStretched(reversed(item),
                   joined({sizes, BOTTOM_NAMED, {"mirror x"},
                           {"flip(m4) at (xC, yB) size cC·ux x RB·uy", "flip(m2) at (xB, yR) size cB·ux x Hr·uy",
                            "m1 at (xB, yX) size cB·ux x RX·uy, side mirror(s1)",
                            "flip(m3) at (L, yB) size cA·ux x RB·uy"},
                           wires}));
}

TEST_F(SingleBlockTest, PlainBottomJunctionWithOneCellMembers) {  // "≮"
    table = withSource({});
    // Three one-cell members: 2.5 = cA 0 + cB 1 + cC 1 + 0.5, and 2.125 = 1/8 + RX 1 + RB 1.
    const std::string item = add("变阻器1○≮电阻1∧≮电阻2∧", 2.5, 2.125, "左");
    // With no p, s takes column B's width at L.
    checkStretched(item, joined({{"let cA = 0", "let cB = max(W1, 0, W2)", "let cC = W3", "let Q0 = 1/8",
                                  "let Hq = 0", "let RX = H1", "let Hr = 0", "let RB = max(H2, H3)"},
                                 BOTTOM_NAMED,
                                 {"m1 at (xB, yX) size cB·ux x RX·uy, side s1", "m2 at (L, yB) size cB·ux x RB·uy",
                                  "m3 at (xC, yB) size cC·ux x RB·uy", "line (x, ym)-(L, ym)",
                                  "line (x + w, ym)-(R, ym)", "line (L, mX)-(L, mB)",
                                  "line (R, y + uy/8)-(R, mB)", "line (xB + cB·ux/2, y + uy/8)-(R, y + uy/8)",
                                  "line (xC, mX)-(xC, mB)", "dot (xC, mB)", "dot (R, ym)", "dot (L, ym)"}}));
    // J = (L + ux, mB).
    const LayoutDrawing d = recordLayout(item, table, 30, 40, 240, 119);
    // 240 x 119 pixels over 2.5 x 2.125 cells gives ux = 96, uy = 56: J at L + 96 = 150, y = 40 +
    // 119 − 28; dots[0] is the listing's first dot, (xC, mB).
    EXPECT_EQ(d.dots[0], (DotAt{30 + 24 + 96, static_cast<int>(40 + 119 - 56.0 / 2)}));
}

TEST_F(SingleBlockTest, TallMiddlePartMovesTheLeftBusAndDot) {
    // q three cells high: X's row middle lies below ym, so the left bus
    // starts at ym and the left dot sits at (L, mX); one cell high: the
    // other way round.
    table = withSource({composite("拟组件2", "电阻1∧-电阻2∧-电阻3∧", 1, 3)});
    for (const char* type : {"∝", "≌"}) {
        for (bool tall : {true, false}) {
            SCOPED_TRACE(std::string(gbkToUtf8(type)) + (tall ? " tall" : " short"));
            // Both types have q; ≌ also puts p ahead of it.
            const bool withP = std::string(type) == "≌";
            const std::string q = tall ? "拟组件2∧" : "电阻4∧";
            // Members in order: block, p (≌ only), q, then 电阻6 and 电阻7.
            const std::string structure = std::string("变阻器1○") + type + (withP ? "电阻5∧" + std::string(type) : "") +
                                          q + type + "电阻6∧" + type + "电阻7∧";
            const double qh = tall ? 3 : 1;
            // p adds a column to the width; height is q's row plus two one-cell rows.
            const std::string item = add(structure, withP ? 3.5 : 2.5, qh + 1 + 1, "左");
            const DiagramFrame f = makeDiagramFrame(item, table, 30, 40, (withP ? 3.5 : 2.5) * 96, (qh + 2) * 56, 0, 0, "");
            // Drawn at the frame's own size, so ym and mB below follow f.h.
            const LayoutDrawing d = recordLayout(item, table, 30, 40, f.w, f.h);
            // ux = 96 and uy = 56; mX is the middle of X's row under q's qh rows. With f.h = (qh +
            // 2)·56, tall gives mX = 236 below ym = 180, short gives mX = 124 above ym = 152.
            const int L = 30 + 24, ym = static_cast<int>(40 + f.h / 2), mX = static_cast<int>(40 + (qh + 0.5) * 56);
            const int mB = static_cast<int>(40 + f.h - 28);
            // The left bus runs from the higher of ym and mX down to mB.
            EXPECT_NE(std::find(d.wires.begin(), d.wires.end(), Segment{L, tall ? ym : mX, L, mB}), d.wires.end());
            // The left dot is the last one drawn and sits at the lower of the two.
            EXPECT_EQ(d.dots.back(), (DotAt{L, tall ? mX : ym}));
        }
    }
}

}  // namespace
}  // namespace tess::testing
