// Shared set-up of the diagram drawing tests: a recording canvas as the
// diagram canvas, a recorder in place of the part symbols, and a composite
// table written out in place.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/drawing/layout.hpp"
#include "model/globals.hpp"
#include "tests/support/recording_canvas.hpp"

namespace tess::testing {

// One call of the part symbols.
struct SymbolCall {
    std::string item;
    int32_t cx = 0, cy = 0, postLeadDown = 0;
    std::string side;
    bool operator==(const SymbolCall&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SymbolCall& c) {
    return out << gbkToUtf8(c.item) << " (" << c.cx << ", " << c.cy << ") pld " << c.postLeadDown
               << " side \"" << gbkToUtf8(c.side) << "\"";
}

// A record with its cells.
inline CompositeRecord composite(const std::string& name, const std::string& structure, double width,
                                 double height, const std::string& side = "") {
    CompositeRecord r;
    r.name = name;
    r.structure = structure;
    r.widthCells = width;
    r.heightCells = height;
    r.side = side.empty() ? compositeType(structure) : side;
    return r;
}

inline CompositeTable compositeTableOf(std::initializer_list<CompositeRecord> records) {
    return CompositeTable::of(records, "compositeTable");
}

// The table with the source composite "*电源1∧*" (one cell) as record 1.
inline CompositeTable withSource(std::initializer_list<CompositeRecord> records) {
    CompositeTable table = compositeTableOf({composite("拟电源1", "*电源1∧*", 1, 1)});
    for (const CompositeRecord& r : records) table.append(r);
    return table;
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override { initGlobals(); }

    // The symbols drawn, in order; each call also leaves the canvas as the
    // stand-in does.
    std::vector<SymbolCall> symbols;
    RecordingCanvas canvas;
    DiagramCanvasScope canvasScope{canvas};
    PartSymbolScope symbolScope{
        [this](const std::string& item, int32_t cx, int32_t cy, int32_t pld, const std::string& side) {
            symbols.push_back({item, cx, cy, pld, side});
            drawPartSymbol(item, cx, cy, pld, side);
        }};
    TextList anchors{"freeCircuitAnchors"};
    CompositeTable table{"compositeTable"};

    void draw(const std::string& item, int32_t x, int32_t y, double w, double h, int32_t style = 0,
              int32_t pld = 0, const std::string& side = "") {
        drawDiagramItem(item, anchors, table, x, y, w, h, style, pld, side);
    }
};

}  // namespace tess::testing
