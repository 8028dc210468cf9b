// Drawing a 40-part two-terminal diagram on a real canvas: two series chains
// of bridges and parallel groups and a chain of eight resistors, all three in
// parallel, every part labelled, with two free-circuit markers. Prints the
// time per drawing; the target is under 20 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "diagram/drawing/drawing.hpp"
#include "model/model.hpp"
#include "ui/ui.hpp"

namespace {

using tess::CompositeRecord;

CompositeRecord record(int n, const std::string& structure, double width, double height) {
    CompositeRecord r;
    r.name = "拟组件" + std::to_string(n);
    r.structure = structure;
    r.widthCells = width;
    r.heightCells = height;
    return r;
}

std::string part(const std::string& kind, int n) { return kind + std::to_string(n) + "∧"; }

tess::CompositeTable diagramTable() {
    tess::CompositeTable table("compositeTable");
    CompositeRecord source;
    source.name = "拟电源1";
    source.structure = "*电源1∧*";
    source.widthCells = source.heightCells = 1;
    table.append(source);
    int resistor = 0, lamp = 0;
    // 拟组件2..5: bridges of five resistors, 4 x 3 cells.
    for (int n = 2; n <= 5; ++n) {
        std::string s;
        for (int k = 0; k < 5; ++k) s += (k ? "#" : "") + part("电阻", ++resistor);
        table.append(record(n, s, 4, 3));
    }
    // 拟组件6..9: three lamps in parallel, 1.5 x 3 cells.
    for (int n = 6; n <= 9; ++n) {
        std::string s;
        for (int k = 0; k < 3; ++k) s += part("电灯", ++lamp) + "|";
        table.append(record(n, s, 1.5, 3));
    }
    table.append(record(10, "拟组件2∧-拟组件6∧-拟组件3∨-拟组件7∨", 11, 3));
    table.append(record(11, "拟组件4∧-拟组件8∧-拟组件5∨-拟组件9∧", 11, 3));
    std::string chain;
    for (int k = 0; k < 8; ++k) chain += (k ? "-" : "") + part("电阻", ++resistor);
    table.append(record(12, chain, 8, 1));
    table.append(record(13, "拟组件10∧|拟组件11∨|拟组件12∧|", 11.5, 7));
    return table;
}

void BM_DrawFortyPartDiagram(benchmark::State& state) {
    tess::ui::ensureApplication();
    tess::initGlobals();
    for (int k = 1; k <= 28; ++k) {
        tess::ComponentRecord c;
        c.id = "电阻" + std::to_string(k);
        c.label = "R" + std::to_string(k);
        c.labelIsAscii = 1;
        tess::componentTable.append(c);
    }
    for (int k = 1; k <= 12; ++k) {
        tess::ComponentRecord c;
        c.id = "电灯" + std::to_string(k);
        c.label = "灯" + std::to_string(k);
        tess::componentTable.append(c);
    }
    const tess::CompositeTable table = diagramTable();
    const tess::TextList anchors = tess::textList({"电阻1∨|电灯1∧|电阻9∧|", "电阻28∨|电灯20∧|"});
    tess::ui::Canvas canvas(11 * 96 + 120, 7 * 56 + 60);
    tess::UiDiagramCanvas diagram(canvas);
    tess::DiagramCanvasScope scope(diagram);
    for (auto _ : state) {
        canvas.clear();
        tess::TextList free = anchors;
        tess::drawDiagramItem("拟组件13∧", free, table, 30, 30, 11.5 * 96, 7 * 56, 0);
        benchmark::DoNotOptimize(canvas.pixel(30, 30));
    }
}
BENCHMARK(BM_DrawFortyPartDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
