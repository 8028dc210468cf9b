// The bench redraw: parts with their labels, wires, free wires, the
// multimeter and the wire in progress, drawn off-screen and copied to the
// screen in one step; then the hint box.
#include "bench/renderer.hpp"

#include <utility>

#include "bench/bench.hpp"
#include "model/globals.hpp"
#include "model/text.hpp"

namespace tess {

ui::Canvas* benchBackCanvas = nullptr;
ui::CanvasView* benchView = nullptr;
ui::RichEdit* hintBox = nullptr;

namespace {

std::function<void()>& clearExperimentHook() {
    static std::function<void()> hook;
    return hook;
}

// Labels all in ASCII are written larger than Chinese ones.
void drawLabel(ui::Canvas& canvas, const ComponentRecord& part) {
    canvas.setFontSize(part.labelIsAscii == 1 ? 11 : 9);
    const WirePoint at = labelPosition(part);
    canvas.drawText(at.x, at.y, part.label);
}

// The wires of a table, each in its own colour; probe contacts have no points.
void drawWires(ui::Canvas& canvas, const Table<WireRecord>& wires) {
    for (const WireRecord& wire : wires) {
        if (wire.points.empty()) continue;
        canvas.setPenColour(static_cast<ui::Colour>(wire.colour));
        drawPath(canvas, wire.points.items());
    }
}

// A hint that names neither a hint nor an error gets the hint prefix.
void prefixHint(std::string& text) {
    if (!text.empty() && !containsText(text, "提示：") && !containsText(text, "错误："))
        text = "提示：" + text;
}

}  // namespace

WirePoint labelPosition(const ComponentRecord& part) {
    if (part.kind == "电源") return {part.x + 22, part.y - 35};
    if (part.kind == "开关" || part.kind == "双掷") return {part.x + 7, part.y - 12};
    if (part.kind == "电阻") return {part.x + 30, part.y - 20};
    return {part.x, part.y - 12};
}

void drawPath(ui::Canvas& canvas, const std::vector<WirePoint>& points) {
    for (size_t i = 1; i < points.size(); ++i)
        canvas.line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void setClearExperimentHook(std::function<void()> hook) { clearExperimentHook() = std::move(hook); }

void showHint(const std::string& text) {
    if (hintBox != nullptr && hintBox->text() != text) hintBox->setText(text);
}

void redrawBench(int hintFlag) {
    if (benchBackCanvas != nullptr) benchBackCanvas->clear();
    if (componentTable.empty()) {
        if (clearExperimentHook()) clearExperimentHook()();
        return;
    }
    if (benchBackCanvas == nullptr) return;
    ui::Canvas& canvas = *benchBackCanvas;

    // Placing order is drawing order: a later part lies over an earlier one
    // and over its label.
    MeterTexts texts;
    for (ComponentRecord& part : componentTable) {
        drawBenchPart(canvas, part, hintFlag, texts);
        if (labelsShown == 1) drawLabel(canvas, part);
    }

    canvas.setPenWidth(wireWidth);
    drawWires(canvas, wireTable);
    drawWires(canvas, freeWireTable);

    // The multimeter and its leads lie over every wire.
    if (multimeterIndex > 0) {
        if (hintFlag == 1) texts.multimeterText = multimeterReadingText(componentTable[multimeterIndex]);
        drawBenchMultimeter(canvas);
        if (hintFlag == 1 && multimeterWindowOpen == 1 && drawMultimeterWindowRoutine != nullptr)
            drawMultimeterWindowRoutine();
    }

    if (wiringActive == 1) {
        canvas.setPenWidth(wireWidth);
        canvas.setPenColour(static_cast<ui::Colour>(wireColour));
        drawPath(canvas, wiringPath.items());
    }

    if (benchView != nullptr) canvas.copyTo(benchView->canvas());

    if (hintFlag == 1) {
        hintText += texts.voltmeterTexts + texts.galvanometerTexts + texts.ammeterTexts + texts.multimeterText;
        prefixHint(hintText);
    }
    showHint(hintText);
}

}  // namespace tess
