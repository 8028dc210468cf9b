// The circuit diagram's driver: from the bench wiring to a finished drawing.
//
// drawCircuitDiagram copies the wiring into net lines, prepares them (block
// posts, the source's nodes, four-post parts, the source composite), folds
// them with reductionLoop until one part hangs on the source, refuses what it
// cannot draw, and draws the main circuit, the source row and the free
// circuits. Everything here works on copies: no bench table changes.
//
// The steps are public so that tests can run them one at a time:
//   prepareDiagramNets -> reductionLoop -> planCircuitDiagram -> renderDiagramPlan
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "diagram/drawing/drawing.hpp"
#include "model/composite.hpp"
#include "model/nets.hpp"
#include "model/passes.hpp"
#include "model/records.hpp"

namespace tess {

// ---------------------------------------------------------------------------
// One three-terminal block and its hanging parts

// Folds one three-terminal block with the parts that hang on its posts into a
// two-terminal composite (types α ε γ β ζ ☆ △ ◇ ★ ▲ ◆ ≮ ∪ ∝ ≌ ≯ ∩ ∞ ∽). After
// every fold the blocks are listed afresh, so one call may fold several
// blocks. Emptied net lines stay "". Returns 1 when it folded anything.
int reduceSingleBlock(NetLines& netLines, CompositeTable& compositeTable,
                      int32_t& compositeCounter);

// ---------------------------------------------------------------------------
// The reduction loop

using DiagramPass =
    std::function<int(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter)>;
using DiagramPrunePass =
    std::function<int(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter,
                      FreeCircuitList& freeCircuits)>;

// The passes of one cycle: the nine that run every time, in order, then the
// three fallbacks that run one after another only while everything before
// them gave 0.
struct ReductionPasses {
    std::vector<DiagramPass> everyCycle;
    DiagramPrunePass prune;
    DiagramPass joinComposites;
    DiagramPass bridge;
};

// The diagram's passes: series, parallel, block joins, single block, block
// pair, self-loop, dangling fan, block hangers, regrouped hangers; then
// pruning, composite joins and the bridge. The diagram's pruning first drops
// every net line left holding one terminal (dropLoneTerminals): a fold can
// leave a composite's far end alone in its node, and the group then hangs by
// its other end, so it is pruned and drawn as a free circuit like a single
// part hanging by one end.
ReductionPasses diagramReductionPasses();

// Runs cycles of the passes until a cycle changes nothing. Pruned parts are
// appended to freeCircuits.
void reductionLoop(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter,
                   FreeCircuitList& freeCircuits,
                   const ReductionPasses& passes = diagramReductionPasses());

// ---------------------------------------------------------------------------
// Preparing the net lines

// The diagram's own tables for one drawing.
struct DiagramNets {
    NetLines netLines{"netLines"};
    NetLines unreducedNetLines{"unreducedNetLines"};
    CompositeTable compositeTable{"compositeTable"};
    int32_t compositeCounter = 0;
    FreeCircuitList freeCircuits{"freeCircuits"};
};

// A terminal alone in its node reaches nothing: the node goes, as if the
// terminal's wire were not there, and its part hangs by its other end. This
// is how a wire parked on a terminal post ends, how a rheostat or
// double-throw switch ends whose posts on one side are joined only to each
// other, and how a folded group ends whose far end leads nowhere. Empty net
// lines go too. Returns 1 when it dropped anything.
int dropLoneTerminals(NetLines& netLines);

// Builds the net lines of a copy of the wires ("右∧" read as "左∨"), drops the
// terminal posts (接线柱) and then every node left with one terminal, marks the
// block posts, keeps the source's nodes, refills the global postUsages, drops
// the nodes that the four-post parts' renames leave with one terminal, keeps
// the unreduced copy and builds the source composite "拟电源1" (record 1).
void prepareDiagramNets(const Table<WireRecord>& wires, DiagramNets& nets);

// ---------------------------------------------------------------------------
// Planning and drawing

// Pixels per cell and the margin round the drawing.
inline constexpr int DIAGRAM_UNIT_X = 96;
inline constexpr int DIAGRAM_UNIT_Y = 56;
inline constexpr int DIAGRAM_MARGIN = 30;
inline constexpr int DIAGRAM_MIN_WIDTH = 360;
inline constexpr int DIAGRAM_MIN_HEIGHT = 200;

// The messages of a refused drawing.
inline const std::string NO_SOURCE_MESSAGE = "没有电源或电源电动势为零，不画电路图。";
inline const std::string SOURCE_NOT_WIRED_MESSAGE = "电源没有接入电路，不画电路图。";
inline const std::string TOO_COMPLEX_MESSAGE = "电路过于复杂，无法画出电路图。";
// A drawing that would show no part, or would leave out (or draw twice) a
// part of the source's circuit, is refused rather than shown incomplete.
inline const std::string INCOMPLETE_MESSAGE = "无法画出电路中的全部元件，不画电路图。";

enum class DiagramLayout {
    Refused,
    Normal,   // the main item above the source row, joined by two loop wires
    Shorted,  // only the source loop is left: the row twice and a short wire
    Open,     // the source is in no loop: only the free circuits
};

// One call of drawDiagramItem.
struct DiagramItemCall {
    std::string item;
    int x = 0, y = 0;
    double w = 0, h = 0;
    int markerStyle = 0;
    bool operator==(const DiagramItemCall&) const = default;
};

struct DiagramLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const DiagramLine&) const = default;
};

// The number of a free circuit, written at (x, y), and its ring.
struct FreeCircuitLabel {
    int number = 0;
    int x = 0, y = 0;
    DiagramLine ring;  // the ellipse's box
    bool operator==(const FreeCircuitLabel&) const = default;
};

// Everything a drawing does, worked out before anything is drawn.
struct DiagramPlan {
    DiagramLayout layout = DiagramLayout::Refused;
    std::string refusal;  // the message when refused
    // The calls, in drawing order; the label of free circuit k follows its call.
    std::vector<DiagramItemCall> calls;
    std::vector<FreeCircuitLabel> labels;  // label k-1 belongs to call (calls.size() - n + k - 1)
    std::vector<DiagramLine> wires;        // drawn after every call
    int canvasWidth = 0;
    int canvasHeight = 0;
    // What the calls read: the folded tables, and one anchor per free circuit.
    CompositeTable compositeTable{"compositeTable"};
    TextList freeCircuitAnchors{"freeCircuitAnchors"};
    // The net lines left after the reduction, also when the plan was refused
    // after it; for tests and messages.
    NetLines netLines{"netLines"};
};

// Runs the whole driver up to the drawing on the given wires and settings,
// folding with the given passes. It reads componentTable (for postUsages)
// and writes only postUsages. Before it hands a plan back it draws it once on
// a canvas that keeps nothing and refuses it when a part of the source's
// circuit outside the source row is not drawn exactly once, or when nothing
// at all would be drawn.
DiagramPlan planCircuitDiagram(const Table<WireRecord>& wires, double emf, int32_t polarity,
                               int32_t sourceType, int32_t sourcePolarity,
                               const ReductionPasses& passes = diagramReductionPasses());

// The same on the bench's own tables and settings.
DiagramPlan planCircuitDiagram();

// What draws one item: drawDiagramItem or a test's stand-in.
using DiagramItemDrawer = std::function<void(
    const std::string& item, TextList& freeCircuitAnchors, const CompositeTable& compositeTable,
    int32_t x, int32_t y, double w, double h, int32_t markerStyle)>;

// drawDiagramItem with postLeadDown and side absent.
DiagramItemDrawer defaultDiagramItemDrawer();

// Draws a plan that was not refused on the canvas (already sized and cleared):
// the calls, each free circuit's number and ring, then the wires.
void renderDiagramPlan(DiagramPlan& plan, DiagramCanvas& canvas,
                       const DiagramItemDrawer& drawer = defaultDiagramItemDrawer());

// Where the driver draws: the window's canvas.
class DiagramSurface {
public:
    virtual ~DiagramSurface() = default;
    // Sizes the canvas and clears it to white.
    virtual void resetCanvas(int width, int height) = 0;
    virtual DiagramCanvas& diagramCanvas() = 0;
};

// The driver: plans the diagram from the bench and draws it on the surface.
// Returns "" when it drew, else the message of the refusal (nothing drawn;
// the caller tells the user).
std::string drawCircuitDiagram(DiagramSurface& surface,
                               const DiagramItemDrawer& drawer = defaultDiagramItemDrawer());

}  // namespace tess
