// The layouts of block chains ("≡" "\" "/" "∴" "∵") and of one block with
// hanging parts ("$" "!" "^" "~").
#include <gtest/gtest.h>

#include "tests/diagram/drawing/layout_test_support.hpp"

namespace tess::testing {
namespace {

// The named midline ym opens every expected listing here; the side stubs, the hanger posts and the
// TO_RAIL lead all start at this height.
const std::vector<std::string> NAMED = {"let ym = y + h/2"};

// Where the members, the rail and the buses lie, per case of the chain.
const std::vector<std::string> RAIL_TOP = {
    "let X0 = x + ux/4", "let Y0 = y + uy/4", "let yR = y + uy/4", "let xL = x + ux/4", "let xR = x + w − ux/4",
    "line (x + 3·ux/4, yR)-(x + w − 3·ux/4, yR)", "line (xL, y + 3·uy/4)-(xL, y + (k − 1/4)·uy)",
    "line (xR, y + 3·uy/4)-(xR, y + (k − 1/4)·uy)"};
// Unlike RAIL_TOP, the members start at y itself and the rail yR lies a quarter unit above the
// bottom, so the posts xL and xR run from half a unit down to three quarters of a unit above the
// bottom edge.
const std::vector<std::string> RAIL_BOTTOM = {
    "let X0 = x + ux/4", "let Y0 = y", "let yR = y + h − uy/4", "let xL = x + ux/4", "let xR = x + w − ux/4",
    "line (x + 3·ux/4, yR)-(x + w − 3·ux/4, yR)", "line (xL, y + uy/2)-(xL, y + h − 3·uy/4)",
    "line (xR, y + uy/2)-(xR, y + h − 3·uy/4)"};
// X0 and xL sit half a unit in from the left instead of a quarter, which leaves room for the
// TO_RAIL lead; Y0, the rail and the posts all move an eighth of a unit lower, to 3/8 and 7/8 of a
// unit.
const std::vector<std::string> LEAD_LEFT = {
    "let X0 = x + ux/2", "let Y0 = y + 3·uy/8", "let yR = y + 3·uy/8", "let xL = x + ux/2", "let xR = x + w − ux/4",
    "line (x + ux, yR)-(x + w − 3·ux/4, yR)", "line (xL, y + 7·uy/8)-(xL, y + (k − 1/8)·uy)",
    "line (xR, y + 7·uy/8)-(xR, y + (k − 1/8)·uy)"};
// This mirrors LEAD_LEFT: the extra quarter unit goes to xR and the rail's right end, while the
// members keep the quarter-unit left margin of RAIL_TOP.
const std::vector<std::string> LEAD_RIGHT = {
    "let X0 = x + ux/4", "let Y0 = y + 3·uy/8", "let yR = y + 3·uy/8", "let xL = x + ux/4", "let xR = x + w − ux/2",
    "line (x + 3·ux/4, yR)-(x + w − ux, yR)", "line (xL, y + 7·uy/8)-(xL, y + (k − 1/8)·uy)",
    "line (xR, y + 7·uy/8)-(xR, y + (k − 1/8)·uy)"};

// These are the closing lines when both sides lead out: a quarter-unit stub from each edge at ym,
// a dot where the centre lead meets the rail, and a dot at each stub's inner end, which makes
// three dots.
const std::vector<std::string> BOTH_LEADS = {"line (x, ym)-(x + ux/4, ym)", "line (x + w, ym)-(x + w − ux/4, ym)",
                                             "dot (x + w/2, yR)", "dot (x + ux/4, ym)", "dot (x + w − ux/4, ym)"};
// This left lead climbs to the rail instead of meeting the left post: from the stub it rises to an
// eighth of a unit below the top, runs across to xM and drops onto the rail at 3/8, with a dot
// there; for k = 2, xM = x + 1.5·ux.
const std::vector<std::string> TO_RAIL = {
    "let xM = x + (k/2 + 1/2)·ux", "line (x, ym)-(x + ux/4, ym)", "line (x + ux/4, ym)-(x + ux/4, y + uy/8)",
    "line (x + ux/4, y + uy/8)-(xM, y + uy/8)", "line (xM, y + uy/8)-(xM, y + 3·uy/8)", "dot (xM, yR)"};

// The members' lines (after "let k = ..." and the case's lines): member i at (X0 + (i − 1)·ux, Y0 + (i − 1)·uy), one
// unit, with its three wires, and three dots for a middle member.
std::vector<std::string> members(int k, bool railBelow, int pld, const std::vector<std::string>& sides) {
    std::vector<std::string> out;
    // i counts from 1 so that it matches the names m1..mk and the lets X1, Y1 in the listing;
    // sides is read at i − 1, so it needs at least k entries.
    for (int i = 1; i <= k; ++i) {
        const std::string n = std::to_string(i), X = "X" + n, Y = "Y" + n;
        // Each member steps one unit right and one unit down, so the chain runs diagonally; for i
        // = 3 this gives "let X3 = X0 + 2·ux".
        out.push_back("let " + X + " = X0 + " + std::to_string(i - 1) + "·ux");
        out.push_back("let " + Y + " = Y0 + " + std::to_string(i - 1) + "·uy");
        out.push_back("m" + n + " at (" + X + ", " + Y + ") size ux x uy, pld " + std::to_string(pld) + ", side \"" +
                      sides[i - 1] + "\"");
        // The vertical wire leaves the member's centre column and reaches the rail at yR; with the
        // rail below, it starts from the bottom edge int(Y) + uy instead of from the top.
        out.push_back("line (int(" + X + ") + ux/2, " + (railBelow ? "int(" + Y + ") + uy" : Y) + ")-(int(" + X +
                      ") + ux/2, yR)");
        // The side wires run at the member's mid-height, out to the posts xL and xR.
        out.push_back("line (" + X + ", int(" + Y + ") + uy/2)-(xL, int(" + Y + ") + uy/2)");
        out.push_back("line (int(" + X + ") + ux, int(" + Y + ") + uy/2)-(xR, int(" + Y + ") + uy/2)");
        // Only middle members get the three junction dots, because the first and last members meet
        // the posts and the rail at their ends; k = 2 therefore adds no dots, and k = 3 adds three
        // for member 2.
        if (i >= 2 && i <= k - 1) {
            out.push_back("dot (int(" + X + ") + ux/2, yR)");
            out.push_back("dot (xL, int(" + Y + ") + uy/2)");
            out.push_back("dot (xR, int(" + Y + ") + uy/2)");
        }
    }
    return out;
}

// On top of the layout fixture, this fixture holds a table in which record 1 is the source and
// records 2 to 5 are the blocks that these tests nest or hang; add appends further records behind
// them.
class ChainTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // Each name follows its record number: 拟组件2 is record 2 because withSource puts the source
        // first, and add uses the same numbering.
        table = withSource({composite("拟组件2", "变阻器8○≡变阻器9○", 2.5, 2.25, "≡"),
                            composite("拟组件3", "电阻1∧-电阻2∧", 2, 1), composite("拟组件4", "电阻3∧|电阻4∧|", 1, 2),
                            composite("拟组件5", "电阻5∧-电阻6∧-电阻7∧", 3, 1)});
    }
    std::string add(const std::string& structure, double width, double height, const std::string& side,
                    const std::string& mark) {
        // The new record takes the number table.size() + 1, so the first add after SetUp makes
        // 拟组件6; the returned item is that name with the mark appended.
        const std::string name = "拟组件" + std::to_string(table.size() + 1);
        table.append(composite(name, structure, width, height, side));
        return name + mark;
    }
};

TEST_F(ChainTest, JoinOfTwoBlocks) {
    const std::string item = add("变阻器1○≡变阻器2●", 2.5, 2.25, "≡", "◎");
    // Blocks at (x + ux/4, y + uy/4) and (x + 5·ux/4, y + 5·uy/4); the
    // incoming side "右" gives the ○ block "右" and the ● block "左".
    check(item, 30, 40, 240, 126,
          joined({NAMED, {"let k = 2"}, RAIL_TOP, members(2, false, 0, {"右", "左"}), BOTH_LEADS,
                  {"line (x + w/2, y)-(x + w/2, y + uy/4)"}}),
          0, "右");
    // With w = 240 over 2.5 cells, ux = 96, and with h = 126 over 2.25 cells, uy = 56; this is the
    // arithmetic behind the child position checked below.
    const LayoutDrawing d = recordLayout(item, table, 30, 40, 240, 126, 0, 0, "右");
    // All three dots come from BOTH_LEADS, since a two-member chain has no middle member.
    EXPECT_EQ(d.dots.size(), 3u);
    // The second block lies at (x + 5·ux/4, y + 5·uy/4), which is 5/4 of 96 = 120 and 5/4 of 56 =
    // 70 from the corner.
    EXPECT_EQ((std::vector<int>{d.children[1].x, d.children[1].y}), (std::vector<int>{30 + 120, 40 + 70}));
}

TEST_F(ChainTest, JoinOfThreeBlocksWithTheRailBelow) {
    // The middle member is the composite 拟组件2 from SetUp, and the record is 3.5 x 3.25 cells, the
    // chain size k + 0.5 by k + 0.25 for k = 3.
    const std::string item = add("变阻器1○≡拟组件2○≡变阻器3●", 3.5, 3.25, "≡", "○");
    check(item, 30, 40, 341, 183,
          joined({NAMED, {"let k = 3"}, RAIL_BOTTOM, members(3, true, 1, {"左", "左", "右"}), BOTH_LEADS,
                  {"line (x + w/2, y + h)-(x + w/2, y + h − uy/4)"}}),
          1, "左");
    // The six dots are the three from the leads plus three for the middle member.
    EXPECT_EQ(recordLayout(item, table, 30, 40, 341, 183, 0, 1, "左").dots.size(), 6u);
    // Another postLeadDown draws nothing.
    check(item, 30, 40, 341, 183, {}, 2, "左");
}

TEST_F(ChainTest, TwoTerminalAndOneTerminalChains) {
    // The "\" chain takes its side words from the record side 左; drawn from the other end, the
    // same record gives the mirrored words.
    const std::string across = add("变阻器1○\\变阻器2●", 2.5, 2.25, "左", "∧");
    const auto acrossListing = [](const std::vector<std::string>& sides) {
        return joined({NAMED, {"let k = 2"}, RAIL_TOP, members(2, false, 0, sides), BOTH_LEADS,
                       {"line (x + w/2, y)-(x + w/2, y + uy/4)"}});
    };
    check(across, 30, 40, 245, 130, acrossListing({"左", "右"}));
    check(otherEnd(across), 30, 40, 245, 130, acrossListing({"右", "左"}));

    // "/" is the chain with a lead up to the rail, and its record is a quarter cell wider and an
    // eighth of a cell taller than the "\" one: 2.75 x 2.375 against 2.5 x 2.25.
    const std::string rail = add("变阻器1○/变阻器2●", 2.75, 2.375, "左", "∧");
    check(rail, 30, 40, 270, 135,
          joined({NAMED, {"let k = 2"}, LEAD_LEFT, members(2, false, 0, {"左", "右"}), TO_RAIL,
                  {"line (x + w, ym)-(x + w − ux/4, ym)", "dot (x + w − ux/4, ym)"}}));
    // From the other end the rail lead moves to the right side, where xN lies a quarter unit left
    // of TO_RAIL's xM; only the left stub keeps its outer dot.
    check(otherEnd(rail), 30, 40, 270, 135,
          joined({NAMED, {"let k = 2"}, LEAD_RIGHT, members(2, false, 0, {"右", "左"}),
                  {"let xN = x + (k/2 + 1/4)·ux", "line (x, ym)-(x + ux/4, ym)", "line (x + w, ym)-(x + w − ux/4, ym)",
                   "line (x + w − ux/4, ym)-(x + w − ux/4, y + uy/8)", "line (x + w − ux/4, y + uy/8)-(xN, y + uy/8)",
                   "line (xN, y + uy/8)-(xN, y + 3·uy/8)", "dot (xN, yR)", "dot (x + ux/4, ym)"}}));

    // "∴" keeps the rail, the posts and the centre lead but has only the left stub, so there is no
    // right-hand stub and no right-hand dot.
    const std::string outer = add("变阻器1○∴变阻器2●", 2.5, 2.25, "右", "∧");
    check(outer, 30, 40, 245, 130,
          joined({NAMED, {"let k = 2"}, RAIL_TOP, members(2, false, 0, {"右", "左"}),
                  {"line (x, ym)-(x + ux/4, ym)", "line (x + w/2, y)-(x + w/2, y + uy/4)", "dot (x + w/2, yR)",
                   "dot (x + ux/4, ym)"}}));
    // "∵" draws like "/" but without the right-hand stub and its dot.
    const std::string middle = add("变阻器1○∵变阻器2●", 2.75, 2.375, "左", "∧");
    check(middle, 30, 40, 270, 135, joined({NAMED, {"let k = 2"}, LEAD_LEFT, members(2, false, 0, {"左", "右"}), TO_RAIL}));
    // Neither one-ended chain draws anything when it is read from its other end.
    check(otherEnd(outer), 30, 40, 245, 130, {});
    check(otherEnd(middle), 30, 40, 270, 135, {});
}

TEST_F(ChainTest, SideWordsPerMemberForEveryTypeAndMark) {
    // The third member has another mark and keeps the word before it; the
    // fourth is a composite block.
    struct Case {
        // This is the chain character placed between the four members.
        const char* type;
        // recordSide is the record's own side field, mark is the mark put on the item, and
        // argument is the side passed to the layout call.
        std::string recordSide, mark, argument;
        std::vector<std::string> sides;  // empty: nothing drawn
    };
    // Each row gives the side words expected for the four children, in order. An empty list means
    // no child at all is drawn, while four empty strings mean that children are drawn without side
    // words.
    const std::vector<Case> cases = {
        {"≡", "≡", "○", "右", {"右", "左", "左", "右"}},  {"≡", "≡", "●", "左", {"左", "右", "右", "左"}},
        {"≡", "≡", "○", "", {"", "", "", ""}},           {"≡", "≡", "○", "左+右", {"", "", "", ""}},
        {"\\", "左", "∧", "", {"左", "右", "右", "左"}},  {"\\", "左", "∨", "", {"右", "左", "左", "右"}},
        {"\\", "左", "◎", "", {"左", "右", "右", "左"}},  {"\\", "右", "∧", "", {"", "", "", ""}},
        {"/", "右", "∧", "", {"右", "左", "左", "右"}},   {"/", "左", "∨", "", {"右", "左", "左", "右"}},
        {"/", "左", "○", "", {}},                         {"∴", "左", "∧", "", {"左", "右", "右", "左"}},
        {"∴", "右", "∨", "", {}},                         {"∵", "右", "∧", "", {"右", "左", "左", "右"}},
        {"∵", "x", "∧", "", {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        // The row is put into the trace, so a failure names the case that broke.
        SCOPED_TRACE(gbkToUtf8(std::string(c.type) + " " + c.recordSide + " " + c.mark + " " + c.argument));
        const std::string t = c.type;
        // Each row appends a new four-member record of 4.5 x 4.25 cells, the chain size for k = 4,
        // so the table grows by one record per row.
        const std::string item =
            add("变阻器1○" + t + "变阻器2●" + t + "变阻器3◎" + t + "拟组件2○", 4.5, 4.25, c.recordSide, c.mark);
        // The item is drawn at 432 x 238 pixels, which is 4.5 cells of 96 and 4.25 cells of 56.
        const LayoutDrawing d = recordLayout(item, table, 30, 40, 432, 238, 0, 0, c.argument);
        std::vector<std::string> sides;
        for (const ChildDraw& child : d.children) {
            sides.push_back(child.side);
            EXPECT_DOUBLE_EQ(child.w, 96);  // one unit, whatever the member's cells
        }
        EXPECT_TEXTS_EQ(sides, c.sides);
    }
}

// ---------------------------------------------------------------------------
// "$" "!" "^" "~": X 拟组件3 (2 x 1), parts 拟组件4 (1 x 2) and 拟组件5 (3 x 1).

TEST_F(ChainTest, PartOnTheMiddlePost) {
    // The size follows the "$" rule W1 + W2 + 0.75 by H1 + H2, with 拟组件3 (2 x 1) as X and 拟组件4 (1
    // x 2) as the part.
    const std::string item = add("拟组件3○$拟组件4∧", 2 + 1 + 0.75, 1 + 2, "左", "∧");
    // block is the m1 line; passing an empty block expects all the wiring but no m1 call.
    const auto listing = [](const std::string& block) {
        return joined({NAMED,
                       {"let X1 = int(x + ux/4)", "let Y1 = int(y + H2·uy)", "line (x, ym)-(x + ux/4, ym)",
                        "line (x + w, ym)-(x + w − ux/4, ym)", "line (x + ux/4, ym)-(x + ux/4, y + (H1/2 + H2)·uy)",
                        "line (x + w − ux/4, ym)-(x + w − ux/4, y + (H1/2 + H2)·uy)"},
                       block.empty() ? std::vector<std::string>{} : std::vector<std::string>{block},
                       {"line (X1 + W1·ux/2, y + H2·uy)-(X1 + W1·ux/2, y + H2·uy/2)",
                        "line (X1 + W1·ux/2, y + H2·uy/2)-(X1 + W1·ux, y + H2·uy/2)",
                        "line (X1 + W1·ux, Y1 + H1·uy/2)-(x + w − ux/4, Y1 + H1·uy/2)",
                        "m2 at (x + (W1 + 1/4)·ux, y) size W2·ux x H2·uy"}});
    };
    checkStretched(item, listing("m1 at (x + ux/4, y + H2·uy) size W1·ux x H1·uy, side s1"));
    checkStretched(otherEnd(item), listing("m1 at (x + ux/4, y + H2·uy) size W1·ux x H1·uy, side mirror(s1)"));
    checkStretched(partNameOf(item) + "○", listing(""));
}

TEST_F(ChainTest, PartOnAnOuterPost) {
    // The "!" rule max(W1, W2) + 1 by H1 + H2 + 0.25 gives max(2, 1) + 1 = 3 by 1 + 2 + 0.25 =
    // 3.25.
    const std::string item = add("拟组件3◎!拟组件4∧", 2 + 1, 1 + 2 + 0.25, "右", "∧");
    const std::vector<std::string> start = {"let WM = max(W1, W2)", "let ym = y + h/2", "line (x, ym)-(x + ux/4, ym)",
                                            "line (x + w, ym)-(x + w − ux/4, ym)"};
    checkStretched(item, joined({start,
                                 {"line (x + ux/4, ym)-(x + ux/4, y + uy/8)",
                                  "line (x + ux/4, y + uy/8)-(x + (WM/2 + 1/2)·ux, y + uy/8)",
                                  "m1 at (x + ux/2, y + uy/8) size WM·ux x H1·uy, side s1",
                                  "line (x + (WM + 1/2)·ux, y + (H1/2 + 1/8)·uy)-(x + w − ux/4, y + (H1/2 + 1/8)·uy)",
                                  "line (x + w − ux/4, y + (H1/2 + 1/8)·uy)-(x + w − ux/4, ym)",
                                  "m2 at (x + ux/2, y + (H1 + 1/8)·uy) size WM·ux x H2·uy",
                                  "line (x + ux/2, y + (H1/2 + 1/8)·uy)-(x + ux/2, y + (H1 + H2/2 + 1/8)·uy)"}}));
    // Reversed: t an eighth of a unit lower, joined by a loop under X.
    checkStretched(otherEnd(item),
                   joined({start,
                           {"line (x + ux/4, ym)-(x + ux/4, y + (H1/2 + 1/8)·uy)",
                            "line (x + ux/4, y + (H1/2 + 1/8)·uy)-(x + ux/2, y + (H1/2 + 1/8)·uy)",
                            "m1 at (x + ux/2, y + uy/8) size WM·ux x H1·uy, side mirror(s1)",
                            "line (x + (WM/2 + 1/2)·ux, y + uy/8)-(x + w − ux/4, y + uy/8)",
                            "line (x + w − ux/4, y + uy/8)-(x + w − ux/4, ym)",
                            "m2 at (x + ux/2, y + (H1 + 1/4)·uy) size WM·ux x H2·uy",
                            "line (x + w − ux/2, y + (H1/2 + 1/8)·uy)-(x + w − ux/2, y + (H1 + 3/16)·uy)",
                            "line (x + ux/2, y + (H1 + 3/16)·uy)-(x + w − ux/2, y + (H1 + 3/16)·uy)",
                            "line (x + ux/2, y + (H1 + 3/16)·uy)-(x + ux/2, y + (H1 + H2/2 + 1/4)·uy)"}}));
    // Under the ◎ mark, the part's composite draws nothing.
    checkStretched(partNameOf(item) + "◎", {});
}

TEST_F(ChainTest, PartsOnBothOuterPostsAndOnTheMiddleAndOneOuterPost) {
    // The "^" rule max(W2, W1 + W3) + 0.5 by H2 + max(H3, H1) + 0.125 gives max(1, 5) + 0.5 = 5.5
    // by 2 + 1 + 0.125.
    const std::string both = add("拟组件3◎^拟组件4∧^拟组件5∧", 2 + 3 + 0.5, 2 + 1 + 0.125, "左", "∧");
    checkStretched(both, joined({NAMED,
                                 {"let HX = max(H1, H3)", "line (x, ym)-(x + ux/4, ym)",
                                  "line (x + ux/4, ym)-(x + ux/4, y + uy/8)",
                                  "line (x + ux/4, y + uy/8)-(x + (W1/2 + 1/2)·ux, y + uy/8)",
                                  "m1 at (x + ux/2, y + uy/8) size W1·ux x HX·uy, side s1",
                                  "m3 at (x + (W1 + 1/2)·ux, y + uy/8) size W3·ux x HX·uy",
                                  "line (x + ux/2, y + (HX/2 + 1/8)·uy)-(x + ux/2, y + (H2/2 + HX + 1/8)·uy)",
                                  "m2 at (x + ux/2, y + (HX + 1/8)·uy) size max(W2·ux, (W1 + W3)·ux) x H2·uy"}}));
    // The "~" rule max(W2, W3) + W1 + 0.25 by H2 + max(H3, H1) gives max(1, 3) + 2 + 0.25 = 5.25
    // by 2 + 1 = 3.
    const std::string middle = add("拟组件3●~拟组件4∧~拟组件5∧", 3 + 2 + 0.25, 2 + 1, "右", "∧");
    checkStretched(middle, joined({NAMED,
                                   {"let HX = max(H1, H3)", "let WT = max(W2, W3)", "line (x, ym)-(x + ux/4, ym)",
                                    "line (x + ux/4, ym)-(x + ux/4, y + (H2 + HX/2)·uy)",
                                    "m1 at (x + ux/4, y + H2·uy) size W1·ux x HX·uy, side s1",
                                    "line (x + (W1/2 + 1/4)·ux, y + H2·uy/2)-(x + (W1/2 + 1/4)·ux, y + H2·uy)",
                                    "line (x + (W1/2 + 1/4)·ux, y + H2·uy/2)-(x + (W1 + 1/4)·ux, y + H2·uy/2)",
                                    "m2 at (x + (W1 + 1/4)·ux, y) size WT·ux x H2·uy",
                                    "m3 at (x + (W1 + 1/4)·ux, y + H2·uy) size WT·ux x HX·uy"}}));
    // Neither three-member hanger draws anything from its other end.
    checkStretched(otherEnd(both), {});
    checkStretched(otherEnd(middle), {});
}

TEST_F(ChainTest, HangersWithTooFewMembersAreFatal) {
    // "^" needs three members but this structure has two, so drawing must end the process with the
    // message about index 3.
    const std::string item = add("拟组件3◎^拟组件4∧", 4, 3, "左", "∧");
    EXPECT_DEATH(recordLayout(item, table, 30, 40, 400, 170), "index 3 is outside the table members");
}

}  // namespace
}  // namespace tess::testing
