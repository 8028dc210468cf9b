// Drawing a 40-part diagram of block pairs on a real canvas: a series of
// three steps with four hanging parts each, two crossed five-slot grids with
// four hanging parts each, a ladder with one and a resistor, every part
// labelled, the rheostats drawn as three-post blocks. Prints the time per
// drawing; the target is under 20 ms.
#include <string>

#include "perf/diagram/drawing/diagram_bench.hpp"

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
    tess::CompositeTable table = tess::perf::tableWithSource();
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
        const std::string id = "变阻器" + std::to_string(k);
        tess::perf::addPart(id, "变阻器", "R" + std::to_string(100 + k), true);
        tess::PostUsageRecord usage;
        usage.partId = id;
        usage.usageMode = 0;
        tess::postUsages.append(usage);
    }
    for (int k = 1; k <= resistors; ++k)
        tess::perf::addPart("电阻" + std::to_string(k), "电阻", "R" + std::to_string(k), true);
    if (rheostats + resistors != 40) state.SkipWithError("the diagram does not hold 40 parts");
    const tess::TextList anchors = tess::textList({"变阻器1◎|电阻2∧|", "电阻28∨|电阻30∧|"});
    const double width = table[8].widthCells * 48, height = table[8].heightCells * 56;
    tess::perf::timeDrawing(state, "拟组件8∧", anchors, table, static_cast<int>(width) + 60,
                            static_cast<int>(height) + 60, width, height);
}
BENCHMARK(BM_DrawFortyPartBlockPairDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
