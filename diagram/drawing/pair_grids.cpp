// Block pairs drawn as a grid of two rows (middle posts joined) and as a
// staircase of three rows (a link part between the middle posts), each
// between a left and a right bus.
#include "diagram/drawing/pair_layouts.hpp"
#include "model/nets.hpp"

namespace tess {

namespace {

// Roles: A and B the blocks; a hangs left of A, b right of A, c left of B and
// d right of B; L is the link part between the middle posts.
struct PairGridType {
    const char* type;
    const char* roles;  // in structure order
    const char* forwardOrder;
    const char* reversedOrder;
    unsigned wiresTurned;  // wires drawn from their other end
};

const PairGridType GRID_TYPES[] = {
    {"а", "AaB", "aAB", "aAB", 0},          {"б", "AabB", "aAbB", "bAaB", 0},
    {"в", "AacB", "aAcB", "AaBc", 0},       {"г", "AadB", "aABd", "AaBd", 0},
    {"д", "AabcB", "aAbcB", "bAaBc", 0},    {"е", "AabcdB", "aAbcBd", "bAadBc", 0},
};

// Wires of the staircase drawn from their other end.
enum : unsigned {
    FORWARD_B_POST_TURNED = 1,    // "∧": both wires of B's middle post
    REVERSED_B_POST_DOWN = 2,     // "∨": B's middle post from M2 down to its top
    REVERSED_A_POST_TURNED = 4,   // "∨": the row-2 wire from L's end to A's middle post
};

const PairGridType STAIRCASE_TYPES[] = {
    {"ё", "ALB", "ALB", "BLA", FORWARD_B_POST_TURNED},
    {"ж", "ALaB", "aALB", "BLAa", REVERSED_B_POST_DOWN},
    {"з", "ALabB", "aAbLB", "bBLAa", 0},
    {"и", "ALacB", "aALcB", "BLAac", REVERSED_B_POST_DOWN},
    {"й", "ALadB", "aALBd", "dBLAa", REVERSED_B_POST_DOWN},
    {"к", "ALabcB", "aAcbLB", "bBLAac", REVERSED_A_POST_TURNED},
    {"л", "ALabcdB", "aAcbLBd", "bdBLAac", REVERSED_A_POST_TURNED},
};

// A column wider than its row by more than 1e-7 px.
bool wider(double columnCells, double rowCells, double ux) {
    return exceeds(columnCells * ux, rowCells * ux);
}

}  // namespace

void gridPairLayout(const DiagramFrame& f, LayoutSink& sink) {
    const PairGridType* type = typeRow(GRID_TYPES, f.typeChar);
    if (!type) return;
    const PairRoles r(f, type->roles);
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double xl = x + ux / 4, xr = x + w - ux / 4, ym = y + h / 2;
    const double C1 = maxOfTwo(r.W('a'), r.W('c')), C2 = maxOfTwo(r.W('A'), r.W('B'));
    const double C3 = maxOfTwo(r.W('b'), r.W('d'));
    const double R1 = maxOfFive(r.H('A'), r.H('a'), r.H('b'));
    const double R2 = maxOfFive(r.H('c'), r.H('d'), r.H('B'));
    const double M1 = y + R1 * uy / 2, M2 = y + (R1 + R2 / 2) * uy;
    Listing listing(f);
    if (leadsOnly(f, listing, sink)) return;
    const bool forward = f.mark == "∧";
    const std::string s1 = f.s(1), s2 = f.s(2);
    listing.line(xl, M1, xl, M2);
    listing.line(xr, M1, xr, M2);
    // The column a part stands in lies left of the blocks for "∧" (a, c) and
    // right of them for "∨".
    const double nearCells = forward ? C1 : C3, farCells = forward ? C3 : C1;
    const char nearTop = forward ? 'a' : 'b', nearBottom = forward ? 'c' : 'd';
    const char farTop = forward ? 'b' : 'a', farBottom = forward ? 'd' : 'c';
    const auto member = [&](char role) { return forward ? r.m(role) : r.flip(role); };
    const double blocksX = x + (nearCells + 1.0 / 4) * ux, farX = x + (nearCells + C2 + 1.0 / 4) * ux;
    if (r.has(nearTop)) listing.fixed(nearTop, member(nearTop), xl, y, nearCells * ux, R1 * uy);
    listing.fixed('A', r.m('A'), blocksX, y, C2 * ux, R1 * uy, 1, forward ? s1 : mirrorSide(s1));
    if (r.has(farTop)) listing.fixed(farTop, member(farTop), farX, y, farCells * ux, R1 * uy);
    if (r.has(nearBottom)) listing.fixed(nearBottom, member(nearBottom), xl, y + R1 * uy, nearCells * ux, R2 * uy);
    listing.fixed('B', r.m('B'), blocksX, y + R1 * uy, C2 * ux, R2 * uy, 0, forward ? s2 : mirrorSide(s2));
    if (r.has(farBottom)) listing.fixed(farBottom, member(farBottom), farX, y + R1 * uy, farCells * ux, R2 * uy);
    // Close the empty cells of the columns that exist: column 1 (a, c) lies
    // at the left bus for "∧" and at the right bus for "∨", column 3 the
    // other way round.
    const struct {
        char top, bottom;
        bool atLeft;
        double cells;
    } columns[2] = {{'a', 'c', forward, C1}, {'b', 'd', !forward, C3}};
    for (const auto& column : columns) {
        if (!r.has(column.top) && !r.has(column.bottom)) continue;
        const double bus = column.atLeft ? xl : xr;
        const double edge = column.atLeft ? x + (column.cells + 1.0 / 4) * ux : x + w - (column.cells + 1.0 / 4) * ux;
        if (!r.has(column.top)) listing.line(bus, M1, edge, M1);
        if (!r.has(column.bottom)) listing.line(bus, M2, edge, M2);
    }
    listing.dot(xl, ym);
    listing.dot(xr, ym);
    listing.draw(sink, false, false, roleOrder(forward ? type->forwardOrder : type->reversedOrder));
}

void staircasePairLayout(const DiagramFrame& f, LayoutSink& sink) {
    const PairGridType* type = typeRow(STAIRCASE_TYPES, f.typeChar);
    if (!type) return;
    const PairRoles r(f, type->roles);
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double xl = x + ux / 4, xr = x + w - ux / 4, ym = y + h / 2;
    const double WA = r.W('A'), WB = r.W('B'), WL = r.W('L');
    const double Wa = r.W('a'), Wb = r.W('b'), Wc = r.W('c'), Wd = r.W('d');
    const double CA = maxOfTwo(WA + Wa, Wc), CB = maxOfTwo(Wb, WL + WB + Wd);
    const double R1 = maxOfFive(r.H('A'), r.H('a'), r.H('b')), R2 = r.H('L');
    const double R3 = maxOfFive(r.H('c'), r.H('d'), r.H('B'));
    const double Y2 = y + R1 * uy, Y3 = y + (R1 + R2) * uy;
    const double M1 = y + R1 * uy / 2, M2 = y + (R1 + R2 / 2) * uy, M3 = y + (R1 + R2 + R3 / 2) * uy;
    const auto X = [&](double cells) { return x + (cells + 1.0 / 4) * ux; };
    Listing listing(f);
    if (leadsOnly(f, listing, sink)) return;
    const bool forward = f.mark == "∧";
    const std::string s1 = f.s(1), s2 = f.s(2);
    listing.line(xl, M1, xl, M3);
    listing.line(xr, M1, xr, M3);
    const unsigned turned = type->wiresTurned;
    if (forward) {
        if (r.has('a')) listing.part('a', r.m('a'), xl, y, Wa * ux, R1 * uy);
        listing.block('A', r.m('A'), X(Wa), y, WA * ux, R1 * uy, 1, s1);
        if (r.has('b')) listing.part('b', r.m('b'), X(CA), y, CB * ux, R1 * uy);
        listing.part('L', r.m('L'), X(CA), Y2, WL * ux, R2 * uy);
        if (r.has('c')) listing.part('c', r.m('c'), xl, Y3, CA * ux, R3 * uy);
        listing.block('B', r.m('B'), X(CA + WL), Y3, WB * ux, R3 * uy, 0, s2);
        if (r.has('d')) listing.part('d', r.m('d'), X(CA + WL + WB), Y3, Wd * ux, R3 * uy);
        if (!r.has('b'))
            listing.line(X(Wa + WA), M1, xr, M1);
        else if (wider(CA, Wa + WA, ux))
            listing.line(X(Wa + WA), M1, X(CA), M1);
        const double xa = X(Wa + WA / 2);
        listing.line(xa, Y2, xa, M2);
        listing.line(xa, M2, X(CA), M2);
        const double xb = X(CA + WL + WB / 2);
        if (turned & FORWARD_B_POST_TURNED) {
            listing.line(xb, M2, X(CA + WL), M2);
            listing.line(xb, Y3, xb, M2);
        } else {
            listing.line(X(CA + WL), M2, xb, M2);
            listing.line(xb, M2, xb, Y3);
        }
        listing.line(r.has('c') ? X(CA) : xl, M3, X(CA + WL), M3);
        if (r.has('b') && wider(CB, WL + WB + Wd, ux)) listing.line(X(CA + WL + WB + Wd), M3, xr, M3);
    } else {
        // Column B moves to the left and column A to the right; each row is
        // packed from the left edge of its column.
        if (r.has('b')) listing.fixed('b', r.flip('b'), xl, y, CB * ux, R1 * uy);
        listing.fixed('A', r.m('A'), X(CB), y, WA * ux, R1 * uy, 1, mirrorSide(s1));
        if (r.has('a')) listing.fixed('a', r.flip('a'), X(CB + WA), y, Wa * ux, R1 * uy);
        if (r.has('d')) listing.fixed('d', r.flip('d'), xl, Y3, Wd * ux, R3 * uy);
        listing.fixed('B', r.m('B'), X(Wd), Y3, WB * ux, R3 * uy, 0, mirrorSide(s2));
        listing.fixed('L', r.flip('L'), X(Wd + WB), Y2, WL * ux, R2 * uy);
        if (r.has('c')) listing.fixed('c', r.flip('c'), X(CB), Y3, CA * ux, R3 * uy);
        if (!r.has('b')) listing.line(xl, M1, X(CB), M1);
        if (r.has('c') && wider(CA, Wa + WA, ux)) listing.line(X(CB + WA + Wa), M1, xr, M1);
        listing.line(X(Wd + WB), M3, r.has('c') ? x + w - (CA + 1.0 / 4) * ux : xr, M3);
        const double xb = X(Wd + WB / 2);
        if (turned & REVERSED_B_POST_DOWN)
            listing.line(xb, M2, xb, Y3);
        else
            listing.line(xb, Y3, xb, M2);
        listing.line(xb, M2, X(Wd + WB), M2);
        const double xa = X(CB + WA / 2);
        if (turned & REVERSED_A_POST_TURNED)
            listing.line(X(Wd + WB + WL), M2, xa, M2);
        else
            listing.line(xa, M2, X(Wd + WB + WL), M2);
        listing.line(xa, M2, xa, Y2);
    }
    listing.dot(xl, ym);
    listing.dot(xr, ym);
    listing.draw(sink, false, false, roleOrder(forward ? type->forwardOrder : type->reversedOrder));
}

}  // namespace tess
