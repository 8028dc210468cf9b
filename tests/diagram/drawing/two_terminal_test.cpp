// The source row and the series, parallel, bridge, self-loop and fan
// layouts, one level deep against their listings.
#include <gtest/gtest.h>

#include "tests/diagram/drawing/layout_test_support.hpp"

namespace tess::testing {
namespace {

// ---------------------------------------------------------------------------
// "*"

TEST_F(LayoutTest, SourceRowOverEveryPolarityTypeAndSourcePolarity) {
    // Three cells wide: the left switch, the source and the right switch, each one cell (ux) wide.
    table = compositeTableOf({composite("拟电源1", "开关1∧*电源1∧*开关2∨", 3, 1)});
    const std::vector<std::string> forward = {"m1 at (x, y) size ux x h",
                                              "\"电源1∧\" at (x + ux, y) size ux x h",
                                              "m3 at (x + ux + ux, y) size ux x h"};
    const std::vector<std::string> reversed = {"flip(m3) at (x, y) size ux x h",
                                               "\"电源1∨\" at (x + ux, y) size ux x h",
                                               "flip(m1) at (x + ux + ux, y) size ux x h"};
    // 5 polarities × 10 types × 4 source polarities gives 200 cases, each checked under two marks.
    for (int32_t polarity : {0, 1, 2, 3, -1}) {
        for (int32_t type = -1; type <= 8; ++type) {
            for (int32_t sourcePolarity = -1; sourcePolarity <= 2; ++sourcePolarity) {
                diagramPolarity = polarity;
                sourceTypeCopy = type;
                sourcePolarityCopy = sourcePolarity;
                // The positive terminal is the source's ∧ except for the
                // types 5 and 7, which are placed the other way round.
                int expected = -1;  // -1 not drawn, 0 reversed, 1 forward
                // Polarity 0 draws forward and 1 draws reversed whatever the source. For 3 and −1,
                // expected stays −1, so nothing is drawn.
                if (polarity == 0) expected = 1;
                if (polarity == 1) expected = 0;
                // Under polarity 2, only types up to 7 with source polarity 0 or 1 are drawn. For
                // type 5 with source polarity 0, swapped is true and true != true is false, so the
                // row is reversed; type 3 with source polarity 1 is reversed too.
                if (polarity == 2 && type <= 7 && (sourcePolarity == 0 || sourcePolarity == 1)) {
                    const bool swapped = type == 5 || type == 7;
                    expected = (sourcePolarity == 0) != swapped ? 1 : 0;
                }
                SCOPED_TRACE(::testing::Message() << polarity << " " << type << " " << sourcePolarity);
                // sourceDrawnForward is true only in the forward case, and false both when
                // reversed and when not drawn.
                EXPECT_EQ(sourceDrawnForward(), expected == 1);
                check("拟电源1∧", 30, 100, 400, 56,
                      expected == 1   ? forward
                      : expected == 0 ? reversed
                                      : std::vector<std::string>{});
                // The item mark is not read.
                check("拟电源1∨", 30, 100, 400, 56,
                      expected == 1   ? forward
                      : expected == 0 ? reversed
                                      : std::vector<std::string>{});
            }
        }
    }
}

TEST_F(LayoutTest, SourceRowWithoutSwitches) {
    // With no switches the source fills the whole box, and polarity alone flips its mark.
    table = withSource({});
    diagramPolarity = 0;
    check("拟电源1∧", 30, 30, 96, 56, {"\"电源1∧\" at (x, y) size w x h"});
    diagramPolarity = 1;
    check("拟电源1∧", 30, 30, 96, 56, {"\"电源1∨\" at (x, y) size w x h"});
    // A switch on one side only.
    table = compositeTableOf({composite("拟电源1", "*电源1∧*开关1∨", 2, 1)});
    check("拟电源1∧", 30, 30, 250, 56,
          {"\"开关1∧\" at (x, y) size ux x h", "\"电源1∨\" at (x + ux, y) size ux x h"});
}

// ---------------------------------------------------------------------------
// "-"

TEST_F(LayoutTest, SeriesRunsLeftToRightOrReversedAndFlipped) {
    // 拟组件3 holds a resistor, 拟组件2 and a lamp, so widths W1 to W3 differ and each member takes its
    // own width in ux.
    table = withSource({composite("拟组件2", "电阻1∧|电阻2∧|", 1.5, 2),
                        composite("拟组件3", "电阻3∨-拟组件2∨-电灯1∧", 3.5, 2)});
    // A stretched rectangle: ux is not whole.
    check("拟组件3∧", 30, 31, 301, 119,
          {"m1 at (x, y) size W1·ux x h", "m2 at (x + W1·ux, y) size W2·ux x h",
           "m3 at (x + W1·ux + W2·ux, y) size W3·ux x h"});
    // ∨ reverses the order and flips each member; the ○ mark below draws nothing.
    check("拟组件3∨", 30, 31, 301, 119,
          {"flip(m3) at (x, y) size W3·ux x h", "flip(m2) at (x + W3·ux, y) size W2·ux x h",
           "flip(m1) at (x + W3·ux + W2·ux, y) size W1·ux x h"});
    check("拟组件3○", 30, 31, 301, 119, {});
}

// ---------------------------------------------------------------------------
// "|" and "&"

TEST_F(LayoutTest, ParallelBranchesBusesAndDots) {
    // 拟组件4 has three branches, of heights H1 to H3 cells, stacked from top to bottom.
    table = withSource(
        {composite("拟组件2", "电阻1∧|电阻2∧|", 1.5, 2), composite("拟组件3", "电阻1∧-电阻2∧", 2, 1),
         composite("拟组件4", "电灯1∨|拟组件2∨|拟组件3∧|", 2.5, 4), composite("拟组件5", "电灯2∧|", 1.5, 1)});
    // The shared wiring has a lead into each side at mid height, the right one ending a pixel past
    // x + w. Buses run from the middle of the first branch to the middle of the last, and a dot
    // marks where each lead meets its bus.
    const std::vector<std::string> wires = {
        "line (x, y + h/2)-(x + ux/4, y + h/2)",
        "line (x + w − ux/4, y + h/2)-(x + w + 1, y + h/2)",
        "line (x + ux/4, y + H1·uy/2)-(x + ux/4, y + h − H3·uy/2)",
        "line (x + w − ux/4, y + H1·uy/2)-(x + w − ux/4, y + h − H3·uy/2)",
        "dot (x + ux/4, y + h/2)",
        "dot (x + w − ux/4, y + h/2)"};
    // Listings put the branches first and the wiring after.
    auto with = [&](std::vector<std::string> branches) {
        branches.insert(branches.end(), wires.begin(), wires.end());
        return branches;
    };
    check("拟组件4∧", 30, 30, 250, 230,
          with({"m1 at (x + ux/4, y) size (w − ux/2) x H1·uy",
                "m2 at (x + ux/4, y + H1·uy) size (w − ux/2) x H2·uy",
                "m3 at (x + ux/4, y + H1·uy + H2·uy) size (w − ux/2) x H3·uy"}));
    // ∨ flips each branch in place and keeps the top-to-bottom order.
    check("拟组件4∨", 30, 30, 250, 230,
          with({"flip(m1) at (x + ux/4, y) size (w − ux/2) x H1·uy",
                "flip(m2) at (x + ux/4, y + H1·uy) size (w − ux/2) x H2·uy",
                "flip(m3) at (x + ux/4, y + H1·uy + H2·uy) size (w − ux/2) x H3·uy"}));
    // ◎ draws the wiring but no branch.
    check("拟组件4◎", 30, 30, 250, 230, with({}));
    // The 2 x 2 case of two unit branches: buses from y + uy/2 to y + 3·uy/2.
    check("拟组件2∧", 30, 30, 144, 112,
          {"m1 at (x + ux/4, y) size (w − ux/2) x uy", "m2 at (x + ux/4, y + uy) size (w − ux/2) x uy",
           "line (x, y + h/2)-(x + ux/4, y + h/2)", "line (x + w − ux/4, y + h/2)-(x + w + 1, y + h/2)",
           "line (x + ux/4, y + uy/2)-(x + ux/4, y + 3·uy/2)",
           "line (x + w − ux/4, y + uy/2)-(x + w − ux/4, y + 3·uy/2)", "dot (x + ux/4, y + h/2)",
           "dot (x + w − ux/4, y + h/2)"});
    // A single branch: the buses run down to the bottom edge.
    check("拟组件5∧", 30, 30, 144, 56,
          {"m1 at (x + ux/4, y) size (w − ux/2) x uy", "line (x, y + h/2)-(x + ux/4, y + h/2)",
           "line (x + w − ux/4, y + h/2)-(x + w + 1, y + h/2)", "line (x + ux/4, y + uy/2)-(x + ux/4, y + h)",
           "line (x + w − ux/4, y + uy/2)-(x + w − ux/4, y + h)", "dot (x + ux/4, y + h/2)",
           "dot (x + w − ux/4, y + h/2)"});
}

TEST_F(LayoutTest, FanHangsItsBranchesFromTheLeftOnly) {
    // Three branches hang from one bus on the left, each w − ux/4 wide. There is no right lead,
    // bus or dot.
    table = withSource({composite("拟组件2", "电阻1∧-电阻2∧", 2, 1),
                        composite("拟组件3", "电灯1∧&拟组件2∨&电阻3∨&", 2.25, 3)});
    const std::vector<std::string> wires = {"line (x, y + h/2)-(x + ux/4, y + h/2)",
                                            "line (x + ux/4, y + H1·uy/2)-(x + ux/4, y + h − H3·uy/2)",
                                            "dot (x + ux/4, y + h/2)"};
    std::vector<std::string> forward = {"m1 at (x + ux/4, y) size (w − ux/4) x H1·uy",
                                        "m2 at (x + ux/4, y + H1·uy) size (w − ux/4) x H2·uy",
                                        "m3 at (x + ux/4, y + H1·uy + H2·uy) size (w − ux/4) x H3·uy"};
    forward.insert(forward.end(), wires.begin(), wires.end());
    check("拟组件3∧", 30, 30, 217, 170, forward);
    // Under ∨ the left lead, bus and dot are drawn but no branch.
    check("拟组件3∨", 30, 30, 217, 170, wires);
}

// ---------------------------------------------------------------------------
// "@"

TEST_F(LayoutTest, SelfLoopCarriesTheRightLeadBackUnderThePart) {
    // One member, 拟组件2 flipped, inside a box of 2.25 by 1.125 cells.
    table = withSource(
        {composite("拟组件2", "电阻1∧-电阻2∧", 2, 1), composite("拟组件3", "拟组件2∨@", 2.25, 1.125)});
    // The member is inset ux/4 from the left and uy/16 from the top, and it is uy/8 shorter than
    // the box. The return path runs at y + h − uy/32: down from the left bus, down from the right
    // edge, and along the bottom between them.
    const std::vector<std::string> listing = {"m1 at (x + ux/4, y + uy/16) size (w − ux/4) x (h − uy/8)",
                                              "line (x, y + h/2)-(x + ux/4, y + h/2)",
                                              "line (x + ux/4, y + h/2)-(x + ux/4, y + h − uy/32)",
                                              "line (x + w, y + h/2)-(x + w, y + h − uy/32)",
                                              "line (x + ux/4, y + h − uy/32)-(x + w, y + h − uy/32)",
                                              "dot (x + ux/4, y + h/2)"};
    check("拟组件3∧", 30, 30, 216, 63, listing);
    check("拟组件3∨", 30, 30, 216, 63, listing);  // the mark is not read
}

// ---------------------------------------------------------------------------
// "#"

class BridgeTest : public LayoutTest {
protected:
    void SetUp() override {
        // The base setup runs first, then the bridge table replaces its table.
        LayoutTest::SetUp();
        // Members with unequal cells: m1 2 x 1, m2 1 x 2, m3 1.5 x 1,
        // m4 1 x 1.5, m5 1 x 1; the bridge pass gives 5.5 x 3.75.
        table = withSource(
            {composite("拟组件2", "电阻1∧-电阻2∧", 2, 1), composite("拟组件3", "电阻3∧|电阻4∧|", 1, 2),
             composite("拟组件4", "电阻5∧-电阻6∧", 1.5, 1), composite("拟组件5", "电阻7∧|电阻8∧|", 1, 1.5),
             composite("拟组件6", "拟组件2∧#拟组件3∨#拟组件4∧#拟组件5∧#电灯1∨", 5.5, 3.75)});
    }
};

// The bridge's listing once its five places are named: P, Q, M, R, S with
// their cells.
std::vector<std::string> bridgeListing(const std::string& P, const std::string& Q, const std::string& R,
                                       const std::string& S, const std::vector<std::string>& maxima) {
    // The maxima head the listing, then the points XM, YM, YB, XQ and XR, then the members and
    // wires that use them.
    std::vector<std::string> listing = maxima;
    // P and Q share the top row and R and S the bottom row at YB. m3 sits between them at (XM,
    // YM), wired down from the top row's joining wire and down to the bottom row's level. Outer
    // leads, buses and four dots complete the drawing.
    const std::vector<std::string> rest = {
        "let XM = x + (WL + 1/2)·ux",
        "let YM = y + (HT/2 + 1/2)·uy",
        "let YB = y + (HC − HB)·uy",
        "let XQ = x + (WC − WR − 1/4)·ux",
        "let XR = x + (W3 + WL + 1/2)·ux",
        P + " at (x + ux/4, y) size WL·ux x HT·uy",
        Q + " at (XQ, y) size WR·ux x HT·uy",
        "line (x + (WL + 1/4)·ux, y + HT·uy/2)-(XQ, y + HT·uy/2)",
        "m3 at (XM, YM) size W3·ux x H3·uy",
        "line (XM, y + HT·uy/2)-(XM, int(YM) + H3·uy/2)",
        "line (XR, int(YM) + H3·uy/2)-(XR, y + (HC − HB/2)·uy)",
        R + " at (x + ux/4, YB) size WL·ux x HB·uy",
        S + " at (XQ, YB) size WR·ux x HB·uy",
        "line (x + (WL + 1/4)·ux, int(YB) + HB·uy/2)-(XQ, int(YB) + HB·uy/2)",
        "line (x, y + h/2)-(x + ux/4, y + h/2)",
        "line (x + w − ux/4, y + h/2)-(x + w, y + h/2)",
        "line (x + ux/4, y + HT·uy/2)-(x + ux/4, y + h − HB·uy/2)",
        "line (x + w − ux/4, y + HT·uy/2)-(x + w − ux/4, y + h − HB·uy/2)",
        "dot (x + ux/4, y + h/2)",
        "dot (x + w − ux/4, y + h/2)",
        "dot (XM, y + HT·uy/2)",
        "dot (XR, y + (HC − HB/2)·uy)"};
    listing.insert(listing.end(), rest.begin(), rest.end());
    return listing;
}

TEST_F(BridgeTest, ForwardPlacesAndWires) {
    // With the cells from SetUp: WL = max(2, 1) = 2, WR = max(1, 1) = 1, HT = max(1, 2) = 2 and HB
    // = max(1.5, 1) = 1.5.
    check("拟组件6∧", 30, 30, 530, 211,
          bridgeListing("m1", "m2", "m4", "m5",
                        {"let WL = max(W1, W4)", "let WR = max(W2, W5)", "let HT = max(H1, H2)",
                         "let HB = max(H4, H5)"}));
}

// Reversed, WL becomes max(1, 1) = 1 and WR becomes max(2, 1) = 2, while HT stays 2.
TEST_F(BridgeTest, ReversedTurnsLeftToRightAndKeepsTheMiddleMember) {
    // HB keeps the order of the forward drawing.
    check("拟组件6∨", 30, 30, 530, 211,
          bridgeListing("flip(m2)", "flip(m1)", "flip(m5)", "flip(m4)",
                        {"let WL = max(W2, W5)", "let WR = max(W1, W4)", "let HT = max(H2, H1)",
                         "let HB = max(H4, H5)"}));
    // The middle member stands at the same height under both marks.
    const LayoutDrawing forward = recordLayout("拟组件6∧", table, 30, 30, 530, 211);
    const LayoutDrawing reversed = recordLayout("拟组件6∨", table, 30, 30, 530, 211);
    // HT is unchanged, so YM = y + (HT/2 + 1/2)·uy is too, and the middle child's y matches.
    EXPECT_EQ(forward.children[2].y, reversed.children[2].y);
    // The middle member keeps its own ∧ mark in the reversed drawing.
    EXPECT_TEXT_EQ(reversed.children[2].item, "拟组件4∧");
}

TEST_F(BridgeTest, OtherMarksDrawNothingAndExtraMembersAreLeftOut) {
    check("拟组件6○", 30, 30, 530, 211, {});
    // A sixth member added to the bridge's structure is ignored, so there are still five children.
    table[6].structure += "#电阻9∧";
    EXPECT_EQ(recordLayout("拟组件6∧", table, 30, 30, 530, 211).children.size(), 5u);
}

TEST_F(BridgeTest, FewerThanFiveMembersIsFatal) {
    // With only four members, recording the layout must end the process with that message.
    table[6].structure = "拟组件2∧#拟组件3∨#拟组件4∧#拟组件5∧";
    EXPECT_DEATH(recordLayout("拟组件6∧", table, 30, 30, 530, 211), "index 5 is outside the table members");
}

}  // namespace
}  // namespace tess::testing
