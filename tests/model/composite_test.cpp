/*
 * Checks the composite table and the helpers that read net lines. A composite gets its number from
 * the caller's counter and its name from that number, and the size lookups accept a bare name or
 * one with a mark, falling back to one cell for anything that is not a composite. The remaining
 * tests cover the maximum helpers' tolerance, which items each mode lets a pass take, and the role
 * predicates that look at how a part's ends sit among block posts.
 */
#include "model/composite.hpp"

#include <gtest/gtest.h>

#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

// The source record is appended by hand here, so the counter is set to 1 to match; addComposite
// then raises it to 2 and names the record 拟组件2, which lands at index 2 because the table counts
// from 1.
TEST(Composites, NumberedWithTheCounter) {
    CompositeTable table("compositeTable");
    int32_t counter = 0;
    // The diagram's source composite takes number 1.
    table.append(CompositeRecord{SOURCE_COMPOSITE, "*电源1∧*", 0, 3.5, 2, "*"});
    counter = 1;
    CompositeRecord r;
    r.structure = "电阻1∧-电阻2∧";
    r.widthCells = 2.25;
    r.heightCells = 1.5;
    EXPECT_TEXT_EQ(addComposite(table, counter, r), "拟组件2");
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(table.size(), 2);
    EXPECT_TEXT_EQ(table[2].name, "拟组件2");

    // Plain parts and the partial prefix 拟组 read as one cell; composite names, with or without a
    // trailing ∧, ∨ or ○, read their record's sizes.
    EXPECT_EQ(widthCellsOf("电阻1", table), 1.0);
    EXPECT_EQ(heightCellsOf("电阻1∧", table), 1.0);
    EXPECT_EQ(widthCellsOf("拟组", table), 1.0);
    EXPECT_EQ(widthCellsOf("拟电源1", table), 3.5);
    EXPECT_EQ(heightCellsOf("拟电源1∨", table), 2);
    EXPECT_EQ(widthCellsOf("拟组件2", table), 2.25);
    EXPECT_EQ(widthCellsOf("拟组件2∧", table), 2.25);
    EXPECT_EQ(heightCellsOf("拟组件2○", table), 1.5);
}

TEST(CompositesDeathTest, ACompositeNameWithoutItsRecordIsFatal) {
    CompositeTable table("compositeTable");
    EXPECT_DEATH(widthCellsOf("拟组件3∧", table), "compositeTable");
}

// Values within about 5e-8 count as equal and the first is kept, as with 3.0 against 3.00000005;
// with two negative arguments maxOfFive returns 0.0.
TEST(Composites, Maxima) {
    EXPECT_EQ(maxOfTwo(1.0, 1.0 + 5e-8), 1.0);
    EXPECT_EQ(maxOfTwo(1.0, 1.5), 1.5);
    EXPECT_EQ(maxOfTwo(2.0, 1.0), 2.0);
    EXPECT_EQ(maxOfFive(2.0, 1.0), 2.0);
    EXPECT_EQ(maxOfFive(-1.0, -2.0), 0.0);
    EXPECT_EQ(maxOfFive(1.0, 3.0, 2.0, 3.00000005, 2.5), 3.0);
}

TEST(Composites, EligibleItemsByMode) {
    struct Case {
        std::string item;
        int mode, asAmmeter;
        bool eligible;
    };
    const std::vector<Case> cases = {
        {"电阻1∧", MODE_SOURCE_LOOP, 0, true},
        {"电源1∧", MODE_SOURCE_LOOP, 0, false},
        {"多用表1∧", MODE_SOURCE_LOOP, 0, true},
        {"多用表1∨", MODE_OHMMETER, 0, false},
        {"电源1∨", MODE_OHMMETER, 0, true},
        {"理想电流表2∧", MODE_AMMETER_CURRENTS, 0, true},
        {"理想电流计1∨", MODE_AMMETER_CURRENTS, 0, true},
        {"拟组件4∧", MODE_AMMETER_CURRENTS, 0, true},
        {"电阻1∧", MODE_AMMETER_CURRENTS, 0, false},
        {"理想电压表1∧", MODE_AMMETER_CURRENTS, 0, false},
        {"多用表1∧", MODE_AMMETER_CURRENTS, 0, false},
        {"多用表1∧", MODE_AMMETER_CURRENTS, 1, true},
        {"电阻1∧", MODE_DIAGRAM, 0, true},
        {"拟电源1∧", MODE_DIAGRAM, 0, false},
        {"变阻器1○", MODE_DIAGRAM, 0, false},
        {"拟组件3◎", MODE_DIAGRAM, 0, false},
        {"双掷开关1●", MODE_DIAGRAM, 0, false},
    };
    // Items are GBK bytes, so the failure message converts them before printing.
    for (const Case& c : cases)
        EXPECT_EQ(isEligibleItem(c.item, c.mode, c.asAmmeter), c.eligible)
            << testing::gbkToUtf8(c.item) << " mode " << c.mode;
}

TEST(Composites, Roles) {
    EXPECT_TRUE(isPrivateJunction("A|B|"));
    EXPECT_FALSE(isPrivateJunction("A|B|C|"));
    EXPECT_FALSE(isPrivateJunction("A|"));
    EXPECT_TRUE(hasPostMark("拟组件2○$电阻1∧"));
    EXPECT_FALSE(hasPostMark("电阻1∧-电阻2∧"));
}

TEST(Composites, HangingAndLinkParts) {
    // Rheostat 变阻器1 and switch 双掷开关1 in three-post use; 电阻1 hangs on
    // the rheostat's middle post, 电阻2 links the two blocks, 电灯1 sits on a
    // shared node.
    NetLines lines = textList({
        "变阻器1◎|电阻1∧|",
        "变阻器1●|电阻2∧|",
        "电阻2∨|双掷开关1○|",
        "电阻1∨|电灯1∧|拟电源1∧|",
        "电灯1∨|双掷开关1●|拟电源1∨|",
    });
    // 电阻1 runs from a slider node to a node with no block post, so it hangs without linking; 电阻2
    // joins posts of two different blocks and is both; 电灯1 touches no block post.
    EXPECT_TRUE(isHangingPart("电阻1", lines));
    EXPECT_FALSE(isLinkPart("电阻1", lines));
    EXPECT_TRUE(isHangingPart("电阻2", lines));
    EXPECT_TRUE(isLinkPart("电阻2", lines));
    EXPECT_FALSE(isHangingPart("电灯1", lines));
    EXPECT_FALSE(isHangingPart("拟电源1", lines));
    EXPECT_TEXT_EQ(blockPostBeside("电阻2∨", lines), "双掷开关1○");
    EXPECT_TEXT_EQ(blockPostBeside("电灯1∧", lines), "");
    // Both ends on posts of one block make no link.
    EXPECT_FALSE(isLinkPart("电阻3", textList({"变阻器1○|电阻3∧|", "电阻3∨|变阻器1●|"})));
}

}  // namespace
}  // namespace tess
