// The layouts of one block with parts joined between its posts and of two
// stacked blocks ("┾" "╆" "┿" "╁" "╉" "╀" "╂" "〓") in all four orientations.
#include <gtest/gtest.h>

#include "tests/diagram/drawing/layout_test_support.hpp"

namespace tess::testing {
namespace {

// The two buses sit a quarter cell in from the item's left and right edges, and ym is the height
// at which the item's own leads come in; every listing below is written with these names.
const std::vector<std::string> NAMED = {"let L = x + ux/4", "let R = x + w − ux/4", "let ym = y + h/2"};
// These are the stubs from the item's edges to the buses. Mirrored about x + w/2, each stub
// becomes the other; mirrored about y + h/2, both stay put. So they read the same under any mirror
// line placed before them.
const std::vector<std::string> LEADS = {"line (x, ym)-(x + ux/4, ym)", "line (x + w, ym)-(x + w − ux/4, ym)"};

// Listings for the side "左" and postLeadDown 0; {t2} .. {t4} are the parts
// as drawn, {p} and {s} what block A gets, {LEAD} the top end of the
// composite's own middle-post lead.
std::vector<std::string> plusLeft() {
    // "┾": t2 sits top left, block A below and right of it, and t2's right end runs at c2 to xA,
    // where A's middle-post lead comes down from y + uy/4. cA is measured from the bottom. It
    // lands on A's mid-line only when HC = H1 + H2 + 3/8, as in the "┾" case: 1 + 1.5 + 3/8 =
    // 2.875.
    return {"let xA = x + (W1/2 + W2 + 1/4)·ux", "let cA = y + h − H1·uy/2", "let c2 = y + (H2/2 + 3/8)·uy",
            "line (L, c2)-(L, cA)", "line (R, cA)-(R, ym)",
            "{t2} at (x + ux/4, y + 3·uy/8) size W2·ux x H2·uy",
            "line (x + (W2 + 1/4)·ux, c2)-(xA, c2)",
            "m1 at (x + (W2 + 1/4)·ux, y + (H2 + 3/8)·uy) size W1·ux x H1·uy, pld {p}, side {s}",
            "line (L, y + (H1/2 + H2 + 3/8)·uy)-(x + (W2 + 1/4)·ux, y + (H1/2 + H2 + 3/8)·uy)",
            "line (xA, y + uy/4)-(xA, y + (H2 + 3/8)·uy)", "line (x + w/2, y + uy/4)-(xA, y + uy/4)",
            "line (x + w/2, {LEAD})-(x + w/2, y + uy/4)", "dot (L, ym)", "dot (xA, c2)"};
}

std::vector<std::string> plusAcross() {
    // "┿": A sits above t2, and both are drawn WM cells wide so that their ends meet the buses. In
    // the "┿" case WM = max(1, 3) = 3 and WC = 3.5, which puts R = x + 3.25·ux exactly at the
    // parts' right ends.
    return {"let WM = max(W1, W2)",
            "line (L, y + H1·uy/2)-(L, y + h − H2·uy/2)", "line (R, y + H1·uy/2)-(R, y + h − H2·uy/2)",
            "m1 at (x + ux/4, y) size WM·ux x H1·uy, pld {p}, side {s}",
            "{t2} at (x + ux/4, y + H1·uy) size WM·ux x H2·uy", "dot (L, ym)", "dot (R, ym)"};
}

// Shared by "╁" and "╉". WB is the width of the bottom part t2, which spans block A and part t3 in
// the row above. cA, c3 and c2 are the mid-lines of A, t3 and t2.
const std::vector<std::string> ACROSS_NAMES = {
    "let WB = max(W2, W1 + W3)", "let cA = y + (H1/2 + H3 + 3/8)·uy", "let c3 = y + (H3/2 + 3/8)·uy",
    "let c2 = y + h − H2·uy/2"};
// A's middle-post lead runs along y + uy/4 from xA to the item's centre, then on to {LEAD}. For
// pld 1 that end is written "=y + h + 1" so that the "mirror y" line leaves it where it is.
const std::vector<std::string> RISE_TO_LEAD = {"line (xA, y + uy/4)-(x + w/2, y + uy/4)",
                                               "line (x + w/2, y + uy/4)-(x + w/2, {LEAD})"};

// "╁": t3 top left, A right of it and lower, t2 across the bottom. T1 marks A's mid-line lying
// below ym: with its cells h = 3.875·uy, ym = 1.9375·uy and cA = 2.375·uy, so the right bus starts
// at ym and the dot sits on A's wire. Otherwise cA = 1.875·uy < ym = 2.1875·uy, the bus starts at
// cA and the dot sits at ym. T2 marks W1 + W3 reaching W2, so A already ends on R and needs no
// stub.
std::vector<std::string> plusAcrossLeft(bool T1, bool T2) {
    return joined({ACROSS_NAMES,
                   {"let xA = x + (W1/2 + W3 + 1/4)·ux", "line (L, c3)-(L, c2)",
                    T1 ? "line (R, ym)-(R, c2)" : "line (R, cA)-(R, c2)",
                    "{t3} at (x + ux/4, y + 3·uy/8) size W3·ux x H3·uy",
                    "m1 at (x + (W3 + 1/4)·ux, y + (H3 + 3/8)·uy) size W1·ux x H1·uy, pld {p}, side {s}",
                    "line (L, cA)-(x + (W3 + 1/4)·ux, cA)"},
                   T2 ? std::vector<std::string>{}
                      : std::vector<std::string>{"line (x + (W1 + W3 + 1/4)·ux, cA)-(x + (WB + 1/4)·ux, cA)"},
                   {"{t2} at (x + ux/4, y + (H1 + H3 + 3/8)·uy) size WB·ux x H2·uy",
                    "line (x + (W3 + 1/4)·ux, c3)-(xA, c3)", "line (xA, y + uy/4)-(xA, y + (H3 + 3/8)·uy)"},
                   RISE_TO_LEAD,
                   {"dot (L, ym)", T1 ? "dot (R, cA)" : "dot (R, ym)", "dot (L, cA)", "dot (xA, c3)"}});
}

// "╉" is "╁" with the upper row swapped: A is on the left below t3, and t3's left end runs at c3
// back to xA. Without T2 the stub lengthens t3's row to the right bus, while A's wire at cA always
// runs out to x + (WB + 1/4)·ux.
std::vector<std::string> plusAcrossRight(bool T1, bool T2) {
    return joined({ACROSS_NAMES,
                   {"let xA = x + (W1/2 + 1/4)·ux", "line (R, c3)-(R, c2)",
                    T1 ? "line (L, ym)-(L, c2)" : "line (L, cA)-(L, c2)",
                    "{t3} at (x + (W1 + 1/4)·ux, y + 3·uy/8) size W3·ux x H3·uy"},
                   T2 ? std::vector<std::string>{}
                      : std::vector<std::string>{"line (x + (W1 + W3 + 1/4)·ux, c3)-(x + (WB + 1/4)·ux, c3)"},
                   {"m1 at (x + ux/4, y + (H3 + 3/8)·uy) size W1·ux x H1·uy, pld {p}, side {s}",
                    "line (x + (W1 + 1/4)·ux, cA)-(x + (WB + 1/4)·ux, cA)",
                    "{t2} at (x + ux/4, y + (H1 + H3 + 3/8)·uy) size WB·ux x H2·uy",
                    "line (xA, c3)-(x + (W1 + 1/4)·ux, c3)", "line (xA, y + uy/4)-(xA, y + (H3 + 3/8)·uy)"},
                   RISE_TO_LEAD,
                   {"dot (R, ym)", T1 ? "dot (L, cA)" : "dot (L, ym)", "dot (R, cA)", "dot (xA, c3)"}});
}

// "╀": A sits in the middle, with t2 to its left and t3 to its right above it. Both parts are HT
// tall, so one wire at cT joins t2's right end, A's lead at xA and t3's left end. In the "╀" case
// WC = 1.5 + 1 + 1 + 1/2 = 4 and HC = 1.5 + 1 + 3/8 = 2.875.
std::vector<std::string> plusBothSides() {
    return joined({{"let HT = max(H2, H3)", "let cA = y + (H1/2 + HT + 3/8)·uy", "let cT = y + (HT/2 + 3/8)·uy",
                    "let xA = x + (W1/2 + W2 + 1/4)·ux", "line (L, cT)-(L, y + h − H1·uy/2)",
                    "line (R, cT)-(R, y + h − H1·uy/2)", "{t2} at (x + ux/4, y + 3·uy/8) size W2·ux x HT·uy",
                    "m1 at (x + (W2 + 1/4)·ux, y + (HT + 3/8)·uy) size W1·ux x H1·uy, pld {p}, side {s}",
                    "{t3} at (x + (W1 + W2 + 1/4)·ux, y + 3·uy/8) size W3·ux x HT·uy",
                    "line (x + (W2 + 1/4)·ux, cT)-(x + (W1 + W2 + 1/4)·ux, cT)",
                    "line (L, cA)-(x + (W2 + 1/4)·ux, cA)", "line (R, cA)-(x + w − (W3 + 1/4)·ux, cA)",
                    "line (xA, y + uy/4)-(xA, y + (HT + 3/8)·uy)"},
                   RISE_TO_LEAD,
                   {"dot (L, ym)", "dot (R, ym)", "dot (xA, cT)"}});
}

// "╂": t3 and t4 sit above on either side of A, with t2 across the bottom. With m2 = 拟组件3, W1 + W3
// + W4 = 3.5 beats W2 = 1, giving WC = 4 and no stub. With 拟组件6 the sum 3 falls short of 4, so WB
// = 4, WC = 4.5, and the top row needs the stub at cT.
std::vector<std::string> plusAll(bool T2) {
    return joined({{"let HT = max(H3, H4)", "let WB = max(W2, W1 + W3 + W4)", "let cT = y + (HT/2 + 3/8)·uy",
                    "let cA = y + (H1/2 + HT + 3/8)·uy", "let c2 = y + h − H2·uy/2",
                    "let xA = x + (W1/2 + W3 + 1/4)·ux", "line (L, cT)-(L, c2)", "line (R, cT)-(R, c2)",
                    "{t3} at (x + ux/4, y + 3·uy/8) size W3·ux x HT·uy",
                    "m1 at (x + (W3 + 1/4)·ux, y + (HT + 3/8)·uy) size W1·ux x H1·uy, pld {p}, side {s}",
                    "{t4} at (x + (W1 + W3 + 1/4)·ux, y + 3·uy/8) size W4·ux x HT·uy",
                    "{t2} at (x + ux/4, y + (H1 + HT + 3/8)·uy) size WB·ux x H2·uy",
                    "line (x + (W3 + 1/4)·ux, cT)-(x + (W1 + W3 + 1/4)·ux, cT)"},
                   T2 ? std::vector<std::string>{}
                      : std::vector<std::string>{"line (x + (W1 + W3 + W4 + 1/4)·ux, cT)-(x + (WB + 1/4)·ux, cT)"},
                   {"line (L, cA)-(x + (W3 + 1/4)·ux, cA)", "line (x + (WB + 1/4)·ux, cA)-(x + (W1 + W3 + 1/4)·ux, cA)",
                    "line (xA, y + uy/4)-(xA, y + (HT + 3/8)·uy)"},
                   RISE_TO_LEAD,
                   {"dot (L, ym)", "dot (R, ym)", "dot (xA, cT)", "dot (L, cA)", "dot (R, cA)"}});
}

// "〓": blocks A and B are stacked WM wide, and B gets postLeadDown {q} = 1 − p. The item's middle
// post at x + w/2 meets a rail at y + uy/4 that runs right to x + (WM + 1/4)·ux and then down to
// B's mid-line, with a dot where they meet.
std::vector<std::string> stackedPair() {
    return {"let WM = max(W1, W2)",
            "line (L, y + (H1/2 + 1/4)·uy)-(L, y + (H1 + H2/2 + 1/4)·uy)",
            "line (R, y + (H1/2 + 1/4)·uy)-(R, y + (H1 + H2 + 1/4)·uy)",
            "line (x + w/2, y)-(x + w/2, y + uy/4)",
            "line (x + (WM/2 + 1/4)·ux, y + uy/4)-(x + (WM + 1/4)·ux, y + uy/4)",
            "line (x + (WM + 1/4)·ux, y + (H1/2 + 1/4)·uy)-(R, y + (H1/2 + 1/4)·uy)",
            "m1 at (x + ux/4, y + uy/4) size WM·ux x H1·uy, pld {p}, side {sA}",
            "m2 at (x + ux/4, y + (H1 + 1/4)·uy) size WM·ux x H2·uy, pld {q}, side {sB}",
            "line (x + (WM/2 + 1/4)·ux, y + h − uy/8)-(R, y + h − uy/8)",
            "line (x + (WM + 1/4)·ux, y + uy/4)-(x + (WM + 1/4)·ux, y + (H1 + H2/2 + 1/4)·uy)",
            "dot (L, ym)", "dot (R, ym)", "dot (x + w/2, y + uy/4)"};
}

// Each case holds a label for the trace, the structure and cells of the composite record, and a
// listing template whose {…} placeholders are filled per side and postLeadDown.
struct JoinCase {
    const char* what;
    std::string structure;
    double width, height;
    std::vector<std::string> listing;
    // This swaps only which side word gets the "mirror x" line; the flipping of parts and the side
    // text still follow the side word.
    bool turned = false;  // "╆": the "┾" picture turned around
};

class MultiBlockTest : public LayoutTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, and the table assigned here then replaces the one it
        // held. In that table A is a 1 x 1 block.
        LayoutTest::SetUp();
        // A (拟组件2) one cell; parts 1 x 1, 3 x 2, 1.5 x 1.5 and 4 x 1.
        table = withSource({composite("拟组件2", "电阻1∧-电阻2∧", 1, 1, "左"), composite("拟组件3", "电阻3∧-电阻4∧", 1, 1),
                            composite("拟组件4", "电阻5∧|电阻6∧|", 3, 2), composite("拟组件5", "电阻7∧|电阻8∧|", 1.5, 1.5),
                            composite("拟组件6", "电阻9∧-电阻10∧", 4, 1)});
    }
};

TEST_F(MultiBlockTest, EveryTypeInEveryOrientation) {
    const std::vector<JoinCase> cases = {
        {"┾", "拟组件2○┾拟组件5∧", 3, 2.875, plusLeft()},
        {"╆", "拟组件2○╆拟组件5∧", 3, 2.875, plusLeft(), true},
        {"┿", "拟组件2○┿拟组件4∧", 3.5, 3, plusAcross()},
        {"╁ T1 T2", "拟组件2○╁拟组件3∧╁拟组件5∨", 3, 3.875, plusAcrossLeft(true, true)},
        {"╁", "拟组件2○╁拟组件4∧╁拟组件3∨", 3.5, 4.375, plusAcrossLeft(false, false)},
        {"╉ T1 T2", "拟组件2○╉拟组件3∧╉拟组件5∨", 3, 3.875, plusAcrossRight(true, true)},
        {"╉", "拟组件2○╉拟组件4∧╉拟组件3∨", 3.5, 4.375, plusAcrossRight(false, false)},
        {"╀", "拟组件2○╀拟组件5∧╀拟组件3∨", 4, 2.875, plusBothSides()},
        {"╂ T2", "拟组件2○╂拟组件3∧╂拟组件5∨╂拟组件3∧", 4, 3.875, plusAll(true)},
        {"╂", "拟组件2○╂拟组件6∧╂拟组件3∨╂拟组件3∧", 4.5, 3.375, plusAll(false)},
        {"〓", "拟组件2○〓拟组件5●", 2.25, 2.875, stackedPair()},
    };
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case appends a fresh record named one past the table's size, so the member records
        // keep their names across cases.
        const std::string name = "拟组件" + std::to_string(table.size() + 1);
        table.append(composite(name, c.structure, c.width, c.height, "左+右"));
        for (const std::string s : {"左", "右"}) {
            for (int32_t p : {0, 1}) {
                const bool right = s == "右";
                const bool mirrorX = right != c.turned;
                // The item is mirrored in x for side "右" (swapped when turned) and in y for
                // postLeadDown 1. With side "右" and p = 1, "┾" gets "mirror both" and "╆" gets
                // "mirror y".
                const char* mirror = mirrorX ? (p == 1 ? "mirror both" : "mirror x") : (p == 1 ? "mirror y" : "mirror none");
                auto part = [&](const char* m) { return right ? "flip(" + std::string(m) + ")" : std::string(m); };
                const std::vector<std::string> listing = filled(
                    c.listing, {{"t2", part("m2")}, {"t3", part("m3")}, {"t4", part("m4")}, {"p", std::to_string(p)},
                                {"q", std::to_string(1 - p)}, {"s", "\"" + s + "\""},
                                {"sA", right ? "mirror(s1)" : "s1"}, {"sB", right ? "mirror(s2)" : "s2"},
                                {"LEAD", p == 1 ? "=y + h + 1" : "y"}});
                // NAMED comes before the mirror line, so L, R and ym keep their values, and the
                // mirror moves only the points written with them.
                checkStretched(name + "○", joined({NAMED, {mirror}, LEADS, listing}), p, s);
            }
        }
        // Another side word or postLeadDown: only the two leads.
        checkStretched(name + "○", joined({NAMED, LEADS}), 2, "左");
        checkStretched(name + "○", joined({NAMED, LEADS}), 0, "");
        // The mark "●" with side "左+右" and pld 1 likewise draws only the two leads.
        checkStretched(name + "●", joined({NAMED, LEADS}), 1, "左+右");
    }
}

// Drawings of one record under "○" and "∨" must match with directed wires, for the same rectangle,
// pld 1 and side "右".
TEST_F(MultiBlockTest, TheItemMarkIsNotRead) {
    table.append(composite("拟组件7", "拟组件2○┾拟组件5∧", 3, 2.875));
    const LayoutDrawing a = recordLayout("拟组件7○", table, 30, 40, 300, 170, 0, 1, "右");
    const LayoutDrawing b = recordLayout("拟组件7∨", table, 30, 40, 300, 170, 0, 1, "右");
    EXPECT_TRUE(drawingsMatch(a, b));
}

}  // namespace
}  // namespace tess::testing
