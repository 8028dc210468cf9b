// Layouts of the composites built on three-post blocks: chains of blocks
// joined post by post, one block with hanging parts, and one block (or two)
// with parts joined between its posts.
#include <functional>

#include "diagram/drawing/layout.hpp"

namespace tess {

namespace {

// Only these two words count as a side. Any other word, including "", makes chainSide keep the
// previous word and makes drawOriented draw only the leads.
bool isSideWord(const std::string& s) { return s == "左" || s == "右"; }

// ---------------------------------------------------------------------------
// Chains: "≡" "\" "/" "∴" "∵"

// Where the chain's members, rail and buses lie.
struct ChainGeometry {
    // Top-left corner of member 1. Each later member sits one unit right and one unit down from
    // the one before it.
    double X0, Y0;
    // Height of the rail and the x span of its line.
    double yR, railX1, railX2;
    // x of the left and right buses that the members' outer posts join.
    double xL, xR;
    // Top and bottom of both buses.
    double busY1, busY2;
    // When set, each member's post runs down from its bottom edge to the rail. Otherwise it runs
    // up from its top edge.
    bool railBelow;
};

// Rail along the top or along the bottom, or a top rail shifted for a lead coming in from the left
// or the right.
enum ChainCase { RAIL_TOP, RAIL_BOTTOM, LEAD_LEFT, LEAD_RIGHT };

// Worked example for RAIL_TOP with x = y = 0, unitX = unitY = 40 and k = 3: members at (10,10),
// (50,50) and (90,90); the rail at y 10; the buses from y 30 to y (3 − 1/4)·40 = 110.
ChainGeometry chainGeometry(ChainCase c, const DiagramFrame& f, long k) {
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    switch (c) {
        case RAIL_TOP:
            return {x + ux / 4, y + uy / 4,     y + uy / 4,     x + 3 * ux / 4,         x + w - 3 * ux / 4,
                    x + ux / 4, x + w - ux / 4, y + 3 * uy / 4, y + (k - 1.0 / 4) * uy, false};
        case RAIL_BOTTOM:
            return {x + ux / 4, y + 0.0,        y + h - uy / 4, x + 3 * ux / 4,     x + w - 3 * ux / 4,
                    x + ux / 4, x + w - ux / 4, y + uy / 2,     y + h - 3 * uy / 4, true};
        case LEAD_LEFT:
            return {x + ux / 2,     y + 3 * uy / 8,     y + 3 * uy / 8,
                    x + ux,         x + w - 3 * ux / 4, x + ux / 2,
                    x + w - ux / 4, y + 7 * uy / 8,     y + (k - 1.0 / 8) * uy,
                    false};
        case LEAD_RIGHT:
            return {x + ux / 4, y + 3 * uy / 8, y + 3 * uy / 8, x + 3 * ux / 4,         x + w - ux,
                    x + ux / 4, x + w - ux / 2, y + 7 * uy / 8, y + (k - 1.0 / 8) * uy, false};
    }
    // Reached only for a value outside the enum. It gives a value-initialised geometry.
    return {};
}

// The frame wires and the final dots of a chain drawing.
enum ChainFrame {
    BOTH_LEADS_TOP,
    BOTH_LEADS_BOTTOM,
    LEFT_LEAD_TOP,
    LEFT_TO_RAIL,
    ONLY_TO_RAIL,
    RIGHT_TO_RAIL
};

// Draws the wires that join the chain to the composite's outer leads and its middle-post lead. The
// drawing depends on which of those leads the layout uses.
void chainFrameWires(ChainFrame c, const DiagramFrame& f, long k, Listing& l) {
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY, ym = y + h / 2;
    // xM and xN are where the link from the rail leaves it. With k = 3 and unitX = 40, xM = x + 80
    // and xN = x + 70.
    const double xM = x + (k / 2.0 + 1.0 / 2) * ux, xN = x + (k / 2.0 + 1.0 / 4) * ux;
    switch (c) {
        case BOTH_LEADS_TOP:
        case BOTH_LEADS_BOTTOM:
            l.leads();
            if (c == BOTH_LEADS_TOP)
                l.line(x + w / 2, y, x + w / 2, y + uy / 4);
            else
                l.line(x + w / 2, y + h, x + w / 2, y + h - uy / 4);
            break;
        case LEFT_LEAD_TOP:
            l.line(x, ym, x + ux / 4, ym);
            l.line(x + w / 2, y, x + w / 2, y + uy / 4);
            break;
        case LEFT_TO_RAIL:
        case ONLY_TO_RAIL:
            l.line(x, ym, x + ux / 4, ym);
            l.line(x + ux / 4, ym, x + ux / 4, y + uy / 8);
            l.line(x + ux / 4, y + uy / 8, xM, y + uy / 8);
            if (c == LEFT_TO_RAIL) l.line(x + w, ym, x + w - ux / 4, ym);
            l.line(xM, y + uy / 8, xM, y + 3 * uy / 8);
            break;
        case RIGHT_TO_RAIL:
            l.leads();
            l.line(x + w - ux / 4, ym, x + w - ux / 4, y + uy / 8);
            l.line(x + w - ux / 4, y + uy / 8, xN, y + uy / 8);
            l.line(xN, y + uy / 8, xN, y + 3 * uy / 8);
            break;
    }
}

// Puts the junction dots where chainFrameWires' links meet the rail (at yR) and the side buses (at
// ym). The loop in drawChain dots only the inner members.
void chainFinalDots(ChainFrame c, const DiagramFrame& f, long k, double yR, Listing& l) {
    const double x = f.x, w = f.w, ux = f.unitX, ym = f.y + f.h / 2;
    const double xM = x + (k / 2.0 + 1.0 / 2) * ux, xN = x + (k / 2.0 + 1.0 / 4) * ux;
    switch (c) {
        case BOTH_LEADS_TOP:
        case BOTH_LEADS_BOTTOM:
            l.dot(x + w / 2, yR);
            l.dot(x + ux / 4, ym);
            l.dot(x + w - ux / 4, ym);
            break;
        case LEFT_LEAD_TOP:
            l.dot(x + w / 2, yR);
            l.dot(x + ux / 4, ym);
            break;
        case LEFT_TO_RAIL:
            l.dot(xM, yR);
            l.dot(x + w - ux / 4, ym);
            break;
        case ONLY_TO_RAIL:
            l.dot(xM, yR);
            break;
        case RIGHT_TO_RAIL:
            l.dot(xN, yR);
            l.dot(x + ux / 4, ym);
            break;
    }
}

// The side word of one chain member (its post mark ○ or ●); "" stands for
// "kept": the member gets the previous member's word.
struct ChainSideRule {
    bool fromArgument;     // the incoming side s, else the record's s1
    bool rightAllowed;     // s1 "右" is used too, else only "左"
    bool turnedUnderFlip;  // under the item mark "∨" ○ and ● exchange words
};

// Returns "" when the word is not a usable side or the member has neither post mark. For example,
// with the record's "左" and a member ending "●", the result is mirrorSide("左"). Under "∨" with
// turnedUnderFlip, that same member gets "左" back.
std::string chainSide(const ChainSideRule& rule, const DiagramFrame& f, const std::string& member) {
    const std::string word = rule.fromArgument ? f.side : f.record->side;
    // A side taken from the argument may be either word. The record's word must be "左", or "右"
    // when rightAllowed is set.
    if (rule.fromArgument ? !isSideWord(word) : !(word == "左" || (rule.rightAllowed && word == "右")))
        return "";
    bool asIs;
    if (endsWith(member, "○"))
        asIs = true;
    else if (endsWith(member, "●"))
        asIs = false;
    else
        return "";
    if (rule.turnedUnderFlip && f.mark == "∨") asIs = !asIs;
    return asIs ? word : mirrorSide(word);
}

// Draws a chain of k = members.size() three-post members placed diagonally. Each member's middle
// post goes to the rail and its two outer posts go to the left and right buses.
void drawChain(const DiagramFrame& f, LayoutSink& sink, ChainCase geometryCase, ChainFrame frameCase,
               int32_t postLeadDown, const ChainSideRule& sideRule) {
    const long k = f.members.size();
    const double ux = f.unitX, uy = f.unitY;
    const ChainGeometry g = chainGeometry(geometryCase, f, k);
    Listing l(f);
    chainFrameWires(frameCase, f, k, l);
    l.line(g.railX1, g.yR, g.railX2, g.yR);
    l.line(g.xL, g.busY1, g.xL, g.busY2);
    l.line(g.xR, g.busY1, g.xR, g.busY2);
    // Starts empty, so members before the first one with a usable word are drawn with side "".
    std::string side;
    for (long i = 1; i <= k; ++i) {
        const double Xi = g.X0 + (i - 1) * ux, Yi = g.Y0 + (i - 1) * uy;
        const std::string word = chainSide(sideRule, f, f.m(i));
        if (!word.empty()) side = word;
        l.fixed(0, f.m(i), Xi, Yi, ux, uy, postLeadDown, side);
        // The wires start from the truncated corner, while the member itself is placed at the
        // exact Xi, Yi. For example, Xi = 10.5 gives xi = 10.
        const double xi = static_cast<int>(Xi), yi = static_cast<int>(Yi);
        const double Vi = g.railBelow ? yi + uy : Yi;
        l.line(xi + ux / 2, Vi, xi + ux / 2, g.yR);
        l.line(Xi, yi + uy / 2, g.xL, yi + uy / 2);
        l.line(xi + ux, yi + uy / 2, g.xR, yi + uy / 2);
        // Only inner members get dots here, so chains of one or two members get none from the
        // loop.
        if (i >= 2 && i <= k - 1) {
            l.dot(xi + ux / 2, g.yR);
            l.dot(g.xL, yi + uy / 2);
            l.dot(g.xR, yi + uy / 2);
        }
    }
    // Drawn after every member so that these dots lie over the wires.
    chainFinalDots(frameCase, f, k, g.yR, l);
    l.draw(sink);
}

}  // namespace

void blockJoinLayout(const DiagramFrame& f, LayoutSink& sink) {
    // Any postLeadDown other than 0 or 1 draws nothing, not even the leads.
    if (f.postLeadDown != 0 && f.postLeadDown != 1) return;
    const bool top = f.postLeadDown == 0;
    // The side comes from the caller and may be either word. The post-lead direction is passed
    // through to each member.
    drawChain(f, sink, top ? RAIL_TOP : RAIL_BOTTOM, top ? BOTH_LEADS_TOP : BOTH_LEADS_BOTTOM, f.postLeadDown,
              {true, true, false});
}

void chainAcrossLayout(const DiagramFrame& f, LayoutSink& sink) {
    // No mark check. The record's side is used only when it is "左", and it is turned for members
    // under "∨".
    drawChain(f, sink, RAIL_TOP, BOTH_LEADS_TOP, 0, {false, false, true});
}

void chainToRailLayout(const DiagramFrame& f, LayoutSink& sink) {
    // "∧" brings the lead in on the left and "∨" on the right. Any other mark draws nothing.
    if (f.mark == "∧")
        drawChain(f, sink, LEAD_LEFT, LEFT_TO_RAIL, 0, {false, true, true});
    else if (f.mark == "∨")
        drawChain(f, sink, LEAD_RIGHT, RIGHT_TO_RAIL, 0, {false, true, true});
}

void chainOnOuterLayout(const DiagramFrame& f, LayoutSink& sink) {
    // Only "∧" is drawn.
    if (f.mark == "∧") drawChain(f, sink, RAIL_TOP, LEFT_LEAD_TOP, 0, {false, true, false});
}

void chainOnMiddleLayout(const DiagramFrame& f, LayoutSink& sink) {
    if (f.mark == "∧") drawChain(f, sink, LEAD_LEFT, ONLY_TO_RAIL, 0, {false, true, false});
}

// ---------------------------------------------------------------------------
// Hangers: "$" "!" "^" "~"

void middleHangerLayout(const DiagramFrame& f, LayoutSink& sink) {
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY, ym = y + h / 2;
    const double W1 = f.W(1), H1 = f.H(1), W2 = f.W(2), H2 = f.H(2);
    // Truncated to whole pixels for the connecting wires. Member 1 itself is placed at the
    // unrounded position.
    const double X1 = static_cast<int>(x + ux / 4), Y1 = static_cast<int>(y + H2 * uy);
    const std::string& s1 = f.record->side;
    Listing l(f);
    l.leads();
    l.line(x + ux / 4, ym, x + ux / 4, y + (H1 / 2 + H2) * uy);
    l.line(x + w - ux / 4, ym, x + w - ux / 4, y + (H1 / 2 + H2) * uy);
    // Member 1 sits below member 2 and takes the record's side, mirrored under "∨". With any other
    // mark it is not drawn, but the wires around it still are.
    if (f.mark == "∧" || f.mark == "∨")
        l.fixed(1, f.m(1), x + ux / 4, y + H2 * uy, W1 * ux, H1 * uy, 0, f.mark == "∧" ? s1 : mirrorSide(s1));
    l.line(X1 + W1 * ux / 2, y + H2 * uy, X1 + W1 * ux / 2, y + H2 * uy / 2);
    l.line(X1 + W1 * ux / 2, y + H2 * uy / 2, X1 + W1 * ux, y + H2 * uy / 2);
    l.line(X1 + W1 * ux, Y1 + H1 * uy / 2, x + w - ux / 4, Y1 + H1 * uy / 2);
    l.fixed(2, f.m(2), x + (W1 + 1.0 / 4) * ux, y, W2 * ux, H2 * uy);
    l.draw(sink);
}

void outerHangerLayout(const DiagramFrame& f, LayoutSink& sink) {
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY, ym = y + h / 2;
    // Both members are drawn at the wider of the two widths so that they stack in line.
    const double H1 = f.H(1), H2 = f.H(2), WM = maxOfTwo(f.W(1), f.W(2));
    const std::string& s1 = f.record->side;
    Listing l(f);
    if (f.mark == "∧") {
        l.leads();
        l.line(x + ux / 4, ym, x + ux / 4, y + uy / 8);
        l.line(x + ux / 4, y + uy / 8, x + (WM / 2 + 1.0 / 2) * ux, y + uy / 8);
        l.fixed(1, f.m(1), x + ux / 2, y + uy / 8, WM * ux, H1 * uy, 0, s1);
        l.line(x + (WM + 1.0 / 2) * ux, y + (H1 / 2 + 1.0 / 8) * uy, x + w - ux / 4,
               y + (H1 / 2 + 1.0 / 8) * uy);
        l.line(x + w - ux / 4, y + (H1 / 2 + 1.0 / 8) * uy, x + w - ux / 4, ym);
        l.fixed(2, f.m(2), x + ux / 2, y + (H1 + 1.0 / 8) * uy, WM * ux, H2 * uy);
        l.line(x + ux / 2, y + (H1 / 2 + 1.0 / 8) * uy, x + ux / 2, y + (H1 + H2 / 2 + 1.0 / 8) * uy);
    } else if (f.mark == "∨") {
        l.leads();
        l.line(x + ux / 4, ym, x + ux / 4, y + (H1 / 2 + 1.0 / 8) * uy);
        l.line(x + ux / 4, y + (H1 / 2 + 1.0 / 8) * uy, x + ux / 2, y + (H1 / 2 + 1.0 / 8) * uy);
        l.fixed(1, f.m(1), x + ux / 2, y + uy / 8, WM * ux, H1 * uy, 0, mirrorSide(s1));
        l.line(x + (WM / 2 + 1.0 / 2) * ux, y + uy / 8, x + w - ux / 4, y + uy / 8);
        l.line(x + w - ux / 4, y + uy / 8, x + w - ux / 4, ym);
        // Under "∨" member 2 starts 1/8 unit lower to leave room for the crossing wire. For
        // example, with H1 = 2 and unitY = 40, member 1 spans y+5 to y+85, the wire runs at y+87.5
        // and member 2 starts at y+90.
        l.fixed(2, f.m(2), x + ux / 2, y + (H1 + 1.0 / 4) * uy, WM * ux, H2 * uy);
        l.line(x + w - ux / 2, y + (H1 / 2 + 1.0 / 8) * uy, x + w - ux / 2, y + (H1 + 3.0 / 16) * uy);
        l.line(x + ux / 2, y + (H1 + 3.0 / 16) * uy, x + w - ux / 2, y + (H1 + 3.0 / 16) * uy);
        l.line(x + ux / 2, y + (H1 + 3.0 / 16) * uy, x + ux / 2, y + (H1 + H2 / 2 + 1.0 / 4) * uy);
    }
    l.draw(sink);
}

void bothOuterHangerLayout(const DiagramFrame& f, LayoutSink& sink) {
    // Only "∧" is drawn. This layout has no right lead.
    if (f.mark != "∧") return;
    const double x = f.x, y = f.y, h = f.h, ux = f.unitX, uy = f.unitY, ym = y + h / 2;
    const double W1 = f.W(1), W2 = f.W(2), W3 = f.W(3), H2 = f.H(2);
    // Members 1 and 3 share one row of the taller height. Member 2 below is given the wider of its
    // own width and that row's width.
    const double HX = maxOfTwo(f.H(1), f.H(3));
    Listing l(f);
    l.line(x, ym, x + ux / 4, ym);
    l.line(x + ux / 4, ym, x + ux / 4, y + uy / 8);
    l.line(x + ux / 4, y + uy / 8, x + (W1 / 2 + 1.0 / 2) * ux, y + uy / 8);
    l.fixed(1, f.m(1), x + ux / 2, y + uy / 8, W1 * ux, HX * uy, 0, f.record->side);
    l.fixed(3, f.m(3), x + (W1 + 1.0 / 2) * ux, y + uy / 8, W3 * ux, HX * uy);
    l.line(x + ux / 2, y + (HX / 2 + 1.0 / 8) * uy, x + ux / 2, y + (H2 / 2 + HX + 1.0 / 8) * uy);
    l.fixed(2, f.m(2), x + ux / 2, y + (HX + 1.0 / 8) * uy, maxOfTwo(W2 * ux, (W1 + W3) * ux), H2 * uy);
    l.draw(sink);
}

void middleAndOuterHangerLayout(const DiagramFrame& f, LayoutSink& sink) {
    if (f.mark != "∧") return;
    const double x = f.x, y = f.y, h = f.h, ux = f.unitX, uy = f.unitY, ym = y + h / 2;
    const double W1 = f.W(1), H2 = f.H(2);
    // Members 2 and 3 are stacked right of member 1 at the wider of their two widths. Member 1 and
    // member 3 share the taller of their heights.
    const double HX = maxOfTwo(f.H(1), f.H(3)), WT = maxOfTwo(f.W(2), f.W(3));
    Listing l(f);
    l.line(x, ym, x + ux / 4, ym);
    l.line(x + ux / 4, ym, x + ux / 4, y + (H2 + HX / 2) * uy);
    l.fixed(1, f.m(1), x + ux / 4, y + H2 * uy, W1 * ux, HX * uy, 0, f.record->side);
    l.line(x + (W1 / 2 + 1.0 / 4) * ux, y + H2 * uy / 2, x + (W1 / 2 + 1.0 / 4) * ux, y + H2 * uy);
    l.line(x + (W1 / 2 + 1.0 / 4) * ux, y + H2 * uy / 2, x + (W1 + 1.0 / 4) * ux, y + H2 * uy / 2);
    l.fixed(2, f.m(2), x + (W1 + 1.0 / 4) * ux, y, WT * ux, H2 * uy);
    l.fixed(3, f.m(3), x + (W1 + 1.0 / 4) * ux, y + H2 * uy, WT * ux, HX * uy);
    l.draw(sink);
}

// ---------------------------------------------------------------------------
// One block with parts between its posts, and two stacked blocks:
// "┾" "╆" "┿" "╁" "╉" "╀" "╂" "〓". Each listing is written for the side
// "左" and postLeadDown 0; the other orientations are its mirror images.

namespace {

struct Oriented {
    const DiagramFrame& f;
    Listing& l;
    // L and R are the left and right buses, a quarter unit in from the edges, and ym is the middle
    // height.
    double x, y, w, h, ux, uy, L, R, ym;
    // The composite's own middle-post lead: its end on the top edge goes one
    // pixel past the bottom edge when the drawing is mirrored upside down.
    Coord leadEnd() const { return f.postLeadDown == 1 ? Coord::absolute(y + h + 1) : Coord(y); }
};

// A's middle post up to the top band and along it to the composite's own
// middle-post lead; rowTop is A's top edge.
void riseToLead(const Oriented& o, double xA, double rowTop) {
    o.l.line(xA, o.y + o.uy / 4, xA, rowTop);
    o.l.line(xA, o.y + o.uy / 4, o.x + o.w / 2, o.y + o.uy / 4);
    o.l.line(o.x + o.w / 2, o.y + o.uy / 4, o.x + o.w / 2, o.leadEnd());
}

// "┾": t in the top row left, A below it to the right. tKind and aSide let
// "╆" draw the same picture turned around with t as written.
void plusLeftListing(const Oriented& o, Listing::Kind tKind, const std::string& tItem,
                     const std::string& aSide) {
    const DiagramFrame& f = o.f;
    const double x = o.x, y = o.y, w = o.w, h = o.h, ux = o.ux, uy = o.uy, L = o.L, R = o.R, ym = o.ym;
    const double W1 = f.W(1), H1 = f.H(1), W2 = f.W(2), H2 = f.H(2);
    // xA is A's middle post: half of A's width past t and the left margin. With W1 = 2, W2 = 1 and
    // unitX = 40, xA = x + 90. cA and c2 are the centre heights of A and t.
    const double xA = x + (W1 / 2 + W2 + 1.0 / 4) * ux, cA = y + h - H1 * uy / 2,
                 c2 = y + (H2 / 2 + 3.0 / 8) * uy;
    o.l.leads();
    o.l.line(L, c2, L, cA);
    o.l.line(R, cA, R, ym);
    // The caller chooses whether t is drawn as a part or as a fixed member.
    if (tKind == Listing::PART)
        o.l.part(2, tItem, x + ux / 4, y + 3 * uy / 8, W2 * ux, H2 * uy);
    else
        o.l.fixed(2, tItem, x + ux / 4, y + 3 * uy / 8, W2 * ux, H2 * uy);
    o.l.line(x + (W2 + 1.0 / 4) * ux, c2, xA, c2);
    // A is always drawn with postLeadDown 0, as the listing is written for the upright
    // orientation.
    o.l.block(1, f.m(1), x + (W2 + 1.0 / 4) * ux, y + (H2 + 3.0 / 8) * uy, W1 * ux, H1 * uy, 0, aSide);
    o.l.line(L, y + (H1 / 2 + H2 + 3.0 / 8) * uy, x + (W2 + 1.0 / 4) * ux, y + (H1 / 2 + H2 + 3.0 / 8) * uy);
    o.l.line(xA, y + uy / 4, xA, y + (H2 + 3.0 / 8) * uy);
    o.l.line(x + w / 2, y + uy / 4, xA, y + uy / 4);
    o.l.line(x + w / 2, o.leadEnd(), x + w / 2, y + uy / 4);
    o.l.dot(L, ym);
    o.l.dot(xA, c2);
}

void plusAcrossListing(const Oriented& o) {
    const DiagramFrame& f = o.f;
    const double x = o.x, y = o.y, h = o.h, ux = o.ux, uy = o.uy, L = o.L, R = o.R, ym = o.ym;
    const double H1 = f.H(1), H2 = f.H(2), WM = maxOfTwo(f.W(1), f.W(2));
    o.l.leads();
    o.l.line(L, y + H1 * uy / 2, L, y + h - H2 * uy / 2);
    o.l.line(R, y + H1 * uy / 2, R, y + h - H2 * uy / 2);
    // Both members use the wider width. A is always written with side "左", and drawOriented
    // mirrors it.
    o.l.block(1, f.m(1), x + ux / 4, y, WM * ux, H1 * uy, 0, "左");
    o.l.part(2, f.m(2), x + ux / 4, y + H1 * uy, WM * ux, H2 * uy);
    o.l.dot(L, ym);
    o.l.dot(R, ym);
}

// "╁" (t3 left of A) and "╉" (A left of t3), t2 across below.
void plusAcrossAndOneListing(const Oriented& o, bool partFirst) {
    const DiagramFrame& f = o.f;
    const double x = o.x, y = o.y, h = o.h, ux = o.ux, uy = o.uy, L = o.L, R = o.R, ym = o.ym;
    const double W1 = f.W(1), H1 = f.H(1), W2 = f.W(2), H2 = f.H(2), W3 = f.W(3), H3 = f.H(3);
    // The bottom row is as wide as the wider of t2 and the top row.
    const double WB = maxOfTwo(W2, W1 + W3);
    const double cA = y + (H1 / 2 + H3 + 3.0 / 8) * uy, c3 = y + (H3 / 2 + 3.0 / 8) * uy,
                 c2 = y + h - H2 * uy / 2;
    // xA lies at the middle of A, which follows t3 when partFirst is set and comes first
    // otherwise.
    const double xA = partFirst ? x + (W1 / 2 + W3 + 1.0 / 4) * ux : x + (W1 / 2 + 1.0 / 4) * ux;
    // Decides which end of the far bus joins A's row and which end joins the middle. This swaps
    // the far bus's extent and its dot.
    const bool T1 = exceeds(cA, ym);
    // True when the top row is at least as wide as the bottom row, within REAL_TOLERANCE.
    // Otherwise an extra wire carries that row's end out to the bottom row's width. For example,
    // with W1 = 2, W3 = 1 and W2 = 4, the wire runs from x + 3.25 to x + 4.25 units.
    const bool T2 = (W1 + W3 - WB) * ux >= -REAL_TOLERANCE;
    // The side the parts' row starts from (L) and the other one.
    const double near = partFirst ? L : R, far = partFirst ? R : L;
    o.l.leads();
    o.l.line(near, c3, near, c2);
    if (T1)
        o.l.line(far, ym, far, c2);
    else
        o.l.line(far, cA, far, c2);
    if (partFirst) {
        o.l.part(3, f.m(3), x + ux / 4, y + 3 * uy / 8, W3 * ux, H3 * uy);
        o.l.block(1, f.m(1), x + (W3 + 1.0 / 4) * ux, y + (H3 + 3.0 / 8) * uy, W1 * ux, H1 * uy, 0, "左");
        o.l.line(L, cA, x + (W3 + 1.0 / 4) * ux, cA);
        if (!T2) o.l.line(x + (W1 + W3 + 1.0 / 4) * ux, cA, x + (WB + 1.0 / 4) * ux, cA);
    } else {
        o.l.part(3, f.m(3), x + (W1 + 1.0 / 4) * ux, y + 3 * uy / 8, W3 * ux, H3 * uy);
        if (!T2) o.l.line(x + (W1 + W3 + 1.0 / 4) * ux, c3, x + (WB + 1.0 / 4) * ux, c3);
        o.l.block(1, f.m(1), x + ux / 4, y + (H3 + 3.0 / 8) * uy, W1 * ux, H1 * uy, 0, "左");
        o.l.line(x + (W1 + 1.0 / 4) * ux, cA, x + (WB + 1.0 / 4) * ux, cA);
    }
    o.l.part(2, f.m(2), x + ux / 4, y + (H1 + H3 + 3.0 / 8) * uy, WB * ux, H2 * uy);
    if (partFirst)
        o.l.line(x + (W3 + 1.0 / 4) * ux, c3, xA, c3);
    else
        o.l.line(xA, c3, x + (W1 + 1.0 / 4) * ux, c3);
    // A's middle post rises from its top edge, not from t3's row.
    riseToLead(o, xA, y + (H3 + 3.0 / 8) * uy);
    o.l.dot(near, ym);
    if (T1)
        o.l.dot(far, cA);
    else
        o.l.dot(far, ym);
    o.l.dot(near, cA);
    o.l.dot(xA, c3);
}

void plusBothSidesListing(const Oriented& o) {
    const DiagramFrame& f = o.f;
    const double x = o.x, y = o.y, w = o.w, h = o.h, ux = o.ux, uy = o.uy, L = o.L, R = o.R, ym = o.ym;
    const double W1 = f.W(1), H1 = f.H(1), W2 = f.W(2), W3 = f.W(3);
    // Both parts beside A share the taller of their heights, so their centres meet on one line at
    // cT.
    const double HT = maxOfTwo(f.H(2), f.H(3));
    const double cA = y + (H1 / 2 + HT + 3.0 / 8) * uy, cT = y + (HT / 2 + 3.0 / 8) * uy;
    const double xA = x + (W1 / 2 + W2 + 1.0 / 4) * ux;
    o.l.leads();
    o.l.line(L, cT, L, y + h - H1 * uy / 2);
    o.l.line(R, cT, R, y + h - H1 * uy / 2);
    o.l.part(2, f.m(2), x + ux / 4, y + 3 * uy / 8, W2 * ux, HT * uy);
    o.l.block(1, f.m(1), x + (W2 + 1.0 / 4) * ux, y + (HT + 3.0 / 8) * uy, W1 * ux, H1 * uy, 0, "左");
    o.l.part(3, f.m(3), x + (W1 + W2 + 1.0 / 4) * ux, y + 3 * uy / 8, W3 * ux, HT * uy);
    o.l.line(x + (W2 + 1.0 / 4) * ux, cT, x + (W1 + W2 + 1.0 / 4) * ux, cT);
    o.l.line(L, cA, x + (W2 + 1.0 / 4) * ux, cA);
    o.l.line(R, cA, x + w - (W3 + 1.0 / 4) * ux, cA);
    riseToLead(o, xA, y + (HT + 3.0 / 8) * uy);
    o.l.dot(L, ym);
    o.l.dot(R, ym);
    o.l.dot(xA, cT);
}

void plusAllListing(const Oriented& o) {
    const DiagramFrame& f = o.f;
    const double x = o.x, y = o.y, h = o.h, ux = o.ux, uy = o.uy, L = o.L, R = o.R, ym = o.ym;
    const double W1 = f.W(1), H1 = f.H(1), W2 = f.W(2), H2 = f.H(2), W3 = f.W(3), W4 = f.W(4);
    // The top row holds t3, A and t4; the bottom part t2 spans the wider of that row and itself.
    const double HT = maxOfTwo(f.H(3), f.H(4)), WB = maxOfTwo(W2, W1 + W3 + W4);
    const double cT = y + (HT / 2 + 3.0 / 8) * uy, cA = y + (H1 / 2 + HT + 3.0 / 8) * uy,
                 c2 = y + h - H2 * uy / 2;
    const double xA = x + (W1 / 2 + W3 + 1.0 / 4) * ux;
    // Works as in the "╁" listing: when the top row is narrower than WB, the cT wire is extended
    // to the bottom row's edge.
    const bool T2 = (W1 + W3 + W4 - WB) * ux >= -REAL_TOLERANCE;
    o.l.leads();
    o.l.line(L, cT, L, c2);
    o.l.line(R, cT, R, c2);
    o.l.part(3, f.m(3), x + ux / 4, y + 3 * uy / 8, W3 * ux, HT * uy);
    o.l.block(1, f.m(1), x + (W3 + 1.0 / 4) * ux, y + (HT + 3.0 / 8) * uy, W1 * ux, H1 * uy, 0, "左");
    o.l.part(4, f.m(4), x + (W1 + W3 + 1.0 / 4) * ux, y + 3 * uy / 8, W4 * ux, HT * uy);
    o.l.part(2, f.m(2), x + ux / 4, y + (H1 + HT + 3.0 / 8) * uy, WB * ux, H2 * uy);
    o.l.line(x + (W3 + 1.0 / 4) * ux, cT, x + (W1 + W3 + 1.0 / 4) * ux, cT);
    if (!T2) o.l.line(x + (W1 + W3 + W4 + 1.0 / 4) * ux, cT, x + (WB + 1.0 / 4) * ux, cT);
    o.l.line(L, cA, x + (W3 + 1.0 / 4) * ux, cA);
    o.l.line(x + (WB + 1.0 / 4) * ux, cA, x + (W1 + W3 + 1.0 / 4) * ux, cA);
    riseToLead(o, xA, y + (HT + 3.0 / 8) * uy);
    o.l.dot(L, ym);
    o.l.dot(R, ym);
    o.l.dot(xA, cT);
    o.l.dot(L, cA);
    o.l.dot(R, cA);
}

void stackedPairListing(const Oriented& o) {
    const DiagramFrame& f = o.f;
    const double x = o.x, y = o.y, w = o.w, h = o.h, ux = o.ux, uy = o.uy, L = o.L, R = o.R, ym = o.ym;
    // Both blocks take the wider width so their posts line up. The top block uses postLeadDown 0
    // and the lower one uses 1, each with its own side from s(1) and s(2).
    const double H1 = f.H(1), H2 = f.H(2), WM = maxOfTwo(f.W(1), f.W(2));
    o.l.leads();
    o.l.line(L, y + (H1 / 2 + 1.0 / 4) * uy, L, y + (H1 + H2 / 2 + 1.0 / 4) * uy);
    o.l.line(R, y + (H1 / 2 + 1.0 / 4) * uy, R, y + (H1 + H2 + 1.0 / 4) * uy);
    o.l.line(x + w / 2, y, x + w / 2, y + uy / 4);
    o.l.line(x + (WM / 2 + 1.0 / 4) * ux, y + uy / 4, x + (WM + 1.0 / 4) * ux, y + uy / 4);
    o.l.line(x + (WM + 1.0 / 4) * ux, y + (H1 / 2 + 1.0 / 4) * uy, R, y + (H1 / 2 + 1.0 / 4) * uy);
    o.l.block(1, f.m(1), x + ux / 4, y + uy / 4, WM * ux, H1 * uy, 0, f.s(1));
    o.l.block(2, f.m(2), x + ux / 4, y + (H1 + 1.0 / 4) * uy, WM * ux, H2 * uy, 1, f.s(2));
    o.l.line(x + (WM / 2 + 1.0 / 4) * ux, y + h - uy / 8, R, y + h - uy / 8);
    o.l.line(x + (WM + 1.0 / 4) * ux, y + uy / 4, x + (WM + 1.0 / 4) * ux, y + (H1 + H2 / 2 + 1.0 / 4) * uy);
    o.l.dot(L, ym);
    o.l.dot(R, ym);
    o.l.dot(x + w / 2, y + uy / 4);
}

// Draws a listing in the orientation of the call: mirrored left to right for
// side "右", upside down for postLeadDown 1; with another side or
// postLeadDown only the two leads.
void drawOriented(const DiagramFrame& f, LayoutSink& sink,
                  const std::function<void(const Oriented&)>& listing, bool turned = false) {
    // Every listing writes into this one Listing, which is drawn once with the chosen orientation.
    Listing l(f);
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const Oriented o{f, l, x, y, w, h, ux, uy, x + ux / 4, x + w - ux / 4, y + h / 2};
    // A postLeadDown other than 0 or 1, or a side that is not "左" or "右", gives just the leads
    // without running the listing.
    if ((f.postLeadDown != 0 && f.postLeadDown != 1) || !isSideWord(f.side)) {
        o.l.leads();
        l.draw(sink);
        return;
    }
    listing(o);
    // The mirror flag is (side is "右") XOR turned. For "╆" with side "左" it is true, so that
    // picture is mirrored while "┾" is not.
    l.draw(sink, (f.side == "右") != turned, f.postLeadDown == 1);
}

}  // namespace

void plusLeftLayout(const DiagramFrame& f, LayoutSink& sink) {
    drawOriented(f, sink, [](const Oriented& o) { plusLeftListing(o, Listing::PART, o.f.m(2), "左"); });
}

void plusRightLayout(const DiagramFrame& f, LayoutSink& sink) {
    // The "┾" picture turned left to right, with t as written.
    const bool right = f.side == "右";
    drawOriented(
        f, sink,
        [right](const Oriented& o) {
            // With side "右" the mirror flag is false, so t is taken as f.flip(2) instead of
            // f.m(2). A is always given side "右" before any mirroring.
            plusLeftListing(o, Listing::FIXED, right ? o.f.flip(2) : o.f.m(2), "右");
        },
        true);
}

void plusAcrossLayout(const DiagramFrame& f, LayoutSink& sink) { drawOriented(f, sink, plusAcrossListing); }

void plusAcrossLeftLayout(const DiagramFrame& f, LayoutSink& sink) {
    drawOriented(f, sink, [](const Oriented& o) { plusAcrossAndOneListing(o, true); });
}

void plusAcrossRightLayout(const DiagramFrame& f, LayoutSink& sink) {
    drawOriented(f, sink, [](const Oriented& o) { plusAcrossAndOneListing(o, false); });
}

void plusBothSidesLayout(const DiagramFrame& f, LayoutSink& sink) {
    drawOriented(f, sink, plusBothSidesListing);
}

void plusAllLayout(const DiagramFrame& f, LayoutSink& sink) { drawOriented(f, sink, plusAllListing); }

void stackedPairLayout(const DiagramFrame& f, LayoutSink& sink) { drawOriented(f, sink, stackedPairListing); }

}  // namespace tess
