#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.hpp"
#include "solver/solver.hpp"
#include "tests/solver/bench_lines.hpp"
#include "tests/solver/result_matchers.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

using testing::benchLines;

ComponentRecord& multimeter() { return componentTable[multimeterIndex]; }

TEST(OhmBattery, EachRangeHasItsBattery) {
    struct Case {
        int state;
        double emf, internalResistance;
    };
    const std::vector<Case> cases = {
        {2, 9, 200000}, {3, 1.5, 20000}, {4, 1.5, 2000}, {5, 1.5, 200}, {6, 1.5, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        EXPECT_EQ(ohmBattery(c.state).emf, c.emf);
        EXPECT_EQ(ohmBattery(c.state).internalResistance, c.internalResistance);
        // 100 Ω between the tips: the battery drives E / (Rint + 100) through
        // it, and probe 2, on the resistor's "∧", is at its far end.
        testing::buildBench("多用表 state=" + std::to_string(c.state) +
                            "\n电阻\nwire 多用表1∨ 电阻1∧\nwire 多用表1∧ 电阻1∨\n");
        ElementResults results("results");
        solveOhmmeter(benchLines(), results);
        const double current = c.emf / (c.internalResistance + 100);
        EXPECT_EQ(multimeter().resistanceReading, 100);
        EXPECT_EQ(multimeter().energised, 1);
        testing::expectResults(results, {{"多用表1", 0, 100 * current, current, 1},
                                         {"电阻1", 100 * current, 0, current, 1}});
    }
}

TEST(SolveOhmmeter, Measurements) {
    struct Case {
        const char* what;
        std::string bench;  // after the multimeter on range 5 (1.5 V, 200 Ω)
        double reading;
        std::vector<ElementResult> results;
    };
    const double open = NOT_MEASURED;
    const std::string openPath = "wire 多用表1∨ 电阻1∧\nwire 电阻1∨ X∧\nwire X∨ 多用表1∧\n";
    auto through = [&](const std::string& part, const std::string& id) {
        return "电阻\n" + part + "\n" + replaceAll(openPath, "X", id);
    };
    const std::vector<Case> cases = {
        {"a resistor wired the other way round", "电阻\nwire 多用表1∨ 电阻1∨\nwire 多用表1∧ 电阻1∧\n", 100,
         {{"多用表1", 0, 0.5, 0.005, 1}, {"电阻1", 0, 0.5, -0.005, 1}}},
        {"probes on one terminal", "电阻\nwire 多用表1∧ 电阻1∧\nwire 多用表1∨ 电阻1∧\n", 0,
         {{"多用表1", 0, 0, 0.0075, 1}}},
        {"probes joined by a closed switch", "开关 state=1\nwire 多用表1∧ 开关1∧\nwire 多用表1∨ 开关1∨\n", 0,
         {{"多用表1", 0, 0, 0.0075, 1}}},
        {"a lone probe on each resistor", "电阻\n电阻\nwire 多用表1∧ 电阻1∧\nwire 多用表1∨ 电阻2∧\n", open,
         {{"多用表1", 0, 1.5, 0, 1}}},
        {"an open switch in the path", through("开关", "开关1"), open, {{"多用表1", 0, 1.5, 0, 1}}},
        {"a burnt lamp in the path", through("电灯 state=5", "电灯1"), open, {{"多用表1", 0, 1.5, 0, 1}}},
        {"an ideal voltmeter in the path", through("双压表", "理想电压表1"), open, {{"多用表1", 0, 1.5, 0, 1}}},
        {"a blocking diode in the path", through("二极管", "二极管1"), open, {{"多用表1", 0, 1.5, 0, 1}}},
        {"a double-throw switch thrown away from the path", through("双掷 state=3", "双掷开关1左"), open,
         {{"多用表1", 0, 1.5, 0, 1}}},
        {"a double-throw switch thrown into the path", through("双掷 state=1", "双掷开关1左"), 100,
         {{"多用表1", 0, 0.5, 0.005, 1}, {"电阻1", 0.5, 0, 0.005, 1}}},
        {"the left half of a rheostat",
         "变阻器 state=30 resistance=50\nwire 多用表1∨ 变阻器1左∧\nwire 多用表1∧ 变阻器1左∨\n", 15,
         {{"多用表1", 0, 1.5 * 15 / 215, 1.5 / 215, 1}, {"变阻器1左", 1.5 * 15 / 215, 0, 1.5 / 215, 1}}},
        {"the right half of a rheostat",
         "变阻器 state=30 resistance=50\nwire 多用表1∨ 变阻器1右∨\nwire 多用表1∧ 变阻器1右∧\n", 35,
         {{"多用表1", 0, 1.5 * 35 / 235, 1.5 / 235, 1}, {"变阻器1右", 0, 1.5 * 35 / 235, -1.5 / 235, 1}}},
        {"two resistors in parallel",
         "电阻 resistance=10\n电阻 resistance=40\nwire 多用表1∨ 电阻1∧\nwire 多用表1∨ 电阻2∧\n"
         "wire 多用表1∧ 电阻1∨\nwire 多用表1∧ 电阻2∨\n",
         8, {{"多用表1", 0, 1.5 * 8 / 208, 1.5 / 208, 1},
             {"电阻2", 1.5 * 8 / 208, 0, 1.5 * 8 / 208 / 40, 1},
             {"电阻1", 1.5 * 8 / 208, 0, 1.5 * 8 / 208 / 10, 1}}},
        {"a powered loop elsewhere on the bench",
         "电阻\n电源\n电阻\nwire 多用表1∨ 电阻1∧\nwire 多用表1∧ 电阻1∨\nwire 电源1∧ 电阻2∧\nwire 电阻2∨ 电源1∨\n",
         100, {{"多用表1", 0, 0.5, 0.005, 1}, {"电阻1", 0.5, 0, 0.005, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench("多用表 state=5\n" + c.bench);
        NetLines lines = benchLines();
        const NetLines before = lines;
        ElementResults results("results");
        results.append(ElementResult{"stale", 1, 2, 3, 0});
        solveOhmmeter(lines, results);
        EXPECT_EQ(multimeter().resistanceReading, c.reading);
        EXPECT_EQ(multimeter().energised, 1);
        testing::expectResults(results, c.results);
        EXPECT_EQ(lines, before);
    }
}

TEST(ContainsSource, LooksThroughEveryComposite) {
    testing::buildBench("电源\n电阻\n电阻\n变阻器\n");
    CompositeTable table = CompositeTable::of({{"拟组件1", "电阻1∧-电阻2∨", 0, 0, 0, "-"},
                                               {"拟组件2", "电阻1∧|电源1∨|", 0, 0, 0, "|"},
                                               {"拟组件3", "变阻器1左∧#拟组件1∨#电阻2∧#拟组件2∧#电阻1∨", 0, 0, 0, "#"},
                                               {"拟组件4", "电阻1∧-拟组件1∨", 0, 0, 0, "-"}},
                                              "composites");
    struct Case {
        const char* name;
        int found;
    };
    for (const Case& c : std::vector<Case>{{"电源1", 1},
                                           {"电阻1", 0},
                                           {"变阻器1左", 0},
                                           {"拟组件1", 0},
                                           {"拟组件2", 1},
                                           {"拟组件3", 1},
                                           {"拟组件4", 0}}) {
        int found = 0;
        containsSource(c.name, table, found);
        EXPECT_EQ(found, c.found) << c.name;
    }
    int found = 1;  // never cleared
    containsSource("电阻1", table, found);
    EXPECT_EQ(found, 1);
}

class OhmmeterOnTheBench : public ::testing::Test {
protected:
    void SetUp() override { setRedrawBenchHook(nullptr); }
};

// Measuring a part with the source inside what the tips span: the tips are
// lifted off the circuit, their contacts go and nothing is measured.
TEST_F(OhmmeterOnTheBench, RefusesWhenTheSourceIsInside) {
    struct Case {
        const char* what;
        std::string bench;
        std::vector<std::pair<std::string, std::string>> wiresLeft;
    };
    const std::string loop = "电源\n电阻\nwire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\n";
    const std::vector<Case> cases = {
        {"the tips on the source's poles", loop + "wire 多用表1∧ 电源1∧\nwire 多用表1∨ 电源1∨\n",
         {{"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}}},
        {"a resistor of the powered loop (the source in parallel)",
         "wire 多用表1∧ 电阻1∨\n" + loop + "wire 电阻1∧ 多用表1∨\n",
         {{"电源1∧", "电阻1∧"}, {"电阻1∨", "电源1∨"}}},
        {"the source in series with a resistor",
         "电源\n电阻\nwire 电源1∧ 电阻1∧\nwire 多用表1∨ 电阻1∨\nwire 多用表1∧ 电源1∨\nwire 电阻1∨ 多用表1∨\n",
         {{"电源1∧", "电阻1∧"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench("多用表 state=4 probe1Y=400 probe2Y=410\n" + c.bench);
        solveCircuit();
        EXPECT_EQ(multimeter().energised, 0);
        EXPECT_EQ(multimeter().resistanceReading, NOT_MEASURED);
        EXPECT_EQ(multimeter().probe1Y, 375);
        EXPECT_EQ(multimeter().probe2Y, 385);
        ASSERT_EQ(wireTable.size(), static_cast<long>(c.wiresLeft.size()));
        for (long i = 1; i <= wireTable.size(); ++i) {
            EXPECT_TEXT_EQ(wireTable[i].endA, c.wiresLeft[i - 1].first);
            EXPECT_TEXT_EQ(wireTable[i].endB, c.wiresLeft[i - 1].second);
        }
        // The next solve no longer measures.
        solveCircuit();
        EXPECT_EQ(multimeter().energised, 0);
        EXPECT_EQ(multimeter().probe1Y, 375);
    }
}

// A refusal removes the probe contacts in the middle of a solve: everything
// the solve shows is worked out again from the bench without them, once, after
// the program has settled what the probes held.
class RefusalInTheMiddleOfASolve : public ::testing::Test {
protected:
    void SetUp() override {
        setRedrawBenchHook(nullptr);
        setProbesLiftedHook([this](int, const ProbeTips&) {
            ++lifts;
            contactsAtLift = 0;
            for (const WireRecord& wire : wireTable) contactsAtLift += startsWith(wire.endA, "多用表1") ? 1 : 0;
            return false;
        });
    }
    void TearDown() override { setProbesLiftedHook(nullptr); }
    int lifts = 0;
    int contactsAtLift = -1;
};

TEST_F(RefusalInTheMiddleOfASolve, TheBenchIsSolvedAgainWithoutTheProbes) {
    struct Case {
        const char* what;
        std::string bench;
        long partToCheck;
        int stateAfter;
        const std::string hint;
    };
    const std::vector<Case> cases = {
        {"a lamp burns out in the powered loop",
         "电源\n电灯 ratedVoltage=2.5\n电阻\nwire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n"
         "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\nwire 多用表1∧ 电阻1∨\nwire 多用表1∨ 电阻1∧\n",
         3, 5, HINT_CIRCUIT_CLOSED},
        {"the diode conducts in the powered loop",
         "电源\n二极管\n电阻\nwire 电源1∧ 二极管1∧\nwire 二极管1∨ 电阻1∧\nwire 电阻1∨ 电源1∨\n"
         "wire 多用表1∧ 电源1∨\nwire 多用表1∨ 电源1∧\n",
         3, 1, HINT_CIRCUIT_CLOSED},
        // The diode conducts towards the second probe, and through it the
        // source lies between the probes; without them its cathode is bare.
        {"a diode whose cathode only a probe touched",
         "电源\n二极管\nwire 电源1∧ 二极管1∧\nwire 多用表1∨ 二极管1∨\nwire 多用表1∧ 电源1∨\n", 3, 0,
         HINT_NO_CLOSED_LOOP},
        // The measuring current burns the lamp between the probes (0.5 V);
        // then the second probe stands at 1.5 V, above the 1 V source, the
        // diode conducts and lets the source in between the probes. The
        // measurement never happened: the lamp is whole.
        {"a lamp the measurement burnt before the source came between the probes",
         "电源 voltage=1\n电灯 resistance=10000 ratedVoltage=0.1\n二极管\n"
         "wire 电源1∨ 电灯1∧\nwire 电灯1∨ 二极管1∧\nwire 二极管1∨ 电源1∧\n"
         "wire 多用表1∧ 电源1∨\nwire 多用表1∨ 电灯1∨\n",
         3, 0, HINT_NO_CLOSED_LOOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lifts = 0;
        testing::buildBench("多用表 state=3 probe1Y=300 probe2Y=300\n" + c.bench);
        solveCircuit();
        EXPECT_EQ(componentTable[c.partToCheck].state, c.stateAfter);
        EXPECT_TEXT_EQ(hintText, c.hint);
        EXPECT_EQ(multimeter().energised, 0);
        EXPECT_EQ(multimeter().resistanceReading, NOT_MEASURED);
        EXPECT_EQ(multimeter().probe1Y, 275);  // lifted once
        EXPECT_EQ(multimeter().probe2Y, 275);
        for (const WireRecord& wire : wireTable) EXPECT_FALSE(startsWith(wire.endA, "多用表1"));
        EXPECT_EQ(lifts, 1);
        EXPECT_EQ(contactsAtLift, 0);
        // Solving the lifted bench again changes nothing.
        solveCircuit();
        EXPECT_EQ(componentTable[c.partToCheck].state, c.stateAfter);
        EXPECT_EQ(lifts, 1);
    }
}

// A lift hook that answers that no measurement can be refused, but put the
// contacts back, would have the solve refused again, which stops the program.
TEST_F(RefusalInTheMiddleOfASolve, ARefusalAfterTheLiftIsFatal) {
    testing::buildBench("多用表 state=3\n电源\nwire 多用表1∧ 电源1∨\nwire 多用表1∨ 电源1∧\n");
    Table<WireRecord> contacts("contacts");
    contacts.assignFrom(wireTable);
    setProbesLiftedHook([&contacts](int, const ProbeTips&) {
        wireTable.assignFrom(contacts);
        return false;
    });
    EXPECT_DEATH(solveCircuit(), "lifted off the circuit again where no measurement could be refused");
}

// Regression: a network between the tips that does not fold is not measured;
// the meter is left off, not showing an infinite resistance. A tip that leads
// nowhere is an open circuit and does read infinite.
TEST_F(OhmmeterOnTheBench, NetworkThatDoesNotFoldIsNotMeasured) {
    struct Case {
        const char* what;
        std::string bench;
        int energised;
    };
    const std::vector<Case> cases = {
        {"a network that does not fold",
         "电阻\n电阻\n电阻\n电阻\n电阻\n电阻\n"
         "wire 多用表1∨ 电阻1∧\nwire 多用表1∨ 电阻2∧\nwire 多用表1∨ 电阻5∧\n"
         "wire 电阻1∨ 电阻3∧\nwire 电阻1∨ 电阻4∧\nwire 电阻2∨ 电阻3∨\nwire 电阻2∨ 电阻6∧\n"
         "wire 电阻4∨ 多用表1∧\nwire 电阻6∨ 多用表1∧\nwire 电阻5∨ 多用表1∧\n",
         0},
        {"an open circuit", "电阻\n电阻\nwire 多用表1∧ 电阻1∧\nwire 多用表1∨ 电阻2∧\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench("多用表 state=6\n" + c.bench);
        solveCircuit();
        EXPECT_EQ(multimeter().energised, c.energised);
        EXPECT_EQ(multimeter().resistanceReading, NOT_MEASURED);
    }
}

// Every range between the tips of a shorted pair and a resistor, as the
// whole solve leaves the multimeter.
TEST_F(OhmmeterOnTheBench, ReadingsOfTheSolve) {
    for (int state = 2; state <= 6; ++state) {
        SCOPED_TRACE(state);
        testing::buildBench("多用表 state=" + std::to_string(state) +
                            "\n电阻 resistance=250\nwire 多用表1∨ 电阻1∧\nwire 多用表1∧ 电阻1∨\n");
        solveCircuit();
        EXPECT_EQ(multimeter().energised, 1);
        EXPECT_EQ(multimeter().resistanceReading, 250);
        EXPECT_EQ(componentTable[2].energised, 1);
    }
    // Off the resistance ranges the tips measure no resistance.
    testing::buildBench("多用表 state=1\n电阻 resistance=250\nwire 多用表1∨ 电阻1∧\nwire 多用表1∧ 电阻1∨\n");
    solveCircuit();
    EXPECT_EQ(multimeter().energised, 0);
    EXPECT_EQ(multimeter().resistanceReading, NOT_MEASURED);
}

}  // namespace
}  // namespace tess
