// Loops whose resistance is zero or negative (such values can only come from
// an experiment file): the source loop gives finite, signed results.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/model.hpp"
#include "solver/solver.hpp"
#include "tests/solver/bench_lines.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

// A loop whose resistances add up to no more than 1e-7 ohms is a short
// whatever the source's own resistance: its current cannot be given.
TEST(SourceLoopWithoutResistance, ShortWithoutAMeasurableCurrent) {
    struct Case {
        const char* what;
        std::string bench;
    };
    const std::vector<Case> cases = {
        {"internal resistance cancelled by the part", "电源 voltage=6 resistance=2\n电阻 resistance=-2\n"},
        {"within the tolerance", "电源 voltage=6 resistance=0.00000005\n电阻 resistance=0.00000005\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench(c.bench + "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\n");
        ElementResults results("results");
        solveSourceLoop(testing::benchLines(), results);
        EXPECT_TEXT_EQ(hintText, HINT_SHORT_CIRCUIT);
        EXPECT_EQ(shortCircuit, 1);
        ASSERT_EQ(results.size(), 1);
        EXPECT_TEXT_EQ(results[1].partName, SOURCE_ID);
        EXPECT_EQ(results[1].firstEndPotential, 0);
        EXPECT_EQ(results[1].secondEndPotential, 0);
        EXPECT_EQ(results[1].current, -NOT_MEASURED);
    }
}

// An ordinary ammeter of 0 ohms as the whole load of a source with internal
// resistance: it carries the loop current, counted from its "∧" terminal.
TEST(SourceLoopWithoutResistance, ZeroOhmMeterCarriesTheLoopCurrent) {
    struct Case {
        const char* onPositivePole;
        const char* onNegativePole;
        double current;
    };
    const std::vector<Case> cases = {{"电流表1∧", "电流表1∨", 3}, {"电流表1∨", "电流表1∧", -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onPositivePole);
        testing::buildBench(std::string("电源 voltage=6 resistance=2\n双流表 id=电流表1 resistance=0\n") +
                            "wire 电源1∧ " + c.onPositivePole + "\nwire " + c.onNegativePole + " 电源1∨\n");
        ElementResults results("results");
        solveSourceLoop(testing::benchLines(), results);
        EXPECT_TEXT_EQ(hintText, HINT_CIRCUIT_CLOSED);
        ASSERT_EQ(results.size(), 2);
        EXPECT_DOUBLE_EQ(results[1].current, -3);
        EXPECT_TEXT_EQ(results[2].partName, "电流表1");
        EXPECT_EQ(results[2].firstEndPotential, 0);
        EXPECT_EQ(results[2].secondEndPotential, 0);
        EXPECT_DOUBLE_EQ(results[2].current, c.current);
    }
}

}  // namespace
}  // namespace tess
