/*
 * Checks the solver's single-source loop path one stage at a time. pruneShortedParts drops parts
 * whose terminals share a net line, depending on the mode, and cutOpenParts removes parts that
 * carry no current. computeLoopCurrent turns the source's emf and the loop's resistance into a
 * current and an internal drop, and solveSourceLoop runs the whole pass on a built bench, writing
 * one record per part into ElementResults. Tests that need a bench call testing::buildBench first,
 * which resets the globals, so each case starts from its own bench. A net line lists terminal
 * names, each ended by '|'.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/model.hpp"
#include "solver/solver.hpp"
#include "tests/solver/bench_lines.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

using testing::benchLines;
using testing::linesOf;

TEST(PruneShortedParts, WhichPartsGoInEachMode) {
    // Each case holds the net lines before the call, the mode and multimeter flag passed in, the
    // expected return value, the expected flag and the net lines expected after the call.
    struct Case {
        std::vector<std::string> before;
        int mode;
        int multimeterAsAmmeter;
        int result;
        int changed;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        // The source's own terminals on one node: a short, reported at once.
        {{"电阻1∧|电源1∧|电源1∨|"}, 1, 0, 1, 0, {"电阻1∧|电源1∧|电源1∨|"}},
        {{"开关1∧|开关1∨|电阻1∧|", "电阻1∨|电源1∧|"}, 1, 0, 0, 1, {"电阻1∧|", "电阻1∨|电源1∧|"}},
        {{"电阻1∨|电阻1∧|"}, 1, 0, 0, 1, {""}},
        {{"电源1∧|"}, 1, 0, 0, 0, {"电源1∧|"}},
        // The probe tips on one node in the ohmmeter.
        {{"多用表1∨|多用表1∧|"}, 2, 0, 1, 0, {"多用表1∨|多用表1∧|"}},
        {{"电源1∧|电源1∨|电阻1∧|"}, 2, 0, 0, 1, {"电阻1∧|"}},
        // Ammeter currents: only ideal ammeters, composites and, on a current
        // range, the multimeter go.
        {{"理想电流表1∧|电阻1∧|理想电流表1∨|电阻1∨|拟组件2∨|拟组件2∧|"}, 3, 0, 0, 1,
         {"电阻1∧|电阻1∨|"}},
        {{"多用表1∧|多用表1∨|"}, 3, 0, 0, 0, {"多用表1∧|多用表1∨|"}},
        {{"多用表1∧|多用表1∨|"}, 3, 1, 0, 1, {""}},
        // The diagram keeps everything.
        {{"开关1∧|开关1∨|"}, 4, 0, 0, 0, {"开关1∧|开关1∨|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::listToUtf8(c.before));
        NetLines lines = linesOf(c.before);
        // The flag starts at 0, so its value after the call shows whether this call alone removed
        // anything; in every case shown, a return of 1 comes with unchanged lines.
        int changed = 0;
        EXPECT_EQ(pruneShortedParts(lines, c.mode, c.multimeterAsAmmeter, changed), c.result);
        EXPECT_EQ(changed, c.changed);
        EXPECT_TEXTS_EQ(lines, c.after);
    }
}

TEST(PruneShortedParts, NeverClearsTheChangedFlag) {
    NetLines lines = linesOf({"电阻1∧|"});
    // Raised beforehand and with nothing to remove, the flag must keep its 1: the function only
    // ever raises it.
    int changed = 1;
    pruneShortedParts(lines, 1, 0, changed);
    EXPECT_EQ(changed, 1);
}

TEST(CutOpenParts, CutsPartsThatCarryNoCurrent) {
    // Expected outcome per part: 开关1 (default state) and 电灯1 (state 5) go, while 开关2 (state 1) and
    // 电灯2 (state 4) stay. Every terminal on the second line goes. Of the three 双掷 parts, state 1
    // keeps its 左 pair, state 3 its 右 pair, and state 2 neither.
    testing::buildBench(R"(
        开关
        开关 state=1
        电灯 state=5
        电灯 state=4
        双压表
        多用表 state=14
        二极管
        双掷 state=1
        双掷 state=3
        双掷 state=2
    )");
    NetLines lines = linesOf({
        "开关1∧|开关2∧|电灯1∧|电灯2∧|",
        "开关1∨|理想电压表1∧|多用表1∧|二极管1∨|",
        "双掷开关1左∧|双掷开关1右∨|双掷开关1右∧|双掷开关1左∨|",
        "双掷开关2左∧|双掷开关2右∨|双掷开关2右∧|双掷开关2左∨|",
        "双掷开关3左∧|双掷开关3左∨|双掷开关3右∧|双掷开关3右∨|",
    });
    cutOpenParts(lines);
    EXPECT_TEXTS_EQ(lines, std::vector<std::string>({"开关2∧|电灯2∧|", "",
                                                     "双掷开关1左∧|双掷开关1左∨|",
                                                     "双掷开关2右∨|双掷开关2右∧|", ""}));
}

TEST(ComputeLoopCurrent, CurrentAndInternalDrop) {
    // An emf of 6 with an internal resistance of 2 and the 10 ohm 电阻1 gives 6 / (2 + 10) = 0.5 A
    // and an internal drop of 0.5 × 2 = 1 V; the return of 1 marks a current found.
    testing::buildBench("电阻 resistance=10\n");
    CompositeTable table("composites");
    // Both outputs start at -1, so the second call is seen to overwrite them with 0.
    double drop = -1, current = -1;
    EXPECT_EQ(computeLoopCurrent(6, 2, "电阻1", table, drop, current), 1);
    EXPECT_DOUBLE_EQ(current, 0.5);
    EXPECT_DOUBLE_EQ(drop, 1.0);
    // No resistance anywhere in the loop: no current can be given.
    EXPECT_EQ(computeLoopCurrent(6, 0, "电阻9", table, drop, current), 0);
    EXPECT_EQ(current, 0);
    EXPECT_EQ(drop, 0);
}

// Expected record of one part: its name, the potentials at its first and second ends, and its
// current.
struct Record {
    std::string name;
    double first, second, current;
};

TEST(SolveSourceLoop, RecordsOfEachOutcome) {
    struct Case {
        const char* what;
        std::string bench;
        std::string hint;
        int shortCircuit;
        std::vector<Record> records;
    };
    // With 0.5 A flowing, the source terminals sit at 6 − 0.5 × 2 = 5 V and 0 V. The source's
    // record carries the current negated, and a resistor joined by 电阻1∨ to 电源1∧ has its end
    // potentials and current sign swapped.
    const std::string source = "电源 voltage=6 resistance=2\n电阻 resistance=10\n";
    // The closed switch bypasses the resistor, so only the 2 ohms inside limit the current to 6 /
    // 2 = 3 A, and only the source gets a record, at 0 V. Without internal resistance the current
    // is given as -NOT_MEASURED. An open switch leaves the source at its full 6 V with no current.
    const std::vector<Case> cases = {
        {"resistor forwards", source + "wire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\n", HINT_CIRCUIT_CLOSED, 0,
         {{"电源1", 5, 0, -0.5}, {"电阻1", 5, 0, 0.5}}},
        {"resistor reversed", source + "wire 电源1∧ 电阻1∨\nwire 电阻1∧ 电源1∨\n", HINT_CIRCUIT_CLOSED, 0,
         {{"电源1", 5, 0, -0.5}, {"电阻1", 0, 5, -0.5}}},
        {"short through a closed switch", source + "开关 state=1\nwire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\n"
                                                 "wire 电源1∧ 开关1∧\nwire 开关1∨ 电源1∨\n",
         HINT_SHORT_CIRCUIT, 1, {{"电源1", 0, 0, -3}}},
        {"short of a source without internal resistance",
         "电源 voltage=6\nwire 电源1∧ 电源1∨\n", HINT_SHORT_CIRCUIT, 1, {{"电源1", 0, 0, -NOT_MEASURED}}},
        {"no closed loop", source + "开关\nwire 电源1∧ 开关1∧\nwire 开关1∨ 电阻1∧\nwire 电阻1∨ 电源1∨\n",
         HINT_NO_CLOSED_LOOP, 0, {{"电源1", 6, 0, 0}}},
        // A bridge in parallel with a resistor: its outer nodes hold four
        // terminals, so nothing folds it.
        {"too complex",
         source + "电阻\n电阻\n电阻\n电阻\n电阻\n"
                  "wire 电源1∧ 电阻1∧\nwire 电源1∧ 电阻2∧\nwire 电源1∧ 电阻5∧\n"
                  "wire 电阻1∨ 电阻3∧\nwire 电阻1∨ 电阻4∧\nwire 电阻2∨ 电阻3∨\nwire 电阻2∨ 电阻6∧\n"
                  "wire 电阻4∨ 电源1∨\nwire 电阻6∨ 电源1∨\nwire 电阻5∨ 电源1∨\n",
         HINT_TOO_COMPLEX, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench(c.bench);
        ElementResults results("results");
        solveSourceLoop(testing::benchLines(), results);
        // hintText and shortCircuit are globals set by solveSourceLoop and read after each call.
        EXPECT_TEXT_EQ(hintText, c.hint);
        EXPECT_EQ(shortCircuit, c.shortCircuit);
        // ASSERT ends the case before the loop could index past the expected records; results is
        // indexed from 1.
        ASSERT_EQ(results.size(), static_cast<long>(c.records.size()));
        for (long i = 1; i <= results.size(); ++i) {
            const Record& r = c.records[i - 1];
            EXPECT_TEXT_EQ(results[i].partName, r.name);
            EXPECT_DOUBLE_EQ(results[i].firstEndPotential, r.first);
            EXPECT_DOUBLE_EQ(results[i].secondEndPotential, r.second);
            EXPECT_DOUBLE_EQ(results[i].current, r.current);
            EXPECT_EQ(results[i].walkTag, 0);
        }
    }
}

// The caller's net lines stay as they were.
TEST(SolveSourceLoop, WorksOnACopy) {
    testing::buildBench("电源\n电阻\nwire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\n");
    NetLines lines = testing::benchLines();
    // A copy taken before the call is compared by value afterwards.
    NetLines before = lines;
    ElementResults results("results");
    solveSourceLoop(lines, results);
    EXPECT_EQ(lines, before);
}

// A rheostat wired by its coil ends is its whole coil; by the slider and one
// end, one half; at 0 or 100 the half on the slider's side is a wire.
TEST(SolveSourceLoop, RheostatHalves) {
    struct Case {
        int slider;
        const char* first;
        const char* second;
        std::vector<Record> records;
    };
    // The expected values imply a 6 V source without internal resistance. With a 50 ohm coil and
    // the slider at 30, the halves are 15 and 35 ohms. Across the coil ends, 6 / 50 = 0.12 A flows
    // and the slider sits at 6 − 0.12 × 15 = 4.2 V. The left half alone gives 6 / 15 = 0.4 A and
    // the right half alone 6 / 35 A. At 0 and 100 only the whole-coil half gets a record.
    const std::vector<Case> cases = {
        {30, "左∧", "右∨", {{"电源1", 6, 0, -0.12}, {"变阻器1左", 6, 4.2, 0.12}, {"变阻器1右", 4.2, 0, 0.12}}},
        {30, "左∧", "右∧", {{"电源1", 6, 0, -0.4}, {"变阻器1左", 6, 0, 0.4}}},
        {30, "右∨", "左∨", {{"电源1", 6, 0, -6.0 / 35}, {"变阻器1右", 0, 6, -6.0 / 35}}},
        {0, "左∧", "右∨", {{"电源1", 6, 0, -0.12}, {"变阻器1右", 6, 0, 0.12}}},
        {100, "右∨", "左∧", {{"电源1", 6, 0, -0.12}, {"变阻器1左", 0, 6, -0.12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        testing::buildBench("电源\n变阻器 resistance=50 state=" + std::to_string(c.slider) +
                            "\nwire 电源1∧ 变阻器1" + c.first + "\nwire 电源1∨ 变阻器1" + c.second + "\n");
        ElementResults results("results");
        solveSourceLoop(testing::benchLines(), results);
        ASSERT_EQ(results.size(), static_cast<long>(c.records.size()));
        for (long i = 1; i <= results.size(); ++i) {
            EXPECT_TEXT_EQ(results[i].partName, c.records[i - 1].name);
            // A tolerance of 1e-12 is used because values such as 6 / 35 and 6 − 1.8 need not come
            // out exact in doubles.
            EXPECT_NEAR(results[i].firstEndPotential, c.records[i - 1].first, 1e-12);
            EXPECT_NEAR(results[i].secondEndPotential, c.records[i - 1].second, 1e-12);
            EXPECT_NEAR(results[i].current, c.records[i - 1].current, 1e-12);
        }
    }
    // At 0 the left coil end is at the slider: the left half is a wire
    // across the source.
    testing::buildBench("电源\n变阻器 state=0\nwire 电源1∧ 变阻器1左∧\nwire 电源1∨ 变阻器1左∨\n");
    ElementResults results("results");
    solveSourceLoop(testing::benchLines(), results);
    EXPECT_TEXT_EQ(hintText, HINT_SHORT_CIRCUIT);
}

// A source without internal resistance across parts without resistance (they
// can come from a file) is a short, not an infinite current.
TEST(SolveSourceLoop, LoopWithoutResistanceIsAShort) {
    testing::buildBench("电源 voltage=6\n电阻 resistance=0\nwire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\n");
    ElementResults results("results");
    solveSourceLoop(testing::benchLines(), results);
    EXPECT_TEXT_EQ(hintText, HINT_SHORT_CIRCUIT);
    EXPECT_EQ(shortCircuit, 1);
    // Only the source gets a record.
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[1].current, -NOT_MEASURED);
}

}  // namespace
}  // namespace tess
