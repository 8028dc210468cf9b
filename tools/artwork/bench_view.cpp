// artwork_bench_view OUT.png
//
// Draws a review bench through the program's own renderer with the carried
// pictures: the lamp at every level, a three-cell storage battery with the
// flames of a short circuit on its terminals, a resistor, the five bench
// meters with their needles and the multimeter with both probes moved away
// from their rest places. The parts are placed as the bench places them and
// given their states directly; nothing is solved.
#include <QImage>

#include <cstdio>
#include <string>

#include "bench/bench.hpp"
#include "bench/renderer.hpp"
#include "model/model.hpp"
#include "ui/ui.hpp"

namespace {

using namespace tess;

ComponentRecord& place(const std::string& kind, int x, int y) {
    const long index = placeComponent(kind, x, y);
    ComponentRecord& part = componentTable[index];
    part.x = x;
    part.y = y;
    return part;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    ui::ensureApplication();
    initGlobals();
    onMainWindowFirstActivated();
    wireWidth = 3;
    labelsShown = 1;

    // Every lamp level, dark to dazzling, and the burnt lamp.
    for (int level = 0; level <= 5; ++level) {
        ComponentRecord& lamp = place("电灯", 20 + 165 * level, 30);
        lamp.state = level;
        lamp.energised = 1;
    }
    // The five meters, each reading part of its scale.
    const struct { const char* kind; double fraction; } meters[] = {
        {"单流计", -0.5}, {"单流表", 0.4}, {"单压表", 0.75}, {"双流表", 1.0 / 3}, {"双压表", 0.9}};
    int x = 20;
    for (const auto& m : meters) {
        ComponentRecord& meter = place(m.kind, x, 200);
        meter.energised = 1;
        // The single-range meters come from the dual ones with their range.
        if (meter.kind == "单流表") meter.ratedCurrent = 3;
        if (meter.kind == "单压表") meter.ratedVoltage = 15;
        if (meter.kind == "单压表" || meter.kind == "双压表") meter.voltageReading = m.fraction * meter.ratedVoltage;
        else meter.currentReading = m.fraction * meter.ratedCurrent;
        x += 195;
    }
    // A three-cell storage battery, short-circuited so that its flames show
    // where its terminals are, and a new resistor.
    ComponentRecord& battery = place("电源", 40, 470);
    battery.state = 7;
    battery.polarity = 0;
    shortCircuit = 1;
    fireEffectOn = 1;
    place("电阻", 300, 620);
    // The multimeter on the 50 V range with both probes moved.
    ComponentRecord& meter = place("多用表", 560, 420);
    multimeterIndex = static_cast<int32_t>(componentTable.size());
    meter.state = 14;
    meter.energised = 1;
    // A new multimeter's needle rests a little off at random; this one rests
    // true, so that the picture is the same at every run.
    meter.voltage = 225;
    meter.voltageReading = 30;
    meter.probe1X = meter.x + 150;
    meter.probe1Y = meter.y + 400;
    meter.probe2X = meter.x + 10;
    meter.probe2Y = meter.y + 420;

    ui::Canvas canvas(1000, 860);
    benchBackCanvas = &canvas;
    redrawBench(0);
    benchBackCanvas = nullptr;
    const std::string bmp = canvas.toBmp();
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bmp.data()), static_cast<int>(bmp.size()), "BMP");
    if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("ok: bench %s\n", argv[1]);
    return 0;
}
