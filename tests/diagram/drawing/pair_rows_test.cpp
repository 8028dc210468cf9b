// The layouts of two blocks in one row with edge wires, one level deep
// against their written listings, and their edge cases in pixels.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/diagram/drawing/pair_fixture.hpp"
#include "tests/diagram/drawing/pair_item_specimens.hpp"
#include "tests/diagram/drawing/pair_row_listings.hpp"

namespace tess::testing {
namespace {

constexpr int32_t X = 30, Y = 40;

// The listing's lines for one drawing: the named positions, the cells, the
// lead stubs, then the lines of the listing that apply.
std::vector<std::string> listingFor(const RowListing& r, bool forward, bool fillers, bool caseD) {
    std::vector<std::string> lines = {"let xL = x + ux/4", "let xR = x + w − ux/4", "let yM = y + h/2"};
    lines.insert(lines.end(), r.cells.begin(), r.cells.end());
    lines.push_back("line (x, yM)-(xL, yM)");
    lines.push_back("line (x + w, yM)-(xR, yM)");
    for (const std::string& line : forward ? r.forward : r.reversed) {
        const std::string tag = line.substr(0, 3);
        if (tag == "F: " && !fillers) continue;
        if (tag == "D: " && !caseD) continue;
        if (tag == "U: " && caseD) continue;
        lines.push_back(tag == "F: " || tag == "D: " || tag == "U: " ? line.substr(3) : line);
    }
    return lines;
}

const RowListing& listingOf(const std::string& type) {
    for (const RowListing& r : rowListings())
        if (type == r.type) return r;
    throw std::runtime_error("no listing");
}

class PairRowTest : public DrawingTest {
protected:
    PairItem use(const std::string& type, const CellSet& set, const std::string& side = "左+右") {
        const RowListing& r = listingOf(type);
        PairItem p = pairItem(type, r.roles, set, r.cells, side);
        table = p.table;
        return p;
    }
    LayoutDrawing drawn(const std::string& mark, const PairItem& p, int32_t x = X, int32_t y = Y) {
        return recordLayout("拟组件2" + mark, table, x, y, p.w, p.h);
    }
};

TEST_F(PairRowTest, EveryTypeDrawsItsListingUnderBothMarks) {
    ASSERT_EQ(rowListings().size(), 19u);
    for (const RowListing& r : rowListings()) {
        // Unit cells: every column exactly as wide as its row members, and the
        // row's middle level with the lead height (case D). Unequal cells:
        // every filler drawn, and the row's middle above the lead height
        // where parts stand both above and below the row (case U).
        for (const bool unequal : {false, true}) {
            const PairItem p = use(r.type, unequal ? unequalCells() : unitCells());
            for (const char* mark : {"∧", "∨"}) {
                SCOPED_TRACE(gbkToUtf8(std::string(r.type) + " " + mark + (unequal ? " unequal" : " unit")));
                const std::string item = std::string("拟组件2") + mark;
                expectLayout(drawn(mark, p), valuesOf(item, table, X, Y, p.w, p.h),
                             listingFor(r, mark == std::string("∧"), unequal, !unequal));
            }
            // Another mark draws nothing, not even the lead stubs.
            for (const char* mark : {"○", "◎", "●"}) {
                const LayoutDrawing d = drawn(mark, p);
                EXPECT_TRUE(d.children.empty() && d.wires.empty() && d.dots.empty()) << r.type;
            }
        }
    }
}

TEST_F(PairRowTest, EveryTypeFillsItsRectangle) {
    for (const RowListing& r : rowListings()) {
        for (const CellSet* set : {&unitCells(), &unequalCells(), &mixedCells()}) {
            const PairItem p = use(r.type, *set);
            for (const char* mark : {"∧", "∨"}) {
                SCOPED_TRACE(gbkToUtf8(std::string(r.type) + " " + mark));
                EXPECT_TRUE(fillsItsRectangle(drawn(mark, p), X, Y, p.w, p.h, 96, 56, set == &unitCells()));
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Edge cases in pixels, at x = y = 30 with ux = 96 and uy = 56: xL = 54.

CellSet cellsWith(std::initializer_list<CellSet::value_type> changed) {
    CellSet set = {{"A", {1, 1}},  {"K", {1, 1}},  {"AL", {1, 1}}, {"AR", {1, 1}},
                   {"BR", {1, 1}}, {"B", {1, 1}},  {"AM", {1, 1}}, {"BM", {1, 1}}};
    for (const auto& [role, cells] : changed) set[role] = cells;
    return set;
}

bool hasWire(const LayoutDrawing& d, Segment s) {
    return std::find(d.wires.begin(), d.wires.end(), s) != d.wires.end();
}

TEST_F(PairRowTest, BlockAloneAboveAWiderPartIsStretched) {
    // "ㄐ" with AM three cells wide: B is drawn three cells wide and the top
    // wire reaches B's middle post at xL + (1 + 3/2)·ux.
    PairItem p = use("ㄐ", cellsWith({{"AM", {3, 1}}}));
    EXPECT_EQ(p.w, 4.5 * 96);
    LayoutDrawing d = drawn("∧", p, 30, 30);
    ASSERT_EQ(d.children.size(), 3u);
    EXPECT_EQ(d.children[1].x, 150);
    EXPECT_EQ(d.children[1].w, 288);
    EXPECT_TRUE(hasWire(d, {54, 37, 294, 37}));
    // "ㄤ": A alone under BM is as wide as BM; K and B keep their widths.
    p = use("ㄤ", cellsWith({{"BM", {3, 1}}}));
    d = drawn("∧", p, 30, 30);
    ASSERT_EQ(d.children.size(), 5u);
    EXPECT_EQ(d.children[1].w, 288);
    EXPECT_EQ(d.children[2].w, 96);
    EXPECT_EQ(d.children[3].w, 96);
}

TEST_F(PairRowTest, FillerWireOnlyWhereTheColumnIsWider) {
    // "ㄗ" with BM no wider than AL and A together: no filler.
    PairItem p = use("ㄗ", cellsWith({{"BM", {2, 1}}}));
    EXPECT_EQ(drawn("∧", p, 30, 30).wires.size(), 7u);
    // One cell wider: from A's right end to B's left edge at the row's
    // middle (forward), from AL's right end to the right bus (reversed).
    p = use("ㄗ", cellsWith({{"BM", {3, 1}}}));
    const int rowMiddle = 30 + 56 + 28;
    EXPECT_TRUE(hasWire(drawn("∧", p, 30, 30), {54 + 192, rowMiddle, 54 + 288, rowMiddle}));
    EXPECT_TRUE(hasWire(drawn("∨", p, 30, 30), {54 + 288, rowMiddle, 30 + 432 - 24, rowMiddle}));
    // "ㄘ" with AM three cells wide: K and B keep one cell each.
    p = use("ㄘ", cellsWith({{"AM", {3, 1}}}));
    const int middle = 30 + 7 + 28;
    EXPECT_TRUE(hasWire(drawn("∧", p, 30, 30), {54 + 288, middle, 54 + 384, middle}));
    EXPECT_TRUE(hasWire(drawn("∨", p, 30, 30), {54 + 192, middle, 54 + 288, middle}));
}

TEST_F(PairRowTest, FillerThresholdIsATenMillionthOfAPixel) {
    // BM wider than AL and A by δ cells: the column is wider by δ·96 pixels.
    for (const auto& [delta, filler] : {std::pair{0.5e-9, false}, {1e-9, false}, {1.1e-9, true}, {1e-6, true}}) {
        const PairItem p = use("ㄗ", cellsWith({{"BM", {2 + delta, 1}}}));
        EXPECT_EQ(drawn("∧", p, 30, 30).wires.size(), filler ? 8u : 7u) << delta;
    }
}

TEST_F(PairRowTest, LinkPartRowWithAllCellsOne) {
    // "ㄕ": AL, A, K, B across four cells; the top wire from the left bus to
    // B's middle at xL + 3.5·ux, the bottom wire from A's middle at
    // xL + 1.5·ux to the right bus.
    const PairItem p = use("ㄕ", unitCells());
    const LayoutDrawing d = drawn("∧", p, 30, 30);
    EXPECT_TRUE(hasWire(d, {54, 37, 54 + 336, 37}));
    EXPECT_TRUE(hasWire(d, {54 + 144, 93, 54 + 384, 93}));
    // Reversed: B's column first from xL, K flipped with its left end on B.
    const LayoutDrawing r = drawn("∨", p, 30, 30);
    EXPECT_TEXT_EQ(r.children[0].item, "变阻器4○");
    EXPECT_EQ(r.children[0].x, 54);
    EXPECT_TEXT_EQ(r.children[1].item, "电阻2∧");
    EXPECT_EQ(r.children[1].x, 150);
}

TEST_F(PairRowTest, ReversedDrawingMirrorsTheSideWords) {
    const PairItem p = use("ㄍ", unitCells(), "左+右");
    const LayoutDrawing d = drawn("∨", p);
    // B, A, then AL flipped at the right end of the row.
    ASSERT_EQ(d.children.size(), 3u);
    EXPECT_TEXT_EQ(d.children[0].side, "左");
    EXPECT_TEXT_EQ(d.children[1].side, "右");
    EXPECT_TEXT_EQ(d.children[2].item, "电阻2∧");
    EXPECT_GT(d.children[2].x, d.children[1].x);
}

TEST_F(PairRowTest, TwoSharedNodesRow) {
    // "ㄑ" drawn forward gives A "左" and B "右"; reversed, A "右" and B "左",
    // and the block at the right end takes its middle post up.
    const PairItem p = use("ㄑ", unitCells(), "左+右");
    LayoutDrawing d = drawn("∧", p);
    EXPECT_TEXT_EQ(d.children[0].side, "左");
    EXPECT_EQ(d.children[0].postLeadDown, 0);
    EXPECT_TEXT_EQ(d.children[2].side, "右");
    EXPECT_EQ(d.children[2].postLeadDown, 1);
    d = drawn("∨", p);
    EXPECT_TEXT_EQ(d.children[0].item, "变阻器3○");
    EXPECT_TEXT_EQ(d.children[0].side, "左");
    EXPECT_EQ(d.children[0].postLeadDown, 0);
    EXPECT_TEXT_EQ(d.children[2].side, "右");
    EXPECT_EQ(d.children[2].postLeadDown, 1);
    // K three cells high: every member three cells high, the wires along
    // y + uy/8 and y + (3 + 1/8)·uy; both dots at the lead height.
    const PairItem tall = use("ㄑ", cellsWith({{"K", {1, 3}}}));
    d = drawn("∧", tall, 30, 30);
    for (const ChildDraw& c : d.children) EXPECT_EQ(c.h, 168);
    EXPECT_TRUE(hasWire(d, {54, 37, 54 + 240, 37}));
    EXPECT_TRUE(hasWire(d, {342, 205, 102, 205}));
    EXPECT_EQ(d.dots, (std::vector<DotAt>{{54, 121}, {342, 121}}));
}

using PairLayoutDeathTest = PairRowTest;

TEST_F(PairLayoutDeathTest, AMissingMemberOrSideWordIsFatal) {
    // The members are taken by position: "ㄋ" reads six.
    PairItem p = use("ㄋ", unitCells());
    table[2].structure = "变阻器1○ㄋ电阻2∨ㄋ电阻3∧ㄋ电阻4∨ㄋ变阻器6○";
    EXPECT_DEATH(drawn("∧", p), "index 6 is outside the table members");
    p = use("ㄋ", unitCells(), "左");
    EXPECT_DEATH(drawn("∨", p), "index 2 is outside the table side words");
    // The same for the stacked layouts and the two one-row link layouts.
    for (const char* type : {"ㄒ", "ω", "ㄑ", "┘"}) {
        table[2].structure = std::string("变阻器1○") + type + "变阻器2○";
        table[2].side = "左+右";
        EXPECT_DEATH(drawn("∧", p), "index [3-7] is outside the table members") << type;
    }
}

// The row layouts in the sweep over all type characters; another mark draws
// nothing.
std::vector<TypeSpecimen> rowSpecimens() {
    std::vector<TypeSpecimen> out;
    for (const RowListing& r : rowListings()) {
        TypeSpecimen s;
        s.type = r.type;
        s.otherMark = OtherMark::Nothing;
        s.make = [&r](std::mt19937& random) { return pairItemSpecimen(random, r.type, r.roles, r.cells, "左+右"); };
        out.push_back(s);
    }
    return out;
}
const SpecimenRegistration rowTypes(rowSpecimens());

}  // namespace
}  // namespace tess::testing
