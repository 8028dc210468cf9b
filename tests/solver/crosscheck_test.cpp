// The source loop against an independent nodal analysis of the same network.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/model.hpp"
#include "solver/solver.hpp"
#include "tests/solver/random_bench.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

// a and b agree to 1e-9 of the larger of |b| and the bench's own scale.
::testing::AssertionResult agrees(double a, double b, double scale) {
    double allowed = 1e-9 * std::max(std::fabs(b), scale);
    if (std::fabs(a - b) <= allowed) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " differs from " << b << " by " << std::fabs(a - b);
}

// Checks one random bench; returns the number of bridges it holds.
int crossCheck(unsigned seed, int partCount, bool withMeters) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << partCount << " parts");
    testing::RandomBench bench = testing::RandomBenchMaker(seed, withMeters).make(partCount);
    SCOPED_TRACE(testing::gbkToUtf8(bench.description));
    testing::buildBench(bench.description);
    EXPECT_TRUE(bench.network.solve(0));

    NetLines lines("net lines");
    for (const ComponentRecord& part : componentTable) {
        std::string link = conductingLink(part);
        if (!link.empty()) lines.append(link);
    }
    buildNets(wireTable, lines);
    ElementResults results("results");
    solveSourceLoop(lines, results);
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

}  // namespace
}  // namespace tess
