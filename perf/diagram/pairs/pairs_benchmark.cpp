// The block-pair pass on 40-part circuits.
#include <benchmark/benchmark.h>

#include <string>

#include "diagram/pairs/pairs.hpp"

namespace {

using tess::CompositeTable;
using tess::NetLines;

std::string resistor(int i, const char* end) { return "电阻" + std::to_string(i) + end; }

CompositeTable sourceOnly() {
    CompositeTable table("compositeTable");
    table.append({"拟电源1", "", 0.0, 1.0, 1.0, ""});
    return table;
}

// Three rheostats and 37 resistors: 变阻器1 and 变阻器2 share three nodes
// (a 〓), whose new block then pairs with 变阻器3 at both end posts; the
// resistors run in a chain from 变阻器3◎ to the source.
NetLines twoFolds() {
    NetLines lines("netLines");
    lines.append("变阻器1◎|变阻器2●|拟电源1∧|");
    lines.append("变阻器1○|变阻器2○|变阻器3○|");
    lines.append("变阻器1●|变阻器2◎|变阻器3●|");
    lines.append("变阻器3◎|" + resistor(1, "∧|"));
    for (int i = 1; i < 37; ++i) lines.append(resistor(i, "∨|") + resistor(i + 1, "∧|"));
    lines.append(resistor(37, "∨|") + "拟电源1∨|");
    return lines;
}

// Six rheostats in a chain, end post to end post, and 34 resistors spread
// over the thirteen nodes so that every node holds four items or more: no
// private junction, no hanging part, no three-item node, so no rule holds.
NetLines nothingFolds() {
    const int nodes = 13;  // X0 .. X6, then M1 .. M6
    std::string node[nodes];
    for (int k = 1; k <= 6; ++k) {
        const std::string r = "变阻器" + std::to_string(k);
        node[k - 1] += r + "○|";
        node[k] += r + "●|";
        node[6 + k] += r + "◎|";
    }
    node[0] += "拟电源1∧|";
    node[6] += "拟电源1∨|";
    for (int i = 1; i <= 34; ++i) {
        node[i % nodes] += resistor(i, "∧|");
        node[(i + 5) % nodes] += resistor(i, "∨|");
    }
    NetLines lines("netLines");
    for (const std::string& n : node) lines.append(n);
    return lines;
}

// Runs the pass on a fresh copy of the circuit; it must build `folds`
// composites.
void runPass(benchmark::State& state, const NetLines& start, int folds) {
    const CompositeTable table0 = sourceOnly();
    for (auto _ : state) {
        NetLines lines = start;
        CompositeTable table = table0;
        int32_t counter = 1;
        int result = tess::reduceBlockPair(lines, table, counter);
        if (result != (folds > 0 ? 1 : 0) || counter != 1 + folds)
            state.SkipWithError("the circuit did not fold as expected");
        benchmark::DoNotOptimize(lines);
    }
}

void BM_TwoFolds(benchmark::State& state) { runPass(state, twoFolds(), 2); }
BENCHMARK(BM_TwoFolds)->Unit(benchmark::kMicrosecond);

void BM_NothingFires(benchmark::State& state) { runPass(state, nothingFolds(), 0); }
BENCHMARK(BM_NothingFires)->Unit(benchmark::kMicrosecond);

}  // namespace
