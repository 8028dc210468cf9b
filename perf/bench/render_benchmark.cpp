// A whole bench redraw on a 1600 x 1000 bench with 60 parts of every kind,
// their labels, 80 wires drawn freehand and the multimeter with its leads,
// from the pictures the program carries. Prints the time per redraw; the
// target is under 10 ms on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/bench.hpp"
#include "bench/renderer.hpp"
#include "model/model.hpp"
#include "tests/support/bench_fixture.hpp"

namespace {

constexpr int WIDTH = 1600;
constexpr int HEIGHT = 1000;
constexpr int PARTS = 60;
constexpr int WIRES = 80;

// 59 parts on a grid of 10 columns and 6 rows (the source, the diode, then
// the other kinds the bench places in turn) and the multimeter.
std::string benchDescription() {
    const char* kinds[] = {"开关",   "双掷",   "电灯",   "电铃",   "电阻",   "电阻箱",
                           "变阻器", "电动机", "单流计", "双流表", "双压表", "接线柱"};
    std::string description;
    for (int i = 0; i < PARTS - 1; ++i) {
        const std::string kind = i == 0 ? "电源" : i == 1 ? "二极管" : kinds[(i - 2) % 12];
        description += kind + " x=" + std::to_string(20 + (i % 10) * 155) +
                       " y=" + std::to_string(40 + (i / 10) * 160) + "\n";
    }
    return description + "多用表 x=700 y=300\n";
}

// A freehand wire: a gentle curve with a point every 4 pixels or so.
tess::Table<tess::WirePoint> freehandPath(int i) {
    tess::Table<tess::WirePoint> points("wire points");
    const int x0 = 30 + (i * 97) % (WIDTH - 500);
    const int y0 = 60 + (i * 53) % (HEIGHT - 200);
    const int length = 200 + (i * 37) % 300;
    for (int s = 0; s <= length; s += 4) {
        const double t = static_cast<double>(s) / length;
        points.append({x0 + s, y0 + static_cast<int>(std::lround(60 * std::sin(t * 3.1415926535 * 2 + i)))});
    }
    return points;
}

void setUpBench(tess::ui::Canvas& back, tess::ui::CanvasView& view, tess::ui::RichEdit& hint) {
    tess::testing::buildBench(benchDescription());
    tess::onMainWindowFirstActivated();
    tess::multimeterIndex = static_cast<int32_t>(tess::componentTable.size());
    tess::wireWidth = 4;
    tess::labelsShown = 1;
    for (tess::ComponentRecord& part : tess::componentTable) {
        part.energised = 1;
        part.currentReading = 0.2;
        part.voltageReading = 1.5;
    }
    for (tess::MotorRecord& motor : tess::motorList) motor.frame = 2;
    for (int i = 0; i < WIRES; ++i) {
        tess::WireRecord wire;
        wire.endA = "电阻1∧";
        wire.endB = i % 4 == 0 ? "" : "电阻1∨";
        wire.points = freehandPath(i);
        wire.colour = static_cast<int32_t>(tess::ui::rgb(i * 3, 0, 255 - i * 3));
        (wire.endB.empty() ? tess::freeWireTable : tess::wireTable).append(wire);
    }
    tess::benchBackCanvas = &back;
    tess::benchView = &view;
    tess::hintBox = &hint;
}

void BM_RedrawBench(benchmark::State& state) {
    tess::ui::ensureApplication();
    tess::ui::Canvas back(WIDTH, HEIGHT);
    tess::ui::Window window(WIDTH, HEIGHT + 60);
    tess::ui::CanvasView& view = window.addCanvas(0, 0, WIDTH, HEIGHT);
    tess::ui::RichEdit& hint = window.addRichEdit(0, HEIGHT, WIDTH, 60);
    setUpBench(back, view, hint);
    const int hintFlag = static_cast<int>(state.range(0));
    if (tess::componentTable.size() != PARTS) state.SkipWithError("the bench lacks parts");
    for (auto _ : state) {
        tess::hintText = " 提示：电路畅通。";
        tess::redrawBench(hintFlag);
    }
    state.counters["parts"] = static_cast<double>(tess::componentTable.size());
    state.counters["wires"] = static_cast<double>(tess::wireTable.size() + tess::freeWireTable.size());
}

}  // namespace

BENCHMARK(BM_RedrawBench)->ArgName("hintFlag")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
