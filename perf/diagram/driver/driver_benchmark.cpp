// From the command "画出电路图" to the finished canvas, for a 40-part circuit
// with two rheostats in three-post use: the driver alone, and the whole
// redraw of the open window.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/shell.hpp"
#include "diagram/driver/driver.hpp"
#include "model/globals.hpp"
#include "tests/support/bench_fixture.hpp"
#include "tests/diagram/driver/diagram_benches.hpp"

namespace {

// Two rheostats, each with a resistor from its left post to its slider and
// one from the slider to its right post, then fifteen parallel pairs of
// resistors and three lamps in series: 40 parts with the source.
std::string fortyParts() {
    std::string text = "电源 voltage=6\n变阻器\n变阻器\n";
    for (int i = 0; i < 34; ++i) text += "电阻\n";
    text += "电灯\n电灯\n电灯\n";
    auto wire = [&](const std::string& a, const std::string& b) { text += "wire " + a + " " + b + "\n"; };
    auto r = [](int i) { return "电阻" + std::to_string(i); };
    for (int b = 0; b < 2; ++b) {
        const std::string x = "变阻器" + std::to_string(b + 1);
        const std::string in = b == 0 ? std::string("电源1∧") : std::string("变阻器1右∨");
        wire(in, x + "左∧");
        wire(x + "左∧", r(2 * b + 1) + "∧");
        wire(r(2 * b + 1) + "∨", x + "右∧");
        wire(x + "左∨", r(2 * b + 2) + "∧");
        wire(r(2 * b + 2) + "∨", x + "右∨");
    }
    std::string node = "变阻器2右∨";
    for (int k = 0; k < 15; ++k) {
        const int a = 5 + 2 * k, c = 6 + 2 * k;
        wire(node, r(a) + "∧");
        wire(node, r(c) + "∧");
        wire(r(a) + "∨", r(c) + "∨");
        node = r(a) + "∨";
    }
    for (int l = 1; l <= 3; ++l) {
        wire(node, "电灯" + std::to_string(l) + "∧");
        node = "电灯" + std::to_string(l) + "∨";
    }
    wire(node, "电源1∨");
    return text;
}

void BM_DriverOnRecordingCanvas(benchmark::State& state) {
    tess::testing::buildBench(fortyParts());
    tess::testing::RecordingSurface surface;
    for (auto _ : state) {
        const std::string refusal = tess::drawCircuitDiagram(surface);
        if (!refusal.empty()) state.SkipWithError("the diagram was refused");
        benchmark::DoNotOptimize(surface.canvas.calls.size());
    }
}
BENCHMARK(BM_DriverOnRecordingCanvas)->Unit(benchmark::kMillisecond);

void BM_MenuCommandToFinishedCanvas(benchmark::State& state) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    tess::ui::ensureApplication();
    tess::testing::buildBench(fortyParts());
    tess::openDiagramWindow();
    if (!tess::diagramWindowOpen()) state.SkipWithError("the diagram was refused");
    for (auto _ : state) tess::openDiagramWindow();
    tess::closeDiagramWindow();
}
BENCHMARK(BM_MenuCommandToFinishedCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
