// The pair features: joined, paired, hang, meets and third.
#include <gtest/gtest.h>

#include "diagram/pairs/pairs.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

using testing::linesOf;

PairFeatures featuresOf(const std::vector<std::string>& lines, const char* a = "变阻器1",
                        const char* b = "变阻器2") {
    return pairFeatures(linesOf(lines), a, b);
}

TEST(PairFeatures, JoinedAndPairedCompareWholeItems) {
    PairFeatures f = featuresOf({"变阻器1○|变阻器2●|", "变阻器1◎|变阻器2◎|电阻1∧|", "变阻器1●|变阻器22○|"});
    EXPECT_EQ(f.joined[POST_LEFT][POST_RIGHT], 1);
    EXPECT_EQ(f.paired[POST_LEFT][POST_RIGHT], 1);
    EXPECT_EQ(f.joined[POST_MIDDLE][POST_MIDDLE], 1);
    EXPECT_EQ(f.paired[POST_MIDDLE][POST_MIDDLE], 0);
    EXPECT_EQ(f.joined[POST_RIGHT][POST_LEFT], 0);  // 变阻器22○ is another block's post
}

// What hangs on 变阻器1○, line by line.
TEST(PairFeatures, Hang) {
    struct Case {
        std::vector<std::string> lines;
        const char* hang;
    };
    const Case cases[] = {
        {{"变阻器1○|电阻1∧|"}, "电阻1∧"},
        {{"电阻1∨|变阻器1○|"}, "电阻1∨"},
        {{"变阻器1○|拟电源1∧|"}, ""},                  // the source composite
        {{"变阻器1○|变阻器3●|"}, ""},                  // another block's post
        {{"变阻器1○|变阻器2●|"}, ""},                  // the other block's post
        {{"变阻器1○|电阻1∧|电阻2∧|"}, ""},            // no private junction
        {{"变阻器1○|电阻1∧|", "变阻器1○|电阻2∨|"}, "电阻2∨"},  // the last line wins
        {{"变阻器11○|电阻1∧|"}, ""},                  // not the post as a whole item
    };
    for (const Case& c : cases) {
        PairFeatures f = featuresOf(c.lines);
        EXPECT_TEXT_EQ(f.hang[BLOCK_A][POST_LEFT], c.hang);
    }
    PairFeatures f = featuresOf({"变阻器2●|电阻1∧|"});
    EXPECT_TEXT_EQ(f.hang[BLOCK_B][POST_RIGHT], "电阻1∧");
    EXPECT_TEXT_EQ(f.far(BLOCK_B, POST_RIGHT), "电阻1∨");
}

// A far end is found in a node only as a whole item: 开关1∨ is not in a node
// that holds 双掷开关1∨, nor 电流表1∨ in one that holds 理想电流表1∨.
TEST(PairFeatures, MeetsComparesWholeItems) {
    struct Case {
        const char* part;
        const char* lookalike;
    };
    const Case cases[] = {{"开关1", "双掷开关1"}, {"电流表1", "理想电流表1"}};
    for (const Case& c : cases) {
        const std::string p = c.part, q = c.lookalike;
        std::vector<std::string> lines = {"变阻器1◎|变阻器2◎|", "变阻器1○|" + p + "∧|",
                                          "拟电源1∧|" + q + "∨|变阻器2○|", p + "∨|" + q + "∧|",
                                          "变阻器1●|变阻器2●|拟电源1∨|"};
        PairFeatures f = featuresOf(lines);
        EXPECT_TEXT_EQ(f.hang[BLOCK_A][POST_LEFT], p + "∧");
        EXPECT_EQ(f.meets[MEETS_FAR_POST][POST_LEFT][POST_LEFT], 0) << c.part;

        // The pass folds nothing on it.
        NetLines netLines = linesOf(lines);
        CompositeTable table = testing::tableOf({testing::SOURCE_RECORD});
        int32_t counter = 1;
        EXPECT_EQ(reduceBlockPair(netLines, table, counter), 0);
        EXPECT_TEXTS_EQ(netLines, lines);

        // With the far end itself in B○'s node the two meet.
        lines[2] = "拟电源1∧|" + p + "∨|变阻器2○|";
        lines[3] = q + "∧|" + q + "∨|";
        EXPECT_EQ(featuresOf(lines).meets[MEETS_FAR_POST][POST_LEFT][POST_LEFT], 1) << c.part;
    }
}

TEST(PairFeatures, MeetsForms) {
    PairFeatures f = featuresOf({"变阻器1○|电阻1∧|", "变阻器2●|电阻2∧|", "电阻1∨|电阻2∨|电灯1∧|",
                                 "变阻器1◎|电阻2∨|", "变阻器2◎|电灯2∧|", "电灯2∨|变阻器1●|电阻1∨|"});
    EXPECT_EQ(f.meets[MEETS_FAR_FAR][POST_LEFT][POST_RIGHT], 1);
    EXPECT_EQ(f.meets[MEETS_POST_FAR][POST_MIDDLE][POST_RIGHT], 1);
    EXPECT_EQ(f.meets[MEETS_FAR_POST][POST_LEFT][POST_RIGHT], 0);
    // far(B◎) = 电灯2∨ meets A● and far(A○)
    EXPECT_EQ(f.meets[MEETS_POST_FAR][POST_RIGHT][POST_MIDDLE], 1);
    EXPECT_EQ(f.meets[MEETS_FAR_FAR][POST_LEFT][POST_MIDDLE], 1);
    // 电阻2 links A◎ and B●: far(A◎) = 电阻2∧ stands beside B●
    EXPECT_EQ(f.meets[MEETS_FAR_POST][POST_MIDDLE][POST_RIGHT], 1);
}

TEST(PairFeatures, ThirdFromThreeItemLinesOnly) {
    PairFeatures f = featuresOf({"变阻器1○|变阻器2○|电灯1∧|", "变阻器1●|变阻器2●|电灯1∨|电阻2∧|",
                                 "变阻器1◎|电阻3∧|", "电阻3∨|变阻器2◎|电阻4∧|", "变阻器1●|变阻器2○|",
                                 "变阻器1◎|理想变阻器2◎|电铃1∧|", "变阻器1○|变阻器2●|拟电源1∧|"});
    EXPECT_TEXT_EQ(f.third[THIRD_POST_POST][POST_LEFT][POST_LEFT], "电灯1∧");
    EXPECT_TEXT_EQ(f.third[THIRD_POST_POST][POST_RIGHT][POST_RIGHT], "");   // four items
    EXPECT_TEXT_EQ(f.third[THIRD_POST_POST][POST_RIGHT][POST_LEFT], "");    // two items
    EXPECT_TEXT_EQ(f.third[THIRD_POST_POST][POST_MIDDLE][POST_MIDDLE], "");  // not a whole item
    EXPECT_TEXT_EQ(f.third[THIRD_POST_POST][POST_LEFT][POST_RIGHT], "");    // the source composite
    EXPECT_TEXT_EQ(f.hang[BLOCK_A][POST_MIDDLE], "电阻3∧");
    EXPECT_TEXT_EQ(f.third[THIRD_FAR_POST][POST_MIDDLE][POST_MIDDLE], "电阻4∧");
}

}  // namespace
}  // namespace tess
