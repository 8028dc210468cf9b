// The block-pair layouts drawn as rows: both ends on outer posts ("θ" to
// "τ"), the first end on a middle post ("η" to "υ") and the crossed middle
// posts ("ㄊ"), one level deep against their listings.
#include <gtest/gtest.h>

#include "tests/diagram/drawing/pair_fixture.hpp"

namespace tess::testing {
namespace {

// ---------------------------------------------------------------------------
// Call orders, sides and postLeadDown of every type under every mark

TEST(PairRowCallOrders, OuterPostTypes) {
    // Side by side: both middle posts lead up.
    checkCallOrders({{"θ", "AB", "AB", "BA"},
                     {"μ", "AhB", "AhB", "BhA"},
                     {"ν", "AvB", "AvB", "BvA"},
                     {"σ", "AvhB", "AvhB", "BhvA"}},
                    {0, 0});
    // Stepped: A's middle post leads down.
    checkCallOrders({{"ι", "AB", "AB", "BA"}, {"ξ", "ArB", "ArB", "BrA"}, {"τ", "ArlB", "ArlB", "BlrA"}},
                    {1, 0});
}

// In every other entry the third order is the second reversed. ρ instead keeps d after B in both,
// "AuBd" and "BuAd".
TEST(PairRowCallOrders, MiddlePostTypes) {
    checkCallOrders({{"η", "AB", "AB", "BA"},
                     {"λ", "AdB", "AdB", "BdA"},
                     {"ρ", "AudB", "AuBd", "BuAd"},
                     {"κ", "AB", "AB", "BA"},
                     {"π", "ArB", "ArB", "BrA"},
                     {"ο", "AlB", "AlB", "BlA"},
                     {"υ", "ArlB", "ArlB", "BlrA"}},
                    {0, 0});
}

// ㄊ passes {1, 0}, as the stepped outer-post types do, while every middle-post type passes {0, 0}.
TEST(PairRowCallOrders, CrossedMiddlePosts) { checkCallOrders({{"ㄊ", "AB", "AB", "BA"}}, {1, 0}); }

TEST(PairRowCallOrders, AnotherMarkDrawsNothingAtAll) {
    for (const std::string type : {"θ", "ν", "ι", "τ", "η", "ρ", "κ", "υ", "ㄊ"}) {
        PairTable t;
        // Nine types built from the same four member names, at 6 by 4 cells in a 576 by 224
        // rectangle (96 by 56 pixels a cell), must draw no child, wire or dot under ◎, ○ or ●.
        const std::string name = t.pair(structureOf(type, {"变阻器1○", "电阻1∧", "电阻2∧", "变阻器2●"}), "左+右", 6, 4);
        for (const std::string mark : {"◎", "○", "●"}) {
            const LayoutDrawing drawn = recordLayout(name + mark, t.table, 30, 30, 576, 224);
            EXPECT_TRUE(drawn.children.empty() && drawn.wires.empty() && drawn.dots.empty()) << gbkToUtf8(type);
        }
    }
}

// ---------------------------------------------------------------------------
// Both ends on outer posts

class OuterPostTest : public PairLayoutTest {};

TEST_F(OuterPostTest, ThetaWithUnitBlocks) {
    PairTable t;
    const std::string name = t.pair("变阻器1○θ变阻器2○", "左+右", 2, 1.125);
    table = t.table;
    // 192/2 = 96 and 63/1.125 = 56 pixels a cell. Each block is inset uy/16 from the top and is h
    // − uy/8 high, and one wire joins their centres along that line. The reversed check passes
    // WireDirection::Undirected, where the other checks use the default.
    check(name + "∧", 30, 40, 192, 63,
          {"m1 at (x, y + uy/16) size ux x (h − uy/8), pld 0, side s1",
           "m2 at (x + ux, y + uy/16) size ux x (h − uy/8), pld 0, side s2",
           "line (x + ux/2, y + uy/16)-(x + 1.5·ux, y + uy/16)"});
    // Reversed: B first at x, both sides mirrored.
    check(name + "∨", 30, 40, 192, 63,
          {"m2 at (x, y + uy/16) size ux x (h − uy/8), pld 0, side mirror(s2)",
           "m1 at (x + ux, y + uy/16) size ux x (h − uy/8), pld 0, side mirror(s1)",
           "line (x + ux/2, y + uy/16)-(x + 1.5·ux, y + uy/16)"},
          WireDirection::Undirected);
}

TEST_F(OuterPostTest, MuRowWithUnequalCells) {
    PairTable t;
    const std::string A = t.member(2, 1.5), n = t.member(1, 1), B = t.member(1.5, 2);
    const std::string name = t.pair(A + "●μ" + n + "∨μ" + B + "●", "右+左", 4.5, 2.125);
    table = t.table;
    // Widths 2 + 1 + 1.5 fill the 4.5 cells exactly, so the row starts at x with no margin.
    check(name + "∧", 30, 40, 437, 119,
          {"let Hrow = max(H1, H2, H3)",
           "m1 at (x, y + uy/16) size W1·ux x Hrow·uy, pld 0, side s1",
           "m2 at (x + W1·ux, y + uy/16) size W2·ux x Hrow·uy",
           "m3 at (x + (W1 + W2)·ux, y + uy/16) size W3·ux x Hrow·uy, pld 0, side s2",
           "line (x + W1·ux/2, y + uy/16)-(x + (W1 + W2 + W3/2)·ux, y + uy/16)"});
    // Under "∨" each x becomes MX − x′ − width with MX = 2·x + w. For m1 that is 60 + 437 − 30 −
    // 2·ux, and the inner member is flipped.
    check(name + "∨", 30, 40, 437, 119,
          {"let Hrow = max(H1, H2, H3)", "let MX = 2·x + w",
           "m3 at (MX − (x + (W1 + W2)·ux) − W3·ux, y + uy/16) size W3·ux x Hrow·uy, pld 0, side mirror(s2)",
           "flip(m2) at (MX − (x + W1·ux) − W2·ux, y + uy/16) size W2·ux x Hrow·uy",
           "m1 at (MX − x − W1·ux, y + uy/16) size W1·ux x Hrow·uy, pld 0, side mirror(s1)",
           "line (MX − x − W1·ux/2, y + uy/16)-(MX − (x + (W1 + W2 + W3/2)·ux), y + uy/16)"});
}

// σ: A 2 x 1.5, nv 1 x 1.25, nh 2.5 x 1, B 1.5 x 2 in a stretched rectangle.
class SigmaTest : public OuterPostTest {
protected:
    std::string name;
    void SetUp() override {
        // Each σ test gets a fresh table and the shared lets: c is the column of nv over nh, D the
        // lower row's height, and L and R the outer posts a quarter cell in. Totals are 1/4 + 2 +
        // 2.5 + 1.5 + 1/4 = 6.5 cells wide and 1.25 + 2 = 3.25 high, about 94.9 by 55.7 pixels a
        // cell.
        OuterPostTest::SetUp();
        PairTable t;
        const std::string A = t.member(2, 1.5), nv = t.member(1, 1.25), nh = t.member(2.5, 1);
        const std::string B = t.member(1.5, 2);
        name = t.pair(A + "○σ" + nv + "∧σ" + nh + "∨σ" + B + "○", "左+右", 6.5, 3.25);
        table = t.table;
        measures = {
            "let c = max(W2, W3)", "let D = max(H1, H3, H4)", "let Hnv = H2", "let L = x + ux/4",
            "let R = x + w − ux/4", "let ym = y + h/2", "let MX = 2·x + w"};
    }
};

TEST_F(SigmaTest, ForwardListing) {
    // nv sits above nh in column c, and A and B sit beside nh in the lower row. Each middle post
    // rises from its member's centre to nv's centre line, then turns toward the column: A to its
    // right edge, B to its left edge at L + (W1 + c)·ux.
    check(name + "∧", 30, 40, 617, 181,
          with({"m1 at (L, y + Hnv·uy) size W1·ux x D·uy, pld 0, side s1",
                "m2 at (L + W1·ux, y) size c·ux x Hnv·uy",
                "m3 at (L + W1·ux, y + Hnv·uy) size c·ux x D·uy",
                "m4 at (L + (W1 + c)·ux, y + Hnv·uy) size W4·ux x D·uy, pld 0, side s2",
                "line (x, ym)-(L, ym)", "line (x + w, ym)-(R, ym)",
                "line (L, ym)-(L, y + (Hnv + D/2)·uy)", "line (R, ym)-(R, y + (Hnv + D/2)·uy)",
                "line (X(m1) + W1·ux/2, y + Hnv·uy/2)-(X(m1) + W1·ux/2, y + Hnv·uy)",
                "line (X(m1) + W1·ux/2, y + Hnv·uy/2)-(X(m1) + W1·ux, y + Hnv·uy/2)",
                "line (X(m4) + W4·ux/2, y + Hnv·uy/2)-(X(m4) + W4·ux/2, y + Hnv·uy)",
                "line (X(m4) + W4·ux/2, y + Hnv·uy/2)-(L + (W1 + c)·ux, y + Hnv·uy/2)"}));
}

TEST_F(SigmaTest, ReversedIsTheMirrorWithTheMiddlePostWiresKeepingTheirForm) {
    // Members are reflected about MX and listed from B. The middle-post wires are built afresh
    // from each member's drawn integer x, not reflected.
    check(name + "∨", 30, 40, 617, 181,
          with({"m4 at (MX − (L + (W1 + c)·ux) − W4·ux, y + Hnv·uy) size W4·ux x D·uy, pld 0, side mirror(s2)",
                "flip(m3) at (MX − (L + W1·ux) − c·ux, y + Hnv·uy) size c·ux x D·uy",
                "flip(m2) at (MX − (L + W1·ux) − c·ux, y) size c·ux x Hnv·uy",
                "m1 at (MX − L − W1·ux, y + Hnv·uy) size W1·ux x D·uy, pld 0, side mirror(s1)",
                "line (MX − x, ym)-(MX − L, ym)", "line (MX − (x + w), ym)-(MX − R, ym)",
                "line (MX − L, ym)-(MX − L, y + (Hnv + D/2)·uy)",
                "line (MX − R, ym)-(MX − R, y + (Hnv + D/2)·uy)",
                // A, on the right: its centre from its integer x, its wire to
                // its left edge in reals.
                "line (X(m1) + W1·ux/2, y + Hnv·uy/2)-(X(m1) + W1·ux/2, y + Hnv·uy)",
                "line (X(m1) + W1·ux/2, y + Hnv·uy/2)-(L + (W4 + c)·ux, y + Hnv·uy/2)",
                // B, on the left: its right edge from its integer x.
                "line (X(m4) + W4·ux/2, y + Hnv·uy/2)-(X(m4) + W4·ux/2, y + Hnv·uy)",
                "line (X(m4) + W4·ux/2, y + Hnv·uy/2)-(X(m4) + W4·ux, y + Hnv·uy/2)"}));
}

TEST_F(OuterPostTest, NuReversedWithATwoCellBlock) {
    PairTable t;
    const std::string A = t.member(2, 1), nv = t.member(1, 1);
    const std::string name = t.pair(A + "○ν" + nv + "∧ν变阻器1●", "左+左", 4.5, 2);
    table = t.table;
    // Widths 1/4 + 1 + 1 + 2 + 1/4 = 4.5 and heights 1 + 1 = 2 give 96 by 56 pixels. Reversed, B
    // comes first at L and A last, both with mirrored sides.
    check(name + "∨", 30, 30, 432, 112,
          {"let L = x + ux/4", "let c = W2", "let ym = y + h/2",
           "m3 at (L, y + H2·uy) size ux x uy, pld 0, side mirror(s2)",
           "flip(m2) at (L + ux, y) size c·ux x H2·uy",
           "m1 at (L + (1 + c)·ux, y + H2·uy) size 2·ux x uy, pld 0, side mirror(s1)",
           "line (x, ym)-(L, ym)", "line (x + w, ym)-(x + w − ux/4, ym)",
           "line (L, ym)-(L, y + 1.5·uy)", "line (x + w − ux/4, ym)-(x + w − ux/4, y + 1.5·uy)",
           // B's middle post to its right edge, A's to its left edge.
           "line (L + ux/2, y + uy/2)-(L + ux/2, y + uy)", "line (L + ux/2, y + uy/2)-(L + ux, y + uy/2)",
           "line (L + (2 + c)·ux, y + uy/2)-(L + (2 + c)·ux, y + uy)",
           "line (L + (2 + c)·ux, y + uy/2)-(L + (1 + c)·ux, y + uy/2)",
           // The inner end posts joined under nv.
           "line (x + w − ux/4 − 2·ux, y + 1.5·uy)-(x + w − ux/4 − (2 + c)·ux, y + 1.5·uy)"});
}

TEST_F(OuterPostTest, XiWithATallBlock) {
    PairTable t;
    const std::string B = t.member(1, 2);
    const std::string name = t.pair("变阻器1○ξ电阻1∧ξ" + B + "●", "左+左", 3.5, 3);
    table = t.table;
    // B, 1 by 2, makes 3.5 by 3 cells at 96 by 56 pixels. B starts one row down at 86 and is 112
    // high.
    const LayoutDrawing drawn = record(name + "∧", 30, 30, 336, 168);
    ASSERT_EQ(drawn.children.size(), 3u);
    // B is 2·uy high and ends at the bottom edge.
    EXPECT_EQ(drawn.children[2].y, 30 + 56);
    EXPECT_DOUBLE_EQ(drawn.children[2].h, 112);
    // A's middle post runs down, then under nr to B's left end.
    const int left = 30 + 24, lower = 30 + 56 + 56;
    EXPECT_NE(std::find(drawn.wires.begin(), drawn.wires.end(), Segment{left + 48, 86, left + 48, lower}),
              drawn.wires.end());
    EXPECT_NE(std::find(drawn.wires.begin(), drawn.wires.end(), Segment{left + 48, lower, left + 192, lower}),
              drawn.wires.end());
}

// τ: A 2 x 1.5, nr 3 x 1, nl 1 x 1.25, B 1 x 2.
class TauTest : public OuterPostTest {
protected:
    std::string name;
    void SetUp() override {
        OuterPostTest::SetUp();
        PairTable t;
        const std::string A = t.member(2, 1.5), nr = t.member(3, 1), nl = t.member(1, 1.25);
        const std::string B = t.member(1, 2);
        // Totals are 1/4 + 2 + max(3, 1) + 1 + 1/4 = 6.5 wide and max(1.5, 1) + max(2, 1.25) = 3.5
        // high, about 94.9 by 56.3 pixels a cell.
        name = t.pair(A + "●τ" + nr + "∧τ" + nl + "∨τ" + B + "○", "右+右", 6.5, 3.5);
        table = t.table;
        measures = {
            "let c = max(W2, W3)", "let U = max(H1, H2)", "let D = max(H4, H3)", "let L = x + ux/4",
            "let R = x + w − ux/4", "let ym = y + h/2", "let MX = 2·x + w"};
    }
};

TEST_F(TauTest, ForwardListing) {
    // A's post runs from A's bottom down to the lower row's centre line, then to A's right edge.
    // B's post runs from the column's right edge at U/2 to B's centre, then down to B's top.
    const std::vector<std::string> listing = with(
        {"m1 at (L, y) size W1·ux x U·uy, pld 1, side s1", "m2 at (L + W1·ux, y) size c·ux x U·uy",
          "m3 at (L + W1·ux, y + U·uy) size c·ux x D·uy",
          "m4 at (L + (W1 + c)·ux, y + U·uy) size W4·ux x D·uy, pld 0, side s2",
          "line (x, ym)-(L, ym)", "line (x + w, ym)-(R, ym)", "line (L, ym)-(L, y + U·uy/2)",
          "line (R, ym)-(R, y + (U + D/2)·uy)",
          "line (L + W1·ux/2, y + U·uy)-(L + W1·ux/2, y + (U + D/2)·uy)",
          "line (L + W1·ux/2, y + (U + D/2)·uy)-(L + W1·ux, y + (U + D/2)·uy)",
          "line (L + (W1 + c)·ux, y + U·uy/2)-(L + (W1 + c + W4/2)·ux, y + U·uy/2)",
          "line (L + (W1 + c + W4/2)·ux, y + U·uy/2)-(L + (W1 + c + W4/2)·ux, y + U·uy)"});
    check(name + "∧", 30, 40, 617, 197, listing);
    // nr and nl are both three cells wide; B's middle post is reached at
    // L + (WA + 3 + 1/2)·ux.
    const LayoutDrawing drawn = record(name + "∧", 30, 40, 617, 197);
    // c = max(3, 1) = 3, so nl is as wide as nr even though it holds one cell.
    EXPECT_DOUBLE_EQ(drawn.children[1].w, 3 * 617 / 6.5);
    EXPECT_DOUBLE_EQ(drawn.children[2].w, 3 * 617 / 6.5);
}

TEST_F(TauTest, ReversedIsTheExactMirror) {
    // Every forward coordinate is reflected as MX − value, and every member except A and B is
    // flipped.
    const std::vector<std::string> listing = with(
        {"m4 at (MX − (L + (W1 + c)·ux) − W4·ux, y + U·uy) size W4·ux x D·uy, pld 0, side mirror(s2)",
          "flip(m3) at (MX − (L + W1·ux) − c·ux, y + U·uy) size c·ux x D·uy",
          "flip(m2) at (MX − (L + W1·ux) − c·ux, y) size c·ux x U·uy",
          "m1 at (MX − L − W1·ux, y) size W1·ux x U·uy, pld 1, side mirror(s1)",
          "line (MX − x, ym)-(MX − L, ym)", "line (MX − (x + w), ym)-(MX − R, ym)",
          "line (MX − L, ym)-(MX − L, y + U·uy/2)", "line (MX − R, ym)-(MX − R, y + (U + D/2)·uy)",
          "line (MX − (L + W1·ux/2), y + U·uy)-(MX − (L + W1·ux/2), y + (U + D/2)·uy)",
          "line (MX − (L + W1·ux/2), y + (U + D/2)·uy)-(MX − (L + W1·ux), y + (U + D/2)·uy)",
          "line (MX − (L + (W1 + c)·ux), y + U·uy/2)-(MX − (L + (W1 + c + W4/2)·ux), y + U·uy/2)",
          "line (MX − (L + (W1 + c + W4/2)·ux), y + U·uy/2)-(MX − (L + (W1 + c + W4/2)·ux), y + U·uy)"});
    check(name + "∨", 30, 40, 617, 197, listing);
}

// ---------------------------------------------------------------------------
// The first end on a middle post

class MiddlePostTest : public PairLayoutTest {};

TEST_F(MiddlePostTest, EtaWithUnitBlocks) {
    PairTable t;
    const std::string name = t.pair("变阻器1◎η变阻器2◎", "左+右", 3, 1.25);
    table = t.table;
    // Widths 1/2 + 1 + 1 + 1/2 = 3 and heights 1/8 + 1 + 1/8 = 1.25 give 96 by 56 pixels. Yl = 30
    // + 1.1875·56 = 96.5 equals 30 + 70 − 3.5, and both truncate to 96. The middle posts drop from
    // A's left and B's right edges to Yl and join there.
    check(name + "∧", 30, 30, 288, 70,
          {"let L = x + ux/4", "let R = x + w − ux/4", "let ym = y + h/2", "let xA = x + ux/2",
           "let mid = y + (1/8 + 1/2)·uy", "let Yl = y + (3/16 + 1)·uy",
           "m1 at (xA, y + uy/8) size ux x uy, pld 0, side s1",
           "m2 at (x + 1.5·ux, y + uy/8) size ux x uy, pld 0, side s2",
           "line (x, ym)-(L, ym)", "line (x + w, ym)-(R, ym)", "line (L, ym)-(L, y + uy/8)",
           "line (R, ym)-(R, y + uy/8)", "line (L, y + uy/8)-(xA + ux/2, y + uy/8)",
           "line (R, y + uy/8)-(x + w − ux/2 − ux/2, y + uy/8)", "line (xA, mid)-(xA, Yl)",
           "line (x + w − ux/2, mid)-(x + w − ux/2, Yl)", "line (xA, Yl)-(x + w − ux/2, Yl)"});
    // The bottom wire lies a sixteenth of a cell above the bottom edge.
    EXPECT_EQ(record(name + "∧", 30, 30, 288, 70).wires.back().y1, static_cast<int>(30 + 70 - 56.0 / 16));
}

TEST_F(MiddlePostTest, LambdaListing) {
    PairTable t;
    const std::string A = t.member(2, 1.5), nd = t.member(1, 1.25), B = t.member(1.5, 2);
    const std::string name = t.pair(A + "◎λ" + nd + "∨λ" + B + "◎", "左+右", 5.5, 3.375);
    table = t.table;
    // Hrow = max(1.5, 2) = 2 gives a height of 1/8 + 2 + 1.25 = 3.375, and the width is 1/2 + 2 +
    // 1 + 1.5 + 1/2 = 5.5. The middle posts drop to nd's centre line Yl and run inward along it to
    // nd's edges.
    check(name + "∧", 30, 40, 531, 190,
          {"let L = x + ux/4", "let R = x + w − ux/4", "let ym = y + h/2", "let xA = x + ux/2",
           "let Hrow = max(H1, H3)", "let mid = y + (1/8 + Hrow/2)·uy", "let Yl = y + (1/8 + Hrow + H2/2)·uy",
           "m1 at (xA, y + uy/8) size W1·ux x Hrow·uy, pld 0, side s1",
           "m2 at (xA + W1·ux, y + (1/8 + Hrow)·uy) size W2·ux x H2·uy",
           "m3 at (xA + (W1 + W2)·ux, y + uy/8) size W3·ux x Hrow·uy, pld 0, side s2",
           "line (x, ym)-(L, ym)", "line (x + w, ym)-(R, ym)", "line (L, ym)-(L, y + uy/8)",
           "line (R, ym)-(R, y + uy/8)", "line (L, y + uy/8)-(xA + W1·ux/2, y + uy/8)",
           "line (R, y + uy/8)-(x + w − ux/2 − W3·ux/2, y + uy/8)",
           "line (xA + W1·ux, mid)-(xA + (W1 + W2)·ux, mid)", "line (xA, mid)-(xA, Yl)",
           "line (x + w − ux/2, mid)-(x + w − ux/2, Yl)", "line (xA, Yl)-(xA + W1·ux, Yl)",
           "line (x + w − ux/2, Yl)-(x + w − ux/2 − W3·ux, Yl)"});
}

TEST_F(MiddlePostTest, RhoWithAWideLowerLink) {
    // nd four cells wide under a row of three one-cell members.
    PairTable t;
    const std::string nu = t.member(1, 1.5), nd = t.member(4, 1);
    // m3 takes max(W3, W1 + W2 + W4) = max(4, 3) = 4, so the width is 1/2 + 4 + 1/2 = 5 cells of
    // 96 pixels and the height 1/8 + 1.5 + 1 = 2.625 rows of 56.
    const std::string name = t.pair("变阻器1◎ρ" + nu + "∧ρ" + nd + "∧ρ变阻器2◎", "左+右", 5, 2.625);
    table = t.table;
    measures = {
        "let L = x + ux/4", "let R = x + w − ux/4", "let ym = y + h/2", "let xA = x + ux/2",
        "let Hrow = max(H1, H2, H4)", "let mid = y + (1/8 + Hrow/2)·uy",
        "let Yl = y + (1/8 + Hrow + H3/2)·uy", "let MX = 2·x + w"};
    const std::vector<std::string> forward = with(
        {"m1 at (xA, y + uy/8) size W1·ux x Hrow·uy, pld 0, side s1",
          "m2 at (xA + W1·ux, y + uy/8) size W2·ux x Hrow·uy",
          "m4 at (xA + (W1 + W2)·ux, y + uy/8) size W4·ux x Hrow·uy, pld 0, side s2",
          "m3 at (xA, y + (1/8 + Hrow)·uy) size max(W3, W1 + W2 + W4)·ux x H3·uy",
          "line (x, ym)-(L, ym)", "line (x + w, ym)-(R, ym)", "line (L, ym)-(L, y + uy/8)",
          "line (R, ym)-(R, y + uy/8)", "line (L, y + uy/8)-(xA + W1·ux/2, y + uy/8)",
          "line (R, y + uy/8)-(xA + (W1 + W2 + W4/2)·ux, y + uy/8)", "line (xA, mid)-(xA, Yl)",
          "line (x + w − ux/2, mid)-(x + w − ux/2, Yl)",
          "line (x + w − ux/2, mid)-(xA + (W1 + W2 + W4)·ux, mid)"});
    check(name + "∧", 30, 30, 480, 147, forward);
    const std::vector<std::string> reversed = with(
        {"m4 at (MX − (xA + (W1 + W2)·ux) − W4·ux, y + uy/8) size W4·ux x Hrow·uy, pld 0, side mirror(s2)",
          "flip(m2) at (MX − (xA + W1·ux) − W2·ux, y + uy/8) size W2·ux x Hrow·uy",
          "m1 at (MX − xA − W1·ux, y + uy/8) size W1·ux x Hrow·uy, pld 0, side mirror(s1)",
          "flip(m3) at (MX − xA − max(W3, W1 + W2 + W4)·ux, y + (1/8 + Hrow)·uy) size max(W3, W1 + W2 + W4)·ux x H3·uy",
          "line (MX − x, ym)-(MX − L, ym)", "line (MX − (x + w), ym)-(MX − R, ym)",
          "line (MX − L, ym)-(MX − L, y + uy/8)", "line (MX − R, ym)-(MX − R, y + uy/8)",
          "line (MX − L, y + uy/8)-(MX − (xA + W1·ux/2), y + uy/8)",
          "line (MX − R, y + uy/8)-(MX − (xA + (W1 + W2 + W4/2)·ux), y + uy/8)",
          "line (MX − xA, mid)-(MX − xA, Yl)", "line (MX − (x + w − ux/2), mid)-(MX − (x + w − ux/2), Yl)",
          "line (MX − (x + w − ux/2), mid)-(MX − (xA + (W1 + W2 + W4)·ux), mid)"});
    check(name + "∨", 30, 30, 480, 147, reversed);
    // The joining wire is one cell long: from B's right end to the right
    // vertical, and drawn reversed from the left vertical to B's left end.
    EXPECT_EQ(record(name + "∧", 30, 30, 480, 147).wires.back(), (Segment{462, 79, 366, 79}));
    // With MX = 540, 462 and 366 reflect to 78 and 174, and B, now first, starts at 174.
    const LayoutDrawing back = record(name + "∨", 30, 30, 480, 147);
    EXPECT_EQ(back.wires.back(), (Segment{78, 79, 174, 79}));
    EXPECT_EQ(back.children[0].x, 174);
}

// υ: A 1.5 x 1, nr 1 x 1.5, nl 1 x 1 (narrower than A and nr), B 1 x 2.
class UpsilonTest : public MiddlePostTest {
protected:
    std::string name;
    void SetUp() override {
        MiddlePostTest::SetUp();
        PairTable t;
        const std::string A = t.member(1.5, 1), nr = t.member(1, 1.5), nl = t.member(1, 1);
        const std::string B = t.member(1, 2);
        // e widens nl to max(1, 1.5 + 1) = 2.5. The width is 1/2 + 2.5 + 1 + 1/4 = 4.25 and the
        // height 1/8 + 1.5 + 2 = 3.625, about 96.7 by 56 pixels.
        name = t.pair(A + "◎υ" + nr + "∧υ" + nl + "∧υ" + B + "●", "右+左", 4.25, 3.625);
        table = t.table;
        measures = {
            "let L = x + ux/4", "let R = x + w − ux/4", "let ym = y + h/2", "let xA = x + ux/2",
            "let U = max(H1, H2)", "let D = max(H4, H3)", "let e = max(W3, W1 + W2)", "let MX = 2·x + w",
            "let upper = y + (1/8 + U/2)·uy", "let lower = y + (1/8 + U + D/2)·uy"};
    }
};

TEST_F(UpsilonTest, ForwardListing) {
    // A's middle post runs down at xA from the upper row's centre to the lower one. B's runs from
    // nr's right edge along upper to B's centre and down to B's top. The right outer post reaches
    // only from lower to ym.
    const std::vector<std::string> listing = with(
        {"m1 at (xA, y + uy/8) size W1·ux x U·uy, pld 0, side s1",
          "m2 at (xA + W1·ux, y + uy/8) size W2·ux x U·uy",
          "m3 at (xA, y + (1/8 + U)·uy) size e·ux x D·uy",
          "m4 at (xA + e·ux, y + (1/8 + U)·uy) size W4·ux x D·uy, pld 0, side s2",
          "line (x, ym)-(L, ym)", "line (x + w, ym)-(R, ym)", "line (L, ym)-(L, y + uy/8)",
          "line (L, y + uy/8)-(xA + W1·ux/2, y + uy/8)", "line (R, lower)-(R, ym)",
          "line (xA, upper)-(xA, lower)", "line (xA + (W1 + W2)·ux, upper)-(R − W4·ux/2, upper)",
          "line (R − W4·ux/2, upper)-(R − W4·ux/2, y + (1/8 + U)·uy)"});
    check(name + "∧", 30, 40, 411, 203, listing);
    // nl is drawn as wide as A and nr together, so B starts where nr ends.
    const LayoutDrawing drawn = record(name + "∧", 30, 40, 411, 203);
    EXPECT_DOUBLE_EQ(drawn.children[2].w, 2.5 * 411 / 4.25);
    // 30 + 3·96.7 = 320.1, truncated to 320.
    EXPECT_EQ(drawn.children[3].x, static_cast<int>(30 + (0.5 + 2.5) * (411 / 4.25)));
}

TEST_F(UpsilonTest, ReversedListing) {
    // Each forward coordinate is reflected about MX, and the inner members are flipped.
    const std::vector<std::string> listing = with(
        {"m4 at (MX − (xA + e·ux) − W4·ux, y + (1/8 + U)·uy) size W4·ux x D·uy, pld 0, side mirror(s2)",
          "flip(m3) at (MX − xA − e·ux, y + (1/8 + U)·uy) size e·ux x D·uy",
          "flip(m2) at (MX − (xA + W1·ux) − W2·ux, y + uy/8) size W2·ux x U·uy",
          "m1 at (MX − xA − W1·ux, y + uy/8) size W1·ux x U·uy, pld 0, side mirror(s1)",
          "line (MX − x, ym)-(MX − L, ym)", "line (MX − (x + w), ym)-(MX − R, ym)",
          "line (MX − L, ym)-(MX − L, y + uy/8)", "line (MX − L, y + uy/8)-(MX − (xA + W1·ux/2), y + uy/8)",
          "line (MX − R, lower)-(MX − R, ym)", "line (MX − xA, upper)-(MX − xA, lower)",
          "line (MX − (xA + (W1 + W2)·ux), upper)-(MX − (R − W4·ux/2), upper)",
          "line (MX − (R − W4·ux/2), upper)-(MX − (R − W4·ux/2), y + (1/8 + U)·uy)"});
    check(name + "∨", 30, 40, 411, 203, listing);
}

TEST_F(MiddlePostTest, OmicronAndPiRunTheOuterPostUnderTheLinks) {
    PairTable t;
    const std::string A = t.member(1.5, 1), n = t.member(2, 1.5), B = t.member(1, 2);
    const std::string omicron = t.pair(A + "◎ο" + n + "∧ο" + B + "○", "右+左", 5.25, 3.625);
    const std::string pi = t.pair(A + "◎π" + n + "∧π" + B + "○", "右+左", 5.25, 3.625);
    table = t.table;
    // ο puts n in the lower row beside B, and π puts it in the upper row beside A. The width 1/2 +
    // 1.5 + 2 + 1 + 1/4 = 5.25 gives ux = 96. The measures also hold the left end wires both types
    // share.
    measures = {
        "let L = x + ux/4", "let R = x + w − ux/4", "let ym = y + h/2", "let xA = x + ux/2",
        "line (x, ym)-(L, ym)", "line (x + w, ym)-(R, ym)", "line (L, ym)-(L, y + uy/8)",
        "line (L, y + uy/8)-(xA + W1·ux/2, y + uy/8)"};
    // In ο, A's post along lower stops at A's right edge, where n begins.
    check(omicron + "∧", 30, 40, 504, 203, with(
        {"let U = H1", "let D = max(H3, H2)", "let upper = y + (1/8 + U/2)·uy",
          "let lower = y + (1/8 + U + D/2)·uy", "m1 at (xA, y + uy/8) size W1·ux x U·uy, pld 0, side s1",
          "m2 at (xA + W1·ux, y + (1/8 + U)·uy) size W2·ux x D·uy",
          "m3 at (xA + (W1 + W2)·ux, y + (1/8 + U)·uy) size W3·ux x D·uy, pld 0, side s2",
          "line (R, lower)-(R, ym)", "line (xA, upper)-(xA, lower)", "line (xA, lower)-(xA + W1·ux, lower)",
          "line (xA + W1·ux, upper)-(R − W3·ux/2, upper)",
          "line (R − W3·ux/2, upper)-(R − W3·ux/2, y + (1/8 + U)·uy)"}));
    check(pi + "∧", 30, 40, 504, 203, with(
        {"let U = max(H1, H2)", "let D = H3", "let upper = y + (1/8 + U/2)·uy",
          "let lower = y + (1/8 + U + D/2)·uy", "m1 at (xA, y + uy/8) size W1·ux x U·uy, pld 0, side s1",
          "m2 at (xA + W1·ux, y + uy/8) size W2·ux x U·uy",
          "m3 at (xA + (W1 + W2)·ux, y + (1/8 + U)·uy) size W3·ux x D·uy, pld 0, side s2",
          "line (R, lower)-(R, ym)", "line (xA, upper)-(xA, lower)",
          // Under nr to B's left end.
          "line (xA, lower)-(xA + (W1 + W2)·ux, lower)",
          "line (xA + (W1 + W2)·ux, upper)-(R − W3·ux/2, upper)",
          "line (R − W3·ux/2, upper)-(R − W3·ux/2, y + (1/8 + U)·uy)"}));
}

TEST_F(MiddlePostTest, KappaReversedMirrorsBothSides) {
    PairTable t;
    const std::string name = t.pair("变阻器1◎κ变阻器2○", "左+右", 2.75, 2.125);
    table = t.table;
    // Reversed, B is the first child and each side word is mirrored: B's 右 becomes 左 and A's 左
    // becomes 右.
    const LayoutDrawing drawn = record(name + "∨", 30, 30, 264, 119);
    ASSERT_EQ(drawn.children.size(), 2u);
    EXPECT_TEXT_EQ(drawn.children[0].item, "变阻器2○");
    EXPECT_TEXT_EQ(drawn.children[0].side, "左");
    EXPECT_TEXT_EQ(drawn.children[1].item, "变阻器1◎");
    EXPECT_TEXT_EQ(drawn.children[1].side, "右");
}

// ---------------------------------------------------------------------------
// Crossed middle posts

TEST_F(PairLayoutTest, CrossedMiddlePostsBothWays) {
    PairTable t;
    const std::string A = t.member(2, 1.5), B = t.member(1, 2);
    // H = max(1.5, 2) = 2. The width is 1/4 + 2 + 1 + 1/4 = 3.5 and the height 1/8 + 2 + 1/8 =
    // 2.25, about 97.4 by 58.2 pixels.
    const std::string name = t.pair(A + "●ㄊ" + B + "○", "右+右", 3.5, 2.25);
    table = t.table;
    measures = {"let H = max(H1, H2)", "let L = x + ux/4", "let R = x + w − ux/4",
                                               "let ym = y + h/2", "let top = y + uy/8",
                                               "let bottom = y + (H + 1/8)·uy"};
    // Forward, the left post rises to top and feeds B's centre, while the right post falls to
    // bottom and feeds A's centre, so the two wires cross; each post gets a dot at ym.
    const std::vector<std::string> forward = with(
        {"line (x, ym)-(L, ym)", "line (x + w, ym)-(R, ym)", "line (L, top)-(L, ym)", "line (R, bottom)-(R, ym)",
          "m1 at (L, top) size W1·ux x H·uy, pld 1, side s1",
          "m2 at (x + (W1 + 1/4)·ux, top) size W2·ux x H·uy, pld 0, side s2",
          "line (L, top)-(x + (W1 + W2/2 + 1/4)·ux, top)", "line (x + (W1/2 + 1/4)·ux, bottom)-(R, bottom)",
          "dot (L, ym)", "dot (R, ym)"});
    check(name + "∧", 30, 40, 341, 131, forward);
    // Reversed, B comes first and the posts swap: the left post goes down and feeds A's centre
    // along bottom, and the right post goes up and feeds B's centre along top.
    const std::vector<std::string> reversed = with(
        {"line (x, ym)-(L, ym)", "line (x + w, ym)-(R, ym)",
          "m2 at (L, top) size W2·ux x H·uy, pld 0, side mirror(s2)",
          "m1 at (x + (W2 + 1/4)·ux, top) size W1·ux x H·uy, pld 1, side mirror(s1)",
          "line (L, ym)-(L, bottom)", "line (R, top)-(R, ym)",
          "line (L, bottom)-(x + (W2 + W1/2 + 1/4)·ux, bottom)", "line (x + (W2/2 + 1/4)·ux, top)-(R, top)",
          "dot (L, ym)", "dot (R, ym)"});
    check(name + "∨", 30, 40, 341, 131, reversed);
}

}  // namespace
}  // namespace tess::testing
