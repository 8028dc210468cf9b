// Three-terminal blocks: listing them and joining blocks wired post to post.
#include <gtest/gtest.h>

#include "model/diagram_passes.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

using testing::linesOf;

TEST(ListBlocks, NamesEachBlockOnceInOrderOfFirstAppearance) {
    TextList blocks("blocks");
    listBlocks(linesOf({"拟电源1∧|变阻器2●|电阻1∧|", "", "双掷开关1◎|拟组件4○|变阻器2○|",
                        "电阻1∨|拟组件4●|双掷开关1○|"}),
               blocks);
    EXPECT_TEXTS_EQ(blocks, (std::vector<std::string>{"变阻器2", "双掷开关1", "拟组件4"}));
}

TEST(ListBlocks, AppendsOnlyNamesNotYetListed) {
    TextList blocks = textList({"双掷开关1"}, "blocks");
    listBlocks(linesOf({"电阻1∧|电阻1∨|", "变阻器1◎|双掷开关1○|"}), blocks);
    EXPECT_TEXTS_EQ(blocks, (std::vector<std::string>{"双掷开关1", "变阻器1"}));

    TextList none("blocks");
    listBlocks(linesOf({"拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}), none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace tess
