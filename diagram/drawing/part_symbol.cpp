// Stand-in for the part symbols: it leaves the canvas as a symbol would
// (black pen and text, the font "Arial" 9) and draws nothing.
#include "diagram/drawing/drawing.hpp"

namespace tess {

void drawPartSymbol(const std::string&, int32_t, int32_t, int32_t, const std::string&) {
    DiagramCanvas& canvas = diagramCanvas();
    canvas.setPenColour(0);
    canvas.setTextColour(0);
    canvas.setFontName("Arial");
    canvas.setFontSize(9);
}

}  // namespace tess
