// Blocks with parts wired between two of their own posts.
#include <gtest/gtest.h>

#include "model/diagram_passes.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

using testing::linesOf;
using testing::runDiagramPassCases;
// The source composite shared by the pass fixture; as the first record of each case's table it
// makes the first new composite 拟组件2.
const CompositeRecord SOURCE = testing::SOURCE_RECORD;

// A part with its ends on two different posts goes into the slot of that pair, ○ and ● left-right,
// ○ and ◎ left-middle, ◎ and ● middle-right, written by its end on the first post of the pair:
// 电阻1∨ and 电阻2∧ on ○, 电阻3∧ on ◎.
TEST(SpanPart, RecordsThePartInTheSlotOfThePostsItSpans) {
    const NetLines lines = linesOf({"变阻器1○|电阻1∨|电阻2∧|电阻4∧|电阻4∨|", "变阻器1◎|电阻2∨|电阻3∧|",
                                    "变阻器1●|电阻1∧|电阻3∨|"});
    SpanSlots slots;
    EXPECT_TRUE(spanPart(lines, "变阻器1", "电阻1", slots));
    EXPECT_TRUE(spanPart(lines, "变阻器1", "电阻2", slots));
    EXPECT_TRUE(spanPart(lines, "变阻器1", "电阻3", slots));
    EXPECT_FALSE(spanPart(lines, "变阻器1", "电阻4", slots));  // both ends on one post
    EXPECT_TEXT_EQ(slots.leftRightSpan, "电阻1∨");
    EXPECT_TEXT_EQ(slots.leftMiddleSpan, "电阻2∧");
    EXPECT_TEXT_EQ(slots.middleRightSpan, "电阻3∧");
}

// Each fold renames the block's three post lines to the new composite and drops the spanning
// parts' terminals; one left-to-right part gives 1.5 by 2, one left-to-middle part 2.5 by 2.375.
TEST(JoinBlockComposites, FoldsABlockWithThePartsSpanningItsPosts) {
    // A block composite 2.5 wide and 2.25 high and a chain composite 4.75 wide and 1.5 high; with
    // 电阻5 and 电阻6 spanning as well, the case expects 5.25 by 5.125.
    const CompositeRecord chain{"拟组件2", "变阻器1○≡变阻器2○", 0, 2.5, 2.25, "≡"};
    const CompositeRecord wide{"拟组件3", "电阻1∧-电阻2∧-电阻3∧", 0, 4.75, 1.5, "-"};
    // Two parts on the same posts make two folds in one call: the counter advances twice, the size
    // grows from 1.5 by 2 to 2 by 3, and the return is still 1.
    runDiagramPassCases(joinBlockComposites, {
        {"no block", {SOURCE}, {"拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}, 0,
         {"拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}, {}},
        {"one part from the left to the right post", {SOURCE},
         {"拟电源1∧|变阻器1○|电阻1∧|", "变阻器1◎|拟电源1∨|", "变阻器1●|电阻1∨|电灯1∧|"}, 1,
         {"拟电源1∧|拟组件2○|", "拟组件2◎|拟电源1∨|", "拟组件2●|电灯1∧|"},
         {{"拟组件2", "变阻器1○┿电阻1∧", 0, 1.5, 2, "左"}}},
        {"two parts across the same posts: the later one first, then the other around it", {SOURCE},
         {"拟电源1∧|变阻器1○|电阻1∧|电阻2∨|", "变阻器1◎|拟电源1∨|", "变阻器1●|电阻1∨|电阻2∧|"}, 1,
         {"拟电源1∧|拟组件3○|", "拟组件3◎|拟电源1∨|", "拟组件3●|"},
         {{"拟组件2", "变阻器1○┿电阻2∨", 0, 1.5, 2, "左"},
          {"拟组件3", "拟组件2○┿电阻1∧", 0, 2, 3, "左"}}},
        {"left to middle", {SOURCE},
         {"拟电源1∧|变阻器1○|电阻1∨|", "变阻器1◎|电阻1∧|电灯1∧|", "变阻器1●|拟电源1∨|"}, 1,
         {"拟电源1∧|拟组件2○|", "拟组件2◎|电灯1∧|", "拟组件2●|拟电源1∨|"},
         {{"拟组件2", "变阻器1○┾电阻1∨", 0, 2.5, 2.375, "左"}}},
        {"middle to right, written by the end on the middle post", {SOURCE},
         {"拟电源1∧|变阻器1○|", "变阻器1◎|电阻1∨|电灯1∧|", "变阻器1●|电阻1∧|拟电源1∨|"}, 1,
         {"拟电源1∧|拟组件2○|", "拟组件2◎|电灯1∧|", "拟组件2●|拟电源1∨|"},
         {{"拟组件2", "变阻器1○╆电阻1∨", 0, 2.5, 2.375, "左"}}},
        {"left to middle and middle to right", {SOURCE},
         {"拟电源1∧|变阻器1○|电阻1∧|", "变阻器1◎|电阻1∨|电阻2∨|电灯1∧|", "变阻器1●|电阻2∧|拟电源1∨|"},
         1, {"拟电源1∧|拟组件2○|", "拟组件2◎|电灯1∧|", "拟组件2●|拟电源1∨|"},
         {{"拟组件2", "变阻器1○╀电阻1∧╀电阻2∨", 0, 3.5, 2.375, "左"}}},
        {"left to right and left to middle", {SOURCE},
         {"拟电源1∧|变阻器1○|电阻1∧|电阻2∧|", "变阻器1◎|电阻2∨|电灯1∧|", "变阻器1●|电阻1∨|拟电源1∨|"},
         1, {"拟电源1∧|拟组件2○|", "拟组件2◎|电灯1∧|", "拟组件2●|拟电源1∨|"},
         {{"拟组件2", "变阻器1○╁电阻1∧╁电阻2∧", 0, 2.5, 3.375, "左"}}},
        {"left to right and middle to right", {SOURCE},
         {"拟电源1∧|变阻器1○|电阻1∧|", "变阻器1◎|电阻2∧|电灯1∧|", "变阻器1●|电阻1∨|电阻2∨|拟电源1∨|"},
         1, {"拟电源1∧|拟组件2○|", "拟组件2◎|电灯1∧|", "拟组件2●|拟电源1∨|"},
         {{"拟组件2", "变阻器1○╉电阻1∧╉电阻2∧", 0, 2.5, 3.375, "左"}}},
        {"all three pairs of posts, around a composite block", {SOURCE, chain, wide},
         {"拟电源1∧|拟组件2○|拟组件3∧|电阻5∧|", "拟组件2◎|电阻5∨|电阻6∧|电灯1∧|",
          "拟组件2●|拟组件3∨|电阻6∨|拟电源1∨|"},
         1, {"拟电源1∧|拟组件4○|", "拟组件4◎|电灯1∧|", "拟组件4●|拟电源1∨|"},
         {{"拟组件4", "拟组件2○╂拟组件3∧╂电阻5∧╂电阻6∧", 0, 5.25, 5.125, "左"}}},
        {"no span: both ends on one post, the source composite, another block", {SOURCE},
         {"拟电源1∧|变阻器1○|电阻1∧|电阻1∨|双掷开关1○|", "变阻器1◎|电灯1∧|双掷开关1◎|",
          "变阻器1●|拟电源1∨|双掷开关1●|", "电灯1∨|"},
         0,
         {"拟电源1∧|变阻器1○|电阻1∧|电阻1∨|双掷开关1○|", "变阻器1◎|电灯1∧|双掷开关1◎|",
          "变阻器1●|拟电源1∨|双掷开关1●|", "电灯1∨|"},
         {}},
        // A plain text search found "开关1∧" inside "双掷开关1∧" on the left
        // post and folded the switch, which only touches the right post, in
        // place of the double-throw switch.
        {"a switch beside a double-throw switch of the same number", {SOURCE},
         {"拟电源1∧|变阻器1○|双掷开关1∧|", "变阻器1●|双掷开关1∨|开关1∨|",
          "变阻器1◎|拟电源1∨|电灯1∧|", "开关1∧|电灯1∨|"},
         1,
         {"拟电源1∧|拟组件2○|", "拟组件2●|开关1∨|", "拟组件2◎|拟电源1∨|电灯1∧|", "开关1∧|电灯1∨|"},
         {{"拟组件2", "变阻器1○┿双掷开关1∧", 0, 1.5, 2, "左"}}},
    });
}

}  // namespace
}  // namespace tess
