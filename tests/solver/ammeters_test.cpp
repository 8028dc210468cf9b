#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/model.hpp"
#include "solver/solver.hpp"
#include "tests/solver/bench_lines.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

using testing::linesOf;

TEST(SpreadBranchCurrent, SeriesPassesParallelShares) {
    // Meters 1 and 2 in parallel (2 reversed), the pair in series with 3.
    const CompositeTable table = CompositeTable::of(
        {{"拟组件1", "理想电流表1∧|理想电流表2∨|", 0, 0, 0, "|"},
         {"拟组件2", "拟组件1∧-理想电流表3∧-电阻1", 0, 0, 0, "-"}},
        "composites");
    struct Case {
        const char* name;
        double current;
        std::vector<MeterCurrent> expected;
    };
    const std::vector<Case> cases = {
        {"拟组件2", 0.6, {{"理想电流表1", 0.3}, {"理想电流表2", -0.3}, {"理想电流表3", 0.6}}},
        {"拟组件2", -NOT_MEASURED,
         {{"理想电流表1", -NOT_MEASURED}, {"理想电流表2", NOT_MEASURED}, {"理想电流表3", -NOT_MEASURED}}},
        {"拟组件1", NOT_MEASURED - 1e-7, {{"理想电流表1", NOT_MEASURED - 1e-7}, {"理想电流表2", 1e-7 - NOT_MEASURED}}},
        {"理想电流表4", 0.25, {{"理想电流表4", 0.25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        MeterCurrents currents("meter currents");
        spreadBranchCurrent(c.name, c.current, table, currents);
        EXPECT_EQ(currents.items(), c.expected);
    }
}

TEST(CollectMeterBranches, EveryOtherMeterJoinsItsNodes) {
    testing::buildBench("电源\n双流表\n双流表\n电阻\n");
    const CompositeTable table = CompositeTable::of({{"拟组件1", "理想电流表9∧|理想电流表8∧|", 0, 0, 0, "|"}},
                                                    "composites");
    const NetLines lines = linesOf({"电源1∧|理想电流表1∧|", "理想电流表1∨|理想电流表2∧|电阻1∧|拟组件1∨|",
                                    "理想电流表2∨|电阻1∨|电源1∨|", "拟组件1∧|"});
    NetLines branches("branches");
    collectMeterBranches("理想电流表1", lines, table, branches);
    EXPECT_TEXTS_EQ(branches, std::vector<std::string>({"电源1∧|理想电流表1∧|", "理想电流表1∨|电阻1∧|电阻1∨|电源1∨|"}));
    collectMeterBranches("理想电流表2", lines, table, branches);
    EXPECT_TEXTS_EQ(branches, std::vector<std::string>({"电源1∧|理想电流表2∧|电阻1∧|", "理想电流表2∨|电阻1∨|电源1∨|"}));
}

class AmmeterCurrents : public ::testing::Test {
protected:
    void SetUp() override { setRedrawBenchHook(nullptr); }
};

// A 3 V source without internal resistance and 10 Ω: 0.3 A. The meters are
// parts 3, 4 and 5 (ideal ammeters 1, 2 and 3).
TEST_F(AmmeterCurrents, IdealAmmetersInSeriesAndParallel) {
    struct Case {
        const char* what;
        std::string wiring;  // from 电源1∧ to 电阻1∧
        std::vector<double> readings;
        std::vector<int> energised;
    };
    const std::vector<Case> cases = {
        {"two in series", "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 理想电流表2∧\nwire 理想电流表2∨ 电阻1∧\n",
         {0.3, 0.3, 0}, {1, 1, 0}},
        {"one wired the other way", "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 理想电流表2∨\nwire 理想电流表2∧ 电阻1∧\n",
         {0.3, -0.3, 0}, {1, 1, 0}},
        {"two in parallel share the current equally",
         "wire 电源1∧ 理想电流表1∧\nwire 电源1∧ 理想电流表2∧\nwire 理想电流表1∨ 电阻1∧\nwire 理想电流表2∨ 电阻1∧\n",
         {0.15, 0.15, 0}, {1, 1, 0}},
        {"a parallel pair in series with a third",
         "wire 电源1∧ 理想电流表1∧\nwire 电源1∧ 理想电流表2∧\nwire 理想电流表1∨ 理想电流表3∧\n"
         "wire 理想电流表2∨ 理想电流表3∧\nwire 理想电流表3∨ 电阻1∧\n",
         {0.15, 0.15, 0.3}, {1, 1, 1}},
        {"one shorted by a wire",
         "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 理想电流表2∧\nwire 理想电流表2∨ 电阻1∧\n"
         "wire 理想电流表2∧ 理想电流表2∨\n",
         {0.3, 0, 0}, {1, 0, 0}},
        {"in a branch of their own beside a second resistor",
         "wire 电源1∧ 电阻1∧\nwire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 电阻2∧\nwire 电阻2∨ 电源1∨\n", {0.1, 0, 0},
         {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench("电源 voltage=3\n电阻 resistance=10\n双流表\n双流表\n双流表\n电阻 resistance=30\n"
                            "wire 电阻1∨ 电源1∨\n" +
                            c.wiring);
        solveCircuit();
        EXPECT_TEXT_EQ(hintText, HINT_CIRCUIT_CLOSED);
        for (long i = 0; i < 3; ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(componentTable[3 + i].currentReading, c.readings[i], 1e-15);
            EXPECT_EQ(componentTable[3 + i].energised, c.energised[i]);
        }
    }
}

// An ideal ammeter straight across the source reads the short-circuit
// current; without internal resistance that is infinite.
TEST_F(AmmeterCurrents, ShortCircuitCurrent) {
    struct Case {
        double internalResistance;
        double reading;
    };
    for (const Case& c : std::vector<Case>{{0, NOT_MEASURED}, {2, 3}}) {
        SCOPED_TRACE(c.internalResistance);
        testing::buildBench("电源 voltage=6 resistance=" + std::to_string(c.internalResistance) +
                            "\n单流计\nwire 电源1∧ 理想电流计1∧\nwire 理想电流计1∨ 电源1∨\n");
        solveCircuit();
        EXPECT_EQ(shortCircuit, 1);
        EXPECT_EQ(componentTable[2].currentReading, c.reading);
        EXPECT_EQ(componentTable[2].energised, 1);
    }
}

// The measuring current of the ohmmeter (range 5: 1.5 V, 200 Ω) through an
// ideal ammeter in series with 100 Ω: it leaves the meter at probe 2.
TEST_F(AmmeterCurrents, ReadsTheOhmmetersCurrent) {
    testing::buildBench(R"(
        多用表 state=5
        双流表
        电阻
        wire 多用表1∨ 理想电流表1∧
        wire 理想电流表1∨ 电阻1∧
        wire 电阻1∨ 多用表1∧
    )");
    solveCircuit();
    EXPECT_EQ(componentTable[1].resistanceReading, 100);
    EXPECT_NEAR(componentTable[2].currentReading, 0.005, 1e-15);
    EXPECT_EQ(componentTable[2].energised, 1);
}

// 3 V on 10 Ω with an ideal ammeter in series; the multimeter either in
// series as well or with its tips across the resistor.
TEST_F(AmmeterCurrents, MultimeterOnEachRange) {
    const std::string inSeries = "wire 电源1∧ 多用表1∧\nwire 多用表1∨ 理想电流表1∧\n";
    const std::string across =
        "wire 电源1∧ 理想电流表1∧\nwire 多用表1∧ 电阻1∧\nwire 多用表1∨ 电阻1∨\n";
    struct Case {
        int state;
        const std::string& wiring;
        double current, voltage;
        int energised;
        double ammeterReading;
    };
    std::vector<Case> cases;
    for (int state = 17; state <= 20; ++state) cases.push_back({state, inSeries, 0.3, 0, 1, 0.3});
    for (int state = 12; state <= 16; ++state) cases.push_back({state, across, 0, 3, 1, 0.3});
    // Off its ranges it is open in series and reads nothing across.
    cases.push_back({1, inSeries, 0, 0, 0, 0});
    cases.push_back({7, across, 0, 0, 0, 0.3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        testing::buildBench("电源 voltage=3\n电阻 resistance=10\n双流表\n多用表 state=" + std::to_string(c.state) +
                            "\nwire 理想电流表1∨ 电阻1∧\nwire 电阻1∨ 电源1∨\n" + c.wiring);
        solveCircuit();
        const ComponentRecord& multimeter = componentTable[4];
        EXPECT_NEAR(multimeter.currentReading, c.current, 1e-15);
        EXPECT_NEAR(multimeter.voltageReading, c.voltage, 1e-15);
        EXPECT_EQ(multimeter.energised, c.energised);
        EXPECT_NEAR(componentTable[3].currentReading, c.ammeterReading, 1e-15);
        EXPECT_EQ(multimeterAsAmmeter(), c.state >= 17 ? 1 : 0);
    }
}

// A meter hanging from the source's positive pole by one post, its other
// post on a resistance box that leads nowhere: no current can pass it. The
// currents meeting at its node (source, motor, half a rheostat) cancel, and
// what rounding leaves of their sum is no reading.
TEST_F(AmmeterCurrents, CurrentsThatCancelAtTheMetersNodeReadExactlyZero) {
    const struct {
        const char* meter;
        const char* id;
    } meters[] = {{"单流计", "理想电流计1"}, {"双流表", "理想电流表1"}, {"多用表 state=18", "多用表1"}};
    for (const auto& m : meters) {
        SCOPED_TRACE(m.id);
        testing::buildBench(std::string("电源\n电动机\n变阻器\n") + m.meter + "\n电阻箱\n" +
                            "wire 电源1∧ 电动机1∧\nwire 电源1∨ 电动机1∨\n"
                            "wire 电源1∧ 变阻器1左∨\nwire 电源1∨ 变阻器1右∨\n"
                            "wire 电源1∧ " + m.id + "∧\nwire " + m.id + "∨ 电阻箱1∧\n");
        solveCircuit();
        const ComponentRecord& meter = componentById(m.id);
        EXPECT_EQ(meter.currentReading, 0.0);
        EXPECT_EQ(componentById("电动机1").energised, 1);
    }
}

// A bell of half a megaohm from the 1.5 V cell's + pole to an open switch
// whose posts a wire joins (node X), then 18 Ω of motor in parallel with
// 0.0095 Ω of rheostat back to the - pole; a 100 Ω resistor hangs from X.
// The meter hangs from the motor's second post by its + post; its - post
// goes to the coil end of a second rheostat that leads nowhere. The
// variations are applied as text replacements.
std::string deadMeterBench(const std::string& meter, const std::string& id,
                           const std::vector<std::pair<std::string, std::string>>& changes) {
    std::string bench = "电源 state=1 voltage=1.5\n"
                        "电铃 resistance=556638.8 ratedVoltage=3\n"
                        "开关\n"
                        "电动机 resistance=18 ratedVoltage=6\n"
                        "电阻 resistance=100\n"
                        "变阻器 resistance=0.01 state=5\n" +
                        meter +
                        "\n变阻器 resistance=50\n"
                        "wire 电源1∧ 电铃1∧\n"
                        "wire 电铃1∨ 开关1∧\n"
                        "wire 开关1∧ 开关1∨\n"
                        "wire 开关1∨ 电动机1∨\n"
                        "wire 开关1∨ 电阻1∧\n"
                        "wire 开关1∨ 变阻器1右∨\n"
                        "wire 变阻器1右∧ 电源1∨\n"
                        "wire 电动机1∧ 电源1∨\n"
                        "wire 电动机1∧ METER∧\n"
                        "wire METER∨ 变阻器2左∧\n";
    for (const auto& [from, to] : changes) {
        size_t at = bench.find(from);
        EXPECT_NE(at, std::string::npos) << testing::gbkToUtf8(from);
        if (at != std::string::npos) bench.replace(at, from.size(), to);
    }
    for (size_t at = bench.find("METER"); at != std::string::npos; at = bench.find("METER"))
        bench.replace(at, 5, id);
    return bench;
}

// Five arms between P (after 1 Ω from the + pole) and Q (before `beyond`
// ohms to the - pole): A 电阻2 P-X, B 电阻3 X-Q, C 电阻4 X-Y, D 电阻5 P-Y,
// E 电阻6 Y-Q. An ideal ammeter hangs from the node by its + post, its - post
// on a resistor that leads nowhere.
std::string bridgeBench(const std::vector<double>& arms, const std::string& node, double beyond = 1) {
    std::string bench = "电源 voltage=6 resistance=1\n电阻 resistance=1\n";
    for (double ohms : arms) bench += "电阻 resistance=" + realToText(ohms) + "\n";
    return bench + "电阻 resistance=" + realToText(beyond) +
           "\n双流表\n电阻\n"
           "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电阻2∧\nwire 电阻1∨ 电阻5∧\n"
           "wire 电阻2∨ 电阻3∧\nwire 电阻2∨ 电阻4∧\nwire 电阻5∨ 电阻4∨\nwire 电阻5∨ 电阻6∧\n"
           "wire 电阻3∨ 电阻6∨\nwire 电阻3∨ 电阻7∧\nwire 电阻7∨ 电源1∨\n"
           "wire " + node + " 理想电流表1∧\nwire 理想电流表1∨ 电阻8∧\n";
}

// A meter that no current can pass reads exactly 0 (or, when nothing leads
// back from it, nothing), however far apart the values around it lie: the
// currents meeting at its node cancel to their last digits.
TEST_F(AmmeterCurrents, AMeterNoCurrentCanPassReadsZero) {
    const std::string ammeter = "双流表 ratedCurrent=3";
    struct Case {
        const char* what;
        std::string bench;
        const char* id;
        int energised;
    };
    const std::vector<Case> cases = {
        {"as built", deadMeterBench(ammeter, "理想电流表1", {}), "理想电流表1", 1},
        {"before the motor's second wire", deadMeterBench(ammeter, "理想电流表1", {{"wire 电动机1∧ 电源1∨\n", ""}}),
         "理想电流表1", 0},
        {"a galvanometer", deadMeterBench("单流计", "理想电流计1", {}), "理想电流计1", 1},
        {"the multimeter on its 1 A range", deadMeterBench("多用表 state=20", "多用表1", {}), "多用表1", 1},
        {"hanging from X", deadMeterBench(ammeter, "理想电流表1", {{"wire 电动机1∧ METER∧", "wire 开关1∨ METER∧"}}),
         "理想电流表1", 1},
        {"the rheostat's slider bar on X",
         deadMeterBench(ammeter, "理想电流表1",
                        {{"开关1∨ 变阻器1右∨", "开关1∨ 变阻器1右∧"}, {"变阻器1右∧ 电源1∨", "变阻器1右∨ 电源1∨"}}),
         "理想电流表1", 1},
        {"hanging by its - post",
         deadMeterBench(ammeter, "理想电流表1",
                        {{"wire 电动机1∧ METER∧\nwire METER∨", "wire 电动机1∧ METER∨\nwire METER∧"}}),
         "理想电流表1", 1},
        {"the bell the other way round",
         deadMeterBench(ammeter, "理想电流表1", {{"电源1∧ 电铃1∧", "电源1∧ 电铃1∨"}, {"电铃1∨ 开关1∧", "电铃1∧ 开关1∧"}}),
         "理想电流表1", 1},
        {"a bridge's inner node between arms of 1 and 2 MΩ, the other side 10 mΩ",
         bridgeBench({0.01, 0.01, 1e6, 1e6, 2e6}, "电阻5∨"), "理想电流表1", 1},
        {"the same beside a cross arm of 300 kΩ", bridgeBench({0.01, 0.013, 3e5, 1e6, 2e6}, "电阻5∨"),
         "理想电流表1", 1},
        {"the other inner node, its large arms equal", bridgeBench({1e6, 1e6, 1e6, 0.01, 0.02}, "电阻2∨"),
         "理想电流表1", 1},
        {"the outer node of a bridge of milliohms beside the + pole, half a megaohm beyond it",
         bridgeBench({0.01, 0.02, 0.03, 0.015, 0.01}, "电阻3∨", 556638.8), "理想电流表1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench(c.bench);
        solveCircuit();
        EXPECT_TEXT_EQ(hintText, HINT_CIRCUIT_CLOSED);
        const ComponentRecord& meter = componentById(c.id);
        EXPECT_EQ(meter.currentReading, 0.0);
        EXPECT_FALSE(std::signbit(meter.currentReading));
        EXPECT_EQ(meter.energised, c.energised);
    }
}

// A galvanometer reads a current more than a billion times smaller than
// those beside it, either way round: in series with 1 MΩ across the
// 0.0001 Ω left half of a 0.01 Ω rheostat (slider at 1 %) on a 6 V source
// with 1 Ω inside, 0.6 nA beside 6 A, to the last digits from the megaohm's
// side; as the middle arm of a bridge of four 100 Ω arms but one of
// 100.0000001 Ω, 15 pA beside 30 mA on either side, to the digits that the
// difference of two such currents keeps. With that arm 100.000000001 Ω,
// every meter that reads by the balance at its node (a galvanometer, an
// ideal ammeter, the multimeter on a current range) reads the 0.15 pA that
// pass, not 0: some 800 times what the roundings of the two 30 mA currents
// meeting there can leave of none, which bounds its error.
TEST_F(AmmeterCurrents, ATinyCurrentBesideLargeOnesReadsTrue) {
    const long double half = 0.0001L, megaohm = 1e6L;
    const long double pair = half * megaohm / (half + megaohm);
    const long double slider = 6 / (1 + 0.0099L + pair) * pair / megaohm;
    // From X to Y across the bridge, its fourth arm of `arm` ohms.
    const auto bridge = [](long double arm) {
        const long double loop = 6 / (1 + 50 + 100 * arm / (100 + arm));
        return static_cast<double>(loop / 2 - loop * arm / (100 + arm));
    };
    struct Case {
        const char* what;
        std::string bench;
        const char* id;
        double current, tolerance;
    };
    const std::string sliderBench =
        "电源 voltage=6 resistance=1\n变阻器 resistance=0.01 state=1\n单流计\n电阻 resistance=1000000\n"
        "wire 电源1∧ 变阻器1左∧\nwire 变阻器1右∨ 电源1∨\nwire 电阻1∨ 变阻器1左∨\n";
    // X between 电阻1 and 电阻2, Y between 电阻3 and 电阻4; the meter from
    // X to Y, or turned round.
    const auto bridgeBench = [](const char* arm, const std::string& meter, const std::string& id, bool turned) {
        const std::string x = "电阻1∨", y = "电阻3∨";
        return "电源 voltage=6 resistance=1\n电阻\n电阻\n电阻\n电阻 resistance=" + std::string(arm) + "\n" +
               meter + "\n" +
               "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电阻2∧\nwire 电阻2∨ 电源1∨\n"
               "wire 电源1∧ 电阻3∧\nwire 电阻3∨ 电阻4∧\nwire 电阻4∨ 电源1∨\n"
               "wire " + (turned ? y : x) + " " + id + "∧\nwire " + id + "∨ " + (turned ? x : y) + "\n";
    };
    // The doubles of the typed arms.
    const double arm = 100.0000001, nearArm = 100.000000001;
    const std::vector<Case> cases = {
        {"beside the slider", sliderBench + "wire 变阻器1左∧ 理想电流计1∧\nwire 理想电流计1∨ 电阻1∧\n", "理想电流计1",
         static_cast<double>(slider), 1e-12},
        {"beside the slider, turned round",
         sliderBench + "wire 电阻1∧ 理想电流计1∧\nwire 理想电流计1∨ 变阻器1左∧\n", "理想电流计1",
         static_cast<double>(-slider), 1e-12},
        {"across the bridge", bridgeBench("100.0000001", "单流计", "理想电流计1", false), "理想电流计1", bridge(arm),
         1e-5},
        {"across the bridge, turned round", bridgeBench("100.0000001", "单流计", "理想电流计1", true), "理想电流计1",
         -bridge(arm), 1e-5},
        {"a galvanometer across the nearer bridge", bridgeBench("100.000000001", "单流计", "理想电流计1", false),
         "理想电流计1", bridge(nearArm), 2e-3},
        {"an ideal ammeter across the nearer bridge, turned round",
         bridgeBench("100.000000001", "双流表", "理想电流表1", true), "理想电流表1", -bridge(nearArm), 2e-3},
        {"the multimeter on its 1 mA range across the nearer bridge",
         bridgeBench("100.000000001", "多用表 state=17", "多用表1", false), "多用表1", bridge(nearArm), 2e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench(c.bench);
        solveCircuit();
        const double reading = componentById(c.id).currentReading;
        EXPECT_NEAR(reading, c.current, c.tolerance * std::fabs(c.current));
    }
}

// On the same bench a voltmeter across the motor reads the few tens of
// nanovolts that fall across the parallel pair to all the digits the hint
// prints, though the bell takes all but those of the cell's 1.5 V.
TEST_F(AmmeterCurrents, SmallVoltageAtTheFarEndOfAChainKeepsItsDigits) {
    testing::buildBench(deadMeterBench("双流表 ratedCurrent=3\n双压表 ratedVoltage=3", "理想电流表1",
                                       {{"wire METER∨ 变阻器2左∧\n", "wire METER∨ 变阻器2左∧\n"
                                                                     "wire 理想电压表1∧ 开关1∨\n"
                                                                     "wire 理想电压表1∨ 电源1∨\n"}}));
    solveCircuit();
    const double pair = 1 / (1 / 18.0 + 1 / 0.0095);
    const double expected = 1.5 * pair / (556638.8 + pair);
    EXPECT_NEAR(componentById("理想电压表1").voltageReading, expected, 1e-12 * expected);
}


// Two dividers side by side between P and Q on a 6 V source with 1 Ω inside
// (P is the + pole, or lies behind `before` ohms from it); an ideal voltmeter
// from the first divider's middle node to the second's. Each arm is one or
// more resistors in series, placed on the bench in the order of `arms`
// (upper and lower arm of the first divider, then of the second). A divider
// listed with `turned` has its resistors wired the other way round.
struct Divider {
    std::vector<double> upper, lower;
    bool turned = false;
};

std::string twinDividerBench(const Divider& first, const Divider& second, bool secondPlacedFirst,
                             double before = 0) {
    std::string bench = "电源 voltage=6 resistance=1\n双压表\n";
    std::string wires;
    int count = 0;
    std::string p = "电源1∧";
    if (before > 0) {
        bench += "电阻 resistance=" + realToText(before) + "\n";
        ++count;
        wires += "wire 电源1∧ 电阻1∧\n";
        p = "电阻1∨";
    }
    auto chain = [&](const std::vector<double>& arm, bool turned, std::string from) {
        for (double ohms : arm) {
            const std::string id = "电阻" + std::to_string(++count);
            char typed[32];  // all the digits: 100.00000000001 is not 100
            std::snprintf(typed, sizeof typed, "%.17g", ohms);
            bench += "电阻 resistance=" + std::string(typed) + "\n";
            wires += "wire " + from + " " + id + (turned ? "∨" : "∧") + "\n";
            from = id + (turned ? "∧" : "∨");
        }
        return from;
    };
    auto divider = [&](const Divider& d, const std::string& meterPost) {
        const std::string middle = chain(d.upper, d.turned, p);
        wires += "wire " + middle + " 理想电压表1" + meterPost + "\n";
        wires += "wire " + chain(d.lower, d.turned, middle) + " 电源1∨\n";
    };
    if (secondPlacedFirst) {
        divider(second, "∨");
        divider(first, "∧");
    } else {
        divider(first, "∧");
        divider(second, "∨");
    }
    return bench + wires;
}

// A voltmeter between two nodes at the same potential for the values as
// typed reads exactly 0, as it does on a balanced bridge: the two middle
// nodes of dividers whose arms stand in the same ratio, also where the
// decimals are no binary fractions and the two ratios differ in their last
// bits. A real difference however small still reads what it is.
TEST_F(AmmeterCurrents, VoltmeterBetweenNodesOfEqualPotentialReadsZero) {
    struct Case {
        const char* what;
        std::string bench;
        double reading = 0;
        double tolerance = 0;  // of the reading
    };
    // 100 over 100 beside 100 over `lower` ohm, on 6 V with 1 Ω inside.
    const auto apart = [](long double lower) {
        const long double pair = 200.0L * (100 + lower) / (300 + lower);
        return static_cast<double>(6 * pair / (1 + pair) * (0.5L - lower / (100 + lower)));
    };
    const std::vector<Case> cases = {
        {"thirds: 10 over 20 beside 30 over 60", twinDividerBench({{10}, {20}}, {{30}, {60}}, false)},
        {"91 over 94 beside three times that", twinDividerBench({{91}, {94}}, {{273}, {282}}, false)},
        {"68 over 29 beside nine times that, placed first", twinDividerBench({{68}, {29}}, {{612}, {261}}, true)},
        {"76 over 36 beside nine times that, its resistors turned round",
         twinDividerBench({{76}, {36}}, {{684}, {324}, true}, false)},
        {"a bridge with the voltmeter as its middle arm, 5 Ω from the + pole: 35 over 46 beside twelve times that",
         twinDividerBench({{35}, {46}}, {{420}, {552}}, false, 5)},
        {"tenths: 0.1 over 0.2 beside 0.3 over 0.6", twinDividerBench({{0.1}, {0.2}}, {{0.3}, {0.6}}, false)},
        {"4.7 over 9.4 beside three times that", twinDividerBench({{4.7}, {9.4}}, {{14.1}, {28.2}}, false)},
        {"38.93 over 42.83 beside seven times that, placed first",
         twinDividerBench({{38.93}, {42.83}}, {{272.51}, {299.81}}, true)},
        {"9.793 over 6.055 beside five times that, its resistors turned round",
         twinDividerBench({{9.793}, {6.055}}, {{48.965}, {30.275}, true}, false)},
        {"155.2 over 7.748 beside six times that, 2.5 Ω from the + pole",
         twinDividerBench({{155.2}, {7.748}}, {{931.2}, {46.488}}, false, 2.5)},
        {"0.3 + 0.3 over 0.2 + 0.1 beside 1.2 over 0.6, chains beside single resistors",
         twinDividerBench({{0.3, 0.3}, {0.2, 0.1}}, {{1.2}, {0.6}}, false)},
        {"a real difference: 100 over 100 beside 100 over 100.0001",
         twinDividerBench({{100}, {100}}, {{100}, {100.0001}}, false), apart(100.0001L), 1e-9},
        {"a difference of 1e-13 of the values: 100 over 100 beside 100 over 100.00000000001",
         twinDividerBench({{100}, {100}}, {{100}, {100.00000000001}}, false), apart(100.00000000001L),
         // Its double lies 4.4e-15 from 100.00000000001, 4.4e-4 of the 1e-11
         // it differs by, and the potentials' roundings leave about 2e-16 V of
         // the 1.5e-13 V it reads: 1.7e-3 of it in all.
         1e-2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench(c.bench);
        solveCircuit();
        EXPECT_TEXT_EQ(hintText, HINT_CIRCUIT_CLOSED);
        const ComponentRecord& meter = componentById("理想电压表1");
        if (c.reading == 0) {
            EXPECT_EQ(meter.voltageReading, 0.0);
            EXPECT_FALSE(std::signbit(meter.voltageReading));
        } else {
            EXPECT_NEAR(meter.voltageReading, c.reading, c.tolerance * std::fabs(c.reading));
        }
        EXPECT_EQ(meter.energised, 1);
    }
}

}  // namespace
}  // namespace tess
