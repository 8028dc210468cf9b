// Building the nodes of a bench from its wires.
#include <benchmark/benchmark.h>

#include "model/model.hpp"

namespace {

// A ladder of n resistors: each joins the previous rung's node to the rail.
tess::Table<tess::WireRecord> ladder(int n) {
    tess::Table<tess::WireRecord> wires("wires");
    for (int i = 1; i <= n; ++i) {
        tess::WireRecord a, b;
        a.endA = "电阻" + std::to_string(i) + "∧";
        a.endB = "电阻" + std::to_string(i + 1) + "∧";
        b.endA = "电阻" + std::to_string(i) + "∨";
        b.endB = "电源1∨";
        wires.append(a);
        wires.append(b);
    }
    return wires;
}

void BM_BuildNets(benchmark::State& state) {
    auto wires = ladder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        tess::NetLines lines("netLines");
        tess::buildNets(wires, lines);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_BuildNets)->Arg(10)->Arg(40)->Arg(80);

}  // namespace
