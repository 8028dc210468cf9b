// The source loop, the ideal meters and the ohmmeter against an independent
// nodal analysis of the same network.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/model.hpp"
#include "solver/solver.hpp"
#include "tests/solver/bench_lines.hpp"
#include "tests/solver/random_bench.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

// a and b agree to `fraction` (1e-9 unless told) of the larger of |b| and the
// bench's own scale.
::testing::AssertionResult agrees(double a, double b, double scale, double fraction = 1e-9) {
    double allowed = fraction * std::max(std::fabs(b), scale);
    if (std::fabs(a - b) <= allowed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " differs from " << b << " by " << std::fabs(a - b);
}

// Every leaf of the bench has a result with the nodal potentials and current.
void expectLeavesAgree(const testing::RandomBench& bench, const ElementResults& results, double voltScale,
                       double ampScale) {
    for (const testing::RandomBench::Leaf& leaf : bench.leaves) {
        SCOPED_TRACE(testing::gbkToUtf8(leaf.name));
        const ElementResult* found = nullptr;
        for (const ElementResult& r : results)
            if (r.partName == leaf.name) found = &r;
        if (found == nullptr) {
            ADD_FAILURE() << "no result";
            continue;
        }
        EXPECT_TRUE(agrees(found->firstEndPotential, bench.network.potential(leaf.firstNode), voltScale));
        EXPECT_TRUE(agrees(found->secondEndPotential, bench.network.potential(leaf.secondNode), voltScale));
        EXPECT_TRUE(agrees(found->current, bench.network.current(leaf.branch), ampScale));
    }
}

// The roundings of the bench's scale (its source's voltage, its largest
// current) that a meter's reading may lie from its exact value. A reading
// within the rounding bounds of what it is worked out from reads 0, and on
// these benches of up to 50 parts those bounds stay below some 1300
// roundings of the scale; a reading beyond them lies within 5 of its exact
// value. 2^13 allows for both with room to spare.
constexpr double READING_ROUNDINGS = 8192;

// A reading against its exact value, relative to its own size: off by at
// most READING_ROUNDINGS roundings of the scale, the fraction
// 2^-40 × scale / |exact| of itself (1e-9 of a reading of 9.1e-4 of the
// scale, 0.91 of one of 1e-12). No real reading of more than 2^-40
// (9.1e-13) of the scale passes as 0.
::testing::AssertionResult readsItsValue(double reading, double exact, double scale) {
    const double off = std::fabs(reading - exact);
    const double allowed = READING_ROUNDINGS * ROUNDOFF * scale;
    if (off <= allowed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << reading << " differs from " << exact << " by " << off / std::fabs(exact)
                                         << " of itself, more than the " << allowed / std::fabs(exact)
                                         << " its size allows";
}

// After a whole solve every ideal ammeter reads its nodal current and every
// ideal voltmeter the nodal voltage across it (readsItsValue), the
// voltmeters also to voltFraction of voltScale; each is energised. The
// network must have been solved in quadruple precision.
void expectMetersAgree(const testing::RandomBench& bench, double voltScale, double ampScale,
                       double voltFraction = 1e-9) {
    for (const testing::RandomBench::Meter& meter : bench.meters) {
        SCOPED_TRACE(testing::gbkToUtf8(meter.id));
        const ComponentRecord& part = componentById(meter.id);
        EXPECT_EQ(part.energised, 1);
        if (meter.branch >= 0) {
            EXPECT_TRUE(readsItsValue(part.currentReading, bench.network.current(meter.branch), ampScale));
        } else {
            const double voltage = bench.network.voltageBetween(meter.firstNode, meter.secondNode);
            EXPECT_TRUE(agrees(part.voltageReading, voltage, voltScale, voltFraction));
            EXPECT_TRUE(readsItsValue(part.voltageReading, voltage, voltScale));
        }
    }
}

// Checks one random bench; returns the number of bridges it holds.
int crossCheck(unsigned seed, int partCount, bool withMeters) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << partCount << " parts");
    testing::RandomBench bench = testing::RandomBenchMaker(seed, withMeters).make(partCount);
    SCOPED_TRACE(testing::gbkToUtf8(bench.description));
    testing::buildBench(bench.description);
    EXPECT_TRUE(bench.network.solve(0));

    ElementResults results("results");
    solveSourceLoop(testing::benchLines(), results);
    EXPECT_TEXT_EQ(hintText, HINT_CIRCUIT_CLOSED);
    if (results.size() != static_cast<long>(bench.leaves.size()) + 1) {
        ADD_FAILURE() << results.size() << " results for " << bench.leaves.size() << " leaves";
        return bench.bridgeCount;
    }

    const double loopCurrent = bench.network.current(bench.sourceBranch);
    const double voltScale = bench.emf;
    const double ampScale = std::fabs(loopCurrent);
    EXPECT_TEXT_EQ(results[1].partName, "电源1");
    EXPECT_TRUE(agrees(results[1].firstEndPotential, bench.network.potential(1), voltScale));
    EXPECT_TRUE(agrees(results[1].current, -loopCurrent, ampScale));
    expectLeavesAgree(bench, results, voltScale, ampScale);
    return bench.bridgeCount;
}

TEST(SourceLoopCrossCheck, RandomSeriesParallelBridgeBenches) {
    int bridges = 0;
    for (unsigned seed = 1; seed <= 60; ++seed)
        for (int parts : {2, 4, 7, 12, 20, 35}) bridges += crossCheck(seed, parts, false);
    EXPECT_GE(bridges, 50);  // the benches do exercise the bridge
}

TEST(SourceLoopCrossCheck, RandomBenchesWithIdealMeters) {
    int bridges = 0;
    for (unsigned seed = 101; seed <= 130; ++seed)
        for (int parts : {6, 15, 30}) bridges += crossCheck(seed, parts, true);
    EXPECT_GE(bridges, 10);
}

// The whole solve reads the ideal meters of random benches; returns the
// number of meters checked.
int crossCheckMeters(unsigned seed, int partCount) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << partCount << " parts");
    testing::RandomBench bench = testing::RandomBenchMaker(seed, true).make(partCount);
    SCOPED_TRACE(testing::gbkToUtf8(bench.description));
    testing::buildBench(bench.description);
    EXPECT_TRUE(bench.network.solve<__float128>(0));
    solveCircuit();
    EXPECT_TEXT_EQ(hintText, HINT_CIRCUIT_CLOSED);
    expectMetersAgree(bench, bench.emf, std::fabs(bench.network.current(bench.sourceBranch)));
    return static_cast<int>(bench.meters.size());
}

TEST(MeterCrossCheck, IdealAmmetersAndVoltmetersOnRandomBenches) {
    int meters = 0;
    for (unsigned seed = 201; seed <= 260; ++seed)
        for (int parts : {6, 15, 30, 50}) meters += crossCheckMeters(seed, parts);
    EXPECT_GE(meters, 300);  // the benches do hold meters
}

// Benches whose values spread over eight decades, with live meters and with
// meters hanging from random nodes by one post; typed, with values of up to
// three decimals and balanced pairs among them. A meter that no current can
// pass, and one between the middles of a balanced pair, reads exactly 0 (or
// nothing, when it leads nowhere), never a negative zero; the others read the
// nodal currents and voltages, however small, relative to their own size
// (readsItsValue), the bench's largest current and its source's voltage
// being the scales.
struct SilentMeters {
    int dead = 0;
    int balanced = 0;
    int nearlyBalanced = 0;
};
SilentMeters crossCheckDeadMeters(unsigned seed, int partCount, bool typed, bool nearly = false) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << partCount << " parts");
    testing::RandomBenchMaker maker(seed, true);
    maker.spreadValues();
    if (typed) maker.typedValues();
    if (nearly) maker.nearlyBalancedPairs();
    testing::RandomBench bench = maker.make(partCount, 3);
    SCOPED_TRACE(testing::gbkToUtf8(bench.description));
    testing::buildBench(bench.description);
    EXPECT_TRUE(bench.network.solve<__float128>(0));
    solveCircuit();
    EXPECT_TEXT_EQ(hintText, HINT_CIRCUIT_CLOSED);
    double largest = 0;
    for (size_t b = 0; b < bench.network.branches().size(); ++b)
        largest = std::max(largest, std::fabs(bench.network.current(static_cast<int>(b))));
    expectMetersAgree(bench, bench.emf, largest);
    std::vector<std::string> silent = bench.deadMeters;
    silent.insert(silent.end(), bench.balancedMeters.begin(), bench.balancedMeters.end());
    for (const std::string& id : silent) {
        SCOPED_TRACE(testing::gbkToUtf8(id));
        const ComponentRecord& meter = componentById(id);
        EXPECT_EQ(meter.currentReading, 0.0);
        EXPECT_EQ(meter.voltageReading, 0.0);
        EXPECT_FALSE(std::signbit(meter.currentReading) || std::signbit(meter.voltageReading));
    }
    return {static_cast<int>(bench.deadMeters.size()), static_cast<int>(bench.balancedMeters.size()),
            static_cast<int>(bench.nearlyBalancedMeters.size())};
}

TEST(MeterCrossCheck, MetersNoCurrentCanPassReadZero) {
    int meters = 0;
    for (unsigned seed = 401; seed <= 600; ++seed)
        for (int parts : {4, 9, 20, 40}) meters += crossCheckDeadMeters(seed, parts, false).dead;
    EXPECT_GE(meters, 2400);
}

TEST(MeterCrossCheck, BalancedPairsOfTypedValuesReadZero) {
    SilentMeters meters;
    for (unsigned seed = 601; seed <= 800; ++seed) {
        for (int parts : {6, 12, 25, 45}) {
            const SilentMeters bench = crossCheckDeadMeters(seed, parts, true);
            meters.dead += bench.dead;
            meters.balanced += bench.balanced;
        }
    }
    EXPECT_GE(meters.dead, 2400);
    EXPECT_GE(meters.balanced, 300);  // about half voltmeters, half galvanometers
}

// Half the balanced pairs off by a hair: their meters read the little that
// passes, relative to its own size, never 0.
TEST(MeterCrossCheck, NearlyBalancedPairsReadWhatPasses) {
    int meters = 0;
    for (unsigned seed = 801; seed <= 1000; ++seed)
        for (int parts : {6, 12, 25, 45}) meters += crossCheckDeadMeters(seed, parts, true, true).nearlyBalanced;
    EXPECT_GE(meters, 150);
}

// The multimeter on a random range measuring a random network: the reading
// is the network's resistance between the tips, and the measuring current
// spreads as the battery drives it; returns the number of meters checked.
int crossCheckOhmmeter(unsigned seed, int partCount, bool withMeters) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << partCount << " parts");
    const int state = 2 + static_cast<int>(seed % 5);
    const OhmBattery battery = ohmBattery(state);
    testing::RandomBench bench = testing::RandomBenchMaker(seed, withMeters)
                                     .makeMeasured(partCount, state, battery.emf, battery.internalResistance);
    SCOPED_TRACE(testing::gbkToUtf8(bench.description));
    testing::buildBench(bench.description);
    EXPECT_TRUE(bench.network.solve<__float128>(0));  // probe 1 at 0 V
    const double resistance = testing::equivalentResistance(bench.measured, 0, 1);
    const double current = bench.network.current(bench.sourceBranch);
    const double voltScale = battery.emf, ampScale = std::fabs(current);

    ElementResults results("results");
    solveOhmmeter(testing::benchLines(), results);
    const ComponentRecord& multimeter = componentById("多用表1");
    EXPECT_TRUE(agrees(multimeter.resistanceReading, resistance, 0));
    EXPECT_EQ(multimeter.energised, 1);
    if (results.size() != static_cast<long>(bench.leaves.size()) + 1) {
        ADD_FAILURE() << results.size() << " results for " << bench.leaves.size() << " leaves";
        return 0;
    }
    EXPECT_TEXT_EQ(results[1].partName, "多用表1");
    EXPECT_TRUE(agrees(results[1].secondEndPotential, bench.network.potential(1), voltScale));
    EXPECT_TRUE(agrees(results[1].current, current, ampScale));
    for (const ElementResult& r : results) EXPECT_EQ(r.walkTag, 1);
    expectLeavesAgree(bench, results, voltScale, ampScale);

    solveCircuit();
    EXPECT_TRUE(agrees(multimeter.resistanceReading, resistance, 0));
    // The voltmeters read to the last digits of the voltage between the tips,
    // however small a share of the battery's emf that is (9 V through
    // 200 kOhm into a few ohms).
    expectMetersAgree(bench, std::fabs(bench.network.potential(1)), ampScale, 1e-13);
    return static_cast<int>(bench.meters.size());
}

TEST(OhmmeterCrossCheck, ReadingIsTheResistanceBetweenTheTips) {
    int meters = 0;
    for (unsigned seed = 301; seed <= 340; ++seed)
        for (int parts : {2, 5, 9, 16, 30}) meters += crossCheckOhmmeter(seed, parts, seed % 2 == 0);
    EXPECT_GE(meters, 60);
}

}  // namespace
}  // namespace tess
