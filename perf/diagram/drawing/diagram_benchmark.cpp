// Drawing a 40-part two-terminal diagram on a real canvas: two series chains
// of bridges and parallel groups and a chain of eight resistors, all three in
// parallel, every part labelled, with two free-circuit markers. Prints the
// time per drawing; the target is under 20 ms.
#include <string>

#include "perf/diagram/drawing/diagram_bench.hpp"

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
    tess::CompositeTable table = tess::perf::tableWithSource();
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
    for (int k = 1; k <= 28; ++k) tess::perf::addPart("电阻" + std::to_string(k), "", "R" + std::to_string(k), true);
    for (int k = 1; k <= 12; ++k) tess::perf::addPart("电灯" + std::to_string(k), "", "灯" + std::to_string(k), false);
    const tess::CompositeTable table = diagramTable();
    const tess::TextList anchors = tess::textList({"电阻1∨|电灯1∧|电阻9∧|", "电阻28∨|电灯20∧|"});
    tess::perf::timeDrawing(state, "拟组件13∧", anchors, table, 11 * 96 + 120, 7 * 56 + 60, 11.5 * 96, 7 * 56);
}
BENCHMARK(BM_DrawFortyPartDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
