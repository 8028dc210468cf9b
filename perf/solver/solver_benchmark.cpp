// A whole solve of benches of 10 to 80 parts (series, parallel and bridge
// mixes with ideal meters), beside a plain nodal analysis of the same
// networks. Prints both times and their ratio at the end. The same kind of
// networks measured by the multimeter on a resistance range are timed too.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "model/model.hpp"
#include "solver/solver.hpp"
#include "tests/solver/random_bench.hpp"
#include "tests/support/bench_fixture.hpp"

namespace {

const unsigned SEED = 2026;

tess::testing::RandomBench benchOf(int parts) {
    return tess::testing::RandomBenchMaker(SEED, true).make(parts);
}

void BM_SolveCircuit(benchmark::State& state) {
    tess::testing::RandomBench bench = benchOf(static_cast<int>(state.range(0)));
    tess::testing::buildBench(bench.description);
    tess::solveCircuit();
    if (tess::hintText != tess::HINT_CIRCUIT_CLOSED) state.SkipWithError("the bench does not solve");
    for (auto _ : state) {
        tess::solveCircuit();
        benchmark::DoNotOptimize(tess::componentTable);
    }
}

void BM_SolveMeasured(benchmark::State& state) {
    const tess::OhmBattery battery = tess::ohmBattery(4);
    tess::testing::RandomBench bench = tess::testing::RandomBenchMaker(SEED, true).makeMeasured(
        static_cast<int>(state.range(0)), 4, battery.emf, battery.internalResistance);
    tess::testing::buildBench(bench.description);
    tess::solveCircuit();
    if (tess::componentTable[tess::multimeterIndex].energised != 1) state.SkipWithError("nothing is measured");
    for (auto _ : state) {
        tess::solveCircuit();
        benchmark::DoNotOptimize(tess::componentTable);
    }
}

void BM_NodalAnalysis(benchmark::State& state) {
    tess::testing::RandomBench bench = benchOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bool solved = bench.network.solve<double>(0);  // in doubles, as a plain analysis runs
        benchmark::DoNotOptimize(solved);
    }
}

BENCHMARK(BM_SolveCircuit)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveMeasured)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NodalAnalysis)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

// The console report, keeping each run's time for the comparison.
class ComparingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                microseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> microseconds;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ComparingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%6s %14s %14s %8s\n", "parts", "solver (us)", "nodal (us)", "ratio");
    for (int parts : {10, 20, 40, 80}) {
        std::string n = std::to_string(parts);
        auto solver = reporter.microseconds.find("BM_SolveCircuit/" + n);
        auto nodal = reporter.microseconds.find("BM_NodalAnalysis/" + n);
        if (solver == reporter.microseconds.end() || nodal == reporter.microseconds.end()) continue;
        std::printf("%6d %14.2f %14.2f %8.2f\n", parts, solver->second, nodal->second,
                    solver->second / nodal->second);
    }
    return 0;
}
