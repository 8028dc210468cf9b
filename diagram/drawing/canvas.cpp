/*
 * UiDiagramCanvas passes each drawing call unchanged to the wrapped ui canvas, except that symbol
 * pictures are taken from an optional table and drawn white-transparent. A file-local pointer
 * holds the current diagram canvas. DiagramCanvasScope sets it and puts the earlier one back, so
 * scopes must end in the reverse order they began. diagramCanvas aborts when no scope is active.
 */
#include <cstdio>
#include <cstdlib>

#include "diagram/drawing/drawing.hpp"

namespace tess {

void UiDiagramCanvas::setPenWidth(int width) { canvas_.setPenWidth(width); }
void UiDiagramCanvas::setPenColour(ui::Colour colour) { canvas_.setPenColour(colour); }
void UiDiagramCanvas::setTextColour(ui::Colour colour) { canvas_.setTextColour(colour); }
void UiDiagramCanvas::setFontName(const std::string& name) { canvas_.setFontName(name); }
void UiDiagramCanvas::setFontSize(int points) { canvas_.setFontSize(points); }
void UiDiagramCanvas::line(int x1, int y1, int x2, int y2) { canvas_.line(x1, y1, x2, y2); }
void UiDiagramCanvas::ellipse(int x1, int y1, int x2, int y2) { canvas_.ellipse(x1, y1, x2, y2); }
void UiDiagramCanvas::drawInteger(int x, int y, int value) { canvas_.drawInteger(x, y, value); }
void UiDiagramCanvas::drawText(int x, int y, const std::string& text) { canvas_.drawText(x, y, text); }
void UiDiagramCanvas::drawSymbolPicture(int number, int x, int y) {
    // With no table the call draws nothing; otherwise number goes to the table's index operator as
    // given.
    if (symbolPictures_)
        canvas_.drawPicture((*symbolPictures_)[number], x, y, ui::DrawMode::WhiteTransparent);
}

namespace {
DiagramCanvas* currentCanvas = nullptr;
}

DiagramCanvasScope::DiagramCanvasScope(DiagramCanvas& canvas) : previous_(currentCanvas) {
    // The constructor saves the canvas that was current, so nested scopes unwind to the outer
    // canvas rather than to none.
    currentCanvas = &canvas;
}

DiagramCanvasScope::~DiagramCanvasScope() { currentCanvas = previous_; }

DiagramCanvas& diagramCanvas() {
    if (!currentCanvas) {
        // The message is flushed by hand because abort ends the process without flushing stdio
        // buffers.
        std::fprintf(stderr, "fatal: the diagram is drawn without a diagram canvas\n");
        std::fflush(stderr);
        std::abort();
    }
    return *currentCanvas;
}

}  // namespace tess
