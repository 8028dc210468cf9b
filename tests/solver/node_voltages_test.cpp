/*
 * Checks how node potentials are found: first mergeEquipotentialNets on its own, then the
 * solveCircuit stages that give diodes, voltmeters and parts their voltages. The merge test passes
 * in hand-built results and net lines and reads back the groups. The remaining tests build a
 * bench, solve it, and read state, voltageReading and energised from componentTable. Potentials
 * come from the powered source loop or from the ohmmeter's own frame. A voltmeter or diode that
 * spans both reads across them only when some node links the two frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/model.hpp"
#include "solver/solver.hpp"
#include "tests/solver/bench_lines.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

using testing::linesOf;

// A part without a result carries no current, so the nets of its two terminals become one group,
// the later net folded into the earlier one.
TEST(MergeEquipotentialNets, JoinsTheNodesOfPartsWithoutCurrent) {
    struct Case {
        const char* what;
        std::string bench;
        std::vector<std::string> lines;
        std::vector<std::string> withResults;
        std::vector<std::string> groups;
    };
    // Three nets for a source and two resistors in series; each resistor bridges two neighbouring
    // nets.
    const std::vector<std::string> chain = {"电源1∧|电阻1∧|", "电阻1∨|电阻2∧|", "电阻2∨|电源1∨|"};
    const std::vector<Case> cases = {
        {"a resistor with a result keeps its nodes apart", "电源\n电阻\n电阻\n", chain,
         {"电源1", "电阻1", "电阻2"}, chain},
        {"the nodes of a resistor without a result become one", "电源\n电阻\n电阻\n", chain, {"电源1", "电阻1"},
         {"电源1∧|电阻1∧|", "电阻1∨|电阻2∧|电阻2∨|电源1∨|"}},
        {"a later node is joined to an earlier one", "电源\n电阻\n电阻\n", chain, {"电源1", "电阻2"},
         {"电源1∧|电阻1∧|电阻1∨|电阻2∧|", "电阻2∨|电源1∨|"}},
        {"with no results every candidate joins", "电源\n电阻\n电阻\n", chain, {},
         {"电源1∧|电阻1∧|电阻1∨|电阻2∧|电阻2∨|电源1∨|"}},
        {"a terminal in no line joins the other's node, or both form a group", "电阻\n电阻\n",
         {"电阻1∧|多用表1∧|"}, {}, {"电阻1∧|多用表1∧|电阻1∨|", "电阻2∧|电阻2∨|"}},
        {"switches, burnt lamps, ideal meters, zero boxes and the diode never join", 
         "开关 state=1\n电灯 state=5\n双压表\n双流表\n电阻箱 resistance=0\n二极管\n",
         {"开关1∧|电灯1∧|理想电压表1∧|理想电流表1∧|电阻箱1∧|二极管1∧|",
          "开关1∨|电灯1∨|理想电压表1∨|理想电流表1∨|电阻箱1∨|二极管1∨|"},
         {},
         {"开关1∧|电灯1∧|理想电压表1∧|理想电流表1∧|电阻箱1∧|二极管1∧|",
          "开关1∨|电灯1∨|理想电压表1∨|理想电流表1∨|电阻箱1∨|二极管1∨|"}},
        {"a rheostat's halves that have resistance", "变阻器 state=0\n变阻器 state=40\n",
         {"变阻器1左∧|变阻器1左∨|变阻器1右∧|", "变阻器1右∨|", "变阻器2左∧|", "变阻器2左∨|变阻器2右∧|",
          "变阻器2右∨|"},
         {}, {"变阻器1左∧|变阻器1左∨|变阻器1右∧|变阻器1右∨|", "变阻器2左∧|变阻器2左∨|变阻器2右∧|变阻器2右∨|"}},
    };
    // In the terminal case, resistor 2 appears in no line, so its two terminals form their own
    // group after the others. Each rheostat ends with all four terminals in one group, because the
    // half that has resistance bridges the nets that were still apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench(c.bench);
        ElementResults results("results");
        // Every named part gets the same numbers, so only which parts have a result varies between
        // cases.
        for (const std::string& name : c.withResults) results.append(ElementResult{name, 1, 0, 1, 0});
        NetLines groups("groups");
        // The stale entry shows that groups is rebuilt from scratch, not appended to.
        groups.append("stale");
        mergeEquipotentialNets(results, linesOf(c.lines), groups);
        EXPECT_TEXTS_EQ(groups, c.groups);
    }
}

class NodeVoltages : public ::testing::Test {
protected:
    // Clears the redraw hook, so no hook set by another test runs during these solves.
    void SetUp() override { setRedrawBenchHook(nullptr); }
};

// A 6 V source with a diode and a 100 Ω resistor in series.
TEST_F(NodeVoltages, DiodeConductsForward) {
    struct Case {
        const char* what;
        std::string bench;
        int diodeState;
        double diodeVoltage;
        std::vector<int> energised;  // source, diode, resistor
        std::string hint;
    };
    const std::string forward = "wire 电源1∧ 二极管1∧\nwire 二极管1∨ 电阻1∧\nwire 电阻1∨ 电源1∨\n";
    const std::string reverse = "wire 电源1∧ 二极管1∨\nwire 二极管1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\n";
    // The diode reads the full EMF, with its sign set by the wiring: +6 V forward, −6 V reversed.
    // It conducts only above 1e-7 V. A blocking diode with a voltage across it still counts as
    // energised; one on an open branch has no voltage and is off.
    const std::vector<Case> cases = {
        {"forward: solved again with the diode as a wire", "电源\n二极管\n电阻\n" + forward, 1, 6, {1, 1, 1},
         HINT_CIRCUIT_CLOSED},
        {"reverse: blocks", "电源\n二极管\n电阻\n" + reverse, 0, -6, {1, 1, 0}, HINT_NO_CLOSED_LOOP},
        {"1e-7 V forward still blocks", "电源 voltage=0.0000001\n二极管\n电阻\n" + forward, 0, 1e-7, {1, 1, 0},
         HINT_NO_CLOSED_LOOP},
        {"2e-7 V forward conducts", "电源 voltage=0.0000002\n二极管\n电阻\n" + forward, 1, 2e-7, {1, 1, 1},
         HINT_CIRCUIT_CLOSED},
        {"an LED alone across the source shorts it", "电源\n二极管\n电阻\nwire 电源1∧ 二极管1∧\nwire 二极管1∨ 电源1∨\n",
         1, 6, {1, 1, 0}, HINT_SHORT_CIRCUIT},
        {"a diode on an open branch has no voltage", "电源\n二极管\n电阻\nwire 电源1∧ 二极管1∧\nwire 电阻1∨ 电源1∨\n", 0,
         0, {1, 0, 0}, HINT_NO_CLOSED_LOOP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench(c.bench);
        solveCircuit();
        EXPECT_EQ(componentTable[2].state, c.diodeState);
        EXPECT_NEAR(componentTable[2].voltageReading, c.diodeVoltage, 1e-15);
        // The source, the diode and the resistor are parts 1 to 3 in every case.
        for (long i = 1; i <= 3; ++i) EXPECT_EQ(componentTable[i].energised, c.energised[i - 1]) << i;
        EXPECT_TEXT_EQ(hintText, c.hint);
    }
}

// The diode and a 2.5 V lamp: the lamp burns in the pass where the diode
// conducts, and the next pass tests the diode again from blocking.
TEST_F(NodeVoltages, DiodeIsTestedAgainAfterABurnOut) {
    struct Case {
        const char* what;
        std::string wiring;
        int diodeState;
        int resistorEnergised;
        std::string hint;
    };
    const std::vector<Case> cases = {
        {"the lamp was its only path: it blocks",
         "wire 电源1∧ 二极管1∧\nwire 二极管1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\n", 0, 0, HINT_NO_CLOSED_LOOP},
        {"a resistor beside the lamp: it conducts again",
         "wire 电源1∧ 二极管1∧\nwire 二极管1∨ 电灯1∧\nwire 电灯1∨ 电源1∨\nwire 二极管1∨ 电阻1∧\nwire 电阻1∨ 电源1∨\n",
         1, 1, HINT_CIRCUIT_CLOSED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The parts are source 1, diode 2, lamp 3 (which burns above 1.2 × 2.5 = 3 V) and resistor
        // 4, which only the second wiring connects.
        testing::buildBench("电源\n二极管\n电灯 ratedVoltage=2.5\n电阻\n" + c.wiring);
        solveCircuit();
        EXPECT_EQ(componentTable[3].state, 5);
        EXPECT_EQ(componentTable[2].state, c.diodeState);
        EXPECT_EQ(componentTable[4].energised, c.resistorEnergised);
        EXPECT_TEXT_EQ(hintText, c.hint);
    }
}

// A source of 6 V with 1 Ω inside, 2 Ω and 3 Ω in series: 1 A; the nodes are
// at 5 V, 3 V and 0 V. The fourth part placed is the ideal voltmeter.
TEST_F(NodeVoltages, VoltmetersAcrossTheSourceLoop) {
    struct Case {
        const char* what;
        std::string bench;
        double reading;
        int energised;
    };
    const std::string across = "双压表\nwire 理想电压表1∧ 电阻1∧\n";
    // The voltmeter's ∧ sits on the 5 V node. Across resistor 1 it reads 5 − 3 = 2 V, and across
    // the source 5 − 0 = 5 V. A resistor hanging by one end carries no current, so its far end
    // stays at 3 V and the reading is again 2 V. An open switch, a burnt lamp or another ideal
    // voltmeter joins no nets, so the far probe has no potential and the meter reads 0 and is off.
    const std::vector<Case> cases = {
        {"across the first resistor", across + "wire 理想电压表1∨ 电阻1∨\n", 2, 1},
        {"wired the other way", "双压表\nwire 理想电压表1∨ 电阻1∧\nwire 理想电压表1∧ 电阻1∨\n", -2, 1},
        {"across the source: its terminal voltage", across + "wire 理想电压表1∨ 电源1∨\n", 5, 1},
        {"through a resistor that hangs by one end",
         across + "电阻\nwire 电阻3∧ 电阻2∧\nwire 理想电压表1∨ 电阻3∨\n", 2, 1},
        {"through an open switch", across + "开关\nwire 开关1∧ 电阻2∧\nwire 理想电压表1∨ 开关1∨\n", 0, 0},
        {"through a burnt lamp", across + "电灯 state=5\nwire 电灯1∧ 电阻2∧\nwire 理想电压表1∨ 电灯1∨\n", 0, 0},
        {"through another ideal voltmeter",
         across + "双压表\nwire 理想电压表2∧ 电阻2∧\nwire 理想电压表1∨ 理想电压表2∨\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench("电源 voltage=6 resistance=1\n电阻 resistance=2\n电阻 resistance=3\n"
                            "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电阻2∧\nwire 电阻2∨ 电源1∨\n" +
                            c.bench);
        solveCircuit();
        EXPECT_NEAR(componentTable[4].voltageReading, c.reading, 1e-12);
        EXPECT_EQ(componentTable[4].energised, c.energised);
    }
    // Without a loop or an ohmmeter no node has a potential.
    testing::buildBench("电源\n电阻\n双压表\nwire 电源1∧ 电阻1∧\nwire 理想电压表1∧ 电阻1∧\nwire 理想电压表1∨ 电阻1∨\n");
    solveCircuit();
    EXPECT_EQ(componentTable[3].voltageReading, 0);
    EXPECT_EQ(componentTable[3].energised, 0);
}

// The loop of the test above, and the multimeter on range 5 (1.5 V, 200 Ω)
// measuring 100 Ω that hangs from a node of the loop: 0.5 V across it. A
// voltmeter from the loop to the measured resistor reads across both.
TEST_F(NodeVoltages, VoltmeterAcrossBothFrames) {
    struct Case {
        const char* what;
        std::string probeNode;  // a terminal on the node of probe 1 and the resistor
        double reading;
        int energised;
    };
    // The multimeter drives 1.5 / (200 + 100) = 5 mA through resistor 3, putting its ∧ end 0.5 V
    // above its ∨ end. The voltmeter's ∧ is on the 5 V node. Linking resistor 3's ∨ end to 0 V
    // gives 5 − 0.5 = 4.5 V; linking it to the 3 V node gives 5 − 3.5 = 1.5 V.
    const std::vector<Case> cases = {
        {"linked at the source's minus pole", "电源1∨", 5 - 0.5, 1},
        {"linked at the 3 V node", "电阻1∨", 5 - 3.5, 1},
        {"apart: no node is in both", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bench =
            "电源 voltage=6 resistance=1\n电阻 resistance=2\n电阻 resistance=3\n双压表\n多用表 state=5\n电阻\n"
            "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电阻2∧\nwire 电阻2∨ 电源1∨\n"
            "wire 理想电压表1∧ 电源1∧\nwire 理想电压表1∨ 电阻3∧\n"
            "wire 多用表1∨ 电阻3∧\nwire 多用表1∧ 电阻3∨\n";
        // Without this wire nothing links the meter's frame to the loop, so the voltmeter spans
        // two separate frames.
        if (!c.probeNode.empty()) bench += "wire 电阻3∨ " + c.probeNode + "\n";
        testing::buildBench(bench);
        solveCircuit();
        EXPECT_EQ(componentTable[5].resistanceReading, 100);
        EXPECT_NEAR(componentTable[4].voltageReading, c.reading, 1e-12);
        EXPECT_EQ(componentTable[4].energised, c.energised);
    }
}

// The same with the diode from the loop's minus pole to the measured
// resistor's 0.5 V end: reverse biased across the frames when a node links
// them; with no such node it has no voltage and is off.
TEST_F(NodeVoltages, DiodeAcrossBothFrames) {
    struct Case {
        const char* what;
        bool linked;
        double voltage;
        int energised;
    };
    // The linked case puts resistor 2's ∨ end, at 0 V in the meter's frame, on the loop's 0 V
    // pole. The diode's ∧ then sits at 0 V and its ∨ at 0.5 V, a −0.5 V reverse bias that keeps it
    // blocking but energised.
    for (const Case& c : std::vector<Case>{{"linked", true, -0.5, 1}, {"apart", false, 0, 0}}) {
        SCOPED_TRACE(c.what);
        std::string bench =
            "电源 voltage=6 resistance=1\n电阻 resistance=2\n二极管\n多用表 state=5\n电阻\n"
            "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\n"
            "wire 二极管1∧ 电源1∨\nwire 二极管1∨ 电阻2∧\n"
            "wire 多用表1∨ 电阻2∧\nwire 多用表1∧ 电阻2∨\n";
        if (c.linked) bench += "wire 电阻2∨ 电源1∨\n";
        testing::buildBench(bench);
        solveCircuit();
        EXPECT_EQ(componentTable[4].resistanceReading, 100);
        EXPECT_EQ(componentTable[3].state, 0);
        EXPECT_NEAR(componentTable[3].voltageReading, c.voltage, 1e-12);
        EXPECT_EQ(componentTable[3].energised, c.energised);
    }
}

}  // namespace
}  // namespace tess
