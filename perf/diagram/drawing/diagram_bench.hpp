// What the diagram-drawing benchmarks share: a composite table that starts
// with the diagram's source, the parts they label, and the timed drawing of
// one item on a real canvas.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "diagram/drawing/drawing.hpp"
#include "model/model.hpp"
#include "ui/ui.hpp"

namespace tess::perf {

// A composite table holding only the source composite, number 1.
inline CompositeTable tableWithSource() {
    CompositeTable table("compositeTable");
    CompositeRecord source;
    source.name = "拟电源1";
    source.structure = "*电源1∧*";
    source.widthCells = source.heightCells = 1;
    table.append(source);
    return table;
}

// Appends a part to componentTable.
inline void addPart(const std::string& id, const std::string& kind, const std::string& label, bool ascii) {
    ComponentRecord c;
    c.id = id;
    c.kind = kind;
    c.label = label;
    c.labelIsAscii = ascii ? 1 : 0;
    componentTable.append(c);
}

// Times drawing item (its free-circuit anchors given) on a canvas of
// canvasWidth x canvasHeight pixels, in a box of width x height at (30, 30).
inline void timeDrawing(benchmark::State& state, const std::string& item, const TextList& anchors,
                        const CompositeTable& table, int canvasWidth, int canvasHeight, double width,
                        double height) {
    ui::Canvas canvas(canvasWidth, canvasHeight);
    UiDiagramCanvas diagram(canvas);
    DiagramCanvasScope scope(diagram);
    for (auto _ : state) {
        canvas.clear();
        TextList free = anchors;
        drawDiagramItem(item, free, table, 30, 30, width, height, 0);
        benchmark::DoNotOptimize(canvas.pixel(30, 30));
    }
}

}  // namespace tess::perf
