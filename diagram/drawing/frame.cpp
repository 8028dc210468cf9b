// The frame of drawDiagramItem: record lookup, the leaf (leads, symbol,
// free-circuit markers) and the hand-over of a composite to its layout.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "diagram/drawing/layout.hpp"
#include "model/globals.hpp"
#include "model/nets.hpp"

namespace tess {

// Adding 1e-12 lets a value that rounding left just below an integer, such as 2.9999999999999996,
// count as 3, while 2.5 still gives 2 and -0.5 gives -1.
int floorDown(double v) { return static_cast<int>(std::floor(v + 1e-12)); }

namespace {

constexpr ui::Colour MARKER_GREY = 0xC0C0C0;

// Callers use this for a record that cannot be drawn; the message names the composite before the
// process aborts.
[[noreturn]] void fatalRecord(const std::string& name, const char* what) {
    std::fprintf(stderr, "fatal: the composite %s %s\n", name.c_str(), what);
    std::fflush(stderr);
    std::abort();
}

// Rejects NaN, infinities, zero, negatives and anything not above REAL_TOLERANCE, because the
// frame divides w and h by the cells.
bool usableCells(double cells) { return std::isfinite(cells) && cells > REAL_TOLERANCE; }

// How deep drawDiagramItem calls are nested right now.
long drawingDepth = 0;

struct DepthGuard {
    // Each nested drawDiagramItem adds one level. With n records and no cycle, a chain can pass
    // through at most n composites and then one leaf. A depth above n + 1 therefore means a record
    // reaches itself, and drawing aborts instead of recursing without end.
    DepthGuard(const DiagramFrame& frame, const CompositeTable& table) {
        if (++drawingDepth > table.size() + 1)
            fatalRecord(frame.name, "nests deeper than the composite table");
    }
    // The count also drops on the early return taken for a leaf.
    ~DepthGuard() { --drawingDepth; }
};

// The layouts' children are drawn by recursion, their wires and dots on the
// diagram canvas.
class RecursiveSink : public LayoutSink {
public:
    RecursiveSink(TextList& anchors, const CompositeTable& table, int32_t markerStyle)
        : anchors_(anchors), table_(table), markerStyle_(markerStyle) {}

    void child(const ChildDraw& d) override {
        drawDiagramItem(d.item, anchors_, table_, d.x, d.y, d.w, d.h, markerStyle_, d.postLeadDown, d.side);
        // A child's drawing can change the pen width, so the next wire sets width 0 again.
        thinPen_ = false;
    }
    void line(int x1, int y1, int x2, int y2) override {
        DiagramCanvas& canvas = diagramCanvas();
        // Width 0 is set once per run of wires, not once per wire.
        if (!thinPen_) canvas.setPenWidth(0);
        thinPen_ = true;
        canvas.line(x1, y1, x2, y2);
    }
    void dot(int x, int y) override {
        junctionDot(x, y);
        // junctionDot ends at width 0, so the wire after a dot does not need to set it.
        thinPen_ = true;
    }

private:
    TextList& anchors_;
    const CompositeTable& table_;
    int32_t markerStyle_;
    bool thinPen_ = false;
};

// Whether the part stays a three-post block: the first post usage with its
// id has mode 0.
bool hasMiddlePostLead(const std::string& name) {
    // Only the first usage record with this id counts. Mode 0 gives true and any other mode gives
    // false. A part with no usage record also gives false.
    for (const PostUsageRecord& usage : postUsages)
        if (usage.partId == name) return usage.usageMode == 0;
    return false;
}

void greyPen(DiagramCanvas& canvas) {
    // The grey pen also resets the width to 0; blackPen changes only the colours.
    canvas.setPenWidth(0);
    canvas.setPenColour(MARKER_GREY);
    canvas.setTextColour(MARKER_GREY);
}

void blackPen(DiagramCanvas& canvas) {
    canvas.setPenColour(0);
    canvas.setTextColour(0);
}

struct Leaf {
    const DiagramFrame& f;
    int cx, cy;
    bool middleLead;
};

// Marker k on a two-terminal leaf for the terminal name t; false when the
// name is not one of the leaf's or the style draws nothing.
bool partMarker(const Leaf& leaf, const std::string& t, long k) {
    const DiagramFrame& f = leaf.f;
    std::string mark;
    // The terminal must be the leaf's name followed by ∧ or ∨. The end whose mark matches the
    // item's own last two bytes is drawn at the left (e = -1), and the other end at the right.
    if (t == f.name + "∧")
        mark = "∧";
    else if (t == f.name + "∨")
        mark = "∨";
    else
        return false;
    const double e = mark == f.mark ? -1.0 : 1.0;  // left end or right end
    DiagramCanvas& canvas = diagramCanvas();
    const int cx = leaf.cx, cy = leaf.cy;
    if (f.markerStyle == 0) {
        greyPen(canvas);
        // Style 0 draws a grey stub 10 pixels up at three eighths of the width from the centre,
        // with a circle on top and the number above it. With cx 100 and w 80, the left stub is at
        // x 70.
        const double p = cx + e * 3 * (f.w / 8);
        canvas.line(floorDown(p), cy, floorDown(p), cy - 10);
        canvas.ellipse(floorDown(p - 2), cy - 13, floorDown(p + 3), cy - 8);
        canvas.drawInteger(floorDown(p - 2), cy - 25, static_cast<int>(k));
        blackPen(canvas);
        return true;
    }
    if (f.markerStyle == 1) {
        blackPen(canvas);
        canvas.setPenWidth(0);
        // Style 1 draws a black circle on the lead end at half the width from the centre, with the
        // number above it. With cx 100 and w 80, the right circle spans x 138 to 143.
        const double q = cx + e * f.w / 2;
        canvas.ellipse(floorDown(q - 2), cy - 2, floorDown(q + 3), cy + 3);
        canvas.drawInteger(floorDown(q - 2), cy - 14, static_cast<int>(k));
        return true;
    }
    return false;
}

// The grey stub going down left of the centre or up right of it.
void postMarker(const Leaf& leaf, bool leftDown, long k) {
    DiagramCanvas& canvas = diagramCanvas();
    const int cy = leaf.cy;
    greyPen(canvas);
    // The left stub hangs down with its number to the right below the lead. The right stub stands
    // up with its number to the right above the lead.
    if (leftDown) {
        const double p = leaf.cx - 3 * (leaf.f.w / 8);
        canvas.line(floorDown(p), cy, floorDown(p), cy + 10);
        canvas.ellipse(floorDown(p - 2), cy + 8, floorDown(p + 3), cy + 13);
        canvas.drawInteger(floorDown(p + 4), cy + 2, static_cast<int>(k));
    } else {
        const double p = leaf.cx + 3 * (leaf.f.w / 8);
        canvas.line(floorDown(p), cy, floorDown(p), cy - 10);
        canvas.ellipse(floorDown(p - 2), cy - 13, floorDown(p + 3), cy - 8);
        canvas.drawInteger(floorDown(p + 4), cy - 16, static_cast<int>(k));
    }
    blackPen(canvas);
}

// Marker k on a three-post leaf for the terminal name t.
bool blockMarker(const Leaf& leaf, const std::string& t, long k) {
    const DiagramFrame& f = leaf.f;
    const int cx = leaf.cx, cy = leaf.cy;
    if (t == f.name + "◎") {
        // The ◎ marker sits on the middle lead, a third of the height above the centre for 0 or
        // below it for 1. Any other postLeadDown draws nothing and leaves the entry as it was.
        if (f.postLeadDown != 0 && f.postLeadDown != 1) return false;
        const double q = f.postLeadDown == 0 ? cy - f.h / 3 : cy + f.h / 3;
        DiagramCanvas& canvas = diagramCanvas();
        greyPen(canvas);
        canvas.line(cx, floorDown(q), cx + 10, floorDown(q));
        canvas.ellipse(cx + 8, floorDown(q - 2), cx + 13, floorDown(q + 3));
        canvas.drawInteger(cx + 15, floorDown(q), static_cast<int>(k));
        blackPen(canvas);
        return true;
    }
    const bool left = t == f.name + "○";
    if (!left && t != f.name + "●") return false;
    // Without 左 or 右 the outer posts cannot be placed, so the entry is left for another leaf.
    if (f.side != "左" && f.side != "右") return false;
    // ○ drawn at the left end gets the left-down marker, at the right end the
    // right-up one; ● the other way round.
    postMarker(leaf, left == (f.side == "左"), k);
    return true;
}

void drawLeaf(const DiagramFrame& f, TextList& anchors) {
    DiagramCanvas& canvas = diagramCanvas();
    const Leaf leaf{f, floorDown(f.x + f.w / 2), floorDown(f.y + f.h / 2), hasMiddlePostLead(f.name)};
    const int cx = leaf.cx, cy = leaf.cy;
    canvas.setPenColour(0);
    canvas.setPenWidth(0);
    canvas.line(f.x, cy, cx - 15, cy);
    // The leads stop 15 pixels either side of the centre, leaving 30 pixels for the symbol. The
    // extra pixel on the right end makes up for the thin pen leaving out a line's end pixel.
    canvas.line(cx + 15, cy, static_cast<int>(f.x + f.w + 1), cy);
    if (leaf.middleLead) {
        // The middle lead runs from the top edge to 10 above the centre, or from the bottom edge
        // to 10 below it.
        if (f.postLeadDown == 0)
            canvas.line(cx, f.y, cx, cy - 10);
        else
            canvas.line(cx, static_cast<int>(f.y + f.h), cx, cy + 10);
    }
    // The symbol comes before the markers so the grey markers lie on top of it. This call goes
    // through any active PartSymbolScope.
    drawLeafSymbol(f.item, cx, cy, f.postLeadDown, f.side);
    anchorMarker(f, anchors, cx, cy, leaf.middleLead);
}

}  // namespace

void anchorMarker(const DiagramFrame& f, TextList& anchors, int cx, int cy, bool middleLead) {
    const Leaf leaf{f, cx, cy, middleLead};
    // Entries are numbered from 1, and k is the number printed. For each entry the names from
    // netItems are tried in order; the first that draws clears the entry, so each entry gives this
    // leaf at most one marker.
    for (long k = 1; k <= anchors.size(); ++k) {
        for (const std::string& t : netItems(anchors[k])) {
            if (middleLead ? blockMarker(leaf, t, k) : partMarker(leaf, t, k)) {
                anchors[k] = "";
                break;
            }
        }
    }
}

void junctionDot(int x, int y) {
    DiagramCanvas& canvas = diagramCanvas();
    canvas.setPenWidth(5);
    // A zero-length line at width 5 makes the round dot, and width 0 is restored for the wires
    // that follow.
    canvas.line(x, y, x, y);
    canvas.setPenWidth(0);
}

namespace {
// Cells of a member, checked as the member's own frame will check them.
double memberCells(const std::string& member, double cells) {
    // A layout asking for a member's cells hits the same fatal check, naming the member, that the
    // member's own frame would apply.
    if (!usableCells(cells)) fatalRecord(partNameOf(member), "has cells that are not positive");
    return cells;
}
}  // namespace

double DiagramFrame::W(long i) const {
    return memberCells(members[i], widthCellsOf(partNameOf(members[i]), *compositeTable));
}
double DiagramFrame::H(long i) const {
    return memberCells(members[i], heightCellsOf(partNameOf(members[i]), *compositeTable));
}

DiagramFrame makeDiagramFrame(const std::string& item, const CompositeTable& compositeTable, int32_t x,
                              int32_t y, double w, double h, int32_t markerStyle, int32_t postLeadDown,
                              const std::string& side) {
    DiagramFrame f;
    f.item = item;
    f.name = partNameOf(item);
    // The last two bytes are the end mark; an item shorter than two bytes is taken whole.
    f.mark = item.size() >= 2 ? item.substr(item.size() - 2) : item;
    f.compositeTable = &compositeTable;
    f.x = x;
    f.y = y;
    f.w = w;
    f.h = h;
    f.markerStyle = markerStyle;
    f.postLeadDown = postLeadDown;
    f.side = side;
    // A name with no record makes the item a leaf. Its cells stay 1, so unitX and unitY equal w
    // and h.
    f.record = compositeNamed(f.name, compositeTable);
    if (f.record) {
        if (!usableCells(f.record->widthCells) || !usableCells(f.record->heightCells))
            fatalRecord(f.name, "has cells that are not positive");
        f.widthCells = f.record->widthCells;
        f.heightCells = f.record->heightCells;
        // With rank 0 the members stay empty, and drawLayout then draws nothing.
        f.typeRank = compositeTypeRank(f.record->structure);
        if (f.typeRank > 0) {
            f.typeChar = typeTable()[f.typeRank - 1].character;
            f.members.assignFrom(splitText(f.record->structure, f.typeChar));
        }
        f.sides.assignFrom(splitText(f.record->side, '+'));
    }
    // For example, w 120 with 3 width cells gives unitX 40.
    f.unitX = w / f.widthCells;
    f.unitY = h / f.heightCells;
    return f;
}

void drawDiagramItem(const std::string& item, TextList& freeCircuitAnchors,
                     const CompositeTable& compositeTable, int32_t x, int32_t y, double w, double h,
                     int32_t markerStyle, int32_t postLeadDown, const std::string& side) {
    const DiagramFrame f =
        makeDiagramFrame(item, compositeTable, x, y, w, h, markerStyle, postLeadDown, side);
    // The guard is built after the frame and lives through drawLayout, so it counts every level of
    // the recursion below this call.
    DepthGuard guard(f, compositeTable);
    if (!f.record) {
        drawLeaf(f, freeCircuitAnchors);
        return;
    }
    RecursiveSink sink(freeCircuitAnchors, compositeTable, markerStyle);
    drawLayout(f, sink);
}

SourceDirection sourceDirection(int32_t polarity, int32_t type, int32_t sourcePolarity) {
    // diagramPolarity 0 or 1 fixes the direction. Only 2 defers to the source's own polarity, and
    // a polarity other than 0 or 1 or a type above 7 is not drawn. For example, type 5 is Forward
    // with polarity 1 and Reversed with 0.
    if (polarity == 0) return SourceDirection::Forward;
    if (polarity == 1) return SourceDirection::Reversed;
    if (polarity != 2 || (sourcePolarity != 0 && sourcePolarity != 1) || type > 7)
        return SourceDirection::NotDrawn;
    // The positive terminal is the ∧ end for types up to 4 and 6; for the
    // types 5 and 7 it lies the other way round.
    const int forwardPolarity = (type == 5 || type == 7) ? 1 : 0;
    return sourcePolarity == forwardPolarity ? SourceDirection::Forward : SourceDirection::Reversed;
}

SourceDirection sourceDirection() {
    return sourceDirection(diagramPolarity, sourceTypeCopy, sourcePolarityCopy);
}

}  // namespace tess
