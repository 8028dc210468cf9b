// The source row and the layouts of the basic reduction passes: series,
// parallel, bridge, a part with both ends on one node, and a fan of parts
// hanging by one end.
#include <utility>

#include "diagram/drawing/layout.hpp"
#include "model/nets.hpp"

namespace tess {

namespace {

// Drawn between the two outer sides of a source row; reversed rows pass it through otherEnd like
// the sides.
const std::string SOURCE_MEMBER = "电源1∧";

// 1-based position of the last "*" that stands on a character boundary.
size_t lastStar(const std::string& text) {
    // 0 means no star; a star at byte i is stored as i + 1, so one at the very start still counts.
    size_t last = 0;
    for (size_t i = 0; i < text.size(); i += charLength(text, i))
        if (text[i] == '*') last = i + 1;
    return last;
}

// Branches stacked from the top, each (width) wide at x + ux/4; returns the
// first and the last branch's heights (the last 0 with a single branch).
struct BranchHeights {
    double first = 0, last = 0;
};
// Each branch is H(i) units of unitY tall and sits at y plus the running total b, so branches
// touch. With drawn false only the heights are measured, and flipped picks f.flip(i) over f.m(i).
// Example: heights 1, 2, 1 with unitY 20 sit at y, y + 20 and y + 60, giving first 20 and last 20.
BranchHeights stackBranches(const DiagramFrame& f, Listing& listing, double width, bool drawn, bool flipped) {
    BranchHeights heights;
    double b = 0;
    const long k = f.members.size();
    for (long i = 1; i <= k; ++i) {
        const double hi = f.H(i) * f.unitY;
        if (i == 1) heights.first = hi;
        if (i == k && k > 1) heights.last = hi;
        if (drawn) listing.part(0, flipped ? f.flip(i) : f.m(i), f.x + f.unitX / 4, f.y + b, width, hi);
        b = b + hi;
    }
    return heights;
}

}  // namespace

// Lays out cells of unitX each: the text before the first "*", the source member, then the text
// after the last "*". Text between the first and last star is not drawn, and an empty side takes
// no cell. Reversed, the outer two swap and each goes through otherEnd.
void sourceRowLayout(const DiagramFrame& f, LayoutSink& sink) {
    const SourceDirection direction = sourceDirection();
    if (direction == SourceDirection::NotDrawn) return;
    const std::string& structure = f.record->structure;
    const long first = findText(structure, "*");
    const size_t last = lastStar(structure);
    const std::string left = first > 0 ? structure.substr(0, first - 1) : "";
    const std::string right = last > 0 ? structure.substr(last) : "";
    const bool forward = direction == SourceDirection::Forward;
    Listing listing(f);
    double a = 0;
    const std::string* order[3] = {&left, &SOURCE_MEMBER, &right};
    if (!forward) std::swap(order[0], order[2]);
    for (const std::string* member : order) {
        if (member->empty()) continue;
        listing.part(0, forward ? *member : otherEnd(*member), f.x + a, f.y, f.unitX, f.h);
        a = a + f.unitX;
    }
    listing.draw(sink);
}

// Members sit edge to edge, each W(i) units wide; any mark other than "∧" or "∨" adds no part.
// Example: widths 1 and 2 with unitX 40 give parts at x and x + 40, 40 and 80 wide.
void seriesLayout(const DiagramFrame& f, LayoutSink& sink) {
    const long k = f.members.size();
    Listing listing(f);
    double a = 0;
    if (f.mark == "∧") {
        for (long i = 1; i <= k; ++i) {
            listing.part(0, f.m(i), f.x + a, f.y, f.W(i) * f.unitX, f.h);
            a = a + f.W(i) * f.unitX;
        }
    } else if (f.mark == "∨") {
        for (long i = k; i >= 1; --i) {
            listing.part(0, f.flip(i), f.x + a, f.y, f.W(i) * f.unitX, f.h);
            a = a + f.W(i) * f.unitX;
        }
    }
    listing.draw(sink);
}

// Branches are w - ux/2 wide, leaving a quarter unit on each side for rails at x + ux/4 and x + w
// - ux/4. The rails span from the first branch's centre to the last's, or down to y + h with one
// branch. With a mark other than "∧" or "∨" only the rails, leads and dots are drawn.
void parallelLayout(const DiagramFrame& f, LayoutSink& sink) {
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX;
    Listing listing(f);
    const bool drawn = f.mark == "∧" || f.mark == "∨";
    const BranchHeights hb = stackBranches(f, listing, w - ux / 2, drawn, f.mark == "∨");
    listing.line(x, y + h / 2, x + ux / 4, y + h / 2);
    listing.line(x + w - ux / 4, y + h / 2, x + w + 1, y + h / 2);
    listing.line(x + ux / 4, y + hb.first / 2, x + ux / 4, y + h - hb.last / 2);
    listing.line(x + w - ux / 4, y + hb.first / 2, x + w - ux / 4, y + h - hb.last / 2);
    listing.dot(x + ux / 4, y + h / 2);
    listing.dot(x + w - ux / 4, y + h / 2);
    listing.draw(sink);
}

// The parallel picture with only the left rail: branches run to the right edge with their far ends
// unjoined, drawn only for "∧" and never flipped.
void fanLayout(const DiagramFrame& f, LayoutSink& sink) {
    const double x = f.x, y = f.y, h = f.h, ux = f.unitX;
    Listing listing(f);
    const BranchHeights hb = stackBranches(f, listing, f.w - ux / 4, f.mark == "∧", false);
    listing.line(x, y + h / 2, x + ux / 4, y + h / 2);
    listing.line(x + ux / 4, y + hb.first / 2, x + ux / 4, y + h - hb.last / 2);
    listing.dot(x + ux / 4, y + h / 2);
    listing.draw(sink);
}

// The part is the structure less its final byte, inset uy/16 top and bottom. Wires from the left
// junction and from the right edge run down to just above the bottom and join there, closing both
// ends onto one node.
void selfLoopLayout(const DiagramFrame& f, LayoutSink& sink) {
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const std::string& structure = f.record->structure;
    Listing listing(f);
    listing.part(0, structure.substr(0, structure.size() - 1), x + ux / 4, y + uy / 16, w - ux / 4,
                 h - uy / 8);
    listing.line(x, y + h / 2, x + ux / 4, y + h / 2);
    listing.line(x + ux / 4, y + h / 2, x + ux / 4, y + h - uy / 32);
    listing.line(x + w, y + h / 2, x + w, y + h - uy / 32);
    listing.line(x + ux / 4, y + h - uy / 32, x + w, y + h - uy / 32);
    listing.dot(x + ux / 4, y + h / 2);
    listing.draw(sink);
}

// Columns take the wider of their two members and rows the taller; HB reads f.H(4) and f.H(5)
// directly, which gives the same maximum either way. Example: x = y = 0, ux = 40, uy = 20, WL = 2,
// WR = WM = HT = HM = 1, HB = 2, WC = HC = 5 give XM = 100, YM = 20, YB = 60, xQ = 150 and
// xRightOfM = 140. The middle member hangs from the top wire (y = 10) at its left end and drops to
// the bottom wire (y = 80) from its right end.
void bridgeLayout(const DiagramFrame& f, LayoutSink& sink) {
    const bool forward = f.mark == "∧";
    if (!forward && f.mark != "∨") return;
    // Members in the places top left, top right, middle, bottom left, bottom
    // right; drawn reversed the picture turns left to right, the middle
    // member keeping its own mark.
    const long order[5] = {forward ? 1 : 2, forward ? 2 : 1, 3, forward ? 4 : 5, forward ? 5 : 4};
    std::string member[5];
    double cw[5], ch[5];
    for (int p = 0; p < 5; ++p) {
        member[p] = (p == 2 || forward) ? f.m(order[p]) : f.flip(order[p]);
        cw[p] = f.W(order[p]);
        ch[p] = f.H(order[p]);
    }
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double WC = f.widthCells, HC = f.heightCells;
    const double WL = maxOfTwo(cw[0], cw[3]), WR = maxOfTwo(cw[1], cw[4]);
    const double HT = maxOfTwo(ch[0], ch[1]), HB = maxOfTwo(f.H(4), f.H(5));
    const double WM = cw[2], HM = ch[2];
    const double XM = x + (WL + 1.0 / 2) * ux, YM = y + (HT / 2 + 1.0 / 2) * uy;
    const double YB = y + (HC - HB) * uy;
    const double xQ = x + (WC - WR - 1.0 / 4) * ux;
    const double xRightOfM = x + (WM + WL + 1.0 / 2) * ux;
    Listing listing(f);
    listing.part(0, member[0], x + ux / 4, y, WL * ux, HT * uy);
    listing.part(0, member[1], xQ, y, WR * ux, HT * uy);
    listing.line(x + (WL + 1.0 / 4) * ux, y + HT * uy / 2, xQ, y + HT * uy / 2);
    listing.part(0, member[2], XM, YM, WM * ux, HM * uy);
    // YM cut to a whole pixel plus half the member's height: where both bridge wires meet the
    // middle member.
    const double mMiddle = static_cast<int>(YM) + HM * uy / 2;
    listing.line(XM, y + HT * uy / 2, XM, mMiddle);
    listing.line(xRightOfM, mMiddle, xRightOfM, y + (HC - HB / 2) * uy);
    listing.part(0, member[3], x + ux / 4, YB, WL * ux, HB * uy);
    listing.part(0, member[4], xQ, YB, WR * ux, HB * uy);
    const double lowerMiddle = static_cast<int>(YB) + HB * uy / 2;
    listing.line(x + (WL + 1.0 / 4) * ux, lowerMiddle, xQ, lowerMiddle);
    listing.line(x, y + h / 2, x + ux / 4, y + h / 2);
    listing.line(x + w - ux / 4, y + h / 2, x + w, y + h / 2);
    listing.line(x + ux / 4, y + HT * uy / 2, x + ux / 4, y + h - HB * uy / 2);
    listing.line(x + w - ux / 4, y + HT * uy / 2, x + w - ux / 4, y + h - HB * uy / 2);
    listing.dot(x + ux / 4, y + h / 2);
    listing.dot(x + w - ux / 4, y + h / 2);
    listing.dot(XM, y + HT * uy / 2);
    listing.dot(xRightOfM, y + (HC - HB / 2) * uy);
    listing.draw(sink);
}

}  // namespace tess
