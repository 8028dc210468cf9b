/*
 * Checks how solver results become what the bench shows. lampLevel maps a lamp's voltage to a
 * brightness level, and updateBellRinging and updateMotorTurning set a bell or motor from its end
 * potentials. applyResults writes each listed part's state or meter reading and puts to rest every
 * part no result reached. Benches come from buildBench text and are inspected through
 * componentTable, bellList and motorList, all indexed from 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/model.hpp"
#include "solver/solver.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

TEST(LampLevel, LevelsOfASixVoltLamp) {
    struct Case {
        double volts;
        int state;
        int level;
    };
    // For a 6 V lamp the bounds are 1.5, 3, 6.6 and 7.2 V (a quarter, half, 1.1 and 1.2 of the
    // rating), each with a margin near 1e-7. State 5 stays whatever the voltage, but state 4 at 3
    // V drops back to 1.
    const std::vector<Case> cases = {
        {0, 0, 0},         {1.5, 0, 0},       {1.5000002, 0, 1}, {3, 0, 1},
        {3.0000002, 0, 2}, {4.5, 0, 2},       {6.6, 0, 3},       {6.6000002, 0, 4},
        {7.2, 0, 4},       {7.20000009, 0, 4}, {7.2000002, 0, 5}, {0, 5, 5},
        {3, 5, 5},         {3, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volts);
        EXPECT_EQ(lampLevel(6, c.volts, 0, c.state), c.level);
        EXPECT_EQ(lampLevel(6, 1, 1 + c.volts, c.state), c.level);  // either polarity
    }
}

TEST(UpdateBellRinging, RingsFromTwoThirdsOfItsRatedVoltage) {
    testing::buildBench("电铃\n电铃\n");
    struct Case {
        double first, second;
        int ringing;
    };
    // Rated 3 V, the bell rings from 2 V across it, either way round, with a margin under 1e-7.
    const std::vector<Case> cases = {
        {2, 0, 1}, {0, 2, 1}, {1.99999991, 0, 1}, {1.9999998, 0, 0}, {0, 0, 0}, {5, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first - c.second);
        // Starting from the opposite state shows that each call writes the flag.
        bellList[2].ringing = 1 - c.ringing;
        updateBellRinging("电铃2", 3, c.first, c.second);
        EXPECT_EQ(bellList[2].ringing, c.ringing);
        EXPECT_EQ(bellList[1].ringing, 0);
    }
    updateBellRinging("电铃9", 3, 3, 0);  // no such bell: nothing happens
}

TEST(UpdateMotorTurning, SpeedAndDirection) {
    testing::buildBench("电动机\n");
    struct Case {
        double first, second;
        int period, direction;
    };
    // Rated 6 V: period 6 up to about 2 V, 3 at 3 and 4 V, and 1 at 5 V; below about 1e-7 it
    // stands at 0. Direction is 1 only when the first end is higher.
    const std::vector<Case> cases = {
        {0, 0, 0, 0},  {0.00000005, 0, 0, 0}, {1, 0, 6, 1}, {2.00000009, 0, 6, 1}, {0, 2.0000002, 3, 0},
        {3, 0, 3, 1},  {4, 0, 3, 1},          {5, 0, 1, 1}, {0, 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first - c.second);
        // A nonzero tick shows that each update resets it and stores the given x and y.
        motorList[1].tick = 4;
        updateMotorTurning("电动机1", 30, 40, 6, c.first, c.second);
        EXPECT_EQ(motorList[1].period, c.period);
        EXPECT_EQ(motorList[1].direction, c.direction);
        EXPECT_EQ(motorList[1].tick, 0);
        EXPECT_EQ(motorList[1].x, 30);
        EXPECT_EQ(motorList[1].y, 40);
    }
}

TEST(ApplyResults, WritesWhatEachKindShows) {
    testing::buildBench(R"(
        电灯
        电铃
        电动机
        双流表 id=电流表1
        双压表 id=电压表1
        双流表
        电阻
        电灯 state=3
        电铃
        电动机
        双流表 id=电流表2
    )");
    // Bell 2, motor 2 and component 11 are preset as if active, so resetting them is visible when
    // no result names them.
    bellList[2].ringing = 1;
    motorList[2].period = 3;
    componentTable[11].currentReading = 0.7;
    ElementResults results("results");
    results.append({"电灯1", 4.5, 0, 0.45, 0});
    results.append({"电铃1", 0, 3, -0.6, 0});
    results.append({"电动机1", 6, 0, 0.3, 0});
    results.append({"电流表1", 0, 0.1, -0.2, 0});
    results.append({"电压表1", 1, 3.5, 0, 0});
    results.append({"理想电流表2", 2, 2, 0.5, 0});
    results.append({"电阻1", 2, 1, 0.01, 0});
    // No rheostat is on this bench, so this record energises nothing.
    results.append({"变阻器1左", 2, 1, 0.01, 0});
    applyResults(results);

    EXPECT_EQ(componentTable[1].state, 2);  // the lamp at 4.5 V of 6
    EXPECT_EQ(bellList[1].ringing, 1);
    EXPECT_EQ(motorList[1].period, 1);
    EXPECT_EQ(motorList[1].direction, 1);
    EXPECT_DOUBLE_EQ(componentTable[4].currentReading, -0.2);  // entering at "∨"
    // The voltmeter reads first minus second: 1 − 3.5.
    EXPECT_DOUBLE_EQ(componentTable[5].voltageReading, -2.5);
    EXPECT_EQ(componentTable[6].currentReading, 0);  // an ideal meter is read elsewhere
    for (long i = 1; i <= 7; ++i) EXPECT_EQ(componentTable[i].energised, 1) << i;
    // The parts no result reached are put to rest.
    for (long i = 8; i <= 11; ++i) EXPECT_EQ(componentTable[i].energised, 0) << i;
    EXPECT_EQ(componentTable[8].state, 0);
    EXPECT_EQ(bellList[2].ringing, 0);
    EXPECT_EQ(motorList[2].period, 0);
    EXPECT_EQ(componentTable[11].currentReading, 0);
}

TEST(ApplyResults, EmptyListChangesNothing) {
    testing::buildBench("电灯 state=3\n双流表 id=电流表1\n");
    componentTable[2].currentReading = 0.4;
    // With no results, even the rest step leaves the bench untouched, unlike the test above.
    applyResults(ElementResults("results"));
    EXPECT_EQ(componentTable[1].state, 3);
    EXPECT_EQ(componentTable[2].currentReading, 0.4);
}

// A burnt lamp stays burnt; a part with two records shows the later one, the
// lamp rule starting from what the earlier left.
TEST(ApplyResults, LaterRecordsBuildOnEarlierOnes) {
    // Lamp 1 starts burnt and 3 V leaves it at 5. Lamp 2's 7.5 V exceeds 1.2 × 6, and its later 1
    // V record cannot undo that. The ammeter keeps its later reading.
    testing::buildBench("电灯 state=5\n电灯\n双流表 id=电流表1\n");
    ElementResults results("results");
    results.append({"电灯1", 3, 0, 0.3, 0});
    results.append({"电灯2", 7.5, 0, 0.75, 0});
    results.append({"电灯2", 1, 0, 0.1, 1});
    results.append({"电流表1", 0, 0, 0.1, 0});
    results.append({"电流表1", 0, 0, 0.02, 1});
    applyResults(results);
    EXPECT_EQ(componentTable[1].state, 5);
    EXPECT_EQ(componentTable[2].state, 5);  // 7.5 V burnt it before the 1 V record
    EXPECT_DOUBLE_EQ(componentTable[3].currentReading, 0.02);
}

}  // namespace
}  // namespace tess
