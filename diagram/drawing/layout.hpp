// Inside the diagram drawing: the frame of one drawDiagramItem call, the sink
// its layout draws into, and the listing a layout builds.
//
// A layout reads the frame (rectangle, units, members and their cells, side
// words) and writes a Listing: child draws, wires and junction dots with
// coordinates in reals. Drawing the listing truncates each coordinate toward
// zero and hands the result to a LayoutSink, which draws the children by
// recursion and the wires on the diagram canvas; tests put a recorder there
// to see one level of a layout. The listing can be drawn mirrored about the
// rectangle's vertical or horizontal centre line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagram/drawing/drawing.hpp"

namespace tess {

// The values one call works with, computed once.
struct DiagramFrame {
    std::string item;
    std::string name;                         // partNameOf(item)
    std::string mark;                         // the item's last two bytes
    const CompositeRecord* record = nullptr;  // nullptr for a leaf
    const CompositeTable* compositeTable = nullptr;
    int32_t x = 0, y = 0;
    double w = 0, h = 0;
    double widthCells = 1, heightCells = 1;  // WC and HC
    double unitX = 0, unitY = 0;             // w / widthCells and h / heightCells (ux, uy)
    int32_t markerStyle = 0;
    int32_t postLeadDown = 0;
    std::string side;              // the side argument of the call
    int typeRank = 0;              // 1 to 181, 0 for a leaf or an unknown structure
    std::string typeChar;          // the compositeType character that selected the layout
    TextList members{"members"};   // the structure split at typeChar
    TextList sides{"side words"};  // the record's side split at "+"

    // Member i, 1-based; a missing member is the fatal index error.
    const std::string& m(long i) const { return members[i]; }
    std::string flip(long i) const { return otherEnd(members[i]); }
    // Side word i of the record.
    const std::string& s(long i) const { return sides[i]; }
    // Cells of member i: widthCellsOf / heightCellsOf of its part name.
    double W(long i) const;
    double H(long i) const;
};

// The frame of a call; fatal for a record whose cells are not positive and
// finite.
DiagramFrame makeDiagramFrame(const std::string& item, const CompositeTable& compositeTable, int32_t x,
                              int32_t y, double w, double h, int32_t markerStyle, int32_t postLeadDown,
                              const std::string& side);

// The free-circuit markers of a leaf centred on (cx, cy): for every entry of
// the anchors, the first of its terminal names that the leaf carries and
// whose case draws gets the entry's number, and the entry becomes "".
void anchorMarker(const DiagramFrame& leaf, TextList& freeCircuitAnchors, int cx, int cy,
                  bool middlePostLead);

// Pen width 5, a zero-length line at (x, y), pen width 0.
void junctionDot(int x, int y);

// One child draw after truncation: drawDiagramItem(item, the anchors, the
// table, x, y, w, h, the markerStyle, postLeadDown, side).
struct ChildDraw {
    std::string item;
    int32_t x = 0, y = 0;
    double w = 0, h = 0;
    int32_t postLeadDown = 0;
    std::string side;
};

// Where a layout's drawing goes.
class LayoutSink {
public:
    virtual ~LayoutSink() = default;
    virtual void child(const ChildDraw& draw) = 0;
    // A black wire, pen width 0.
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // A junction dot: pen width 5, a zero-length line, pen width 0.
    virtual void dot(int x, int y) = 0;
};

// A coordinate of a wire or dot. A real formula (the usual case) follows the
// listing's mirroring; an absolute one stays where it is; one measured from a
// child is the integer x (or y, on the vertical axis) that child is drawn at,
// after any mirroring, plus an offset.
struct Coord {
    double value = 0;
    int from = REAL;  // REAL, ABSOLUTE, or the id of a child
    static constexpr int REAL = 0;
    static constexpr int ABSOLUTE = -1;
    Coord(double v) : value(v) {}  // NOLINT: reals are coordinates
    Coord(double v, int f) : value(v), from(f) {}
    static Coord absolute(double v) { return {v, ABSOLUTE}; }
    static Coord child(int id, double offset) { return {offset, id}; }
};

class Listing {
public:
    // How a child follows a mirror: a two-terminal part is turned end for end
    // by a left-right mirror; a block gets the mirrored side word from a
    // left-right mirror and the other postLeadDown (0 and 1 exchanged) from an
    // up-down mirror; a fixed child is drawn as listed.
    enum Kind { PART, BLOCK, FIXED };

    explicit Listing(const DiagramFrame& frame) : frame_(frame) {}

    // Children: id names the child for Coord::child and for a mirrored order
    // (0 when it is not needed).
    void part(int id, const std::string& item, double X, double Y, double CW, double CH);
    void block(int id, const std::string& item, double X, double Y, double CW, double CH,
               int32_t postLeadDown, const std::string& side);
    void fixed(int id, const std::string& item, double X, double Y, double CW, double CH,
               int32_t postLeadDown = 0, const std::string& side = "");
    void line(Coord x1, Coord y1, Coord x2, Coord y2);
    void dot(Coord x, Coord y);
    // The item's two leads: from its left and right edges at mid-height to
    // the buses a quarter cell in.
    void leads();

    // Draws the listing in its order: mirrored about x + w/2 and/or y + h/2
    // when asked; childOrder, when given, lists the child ids in the order
    // the children are drawn (the wires and dots keep their places).
    void draw(LayoutSink& sink, bool mirrorX = false, bool mirrorY = false,
              const std::vector<int>& childOrder = {}) const;

private:
    struct Op {
        enum { CHILD, LINE, DOT } op = CHILD;
        Kind kind = FIXED;
        int id = 0;
        std::string item, side;
        double X = 0, Y = 0, CW = 0, CH = 0;
        int32_t postLeadDown = 0;
        Coord x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    ChildDraw placed(const Op& op, bool mirrorX, bool mirrorY) const;
    int resolve(const Coord& c, bool horizontal, bool mirrorX, bool mirrorY) const;

    const DiagramFrame& frame_;
    std::vector<Op> ops_;
};

// A layout: draws the composite of the frame.
using LayoutFunction = void (*)(const DiagramFrame& frame, LayoutSink& sink);

// The dispatch table: the 181 type characters in the order they are tested,
// each with its layout (nullptr: the layout draws nothing yet).
struct TypeEntry {
    const char* character;
    LayoutFunction layout;
};
const std::vector<TypeEntry>& typeTable();

// Draws a composite's layout into the sink (nothing for a leaf or a structure
// without a type character).
void drawLayout(const DiagramFrame& frame, LayoutSink& sink);

// The layouts of the source row and the two-terminal composites.
void sourceRowLayout(const DiagramFrame& f, LayoutSink& sink);
void seriesLayout(const DiagramFrame& f, LayoutSink& sink);
void parallelLayout(const DiagramFrame& f, LayoutSink& sink);
void bridgeLayout(const DiagramFrame& f, LayoutSink& sink);
void selfLoopLayout(const DiagramFrame& f, LayoutSink& sink);
void fanLayout(const DiagramFrame& f, LayoutSink& sink);

// Chains of blocks joined post by post, and one block with hanging parts.
void blockJoinLayout(const DiagramFrame& f, LayoutSink& sink);             // "≡"
void chainAcrossLayout(const DiagramFrame& f, LayoutSink& sink);           // "\\"
void chainToRailLayout(const DiagramFrame& f, LayoutSink& sink);           // "/"
void chainOnOuterLayout(const DiagramFrame& f, LayoutSink& sink);          // "∴"
void chainOnMiddleLayout(const DiagramFrame& f, LayoutSink& sink);         // "∵"
void middleHangerLayout(const DiagramFrame& f, LayoutSink& sink);          // "$"
void outerHangerLayout(const DiagramFrame& f, LayoutSink& sink);           // "!"
void bothOuterHangerLayout(const DiagramFrame& f, LayoutSink& sink);       // "^"
void middleAndOuterHangerLayout(const DiagramFrame& f, LayoutSink& sink);  // "~"

// One block with parts joined between its posts, and two stacked blocks.
void plusLeftLayout(const DiagramFrame& f, LayoutSink& sink);         // "┾"
void plusRightLayout(const DiagramFrame& f, LayoutSink& sink);        // "╆"
void plusAcrossLayout(const DiagramFrame& f, LayoutSink& sink);       // "┿"
void plusAcrossLeftLayout(const DiagramFrame& f, LayoutSink& sink);   // "╁"
void plusAcrossRightLayout(const DiagramFrame& f, LayoutSink& sink);  // "╉"
void plusBothSidesLayout(const DiagramFrame& f, LayoutSink& sink);    // "╀"
void plusAllLayout(const DiagramFrame& f, LayoutSink& sink);          // "╂"
void stackedPairLayout(const DiagramFrame& f, LayoutSink& sink);      // "〓"

// One block and its hanging parts as a two-terminal composite.
void closingMiddleLayout(const DiagramFrame& f, LayoutSink& sink);  // "α"
void closingOuterLayout(const DiagramFrame& f, LayoutSink& sink);   // "ε"
void closingSecondLayout(const DiagramFrame& f, LayoutSink& sink);  // "γ"
void closingBothLayout(const DiagramFrame& f, LayoutSink& sink);    // "β"
void closingStackLayout(const DiagramFrame& f, LayoutSink& sink);   // "ζ"
void topJunctionLayout(const DiagramFrame& f, LayoutSink& sink);    // "☆" "△" "◇" "★" "▲" "◆"
void bottomJunctionLayout(const DiagramFrame& f, LayoutSink& sink);  // "≮" "∪" "∝" "≌" "≯" "∩" "∞" "∽"

}  // namespace tess
