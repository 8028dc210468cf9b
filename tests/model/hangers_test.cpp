// Blocks with parts hanging on their posts.
#include <gtest/gtest.h>

#include <vector>

#include "model/diagram_passes.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

using testing::linesOf;
using testing::runDiagramPassCases;
// This is the opening record of each case's composite table. On the lines the source composite
// appears as 拟电源1, and the cases expect the passes to leave it in place.
const CompositeRecord SOURCE = testing::SOURCE_RECORD;

// The posts map to the slots as ○ left, ◎ middle and ● right. A slot gets the part on that post's
// line when the part's far end is free: 电灯1∨ is on no line, and 电灯3∨ stands alone on the last
// line, which still counts as free.
TEST(BlockHangers, FindsThePartHangingOnEachPost) {
    const NetLines lines = linesOf({"变阻器1○|电灯1∧|", "变阻器1◎|电灯2∨|", "电灯2∧|电阻1∨|拟电源1∧|",
                                    "变阻器1●|电灯3∧|", "电灯3∨|"});
    const BlockHangerSlots slots = blockHangers(lines, "变阻器1");
    EXPECT_TEXT_EQ(slots.leftHanger, "电灯1∧");
    EXPECT_TEXT_EQ(slots.middleHanger, "");  // its other end is connected
    EXPECT_TEXT_EQ(slots.rightHanger, "电灯3∧");
}

// Each case gives its name, the starting table, the lines, the expected return, the lines
// afterwards and the records added. An outer hanger is written with ! beside ◎, and its side
// follows the post. A middle hanger uses $ beside ○, two outer hangers use ^ beside ◎, and a
// middle plus an outer hanger use ~ beside the remaining outer post, middle hanger first. The
// block's other lines take the new composite's ends, and the hanger's line is emptied.
TEST(ReduceBlockHangers, FoldsABlockWithPartsHangingOnItsPosts) {
    // This block is itself a composite; in the composite case the new record becomes 拟组件4, the
    // number after 拟组件3.
    const CompositeRecord chain{"拟组件2", "变阻器1○≡变阻器2○", 0, 2.5, 2.25, "≡"};
    // This is a one-terminal composite as reduceSelfLoop writes it. Its 拟组件3∨ is on no line, so on
    // the ○ post it hangs freely.
    const CompositeRecord looped{"拟组件3", "电阻1∧@", 0, 1.25, 1.125, "@"};
    runDiagramPassCases(reduceBlockHangers, {
        {"on the left post", {SOURCE},
         {"变阻器1○|电灯1∧|", "拟电源1∧|变阻器1◎|", "变阻器1●|拟电源1∨|"}, 1,
         {"", "拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"},
         {{"拟组件2", "变阻器1◎!电灯1∧", 0, 2, 2.25, "左"}}},
        {"on the right post", {SOURCE},
         {"拟电源1∧|变阻器1◎|", "变阻器1○|拟电源1∨|", "变阻器1●|电灯1∨|"}, 1,
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|", ""},
         {{"拟组件2", "变阻器1◎!电灯1∨", 0, 2, 2.25, "右"}}},
        {"on the middle post", {SOURCE},
         {"拟电源1∧|变阻器1○|", "变阻器1◎|电灯1∧|", "变阻器1●|拟电源1∨|"}, 1,
         {"拟电源1∧|拟组件2∧|", "", "拟组件2∨|拟电源1∨|"},
         {{"拟组件2", "变阻器1○$电灯1∧", 0, 2.75, 2, "左"}}},
        {"on both outer posts", {SOURCE},
         {"变阻器1○|电灯1∧|", "拟电源1∧|变阻器1◎|电阻1∧|", "变阻器1●|电灯2∧|", "电阻1∨|拟电源1∨|"}, 1,
         {"", "拟电源1∧|拟组件2∧|电阻1∧|", "", "电阻1∨|拟电源1∨|"},
         {{"拟组件2", "变阻器1◎^电灯1∧^电灯2∧", 0, 2.5, 2.125, "左"}}},
        {"on the middle and right posts", {SOURCE},
         {"拟电源1∧|变阻器1○|电阻1∧|", "变阻器1◎|电灯1∧|", "变阻器1●|电灯2∨|", "电阻1∨|拟电源1∨|"}, 1,
         {"拟电源1∧|拟组件2∧|电阻1∧|", "", "", "电阻1∨|拟电源1∨|"},
         {{"拟组件2", "变阻器1○~电灯1∧~电灯2∨", 0, 2.25, 2, "左"}}},
        {"on the middle and left posts", {SOURCE},
         {"变阻器1○|电灯2∧|", "变阻器1◎|电灯1∧|", "拟电源1∧|变阻器1●|电阻1∧|", "电阻1∨|拟电源1∨|"}, 1,
         {"", "", "拟电源1∧|拟组件2∧|电阻1∧|", "电阻1∨|拟电源1∨|"},
         {{"拟组件2", "变阻器1●~电灯1∧~电灯2∧", 0, 2.25, 2, "右"}}},
        {"on all three posts", {SOURCE},
         {"变阻器1○|电灯1∧|", "变阻器1◎|电灯2∧|", "变阻器1●|电灯3∧|"}, 0,
         {"变阻器1○|电灯1∧|", "变阻器1◎|电灯2∧|", "变阻器1●|电灯3∧|"}, {}},
        {"no hanger: a crowded node, the source composite, another block's post, a connected part",
         {SOURCE},
         {"变阻器1○|电灯1∧|电灯2∧|", "变阻器1◎|拟电源1∧|", "变阻器1●|双掷开关1○|",
          "双掷开关1◎|电阻1∧|", "双掷开关1●|电阻1∨|拟电源1∨|", "电灯1∨|电灯2∨|"},
         0,
         {"变阻器1○|电灯1∧|电灯2∧|", "变阻器1◎|拟电源1∧|", "变阻器1●|双掷开关1○|",
          "双掷开关1◎|电阻1∧|", "双掷开关1●|电阻1∨|拟电源1∨|", "电灯1∨|电灯2∨|"},
         {}},
        {"a composite block with a composite hanger", {SOURCE, chain, looped},
         {"拟组件2○|拟组件3∧|", "拟电源1∧|拟组件2◎|", "拟组件2●|拟电源1∨|"}, 1,
         {"", "拟电源1∧|拟组件4∧|", "拟组件4∨|拟电源1∨|"},
         {{"拟组件4", "拟组件2◎!拟组件3∧", 0, 3.5, 3.625, "左"}}},
        {"one block per sweep, each sweep with fresh lines", {SOURCE},
         {"拟电源1∧|变阻器1○|", "变阻器1◎|电灯1∧|", "变阻器1●|双掷开关1◎|", "双掷开关1○|电灯2∧|",
          "双掷开关1●|拟电源1∨|"},
         1, {"拟电源1∧|拟组件2∧|", "", "拟组件2∨|拟组件3∧|", "", "拟组件3∨|拟电源1∨|"},
         {{"拟组件2", "变阻器1○$电灯1∧", 0, 2.75, 2, "左"},
          {"拟组件3", "双掷开关1◎!电灯2∧", 0, 2, 2.25, "左"}}},
    });
}

// A composite holding one outer-post hanger whose ∨ end carries a second free part is rebuilt in
// place into the ^ form, and its side becomes 左. A left-hung 电灯1∧ stays first, while a right-hung
// 电灯1∨ moves last. The ∨ line is emptied.
TEST(RegroupBlockHangers, TurnsAHangerCompositeWithASecondHangerIntoTheTwoHangerForm) {
    const CompositeRecord leftHung{"拟组件2", "变阻器1◎!电灯1∧", 0, 2, 2.25, "左"};
    const CompositeRecord rightHung{"拟组件2", "变阻器1◎!电灯1∨", 0, 2, 2.25, "右"};
    const CompositeRecord middleHung{"拟组件2", "变阻器1○$电灯1∧", 0, 2.75, 2, "左"};
    const CompositeRecord looped{"拟组件3", "电阻1∧@", 0, 1.25, 1.125, "@"};
    // after is the whole table expected afterwards, because the regrouped record keeps its name
    // and place rather than being added.
    struct Case {
        const char* what;
        std::vector<CompositeRecord> before;
        std::vector<std::string> in;
        int result;
        std::vector<std::string> out;
        std::vector<CompositeRecord> after;
    } cases[] = {
        {"hung on the left post", {SOURCE, leftHung, looped},
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟组件3∧|"}, 1, {"拟电源1∧|拟组件2∧|", ""},
         {SOURCE, {"拟组件2", "变阻器1◎^电灯1∧^拟组件3∧", 0, 2.75, 2.25, "左"}, looped}},
        {"hung on the right post", {SOURCE, rightHung, looped},
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟组件3∧|"}, 1, {"拟电源1∧|拟组件2∧|", ""},
         {SOURCE, {"拟组件2", "变阻器1◎^拟组件3∧^电灯1∨", 0, 2.5, 2.25, "左"}, looped}},
        {"a hanger on the first end", {SOURCE, leftHung},
         {"拟组件2∧|电灯2∧|", "拟组件2∨|拟电源1∨|"}, 0, {"拟组件2∧|电灯2∧|", "拟组件2∨|拟电源1∨|"},
         {SOURCE, leftHung}},
        {"hangers on both ends", {SOURCE, leftHung},
         {"拟组件2∧|电灯2∧|", "拟组件2∨|电灯3∨|"}, 0, {"拟组件2∧|电灯2∧|", "拟组件2∨|电灯3∨|"},
         {SOURCE, leftHung}},
        {"the source composite is no hanger", {SOURCE, leftHung},
         {"拟电源1∧|拟组件2∧|电阻1∧|", "拟组件2∨|拟电源1∨|"}, 0,
         {"拟电源1∧|拟组件2∧|电阻1∧|", "拟组件2∨|拟电源1∨|"}, {SOURCE, leftHung}},
        {"a middle-post composite stays", {SOURCE, middleHung},
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|电灯2∧|"}, 0, {"拟电源1∧|拟组件2∧|", "拟组件2∨|电灯2∧|"},
         {SOURCE, middleHung}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::runDiagramPass(regroupBlockHangers, c.before, c.in, c.result, c.out, c.after);
    }
}

}  // namespace
}  // namespace tess
