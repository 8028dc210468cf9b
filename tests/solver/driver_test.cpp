/*
 * Checks solveCircuit end to end, and conductingLink, on benches that buildBench builds from text
 * into the global tables the solver reads and writes. componentTable, hintText, shortCircuit and
 * solving are shared state left by the previous solve, so each case rebuilds its bench before
 * solving. The fixture installs a redraw hook that records the solving flag and the hint text at
 * the moment of each redraw. A test can therefore require exactly one redraw per solve, issued
 * while solving is still 1 and after the hint is final. Parts are numbered from 1, in the order
 * the bench lists them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "model/model.hpp"
#include "solver/solver.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

// A source of this EMF without internal resistance.
std::string sourceOf(double volts) {
    // 48 bytes hold the part name and the number. %.10g keeps up to ten significant digits, so
    // 7.20000009 is written out in full and a case just past a threshold keeps its last digit.
    char line[48];
    std::snprintf(line, sizeof line, "电源 voltage=%.10g\n", volts);
    return line;
}

// Records every redraw the solver asks for, with what the tables held then.
class SolveCircuit : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook runs inside solveCircuit, so reading the globals solving and hintText here
        // records their values at redraw time, not after the solve returns.
        setRedrawBenchHook([this](int hintFlag) {
            redraws.push_back({hintFlag, solving, hintText});
        });
    }
    // The hook captures this; clearing it keeps a later solve from writing into a fixture that has
    // been destroyed.
    void TearDown() override { setRedrawBenchHook(nullptr); }

    struct Redraw {
        int hintFlag;
        int solvingThen;
        std::string hintThen;
    };
    std::vector<Redraw> redraws;
};

TEST_F(SolveCircuit, OutcomesOfTheBench) {
    struct Case {
        const char* what;
        std::string bench;
        std::string hint;
        int shortCircuit;
        // This list counts from 0 while componentTable counts from 1, hence c.energised[i - 1]
        // below.
        std::vector<int> energised;  // per part, in table order
    };
    // A source and a resistor wired into one loop. Cases that extend it add parts from index 3 on,
    // wired straight across the source's poles.
    const std::string loop = "电源\n电阻\nwire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\n";
    // In each short only the source stays energised, except the ideal ammeter, which is energised
    // too. A ring without a source energises nothing, and neither does a network the solver cannot
    // fold, not even its source.
    const std::vector<Case> cases = {
        {"empty bench", "", "", 0, {}},
        {"parts without wires", "电源\n电阻\n", HINT_NO_CLOSED_LOOP, 0, {0, 0}},
        {"wires without a source", "电阻\n电阻\nwire 电阻1∧ 电阻2∧\nwire 电阻1∨ 电阻2∨\n", "", 0, {0, 0}},
        {"one source terminal wired", "电源\n电阻\nwire 电源1∧ 电阻1∧\n", HINT_NO_CLOSED_LOOP, 0, {0, 0}},
        {"a closed loop", loop, HINT_CIRCUIT_CLOSED, 0, {1, 1}},
        {"short through a closed switch",
         loop + "开关 state=1\nwire 电源1∧ 开关1∧\nwire 开关1∨ 电源1∨\n", HINT_SHORT_CIRCUIT, 1, {1, 0, 0}},
        // The ammeter reads the short-circuit current.
        {"short through an ideal ammeter",
         loop + "双流表\nwire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 电源1∨\n", HINT_SHORT_CIRCUIT, 1,
         {1, 0, 1}},
        {"short through a 0 Ω box", loop + "电阻箱 resistance=0\nwire 电源1∧ 电阻箱1∨\nwire 电阻箱1∧ 电源1∨\n",
         HINT_SHORT_CIRCUIT, 1, {1, 0, 0}},
        {"an open switch in the only loop",
         "电源\n开关\n电灯\nwire 电源1∧ 开关1∧\nwire 开关1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         HINT_NO_CLOSED_LOOP, 0, {1, 0, 0}},
        {"a double-throw switch closed towards the lamp",
         "电源\n双掷 state=1\n电灯\nwire 电源1∧ 双掷开关1左∨\nwire 双掷开关1左∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         HINT_CIRCUIT_CLOSED, 0, {1, 0, 1}},
        {"a double-throw switch closed away from the lamp",
         "电源\n双掷 state=3\n电灯\nwire 电源1∧ 双掷开关1左∨\nwire 双掷开关1左∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n",
         HINT_NO_CLOSED_LOOP, 0, {1, 0, 0}},
        {"a separate ring", loop + "电阻\n电阻\nwire 电阻2∧ 电阻3∧\nwire 电阻2∨ 电阻3∨\n", HINT_CIRCUIT_CLOSED, 0,
         {1, 1, 0, 0}},
        {"a network that does not fold",
         "电源\n电阻\n电阻\n电阻\n电阻\n电阻\n电阻\n"
         "wire 电源1∧ 电阻1∧\nwire 电源1∧ 电阻2∧\nwire 电源1∧ 电阻5∧\n"
         "wire 电阻1∨ 电阻3∧\nwire 电阻1∨ 电阻4∧\nwire 电阻2∨ 电阻3∨\nwire 电阻2∨ 电阻6∧\n"
         "wire 电阻4∨ 电源1∨\nwire 电阻6∨ 电源1∨\nwire 电阻5∨ 电源1∨\n",
         HINT_TOO_COMPLEX, 0, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench(c.bench);
        // Starting from 1 lets the cases that expect 0 show that the solve clears the flag itself.
        shortCircuit = 1;  // a solve starts afresh
        redraws.clear();
        solveCircuit();
        EXPECT_TEXT_EQ(hintText, c.hint);
        EXPECT_EQ(shortCircuit, c.shortCircuit);
        EXPECT_EQ(solving, 0);
        // The hook sees exactly one redraw per solve, with flag 1, while solving was still 1 and
        // the hint was already set; solving is back to 0 afterwards.
        ASSERT_EQ(redraws.size(), 1u);
        EXPECT_EQ(redraws[0].hintFlag, 1);
        EXPECT_EQ(redraws[0].solvingThen, 1);
        EXPECT_TEXT_EQ(redraws[0].hintThen, c.hint);
        ASSERT_EQ(componentTable.size(), static_cast<long>(c.energised.size()));
        // The index runs from 1 up to and including size(), the table's own convention.
        for (long i = 1; i <= componentTable.size(); ++i)
            EXPECT_EQ(componentTable[i].energised, c.energised[i - 1]) << testing::gbkToUtf8(componentTable[i].id);
    }
}

// With a single wire the bench closes no loop, so the values below can only come from the solve's
// reset. Readings return to 0, resistance readings to NOT_MEASURED, and the diode's preset state 1
// to 0.
TEST_F(SolveCircuit, ResetsEveryResultFirst) {
    testing::buildBench("电源\n电铃\n电动机\n双流表 id=电流表1\n二极管 state=1\nwire 电源1∧ 电铃1∧\n");
    for (ComponentRecord& part : componentTable) {
        part.energised = 1;
        part.currentReading = 2;
        part.voltageReading = 3;
        part.resistanceReading = 4;
    }
    // bellList and motorList also count from 1; the bench has one bell and one motor.
    bellList[1].ringing = 1;
    motorList[1].period = 6;
    solveCircuit();
    for (const ComponentRecord& part : componentTable) {
        EXPECT_EQ(part.energised, 0);
        EXPECT_EQ(part.currentReading, 0);
        EXPECT_EQ(part.voltageReading, 0);
        EXPECT_EQ(part.resistanceReading, NOT_MEASURED);
    }
    EXPECT_EQ(componentTable[5].state, 0);  // the diode is tested afresh
    EXPECT_EQ(bellList[1].ringing, 0);
    EXPECT_EQ(motorList[1].period, 0);
}

// A 6 V lamp straight across a source without internal resistance.
TEST_F(SolveCircuit, LampBurnsOutAboveTwelveTenthsOfItsRating) {
    struct Case {
        double volts;
        int state;
        std::string hint;
    };
    // With a 6 V rating the limit is 1.2 × 6 = 7.2 V. At 7.2 V and at 7.20000009 V (under 1e-7
    // over) the lamp is whole in state 4; at 7.2000002 V it burns to state 5, and the re-solve
    // without it finds no loop. At 6.6 V it is in state 3.
    const std::vector<Case> cases = {
        {6.6, 3, HINT_CIRCUIT_CLOSED},
        {7.2, 4, HINT_CIRCUIT_CLOSED},
        {7.20000009, 4, HINT_CIRCUIT_CLOSED},
        {7.2000002, 5, HINT_NO_CLOSED_LOOP},  // burnt, then solved again without it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volts);
        testing::buildBench(sourceOf(c.volts) + "电灯\nwire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n");
        solveCircuit();
        EXPECT_EQ(componentTable[2].state, c.state);
        EXPECT_TEXT_EQ(hintText, c.hint);
        // Only the burnt lamp ends up off.
        EXPECT_EQ(componentTable[2].energised, c.state == 5 ? 0 : 1);
    }
}

TEST_F(SolveCircuit, TwoLampsBurnTogether) {
    testing::buildBench(R"(
        电源
        电灯 ratedVoltage=2.5
        电灯 ratedVoltage=2.5
        wire 电源1∧ 电灯1∧
        wire 电源1∧ 电灯2∧
        wire 电灯1∨ 电源1∨
        wire 电灯2∨ 电源1∨
    )");
    solveCircuit();
    // Both lamps go over their limit at once and both burn. The re-solve that follows still adds
    // no second redraw.
    EXPECT_EQ(componentTable[2].state, 5);
    EXPECT_EQ(componentTable[3].state, 5);
    EXPECT_TEXT_EQ(hintText, HINT_NO_CLOSED_LOOP);
    ASSERT_EQ(redraws.size(), 1u);
}

// Burning one lamp raises the voltage on the lamp beside it, which burns in
// the next pass; a lamp in a loop of its own keeps glowing.
TEST_F(SolveCircuit, BurningOneLampCanBurnTheNext) {
    testing::buildBench(R"(
        电源 voltage=12
        电灯 ratedVoltage=4.5
        电灯 ratedVoltage=5
        电阻 resistance=5
        电灯 ratedVoltage=12
        wire 电源1∧ 电灯1∧
        wire 电源1∧ 电灯2∧
        wire 电灯1∨ 电阻1∧
        wire 电灯2∨ 电阻1∧
        wire 电阻1∨ 电源1∨
        wire 电源1∧ 电灯3∧
        wire 电灯3∨ 电源1∨
    )");
    // Pass 1: 6 V on the two 10 Ω lamps burns lamp 1 (above 5.4 V) but not
    // lamp 2 (6 V is its limit); pass 2: lamp 2 alone gets 8 V and burns.
    solveCircuit();
    EXPECT_EQ(componentTable[2].state, 5);
    EXPECT_EQ(componentTable[3].state, 5);
    EXPECT_EQ(componentTable[5].state, 3);
    // Once both lamps in series with it are burnt, the resistor's branch is open and it stays off,
    // while lamp 3's own loop keeps the circuit closed.
    EXPECT_EQ(componentTable[4].energised, 0);
    EXPECT_TEXT_EQ(hintText, HINT_CIRCUIT_CLOSED);
}

TEST_F(SolveCircuit, BellsAndMotorsAtTheirThresholds) {
    struct Case {
        double volts;
        int ringing;
        int period;
    };
    // A 3 V bell and a 6 V motor, each alone across its own source.
    const std::vector<Case> bells = {{2, 1, 0}, {1.9999998, 0, 0}, {0.5, 0, 0}};
    for (const Case& c : bells) {
        SCOPED_TRACE(c.volts);
        testing::buildBench(sourceOf(c.volts) + "电铃\nwire 电源1∨ 电铃1∧\nwire 电铃1∨ 电源1∧\n");
        solveCircuit();
        EXPECT_EQ(bellList[1].ringing, c.ringing);
    }
    // The period steps at 2 V and at 4 V: 6 at exactly 2 V, 3 from just above 2 V up to 4 V, and 1
    // just above 4 V.
    const std::vector<Case> motors = {{2, 0, 6}, {2.0000002, 0, 3}, {4, 0, 3}, {4.0000002, 0, 1}};
    for (const Case& c : motors) {
        SCOPED_TRACE(c.volts);
        // Swapping the motor's terminals turns direction from 1 to 0 and leaves the period
        // unchanged.
        for (int reversed = 0; reversed <= 1; ++reversed) {
            testing::buildBench(sourceOf(c.volts) +
                                (reversed ? "电动机\nwire 电源1∧ 电动机1∨\nwire 电动机1∧ 电源1∨\n"
                                          : "电动机\nwire 电源1∧ 电动机1∧\nwire 电动机1∨ 电源1∨\n"));
            solveCircuit();
            EXPECT_EQ(motorList[1].period, c.period);
            EXPECT_EQ(motorList[1].direction, reversed ? 0 : 1);
        }
    }
}

// An ordinary ammeter wired the wrong way round reads a negative current; an
// ordinary voltmeter in the loop reads its own share.
TEST_F(SolveCircuit, OrdinaryMetersRead) {
    testing::buildBench(R"(
        电源 voltage=6 resistance=1
        双流表 id=电流表1 resistance=1
        双压表 id=电压表1 resistance=1000
        电阻 resistance=9
        wire 电源1∧ 电流表1∨
        wire 电流表1∧ 电阻1∧
        wire 电阻1∨ 电压表1∧
        wire 电压表1∨ 电源1∨
    )");
    solveCircuit();
    // The loop holds 1 Ω in the source, 1 Ω in the ammeter, 1000 Ω in the voltmeter and 9 Ω in the
    // resistor: 1011 Ω, about 5.93 mA. The voltmeter therefore reads about 5.93 V.
    const double current = 6.0 / 1011;
    // The ammeter's ∨ sits on the source's ∧ pole, so the current enters it at ∨ and it reads
    // negative.
    EXPECT_NEAR(componentTable[2].currentReading, -current, 1e-15);
    EXPECT_NEAR(componentTable[3].voltageReading, 1000 * current, 1e-12);
}

// A lamp without resistance across a source without internal resistance (both
// can come from a file): the short it is, and no infinite or undefined value
// anywhere.
TEST_F(SolveCircuit, LoopWithoutResistanceIsAShort) {
    testing::buildBench(R"(
        电源
        电灯 resistance=0
        电灯 resistance=0
        双流表 id=电流表1
        wire 电源1∧ 电灯1∧
        wire 电灯1∨ 电流表1∧
        wire 电流表1∨ 电灯2∧
        wire 电灯2∨ 电源1∨
    )");
    solveCircuit();
    EXPECT_TEXT_EQ(hintText, HINT_SHORT_CIRCUIT);
    EXPECT_EQ(shortCircuit, 1);
    for (const ComponentRecord& part : componentTable) {
        SCOPED_TRACE(testing::gbkToUtf8(part.id));
        EXPECT_TRUE(std::isfinite(part.currentReading));
        EXPECT_TRUE(std::isfinite(part.voltageReading));
        if (part.kind == "电灯") {
            // Neither zero-ohm lamp glows or burns in the short; both stay in state 0 and off.
            EXPECT_EQ(part.state, 0);
            EXPECT_EQ(part.energised, 0);
        }
    }
}

TEST(ConductingLink, PartsThatActAsWires) {
    struct Case {
        std::string bench;
        std::string link;
    };
    // A closed switch, a box of at most 1e-7 Ω, either ideal meter, the multimeter in state 17 and
    // a diode in state 1 each link both terminals. A rheostat at either end of its travel, or a
    // double-throw switch thrown to one side, links three terminals; in between, only left ∨ and
    // right ∧.
    const std::vector<Case> cases = {
        {"开关 state=1", "开关1∧|开关1∨|"},
        {"开关", ""},
        {"电阻箱 resistance=0", "电阻箱1∧|电阻箱1∨|"},
        {"电阻箱 resistance=0.00000009", "电阻箱1∧|电阻箱1∨|"},
        {"电阻箱 resistance=0.0000002", ""},
        {"双流表", "理想电流表1∧|理想电流表1∨|"},
        {"单流计", "理想电流计1∧|理想电流计1∨|"},
        {"双流表 id=电流表1", ""},
        {"多用表 state=17", "多用表1∧|多用表1∨|"},
        {"多用表 state=16", ""},
        {"二极管 state=1", "二极管1∧|二极管1∨|"},
        {"二极管", ""},
        {"变阻器 state=0", "变阻器1左∧|变阻器1左∨|变阻器1右∧|"},
        {"变阻器 state=100", "变阻器1左∨|变阻器1右∧|变阻器1右∨|"},
        {"变阻器 state=50", "变阻器1左∨|变阻器1右∧|"},
        {"双掷 state=1", "双掷开关1左∧|双掷开关1左∨|双掷开关1右∧|"},
        {"双掷 state=3", "双掷开关1左∨|双掷开关1右∧|双掷开关1右∨|"},
        {"双掷 state=2", "双掷开关1左∨|双掷开关1右∧|"},
        {"电灯", ""},
    };
    for (const Case& c : cases) {
        testing::buildBench(c.bench);
        // The link lists the joined terminals, each followed by "|". A part that does not conduct
        // gives the empty string.
        EXPECT_TEXT_EQ(conductingLink(componentTable[1]), c.link) << testing::gbkToUtf8(c.bench);
    }
}

}  // namespace
}  // namespace tess
