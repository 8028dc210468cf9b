// Preparing the diagram's net lines: post marks, the nodes connected to the
// source, the use of four-post parts and the source composite.
#include <gtest/gtest.h>

#include <vector>

#include "model/diagram_passes.hpp"
#include "model/globals.hpp"
#include "tests/support/bench_fixture.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

using testing::expectComposite;
using testing::linesOf;
using Lines = std::vector<std::string>;

// 左∧ becomes ○, 左∨ becomes ◎ and 右∨ becomes ●, on 双掷开关 as on 变阻器; the empty line and the order of
// lines stay as they were.
TEST(MarkBlockPosts, MarksTheThreePostsAndLeavesOtherItems) {
    NetLines lines = linesOf({"变阻器1左∧|电阻1∧|", "变阻器1左∨|双掷开关1右∨|电灯1∨|", "", "电源1∧|电阻1∨|"});
    markBlockPosts(lines);
    EXPECT_TEXTS_EQ(lines, (Lines{"变阻器1○|电阻1∧|", "变阻器1◎|双掷开关1●|电灯1∨|", "",
                                  "电源1∧|电阻1∨|"}));
}

// In the first case the sweep keeps the 电源1∧ line, then 电阻1∨|电阻2∧| through 电阻1, then 电阻3∨|电源1∨|
// through the source; 电阻2∨|电阻3∧| was passed before 电阻2 was reached, so the next sweep adds it
// last, and the lamp loop is never reached and is dropped.
TEST(KeepSourceNets, KeepsWhatTheSourceReachesInTheOrderReached) {
    struct Case {
        const char* what;
        Lines in, out;
    } cases[] = {
        {"a line reached through a part found later in the sweep waits for the next sweep; a "
         "separate loop goes",
         {"电阻2∨|电阻3∧|", "电源1∧|电阻1∧|", "电阻1∨|电阻2∧|", "电灯1∧|电灯2∧|", "电阻3∨|电源1∨|",
          "电灯1∨|电灯2∨|"},
         {"电源1∧|电阻1∧|", "电阻1∨|电阻2∧|", "电阻3∨|电源1∨|", "电阻2∨|电阻3∧|"}},
        {"no line mentions the source", {"电阻1∧|电阻2∧|", "电阻1∨|电阻2∨|"}, {}},
        {"a post of a reached block reaches the block's other posts",
         {"变阻器1●|电灯1∧|", "电源1∧|变阻器1○|", "电灯1∨|电源1∨|"},
         {"电源1∧|变阻器1○|", "电灯1∨|电源1∨|", "变阻器1●|电灯1∧|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NetLines lines = linesOf(c.in);
        keepSourceNets(lines);
        EXPECT_TEXTS_EQ(lines, c.out);
    }
}

// Posts that share a node fold into one end: with ○ and ◎ together that node gets ∧ and ● gets ∨,
// while with ◎ and ● together the shared node gets ∧ and ○ gets ∨; a lone post becomes ∧.
TEST(ClassifyFourPostParts, ChoosesTheUsageAndRenamesThePosts) {
    testing::buildBench("电源\n变阻器\n双掷\n电阻\n");
    struct Case {
        const char* what;
        Lines in, out;
        std::vector<PostUsageRecord> usages;
        // In these cases only the block whose three posts sit on three separate nodes keeps its
        // marks and makes the pass return 1; the other cases rename the posts to ∧ and ∨ and
        // return 0.
        int blocks;
    } cases[] = {
        {"three posts on three nodes stay a block",
         {"电源1∧|双掷开关1○|", "双掷开关1◎|电阻1∧|", "双掷开关1●|电阻1∨|电源1∨|"},
         {"电源1∧|双掷开关1○|", "双掷开关1◎|电阻1∧|", "双掷开关1●|电阻1∨|电源1∨|"},
         {{"双掷开关1", 0, 0, 0}}, 1},
        {"all three posts on one node",
         {"电源1∧|变阻器1○|变阻器1◎|变阻器1●|电阻1∧|", "电阻1∨|电源1∨|"},
         {"电源1∧|变阻器1∧|电阻1∧|", "电阻1∨|电源1∨|"}, {{"变阻器1", 1, 0, 0}}, 0},
        {"left post joined to the slider", {"电源1∧|变阻器1○|变阻器1◎|", "变阻器1●|电源1∨|"},
         {"电源1∧|变阻器1∧|", "变阻器1∨|电源1∨|"}, {{"变阻器1", 2, 1, 0}}, 0},
        {"right post joined to the slider", {"电源1∧|变阻器1○|", "变阻器1◎|变阻器1●|电源1∨|"},
         {"电源1∧|变阻器1∨|", "变阻器1∧|电源1∨|"}, {{"变阻器1", 2, 0, 0}}, 0},
        {"outer posts joined", {"电源1∧|变阻器1○|变阻器1●|", "变阻器1◎|电源1∨|"},
         {"电源1∧|变阻器1∧|", "变阻器1∨|电源1∨|"}, {{"变阻器1", 3, 0, 0}}, 0},
        {"the coil's two ends only", {"电源1∧|变阻器1○|", "变阻器1●|电源1∨|"},
         {"电源1∧|变阻器1∧|", "变阻器1∨|电源1∨|"}, {{"变阻器1", 4, 1, 0}}, 0},
        {"only the left post", {"电源1∧|变阻器1○|电阻1∧|", "电阻1∨|电源1∨|"},
         {"电源1∧|变阻器1∧|电阻1∧|", "电阻1∨|电源1∨|"}, {{"变阻器1", 4, 1, 0}}, 0},
        {"only the right post", {"电源1∧|变阻器1●|电阻1∧|", "电阻1∨|电源1∨|"},
         {"电源1∧|变阻器1∧|电阻1∧|", "电阻1∨|电源1∨|"}, {{"变阻器1", 4, 0, 0}}, 0},
        {"the coil's left end and the slider", {"电源1∧|变阻器1○|", "变阻器1◎|电源1∨|"},
         {"电源1∧|变阻器1∨|", "变阻器1∧|电源1∨|"}, {{"变阻器1", 5, 0, 1}}, 0},
        {"the slider and the coil's right end", {"电源1∧|变阻器1◎|", "变阻器1●|电源1∨|"},
         {"电源1∧|变阻器1∧|", "变阻器1∨|电源1∨|"}, {{"变阻器1", 5, 0, 0}}, 0},
        {"only the slider", {"电源1∧|变阻器1◎|电阻1∧|", "电阻1∨|电源1∨|"},
         {"电源1∧|变阻器1∧|电阻1∧|", "电阻1∨|电源1∨|"}, {{"变阻器1", 6, 0, 0}}, 0},
        {"records follow the table's order, not the lines'; an unwired part has none",
         {"电源1∧|双掷开关1○|变阻器1○|", "双掷开关1●|变阻器1●|电源1∨|"},
         {"电源1∧|双掷开关1∧|变阻器1∧|", "双掷开关1∨|变阻器1∨|电源1∨|"},
         {{"变阻器1", 4, 1, 0}, {"双掷开关1", 4, 1, 0}}, 0},
        {"nothing wired", {"电源1∧|电阻1∧|", "电阻1∨|电源1∨|"}, {"电源1∧|电阻1∧|", "电阻1∨|电源1∨|"},
         {}, 0},
    };
    // Lines and usages are made fresh per case, so no record carries over; the bench above is
    // built once for all cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NetLines lines = linesOf(c.in);
        Table<PostUsageRecord> usages("postUsages");
        EXPECT_EQ(classifyFourPostParts(lines, usages), c.blocks);
        EXPECT_TEXTS_EQ(lines, c.out);
        EXPECT_EQ(usages.items(), c.usages);
    }
}

// The width starts at 1 and grows by one for each switch folded in: none gives 1, one gives 2, one
// on each pole gives 3. A folded switch's line is left empty in place, and a switch on the plus
// pole is written before the first * while one on the minus pole comes after the last.
TEST(BuildSourceComposite, FoldsTheSourceWithTheSwitchesOnItsPoles) {
    struct Case {
        const char* what;
        Lines in, out;
        const char* structure;
        double width;
    } cases[] = {
        {"the source alone", {"电源1∧|电阻1∧|", "电阻1∨|电源1∨|"},
         {"拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}, "*电源1∧*", 1},
        {"a switch on the plus pole, written by its outer end",
         {"电源1∧|开关1∧|", "开关1∨|电阻1∧|", "电阻1∨|电源1∨|"},
         {"", "拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}, "开关1∨*电源1∧*", 2},
        {"a switch on the minus pole, written by its end at the pole",
         {"电源1∧|电阻1∧|", "电阻1∨|开关1∨|", "开关1∧|电源1∨|"},
         {"拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|", ""}, "*电源1∧*开关1∧", 2},
        {"switches on both poles",
         {"开关1∨|电源1∧|", "开关1∧|电阻1∧|", "电阻1∨|开关2∧|", "开关2∨|电源1∨|"},
         {"", "拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|", ""}, "开关1∧*电源1∧*开关2∨", 3},
        {"a switch straight across the source is taken once",
         {"电源1∧|开关1∧|", "开关1∨|电源1∨|"}, {"", "拟电源1∧|拟电源1∨|"}, "开关1∨*电源1∧*", 2},
        {"a double-throw switch, a lamp or a crowded pole absorb nothing",
         {"电源1∧|双掷开关1∧|", "双掷开关1∨|开关1∧|电灯1∧|", "开关1∨|电灯1∨|电源1∨|"},
         {"拟电源1∧|双掷开关1∧|", "双掷开关1∨|开关1∧|电灯1∧|", "开关1∨|电灯1∨|拟电源1∨|"},
         "*电源1∧*", 1},
        {"a lamp alone with a pole", {"电灯1∧|电源1∧|", "电灯1∨|电源1∨|"},
         {"电灯1∧|拟电源1∧|", "电灯1∨|拟电源1∨|"}, "*电源1∧*", 1},
    };
    // Table and counter start empty per case; even when nothing folds in, the counter ends at 1
    // and the one record sits at index 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NetLines lines = linesOf(c.in);
        CompositeTable table("compositeTable");
        int32_t counter = 0;
        buildSourceComposite(lines, table, counter);
        EXPECT_TEXTS_EQ(lines, c.out);
        EXPECT_EQ(counter, 1);
        ASSERT_EQ(table.size(), 1);
        expectComposite(table[1], {"拟电源1", c.structure, 0, c.width, 1, "*"});
    }
}

}  // namespace
}  // namespace tess
