// What draws one item of the diagram: the recursive item drawing.
#include "diagram/driver/driver.hpp"

namespace tess {

DiagramItemDrawer defaultDiagramItemDrawer() {
    return [](const std::string& item, TextList& anchors, const CompositeTable& table, int32_t x,
              int32_t y, double w, double h, int32_t markerStyle) {
        drawDiagramItem(item, anchors, table, x, y, w, h, markerStyle);
    };
}

}  // namespace tess
