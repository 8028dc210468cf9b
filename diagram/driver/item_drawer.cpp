// What draws one item of the diagram.
//
// Stand-in while the recursive item drawing is not yet in the tree: every
// item is drawn as a single part with its two leads and its symbol.
#include <cmath>

#include "diagram/driver/driver.hpp"

namespace tess {

DiagramItemDrawer defaultDiagramItemDrawer() {
    return [](const std::string& item, TextList&, const CompositeTable&, int32_t x, int32_t y,
              double w, double h, int32_t) {
        DiagramCanvas& canvas = diagramCanvas();
        const int cx = static_cast<int>(std::floor(x + w / 2));
        const int cy = static_cast<int>(std::floor(y + h / 2));
        canvas.setPenColour(0);
        canvas.setPenWidth(0);
        canvas.line(x, cy, cx - 15, cy);
        canvas.line(cx + 15, cy, static_cast<int>(x + w + 1), cy);
        drawLeafSymbol(item, cx, cy, 0, "");
    };
}

}  // namespace tess
