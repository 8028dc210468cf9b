// Five-slot grids with joined ("┴" to "┰") and crossed ("┹" to "┽") middle
// posts: every type under both marks and another mark against its listing,
// with unequal cells, the direction of the mirrored wires, and the edge
// cases of the two layouts.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/diagram/drawing/pair_specimens.hpp"

namespace tess::testing {
namespace {

// Checks the five-slot joined and crossed grid layouts by building, for every type in those two
// families, the listing its drawing must match, and comparing it with what drawPairSpecimen
// records. Entry holds one child, line or dot as text expressions in the Part's coordinates.
// written turns an Entry into a listing line, mirrored about Mx for "∨". writtenOut puts the lets
// and the two leads first, then the entries. joinedListing and crossedListing choose the lets and
// entries from the roles a type has. The parameterised GridTable tests and the edge-case tests
// then compare drawings against these listings, or against pixel positions worked out by hand.
constexpr int32_t X0 = 30, Y0 = 20;
// The edge-case tests work out their expected pixels from these same units, so a change here moves
// both the drawing and the expectations.
constexpr double UX = 41.5, UY = 27.75;

// One entry of an "∧" listing, written in the Part's coordinates; it can be
// written out as listed or mirrored about x + w/2.
struct Entry {
    // kind decides how written reads the four coordinate strings and whether member, block, pld
    // and side are used at all.
    enum { CHILD, LINE, DOT } kind;
    std::string member;  // "m3"
    // Only A and B are made as block children: they are never wrapped in flip() when mirrored, and
    // they carry a side word.
    bool block = false;
    std::string X, Y, CW, CH;  // child; a line's x1, y1, x2, y2 in X, Y, CW, CH
    // Written for every child as ", pld N", so a plain child lists pld 0.
    int pld = 0;
    std::string side;  // "s1", "s2" or ""
};

// A plain part gets pld 0 and no side; under "∨" it is written as flip(member).
Entry child(const std::string& m, const std::string& X, const std::string& Y, const std::string& CW,
            const std::string& CH) {
    return {Entry::CHILD, m, false, X, Y, CW, CH, 0, ""};
}
// Used only for the A and B blocks: the joined grid gives both pld 0, the crossed grid gives A pld
// 1.
Entry blockChild(const std::string& m, const std::string& X, const std::string& Y, const std::string& CW,
                 const std::string& CH, int pld, const std::string& side) {
    return {Entry::CHILD, m, true, X, Y, CW, CH, pld, side};
}
// The end points go into the X, Y, CW and CH strings in that order, so written reads CW and CH
// back as x2 and y2.
Entry line(const std::string& x1, const std::string& y1, const std::string& x2, const std::string& y2) {
    return {Entry::LINE, "", false, x1, y1, x2, y2, 0, ""};
}
// Only X and Y are set; written ignores the other strings for a dot.
Entry dot(const std::string& X, const std::string& Y) { return {Entry::DOT, "", false, X, Y, "", "", 0, ""}; }

// Mirroring changes only x values. A point's x becomes Mx − (x). A child's left edge becomes Mx −
// (X) − (CW), because its old left edge becomes its new right edge. For example, A at E1 with
// width C1·ux is written at Mx − (E1) − (C1·ux). y values, sizes and pld stay as they are, and a
// side word is wrapped as mirror(side).
std::string written(const Entry& e, bool mirrored) {
    auto mx = [&](const std::string& v) { return mirrored ? "Mx − (" + v + ")" : v; };
    switch (e.kind) {
        case Entry::CHILD: {
            // Block members keep their own orientation when mirrored; only their position and side
            // word change.
            std::string item = mirrored && !e.block ? "flip(" + e.member + ")" : e.member;
            std::string X = mirrored ? "Mx − (" + e.X + ") − (" + e.CW + ")" : e.X;
            std::string out = item + " at (" + X + ", " + e.Y + ") size " + e.CW + " x " + e.CH + ", pld " +
                              std::to_string(e.pld);
            if (!e.side.empty()) out += ", side " + (mirrored ? "mirror(" + e.side + ")" : e.side);
            return out;
        }
        case Entry::LINE:
            return "line (" + mx(e.X) + ", " + e.Y + ")-(" + mx(e.CW) + ", " + e.CH + ")";
        case Entry::DOT:
            return "dot (" + mx(e.X) + ", " + e.Y + ")";
    }
    // Reached only if kind holds none of the three enumerators.
    return "";
}

// lets are the definitions written ahead of the drawing; entries are the drawn items in the order
// they are expected.
struct GridListing {
    std::vector<std::string> lets;
    std::vector<Entry> entries;
};

// Every mark yields the lets and the two leads. Only "∧" and "∨" add the entries, so a "○" listing
// expects the leads alone. "∨" writes each entry mirrored.
std::vector<std::string> writtenOut(const GridListing& g, const std::string& mark) {
    std::vector<std::string> out = g.lets;
    out.push_back("line (x, y + h/2)-(x + ux/4, y + h/2)");
    out.push_back("line (x + w, y + h/2)-(x + w − ux/4, y + h/2)");
    if (mark != "∧" && mark != "∨") return out;
    for (const Entry& e : g.entries) out.push_back(written(e, mark == "∨"));
    return out;
}

// E1 to E5 are the left edges of the five column slots, each the previous edge plus that column's
// width; Ac and Bc are the centre lines of slots 1 and 5. For example, with C1 = 1.5, E2 = x +
// ux/4 + 1.5·ux and Ac = x + ux/4 + 0.75·ux.
const std::vector<std::string> SLOTS = {
    "let E1 = x + ux/4", "let E2 = E1 + C1·ux",    "let E3 = E2 + C2·ux",    "let E4 = E3 + C3·ux",
    "let E5 = E4 + C4·ux", "let Ac = E1 + C1·ux/2", "let Bc = E5 + C5·ux/2",
};

// Joined grid: A, E, e and B sit in the bottom row in slots 1, 2, 4 and 5; M and m sit in the top
// row in slots 2 and 4; K alone fills the middle row in slot 3. yR is the upper rail, yK is K's
// mid-line, yL is the top of the bottom row and yN is the bottom row's mid-line.
GridListing joinedListing(const PairType& t) {
    const std::string roles = t.roles;
    auto has = [&](char c) { return roles.find(c) != std::string::npos; };
    auto m = [&](char c) { return memberOf(t, c); };
    // With no top parts the top row shrinks to 1/8 cell, and the rail lies at y + uy/8, which is
    // also the top edge of K's cell, instead of the top row's mid-line.
    const bool Ea = has('E'), Ma = has('M'), Mb = has('m'), Eb = has('e'), topEmpty = !Ma && !Mb;
    GridListing g;
    // Slots 2 and 4 are shared by an upper and a lower part, so each takes the wider of the two
    // members; the test at 249 checks that both children get that width.
    g.lets = {"let C1 = W_A",
              "let C2 = max(W_E, W_M)",
              "let C3 = W_K",
              "let C4 = max(W_m, W_e)",
              "let C5 = W_B",
              topEmpty ? "let RT = 1/8" : "let RT = max(H_M, H_m)",
              "let H2 = H_K",
              "let RB = max(H_A, H_E, H_e, H_B)"};
    g.lets.insert(g.lets.end(), SLOTS.begin(), SLOTS.end());
    g.lets.insert(g.lets.end(), {topEmpty ? "let yR = y + uy/8" : "let yR = y + RT·uy/2",
                                 "let yK = y + (RT + H2/2)·uy", "let yL = y + (RT + H2)·uy",
                                 "let yN = y + h − RB·uy/2"});
    auto& e = g.entries;
    // A and B stand in the bottom row, so their pld is 0 here, unlike in the crossed grid.
    e.push_back(blockChild(m('A'), "E1", "yL", "C1·ux", "RB·uy", 0, "s1"));
    if (Ea) e.push_back(child(m('E'), "E2", "yL", "C2·ux", "RB·uy"));
    if (Ma) e.push_back(child(m('M'), "E2", "y", "C2·ux", "RT·uy"));
    e.push_back(child(m('K'), "E3", "y + RT·uy", "C3·ux", "H2·uy"));
    if (Mb) e.push_back(child(m('m'), "E4", "y", "C4·ux", "RT·uy"));
    if (Eb) e.push_back(child(m('e'), "E4", "yL", "C4·ux", "RB·uy"));
    e.push_back(blockChild(m('B'), "E5", "yL", "C5·ux", "RB·uy", 0, "s2"));
    // The left and right buses drop from the bottom row's mid-line up to the lead height at y +
    // h/2.
    e.push_back(line("E1", "yN", "E1", "y + h/2"));
    e.push_back(line("x + w − ux/4", "yN", "x + w − ux/4", "y + h/2"));
    // A's and B's centre lines rise from the upper rail to the top of the bottom row.
    e.push_back(line("Ac", "yR", "Ac", "yL"));
    e.push_back(line("Bc", "yR", "Bc", "yL"));
    // K's left edge hangs from the upper rail down to K's mid-line, and its right edge rises from
    // the lower rail to the same height.
    e.push_back(line("E3", "yR", "E3", "yK"));
    e.push_back(line("E4", "yN", "E4", "yK"));
    // With no top parts, the upper rail runs unbroken from A's centre to B's centre.
    if (!Ma && !Mb) e.push_back(line("Ac", "yR", "Bc", "yR"));
    // M interrupts the rail: it runs from Ac to M's left edge, then resumes at K's left edge E3
    // and goes on to m's left edge or, without m, to Bc.
    if (Ma) {
        e.push_back(line("Ac", "yR", "E2", "yR"));
        e.push_back(Mb ? line("E3", "yR", "E4", "yR") : line("E3", "yR", "Bc", "yR"));
    }
    // With m alone, the rail runs from Ac to m's left edge.
    if (Mb && !Ma) e.push_back(line("Ac", "yR", "E4", "yR"));
    // The short piece from m's right edge to Bc is listed from E5 to Bc for "┶" and from Bc to E5
    // for the other types; under "∧" the directions are compared.
    if (Mb) e.push_back(std::string(t.type) == "┶" ? line("E5", "yR", "Bc", "yR") : line("Bc", "yR", "E5", "yR"));
    // The lower rail at yN starts at E's right edge (E3) or, without E, at A's right edge (E2),
    // and ends at e's left edge (E4) or, without e, at B's left edge (E5). For "┷" it spans E2 to
    // E5.
    e.push_back(line(Ea ? "E3" : "E2", "yN", Eb ? "E4" : "E5", "yN"));
    // The two dots mark where K's left drop meets the upper rail and where its right riser meets
    // the lower rail.
    e.push_back(dot("E3", "yR"));
    e.push_back(dot("E4", "yN"));
    return g;
}

// Crossed grid: A and E fill the top row in slots 1 and 3; M, K and m fill the middle row in slots
// 2, 3 and 4; e and B fill the bottom row in slots 3 and 5. Slot 3 is shared by K, E and e, so it
// takes the widest of them. yT, yC and yN are the row mid-lines, and yL is the top of the bottom
// row.
GridListing crossedListing(const PairType& t) {
    const std::string roles = t.roles;
    auto has = [&](char c) { return roles.find(c) != std::string::npos; };
    auto m = [&](char c) { return memberOf(t, c); };
    const bool Ea = has('E'), Ma = has('M'), Mb = has('m'), Eb = has('e');
    GridListing g;
    g.lets = {"let C1 = W_A",
              "let C2 = W_M",
              "let C3 = max(W_K, W_E, W_e)",
              "let C4 = W_m",
              "let C5 = W_B",
              "let RT = max(H_A, H_E)",
              "let RM = max(H_K, H_M, H_m)",
              "let RB = max(H_e, H_B)"};
    g.lets.insert(g.lets.end(), SLOTS.begin(), SLOTS.end());
    g.lets.insert(g.lets.end(), {"let yT = y + RT·uy/2", "let yC = y + (RT + RM/2)·uy",
                                 "let yL = y + (RT + RM)·uy", "let yN = y + h − RB·uy/2"});
    auto& e = g.entries;
    // A is in the top row here, so it is the block with pld 1; B keeps pld 0.
    e.push_back(blockChild(m('A'), "E1", "y", "C1·ux", "RT·uy", 1, "s1"));
    if (Ea) e.push_back(child(m('E'), "E3", "y", "C3·ux", "RT·uy"));
    if (Ma) e.push_back(child(m('M'), "E2", "y + RT·uy", "C2·ux", "RM·uy"));
    e.push_back(child(m('K'), "E3", "y + RT·uy", "C3·ux", "RM·uy"));
    if (Mb) e.push_back(child(m('m'), "E4", "y + RT·uy", "C4·ux", "RM·uy"));
    if (Eb) e.push_back(child(m('e'), "E3", "yL", "C3·ux", "RB·uy"));
    e.push_back(blockChild(m('B'), "E5", "yL", "C5·ux", "RB·uy", 0, "s2"));
    // The left bus runs only from the top row's mid-line down to the lead height, since no block
    // stands below A.
    e.push_back(line("E1", "yT", "E1", "y + h/2"));
    // A's centre line leaves A's bottom edge and stops at the middle row if M is there to feed;
    // otherwise it goes on down to the bottom row.
    e.push_back(line("Ac", "y + RT·uy", "Ac", Ma ? "yC" : "yN"));
    // With M, the middle-row wire goes from Ac to M's left edge, and K's left edge carries the
    // path down to the bottom row.
    if (Ma) {
        e.push_back(line("Ac", "yC", "E2", "yC"));
        e.push_back(line("E3", "yC", "E3", "yN"));
    } else {
        e.push_back(line("Ac", "yC", "E3", "yC"));
    }
    // The lower rail is left out when both M and e are present. Otherwise it starts at E3 (with M)
    // or Ac, and ends at E3 (with e) or at B's left edge. With neither M nor e it spans Ac to E5.
    if (!(Ma && Eb)) e.push_back(line(Ma ? "E3" : "Ac", "yN", Eb ? "E3" : "E5", "yN"));
    // With both e and m, the only piece of the lower rail is the short wire under m's column, from
    // E4 to E5.
    if (Eb && Mb) e.push_back(line("E4", "yN", "E5", "yN"));
    e.push_back(line("x + w − ux/4", "yN", "x + w − ux/4", "y + h/2"));
    // E and M both present: the top rail bridges from A's right edge to E's left edge.
    if (Ea && Ma) e.push_back(line("E2", "yT", "E3", "yT"));
    // Without m, the top rail runs on to Bc, Bc drops to B's top, and K's right edge joins Bc at
    // the middle row's mid-line.
    if (!Mb) {
        e.push_back(line(Ea ? "E4" : "E2", "yT", "Bc", "yT"));
        e.push_back(line("Bc", "yT", "Bc", "yL"));
        e.push_back(line("E4", "yC", "Bc", "yC"));
    } else {
        // With m but no E, the top rail bridges slots 2 and 3 from A's right edge to m's left
        // edge.
        if (!Ea) e.push_back(line("E2", "yT", "E4", "yT"));
        e.push_back(line("E4", "yT", "E4", "yC"));
        e.push_back(line("Bc", "yC", "Bc", "yL"));
        // The wire between m's right edge and Bc is listed from Bc for "┳" and from E5 for the
        // other types.
        e.push_back(std::string(t.type) == "┳" ? line("Bc", "yC", "E5", "yC") : line("E5", "yC", "Bc", "yC"));
    }
    // The dots sit at the middle row's mid-line, on M's or K's left side and on m's left edge or
    // B's centre line.
    e.push_back(dot(Ma ? "E3" : "Ac", "yC"));
    e.push_back(dot(Mb ? "E4" : "Bc", "yC"));
    return g;
}

// Every specimen is drawn at the same origin and with the same units, so the listings' x, y, ux
// and uy resolve to the same pixels in every test.
Drawn drawSpecimen(const PairType& t, const PairSpecimen& s, const std::string& mark) {
    return drawPairSpecimen(t, s, mark, X0, Y0, UX, UY);
}


class GridTable : public ::testing::TestWithParam<PairType> {};

// Every type under both marks and another, with two sets of unequal cells
// and both orders of the side words. Under "∨" the wires are compared
// without their direction, which the next test checks.
TEST_P(GridTable, DrawsItsListing) {
    const PairType& t = GetParam();
    // One listing serves all three marks and both cell orders, because writtenOut applies the mark
    // and the cells only change the lets' values.
    const GridListing g = t.family == PairFamily::JoinedGrid ? joinedListing(t) : crossedListing(t);
    // reversed swaps the order of the unequal cell sizes and uses "右" instead of "左" for both side
    // words.
    for (bool reversed : {false, true}) {
        const PairSpecimen s = pairSpecimen(t, unequalMemberCells(std::string(t.roles).size(), reversed),
                                            reversed ? "右" : "左", reversed ? "右" : "左");
        for (const std::string mark : {"∧", "∨", "○"}) {
            // The type and mark strings are converted from GBK so the trace prints readably.
            SCOPED_TRACE(gbkToUtf8(std::string(t.type) + mark) + (reversed ? " reversed cells" : ""));
            const Drawn d = drawSpecimen(t, s, mark);
            expectLayout(d.drawing, d.values, writtenOut(g, mark),
                         mark == "∨" ? WireDirection::Undirected : WireDirection::Directed);
        }
    }
}

// Mirrored, a horizontal wire runs from its left end to its right end, except
// the right lead and, with a part on A's middle post in the joined grid, the
// wire from A's centre line to that part.
TEST_P(GridTable, MirroredHorizontalWiresRunLeftToRight) {
    const PairType& t = GetParam();
    const PairSpecimen s = pairSpecimen(t, unequalMemberCells(std::string(t.roles).size(), false));
    const Drawn d = drawSpecimen(t, s, "∨");
    // The right lead starts at x + w and runs leftward, so its x1 is the right edge.
    const int rightEdge = static_cast<int>(X0 + s.totals.w * UX);
    const double Ac = X0 + UX / 4 + d.values["W1"] * UX / 2;
    // In the joined grid with M, the wire from Ac to M's left edge runs leftward once mirrored, so
    // its start is Mx − Ac.
    const int mirroredAc = static_cast<int>(d.values["Mx"] - Ac);
    const bool joinedWithMa = t.family == PairFamily::JoinedGrid && std::string(t.roles).find('M') != std::string::npos;
    int leftward = 0;
    for (const Segment& w : d.drawing.wires) {
        // Only horizontal wires drawn from right to left are counted.
        if (w.y1 != w.y2 || w.x1 <= w.x2) continue;
        ++leftward;
        const bool allowed = w.x1 == rightEdge || (joinedWithMa && w.x1 == mirroredAc);
        EXPECT_TRUE(allowed) << w;
    }
    // Exactly the right lead, plus the mirrored Ac wire when the joined grid has M.
    EXPECT_EQ(leftward, joinedWithMa ? 2 : 1);
}

// Only the joined and crossed grid types are run through GridTable.
INSTANTIATE_TEST_SUITE_P(Types, GridTable, ::testing::ValuesIn([] {
                             std::vector<PairType> types;
                             for (const PairType& t : pairTypes())
                                 if (t.family == PairFamily::JoinedGrid || t.family == PairFamily::CrossedGrid)
                                     types.push_back(t);
                             return types;
                         }()));

// Matches only a wire with the same end points in the same order.
bool hasWire(const LayoutDrawing& d, Segment s) {
    return std::find(d.wires.begin(), d.wires.end(), s) != d.wires.end();
}

TEST(JoinedGridEdgeCases, WithoutHangingPartsLkStandsBetweenTheBlocks) {
    const PairType& t = typeOf("┴");
    const PairSpecimen s = pairSpecimen(t, unequalMemberCells(3, false));
    const Drawn d = drawSpecimen(t, s, "∧");
    // Children follow the listing order, A, Lk and B, since "┴" has no hanging parts.
    const ChildDraw &lk = d.drawing.children[1], &b = d.drawing.children[2];
    // The upper rail at y + uy/8, the top edge of Lk's cell.
    const int yR = static_cast<int>(Y0 + UY / 8);
    EXPECT_EQ(lk.y, yR);
    // Lk's left edge hangs from the rail to its mid-line; with RT = 1/8 that is y + (1/8 +
    // H2/2)·uy.
    EXPECT_TRUE(hasWire(d.drawing, {lk.x, yR, lk.x, static_cast<int>(Y0 + (0.125 + d.values["H2"] / 2) * UY)}));
    // The second dot on B's left edge at the bottom row's mid-line.
    const double RB = maxOfTwo(d.values["H1"], d.values["H3"]);
    EXPECT_EQ(d.drawing.dots[1], (DotAt{b.x, static_cast<int>(Y0 + s.totals.h * UY - RB * UY / 2)}));
}

TEST(JoinedGridEdgeCases, ASharedSlotTakesTheWiderMemberForBoth) {
    const PairType& t = typeOf("┰");
    for (bool reversed : {false, true}) {
        // Seven cells, one for each role, so both shared slots hold two members; the check runs
        // for both orders of the cell sizes.
        const auto cells = unequalMemberCells(7, reversed);
        const PairSpecimen s = pairSpecimen(t, cells);
        const Drawn d = drawSpecimen(t, s, "∧");
        const double C2 = std::max(cells[2].w, cells[3].w), C4 = std::max(cells[4].w, cells[5].w);
        // The children follow the listing order A, E, M, K, m, e, B, so indices 1 and 2 share slot
        // 2, and 4 and 5 share slot 4.
        EXPECT_DOUBLE_EQ(d.drawing.children[1].w, C2 * UX);  // Ea
        EXPECT_DOUBLE_EQ(d.drawing.children[2].w, C2 * UX);  // Ma
        EXPECT_DOUBLE_EQ(d.drawing.children[4].w, C4 * UX);  // Mb
        EXPECT_DOUBLE_EQ(d.drawing.children[5].w, C4 * UX);  // Eb
    }
}

TEST(JoinedGridEdgeCases, AMiddlePartAloneInItsSlotLeavesTheBottomCellEmpty) {
    // ┷: the lower rail runs from A's right edge to B's left edge.
    const PairType& t = typeOf("┷");
    const PairSpecimen s = pairSpecimen(t, unequalMemberCells(5, false));
    const Drawn d = drawSpecimen(t, s, "∧");
    const ChildDraw &a = d.drawing.children[0], &b = d.drawing.children.back();
    // The bottom row holds only A and B, so yN is the mid-line of the taller of the two.
    const int yN = static_cast<int>(Y0 + s.totals.h * UY - maxOfTwo(d.values["H1"], d.values["H5"]) * UY / 2);
    // The lower rail spans A's right edge, x + ux/4 + A's width, to B's left edge.
    EXPECT_TRUE(hasWire(d.drawing, {static_cast<int>(X0 + UX / 4 + a.w), yN, b.x, yN}));
}

TEST(JoinedGridEdgeCases, ReversedTheInnerPartStandsNextToAAtTheRightEnd) {
    const PairType& t = typeOf("┬");
    const PairSpecimen s = pairSpecimen(t, unequalMemberCells(4, false));
    const Drawn d = drawSpecimen(t, s, "∨");
    // Four children: A, E, K and B, in listing order.
    ASSERT_EQ(d.drawing.children.size(), 4u);
    const ChildDraw &a = d.drawing.children[0], &ea = d.drawing.children[1], &lk = d.drawing.children[2],
                    &b = d.drawing.children[3];
    // Mirrored, B takes the leftmost slot at x + ux/4, and the order from left to right is B, Lk,
    // E, A.
    EXPECT_EQ(b.x, static_cast<int>(X0 + UX / 4));
    EXPECT_LT(lk.x, ea.x);
    EXPECT_LT(ea.x, a.x);
    EXPECT_EQ(ea.item, "拟组件3∨");  // flipped
    EXPECT_EQ(a.side, "右");
}

TEST(CrossedGridEdgeCases, WithoutHangingPartsTheBlocksFormAStaircase) {
    const PairType& t = typeOf("┹");
    const PairSpecimen s = pairSpecimen(t, unequalMemberCells(3, true));
    const Drawn d = drawSpecimen(t, s, "∧");
    const ChildDraw &a = d.drawing.children[0], &lk = d.drawing.children[1], &b = d.drawing.children[2];
    // The staircase comes from A in the top row with pld 1, Lk in the middle row and B in the
    // bottom row with pld 0.
    EXPECT_EQ(a.postLeadDown, 1);
    EXPECT_EQ(b.postLeadDown, 0);
    EXPECT_LT(a.y, lk.y);
    EXPECT_LT(lk.y, b.y);
    // Each cell starts no further left than the previous cell's right edge; the extra pixel allows
    // for rounding to whole pixels.
    EXPECT_LE(a.x + a.w, lk.x + 1);
    EXPECT_LE(lk.x + lk.w, b.x + 1);
    // Both dots at the middle row's mid-line: on A's centre line and on B's.
    const int yC = static_cast<int>(Y0 + (d.values["H1"] + d.values["H2"] / 2) * UY);
    // Without M or m, slots 2 and 4 have zero width, so E5 = x + ux/4 + (W1 + W2)·ux, and Bc adds
    // half of B's width.
    EXPECT_EQ(d.drawing.dots, (std::vector<DotAt>{{static_cast<int>(X0 + UX / 4 + d.values["W1"] * UX / 2), yC},
                                                  {static_cast<int>(X0 + UX / 4 + (d.values["W1"] + d.values["W2"]) * UX +
                                                                    d.values["W3"] * UX / 2),
                                                   yC}}));
    // The left drop starts at the top row's mid-line, the leads stay at the
    // item's mid-height.
    const int yM = static_cast<int>(Y0 + s.totals.h * UY / 2);
    // The drop runs from A's mid-line, y + H1·uy/2, down to the leads at y + h/2.
    EXPECT_TRUE(hasWire(d.drawing, {static_cast<int>(X0 + UX / 4), static_cast<int>(Y0 + d.values["H1"] * UY / 2),
                                    static_cast<int>(X0 + UX / 4), yM}));
}

TEST(CrossedGridEdgeCases, BothInnerAndMiddlePartsLeaveOutTheLowerRail) {
    // Both types have M and e, so the lower rail is left out; "┽" also has m, which adds the wire
    // from E4 to E5.
    for (const std::string type : {"┼", "┽"}) {
        SCOPED_TRACE(gbkToUtf8(type));
        const PairType& t = typeOf(type);
        const PairSpecimen s = pairSpecimen(t, unequalMemberCells(std::string(t.roles).size(), false));
        const Drawn d = drawSpecimen(t, s, "∧");
        // PairCells gives the height of each role, so yN is worked out from the heights of e and
        // B.
        const PairCells r(t.roles, unequalMemberCells(std::string(t.roles).size(), false));
        const int yN = static_cast<int>(Y0 + s.totals.h * UY - maxOfTwo(r.H('e'), r.H('B')) * UY / 2);
        const int E5 = d.drawing.children.back().x;
        int along = 0;
        // Counts horizontal, non-empty wires at yN that end at or before B's left edge.
        for (const Segment& w : d.drawing.wires) along += w.y1 == yN && w.y2 == yN && w.x1 != w.x2 && w.x2 <= E5;
        // Only the short wire under Mb's column in ┽.
        EXPECT_EQ(along, type == "┽" ? 1 : 0);
    }
}

// The "┳" dots as the block-pair rules describe them, measured from the
// right edge: on y + max(H1, H3)·uy + max(H2, H4)·uy/2, at
// x + ux/4 + W1·ux/2 and at x + w − ux/4 − W5·ux − W4·ux.
TEST(CrossedGridEdgeCases, TheTeeDotsAgreeWithTheRulesDescription) {
    const PairType& t = typeOf("┳");
    for (bool reversed : {false, true}) {
        const PairSpecimen s = pairSpecimen(t, unequalMemberCells(5, reversed));
        const Drawn d = drawSpecimen(t, s, "∧");
        // Only the dots are compared, so the listing holds just the two dot lines and the line
        // that defines yD.
        expectLayout(LayoutDrawing{{}, {}, d.drawing.dots}, d.values,
                     {"let yD = y + max(H1, H3)·uy + max(H2, H4)·uy/2", "dot (x + ux/4 + W1·ux/2, yD)",
                      "dot (x + w − ux/4 − W5·ux − W4·ux, yD)"});
    }
}

// A link part that is itself a series of two resistors is drawn by its own
// layout in its cell: each resistor one of its two cells, centred on the
// middle row.
TEST_F(DrawingTest, ACompositeMemberIsDrawnByItsOwnLayoutInItsCell) {
    for (const std::string type : {"┴", "┹"}) {
        SCOPED_TRACE(gbkToUtf8(type));
        // 拟组件1 is two resistors in series, 2 x 1 cells. 拟组件2 pairs it with the two rheostats in a
        // 4.5-cell-wide rectangle, 2.125 cells tall for "┴" and 3 cells for "┹".
        table = compositeTableOf({composite("拟组件1", "电阻1∧-电阻2∧", 2, 1),
                                  composite("拟组件2", "变阻器1○" + type + "拟组件1∧" + type + "变阻器2○", 4.5,
                                            type == "┴" ? 2.125 : 3, "左+右")});
        symbols.clear();
        // The draw size gives ux = 96 and uy = 56 px.
        draw("拟组件2∧", 30, 30, 4.5 * 96, (type == "┴" ? 2.125 : 3) * 56);
        // Lk stands in slot 3, from x + (1/4 + 1)·ux, in the middle row.
        const int lkX = 30 + 24 + 96, lkY = type == "┴" ? 30 + 7 : 30 + 56;
        const std::vector<SymbolCall> resistors = {symbols[1], symbols[2]};
        // Each resistor is centred in its own 96 x 56 cell, at +48, +28 from that cell's corner.
        EXPECT_EQ(resistors, (std::vector<SymbolCall>{{"电阻1∧", lkX + 48, lkY + 28, 0, ""},
                                                      {"电阻2∧", lkX + 96 + 48, lkY + 28, 0, ""}}));
    }
}

}  // namespace
}  // namespace tess::testing
