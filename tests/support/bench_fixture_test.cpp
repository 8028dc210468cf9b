/*
 * Checks that buildBench fills the tables from a description. Fields land on the parts and in the
 * source globals, an id word renames the motor in both componentTable and motorList, a free wire
 * keeps an empty second end, and a source's state alone sets its voltage.
 */
#include "tests/support/bench_fixture.hpp"

#include <gtest/gtest.h>

#include "model/model.hpp"

namespace tess {
namespace {

TEST(BenchFixture, BuildsTablesFromADescription) {
    testing::buildBench(R"(
        # a source, a lamp and a motor in one loop, and a loose wire
        电源 voltage=4.5 resistance=0.5
        电灯 resistance=12
        电动机 id=电动机5 label=M
        wire 电源1∧ 电灯1∧
        wire 电灯1∨ 电动机5∧
        wire 电动机5∨ 电源1∨
        free 电灯1∧
    )");
    ASSERT_EQ(componentTable.size(), 3);
    EXPECT_EQ(componentTable[1].voltage, 4.5);
    EXPECT_EQ(sourceEmf, 4.5);
    EXPECT_EQ(sourceInternalResistance, 0.5);
    EXPECT_EQ(componentTable[2].resistance, 12);
    EXPECT_TEXT_EQ(componentTable[3].id, "电动机5");
    EXPECT_TEXT_EQ(componentTable[3].label, "M");
    EXPECT_EQ(componentTable[3].labelIsAscii, 1);
    ASSERT_EQ(motorList.size(), 1);
    EXPECT_TEXT_EQ(motorList[1].id, "电动机5");
    ASSERT_EQ(wireTable.size(), 3);
    EXPECT_TEXT_EQ(wireTable[2].endB, "电动机5∧");
    ASSERT_EQ(freeWireTable.size(), 1);
    EXPECT_TEXT_EQ(freeWireTable[1].endB, "");
}

TEST(BenchFixture, CellsGiveTheirVoltage) {
    testing::buildBench("电源 state=6\n");
    // State 6 gives 2 × (6 − 4) = 4 V; state 3 gives 3 × 1.5 = 4.5 V, which is also copied into
    // sourceEmf.
    EXPECT_EQ(componentTable[1].voltage, 4);
    testing::buildBench("电源 state=3\n");
    EXPECT_EQ(sourceEmf, 4.5);
}

}  // namespace
}  // namespace tess
