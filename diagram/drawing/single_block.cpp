// Layouts of one three-post block with its hanging parts folded into a
// two-terminal composite: closing on the second end ("α" "ε" "γ" "β" "ζ"),
// with a top junction ("☆" ... "◆") and with a bottom junction ("≮" ... "∽").
// Under the item mark "∨" each is drawn turned end for end.
#include <vector>

#include "diagram/drawing/layout.hpp"

namespace tess {

namespace {

// ---------------------------------------------------------------------------
// "α" "ε" "γ" "β" "ζ": the "∧" listing, drawn mirrored about x + w/2 under
// "∨" with the children in the order given for it.

struct Closing {
    const DiagramFrame& f;
    Listing l;
    bool reversed;
    // L and R stand a quarter cell inside the frame's left and right edges and carry the vertical
    // wires; ym is the frame's middle height, where the leads from x and x + w come in.
    double x, y, w, h, ux, uy, L, R, ym;
    explicit Closing(const DiagramFrame& frame)
        : f(frame),
          l(frame),
          reversed(frame.mark == "∨"),
          x(frame.x),
          y(frame.y),
          w(frame.w),
          h(frame.h),
          ux(frame.unitX),
          uy(frame.unitY),
          L(x + ux / 4),
          R(x + w - ux / 4),
          ym(y + h / 2) {}
    // Only the marks "∧" and "∨" are drawn; each layout below returns before adding anything for
    // any other mark.
    bool drawn() const { return f.mark == "∧" || f.mark == "∨"; }
    void draw(LayoutSink& sink, const std::vector<int>& reversedOrder) {
        // Under "∧" an empty order is handed over, so reversedOrder matters only for the mirrored
        // drawing; the second flag is always false from here.
        l.draw(sink, reversed, false, reversed ? reversedOrder : std::vector<int>{});
    }
};

}  // namespace

// X and part 2 stand in one row from x + ux/2, both h - uy/4 tall, leaving a uy/8 strip above and
// below for wires: the left lead climbs from L to y + uy/16 and crosses to X's middle post, and a
// bottom wire at y + h - uy/16 joins X's left edge to the right lead at R.
void closingMiddleLayout(const DiagramFrame& f, LayoutSink& sink) {  // "α"
    Closing c(f);
    if (!c.drawn()) return;
    const double x = c.x, y = c.y, h = c.h, w = c.w, ux = c.ux, uy = c.uy, L = c.L, R = c.R, ym = c.ym;
    const double W1 = f.W(1), W2 = f.W(2);
    c.l.block(1, f.m(1), x + ux / 2, y + uy / 8, W1 * ux, h - uy / 4, 0, f.s(1));
    c.l.part(2, f.m(2), x + ux / 2 + W1 * ux, y + uy / 8, W2 * ux, h - uy / 4);
    // X's middle post: in the mirrored picture measured from X's own x.
    const Coord post = c.reversed ? Coord::child(1, W1 * ux / 2) : Coord(x + ux / 2 + W1 * ux / 2);
    c.l.line(x, ym, L, ym);
    c.l.line(L, ym, L, y + uy / 16);
    c.l.line(L, y + uy / 16, post, y + uy / 16);
    c.l.line(post, y + uy / 16, post, y + uy / 8);
    c.l.line(R, ym, x + w, ym);
    c.l.line(x + ux / 2, ym, x + ux / 2, y + h - uy / 16);
    c.l.line(R, ym, R, y + h - uy / 16);
    c.l.line(x + ux / 2, y + h - uy / 16, R, y + h - uy / 16);
    c.l.dot(R, ym);
    // Mirrored, the part is listed before the block.
    c.draw(sink, {2, 1});
}

// Part 2 stands above X's right end, with X starting H2 cells down. The left lead enters X's left
// post at its middle height. A wire at half part 2's height runs from X's middle post to part 2's
// left edge; from part 2's right edge a wire drops to X's middle height and comes back to X's
// right post.
void closingOuterLayout(const DiagramFrame& f, LayoutSink& sink) {  // "ε"
    Closing c(f);
    if (!c.drawn()) return;
    const double x = c.x, y = c.y, w = c.w, ux = c.ux, uy = c.uy, L = c.L, R = c.R, ym = c.ym;
    const double W1 = f.W(1), H1 = f.H(1), W2 = f.W(2), H2 = f.H(2);
    c.l.block(1, f.m(1), L, y + H2 * uy, W1 * ux, H1 * uy, 0, f.s(1));
    c.l.part(2, f.m(2), L + W1 * ux, y, W2 * ux, H2 * uy);
    // Reversed, the post is an absolute real: X's centre plus part 2's width from L. Example: L =
    // 10, ux = 20, W1 = 2, W2 = 1 gives 30 forward and 50 reversed.
    const Coord post = c.reversed ? Coord::absolute(L + (W2 + W1 / 2) * ux) : Coord(L + W1 * ux / 2);
    c.l.line(x, ym, L, ym);
    c.l.line(R, ym, x + w, ym);
    c.l.line(L, ym, L, y + (H2 + H1 / 2) * uy);
    c.l.line(post, y + H2 * uy / 2, post, y + H2 * uy);
    c.l.line(post, y + H2 * uy / 2, L + W1 * ux, y + H2 * uy / 2);
    c.l.line(L + (W1 + W2) * ux, y + H2 * uy / 2, L + (W1 + W2) * ux, y + (H2 + H1 / 2) * uy);
    c.l.line(L + W1 * ux, y + (H2 + H1 / 2) * uy, L + (W1 + W2) * ux, y + (H2 + H1 / 2) * uy);
    c.l.dot(R, ym);
    c.draw(sink, {2, 1});
}

// X starts at x itself with part 2 after it; X's middle post rises to y + uy/16, runs right to
// part 2's right edge and drops to ym, where the dot is set.
void closingSecondLayout(const DiagramFrame& f, LayoutSink& sink) {  // "γ"
    Closing c(f);
    if (!c.drawn()) return;
    const double x = c.x, y = c.y, h = c.h, w = c.w, ux = c.ux, uy = c.uy, L = c.L, R = c.R, ym = c.ym;
    const double W1 = f.W(1), W2 = f.W(2);
    c.l.block(1, f.m(1), x, y + uy / 8, W1 * ux, h - uy / 4, 0, f.s(1));
    c.l.part(2, f.m(2), x + W1 * ux, y + uy / 8, W2 * ux, h - uy / 4);
    const Coord post = c.reversed ? Coord::absolute(L + (W2 + W1 / 2) * ux) : Coord(x + W1 * ux / 2);
    c.l.line(post, y + uy / 16, post, y + uy / 8);
    c.l.line(post, y + uy / 16, x + (W1 + W2) * ux, y + uy / 16);
    c.l.line(x + (W1 + W2) * ux, y + uy / 16, x + (W1 + W2) * ux, ym);
    c.l.line(R, ym, x + w, ym);
    c.l.dot(x + (W1 + W2) * ux, ym);
    c.draw(sink, {2, 1});
}

// Parts 2 and 3 flank X in one row from x + ux/2. The wires are those of "α". The middle post is
// taken from child 1 in both directions, so it needs no mirrored absolute value.
void closingBothLayout(const DiagramFrame& f, LayoutSink& sink) {  // "β"
    Closing c(f);
    if (!c.drawn()) return;
    const double x = c.x, y = c.y, h = c.h, w = c.w, ux = c.ux, uy = c.uy, L = c.L, R = c.R, ym = c.ym;
    const double W1 = f.W(1), W2 = f.W(2), W3 = f.W(3);
    c.l.part(2, f.m(2), x + ux / 2, y + uy / 8, W2 * ux, h - uy / 4);
    c.l.block(1, f.m(1), x + ux / 2 + W2 * ux, y + uy / 8, W1 * ux, h - uy / 4, 0, f.s(1));
    c.l.part(3, f.m(3), x + ux / 2 + (W1 + W2) * ux, y + uy / 8, W3 * ux, h - uy / 4);
    const Coord post = Coord::child(1, W1 * ux / 2);
    c.l.line(x, ym, L, ym);
    c.l.line(L, ym, L, y + uy / 16);
    c.l.line(L, y + uy / 16, post, y + uy / 16);
    c.l.line(post, y + uy / 16, post, y + uy / 8);
    c.l.line(x + ux / 2, ym, x + ux / 2, y + h - uy / 16);
    c.l.line(R, ym, R, y + h - uy / 16);
    c.l.line(x + ux / 2, y + h - uy / 16, R, y + h - uy / 16);
    c.l.line(R, ym, x + w, ym);
    c.l.dot(R, ym);
    // Mirrored order: part 3, X, part 2.
    c.draw(sink, {3, 1, 2});
}

// Part 3 sits above a row of X and part 2. Both parts are WM wide, the wider of the two, and the
// row is HM tall, the taller of X and part 2, so the parts stack in one column right of X. X's
// middle post rises to half part 3's height and runs to X's right edge.
void closingStackLayout(const DiagramFrame& f, LayoutSink& sink) {  // "ζ"
    Closing c(f);
    if (!c.drawn()) return;
    const double x = c.x, y = c.y, w = c.w, ux = c.ux, uy = c.uy, L = c.L, R = c.R, ym = c.ym;
    const double W1 = f.W(1), H3 = f.H(3);
    const double HM = maxOfTwo(f.H(1), f.H(2)), WM = maxOfTwo(f.W(2), f.W(3));
    c.l.block(1, f.m(1), L, y + H3 * uy, W1 * ux, HM * uy, 0, f.s(1));
    c.l.part(3, f.m(3), L + W1 * ux, y, WM * ux, H3 * uy);
    c.l.part(2, f.m(2), L + W1 * ux, y + H3 * uy, WM * ux, HM * uy);
    const Coord post = Coord::child(1, W1 * ux / 2);
    // X's right edge; in the mirrored picture its left edge, in reals.
    const Coord edge = c.reversed ? Coord::absolute(L + WM * ux) : Coord::child(1, W1 * ux);
    c.l.line(x, ym, L, ym);
    c.l.line(L, ym, L, y + (H3 + HM / 2) * uy);
    c.l.line(post, y + H3 * uy / 2, post, y + H3 * uy);
    c.l.line(post, y + H3 * uy / 2, edge, y + H3 * uy / 2);
    // Here R carries the right column's wire, from part 3's middle height down to the row's middle
    // height.
    c.l.line(R, y + H3 * uy / 2, R, y + (H3 + HM / 2) * uy);
    c.l.line(R, ym, x + w, ym);
    c.l.dot(R, ym);
    c.draw(sink, {3, 2, 1});
}

// ---------------------------------------------------------------------------
// "☆" "△" "◇" "★" "▲" "◆": A — p — J — q — B over X, with a on X's left
// post, b on its right post and g on its middle post.

namespace {

// Member indices of the roles (0: the type has no such part).
struct TopRoles {
    const char* type;
    // Member indices; X is member 1, so the present roles count up from 2.
    int g, a, b, p, q;
};

// For example "▲" has g = 2, a = 3, p = 4, q = 5 and no b.
const TopRoles TOP_ROLES[] = {
    {"☆", 0, 0, 0, 2, 3}, {"△", 0, 2, 0, 3, 4}, {"◇", 0, 2, 3, 4, 5},
    {"★", 2, 0, 0, 3, 4}, {"▲", 2, 3, 0, 4, 5}, {"◆", 2, 3, 4, 5, 6},
};

// One drawn member: its text and cells, absent when empty.
struct Role {
    std::string item;
    double W = 0, H = 0;
    // An absent role has an empty item and zero sizes, so in the maxima below it yields to the
    // other member of its column or row.
    bool present() const { return !item.empty(); }
};

// Index 0 gives the absent role; flipped takes the member's text from f.flip instead of f.m.
Role roleOf(const DiagramFrame& f, int index, bool flipped) {
    if (index == 0) return {};
    return {flipped ? f.flip(index) : f.m(index), f.W(index), f.H(index)};
}

}  // namespace

// Lays out X under a top row p, junction, q, with a, g and b where the type has them. The
// mirroring is done here by swapping roles, and draw is called without a reversed flag.
void topJunctionLayout(const DiagramFrame& f, LayoutSink& sink) {
    const TopRoles* roles = nullptr;
    for (const TopRoles& r : TOP_ROLES)
        if (f.typeChar == r.type) roles = &r;
    const bool reversed = f.mark == "∨";
    // An unknown type, or a mark other than "∧" or "∨", draws nothing.
    if (!roles || (!reversed && f.mark != "∧")) return;
    // Reversed, the left and right columns exchange their members, turned
    // around; g keeps its text and its place left of X.
    const Role p = reversed ? roleOf(f, roles->q, true) : roleOf(f, roles->p, false);
    const Role q = reversed ? roleOf(f, roles->p, true) : roleOf(f, roles->q, false);
    const Role a = reversed ? roleOf(f, roles->b, true) : roleOf(f, roles->a, false);
    const Role b = reversed ? roleOf(f, roles->a, true) : roleOf(f, roles->b, false);
    const Role g = roleOf(f, roles->g, false);
    const std::string side = reversed ? mirrorSide(f.s(1)) : f.s(1);
    const double W1 = f.W(1), H1 = f.H(1);

    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double L = x + ux / 4, R = x + w - ux / 4, ym = y + h / 2;
    // c1 and c2 are the left and right column widths. T is the top row, G is g's band (0 without
    // g), and Bh is the bottom row, the tallest of X, a and b.
    const double c1 = maxOfTwo(p.W, a.W), c2 = maxOfTwo(q.W, b.W);
    const double T = maxOfTwo(p.H, q.H), G = g.H, Bh = maxOfFive(H1, a.H, b.H);
    const double Wg = g.W;
    // yT, yG and yBot are the middle heights of the top row, g's band and the bottom row; with T =
    // 1, G = 0, Bh = 2 and uy = 16 they are y + 8, y + 16 and y + 32.
    const double yT = y + T * uy / 2, yG = y + (T + G / 2) * uy, yBot = y + (T + G + Bh / 2) * uy;
    Listing l(f);
    if (p.present()) l.fixed(0, p.item, L, y, c1 * ux, T * uy);
    if (a.present()) l.fixed(0, a.item, L, y + (T + G) * uy, c1 * ux, Bh * uy);
    if (g.present()) l.fixed(0, g.item, L + c1 * ux, y + T * uy, Wg * ux, G * uy);
    l.fixed(0, f.m(1), L + (c1 + Wg) * ux, y + (T + G) * uy, W1 * ux, Bh * uy, 0, side);
    if (q.present()) l.fixed(0, q.item, L + (c1 + Wg + W1) * ux, y, c2 * ux, T * uy);
    if (b.present()) l.fixed(0, b.item, L + (c1 + Wg + W1) * ux, y + (T + G) * uy, c2 * ux, Bh * uy);

    l.leads();
    // Both buses run from the top row's middle to the bottom row's middle.
    l.line(L, yT, L, yBot);
    l.line(R, yT, R, yBot);
    // The top wire crosses from the left column's right edge to the right column's left edge,
    // passing over g and X.
    l.line(L + c1 * ux, yT, L + (c1 + Wg + W1) * ux, yT);
    double jx;
    // Without g the junction sits over X's centre and drops onto X's top. With g it sits at the
    // left column's edge and runs down to g's band, then from g's right side over to X's centre
    // and down to X.
    if (!g.present()) {
        jx = L + (c1 + W1 / 2) * ux;
        l.line(jx, yT, jx, y + T * uy);
    } else {
        jx = L + c1 * ux;
        l.line(L + c1 * ux, yT, L + c1 * ux, yG);
        l.line(L + (c1 + Wg) * ux, yG, L + (c1 + Wg + W1 / 2) * ux, yG);
        l.line(L + (c1 + Wg + W1 / 2) * ux, yG, L + (c1 + Wg + W1 / 2) * ux, y + (T + G) * uy);
    }
    // With no a, the bottom wire runs from the left bus to X's left edge; with a and g, it runs
    // from a's right edge past g to X; with a but no g, a already touches X.
    if (!a.present())
        l.line(L, yBot, L + (c1 + Wg) * ux, yBot);
    else if (g.present())
        l.line(L + c1 * ux, yBot, L + (c1 + Wg) * ux, yBot);
    // With no b, a wire runs in from the right bus across the right column's width.
    if (!b.present()) l.line(R, yBot, R - c2 * ux, yBot);
    l.dot(L, ym);
    l.dot(R, ym);
    l.dot(jx, yT);
    l.draw(sink);
}

// ---------------------------------------------------------------------------
// "≮" "∪" "∝" "≌" "≯" "∩" "∞" "∽": A — s — J — t — B along the bottom, X
// above with p on its left post, q on its middle post and r on its right
// post. Drawn "∨" it is the exact mirror image.

namespace {

// Roles start at 1, so they serve both as child ids in the listing and as entries of the order
// lists.
enum BottomRole { X_ROLE = 1, R_ROLE, P_ROLE, Q_ROLE, S_ROLE, T_ROLE };

struct BottomType {
    const char* type;
    bool r, p, q;
    // forwardOrder is the order in which children are added; reversedOrder is handed to draw under
    // "∨".
    std::vector<int> forwardOrder, reversedOrder;
};

// Built once, on the first call.
const std::vector<BottomType>& bottomTypes() {
    static const std::vector<BottomType> types = {
        {"≮", false, false, false, {X_ROLE, S_ROLE, T_ROLE}, {T_ROLE, X_ROLE, S_ROLE}},
        {"∪", false, true, false, {S_ROLE, P_ROLE, X_ROLE, T_ROLE}, {T_ROLE, X_ROLE, S_ROLE, P_ROLE}},
        {"∝", false, false, true, {S_ROLE, X_ROLE, T_ROLE, Q_ROLE}, {T_ROLE, Q_ROLE, X_ROLE, S_ROLE}},
        {"≌",
         false,
         true,
         true,
         {S_ROLE, P_ROLE, X_ROLE, T_ROLE, Q_ROLE},
         {T_ROLE, Q_ROLE, X_ROLE, S_ROLE, P_ROLE}},
        {"≯", true, false, false, {S_ROLE, R_ROLE, X_ROLE, T_ROLE}, {T_ROLE, R_ROLE, X_ROLE, S_ROLE}},
        {"∩",
         true,
         true,
         false,
         {S_ROLE, P_ROLE, R_ROLE, X_ROLE, T_ROLE},
         {T_ROLE, R_ROLE, X_ROLE, S_ROLE, P_ROLE}},
        {"∞",
         true,
         false,
         true,
         {S_ROLE, R_ROLE, X_ROLE, T_ROLE, Q_ROLE},
         {T_ROLE, Q_ROLE, R_ROLE, X_ROLE, S_ROLE}},
        {"∽",
         true,
         true,
         true,
         {S_ROLE, P_ROLE, R_ROLE, X_ROLE, T_ROLE, Q_ROLE},
         {T_ROLE, Q_ROLE, R_ROLE, X_ROLE, S_ROLE, P_ROLE}},
    };
    return types;
}

}  // namespace

// Lays out X above a bottom row s, junction, t, with r below X, p left of X and q right of the top
// band where the type has them. The children follow forwardOrder, and under "∨" the whole listing
// is drawn mirrored.
void bottomJunctionLayout(const DiagramFrame& f, LayoutSink& sink) {
    const BottomType* type = nullptr;
    for (const BottomType& t : bottomTypes())
        if (f.typeChar == t.type) type = &t;
    const bool reversed = f.mark == "∨";
    if (!type || (!reversed && f.mark != "∧")) return;
    // Members: X, then r, p, q as present, then s and t.
    long next = 2;
    const Role r = type->r ? roleOf(f, next++, false) : Role{};
    const Role p = type->p ? roleOf(f, next++, false) : Role{};
    const Role q = type->q ? roleOf(f, next++, false) : Role{};
    const Role s = roleOf(f, next++, false);
    const Role t = roleOf(f, next, false);
    const double W1 = f.W(1), H1 = f.H(1);

    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double L = x + ux / 4, R = x + w - ux / 4, ym = y + h / 2;
    // With neither p nor r, s moves under X into column B, and column A is zero wide.
    const bool sInColumnB = !p.present() && !r.present();
    const double cA = sInColumnB ? 0.0 : maxOfTwo(p.W, s.W);
    const double cB = maxOfFive(W1, r.W, sInColumnB ? s.W : 0.0);
    const double cC = maxOfTwo(q.W, t.W);
    // Q0 is the top band (q's height, or an eighth of a cell without q), RX the row of X and p, RB
    // the row of s and t.
    const double Q0 = q.present() ? q.H : 1.0 / 8, RX = maxOfTwo(H1, p.H), RB = maxOfTwo(s.H, t.H);
    // r's height is 0 when r is absent, so the bottom row then starts right under X's row.
    const double yX = y + Q0 * uy, yR = yX + RX * uy, yB = yR + r.H * uy;
    // Middle heights of q, X's row, r and the bottom row; mB is measured up from the frame's
    // bottom edge.
    const double mQ = y + q.H * uy / 2, mX = yX + RX * uy / 2, mR = yR + r.H * uy / 2,
                 mB = y + h - RB * uy / 2;
    const double xB = L + cA * ux, xC = L + (cA + cB) * ux;
    // True when X's row middle, Q0 + RX/2 cells down, lies past half the frame's height.
    const bool rowBelowMiddle = exceeds((Q0 + RX / 2) * uy, h / 2);

    Listing l(f);
    for (int role : type->forwardOrder) {
        switch (role) {
            case X_ROLE:
                l.block(X_ROLE, f.m(1), xB, yX, cB * ux, RX * uy, 0, f.s(1));
                break;
            case R_ROLE:
                l.part(R_ROLE, r.item, xB, yR, cB * ux, r.H * uy);
                break;
            case P_ROLE:
                l.part(P_ROLE, p.item, L, yX, cA * ux, RX * uy);
                break;
            case Q_ROLE:
                l.part(Q_ROLE, q.item, xC, y, cC * ux, q.H * uy);
                break;
            case S_ROLE:
                l.part(S_ROLE, s.item, L, yB, (sInColumnB ? cB : cA) * ux, RB * uy);
                break;
            case T_ROLE:
                l.part(T_ROLE, t.item, xC, yB, cC * ux, RB * uy);
                break;
        }
    }
    l.leads();
    // When q is present and X's row falls below the middle, the left bus starts at the frame's
    // middle; otherwise it starts at X's row middle.
    if (q.present() && rowBelowMiddle)
        l.line(L, ym, L, mB);
    else
        l.line(L, mX, L, mB);
    // With q, X's middle post rises to q's middle and crosses to q's left edge, and the right bus
    // starts at that height. Without q, the post's wire runs an eighth of a cell down from the top
    // to the right bus.
    if (q.present()) {
        l.line(R, mQ, R, mB);
        l.line(xB + cB * ux / 2, mQ, xB + cB * ux / 2, yX);
        l.line(xB + cB * ux / 2, mQ, xC, mQ);
    } else {
        l.line(R, y + uy / 8, R, mB);
        l.line(xB + cB * ux / 2, y + uy / 8, R, y + uy / 8);
    }
    // With r but no p, the left bus meets X's left edge directly.
    if (!p.present() && r.present()) l.line(L, mX, xB, mX);
    double jx;
    // Without r, the junction is column C's left edge, dropping from X's row to the bottom row.
    // With r, column C's edge drops to r's middle and column B's edge continues from there to the
    // bottom row, so r lies in the path.
    if (!r.present()) {
        l.line(xC, mX, xC, mB);
        jx = xC;
    } else {
        l.line(xC, mX, xC, mR);
        l.line(xB, mR, xB, mB);
        jx = xB;
    }
    // The bottom wire spans column B at the bottom row's middle only when p or r is present.
    if (p.present() || r.present()) l.line(xB, mB, xC, mB);
    l.dot(jx, mB);
    l.dot(R, ym);
    // The left dot follows the upper end of the left bus chosen above.
    if (q.present() && rowBelowMiddle)
        l.dot(L, mX);
    else
        l.dot(L, ym);
    // Mirroring is left to draw, together with the reversed child order.
    l.draw(sink, reversed, false, reversed ? type->reversedOrder : std::vector<int>{});
}

}  // namespace tess
