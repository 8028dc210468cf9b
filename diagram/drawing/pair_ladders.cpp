// Two blocks one above the other with a cross part between them: the ladder
// (the outer posts on two buses, the item's ends on the middle posts) and the
// step (B one step to the right, its middle post on A's inner end post's
// node).
#include <array>

#include "diagram/drawing/pair_ladders.hpp"

namespace tess {

namespace {

// Roles: A and B the blocks, X the cross part; L and R hang on A's left and
// right post, l and r on B's left and right post (ladder), m on B's middle
// post (step).
struct RoleRow {
    const char* type;
    const char* roles;
};
const RoleRow LADDER_TYPES[] = {
    {"┐", "AXB"}, {"┙", "AXLB"}, {"┑", "AXLRB"}, {"┛", "AXLRlB"}, {"┓", "AXLRlrB"},
};
const RoleRow STEP_TYPES[] = {
    {"┤", "AXB"},    {"├", "AXLB"},    {"┥", "AXRB"},    {"┝", "AXlB"},    {"┦", "AXmB"},    {"┞", "AXLRB"},
    {"┧", "AXLlB"},  {"┟", "AXLmB"},   {"┨", "AXRlB"},   {"┠", "AXRmB"},   {"┩", "AXlmB"},   {"┡", "AXLRlB"},
    {"┪", "AXLRmB"}, {"┢", "AXLlmB"},  {"┫", "AXRlmB"},  {"┣", "AXLRlmB"},
};

// The tops and centre lines of three rows of R1, R2 and R3 cells, starting
// an eighth of a cell below the item's top: t1, c1, t2, c2, t3, c3.
std::array<double, 6> rungs(const DiagramFrame& f, double R1, double R2, double R3) {
    const double y = f.y, uy = f.unitY;
    return {y + uy / 8,
            y + (R1 / 2 + 1.0 / 8) * uy,
            y + (R1 + 1.0 / 8) * uy,
            y + (R1 + R2 / 2 + 1.0 / 8) * uy,
            y + (R1 + R2 + 1.0 / 8) * uy,
            y + (R1 + R2 + R3 / 2 + 1.0 / 8) * uy};
}

}  // namespace

void ladderPairLayout(const DiagramFrame& f, LayoutSink& sink) {
    const RoleRow* type = typeRow(LADDER_TYPES, f.typeChar);
    if (!type) return;
    const PairRoles r(f, type->roles);
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double Lc = maxOfTwo(r.W('L'), r.W('l'));
    const double Mc = maxOfFive(r.W('A'), r.W('X'), r.W('B'));
    const double Rc = maxOfTwo(r.W('R'), r.W('r'));
    const double R1 = maxOfFive(r.H('A'), r.H('L'), r.H('R'));
    const double R2 = r.H('X');
    const double R3 = maxOfFive(r.H('B'), r.H('l'), r.H('r'));

    const double xL = x + ux / 2, xR = x + w - ux / 2;
    const double xM = x + (Lc + 1.0 / 2) * ux, xN = x + w - (Rc + 1.0 / 2) * ux;
    const double xP = x + (Lc + Mc + 1.0 / 2) * ux;
    const double xA = x + (Lc + Mc / 2 + 1.0 / 2) * ux;
    const auto [t1, c1, t2, c2, t3, c3] = rungs(f, R1, R2, R3);
    const double yM = y + h / 2, yB = y + h - uy / 8;
    const double inL = x + ux / 4, inR = x + w - ux / 4;

    Listing listing(f);
    if (leadsOnly(f, listing, sink)) return;
    if (f.mark == "∧") {
        // A's middle post on the left, B's on the right.
        listing.line(inL, t1, inL, yM);
        listing.line(inR, yB, inR, yM);
        listing.line(inL, t1, xA, t1);
        listing.line(inR, yB, xA, yB);
    } else {
        listing.line(inL, yB, inL, yM);
        listing.line(inR, t1, inR, yM);
        listing.line(inR, t1, xA, t1);
        listing.line(inL, yB, xA, yB);
    }
    // Both marks draw the same rungs: the blocks are oriented by their sides.
    if (r.has('L')) listing.fixed('L', r.m('L'), xL, t1, Lc * ux, R1 * uy);
    listing.fixed('A', r.m('A'), xM, t1, Mc * ux, R1 * uy, 0, f.s(1));
    if (r.has('R')) listing.fixed('R', r.m('R'), xP, t1, Rc * ux, R1 * uy);
    listing.line(xL, c1, xL, c3);
    listing.line(xR, c1, xR, c3);
    listing.fixed('X', r.m('X'), xM, t2, Mc * ux, R2 * uy);
    if (r.has('L')) listing.line(xL, c2, xM, c2);
    if (r.has('R')) listing.line(xR, c2, xN, c2);
    if (r.has('l')) listing.fixed('l', r.m('l'), xL, t3, Lc * ux, R3 * uy);
    listing.fixed('B', r.m('B'), xM, t3, Mc * ux, R3 * uy, 1, f.s(2));
    if (r.has('r')) listing.fixed('r', r.m('r'), xP, t3, Rc * ux, R3 * uy);
    if (r.has('L') && !r.has('l')) listing.line(xL, c3, xM, c3);
    if (r.has('R') && !r.has('r')) listing.line(xR, c3, xN, c3);
    listing.dot(xL, c2);
    listing.dot(xR, c2);
    listing.draw(sink);
}

void stepPairLayout(const DiagramFrame& f, LayoutSink& sink) {
    const RoleRow* type = typeRow(STEP_TYPES, f.typeChar);
    if (!type) return;
    const PairRoles r(f, type->roles);
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const bool hasAL = r.has('L'), hasAR = r.has('R'), hasBL = r.has('l'), hasBM = r.has('m');
    const bool alone = !hasAL && !hasAR;  // A the only member of the top row
    const double S = r.W('L') + r.W('A') + r.W('R');
    const double M = maxOfFive(S, r.W('X'), r.W('l'));
    const double C = r.W('m');
    const double WB = r.W('B');
    const double WA = alone ? M : r.W('A');
    const double R1 = maxOfFive(r.H('A'), r.H('L'), r.H('R'));
    const double R2 = maxOfTwo(r.H('X'), r.H('m'));
    const double R3 = maxOfTwo(r.H('B'), r.H('l'));
    const auto [t1, c1, t2, c2, t3, c3] = rungs(f, R1, R2, R3);
    const double yM = y + h / 2;
    const double inL = x + ux / 4, inR = x + w - ux / 4;
    // The top-row members fall short of the middle column. A alone is drawn
    // as wide as the column and never needs the filler.
    const bool filler = !alone && exceeds(M * ux, S * ux);

    Listing listing(f);
    if (leadsOnly(f, listing, sink)) return;
    if (f.mark == "∧") {
        // Columns left to right: the middle column, BM's column, B's column.
        const double xL = x + ux / 2, xE = x + (M + 1.0 / 2) * ux, xB = x + (M + C + 1.0 / 2) * ux;
        const double xC = x + (M + C + WB / 2 + 1.0 / 2) * ux;
        const double e1 = alone ? xL + M * ux : xL + S * ux;
        const double xA = alone ? xL + M * ux / 2 : xL + (r.W('L') + r.W('A') / 2) * ux;
        listing.line(inL, t1, inL, yM);
        listing.line(inR, c3, inR, yM);
        listing.line(inL, t1, xA, t1);
        if (!hasBM) listing.line(e1, c1, xC, c1);
        if (hasBM && filler) listing.line(e1, c1, xE, c1);
        listing.line(xL, c1, xL, c3);
        if (!hasBM) {
            listing.line(xC, c1, xC, t3);
            listing.line(xE, c2, xC, c2);
        } else {
            listing.line(xE, c1, xE, c2);
            listing.line(xE + C * ux, c2, xC, c2);
            listing.line(xC, c2, xC, t3);
        }
        if (!hasBL) listing.line(xL, c3, xB, c3);
        if (hasBL && hasBM) listing.line(xE, c3, xB, c3);

        if (hasAL) listing.fixed('L', r.m('L'), xL, t1, r.W('L') * ux, R1 * uy);
        listing.fixed('A', r.m('A'), xL + r.W('L') * ux, t1, WA * ux, R1 * uy, 0, f.s(1));
        if (hasAR) listing.fixed('R', r.m('R'), xL + (r.W('L') + r.W('A')) * ux, t1, r.W('R') * ux, R1 * uy);
        listing.fixed('X', r.m('X'), xL, t2, M * ux, R2 * uy);
        if (hasBM) listing.fixed('m', r.m('m'), xE, t2, C * ux, R2 * uy);
        if (hasBL) listing.fixed('l', r.m('l'), xL, t3, M * ux, R3 * uy);
        listing.fixed('B', r.m('B'), xB, t3, WB * ux, R3 * uy, 0, f.s(2));

        listing.dot(xL, c2);
        listing.dot(hasBM ? xE : xC, c2);
    } else {
        // Columns left to right: B's column, BM's column, the middle column;
        // the top row keeps its start at the middle column's left edge.
        const double xC = x + (WB / 2 + 1.0 / 4) * ux, xQ = x + (WB + 1.0 / 4) * ux;
        const double xL = x + (WB + C + 1.0 / 4) * ux, xR = x + w - ux / 2;
        const double e1 = alone ? xL + M * ux : xL + S * ux;
        const double xA = alone ? xL + M * ux / 2 : xL + (r.W('R') + r.W('A') / 2) * ux;
        listing.line(inL, c3, inL, yM);
        listing.line(inR, t1, inR, yM);
        listing.line(inR, t1, xA, t1);
        if (!hasBL) listing.line(xQ, c3, xR, c3);
        if (hasBL && hasBM) listing.line(xQ, c3, xL, c3);
        if (filler) listing.line(e1, c1, xL + M * ux, c1);
        if (hasBM) {
            listing.line(xL, c1, xL, c2);
        } else {
            listing.line(xC, c1, xL, c1);
            listing.line(xC, c1, xC, t3);
        }
        listing.line(xR, c1, xR, c3);
        if (hasBM) {
            listing.line(xC, c2, xQ, c2);
            listing.line(xC, c2, xC, t3);
        } else {
            listing.line(xC, c2, xL, c2);
        }

        listing.fixed('B', r.m('B'), inL, t3, WB * ux, R3 * uy, 0, mirrorSide(f.s(2)));
        if (hasBL) listing.fixed('l', r.flip('l'), xL, t3, M * ux, R3 * uy);
        if (hasBM) listing.fixed('m', r.flip('m'), xQ, t2, C * ux, R2 * uy);
        if (hasAR) listing.fixed('R', r.flip('R'), xL, t1, r.W('R') * ux, R1 * uy);
        listing.fixed('A', r.m('A'), xL + r.W('R') * ux, t1, WA * ux, R1 * uy, 0, mirrorSide(f.s(1)));
        if (hasAL) listing.fixed('L', r.flip('L'), xL + (r.W('R') + r.W('A')) * ux, t1, r.W('L') * ux, R1 * uy);
        listing.fixed('X', r.flip('X'), xL, t2, M * ux, R2 * uy);

        listing.dot(hasBM ? xL : xC, c2);
        listing.dot(xR, c2);
    }
    listing.draw(sink);
}

}  // namespace tess
