// The block-pair grid ("а" to "е") and staircase ("ё" to "л") layouts, one
// level deep against their listings.
#include <gtest/gtest.h>

#include "tests/diagram/drawing/pair_fixture.hpp"

namespace tess::testing {
namespace {

// Tests the block-pair grid types "а" to "е" and the staircase types "ё" to "л": the call order of
// their members, that marks other than "∧" and "∨" draw only the two leads, and full listings
// against drawn layouts, forward and mirrored. GridTest and StaircaseTest each build one worked
// pair in SetUp through a PairTable and set measures, the lets and lines shared by both of its
// directions, which each test extends through with(). The remaining tests build their pairs inline
// and point table at the PairTable's table before drawing. They then check whole listings,
// selected wires, wire counts or child positions.
TEST(PairGridCallOrders, GridTypes) {
    checkCallOrders({{"а", "AaB", "aAB", "aAB"},
                     {"б", "AabB", "aAbB", "bAaB"},
                     {"в", "AacB", "aAcB", "AaBc"},
                     {"г", "AadB", "aABd", "AaBd"},
                     {"д", "AabcB", "aAbcB", "bAaBc"},
                     {"е", "AabcdB", "aAbcBd", "bAadBc"}},
                    {1, 0});
}

TEST(PairGridCallOrders, StaircaseTypes) {
    // Each row gives a staircase type, the role letters in listing order, and the two further
    // orders its members are expected in.
    checkCallOrders({{"ё", "ALB", "ALB", "BLA"},
                     {"ж", "ALaB", "aALB", "BLAa"},
                     {"з", "ALabB", "aAbLB", "bBLAa"},
                     {"и", "ALacB", "aALcB", "BLAac"},
                     {"й", "ALadB", "aALBd", "dBLAa"},
                     {"к", "ALabcB", "aAcbLB", "bBLAac"},
                     {"л", "ALabcdB", "aAcbLBd", "bdBLAac"}},
                    {1, 0});
}

TEST_F(PairLayoutTest, AnotherMarkDrawsTheTwoLeadsOnly) {
    for (const std::string type : {"а", "е", "ё", "л"}) {
        PairTable t;
        const std::string name =
            t.pair(structureOf(type, {"变阻器1○", "电阻1∧", "电阻2∧", "电阻3∧", "电阻4∧", "电阻5∧", "变阻器2●"}), "左+右", 5.5, 3);
        table = t.table;
        for (const std::string mark : {"◎", "○"})
            check(name + mark, 30, 30, 528, 168,
                  {"line (x, y + h/2)-(x + ux/4, y + h/2)", "line (x + w, y + h/2)-(x + w − ux/4, y + h/2)"});
    }
    // The side words are not read: a side text without "+" draws the leads.
    PairTable t;
    // A one-part "а" pair with the side text "左" still draws only the two leads under "◎".
    const std::string name = t.pair("变阻器1○а电阻1∧а变阻器2●", "左", 2.5, 2);
    table = t.table;
    check(name + "◎", 30, 30, 240, 112,
          {"line (x, y + h/2)-(x + ux/4, y + h/2)", "line (x + w, y + h/2)-(x + w − ux/4, y + h/2)"});
}

// ---------------------------------------------------------------------------
// The grid

// "г": A 1.5 x 1 (narrower than B, so stretched to column 2), a 1 x 1.5,
// d 2 x 1.25, B 2 x 2, in a stretched rectangle.
class GridTest : public PairLayoutTest {
protected:
    std::string name;
    void SetUp() override {
        PairLayoutTest::SetUp();
        PairTable t;
        const std::string A = t.member(1.5, 1), a = t.member(1, 1.5), d = t.member(2, 1.25), B = t.member(2, 2);
        // a is marked "∨", so the mirrored listing writes it flip(m2) only when the whole pair is
        // mirrored, not because of its own mark.
        name = t.pair(A + "○г" + a + "∨г" + d + "∧г" + B + "●", "左+右", 5.5, 3.5);
        table = t.table;
        // Column 1 holds only a (m2) and column 3 only d (m3); A (m1) and B (m4) share column 2,
        // so C2 is the wider of W1 and W4. R1 and R2 are the row heights. The buses run between
        // the two row mid-lines.
        measures = {
            "let C1 = W2", "let C2 = max(W1, W4)", "let C3 = W3", "let R1 = max(H1, H2)", "let R2 = max(H3, H4)",
            "line (x, y + h/2)-(x + ux/4, y + h/2)", "line (x + w, y + h/2)-(x + w − ux/4, y + h/2)",
            "line (x + ux/4, y + R1·uy/2)-(x + ux/4, y + (R1 + R2/2)·uy)",
            "line (x + w − ux/4, y + R1·uy/2)-(x + w − ux/4, y + (R1 + R2/2)·uy)",
            "dot (x + ux/4, y + h/2)", "dot (x + w − ux/4, y + h/2)"};
    }
};

TEST_F(GridTest, WorkedExampleForward) {
    // The 531 x 197 px rectangle is slightly larger than 5.5 x 3.5 cells at 96 x 56 px, so the
    // parts stretch to fill it.
    check(name + "∧", 30, 40, 531, 197,
          with({"m2 at (x + ux/4, y) size W2·ux x R1·uy",
                "m1 at (x + (W2 + 1/4)·ux, y) size C2·ux x R1·uy, pld 1, side s1",
                "m4 at (x + (W2 + 1/4)·ux, y + R1·uy) size C2·ux x R2·uy, pld 0, side s2",
                "m3 at (x + (W2 + C2 + 1/4)·ux, y + R1·uy) size W3·ux x R2·uy",
                "line (x + ux/4, y + (R1 + R2/2)·uy)-(x + (W2 + 1/4)·ux, y + (R1 + R2/2)·uy)",
                "line (x + w − ux/4, y + R1·uy/2)-(x + w − (W3 + 1/4)·ux, y + R1·uy/2)"}));
}

TEST_F(GridTest, WorkedExampleReversed) {
    check(name + "∨", 30, 40, 531, 197,
          with({"m1 at (x + (C3 + 1/4)·ux, y) size C2·ux x R1·uy, pld 1, side mirror(s1)",
                "flip(m2) at (x + (C3 + C2 + 1/4)·ux, y) size C1·ux x R1·uy",
                "m4 at (x + (C3 + 1/4)·ux, y + R1·uy) size C2·ux x R2·uy, pld 0, side mirror(s2)",
                "flip(m3) at (x + ux/4, y + R1·uy) size C3·ux x R2·uy",
                "line (x + w − ux/4, y + (R1 + R2/2)·uy)-(x + w − (C1 + 1/4)·ux, y + (R1 + R2/2)·uy)",
                "line (x + ux/4, y + R1·uy/2)-(x + (C3 + 1/4)·ux, y + R1·uy/2)"}));
}

TEST_F(PairLayoutTest, GridStretchesPartsToTheirColumnsAndClosesEmptyCells) {
    // "д": c wider than a, so a is stretched; b alone in column 3 leaves
    // row 2's cell empty.
    PairTable t;
    const std::string a = t.member(1, 1), c = t.member(2, 1.5), b = t.member(1.5, 1);
    const std::string d = t.pair("变阻器1○д" + a + "∨д" + b + "∧д" + c + "∨д变阻器2●", "左+右", 5, 2.5);
    table = t.table;
    // m1 and m5 are the rheostats in column 2, which is one cell wide. a and c share column 1 and
    // take c's width. b alone fills column 3.
    check(d + "∧", 30, 30, 480, 140,
          {"let C1 = max(W2, W4)", "let C3 = W3", "let R1 = max(H1, H2, H3)", "let R2 = max(H4, H5)",
           "let M1 = y + R1·uy/2", "let M2 = y + (R1 + R2/2)·uy",
           "line (x, y + h/2)-(x + ux/4, y + h/2)", "line (x + w, y + h/2)-(x + w − ux/4, y + h/2)",
           "line (x + ux/4, M1)-(x + ux/4, M2)", "line (x + w − ux/4, M1)-(x + w − ux/4, M2)",
           "m2 at (x + ux/4, y) size C1·ux x R1·uy",
           "m1 at (x + (C1 + 1/4)·ux, y) size ux x R1·uy, pld 1, side s1",
           "m3 at (x + (C1 + 1 + 1/4)·ux, y) size C3·ux x R1·uy",
           "m4 at (x + ux/4, y + R1·uy) size C1·ux x R2·uy",
           "m5 at (x + (C1 + 1/4)·ux, y + R1·uy) size ux x R2·uy, pld 0, side s2",
           "line (x + w − ux/4, M2)-(x + w − (C3 + 1/4)·ux, M2)",
           "dot (x + ux/4, y + h/2)", "dot (x + w − ux/4, y + h/2)"});
    // "б": both cells of row 2 are closed.
    const std::string bb = t.pair("变阻器1○б电阻1∨б电阻2∧б变阻器2●", "左+右", 3.5, 2);
    table = t.table;
    expectWiresAmong(bb + "∧", 30, 30, 336, 112,
                     {"line (x + ux/4, y + 1.5·uy)-(x + 1.25·ux, y + 1.5·uy)",
                      "line (x + w − ux/4, y + 1.5·uy)-(x + w − 1.25·ux, y + 1.5·uy)"});
    EXPECT_EQ(record(bb + "∧", 30, 30, 336, 112).wires.size(), 6u);
    // "а" and "в" have no column 3: the blocks end on the right bus, and no
    // cell is closed there.
    for (const std::string type : {"а", "в"}) {
        // "в" has one part more than "а"; both are drawn in a 2.5 x 2 cell rectangle, 240 x 112
        // px.
        const std::string g = t.pair("变阻器1○" + type + "电阻1∨" + type + (type == "в" ? "电阻2∨в" : "") + "变阻器2●",
                                     "左+右", 2.5, 2);
        table = t.table;
        const LayoutDrawing drawn = record(g + "∧", 30, 30, 240, 112);
        for (const ChildDraw& child : drawn.children)
            if (partNameOf(child.item).find("变阻器") == 0) {
                // Each block's right edge lies on the right bus at x + w − ux/4, with ux/4 = 24
                // px.
                EXPECT_EQ(child.x + child.w, 30 + 240 - 24);
            }
        // Only "а" closes row 2 of column 1; the dots stay on the buses at
        // mid-height, none where the middle leads meet.
        EXPECT_EQ(drawn.wires.size(), type == "а" ? 5u : 4u);
        // The dots are at (30 + 24, 30 + 112/2) and (30 + 240 − 24, 86).
        EXPECT_EQ(drawn.dots, (std::vector<DotAt>{{54, 86}, {246, 86}}));
    }
}

// ---------------------------------------------------------------------------
// The staircase

// "з": A 1.5 x 1, L 1 x 1.25, a 1 x 1.5, b 4 x 1 (wider than L and B), B 2 x 2.
class StaircaseTest : public PairLayoutTest {
protected:
    std::string name;
    void SetUp() override {
        PairLayoutTest::SetUp();
        PairTable t;
        const std::string A = t.member(1.5, 1), L = t.member(1, 1.25), a = t.member(1, 1.5);
        const std::string b = t.member(4, 1), B = t.member(2, 2);
        name = t.pair(A + "○з" + L + "∧з" + a + "∨з" + b + "∧з" + B + "○", "左+左", 7, 4.75);
        table = t.table;
        // A (m1) and a (m3) sit side by side in column A. b (m4) stands above L (m2) and B (m5),
        // so column B takes the larger of W4 and W2 + W5. R1 is the top row's height; M2 and M3
        // are the mid-lines of L's and B's rows.
        measures = {
            "let CA = W1 + W3", "let CB = max(W4, W2 + W5)", "let R1 = max(H1, H3, H4)",
            "let M2 = y + (R1 + H2/2)·uy", "let M3 = y + (R1 + H2 + H5/2)·uy",
            "line (x, y + h/2)-(x + ux/4, y + h/2)", "line (x + w, y + h/2)-(x + w − ux/4, y + h/2)",
            "line (x + ux/4, y + R1·uy/2)-(x + ux/4, M3)", "line (x + w − ux/4, y + R1·uy/2)-(x + w − ux/4, M3)",
            "dot (x + ux/4, y + h/2)", "dot (x + w − ux/4, y + h/2)"};
    }
};

TEST_F(StaircaseTest, WorkedExampleForward) {
    check(name + "∧", 30, 40, 669, 263,
          with({"m3 at (x + ux/4, y) size W3·ux x R1·uy",
                "m1 at (x + (W3 + 1/4)·ux, y) size W1·ux x R1·uy, pld 1, side s1",
                "m4 at (x + (W1 + W3 + 1/4)·ux, y) size CB·ux x R1·uy",
                "line (x + (W3 + W1/2 + 1/4)·ux, y + R1·uy)-(x + (W3 + W1/2 + 1/4)·ux, M2)",
                "line (x + (W3 + W1/2 + 1/4)·ux, M2)-(x + (W1 + W3 + 1/4)·ux, M2)",
                "m2 at (x + (W1 + W3 + 1/4)·ux, y + R1·uy) size W2·ux x H2·uy",
                "line (x + (W1 + W2 + W3 + 1/4)·ux, M2)-(x + (W1 + W2 + W3 + W5/2 + 1/4)·ux, M2)",
                "line (x + (W1 + W2 + W3 + W5/2 + 1/4)·ux, M2)-(x + (W1 + W2 + W3 + W5/2 + 1/4)·ux, y + (R1 + H2)·uy)",
                "m5 at (x + (W1 + W2 + W3 + 1/4)·ux, y + (R1 + H2)·uy) size W5·ux x H5·uy, pld 0, side s2",
                "line (x + ux/4, M3)-(x + (W1 + W2 + W3 + 1/4)·ux, M3)",
                "line (x + (W1 + W2 + W3 + W5 + 1/4)·ux, M3)-(x + w − ux/4, M3)"}));
}

TEST_F(StaircaseTest, WorkedExampleReversedPacksEachRowFromTheLeft) {
    check(name + "∨", 30, 40, 669, 263,
          with({"flip(m4) at (x + ux/4, y) size CB·ux x R1·uy",
                "m5 at (x + ux/4, y + (R1 + H2)·uy) size W5·ux x H5·uy, pld 0, side mirror(s2)",
                "flip(m2) at (x + (W5 + 1/4)·ux, y + R1·uy) size W2·ux x H2·uy",
                "m1 at (x + (CB + 1/4)·ux, y) size W1·ux x R1·uy, pld 1, side mirror(s1)",
                "flip(m3) at (x + (CB + W1 + 1/4)·ux, y) size W3·ux x R1·uy",
                "line (x + (W5 + 1/4)·ux, M3)-(x + w − ux/4, M3)",
                "line (x + (W5/2 + 1/4)·ux, y + (R1 + H2)·uy)-(x + (W5/2 + 1/4)·ux, M2)",
                "line (x + (W5/2 + 1/4)·ux, M2)-(x + (W5 + 1/4)·ux, M2)",
                "line (x + (CB + W1/2 + 1/4)·ux, M2)-(x + (W5 + W2 + 1/4)·ux, M2)",
                "line (x + (CB + W1/2 + 1/4)·ux, M2)-(x + (CB + W1/2 + 1/4)·ux, y + R1·uy)"}));
}

TEST_F(PairLayoutTest, StaircaseWiresDrawnTheOtherWay) {
    PairTable t;
    const std::string e = t.pair("变阻器1○ё电阻1∧ё变阻器2●", "左+右", 2.5, 3);
    const std::string zh = t.pair("变阻器1○ж电阻1∧ж电阻2∨ж变阻器2●", "左+右", 3.5, 3);
    const std::string k = t.pair("变阻器1○к电阻1∧к电阻2∨к电阻3∧к电阻4∨к变阻器2●", "左+右", 4.5, 3);
    table = t.table;
    // "ё" "∧": both wires of B's middle post run from the post's corner.
    expectWiresAmong(e + "∧", 30, 30, 240, 168,
                     {"line (x + 2.75·ux, y + 1.5·uy)-(x + 2.25·ux, y + 1.5·uy)",
                      "line (x + 2.75·ux, y + 2·uy)-(x + 2.75·ux, y + 1.5·uy)"});
    // "ж" "∨": B's middle post from the row-2 wire down.
    expectWiresAmong(zh + "∨", 30, 30, 336, 168, {"line (x + 0.75·ux, y + 1.5·uy)-(x + 0.75·ux, y + 2·uy)"});
    // "к" "∨": the row-2 wire from L's end to A's middle post.
    expectWiresAmong(k + "∨", 30, 30, 432, 168, {"line (x + 2.25·ux, y + 1.5·uy)-(x + 2.75·ux, y + 1.5·uy)"});
}

TEST_F(PairLayoutTest, StaircaseWithCWiderThanAAndA) {
    // c three cells wide, A and a one cell each: column A widens by one
    // cell, and L and B move right by it.
    PairTable t;
    const std::string c = t.member(3, 1);
    const std::string i = t.pair("变阻器1○и电阻1∧и电阻2∨и" + c + "∨и变阻器2●", "左+右", 5.5, 3);
    const std::string k = t.pair("变阻器1○к电阻1∧к电阻2∨к电阻3∧к" + c + "∨к变阻器2●", "左+右", 5.5, 3);
    const std::string l = t.pair("变阻器1○л电阻1∧л电阻2∨л电阻3∧л" + c + "∨л电阻4∧л变阻器2●", "左+右", 6.5, 3);
    table = t.table;
    const std::vector<std::string> rows = {"let M1 = y + uy/2", "let M2 = y + 1.5·uy", "let M3 = y + 2.5·uy"};
    for (const std::string& item : {i, k, l}) {
        // "л" has an extra part d and is drawn 6.5 cells wide (624 px); the others are 5.5 cells
        // (528 px).
        const LayoutDrawing drawn = record(item + "∧", 30, 30, item == l ? 624 : 528, 168);
        for (const ChildDraw& child : drawn.children) {
            if (child.item == "电阻1∧") {
                EXPECT_EQ(child.x, 30 + 24 + 3 * 96);  // L
            }
            if (child.item == "变阻器2●") {
                EXPECT_EQ(child.x, 30 + 24 + 4 * 96);  // B
            }
            if (partNameOf(child.item) == partNameOf(c)) {
                EXPECT_DOUBLE_EQ(child.w, 3 * 96);
            }
        }
    }
    // Row 1 bridges the gap right of A's group: up to b for "∧" ("и" has
    // no b and runs on to the right bus), from flip(a) to the right bus for
    // "∨".
    std::vector<std::string> lines = rows;
    // Forward row 1 starts at A's group's right edge, x + (1 + 1 + 1/4)·ux. For "и" it runs to the
    // right bus; for "к" and "л" it stops at b's left edge, x + (3 + 1/4)·ux.
    lines.push_back("line (x + 2.25·ux, M1)-(x + w − ux/4, M1)");
    expectWiresAmong(i + "∧", 30, 30, 528, 168, lines);
    lines.back() = "line (x + 2.25·ux, M1)-(x + 3.25·ux, M1)";
    expectWiresAmong(k + "∧", 30, 30, 528, 168, lines);
    expectWiresAmong(l + "∧", 30, 30, 624, 168, lines);
    // "∨": column B (two cells, or three with d) on the left, then A, flip(a).
    lines.back() = "line (x + (2 + 2 + 1/4)·ux, M1)-(x + w − ux/4, M1)";
    expectWiresAmong(i + "∨", 30, 30, 528, 168, lines);
    expectWiresAmong(k + "∨", 30, 30, 528, 168, lines);
    lines.back() = "line (x + (3 + 2 + 1/4)·ux, M1)-(x + w − ux/4, M1)";
    expectWiresAmong(l + "∨", 30, 30, 624, 168, lines);
}

TEST_F(PairLayoutTest, StaircaseClosesTheRowThreeGapOnlyBeyondTheTolerance) {
    // "з" with b wider than L and B by 0, 1e-8 and 1e-6 px.
    std::vector<size_t> wires;
    for (double gap : {0.0, 1e-8, 1e-6}) {
        PairTable t;
        const double ux = 96;
        // b's width in cells grows by gap/ux, so b overhangs L and B by exactly gap px.
        const std::string b = t.member(2 + gap / ux, 1);
        // The rectangle widens by the same amount, so only the row three gap under b changes.
        const double WC = 1 + 2 + gap / ux + 0.5;
        const std::string z = t.pair("变阻器1○з电阻1∧з电阻2∨з" + b + "∧з变阻器2●", "左+右", WC, 3);
        table = t.table;
        wires.push_back(record(z + "∧", 30, 30, WC * ux, 168).wires.size());
    }
    // A 1e-8 px overhang adds no wire, but 1e-6 px adds one closing wire.
    EXPECT_EQ(wires[1], wires[0]);
    EXPECT_EQ(wires[2], wires[0] + 1);
}

}  // namespace
}  // namespace tess::testing

namespace tess::testing {
namespace {

// "е" with every cell of the grid filled: nothing to close.
TEST_F(PairLayoutTest, GridWithAllFourPartsBothWays) {
    PairTable t;
    const std::string A = t.member(1, 1.5), a = t.member(1, 1), b = t.member(0.5, 1), c = t.member(1.5, 2);
    const std::string d = t.member(1, 1), B = t.member(2, 1);
    const std::string name =
        t.pair(A + "○е" + a + "∨е" + b + "∧е" + c + "∨е" + d + "∧е" + B + "○", "左+左", 5, 3.5);
    table = t.table;
    // Every column is shared by a top and a bottom part, so each column takes the wider of its
    // pair. With no empty cell, no closing lines are listed beyond the buses and leads.
    measures = {"let C1 = max(W2, W4)", "let C2 = max(W1, W6)", "let C3 = max(W3, W5)", "let R1 = max(H1, H2, H3)",
                "let R2 = max(H4, H5, H6)", "line (x, y + h/2)-(x + ux/4, y + h/2)",
                "line (x + w, y + h/2)-(x + w − ux/4, y + h/2)",
                "line (x + ux/4, y + R1·uy/2)-(x + ux/4, y + (R1 + R2/2)·uy)",
                "line (x + w − ux/4, y + R1·uy/2)-(x + w − ux/4, y + (R1 + R2/2)·uy)",
                "dot (x + ux/4, y + h/2)", "dot (x + w − ux/4, y + h/2)"};
    check(name + "∧", 30, 40, 483, 199,
          with({"m2 at (x + ux/4, y) size C1·ux x R1·uy",
                "m1 at (x + (C1 + 1/4)·ux, y) size C2·ux x R1·uy, pld 1, side s1",
                "m3 at (x + (C1 + C2 + 1/4)·ux, y) size C3·ux x R1·uy",
                "m4 at (x + ux/4, y + R1·uy) size C1·ux x R2·uy",
                "m6 at (x + (C1 + 1/4)·ux, y + R1·uy) size C2·ux x R2·uy, pld 0, side s2",
                "m5 at (x + (C1 + C2 + 1/4)·ux, y + R1·uy) size C3·ux x R2·uy"}));
    check(name + "∨", 30, 40, 483, 199,
          with({"flip(m3) at (x + ux/4, y) size C3·ux x R1·uy",
                "m1 at (x + (C3 + 1/4)·ux, y) size C2·ux x R1·uy, pld 1, side mirror(s1)",
                "flip(m2) at (x + (C3 + C2 + 1/4)·ux, y) size C1·ux x R1·uy",
                "flip(m5) at (x + ux/4, y + R1·uy) size C3·ux x R2·uy",
                "m6 at (x + (C3 + 1/4)·ux, y + R1·uy) size C2·ux x R2·uy, pld 0, side mirror(s2)",
                "flip(m4) at (x + (C3 + C2 + 1/4)·ux, y + R1·uy) size C1·ux x R2·uy"}));
}

// "л" with all four parts: c wider than A and a, b wider than L, B and d.
TEST_F(PairLayoutTest, StaircaseWithAllFourPartsBothWays) {
    PairTable t;
    const std::string A = t.member(1, 1), L = t.member(1.5, 1.25), a = t.member(0.5, 1.5), b = t.member(4.5, 1);
    const std::string c = t.member(2, 1), d = t.member(1, 1.5), B = t.member(1.5, 2);
    const std::string name = t.pair(
        A + "●л" + L + "∨л" + a + "∧л" + b + "∨л" + c + "∧л" + d + "∨л" + B + "●", "右+左", 7, 4.75);
    table = t.table;
    // Column A holds A and a above c, so it is max(W1 + W3, W5). Column B holds b above L, B and
    // d, so it is max(W4, W2 + W7 + W6). Y2 and Y3 are the tops of rows 2 and 3, and M1 to M3 are
    // the row mid-lines.
    measures = {"let CA = max(W1 + W3, W5)", "let CB = max(W4, W2 + W7 + W6)", "let R1 = max(H1, H3, H4)",
                "let R3 = max(H5, H6, H7)", "let Y2 = y + R1·uy", "let Y3 = y + (R1 + H2)·uy",
                "let M1 = y + R1·uy/2", "let M2 = y + (R1 + H2/2)·uy", "let M3 = y + (R1 + H2 + R3/2)·uy",
                "line (x, y + h/2)-(x + ux/4, y + h/2)", "line (x + w, y + h/2)-(x + w − ux/4, y + h/2)",
                "line (x + ux/4, M1)-(x + ux/4, M3)", "line (x + w − ux/4, M1)-(x + w − ux/4, M3)",
                "dot (x + ux/4, y + h/2)", "dot (x + w − ux/4, y + h/2)"};
    check(name + "∧", 30, 40, 669, 263,
          with({"m3 at (x + ux/4, y) size W3·ux x R1·uy",
                "m1 at (x + (W3 + 1/4)·ux, y) size W1·ux x R1·uy, pld 1, side s1",
                "m5 at (x + ux/4, Y3) size CA·ux x R3·uy",
                "m4 at (x + (CA + 1/4)·ux, y) size CB·ux x R1·uy",
                "m2 at (x + (CA + 1/4)·ux, Y2) size W2·ux x H2·uy",
                "m7 at (x + (CA + W2 + 1/4)·ux, Y3) size W7·ux x R3·uy, pld 0, side s2",
                "m6 at (x + (CA + W2 + W7 + 1/4)·ux, Y3) size W6·ux x R3·uy",
                "line (x + (W3 + W1 + 1/4)·ux, M1)-(x + (CA + 1/4)·ux, M1)",
                "line (x + (W3 + W1/2 + 1/4)·ux, Y2)-(x + (W3 + W1/2 + 1/4)·ux, M2)",
                "line (x + (W3 + W1/2 + 1/4)·ux, M2)-(x + (CA + 1/4)·ux, M2)",
                "line (x + (CA + W2 + 1/4)·ux, M2)-(x + (CA + W2 + W7/2 + 1/4)·ux, M2)",
                "line (x + (CA + W2 + W7/2 + 1/4)·ux, M2)-(x + (CA + W2 + W7/2 + 1/4)·ux, Y3)",
                "line (x + (CA + 1/4)·ux, M3)-(x + (CA + W2 + 1/4)·ux, M3)",
                "line (x + (CA + W2 + W7 + W6 + 1/4)·ux, M3)-(x + w − ux/4, M3)"}));
    check(name + "∨", 30, 40, 669, 263,
          with({"flip(m4) at (x + ux/4, y) size CB·ux x R1·uy",
                "flip(m6) at (x + ux/4, Y3) size W6·ux x R3·uy",
                "m7 at (x + (W6 + 1/4)·ux, Y3) size W7·ux x R3·uy, pld 0, side mirror(s2)",
                "flip(m2) at (x + (W6 + W7 + 1/4)·ux, Y2) size W2·ux x H2·uy",
                "m1 at (x + (CB + 1/4)·ux, y) size W1·ux x R1·uy, pld 1, side mirror(s1)",
                "flip(m3) at (x + (CB + W1 + 1/4)·ux, y) size W3·ux x R1·uy",
                "flip(m5) at (x + (CB + 1/4)·ux, Y3) size CA·ux x R3·uy",
                "line (x + (CB + W1 + W3 + 1/4)·ux, M1)-(x + w − ux/4, M1)",
                "line (x + (W6 + W7 + 1/4)·ux, M3)-(x + w − (CA + 1/4)·ux, M3)",
                "line (x + (W6 + W7/2 + 1/4)·ux, Y3)-(x + (W6 + W7/2 + 1/4)·ux, M2)",
                "line (x + (W6 + W7/2 + 1/4)·ux, M2)-(x + (W6 + W7 + 1/4)·ux, M2)",
                "line (x + (W6 + W7 + W2 + 1/4)·ux, M2)-(x + (CB + W1/2 + 1/4)·ux, M2)",
                "line (x + (CB + W1/2 + 1/4)·ux, M2)-(x + (CB + W1/2 + 1/4)·ux, Y2)"}));
}

}  // namespace
}  // namespace tess::testing
