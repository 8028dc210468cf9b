// Drawing a 40-part diagram of block pairs on a real canvas: a series of
// three steps with four hanging parts each, two crossed five-slot grids with
// four hanging parts each, a ladder with one and a resistor, every part
// labelled, the rheostats drawn as three-post blocks. Prints the time per
// drawing; the target is under 20 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "diagram/drawing/drawing.hpp"
#include "model/model.hpp"
#include "ui/ui.hpp"

namespace {

using tess::CompositeRecord;

int rheostats = 0, resistors = 0;

std::string block(const char* mark) { return "变阻器" + std::to_string(++rheostats) + mark; }
std::string part() { return "电阻" + std::to_string(++resistors) + "∧"; }

// A block pair: A, then the parts, then B, joined by the type character.
CompositeRecord pair(int n, const std::string& type, int parts, double width, double height) {
    CompositeRecord r;
    r.name = "拟组件" + std::to_string(n);
    r.structure = block("○");
    for (int k = 0; k < parts; ++k) r.structure += type + part();
    r.structure += type + block("●");
    r.side = "左+右";
    r.widthCells = width;
    r.heightCells = height;
    return r;
}

tess::CompositeTable diagramTable() {
    tess::CompositeTable table("compositeTable");
    CompositeRecord source;
    source.name = "拟电源1";
    source.structure = "*电源1∧*";
    source.widthCells = source.heightCells = 1;
    table.append(source);
    // Steps "┣" (A, X, AL, AR, BL, BM, B), all one cell: 5.75 x 3.125.
    for (int n = 2; n <= 4; ++n) table.append(pair(n, "┣", 5, 5.75, 3.125));
    // Crossed grids "┽" (A, Lk, Ea, Ma, Eb, Mb, B): 5.5 x 3.
    for (int n = 5; n <= 6; ++n) table.append(pair(n, "┽", 5, 5.5, 3));
    // A ladder "┙" (A, X, AL, B): 3 x 3.25.
    table.append(pair(7, "┙", 2, 3, 3.25));
    CompositeRecord chain;
    chain.name = "拟组件8";
    chain.structure = "拟组件2∧-拟组件5∧-拟组件3∨-拟组件7∧-拟组件6∨-拟组件4∧-" + part();
    chain.side = "-";
    chain.widthCells = 3 * 5.75 + 2 * 5.5 + 3 + 1;
    chain.heightCells = 3.25;
    table.append(chain);
    return table;
}

void BM_DrawFortyPartBlockPairDiagram(benchmark::State& state) {
    tess::ui::ensureApplication();
    tess::initGlobals();
    rheostats = resistors = 0;
    const tess::CompositeTable table = diagramTable();
    for (int k = 1; k <= rheostats; ++k) {
        tess::ComponentRecord c;
        c.id = "变阻器" + std::to_string(k);
        c.kind = "变阻器";
        c.label = "R" + std::to_string(100 + k);
        c.labelIsAscii = 1;
        tess::componentTable.append(c);
        tess::PostUsageRecord usage;
        usage.partId = c.id;
        usage.usageMode = 0;
        tess::postUsages.append(usage);
    }
    for (int k = 1; k <= resistors; ++k) {
        tess::ComponentRecord c;
        c.id = "电阻" + std::to_string(k);
        c.kind = "电阻";
        c.label = "R" + std::to_string(k);
        c.labelIsAscii = 1;
        tess::componentTable.append(c);
    }
    if (rheostats + resistors != 40) state.SkipWithError("the diagram does not hold 40 parts");
    const tess::TextList anchors = tess::textList({"变阻器1◎|电阻2∧|", "电阻28∨|电阻30∧|"});
    const double width = table[8].widthCells * 48, height = table[8].heightCells * 56;
    tess::ui::Canvas canvas(static_cast<int>(width) + 60, static_cast<int>(height) + 60);
    tess::UiDiagramCanvas diagram(canvas);
    tess::DiagramCanvasScope scope(diagram);
    for (auto _ : state) {
        canvas.clear();
        tess::TextList free = anchors;
        tess::drawDiagramItem("拟组件8∧", free, table, 30, 30, width, height, 0);
        benchmark::DoNotOptimize(canvas.pixel(30, 30));
    }
}
BENCHMARK(BM_DrawFortyPartBlockPairDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
