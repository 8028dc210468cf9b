// Three-terminal blocks: listing them and joining blocks wired post to post.
#include <gtest/gtest.h>

#include "model/diagram_passes.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

using testing::linesOf;
using testing::runDiagramPassCases;
// Every reduceBlockJoins case starts its table with this record, so it holds number 1 and the
// first composite a case adds is 拟组件2; a case that also starts with chain12 gets 拟组件3 instead.
const CompositeRecord SOURCE = testing::SOURCE_RECORD;

// Only items with a post mark name a block: 拟电源1∧ and 电阻1∧ are skipped, the empty line adds
// nothing, and 变阻器2, seen on the first and third lines, is listed once at its first place.
TEST(ListBlocks, NamesEachBlockOnceInOrderOfFirstAppearance) {
    TextList blocks("blocks");
    listBlocks(linesOf({"拟电源1∧|变阻器2●|电阻1∧|", "", "双掷开关1◎|拟组件4○|变阻器2○|",
                        "电阻1∨|拟组件4●|双掷开关1○|"}),
               blocks);
    EXPECT_TEXTS_EQ(blocks, (std::vector<std::string>{"变阻器2", "双掷开关1", "拟组件4"}));
}

// A name already in the list is neither added again nor moved, so 双掷开关1 stays ahead of 变阻器1; lines
// with no marked post leave a fresh list empty.
TEST(ListBlocks, AppendsOnlyNamesNotYetListed) {
    TextList blocks = textList({"双掷开关1"}, "blocks");
    listBlocks(linesOf({"电阻1∧|电阻1∨|", "变阻器1◎|双掷开关1○|"}), blocks);
    EXPECT_TEXTS_EQ(blocks, (std::vector<std::string>{"双掷开关1", "变阻器1"}));

    TextList none("blocks");
    listBlocks(linesOf({"拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}), none);
    EXPECT_TRUE(none.empty());
}

// ○ and ● trade places and ◎ stays; text with no post mark, the empty string included, comes back
// unchanged.
TEST(SwapPostMarksInText, MirrorsTheOuterPostsOnly) {
    EXPECT_TEXT_EQ(swapPostMarksInText("变阻器1○≡变阻器2●≡拟组件3◎"), "变阻器1●≡变阻器2○≡拟组件3◎");
    EXPECT_TEXT_EQ(swapPostMarksInText("电阻1∧-电阻2∨"), "电阻1∧-电阻2∨");
    EXPECT_TEXT_EQ(swapPostMarksInText(""), "");
}

// Each case gives the starting table, the lines, the flag the pass returns, the lines after it and
// the records it appends. Two blocks join when each of their three pairs of matching or mirrored
// posts shares a node; a case with one outer pair apart returns 0. When a node holds nothing but
// the two posts, its line is emptied, the result is written with ∧ and ∨ instead of posts, and
// which nodes were bare picks the separator and the last field.
TEST(ReduceBlockJoins, JoinsBlocksWiredPostToPost) {
    // Each join adds one cell to both sizes: two blocks give 2.5 by 2.25, three give 3.5 by 3.25
    // and four give 4.5 by 4.25, whether the members are blocks or spliced chains.
    const CompositeRecord chain12{"拟组件2", "变阻器1○≡变阻器2○", 0, 2.5, 2.25, "≡"};
    const CompositeRecord chain23{"拟组件2", "变阻器2○≡变阻器3●", 0, 2.5, 2.25, "≡"};
    const CompositeRecord throws{"拟组件3", "双掷开关1○≡双掷开关2●", 0, 2.5, 2.25, "≡"};
    runDiagramPassCases(reduceBlockJoins, {
        {"a single block", {SOURCE},
         {"拟电源1∧|变阻器1○|", "变阻器1◎|电阻1∧|", "变阻器1●|电阻1∨|拟电源1∨|"}, 0,
         {"拟电源1∧|变阻器1○|", "变阻器1◎|电阻1∧|", "变阻器1●|电阻1∨|拟电源1∨|"}, {}},
        {"aligned", {SOURCE},
         {"拟电源1∧|变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|电阻1∧|",
          "变阻器1●|变阻器2●|电阻1∨|拟电源1∨|"},
         1, {"拟电源1∧|拟组件2○|", "拟组件2◎|电阻1∧|", "拟组件2●|电阻1∨|拟电源1∨|"}, {chain12}},
        {"mirrored", {SOURCE},
         {"拟电源1∧|变阻器1○|变阻器2●|", "变阻器1◎|变阻器2◎|电阻1∧|",
          "变阻器1●|变阻器2○|电阻1∨|拟电源1∨|"},
         1, {"拟电源1∧|拟组件2○|", "拟组件2◎|电阻1∧|", "拟组件2●|电阻1∨|拟电源1∨|"},
         {{"拟组件2", "变阻器1○≡变阻器2●", 0, 2.5, 2.25, "≡"}}},
        {"one outer pair only", {SOURCE},
         {"拟电源1∧|变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|电阻1∧|", "变阻器1●|电阻1∨|",
          "变阻器2●|拟电源1∨|"},
         0,
         {"拟电源1∧|变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|电阻1∧|", "变阻器1●|电阻1∨|",
          "变阻器2●|拟电源1∨|"},
         {}},
        {"three blocks: the second join splices the first", {SOURCE},
         {"拟电源1∧|变阻器1○|变阻器2○|双掷开关1●|", "变阻器1◎|变阻器2◎|双掷开关1◎|电阻1∧|",
          "变阻器1●|变阻器2●|双掷开关1○|电阻1∨|拟电源1∨|"},
         1, {"拟电源1∧|拟组件3○|", "拟组件3◎|电阻1∧|", "拟组件3●|电阻1∨|拟电源1∨|"},
         {chain12, {"拟组件3", "变阻器1○≡变阻器2○≡双掷开关1●", 0, 3.5, 3.25, "≡"}}},
        {"a mirrored chain behind a bench block is spliced mirrored", {SOURCE, chain23},
         {"拟电源1∧|变阻器1○|拟组件2●|", "变阻器1◎|拟组件2◎|电阻1∧|",
          "变阻器1●|拟组件2○|电阻1∨|拟电源1∨|"},
         1, {"拟电源1∧|拟组件3○|", "拟组件3◎|电阻1∧|", "拟组件3●|电阻1∨|拟电源1∨|"},
         {{"拟组件3", "变阻器1○≡变阻器2●≡变阻器3○", 0, 3.5, 3.25, "≡"}}},
        {"two chains", {SOURCE, chain12, throws},
         {"拟电源1∧|拟组件2○|拟组件3○|", "拟组件2◎|拟组件3◎|电阻1∧|",
          "拟组件2●|拟组件3●|电阻1∨|拟电源1∨|"},
         1, {"拟电源1∧|拟组件4○|", "拟组件4◎|电阻1∧|", "拟组件4●|电阻1∨|拟电源1∨|"},
         {{"拟组件4", "变阻器1○≡变阻器2○≡双掷开关1○≡双掷开关2●", 0, 4.5, 4.25, "≡"}}},
        {"middle node bare: backslash", {SOURCE},
         {"拟电源1∧|变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|拟电源1∨|"}, 1,
         {"拟电源1∧|拟组件2∧|", "", "拟组件2∨|拟电源1∨|"},
         {{"拟组件2", "变阻器1○\\变阻器2○", 0, 2.5, 2.25, "左"}}},
        {"left node bare", {SOURCE},
         {"变阻器1○|变阻器2○|", "拟电源1∧|变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|拟电源1∨|"}, 1,
         {"", "拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"},
         {{"拟组件2", "变阻器1○/变阻器2○", 0, 2.75, 2.375, "左"}}},
        {"right node bare", {SOURCE},
         {"拟电源1∧|变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|拟电源1∨|", "变阻器1●|变阻器2●|"}, 1,
         {"拟电源1∧|拟组件2∨|", "拟组件2∧|拟电源1∨|", ""},
         {{"拟组件2", "变阻器1○/变阻器2○", 0, 2.75, 2.375, "右"}}},
        {"middle and left nodes bare", {SOURCE},
         {"变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|", "拟电源1∧|变阻器1●|变阻器2●|"}, 1,
         {"", "", "拟电源1∧|拟组件2∧|"}, {{"拟组件2", "变阻器1○∴变阻器2○", 0, 2.5, 2.25, "右"}}},
        {"middle and right nodes bare", {SOURCE},
         {"拟电源1∧|变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|"}, 1,
         {"拟电源1∧|拟组件2∧|", "", ""}, {{"拟组件2", "变阻器1○∴变阻器2○", 0, 2.5, 2.25, "左"}}},
        {"both outer nodes bare", {SOURCE},
         {"变阻器1○|变阻器2○|", "拟电源1∧|变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|"}, 1,
         {"", "拟电源1∧|拟组件2∧|", ""}, {{"拟组件2", "变阻器1○∵变阻器2○", 0, 2.75, 2.375, "左"}}},
        {"all three nodes bare: stays a chain", {SOURCE},
         {"变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|"}, 1,
         {"拟组件2○|", "拟组件2◎|", "拟组件2●|"}, {chain12}},
        {"a chain of an earlier call is never converted", {SOURCE, chain12},
         {"拟电源1∧|拟组件2○|", "拟组件2◎|", "拟组件2●|拟电源1∨|"}, 0,
         {"拟电源1∧|拟组件2○|", "拟组件2◎|", "拟组件2●|拟电源1∨|"}, {}},
    });
}

// A three-terminal composite of another type joins by its name and post mark:
// splicing its structure would give the chain a second type character.
TEST(ReduceBlockJoins, NamesABlockCompositeOfAnotherType) {
    // Its own size, 1.5 by 2, plays no part: the join comes out 2.5 by 2.25, the same as two plain
    // blocks, and so does the join with paired below at 3 by 3.
    const CompositeRecord spanned{"拟组件2", "变阻器1○┿电阻1∧", 0, 1.5, 2, "左"};
    const CompositeRecord paired{"拟组件2", "双掷开关1○〓双掷开关2○〓电阻1∧", 0, 3, 3, "右+左"};
    // The chain lists its members in the order the first line gives them, each with the mark it
    // has there, so 变阻器2 leads in the second case and 拟组件2 keeps its ●.
    runDiagramPassCases(reduceBlockJoins, {
        {"first in the lines", {SOURCE, spanned},
         {"拟电源1∧|拟组件2○|变阻器2●|", "拟组件2◎|变阻器2◎|电阻2∧|",
          "拟组件2●|变阻器2○|电阻2∨|拟电源1∨|"},
         1, {"拟电源1∧|拟组件3○|", "拟组件3◎|电阻2∧|", "拟组件3●|电阻2∨|拟电源1∨|"},
         {{"拟组件3", "拟组件2○≡变阻器2●", 0, 2.5, 2.25, "≡"}}},
        {"second in the lines, mirrored", {SOURCE, paired},
         {"拟电源1∧|变阻器2○|拟组件2●|", "拟组件2◎|变阻器2◎|电阻2∧|",
          "拟组件2○|变阻器2●|电阻2∨|拟电源1∨|"},
         1, {"拟电源1∧|拟组件3○|", "拟组件3◎|电阻2∧|", "拟组件3●|电阻2∨|拟电源1∨|"},
         {{"拟组件3", "变阻器2○≡拟组件2●", 0, 2.5, 2.25, "≡"}}},
    });
}

}  // namespace
}  // namespace tess
