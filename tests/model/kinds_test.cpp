/*
 * Exercises placing components into the shared component table and reading their terminals back.
 * The Placing fixture calls initGlobals before each case, so id counters, one-only refusals and
 * the multimeter index all start from an empty bench. placeComponent returns the new part's index,
 * or 0 when it refuses the part. The later cases check which post marks a kind shows for a given
 * state and polarity, the terminal names derived from them, and the order of the kind name table.
 */
#include "model/kinds.hpp"

#include <gtest/gtest.h>

#include "model/globals.hpp"
#include "model/random.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

class Placing : public ::testing::Test {
protected:
    void SetUp() override { initGlobals(); }
    // The stub picker set in MultimeterRestAngleAndProbes is replaced with an empty one after
    // every case.
    void TearDown() override { setRandomSource({}); }
    std::string place(const std::string& kind) {
        long i = placeComponent(kind, 300, 200);
        return i == 0 ? "" : componentTable[i].id;
    }
};

// Each kind keeps its own counter, and removing 开关2 does not lower it, so the next switch is 开关4.
// The id prefix can differ from the kind name: 双掷 gives 双掷开关1 and 单流计 gives 理想电流计1.
TEST_F(Placing, IdsCountPerKindAndOnlyGrow) {
    EXPECT_TEXT_EQ(place("开关"), "开关1");
    EXPECT_TEXT_EQ(place("开关"), "开关2");
    EXPECT_TEXT_EQ(place("开关"), "开关3");
    componentTable.removeAt(findComponent("开关2"));
    EXPECT_TEXT_EQ(place("开关"), "开关4");
    EXPECT_TEXT_EQ(place("双掷"), "双掷开关1");
    EXPECT_TEXT_EQ(place("单流计"), "理想电流计1");
    EXPECT_TEXT_EQ(place("双压表"), "理想电压表1");
}

// For each of these kinds, a second placement returns index 0 and leaves the table size unchanged.
TEST_F(Placing, OneOnlyKindsAreRefusedWhileTheyExist) {
    const std::pair<std::string, std::string> kinds[] = {
        {"电源", "电源1"}, {"多用表", "多用表1"}, {"二极管", "二极管1"}};
    for (const auto& [kind, id] : kinds) {
        EXPECT_EQ(place(kind), id);
        long before = componentTable.size();
        EXPECT_TEXT_EQ(place(kind), "");
        EXPECT_EQ(componentTable.size(), before);
    }
    // Deleting the source puts its counter back to 0: the next one is 电源1 again.
    componentTable.removeAt(findComponent("电源1"));
    // kindCounterSlot maps the kind name to its slot in kindCounters; with that slot at 0, the
    // next source is numbered 1.
    kindCounters[kindCounterSlot("电源")] = 0;
    EXPECT_TEXT_EQ(place("电源"), "电源1");
}

// A new part takes fixed defaults for its kind. A motor or a bell also gets an entry in motorList
// or bellList, and the motor's entry carries the placement point 40, 50.
TEST_F(Placing, ValuesOfANewPart) {
    long i = placeComponent("双流表", 10, 10);
    const ComponentRecord& ammeter = componentTable[i];
    EXPECT_TEXT_EQ(ammeter.id, "理想电流表1");
    EXPECT_TEXT_EQ(ammeter.label, "电流表1");
    EXPECT_EQ(ammeter.ratedCurrent, 3);
    EXPECT_EQ(ammeter.state, 0);
    EXPECT_EQ(ammeter.labelIsAscii, 0);

    const ComponentRecord& lamp = componentTable[placeComponent("电灯", 0, 0)];
    EXPECT_EQ(lamp.resistance, 10);
    EXPECT_EQ(lamp.ratedVoltage, 6);
    const ComponentRecord& motor = componentTable[placeComponent("电动机", 40, 50)];
    EXPECT_EQ(motor.resistance, 18);
    EXPECT_EQ(motor.ratedPower, 2);
    ASSERT_EQ(motorList.size(), 1);
    EXPECT_EQ(motorList[1], (MotorRecord{"电动机1", 40, 50, 0, 1, 0, 0}));
    placeComponent("电铃", 0, 0);
    ASSERT_EQ(bellList.size(), 1);
    EXPECT_EQ(bellList[1], (BellRecord{"电铃1", 0}));
    EXPECT_EQ(componentTable[placeComponent("变阻器", 0, 0)].state, 50);

    // What an earlier source left (a cleared bench keeps the copies) gives
    // way to the new source's type and polarity.
    sourceEmf = 0;
    sourceInternalResistance = 3;
    sourceTypeCopy = 5;
    sourcePolarityCopy = 1;
    // Placing the source writes 6 to sourceEmf and zeroes the other three copies, whatever they
    // held before.
    const ComponentRecord& source = componentTable[placeComponent("电源", 0, 0)];
    EXPECT_EQ(source.voltage, 6);
    EXPECT_EQ(sourceEmf, 6);
    EXPECT_EQ(sourceInternalResistance, 0);
    EXPECT_EQ(sourceTypeCopy, 0);
    EXPECT_EQ(sourcePolarityCopy, 0);
}

// The picker is asked for a value from 1 to 5, and each answer gives its own rest angle, stored in
// voltage, while every other field stays the same. Placed at 500, 300, the meter body lands at
// 430, 174 and its probes at 429, 522 and 507, 522.
TEST_F(Placing, MultimeterRestAngleAndProbes) {
    const double expected[] = {222.6, 222, 227.4, 223.8, 226.8};
    for (int pick = 1; pick <= 5; ++pick) {
        // Re-running initGlobals empties the table, so the one-only multimeter can be placed again
        // and, after the resistor, sits at index 2.
        initGlobals();
        setRandomSource([pick](int lo, int hi) {
            EXPECT_EQ(lo, 1);
            EXPECT_EQ(hi, 5);
            return pick;
        });
        placeComponent("电阻", 0, 0);
        long i = placeComponent("多用表", 500, 300);
        const ComponentRecord& m = componentTable[i];
        EXPECT_DOUBLE_EQ(m.voltage, expected[pick - 1]);
        EXPECT_EQ(m.resistance, 90);
        EXPECT_EQ(m.state, 1);
        EXPECT_EQ(m.polarity, 1);
        EXPECT_EQ(m.resistanceReading, 91929394959.0);
        EXPECT_EQ(multimeterIndex, 2);
        EXPECT_EQ(m.x, 430);
        EXPECT_EQ(m.y, 174);
        EXPECT_EQ(m.probe1X, 429);
        EXPECT_EQ(m.probe1Y, 522);
        EXPECT_EQ(m.probe2X, 507);
        EXPECT_EQ(m.probe2Y, 522);
    }
}

// Marks run from left to right. A source's order flips for state 5 or 7 and flips again with
// polarity, so state 7 with polarity 1 is back to ∧ ∨. A multimeter shows no posts.
TEST(TerminalMarks, PostsFromLeftToRight) {
    struct Case {
        std::string kind;
        int state, polarity;
        std::vector<std::string> marks;
    };
    const std::vector<Case> cases = {
        {"电阻", 0, 0, {"∧", "∨"}},
        {"电动机", 0, 0, {"∨", "∧"}},
        {"单流计", 0, 0, {"∨", "∧"}},
        {"双流表", 0, 0, {"∨", "∧", "∧"}},
        {"接线柱", 0, 0, {"∧"}},
        {"变阻器", 50, 0, {"左∧", "左∨", "右∧", "右∨"}},
        {"双掷", 0, 0, {"左∧", "左∨", "右∨"}},
        {"电源", 0, 0, {"∧", "∨"}},
        {"电源", 0, 1, {"∨", "∧"}},
        {"电源", 3, 0, {"∧", "∨"}},
        {"电源", 5, 0, {"∨", "∧"}},  // one storage cell: positive on the right
        {"电源", 6, 0, {"∧", "∨"}},
        {"电源", 7, 0, {"∨", "∧"}},
        {"电源", 7, 1, {"∧", "∨"}},
        {"二极管", 0, 0, {"∧", "∨"}},
        {"二极管", 0, 1, {"∨", "∧"}},
        {"多用表", 1, 1, {}},
    };
    for (const Case& c : cases) {
        ComponentRecord r;
        r.kind = c.kind;
        r.state = c.state;
        r.polarity = c.polarity;
        EXPECT_TEXTS_EQ(postMarks(r).items(), c.marks) << testing::gbkToUtf8(c.kind) << c.state << c.polarity;
    }
}

// The 双掷 part has no 右∧ terminal, and the 双流表 has two names although it shows three marks. The
// multimeter has names though it shows no marks. partIdOfTerminal drops a 左 or 右 together with the
// end mark.
TEST(TerminalMarks, NamesOfAPart) {
    ComponentRecord dt;
    dt.kind = "双掷";
    dt.id = "双掷开关1";
    TextList names = terminalNames(dt);
    for (const std::string& n : names) EXPECT_EQ(findText(n, "右∧"), 0);
    ComponentRecord rh;
    rh.kind = "变阻器";
    rh.id = "变阻器1";
    EXPECT_EQ(terminalNames(rh).size(), 4);
    ComponentRecord meter;
    meter.kind = "双流表";
    meter.id = "理想电流表1";
    EXPECT_TEXTS_EQ(terminalNames(meter).items(), (std::vector<std::string>{"理想电流表1∨", "理想电流表1∧"}));
    ComponentRecord mm;
    mm.kind = "多用表";
    mm.id = "多用表1";
    EXPECT_TEXTS_EQ(terminalNames(mm).items(), (std::vector<std::string>{"多用表1∧", "多用表1∨"}));
    EXPECT_TEXT_EQ(partIdOfTerminal("变阻器2左∨"), "变阻器2");
    EXPECT_TEXT_EQ(partIdOfTerminal("双掷开关1右∨"), "双掷开关1");
    EXPECT_TEXT_EQ(partIdOfTerminal("电源1∧"), "电源1");
}

// fillKindNameTable lists the 15 kinds in box order, and kindCounters holds one slot for each.
TEST(KindNames, ComponentBoxOrder) {
    initGlobals();
    fillKindNameTable();
    ASSERT_EQ(kindNameTable.size(), 15);
    EXPECT_TEXT_EQ(kindNameTable[1], "电源");
    EXPECT_TEXT_EQ(kindNameTable[3], "双掷");
    EXPECT_TEXT_EQ(kindNameTable[10], "单流计");
    EXPECT_TEXT_EQ(kindNameTable[13], "多用表");
    EXPECT_TEXT_EQ(kindNameTable[15], "接线柱");
    EXPECT_EQ(kindCounters.size(), 15);
}

}  // namespace
}  // namespace tess
