// The diagram driver: preparation, refusals, the layout as data, drawing.
#include <cmath>
#include <map>
#include <set>

#include "diagram/driver/driver.hpp"
#include "diagram/terminals/terminals.hpp"
#include "model/diagram_passes.hpp"
#include "model/globals.hpp"

namespace tess {

namespace {

// Item names for the two ends of the source composite, made by appending the two end marks.
const std::string SOURCE_FIRST = SOURCE_COMPOSITE + "∧";
const std::string SOURCE_SECOND = SOURCE_COMPOSITE + "∨";

// Every item, the last included, is followed by "|": {A, B} gives "A|B|".
std::string joinItems(const TextList& items) {
    std::string line;
    for (const std::string& item : items) line += item + "|";
    return line;
}

// Drops every item that names a terminal post; a net line left with no item
// goes from the list.
void dropTerminalPosts(NetLines& netLines) {
    // Lines are rebuilt into a fresh list and copied back, so netLines is not changed while it is
    // being walked.
    NetLines kept("netLines");
    for (const std::string& line : netLines) {
        TextList items("items");
        for (const std::string& item : netItems(line))
            if (!containsText(item, "接线柱")) items.append(item);
        if (!items.empty()) kept.append(joinItems(items));
    }
    netLines.assignFrom(kept);
}

// 1-based index of the first net line holding the item, or 0 if none does.
long lineHolding(const NetLines& netLines, const std::string& item) {
    for (long i = 1; i <= netLines.size(); ++i)
        if (netHasItem(netLines[i], item)) return i;
    return 0;
}

// Only the layout and the message are set; every other field keeps its default.
DiagramPlan refused(const std::string& message) {
    DiagramPlan plan;
    plan.layout = DiagramLayout::Refused;
    plan.refusal = message;
    return plan;
}

// A refusal after the reduction keeps the net lines it was left with.
DiagramPlan refused(const std::string& message, const NetLines& netLines) {
    DiagramPlan plan = refused(message);
    plan.netLines.assignFrom(netLines);
    return plan;
}

// Subtracting 1e-9 stops a value a rounding error above a whole number from going up:
// 300.0000000001 gives 300, while 300.5 gives 301.
int ceilToInt(double v) { return static_cast<int>(std::ceil(v - 1e-9)); }

// A canvas that keeps nothing: the driver's trial drawing.
class DiscardingCanvas : public DiagramCanvas {
public:
    void setPenWidth(int) override {}
    void setPenColour(ui::Colour) override {}
    void setTextColour(ui::Colour) override {}
    void setFontName(const std::string&) override {}
    void setFontSize(int) override {}
    void line(int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void drawInteger(int, int, int) override {}
    void drawText(int, int, const std::string&) override {}
    void drawSymbolPicture(int, int, int) override {}
};

// Whether drawing the plan shows some part and every part of the unreduced
// net lines exactly once. The source and the switches folded into its row
// are left aside: the layout draws that row once, twice (shorted) or not at
// all (open).
bool drawsEveryPartOnce(const DiagramPlan& plan, const NetLines& unreducedNetLines) {
    std::map<std::string, int> drawn;
    {
        // renderDiagramPlan takes the plan by non-const reference, so the trial works on a copy.
        // The scopes inside this block end before the counts are read.
        DiagramPlan trial = plan;
        DiscardingCanvas canvas;
        DiagramCanvasScope scope(canvas);
        // Each call of this callback during the trial adds one to the count for the item's part
        // name.
        PartSymbolScope symbols([&drawn](const std::string& item, int32_t, int32_t, int32_t,
                                         const std::string&) { ++drawn[partNameOf(item)]; });
        renderDiagramPlan(trial, canvas);
    }
    if (drawn.empty()) return false;
    std::set<std::string> sourceRow;
    // The source row's members are the pieces of the first composite record's structure, split at
    // each "*".
    for (const std::string& member : splitText(plan.compositeTable[1].structure, "*"))
        sourceRow.insert(partNameOf(member));
    TextList parts("partNames");
    listPartNames(unreducedNetLines, parts);
    // Reading drawn[part] inserts 0 for a part never drawn, so a missing part (0) and a doubled
    // one (2) both fail.
    for (const std::string& part : parts)
        if (!sourceRow.count(part) && drawn[part] != 1) return false;
    return true;
}

}  // namespace

// Keeps only lines with more than one item. Returns 1 when any line went and 0 otherwise, never a
// count.
int dropLoneTerminals(NetLines& netLines) {
    NetLines kept("netLines");
    for (const std::string& line : netLines)
        if (netItems(line).size() > 1) kept.append(line);
    const int dropped = kept.size() < netLines.size() ? 1 : 0;
    netLines.assignFrom(kept);
    return dropped;
}

// Works on a copy of the wires, so the caller's table is untouched, then builds the net lines and
// prunes and marks them in this order. The lone-terminal pass runs again after markBlockPosts,
// keepSourceNets and classifyFourPostParts. The lines are saved as unreducedNetLines before
// buildSourceComposite starts the reduction state from zero.
void prepareDiagramNets(const Table<WireRecord>& wires, DiagramNets& nets) {
    // The two ends of a rheostat's slider bar are one post.
    Table<WireRecord> copy("wires");
    copy.assignFrom(wires);
    for (WireRecord& wire : copy) {
        wire.endA = replaceAll(wire.endA, "右∧", "左∨");
        wire.endB = replaceAll(wire.endB, "右∧", "左∨");
    }
    nets.netLines.clear();
    buildNets(copy, nets.netLines);
    dropTerminalPosts(nets.netLines);
    dropLoneTerminals(nets.netLines);
    markBlockPosts(nets.netLines);
    keepSourceNets(nets.netLines);
    // postUsages is not local; clearing it makes each preparation start from an empty table.
    postUsages.clear();
    classifyFourPostParts(nets.netLines, postUsages);
    dropLoneTerminals(nets.netLines);
    nets.unreducedNetLines.assignFrom(nets.netLines);
    nets.compositeTable.clear();
    nets.compositeCounter = 0;
    nets.freeCircuits.clear();
    buildSourceComposite(nets.netLines, nets.compositeTable, nets.compositeCounter);
}

DiagramPlan planCircuitDiagram(const Table<WireRecord>& wires, double emf, int32_t polarity,
                               int32_t sourceType, int32_t sourcePolarity,
                               const ReductionPasses& passes) {
    // A source whose EMF is zero within REAL_TOLERANCE is refused before any net work.
    if (std::fabs(emf) <= REAL_TOLERANCE) return refused(NO_SOURCE_MESSAGE);

    DiagramNets nets;
    prepareDiagramNets(wires, nets);
    // Nothing wired to the source, or only switches that its row takes in
    // and whose far posts lead nowhere: the source is in no circuit.
    bool wired = false;
    for (const std::string& line : nets.netLines) wired = wired || !line.empty();
    if (!wired) return refused(SOURCE_NOT_WIRED_MESSAGE);
    reductionLoop(nets.netLines, nets.compositeTable, nets.compositeCounter, nets.freeCircuits, passes);
    // After the reduction at most two net lines may remain; the refusal carries what is left.
    if (nets.netLines.size() > 2) return refused(TOO_COMPLEX_MESSAGE, nets.netLines);

    DiagramPlan plan;
    plan.netLines.assignFrom(nets.netLines);
    FreeCircuitList drawList("freeCircuitDrawList");
    reverseFreeCircuits(nets.freeCircuits, drawList);
    findFreeCircuitAnchors(drawList, nets.unreducedNetLines, nets.compositeTable,
                           plan.freeCircuitAnchors);

    const NetLines& nl = nets.netLines;
    const CompositeTable& table = nets.compositeTable;
    const bool bare = hasBareSourceLine(nl) != 0;
    bool bothInOne = false;
    bool allPairs = nl.size() == 2;
    for (const std::string& line : nl) {
        bothInOne = bothInOne || (netHasItem(line, SOURCE_FIRST) && netHasItem(line, SOURCE_SECOND));
        allPairs = allPairs && netItems(line).size() == 2;
    }
    // Normal needs exactly two lines of two items each, no bare source line, and no line holding
    // both source ends. Any line with both ends gives Shorted, whatever else holds. Everything
    // else is Open, which adds no row and draws only the free circuits.
    if (!bare && allPairs && !bothInOne)
        plan.layout = DiagramLayout::Normal;
    else if (bothInOne)
        plan.layout = DiagramLayout::Shorted;
    else
        plan.layout = DiagramLayout::Open;

    // Settings that give no direction draw nothing in the row; its place is
    // kept as for a forward row.
    const bool forward = sourceDirection(polarity, sourceType, sourcePolarity) != SourceDirection::Reversed;
    const std::string sourceItem = forward ? SOURCE_FIRST : SOURCE_SECOND;

    const double UX = DIAGRAM_UNIT_X, UY = DIAGRAM_UNIT_Y, M = DIAGRAM_MARGIN;
    const double sourceWidth = widthCellsOf(SOURCE_COMPOSITE, table) * UX;
    double rowsWidth = 0;  // width of the main item and the source row
    double bottom = M;
    double freeTop = M;

    if (plan.layout == DiagramLayout::Normal) {
        // The main item is the other end of the source's node; its own other
        // end must stand with the source's other end.
        const long sourceLine = lineHolding(nl, sourceItem);
        const std::string main = otherOfPair(sourceItem, netItems(nl[sourceLine]));
        const std::string& otherLine = nl[sourceLine == 1 ? 2 : 1];
        // Both other ends must share the second line, closing the loop; otherwise the plan is
        // refused as too complex.
        if (!netHasItem(otherLine, otherEnd(main)) || !netHasItem(otherLine, otherEnd(sourceItem)))
            return refused(TOO_COMPLEX_MESSAGE, nl);
        const double hm = heightCellsOf(partNameOf(main), table) * UY;
        rowsWidth = maxOfTwo(widthCellsOf(partNameOf(main), table) * UX, sourceWidth);
        // The source row sits half a unit below the main item and is one unit tall; side wires
        // join the left and right ends of both at their mid-heights. Example: M = 10, hm = 40 and
        // UY = 20 give ys = 60, wires from y = 30 to 70, bottom 80, and free circuits starting at
        // 90.
        const double ys = M + hm + UY / 2;
        plan.calls.push_back({main, int(M), int(M), rowsWidth, hm, 0});
        plan.calls.push_back({sourceItem, int(M), int(ys), rowsWidth, UY, 0});
        plan.wires.push_back({int(M), int(M + hm / 2), int(M), int(ys + UY / 2)});
        plan.wires.push_back({int(M + rowsWidth), int(M + hm / 2), int(M + rowsWidth), int(ys + UY / 2)});
        bottom = ys + UY;
        freeTop = ys + 3 * UY / 2;
    } else if (plan.layout == DiagramLayout::Shorted) {
        rowsWidth = sourceWidth;
        plan.calls.push_back({sourceItem, int(M), int(M), rowsWidth, UY, 0});
        // The same source item is drawn twice at one place, with marker style 0 and then 1.
        plan.calls.push_back({sourceItem, int(M), int(M), rowsWidth, UY, 1});
        // The loop leaves the row's left end at mid-height, runs below it to the right end and
        // goes back up. With M = 10 and UY = 20, top = 20 and low = 35.
        const int top = int(M + UY / 2), low = int(M + 5 * UY / 4), right = int(M + rowsWidth);
        plan.wires.push_back({int(M), top, int(M), low});
        plan.wires.push_back({int(M), low, right, low});
        plan.wires.push_back({right, low, right, top});
        bottom = M + 5 * UY / 4;
        freeTop = M + 7 * UY / 4;
    }

    // The free circuits, numbered down the left edge.
    double widest = 0;
    double y = freeTop;
    for (long k = 1; k <= drawList.size(); ++k) {
        const FreeCircuit& fc = drawList[k];
        widest = maxOfTwo(widest, fc.widthCells);
        const double h = fc.heightCells * UY;
        // Circuits stack down a column 24 pixels right of the margin. Each has its number at the
        // margin and a ring from M + 22 to M + 27, spanning c - 2 to c + 3 around c, the floored
        // mid-height. Consecutive circuits are UY/4 apart.
        plan.calls.push_back({fc.attachTerminal, int(M + 24), int(y), fc.widthCells * UX, h, 0});
        const int c = floorDown(y + h / 2);
        plan.labels.push_back({int(k), int(M), c - 8, {int(M + 22), c - 2, int(M + 27), c + 3}});
        // The ring's lower edge counts too, as it can pass a short circuit's bottom.
        bottom = std::max({bottom, y + h, double(c + 3)});
        y += h + UY / 4;
    }

    // With no free circuits the column adds no width; otherwise it takes 24 pixels for the labels
    // plus the widest circuit.
    const double freeWidth = drawList.empty() ? 0.0 : 24 + widest * UX;
    // Two margins plus 2 pixels around the wider of the rows and the free column, rounded up and
    // never under DIAGRAM_MIN_WIDTH.
    plan.canvasWidth = std::max(DIAGRAM_MIN_WIDTH, ceilToInt(2 * M + 2 + std::max(rowsWidth, freeWidth)));
    plan.canvasHeight = std::max(DIAGRAM_MIN_HEIGHT, ceilToInt(bottom + M));
    plan.compositeTable.assignFrom(table);
    // The trial drawing comes last, once the table, calls and sizes it relies on are all in the
    // plan.
    if (!drawsEveryPartOnce(plan, nets.unreducedNetLines)) return refused(INCOMPLETE_MESSAGE, nl);
    return plan;
}

// Plans from the global wire table and source settings.
DiagramPlan planCircuitDiagram() {
    return planCircuitDiagram(wireTable, sourceEmf, diagramPolarity, sourceTypeCopy, sourcePolarityCopy);
}

void renderDiagramPlan(DiagramPlan& plan, DiagramCanvas& canvas, const DiagramItemDrawer& drawer) {
    // Free-circuit calls are pushed last, one per label, so call firstFree + j pairs with label j.
    // Each number is drawn just after its circuit.
    const size_t firstFree = plan.calls.size() - plan.labels.size();
    for (size_t i = 0; i < plan.calls.size(); ++i) {
        const DiagramItemCall& call = plan.calls[i];
        drawer(call.item, plan.freeCircuitAnchors, plan.compositeTable, call.x, call.y, call.w, call.h,
               call.markerStyle);
        if (i < firstFree) continue;
        const FreeCircuitLabel& label = plan.labels[i - firstFree];
        // Colour and font are set again for each label, as drawer calls come between labels.
        canvas.setPenColour(0);
        canvas.setTextColour(0);
        canvas.setFontName("Arial");
        canvas.setFontSize(9);
        canvas.drawInteger(label.x, label.y, label.number);
        canvas.ellipse(label.ring.x1, label.ring.y1, label.ring.x2, label.ring.y2);
    }
    // Wires are drawn after every item.
    if (plan.wires.empty()) return;
    canvas.setPenColour(0);
    canvas.setPenWidth(0);
    for (const DiagramLine& wire : plan.wires) canvas.line(wire.x1, wire.y1, wire.x2, wire.y2);
}

// Returns the refusal message without touching the surface, or an empty string once drawn. The
// canvas is sized to the plan before drawing.
std::string drawCircuitDiagram(DiagramSurface& surface, const DiagramItemDrawer& drawer) {
    DiagramPlan plan = planCircuitDiagram();
    if (plan.layout == DiagramLayout::Refused) return plan.refusal;
    surface.resetCanvas(plan.canvasWidth, plan.canvasHeight);
    DiagramCanvas& canvas = surface.diagramCanvas();
    DiagramCanvasScope scope(canvas);
    renderDiagramPlan(plan, canvas, drawer);
    return "";
}

}  // namespace tess
