// A diagram canvas for tests: it records every call in order, each with the
// pen width, colours and font that are current once the call is made.
//
//   RecordingCanvas canvas;
//   DiagramCanvasScope scope(canvas);
//   drawDiagramItem(...);
//   canvas.lines(), canvas.ofKind(CanvasCall::Ellipse), canvas.calls ...
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "diagram/drawing/drawing.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess::testing {

struct CanvasCall {
    enum Kind { PenWidth, PenColour, TextColour, FontName, FontSize, Line, Ellipse, Integer, Text, Symbol };
    Kind kind = Line;
    // Line and Ellipse: x1, y1, x2, y2. Integer: x, y, value. Text: x, y.
    // Symbol: x, y, picture number. Setters: the value in a.
    int a = 0, b = 0, c = 0, d = 0;
    std::string text;  // Text and FontName
    // The canvas state once the call is made.
    int penWidth = 1;
    ui::Colour penColour = 0;
    ui::Colour textColour = 0;
    std::string fontName = "Arial";
    int fontSize = 9;
};

inline std::ostream& operator<<(std::ostream& out, const CanvasCall& call) {
    static const char* names[] = {"penWidth", "penColour", "textColour", "fontName", "fontSize",
                                  "line",     "ellipse",   "integer",    "text",     "symbol"};
    out << names[call.kind] << "(" << call.a << ", " << call.b << ", " << call.c << ", " << call.d;
    if (!call.text.empty()) out << ", \"" << gbkToUtf8(call.text) << "\"";
    return out << ") pen " << call.penWidth << "/" << std::hex << call.penColour << " text "
               << call.textColour << std::dec << " font " << gbkToUtf8(call.fontName) << " " << call.fontSize;
}

class RecordingCanvas : public DiagramCanvas {
public:
    // The state of a new ui canvas: pen width 1, black, "Arial" 9.
    int penWidth = 1;
    ui::Colour penColour = 0;
    ui::Colour textColour = 0;
    std::string fontName = "Arial";
    int fontSize = 9;
    std::vector<CanvasCall> calls;

    void setPenWidth(int width) override {
        penWidth = width;
        add(CanvasCall::PenWidth, width);
    }
    void setPenColour(ui::Colour colour) override {
        penColour = colour;
        add(CanvasCall::PenColour, static_cast<int>(colour));
    }
    void setTextColour(ui::Colour colour) override {
        textColour = colour;
        add(CanvasCall::TextColour, static_cast<int>(colour));
    }
    void setFontName(const std::string& name) override {
        fontName = name;
        add(CanvasCall::FontName, 0, 0, 0, 0, name);
    }
    void setFontSize(int points) override {
        fontSize = points;
        add(CanvasCall::FontSize, points);
    }
    void line(int x1, int y1, int x2, int y2) override { add(CanvasCall::Line, x1, y1, x2, y2); }
    void ellipse(int x1, int y1, int x2, int y2) override { add(CanvasCall::Ellipse, x1, y1, x2, y2); }
    void drawInteger(int x, int y, int value) override { add(CanvasCall::Integer, x, y, value); }
    void drawText(int x, int y, const std::string& text) override { add(CanvasCall::Text, x, y, 0, 0, text); }
    void drawSymbolPicture(int number, int x, int y) override { add(CanvasCall::Symbol, x, y, number); }

    // The calls of one kind, in order.
    std::vector<CanvasCall> ofKind(CanvasCall::Kind kind) const {
        std::vector<CanvasCall> out;
        for (const CanvasCall& call : calls)
            if (call.kind == kind) out.push_back(call);
        return out;
    }
    std::vector<CanvasCall> lines() const { return ofKind(CanvasCall::Line); }

private:
    void add(CanvasCall::Kind kind, int a, int b = 0, int c = 0, int d = 0, std::string text = {}) {
        calls.push_back(
            {kind, a, b, c, d, std::move(text), penWidth, penColour, textColour, fontName, fontSize});
    }
};

}  // namespace tess::testing
