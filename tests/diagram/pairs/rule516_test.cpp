// Rule 516, the right-right "┰": four hanging parts, on A○, A◎, B◎ and B●,
// whose far ends meet a crossPart in two three-item nodes; the composite
// runs from A● to B○.
#include <gtest/gtest.h>

#include "diagram/pairs/pairs.hpp"
#include "diagram/terminals/terminals.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

using testing::linesOf;

struct Circuit516 {
    // The four hanger ends that sit with the posts; tests swap these for composite names.
    std::string leftHangerA = "电阻1∧", middleHangerA = "电阻2∧", middleHangerB = "电阻3∧", rightHangerB = "电阻4∧";
    // The two ends of one part, 电灯1. The first test swaps them to turn the crossPart around.
    std::string outerCrossEnd = "电灯1∧", middleCrossEnd = "电灯1∨";

    std::vector<std::string> lines() const {
        return {"变阻器1●|拟电源1∧|",
                "变阻器1○|" + leftHangerA + "|",
                "变阻器1◎|" + middleHangerA + "|",
                "变阻器2◎|" + middleHangerB + "|",
                "变阻器2●|" + rightHangerB + "|",
                otherEnd(leftHangerA) + "|" + otherEnd(rightHangerB) + "|" + outerCrossEnd + "|",
                otherEnd(middleHangerA) + "|" + otherEnd(middleHangerB) + "|" + middleCrossEnd + "|",
                "变阻器2○|拟电源1∨|"};
    }
};

// The composite table with its counter at 7: the source and composites 2 to 7.
CompositeTable tableAtSeven() {
    // Entries 1 to 7 are the source and composites 2 to 7, matching a counter of 7, so the next
    // composite is number 8. Each record is 1 by 1 with 0 in its third field.
    CompositeTable table("compositeTable");
    table.append(testing::SOURCE_RECORD);
    for (int k = 2; k <= 7; ++k) table.append({"拟组件" + std::to_string(k), "电阻8∧-电阻9∧", 0, 1, 1, ""});
    return table;
}

TEST(Rule516, FoldsTheBlocksTheFourHangersAndTheCrossPart) {
    // Both orientations of the crossPart must fold to the same sizes and lines. Only the crossPart
    // end named in the structure changes.
    for (bool crossPartTurned : {false, true}) {
        SCOPED_TRACE(crossPartTurned ? "crossPart with its ∧ end in the middle node" : "crossPart ∧ end outside");
        Circuit516 c;
        if (crossPartTurned) std::swap(c.outerCrossEnd, c.middleCrossEnd);
        NetLines lines = linesOf(c.lines());
        CompositeTable table = tableAtSeven();
        int32_t counter = 7;
        // A return of 1 means one fold happened. ASSERT stops the pass before table[8] is read if
        // nothing was appended.
        ASSERT_EQ(reduceBlockPair(lines, table, counter), 1);

        ASSERT_EQ(counter, 8);
        ASSERT_EQ(table.size(), 8);
        const CompositeRecord& made = table[8];
        EXPECT_TEXT_EQ(made.name, "拟组件8");
        // The structure always names the crossPart end that sits in the middle node. It names the
        // near ends of both A hangers and the far ends of both B hangers.
        const std::string pieces[] = {"变阻器1", "●┰", c.middleCrossEnd, "┰", c.leftHangerA, "┰",
                                      c.middleHangerA, "┰", otherEnd(c.middleHangerB), "┰",
                                      otherEnd(c.rightHangerB), "┰", "变阻器2", "○"};
        std::string structure;
        for (const std::string& piece : pieces) structure += piece;
        EXPECT_TEXT_EQ(made.structure, structure);
        EXPECT_TEXTS_EQ(members(made.structure, "┰"),
                        std::vector<std::string>({"变阻器1●", c.middleCrossEnd, c.leftHangerA, c.middleHangerA,
                                                  otherEnd(c.middleHangerB), otherEnd(c.rightHangerB), "变阻器2○"}));
        // With every item 1 by 1, the width is 1 + 1 + 1 + 1 + 1 + 0.5 = 5.5 and the height is 1 +
        // 1 + 1 = 3, following the terms shown in the next test.
        EXPECT_EQ(made.widthCells, 5.5);
        EXPECT_EQ(made.heightCells, 3.0);
        EXPECT_TEXT_EQ(made.side, "右+右");
        EXPECT_EQ(made.resistance, 0.0);
        // The vector keeps its eight entries. The six folded nodes become empty strings, and the
        // composite takes the blocks' places next to the source ends.
        EXPECT_TEXTS_EQ(lines, std::vector<std::string>({"拟组件8∧|拟电源1∧|", "", "", "", "", "", "",
                                                         "拟组件8∨|拟电源1∨|"}));
    }
}

TEST(Rule516, CompositeBlocksAndPartsCountWithTheirRecords) {
    Circuit516 c;
    c.leftHangerA = "拟组件3∧";   // 1.0 by 2.0
    c.middleHangerB = "拟组件4∨";  // 2.0 by 1.0
    std::vector<std::string> in = c.lines();
    // Block A becomes the composite 拟组件2, so its record's 1.75 by 2.375 size is used in place of 1
    // by 1.
    for (std::string& line : in) line = replaceAll(line, "变阻器1", "拟组件2");
    NetLines lines = linesOf(in);
    CompositeTable table("compositeTable");
    table.append(testing::SOURCE_RECORD);
    table.append({"拟组件2", "变阻器3○〓变阻器4●", 0, 1.75, 2.375, "左+左"});
    table.append({"拟组件3", "电阻8∧-电阻9∧", 0, 1.0, 2.0, ""});
    table.append({"拟组件4", "电阻10∧|电阻11∧|", 0, 2.0, 1.0, ""});
    // Three composites after the source, so the fold creates 拟组件5 at table[5].
    int32_t counter = 4;
    ASSERT_EQ(reduceBlockPair(lines, table, counter), 1);
    const CompositeRecord& made = table[5];
    // The B hangers appear by their far ends: 拟组件4∨ is written as 拟组件4∧ and 电阻4∧ as 电阻4∨.
    EXPECT_TEXT_EQ(made.structure, "拟组件2●┰电灯1∨┰拟组件3∧┰电阻2∧┰拟组件4∧┰电阻4∨┰变阻器2○");
    // 1.75 + max(1, 1) + 1 + max(1, 2) + 1 + 0.5; max(2.375, 2, 1, 1) + 1 + max(1, 1)
    EXPECT_EQ(made.widthCells, 7.25);
    // max(2.375, 2, 1, 1) + 1 + max(1, 1) = 2.375 + 1 + 1 = 4.375.
    EXPECT_EQ(made.heightCells, 4.375);
    EXPECT_TEXTS_EQ(lines, std::vector<std::string>({"拟组件5∧|拟电源1∧|", "", "", "", "", "", "",
                                                     "拟组件5∨|拟电源1∨|"}));
}

// A size that exceeds the one kept by 1e-7 or less does not replace it.
TEST(Rule516, SizesWithinTheToleranceKeepTheEarlierValue) {
    Circuit516 c;
    c.middleHangerA = "拟组件2∧";  // wider than 电阻1 by 5e-8
    c.rightHangerB = "拟组件3∧";   // taller than 变阻器1 by 5e-8
    NetLines lines = linesOf(c.lines());
    CompositeTable table("compositeTable");
    table.append(testing::SOURCE_RECORD);
    table.append({"拟组件2", "电阻8∧-电阻9∧", 0, 1.0 + 5e-8, 1.0, ""});
    table.append({"拟组件3", "电阻10∧-电阻11∧", 0, 1.0, 1.0 + 5e-8, ""});
    int32_t counter = 3;
    ASSERT_EQ(reduceBlockPair(lines, table, counter), 1);
    // EXPECT_EQ compares exactly, so a result that carried the 5e-8 excess would fail.
    EXPECT_EQ(table[4].widthCells, 5.5);
    EXPECT_EQ(table[4].heightCells, 3.0);
}

TEST(Rule516, FiresNothingWhereItsConditionFails) {
    struct Case {
        const char* what;
        // Indexes count from 0: 1 is A○, 2 is A◎, 4 is B●, 5 the outer node and 6 the middle node.
        int line;  // the line of Circuit516::lines() replaced
        const char* text;
    };
    const Case cases[] = {
        {"the outer node holds a fourth item", 5, "电阻1∨|电阻4∨|电灯1∧|电铃1∧|"},
        {"the middle node holds a fourth item", 6, "电阻2∨|电阻3∨|电灯1∨|电铃1∧|"},
        {"A○ lies in a net line of three items", 1, "变阻器1○|电阻1∧|电铃1∧|"},
        {"A◎ shares its two-item net line with the source composite", 2, "变阻器1◎|拟电源1∨|"},
        {"B● shares its two-item net line with a post", 4, "变阻器2●|变阻器3○|"},
        {"the outer node's third item belongs to the source composite", 5, "电阻1∨|电阻4∨|拟电源1∧|"},
        {"the two third items are ends of two different parts", 6, "电阻2∨|电阻3∨|电灯2∨|"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<std::string> in = Circuit516().lines();
        in[static_cast<size_t>(k.line)] = k.text;
        NetLines lines = linesOf(in);
        CompositeTable table = tableAtSeven();
        int32_t counter = 7;
        // A failed condition must leave everything untouched. The pass returns 0, the counter
        // stays at 7, no record is appended, and every net line is unchanged.
        EXPECT_EQ(reduceBlockPair(lines, table, counter), 0);
        EXPECT_EQ(counter, 7);
        EXPECT_EQ(table.size(), 7);
        EXPECT_TEXTS_EQ(lines, in);
    }
}

}  // namespace
}  // namespace tess
