// Ladders ("┐" to "┓") and steps ("┤" to "┣"): every type under both marks
// and another mark against its listing, with unequal cells, and the edge
// cases of the two layouts.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/diagram/drawing/pair_specimens.hpp"

namespace tess::testing {
namespace {

// Origin and pixel size of one cell, used by drawSpecimen and by every expected coordinate below;
// the tests truncate those coordinates with static_cast<int>, so X0 + UX/2 = 48.75 is expected as
// 48.
constexpr int32_t X0 = 30, Y0 = 20;
constexpr double UX = 37.5, UY = 29.25;

// The three rows of a ladder or a step from their heights R1, R2, R3, and
// the item's lead height.
const std::vector<std::string> ROWS = {
        "let t1 = y + uy/8",
        "let c1 = y + (R1/2 + 1/8)·uy",
        "let t2 = y + (R1 + 1/8)·uy",
        "let c2 = y + (R1 + R2/2 + 1/8)·uy",
        "let t3 = y + (R1 + R2 + 1/8)·uy",
        "let c3 = y + (R1 + R2 + R3/2 + 1/8)·uy",
        "let yM = y + h/2",
};

// Returns the item's own lets, then the seven row lets, then the extra lines. R1 to R3 must be
// defined in lets because the row lets use them; the extra lines may then use t1 to c3 and yM.
std::vector<std::string> withRows(std::vector<std::string> lets, const std::vector<std::string>& more) {
    lets.insert(lets.end(), ROWS.begin(), ROWS.end());
    lets.insert(lets.end(), more.begin(), more.end());
    return lets;
}

// The listing of a ladder: both marks draw the same rungs, only the wires
// that lead the item's ends to the middle posts differ.
std::vector<std::string> ladderListing(const PairType& t, const std::string& mark) {
    // roles is copied into a std::string so has() can search it for a role letter; m() turns a
    // role letter into the member name the listing prints.
    const std::string roles = t.roles;
    auto has = [&](char c) { return roles.find(c) != std::string::npos; };
    auto m = [&](char c) { return memberOf(t, c); };
    // Each column takes the width of its widest member and each row the height of its tallest, so
    // every member in a column or row is listed at the shared size.
    std::vector<std::string> out = withRows(
        {"let Lc = max(W_L, W_l)", "let Mc = max(W_A, W_X, W_B)", "let Rc = max(W_R, W_r)",
         "let R1 = max(H_A, H_L, H_R)", "let R2 = H_X", "let R3 = max(H_B, H_l, H_r)"},
        {
        "let xL = x + ux/2",
        "let xR = x + w − ux/2",
        "let xM = x + (Lc + 1/2)·ux",
        "let xN = x + w − (Rc + 1/2)·ux",
        "let xP = x + (Lc + Mc + 1/2)·ux",
        "let xA = x + (Lc + Mc/2 + 1/2)·ux",
        "let yB = y + h − uy/8",
        "line (x, yM)-(x + ux/4, yM)",
        "line (x + w, yM)-(x + w − ux/4, yM)",
    });
    // Only the lead wires depend on the mark. Under "∧" the left stub climbs to t1 and the right
    // one descends to yB; under "∨" the two are swapped. Any other mark returns only the lets and
    // the two end stubs, with no members, rungs or dots.
    if (mark == "∧") {
        out.insert(out.end(), {"line (x + ux/4, t1)-(x + ux/4, yM)", "line (x + w − ux/4, yB)-(x + w − ux/4, yM)",
                               "line (x + ux/4, t1)-(xA, t1)", "line (x + w − ux/4, yB)-(xA, yB)"});
    } else if (mark == "∨") {
        out.insert(out.end(), {"line (x + ux/4, yB)-(x + ux/4, yM)", "line (x + w − ux/4, t1)-(x + w − ux/4, yM)",
                               "line (x + w − ux/4, t1)-(xA, t1)", "line (x + ux/4, yB)-(xA, yB)"});
    } else {
        return out;
    }
    // The top row is L, A, R, the middle row is X alone and the bottom row is l, B, r. A, X and B
    // all start at xM and share the middle column's width Mc.
    if (has('L')) out.push_back(m('L') + " at (xL, t1) size Lc·ux x R1·uy");
    out.push_back(m('A') + " at (xM, t1) size Mc·ux x R1·uy, side s1");
    if (has('R')) out.push_back(m('R') + " at (xP, t1) size Rc·ux x R1·uy");
    // Both buses run from the top row's centre line c1 to the bottom row's c3, whichever roles are
    // present.
    out.push_back("line (xL, c1)-(xL, c3)");
    out.push_back("line (xR, c1)-(xR, c3)");
    out.push_back(m('X') + " at (xM, t2) size Mc·ux x R2·uy");
    // A side member in the top row is tied to the middle column at X's centre line c2, from its
    // bus to X's edge.
    if (has('L')) out.push_back("line (xL, c2)-(xM, c2)");
    if (has('R')) out.push_back("line (xR, c2)-(xN, c2)");
    if (has('l')) out.push_back(m('l') + " at (xL, t3) size Lc·ux x R3·uy");
    out.push_back(m('B') + " at (xM, t3) size Mc·ux x R3·uy, pld 1, side s2");
    if (has('r')) out.push_back(m('r') + " at (xP, t3) size Rc·ux x R3·uy");
    // A top-row side member with no bottom-row partner in its column needs a bridge from its bus
    // to B at c3.
    if (has('L') && !has('l')) out.push_back("line (xL, c3)-(xM, c3)");
    if (has('R') && !has('r')) out.push_back("line (xR, c3)-(xN, c3)");
    out.push_back("dot (xL, c2)");
    out.push_back("dot (xR, c2)");
    return out;
}

// The listing of a step; "∨" is a listing of its own.
std::vector<std::string> stepListing(const PairType& t, const std::string& mark) {
    const std::string roles = t.roles;
    auto has = [&](char c) { return roles.find(c) != std::string::npos; };
    auto m = [&](char c) { return memberOf(t, c); };
    // alone means A has no neighbour in the top row. A is then widened to M through WAd, so the
    // top row has no gap to fill.
    const bool alone = !has('L') && !has('R');
    const bool bm = has('m'), bl = has('l');
    // S is the top row's total width. M is the middle column's width, the widest of S, X and l. C
    // is m's column, which lies between the middle column and B.
    std::vector<std::string> out = withRows(
        {"let S = W_L + W_A + W_R", "let M = max(S, W_X, W_l)", "let C = W_m", "let R1 = max(H_A, H_L, H_R)",
         "let R2 = max(H_X, H_m)", "let R3 = max(H_B, H_l)"},
        {std::string("let WAd = ") + (alone ? "M" : "W_A"), "line (x, yM)-(x + ux/4, yM)",
         "line (x + w, yM)-(x + w − ux/4, yM)"});
    // Under "∧" the middle column starts at xL, m's column at xE and B at xB, with B's centre at
    // xC. e1 is the top row's right end, which equals xE when A is alone.
    if (mark == "∧") {
        out.insert(out.end(), {
                                  "let xL = x + ux/2",
                                  "let xE = x + (M + 1/2)·ux",
                                  "let xB = x + (M + C + 1/2)·ux",
                                  "let xC = x + (M + C + W_B/2 + 1/2)·ux",
                                  alone ? "let e1 = xL + M·ux" : "let e1 = xL + S·ux",
                                  alone ? "let xA = xL + M·ux/2" : "let xA = xL + (W_L + W_A/2)·ux",
                                  "line (x + ux/4, t1)-(x + ux/4, yM)",
                                  "line (x + w − ux/4, c3)-(x + w − ux/4, yM)",
                                  "line (x + ux/4, t1)-(xA, t1)",
                                  "line (xL, c1)-(xL, c3)",
                              });
        // Without m, the top row runs straight from e1 to B's centre. With m, only a FILLER
        // segment up to xE is listed, and withFiller keeps it only when the top row is shorter
        // than M.
        if (!bm) out.push_back("line (e1, c1)-(xC, c1)");
        if (bm) out.push_back("FILLER line (e1, c1)-(xE, c1)");
        // Without m, B's centre drops from c1 to B's top and X joins it at c2. With m, the drop
        // happens at xE down to c2, then the wire passes m's column from xE + C·ux to xC before
        // going down to B.
        if (!bm) out.insert(out.end(), {"line (xC, c1)-(xC, t3)", "line (xE, c2)-(xC, c2)"});
        if (bm)
            out.insert(out.end(),
                       {"line (xE, c1)-(xE, c2)", "line (xE + C·ux, c2)-(xC, c2)", "line (xC, c2)-(xC, t3)"});
        // The bottom row reaches B from the left bus when l is absent, or from l's right end
        // across m's column when l and m are both present. When l is present without m, no wire is
        // listed, since l then ends where B begins.
        if (!bl) out.push_back("line (xL, c3)-(xB, c3)");
        if (bl && bm) out.push_back("line (xE, c3)-(xB, c3)");
        if (has('L')) out.push_back(m('L') + " at (xL, t1) size W_L·ux x R1·uy");
        // A is placed after L. It is widened to M when alone so it covers the whole middle column;
        // otherwise it keeps W_A.
        out.push_back(m('A') + " at (xL + W_L·ux, t1) size WAd·ux x R1·uy, side s1");
        if (has('R')) out.push_back(m('R') + " at (xL + (W_L + W_A)·ux, t1) size W_R·ux x R1·uy");
        out.push_back(m('X') + " at (xL, t2) size M·ux x R2·uy");
        if (bm) out.push_back(m('m') + " at (xE, t2) size C·ux x R2·uy");
        if (bl) out.push_back(m('l') + " at (xL, t3) size M·ux x R3·uy");
        out.push_back(m('B') + " at (xB, t3) size W_B·ux x R3·uy, side s2");
        out.push_back("dot (xL, c2)");
        // The second dot marks where X's centre line meets the wire to B: at m's left edge xE with
        // m, otherwise at B's centre xC.
        out.push_back(bm ? "dot (xE, c2)" : "dot (xC, c2)");
    } else if (mark == "∨") {
        // Under "∨" the layout is rebuilt from the left: B at x + ux/4, centred at xC, then m's
        // column from xQ, then the middle column from xL, with the right bus at xR. The top row
        // order becomes R, A, L.
        out.insert(out.end(), {
                                  "let xC = x + (W_B/2 + 1/4)·ux",
                                  "let xQ = x + (W_B + 1/4)·ux",
                                  "let xL = x + (W_B + C + 1/4)·ux",
                                  "let xR = x + w − ux/2",
                                  alone ? "let e1 = xL + M·ux" : "let e1 = xL + S·ux",
                                  alone ? "let xA = xL + M·ux/2" : "let xA = xL + (W_R + W_A/2)·ux",
                                  "line (x + ux/4, c3)-(x + ux/4, yM)",
                                  "line (x + w − ux/4, t1)-(x + w − ux/4, yM)",
                                  "line (x + w − ux/4, t1)-(xA, t1)",
                                  "FILLER line (e1, c1)-(xL + M·ux, c1)",
                                  "line (xR, c1)-(xR, c3)",
                              });
        if (!bl) out.push_back("line (xQ, c3)-(xR, c3)");
        if (bl && bm) out.push_back("line (xQ, c3)-(xL, c3)");
        // With m, the top row drops at xL to c2, and X's centre line reaches B's centre over m's
        // column. Without m, the top row runs from xC to xL at c1, and X joins at c2.
        if (bm)
            out.insert(out.end(),
                       {"line (xL, c1)-(xL, c2)", "line (xC, c2)-(xQ, c2)", "line (xC, c2)-(xC, t3)"});
        else
            out.insert(out.end(),
                       {"line (xC, c1)-(xL, c1)", "line (xC, c1)-(xC, t3)", "line (xC, c2)-(xL, c2)"});
        // B and A keep their own art with mirrored sides; every other member is listed with
        // flip().
        out.push_back(m('B') + " at (x + ux/4, t3) size W_B·ux x R3·uy, side mirror(s2)");
        if (bl) out.push_back("flip(" + m('l') + ") at (xL, t3) size M·ux x R3·uy");
        if (bm) out.push_back("flip(" + m('m') + ") at (xQ, t2) size C·ux x R2·uy");
        if (has('R')) out.push_back("flip(" + m('R') + ") at (xL, t1) size W_R·ux x R1·uy");
        out.push_back(m('A') + " at (xL + W_R·ux, t1) size WAd·ux x R1·uy, side mirror(s1)");
        if (has('L')) out.push_back("flip(" + m('L') + ") at (xL + (W_R + W_A)·ux, t1) size W_L·ux x R1·uy");
        out.push_back("flip(" + m('X') + ") at (xL, t2) size M·ux x R2·uy");
        out.push_back(bm ? "dot (xL, c2)" : "dot (xC, c2)");
        out.push_back("dot (xR, c2)");
    }
    return out;
}

// Drops the lines marked FILLER unless a part stands beside A and the top
// row falls short of the middle column by more than the tolerance, in
// pixels.
std::vector<std::string> withFiller(std::vector<std::string> listing, const OracleValues& v) {
    // S and M repeat the step's lets using the drawn values. Ladder listings carry no FILLER
    // lines, so they pass through unchanged.
    const double S = v["W_L"] + v["W_A"] + v["W_R"];
    const double M = maxOfFive(S, v["W_X"], v["W_l"]);
    const bool alone = v["W_L"] == 0 && v["W_R"] == 0;
    // The filler stays only when A has a neighbour and (S − M)·ux is below −1e-7 pixels. For "├"
    // with W_L = W_A = 1, W_R = 0 and W_X = 3, S = 2 and M = 3 give −37.5, so the filler is kept.
    const bool filler = !alone && S * v["ux"] - M * v["ux"] < -1e-7;
    std::vector<std::string> out;
    for (const std::string& line : listing) {
        // rfind at position 0 is a prefix test, and substr(7) strips the seven characters of
        // "FILLER " so the kept line reads as a plain wire.
        if (line.rfind("FILLER ", 0) == 0) {
            if (filler) out.push_back(line.substr(7));
        } else {
            out.push_back(line);
        }
    }
    return out;
}

Drawn drawSpecimen(const PairType& t, const PairSpecimen& s, const std::string& mark) {
    return drawPairSpecimen(t, s, mark, X0, Y0, UX, UY);
}

class LadderAndStepTable : public ::testing::TestWithParam<PairType> {};

// Every type, under both marks and another, with two sets of unequal cells
// and both orders of the side words.
TEST_P(LadderAndStepTable, DrawsItsListing) {
    const PairType& t = GetParam();
    // Each type is drawn with two sets of unequal cells; the reversed set also swaps the side
    // words 左 and 右.
    for (bool reversed : {false, true}) {
        const PairSpecimen s = pairSpecimen(t, unequalMemberCells(std::string(t.roles).size(), reversed),
                                            reversed ? "右" : "左", reversed ? "左" : "右");
        // The third mark takes the branches where neither listing lists any member.
        for (const std::string mark : {"∧", "∨", "◎"}) {
            SCOPED_TRACE(gbkToUtf8(std::string(t.type) + mark) + (reversed ? " reversed cells" : ""));
            const Drawn d = drawSpecimen(t, s, mark);
            // The listing follows the type's family. withFiller then settles the FILLER lines from
            // the values the drawing actually used.
            const auto listing = t.family == PairFamily::Ladder ? ladderListing(t, mark) : stepListing(t, mark);
            expectLayout(d.drawing, d.values, withFiller(listing, d.values));
        }
    }
}

// Only the ladder and step types from pairTypes() become parameters.
INSTANTIATE_TEST_SUITE_P(Types, LadderAndStepTable, ::testing::ValuesIn([] {
                             std::vector<PairType> types;
                             for (const PairType& t : pairTypes())
                                 if (t.family == PairFamily::Ladder || t.family == PairFamily::Step)
                                     types.push_back(t);
                             return types;
                         }()));


// The cells of member i (1-based) given, the others one cell.
std::vector<MemberCells> cellsWith(const PairType& t, std::initializer_list<std::pair<int, MemberCells>> given) {
    // Every member starts from a default MemberCells, and only the given 1-based indices are
    // replaced; an index outside 1 to the role count falls outside the vector.
    std::vector<MemberCells> cells(std::string(t.roles).size());
    for (const auto& [i, c] : given) cells[i - 1] = c;
    return cells;
}

TEST(LadderEdgeCases, WithoutHangingPartsOnlyTheBusesJoinTheRungs) {
    const PairType& t = typeOf("┐");
    const PairSpecimen s = pairSpecimen(t, cellsWith(t, {{2, {2, 1}}}));
    // Widening only X to 2 cells makes Mc = 2 with no side columns, so the width is 2 plus ux/2 on
    // each side, 3 cells in all.
    EXPECT_DOUBLE_EQ(s.totals.w, 3);  // Mc = W(X) = 2, no side columns
    const Drawn d = drawSpecimen(t, s, "∧");
    // A and B drawn as wide as X, from the left bus to the right bus.
    ASSERT_EQ(d.drawing.children.size(), 3u);
    for (const ChildDraw& c : d.drawing.children) {
        // A, X and B each start at the left bus, 30 + 18.75 truncated to 48, and are 75 pixels
        // wide.
        EXPECT_EQ(c.x, static_cast<int>(X0 + UX / 2));
        EXPECT_DOUBLE_EQ(c.w, 2 * UX);
    }
    // Two stubs, four lead wires, two buses; the dots on the buses at X's
    // mid-line.
    EXPECT_EQ(d.drawing.wires.size(), 8u);
    // c2 = Y0 + (R1 + R2/2 + 1/8)·UY with one-cell rows gives 20 + 1.625·29.25 = 67.53, expected
    // as 67. The right bus is at 30 + 112.5 − 18.75 = 123.75, expected as 123.
    const int c2 = static_cast<int>(Y0 + (1 + 0.5 + 0.125) * UY);
    EXPECT_EQ(d.drawing.dots, (std::vector<DotAt>{{static_cast<int>(X0 + UX / 2), c2},
                                                  {static_cast<int>(X0 + 3 * UX - UX / 2), c2}}));
}

TEST(LadderEdgeCases, ALeftColumnWithoutBLIsBridgedAtTheBottomRow) {
    const PairType& t = typeOf("┙");
    // Member 3, two cells wide, makes Lc = 2. So xM = 30 + 2.5·37.5 = 123.75 and c3 = 20 +
    // 2.625·29.25 = 96.78, truncated to 123 and 96.
    const PairSpecimen s = pairSpecimen(t, cellsWith(t, {{3, {2, 1}}}));
    const Drawn d = drawSpecimen(t, s, "∧");
    const int xL = static_cast<int>(X0 + UX / 2), xM = static_cast<int>(X0 + 2.5 * UX);
    const int c3 = static_cast<int>(Y0 + (2.5 + 0.125) * UY);
    EXPECT_NE(std::find(d.drawing.wires.begin(), d.drawing.wires.end(), Segment{xL, c3, xM, c3}),
              d.drawing.wires.end());
    // B starts after the left column.
    EXPECT_EQ(d.drawing.children.back().x, xM);
}

TEST(LadderEdgeCases, BothLeftPartsAreDrawnAsWideAsTheWiderOne) {
    const PairType& t = typeOf("┛");
    // Members 3 and 5 share the left column, so widths 1.5 and 2.5 give Lc = 2.5 for both.
    const PairSpecimen s = pairSpecimen(t, cellsWith(t, {{3, {1.5, 1}}, {5, {2.5, 1}}}));
    const Drawn d = drawSpecimen(t, s, "∧");
    for (const ChildDraw& c : d.drawing.children)
        if (c.item == "拟组件3∧" || c.item == "拟组件5∧") {
            EXPECT_DOUBLE_EQ(c.w, 2.5 * UX);
        }
}

TEST(LadderEdgeCases, ReversedDrawsTheSameRungsAndLeadsTheEndsTheOtherWay) {
    const PairType& t = typeOf("┓");
    const PairSpecimen s = pairSpecimen(t, unequalMemberCells(7, false));
    const Drawn up = drawSpecimen(t, s, "∧"), down = drawSpecimen(t, s, "∨");
    ASSERT_EQ(up.drawing.children.size(), down.drawing.children.size());
    for (size_t i = 0; i < up.drawing.children.size(); ++i) {
        EXPECT_EQ(up.drawing.children[i].item, down.drawing.children[i].item);
        EXPECT_EQ(up.drawing.children[i].x, down.drawing.children[i].x);
        EXPECT_EQ(up.drawing.children[i].side, down.drawing.children[i].side);
    }
    // Under "∨" the left stub goes down to the bottom edge of B's row.
    const double yB = Y0 + s.totals.h * UY - UY / 8, yM = Y0 + s.totals.h * UY / 2;
    const int left = static_cast<int>(X0 + UX / 4);
    EXPECT_NE(std::find(down.drawing.wires.begin(), down.drawing.wires.end(),
                        Segment{left, static_cast<int>(yB), left, static_cast<int>(yM)}),
              down.drawing.wires.end());
}

TEST(StepEdgeCases, AWideCrossPartWidensAAndNoFillerIsDrawn) {
    const PairType& t = typeOf("┤");
    // Member 2, 2.5 cells wide, makes M = 2.5, and A, being alone, is drawn that wide. Under "∨" B
    // is listed first, so A is the second child.
    const PairSpecimen s = pairSpecimen(t, cellsWith(t, {{2, {2.5, 1}}}));
    for (const std::string mark : {"∧", "∨"}) {
        const Drawn d = drawSpecimen(t, s, mark);
        const ChildDraw& a = mark == "∧" ? d.drawing.children[0] : d.drawing.children[1];
        EXPECT_EQ(a.item, "拟组件1○");
        EXPECT_DOUBLE_EQ(a.w, 2.5 * UX);
    }
    // A alone fills its column: no filler, not even an empty one, also with BM.
    for (const std::string type : {"┤", "┦"}) {
        const PairType& alone = typeOf(type);
        const PairSpecimen wide = pairSpecimen(alone, cellsWith(alone, {{2, {2.5, 1}}}));
        for (const std::string mark : {"∧", "∨"})
            for (const Segment& w : drawSpecimen(alone, wide, mark).drawing.wires)
                EXPECT_FALSE(w.x1 == w.x2 && w.y1 == w.y2) << gbkToUtf8(type + mark) << " " << w;
    }
    // "∧": the top-row wire starts at A's right end x + (M + 1/2)·ux.
    const Drawn d = drawSpecimen(t, s, "∧");
    // c1 = 20 + 0.625·29.25 = 38.28 → 38. xC = x + (M + C + W_B/2 + 1/2)·ux = 30 + 3.5·37.5 =
    // 161.25 → 161. The wire starts at e1 = 48.75 + 93.75 = 142.5.
    const int c1 = static_cast<int>(Y0 + (0.5 + 0.125) * UY);
    const int xC = static_cast<int>(X0 + (2.5 + 0 + 0.5 + 0.5) * UX);
    EXPECT_NE(std::find(d.drawing.wires.begin(), d.drawing.wires.end(),
                        Segment{static_cast<int>(X0 + UX / 2 + 2.5 * UX), c1, xC, c1}),
              d.drawing.wires.end());
}

TEST(StepEdgeCases, AWideCrossPartUnderALeftPartGetsAFillerOnlyWhenReversed) {
    // "├" with W(X) = 3 and W(AL) = W(A) = 1.
    const PairType& t = typeOf("├");
    // S = 2 is below M = 3, yet "∧" without m lists no filler, because the top-row wire runs from
    // e1 = x + 2.5·ux straight to xC.
    const PairSpecimen s = pairSpecimen(t, cellsWith(t, {{2, {3, 1}}}));
    const double c1 = Y0 + (0.5 + 0.125) * UY;
    const Drawn up = drawSpecimen(t, s, "∧");
    // The step-4 wire from x + 2.5·ux to B's centre line, x + (3 + 1/2 + 1/2)·ux.
    EXPECT_NE(std::find(up.drawing.wires.begin(), up.drawing.wires.end(),
                        Segment{static_cast<int>(X0 + UX / 2 + 2 * UX), static_cast<int>(c1),
                                static_cast<int>(X0 + 4 * UX), static_cast<int>(c1)}),
              up.drawing.wires.end());
    // Under "∨", xL = x + (W_B + C + 1/4)·ux = x + 1.25·ux. With W_R = 0, A starts at xL. The kept
    // filler runs from e1 = xL + S·ux to xL + M·ux.
    const Drawn down = drawSpecimen(t, s, "∨");
    // A then flip(AL) from x + (W(B) + 1/4)·ux, the filler from x + 3.25·ux
    // to the right bus at x + 4.25·ux.
    EXPECT_EQ(down.drawing.children[1].item, "拟组件1○");
    EXPECT_EQ(down.drawing.children[1].side, "右");
    EXPECT_EQ(down.drawing.children[1].x, static_cast<int>(X0 + 1.25 * UX));
    EXPECT_EQ(down.drawing.children[2].item, "拟组件3∨");
    const Segment filler{static_cast<int>(X0 + 1.25 * UX + 2 * UX), static_cast<int>(c1),
                         static_cast<int>(X0 + 1.25 * UX + 3 * UX), static_cast<int>(c1)};
    EXPECT_EQ(filler.x1, static_cast<int>(X0 + 3.25 * UX));
    EXPECT_NE(std::find(down.drawing.wires.begin(), down.drawing.wires.end(), filler), down.drawing.wires.end());
}

TEST(StepEdgeCases, WithBMTheSecondDotSitsOnTheMiddleColumnsEdge) {
    for (const std::string type : {"┦", "┟", "┠", "┩", "┪", "┢", "┫", "┣"}) {
        SCOPED_TRACE(gbkToUtf8(type));
        const PairType& t = typeOf(type);
        // The specimen and r come from the same cell set, so r's widths and heights are the ones
        // the drawing used.
        const PairSpecimen s = pairSpecimen(t, unequalMemberCells(std::string(t.roles).size(), false));
        const PairCells r(t.roles, unequalMemberCells(std::string(t.roles).size(), false));
        const double M = maxOfFive(r.W('L') + r.W('A') + r.W('R'), r.W('X'), r.W('l'));
        const double R1 = maxOfFive(r.H('A'), r.H('L'), r.H('R')), R2 = maxOfTwo(r.H('X'), r.H('m'));
        const int c2 = static_cast<int>(Y0 + (R1 + R2 / 2 + 1.0 / 8) * UY);
        const Drawn up = drawSpecimen(t, s, "∧"), down = drawSpecimen(t, s, "∨");
        // Under "∧" the second dot is at xE = x + (M + 1/2)·ux. Under "∨" the first dot is at xL =
        // x + (W_B + W_m + 1/4)·ux. Both are at c2.
        EXPECT_EQ(up.drawing.dots[1], (DotAt{static_cast<int>(X0 + (M + 0.5) * UX), c2}));
        EXPECT_EQ(down.drawing.dots[0], (DotAt{static_cast<int>(X0 + (r.W('B') + r.W('m') + 0.25) * UX), c2}));
    }
}

TEST(StepEdgeCases, BLWithoutBMMeetsBWithoutABottomWire) {
    for (const std::string type : {"┝", "┧", "┨", "┡"}) {
        SCOPED_TRACE(gbkToUtf8(type));
        const PairType& t = typeOf(type);
        const PairSpecimen s = pairSpecimen(t, unequalMemberCells(std::string(t.roles).size(), true));
        const Drawn d = drawSpecimen(t, s, "∧");
        const ChildDraw& bl = d.drawing.children[d.drawing.children.size() - 2];
        const ChildDraw& b = d.drawing.children.back();
        // The 1-pixel tolerance covers l's truncated integer x added to its real width.
        EXPECT_NEAR(bl.x + bl.w, b.x, 1.0);  // B begins where BL ends
        // No wire runs along the bottom row's mid-line from the left bus.
        const int bottom = static_cast<int>(
            Y0 + (maxOfFive(d.values["H_A"], d.values["H_L"], d.values["H_R"]) +
                  maxOfTwo(d.values["H_X"], d.values["H_m"]) + maxOfTwo(d.values["H_B"], d.values["H_l"]) / 2 +
                  1.0 / 8) *
                     UY);
        // No horizontal wire on c3 may start at the left bus, 48.
        for (const Segment& w : d.drawing.wires)
            if (w.y1 == bottom && w.y2 == bottom) {
                EXPECT_NE(w.x1, static_cast<int>(X0 + UX / 2)) << w;
            }
    }
}

TEST(StepEdgeCases, WithoutFillerTheTopRowEndsOnTheMiddleColumnsEdge) {
    // S = M under "∧": no filler, the top row ends exactly where BM's
    // column begins.
    for (const std::string type : {"┟", "┠", "┪", "┢", "┫", "┣"}) {
        SCOPED_TRACE(gbkToUtf8(type));
        const PairType& t = typeOf(type);
        // With every member one cell, S is the widest, so M = S and withFiller drops the filler.
        const PairSpecimen s = pairSpecimen(t, cellsWith(t, {}));
        const Drawn d = drawSpecimen(t, s, "∧");
        const PairCells r(t.roles, cellsWith(t, {}));
        const double S = r.W('L') + r.W('A') + r.W('R');
        ASSERT_EQ(maxOfFive(S, r.W('X'), r.W('l')), S);
        // R1 = 1 here, so c1 = 20 + 0.625·29.25 = 38.28 → 38. Any wire lying along that line would
        // be a top-row run.
        const int c1 = static_cast<int>(Y0 + (0.5 + 0.125) * UY);
        int along = 0;
        for (const Segment& w : d.drawing.wires) along += w.y1 == c1 && w.y2 == c1;
        EXPECT_EQ(along, 0);
    }
}

}  // namespace
}  // namespace tess::testing
