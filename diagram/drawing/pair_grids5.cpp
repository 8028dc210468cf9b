// Block pairs on a grid of five column slots and three rows, with the
// middle posts joined (an upper rail over the blocks, a lower rail along
// them) or crossed (a staircase from A down to B). The "∨" drawing is the
// "∧" listing mirrored about the item's vertical centre line.
#include <optional>
#include <utility>

#include "diagram/drawing/pair_ladders.hpp"

namespace tess {

namespace {

// Roles in structure order: A and B the blocks, K the link part; E and M
// hang on A's inner end post and middle post, e and m on B's. The part on
// B's middle post joins B's middle post either from B's centre line or from
// the slot's edge, as the row says.
struct GridType {
    const char* type;
    const char* roles;
    bool fromBCentre;  // the wire between m and B's middle post starts on B's centre line
};
const GridType JOINED_TYPES[] = {
    {"┴", "AKB", true},     {"┬", "AKEB", true},     {"┵", "AKMB", true},    {"┭", "AKEMB", true},
    {"┶", "AKEmB", false},  {"┮", "AKEeB", true},    {"┷", "AKMmB", true},   {"┯", "AKEMmB", true},
    {"┸", "AKEMeB", true},  {"┰", "AKEMmeB", true},
};
const GridType CROSSED_TYPES[] = {
    {"┹", "AKB", true},    {"┱", "AKEB", true},     {"┺", "AKMB", true},    {"┲", "AKEMB", true},
    {"┻", "AKEeB", true},  {"┳", "AKEmB", true},    {"╄", "AKMmB", false},  {"┼", "AKEMeB", true},
    {"╅", "AKEMmB", false}, {"┽", "AKEMemB", false},
};

// The left edges of the five slots, A's and B's centre lines.
struct Slots {
    double E1, E2, E3, E4, E5, Ac, Bc;
    Slots(const DiagramFrame& f, double C1, double C2, double C3, double C4, double C5) {
        const double ux = f.unitX;
        E1 = f.x + ux / 4;
        E2 = E1 + C1 * ux;
        E3 = E2 + C2 * ux;
        E4 = E3 + C3 * ux;
        E5 = E4 + C4 * ux;
        Ac = E1 + C1 * ux / 2;
        Bc = E5 + C5 * ux / 2;
    }
};

// The wires of a grid listing; drawn mirrored, a horizontal wire runs from
// its left end to its right end unless it is listed as fixed.
class GridWires {
public:
    GridWires(Listing& listing, bool mirrored) : listing_(listing), mirrored_(mirrored) {}
    void vertical(double X, double y1, double y2) { listing_.line(X, y1, X, y2); }
    void horizontal(double a, double b, double Y) {
        // Mirrored, the larger of the two becomes the left end.
        if (mirrored_ && a < b) std::swap(a, b);
        listing_.line(a, Y, b, Y);
    }
    void fixedHorizontal(double a, double b, double Y) { listing_.line(a, Y, b, Y); }

private:
    Listing& listing_;
    bool mirrored_;
};

// A grid item of a type of the rows: the item's two leads are drawn as
// listed under every mark; the grid follows for "∧", mirrored for "∨".
struct GridItem {
    const GridType& type;
    PairRoles r;
    bool mirrored;
    bool hasEa, hasMa, hasMb, hasEb;
};

template <size_t N>
std::optional<GridItem> startGrid(const GridType (&rows)[N], const DiagramFrame& f, LayoutSink& sink) {
    const GridType* type = typeRow(rows, f.typeChar);
    if (!type) return std::nullopt;
    const PairRoles r(f, type->roles);
    Listing leads(f);
    if (leadsOnly(f, leads, sink)) return std::nullopt;
    leads.draw(sink);
    return GridItem{*type, r, f.mark == "∨", r.has('E'), r.has('M'), r.has('m'), r.has('e')};
}

}  // namespace

void joinedGridPairLayout(const DiagramFrame& f, LayoutSink& sink) {
    const std::optional<GridItem> grid = startGrid(JOINED_TYPES, f, sink);
    if (!grid) return;
    const PairRoles& r = grid->r;
    const bool mirrored = grid->mirrored;
    const bool hasEa = grid->hasEa, hasMa = grid->hasMa, hasMb = grid->hasMb, hasEb = grid->hasEb;
    const double C1 = r.W('A'), C3 = r.W('K'), C5 = r.W('B');
    const double C2 = maxOfTwo(r.W('E'), r.W('M'));
    const double C4 = maxOfTwo(r.W('m'), r.W('e'));
    const bool topEmpty = !hasMa && !hasMb;
    const double RT = topEmpty ? 1.0 / 8 : maxOfTwo(r.H('M'), r.H('m'));
    const double H2 = r.H('K');
    const double RB = maxOfFive(r.H('A'), r.H('E'), r.H('e'), r.H('B'));
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const Slots s(f, C1, C2, C3, C4, C5);
    const double yR = topEmpty ? y + uy / 8 : y + RT * uy / 2;
    const double yK = y + (RT + H2 / 2) * uy;
    const double yL = y + (RT + H2) * uy;
    const double yN = y + h - RB * uy / 2;

    Listing listing(f);
    listing.block('A', r.m('A'), s.E1, yL, C1 * ux, RB * uy, 0, f.s(1));
    if (hasEa) listing.part('E', r.m('E'), s.E2, yL, C2 * ux, RB * uy);
    if (hasMa) listing.part('M', r.m('M'), s.E2, y, C2 * ux, RT * uy);
    listing.part('K', r.m('K'), s.E3, y + RT * uy, C3 * ux, H2 * uy);
    if (hasMb) listing.part('m', r.m('m'), s.E4, y, C4 * ux, RT * uy);
    if (hasEb) listing.part('e', r.m('e'), s.E4, yL, C4 * ux, RB * uy);
    listing.block('B', r.m('B'), s.E5, yL, C5 * ux, RB * uy, 0, f.s(2));

    GridWires wires(listing, mirrored);
    wires.vertical(s.E1, yN, y + h / 2);
    wires.vertical(x + w - ux / 4, yN, y + h / 2);
    wires.vertical(s.Ac, yR, yL);
    wires.vertical(s.Bc, yR, yL);
    wires.vertical(s.E3, yR, yK);
    wires.vertical(s.E4, yN, yK);
    if (!hasMa && !hasMb) wires.horizontal(s.Ac, s.Bc, yR);
    if (hasMa) {
        // Drawn from A's centre line under both marks.
        wires.fixedHorizontal(s.Ac, s.E2, yR);
        wires.horizontal(s.E3, hasMb ? s.E4 : s.Bc, yR);
    }
    if (hasMb && !hasMa) wires.horizontal(s.Ac, s.E4, yR);
    if (hasMb) {
        if (grid->type.fromBCentre)
            wires.horizontal(s.Bc, s.E5, yR);
        else
            wires.horizontal(s.E5, s.Bc, yR);
    }
    wires.horizontal(hasEa ? s.E3 : s.E2, hasEb ? s.E4 : s.E5, yN);
    listing.dot(s.E3, yR);
    listing.dot(s.E4, yN);
    listing.draw(sink, mirrored);
}

void crossedGridPairLayout(const DiagramFrame& f, LayoutSink& sink) {
    const std::optional<GridItem> grid = startGrid(CROSSED_TYPES, f, sink);
    if (!grid) return;
    const PairRoles& r = grid->r;
    const bool mirrored = grid->mirrored;
    const bool hasEa = grid->hasEa, hasMa = grid->hasMa, hasMb = grid->hasMb, hasEb = grid->hasEb;
    const double C1 = r.W('A'), C2 = r.W('M'), C4 = r.W('m'), C5 = r.W('B');
    const double C3 = maxOfFive(r.W('K'), r.W('E'), r.W('e'));
    const double RT = maxOfTwo(r.H('A'), r.H('E'));
    const double RM = maxOfFive(r.H('K'), r.H('M'), r.H('m'));
    const double RB = maxOfTwo(r.H('e'), r.H('B'));
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const Slots s(f, C1, C2, C3, C4, C5);
    const double yT = y + RT * uy / 2;
    const double yC = y + (RT + RM / 2) * uy;
    const double yL = y + (RT + RM) * uy;
    const double yN = y + h - RB * uy / 2;

    Listing listing(f);
    listing.block('A', r.m('A'), s.E1, y, C1 * ux, RT * uy, 1, f.s(1));
    if (hasEa) listing.part('E', r.m('E'), s.E3, y, C3 * ux, RT * uy);
    if (hasMa) listing.part('M', r.m('M'), s.E2, y + RT * uy, C2 * ux, RM * uy);
    listing.part('K', r.m('K'), s.E3, y + RT * uy, C3 * ux, RM * uy);
    if (hasMb) listing.part('m', r.m('m'), s.E4, y + RT * uy, C4 * ux, RM * uy);
    if (hasEb) listing.part('e', r.m('e'), s.E3, yL, C3 * ux, RB * uy);
    listing.block('B', r.m('B'), s.E5, yL, C5 * ux, RB * uy, 0, f.s(2));

    GridWires wires(listing, mirrored);
    // The first node: A's middle post, K's left end, B's inner end post.
    wires.vertical(s.E1, yT, y + h / 2);
    wires.vertical(s.Ac, y + RT * uy, hasMa ? yC : yN);
    if (hasMa) {
        wires.horizontal(s.Ac, s.E2, yC);
        wires.vertical(s.E3, yC, yN);
    } else {
        wires.horizontal(s.Ac, s.E3, yC);
    }
    if (!(hasMa && hasEb)) wires.horizontal(hasMa ? s.E3 : s.Ac, hasEb ? s.E3 : s.E5, yN);
    if (hasEb && hasMb) wires.horizontal(s.E4, s.E5, yN);
    // The second node: A's inner end post, K's right end, B's middle post.
    wires.vertical(x + w - ux / 4, yN, y + h / 2);
    if (hasEa && hasMa) wires.horizontal(s.E2, s.E3, yT);
    if (!hasMb) {
        wires.horizontal(hasEa ? s.E4 : s.E2, s.Bc, yT);
        wires.vertical(s.Bc, yT, yL);
        wires.horizontal(s.E4, s.Bc, yC);
    } else {
        if (!hasEa) wires.horizontal(s.E2, s.E4, yT);
        wires.vertical(s.E4, yT, yC);
        wires.vertical(s.Bc, yC, yL);
        if (grid->type.fromBCentre)
            wires.horizontal(s.Bc, s.E5, yC);
        else
            wires.horizontal(s.E5, s.Bc, yC);
    }
    listing.dot(hasMa ? s.E3 : s.Ac, yC);
    listing.dot(hasMb ? s.E4 : s.Bc, yC);
    listing.draw(sink, mirrored);
}

}  // namespace tess
