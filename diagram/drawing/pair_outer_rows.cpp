// Block pairs drawn as rows: both ends on outer posts, the first end on a
// middle post, and two blocks end to end with crossed middle posts.
#include <algorithm>

#include "diagram/drawing/pair_layouts.hpp"
#include "model/nets.hpp"

namespace tess {

PairRoles::PairRoles(const DiagramFrame& f, std::string_view roles) : f_(f), roles_(roles) {
    for (long i = 1; i <= static_cast<long>(roles_.size()); ++i) {
        width_.push_back(f.W(i));
        height_.push_back(f.H(i));
    }
}

bool leadsOnly(const DiagramFrame& f, Listing& listing, LayoutSink& sink) {
    listing.leads();
    if (f.mark == "∧" || f.mark == "∨") return false;
    listing.draw(sink);
    return true;
}

namespace {

// Roles: A and B the blocks; v and h the links of the middle posts and of the
// inner end posts (side by side); r from A's inner end post to B's middle
// post and l from A's middle post to B's inner end post (stepped).
struct OuterPostType {
    const char* type;
    bool stepped;
    const char* roles;  // in structure order, which is also the "∧" call order
};
const OuterPostType OUTER_POST_TYPES[] = {
    {"θ", false, "AB"}, {"μ", false, "AhB"}, {"ν", false, "AvB"},   {"σ", false, "AvhB"},
    {"ι", true, "AB"},  {"ξ", true, "ArB"},  {"τ", true, "ArlB"},
};

// Roles: u joins the inner end posts in the row and d the outer end posts
// below it (both ends on middle posts); r joins A's inner end post to B's
// middle post and l A's outer end post to B's inner end post (second end on
// B's outer post).
struct MiddlePostType {
    const char* type;
    bool bothMiddle;
    const char* roles;
    const char* forwardOrder;
    const char* reversedOrder;
};
const MiddlePostType MIDDLE_POST_TYPES[] = {
    {"η", true, "AB", "AB", "BA"},       {"λ", true, "AdB", "AdB", "BdA"},
    {"ρ", true, "AudB", "AuBd", "BuAd"}, {"κ", false, "AB", "AB", "BA"},
    {"π", false, "ArB", "ArB", "BrA"},   {"ο", false, "AlB", "AlB", "BlA"},
    {"υ", false, "ArlB", "ArlB", "BlrA"},
};

}  // namespace

void outerPostPairLayout(const DiagramFrame& f, LayoutSink& sink) {
    const OuterPostType* type = typeRow(OUTER_POST_TYPES, f.typeChar);
    if (!type) return;
    const PairRoles r(f, type->roles);
    const bool forward = f.mark == "∧";
    if (!forward && f.mark != "∨") return;
    const std::string s1 = f.s(1), s2 = f.s(2);
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double L = x + ux / 4, R = x + w - ux / 4, ym = y + h / 2;
    const double WA = r.W('A'), WB = r.W('B');
    Listing listing(f);
    if (!type->stepped && !r.has('v')) {
        // One row along the top, an eighth of a cell down.
        const double Wnh = r.W('h');
        const double Hrow = maxOfFive(r.H('A'), r.H('h'), r.H('B'));
        const double top = y + uy / 16;
        listing.block('A', r.m('A'), x, top, WA * ux, Hrow * uy, 0, s1);
        if (r.has('h')) listing.part('h', r.m('h'), x + WA * ux, top, Wnh * ux, Hrow * uy);
        listing.block('B', r.m('B'), x + (WA + Wnh) * ux, top, WB * ux, Hrow * uy, 0, s2);
        listing.line(x + WA * ux / 2, top, x + (WA + Wnh + WB / 2) * ux, top);
    } else if (!type->stepped) {
        // nv alone in a top row, A, nh and B in the row below.
        const double c = maxOfTwo(r.W('v'), r.W('h'));
        const double Hnv = r.H('v');
        const double D = maxOfFive(r.H('A'), r.H('h'), r.H('B'));
        const double xA = L, xB = L + (WA + c) * ux;
        listing.block('A', r.m('A'), xA, y + Hnv * uy, WA * ux, D * uy, 0, s1);
        listing.part('v', r.m('v'), L + WA * ux, y, c * ux, Hnv * uy);
        if (r.has('h')) listing.part('h', r.m('h'), L + WA * ux, y + Hnv * uy, c * ux, D * uy);
        listing.block('B', r.m('B'), xB, y + Hnv * uy, WB * ux, D * uy, 0, s2);
        listing.leads();
        listing.line(L, ym, L, y + (Hnv + D / 2) * uy);
        listing.line(R, ym, R, y + (Hnv + D / 2) * uy);
        // The middle-post wires keep their form when mirrored: they stand on
        // the blocks' integer x as drawn; the block on the left reaches nv at
        // its right edge from that x, the one on the right at its left edge
        // computed in reals.
        const auto drawnX = [&](double X0, double CW) {
            return static_cast<int32_t>(forward ? X0 : 2.0 * f.x + f.w - X0 - CW);
        };
        const int32_t XA = drawnX(xA, WA * ux), XB = drawnX(xB, WB * ux);
        const double cA = XA + WA * ux / 2, cB = XB + WB * ux / 2;
        const double endA = forward ? XA + WA * ux : L + (WB + c) * ux;
        const double endB = forward ? L + (WA + c) * ux : XB + WB * ux;
        const double yT = y + Hnv * uy / 2;
        const auto at = [](double v) { return Coord::absolute(v); };
        listing.line(at(cA), yT, at(cA), y + Hnv * uy);
        listing.line(at(cA), yT, at(endA), yT);
        listing.line(at(cB), yT, at(cB), y + Hnv * uy);
        listing.line(at(cB), yT, at(endB), yT);
        if (!r.has('h'))
            listing.line(L + WA * ux, y + (Hnv + D / 2) * uy, L + (WA + c) * ux, y + (Hnv + D / 2) * uy);
    } else {
        // Stepped: A and nr above, nl and B below.
        const double c = maxOfTwo(r.W('r'), r.W('l'));
        const double U = maxOfTwo(r.H('A'), r.H('r')), D = maxOfTwo(r.H('B'), r.H('l'));
        listing.block('A', r.m('A'), L, y, WA * ux, U * uy, 1, s1);
        if (r.has('r')) listing.part('r', r.m('r'), L + WA * ux, y, c * ux, U * uy);
        if (r.has('l')) listing.part('l', r.m('l'), L + WA * ux, y + U * uy, c * ux, D * uy);
        listing.block('B', r.m('B'), L + (WA + c) * ux, y + U * uy, WB * ux, D * uy, 0, s2);
        listing.leads();
        listing.line(L, ym, L, y + U * uy / 2);
        listing.line(R, ym, R, y + (U + D / 2) * uy);
        const double xa = L + WA * ux / 2, lower = y + (U + D / 2) * uy;
        listing.line(xa, y + U * uy, xa, lower);
        listing.line(xa, lower, r.has('l') ? L + WA * ux : L + (WA + c) * ux, lower);
        const double xb = L + (WA + c + WB / 2) * ux, upper = y + U * uy / 2;
        listing.line(L + (WA + c) * ux, upper, xb, upper);
        listing.line(xb, upper, xb, y + U * uy);
    }
    std::string order = type->roles;
    if (!forward) std::reverse(order.begin(), order.end());
    listing.draw(sink, !forward, false, roleOrder(order));
}

void middlePostPairLayout(const DiagramFrame& f, LayoutSink& sink) {
    const MiddlePostType* type = typeRow(MIDDLE_POST_TYPES, f.typeChar);
    if (!type) return;
    const PairRoles r(f, type->roles);
    const bool forward = f.mark == "∧";
    if (!forward && f.mark != "∨") return;
    const std::string s1 = f.s(1), s2 = f.s(2);
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double L = x + ux / 4, R = x + w - ux / 4, ym = y + h / 2, xA = x + ux / 2;
    const double top = y + uy / 8;
    const double WA = r.W('A'), WB = r.W('B');
    Listing listing(f);
    listing.leads();
    if (type->bothMiddle) {
        const double Wnu = r.W('u'), Wnd = r.W('d'), Hnd = r.H('d');
        const double Hrow = maxOfFive(r.H('A'), r.H('u'), r.H('B'));
        const double gap = r.has('u') ? Wnu : Wnd;
        listing.block('A', r.m('A'), xA, top, WA * ux, Hrow * uy, 0, s1);
        if (r.has('u')) listing.part('u', r.m('u'), xA + WA * ux, top, Wnu * ux, Hrow * uy);
        listing.block('B', r.m('B'), xA + (WA + gap) * ux, top, WB * ux, Hrow * uy, 0, s2);
        const double below = y + (1.0 / 8 + Hrow) * uy;
        if (r.has('d')) {
            if (r.has('u'))
                listing.part('d', r.m('d'), xA, below, maxOfTwo(Wnd, WA + Wnu + WB) * ux, Hnd * uy);
            else
                listing.part('d', r.m('d'), xA + WA * ux, below, Wnd * ux, Hnd * uy);
        }
        listing.line(L, ym, L, top);
        listing.line(R, ym, R, top);
        listing.line(L, top, xA + WA * ux / 2, top);
        const double xBm = r.has('u') ? xA + (WA + Wnu + WB / 2) * ux : x + w - ux / 2 - WB * ux / 2;
        listing.line(R, top, xBm, top);
        const double middle = y + (1.0 / 8 + Hrow / 2) * uy;
        if (r.has('d') && !r.has('u')) listing.line(xA + WA * ux, middle, xA + (WA + Wnd) * ux, middle);
        // The outer end posts, around the bottom.
        const double xo = x + w - ux / 2;
        const double Yl = r.has('d') ? y + (1.0 / 8 + Hrow + Hnd / 2) * uy : y + (3.0 / 16 + Hrow) * uy;
        listing.line(xA, middle, xA, Yl);
        listing.line(xo, middle, xo, Yl);
        if (!r.has('d')) {
            listing.line(xA, Yl, xo, Yl);
        } else if (!r.has('u')) {
            listing.line(xA, Yl, xA + WA * ux, Yl);
            listing.line(xo, Yl, x + w - ux / 2 - WB * ux, Yl);
        }
        if (r.has('u')) listing.line(xo, middle, xA + (WA + Wnu + WB) * ux, middle);
    } else {
        const double Wnr = r.W('r'), Wnl = r.W('l');
        const double U = maxOfTwo(r.H('A'), r.H('r')), D = maxOfTwo(r.H('B'), r.H('l'));
        const double lowerTop = y + (1.0 / 8 + U) * uy;
        const bool both = r.has('r') && r.has('l');
        listing.block('A', r.m('A'), xA, top, WA * ux, U * uy, 0, s1);
        if (r.has('r')) listing.part('r', r.m('r'), xA + WA * ux, top, Wnr * ux, U * uy);
        if (both)
            listing.part('l', r.m('l'), xA, lowerTop, maxOfTwo(Wnl, WA + Wnr) * ux, D * uy);
        else if (r.has('l'))
            listing.part('l', r.m('l'), xA + WA * ux, lowerTop, Wnl * ux, D * uy);
        const double e = both ? maxOfTwo(Wnl, WA + Wnr) : WA + Wnr + Wnl;
        listing.block('B', r.m('B'), xA + e * ux, lowerTop, WB * ux, D * uy, 0, s2);
        listing.line(L, ym, L, top);
        listing.line(L, top, xA + WA * ux / 2, top);
        const double upperMiddle = y + (1.0 / 8 + U / 2) * uy, lowerMiddle = y + (1.0 / 8 + U + D / 2) * uy;
        listing.line(R, lowerMiddle, R, ym);
        listing.line(xA, upperMiddle, xA, lowerMiddle);
        if (!both) listing.line(xA, lowerMiddle, xA + (WA + Wnr) * ux, lowerMiddle);
        const double xBm = R - WB * ux / 2;
        listing.line(xA + (WA + Wnr) * ux, upperMiddle, xBm, upperMiddle);
        listing.line(xBm, upperMiddle, xBm, lowerTop);
    }
    listing.draw(sink, !forward, false, roleOrder(forward ? type->forwardOrder : type->reversedOrder));
}

void crossedPairLayout(const DiagramFrame& f, LayoutSink& sink) {
    const PairRoles r(f, "AB");
    const bool forward = f.mark == "∧";
    if (!forward && f.mark != "∨") return;  // not even the leads
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double W1 = r.W('A'), W2 = r.W('B');
    const double H = maxOfTwo(r.H('A'), r.H('B'));
    const double xl = x + ux / 4, xr = x + w - ux / 4, ym = y + h / 2;
    const double top = y + uy / 8, bottom = y + (H + 1.0 / 8) * uy;
    Listing listing(f);
    listing.leads();
    if (forward) {
        listing.line(xl, top, xl, ym);
        listing.line(xr, bottom, xr, ym);
        listing.fixed('A', r.m('A'), xl, top, W1 * ux, H * uy, 1, f.s(1));
        listing.fixed('B', r.m('B'), x + (W1 + 1.0 / 4) * ux, top, W2 * ux, H * uy, 0, f.s(2));
        listing.line(xl, top, x + (W1 + W2 / 2 + 1.0 / 4) * ux, top);
        listing.line(x + (W1 / 2 + 1.0 / 4) * ux, bottom, xr, bottom);
    } else {
        listing.fixed('B', r.m('B'), xl, top, W2 * ux, H * uy, 0, mirrorSide(f.s(2)));
        listing.fixed('A', r.m('A'), x + (W2 + 1.0 / 4) * ux, top, W1 * ux, H * uy, 1, mirrorSide(f.s(1)));
        listing.line(xl, ym, xl, bottom);
        listing.line(xr, top, xr, ym);
        listing.line(xl, bottom, x + (W2 + W1 / 2 + 1.0 / 4) * ux, bottom);
        listing.line(x + (W2 / 2 + 1.0 / 4) * ux, top, xr, top);
    }
    listing.dot(xl, ym);
    listing.dot(xr, ym);
    listing.draw(sink);
}

}  // namespace tess
