// Block pairs in two rows with A below and B above, A's middle post joined to
// B's left end directly (a private junction) or through a link part L, and up
// to four hanging parts: P left of A, Q right of A, R in a band above on the
// left, S right of B.
#include "diagram/drawing/pair_layouts.hpp"
#include "model/nets.hpp"

namespace tess {

namespace {

// Wires a type draws from their other end, and the points some types place by
// their own formulas.
enum : unsigned {
    REVERSED_A_ACROSS_TURNED = 1,  // "∨": A's horizontal connector from A to the upper row
    FORWARD_T_BUS_TURNED = 2,      // "∧" with T: the right bus from the middle line down
    REVERSED_B_POST_UP = 4,        // "∨" with R: B's vertical connector from its top up
    FORWARD_B_END_FROM_RIGHT = 8,  // "∧": B's connector ends at x + w − (WB/2 + 1/4)·ux
    REVERSED_A_DOWN_FROM_RIGHT = 16,  // "∨": A's vertical connector at x + w − (WA/2 + 1/4)·ux
    REVERSED_LOWER_END_FROM_RIGHT = 32,  // "∨": the lower row's wire ends at x + w − (WA + 1/4)·ux
};

struct JunctionType {
    const char* type;
    bool linked;        // L leads the upper row; A keeps its width unless R stands above it alone
    const char* roles;  // in structure order
    const char* forwardOrder;
    const char* reversedOrder;
    unsigned quirks;
};

const JunctionType JUNCTION_TYPES[] = {
    // A's middle post on B's end post directly.
    {"м", false, "AB", "AB", "BA", 0},
    {"н", false, "APB", "PAB", "BAP", REVERSED_A_ACROSS_TURNED},
    {"о", false, "AQB", "AQB", "BQA", REVERSED_A_ACROSS_TURNED},
    {"п", false, "ARB", "ABR", "BAR", REVERSED_A_ACROSS_TURNED | FORWARD_T_BUS_TURNED},
    {"р", false, "ASB", "ABS", "SBA", REVERSED_A_ACROSS_TURNED},
    {"с", false, "APQB", "PAQB", "BQAP", 0},
    {"т", false, "APRB", "BPAR", "BRAP", 0},
    {"у", false, "APSB", "PABS", "SBAP", 0},
    {"ф", false, "AQRB", "AQBR", "QBAR", 0},
    {"х", false, "AQSB", "AQBS", "SBQA", 0},
    {"ц", false, "ARSB", "RABS", "SBAR", REVERSED_B_POST_UP},
    {"ч", false, "APQRB", "PAQBR", "QBRAP", 0},
    {"ш", false, "APQSB", "PAQBS", "QSBAP", 0},
    {"щ", false, "APRSB", "PABRS", "SBRAP", 0},
    {"ъ", false, "AQRSB", "AQBRS", "QSBAR", 0},
    {"ы", false, "APQRSB", "PAQBRS", "QSBRAP", 0},
    // Through the link part L.
    {"ь", true, "ALB", "ALB", "BLA",
     FORWARD_B_END_FROM_RIGHT | REVERSED_A_DOWN_FROM_RIGHT | REVERSED_LOWER_END_FROM_RIGHT},
    {"э", true, "ALPB", "PALB", "BLAP", FORWARD_B_END_FROM_RIGHT},
    {"ю", true, "ALQB", "AQLB", "QBLA", REVERSED_A_DOWN_FROM_RIGHT},
    {"я", true, "ALRB", "ALBR", "BLAR", REVERSED_A_ACROSS_TURNED},
    {"ㄅ", true, "ALSB", "ALBS", "SBLA", REVERSED_A_ACROSS_TURNED},
    {"ㄉ", true, "ALPQB", "PAQLB", "QBLAP", 0},
    {"ˇ", true, "ALPRB", "PALBR", "BLRAP", 0},
    {"ˋ", true, "ALPSB", "PALBS", "SBLAP", 0},
    {"ㄓ", true, "ALQRB", "AQLBR", "QBLAR", 0},
    {"ˊ", true, "ALQSB", "AQLBS", "SBLQA", 0},
    {"˙", true, "ALRSB", "ALBSR", "SBLAR", 0},
    {"ㄚ", true, "ALPQRB", "PAQLBR", "QBLRAP", 0},
    {"ㄞ", true, "ALPQSB", "PAQLBS", "QSBLAP", 0},
    {"ㄢ", true, "ALPRSB", "PALBSR", "SBLRAP", 0},
    {"ㄦ", true, "ALQRSB", "AQLBSR", "QSBLAR", 0},
    {"ㄆ", true, "ALPQRSB", "PAQLBRS", "QSBLRAP", 0},
};

}  // namespace

void junctionPairLayout(const DiagramFrame& f, LayoutSink& sink) {
    const JunctionType* type = typeRow(JUNCTION_TYPES, f.typeChar);
    if (!type) return;
    const PairRoles r(f, type->roles);
    const bool linked = type->linked;
    const unsigned quirks = type->quirks;
    const bool hasP = r.has('P'), hasQ = r.has('Q'), hasR = r.has('R'), hasS = r.has('S');
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double xl = x + ux / 4, xr = x + w - ux / 4, ym = y + h / 2;
    const double WA = r.W('A'), WB = r.W('B'), WL = r.W('L'), WP = r.W('P'), WS = r.W('S');
    // The upper row (L,) B, S; the lower row P, A in column A and Q in
    // column B; R in a band above column A.
    const double WU = WL + WB + WS;
    const double HU = linked ? maxOfFive(r.H('L'), r.H('B'), r.H('S')) : maxOfTwo(r.H('S'), r.H('B'));
    const double WD = WP + WA;
    const double HD = maxOfFive(r.H('A'), r.H('P'), r.H('Q'));
    const double HR = r.H('R');
    const double CA = hasR ? maxOfTwo(r.W('R'), WD) : WD;
    const double CB = hasQ ? maxOfTwo(r.W('Q'), WU) : WU;
    // A alone in its row fills column A; without a link part so does B in
    // its row.
    const double a = (linked ? hasR && !hasP : !hasP) ? CA : WA;
    const double b = !linked && !hasS ? CB : WB;
    const double cR = y + HR * uy / 2;
    const double yU = hasR ? y + HR * uy : y + uy / 8;
    const double cU = yU + HU * uy / 2, yD = yU + HU * uy, cD = y + h - HD * uy / 2;
    // T: the upper row's centre line lies below the middle line.
    const bool T = hasR && exceeds((HR + HU / 2) * uy, h / 2);

    Listing listing(f);
    if (leadsOnly(f, listing, sink)) return;
    const bool forward = f.mark == "∧";
    const std::string s1 = f.s(1), s2 = f.s(2);
    // Columns in cells from the left bus.
    const double colA = forward ? 0 : CB, colB = forward ? CA : 0;
    const auto X = [&](double cells) { return x + (cells + 1.0 / 4) * ux; };
    const double xA = X(colA), xB = X(colB);
    const auto longer = [&](double column, double row) { return exceeds(column * ux, row * ux); };
    if (forward) {
        if (hasP) listing.part('P', r.m('P'), xA, yD, WP * ux, HD * uy);
        listing.block('A', r.m('A'), X(colA + WP), yD, a * ux, HD * uy, 0, s1);
        if (hasQ) listing.part('Q', r.m('Q'), xB, yD, CB * ux, HD * uy);
        if (hasR) listing.part('R', r.m('R'), xA, y, CA * ux, HR * uy);
        if (linked) listing.part('L', r.m('L'), xB, yU, WL * ux, HU * uy);
        listing.block('B', r.m('B'), X(colB + WL), yU, b * ux, HU * uy, 0, s2);
        if (hasS) listing.part('S', r.m('S'), X(colB + WL + WB), yU, WS * ux, HU * uy);

        listing.line(xl, hasR ? cR : yU, xl, cD);
        if (!T)
            listing.line(xr, cU, xr, cD);
        else if (quirks & FORWARD_T_BUS_TURNED)
            listing.line(xr, ym, xr, cD);
        else
            listing.line(xr, cD, xr, ym);
        const double xAc = X(colA + WP + a / 2);
        listing.line(xAc, cU, xAc, yD);
        listing.line(xAc, cU, xB, cU);
        const double xBc = X(colB + WL + b / 2);
        if (!hasR) {
            listing.line(xl, yU, quirks & FORWARD_B_END_FROM_RIGHT ? x + w - (WB / 2 + 1.0 / 4) * ux : xBc, yU);
        } else {
            listing.line(xB, cR, xBc, cR);
            listing.line(xBc, cR, xBc, yU);
        }
        if (!hasQ) listing.line(X(colA + WP + a), cD, xr, cD);
        if (hasQ && hasP && hasR && longer(CA, WD)) listing.line(X(colA + WD), cD, xB, cD);
        // Without a link part B fills the upper row unless S stands beside it.
        if (hasQ && (linked || hasS) && longer(CB, WU)) listing.line(X(colB + WU), cU, xr, cU);
    } else {
        listing.fixed('A', r.m('A'), xA, yD, a * ux, HD * uy, 0, mirrorSide(s1));
        if (hasP) listing.fixed('P', r.flip('P'), X(colA + a), yD, WP * ux, HD * uy);
        if (hasQ) listing.fixed('Q', r.flip('Q'), xB, yD, CB * ux, HD * uy);
        if (hasR) listing.fixed('R', r.flip('R'), xA, y, CA * ux, HR * uy);
        if (hasS) listing.fixed('S', r.flip('S'), xB, yU, WS * ux, HU * uy);
        listing.fixed('B', r.m('B'), X(colB + WS), yU, b * ux, HU * uy, 0, mirrorSide(s2));
        if (linked) listing.fixed('L', r.flip('L'), X(colB + WS + WB), yU, WL * ux, HU * uy);

        listing.line(xr, hasR ? cR : yU, xr, cD);
        if (T)
            listing.line(xl, cD, xl, ym);
        else
            listing.line(xl, cU, xl, cD);
        const double xAc = X(colA + a / 2);
        const double rowEnd = X(colB + (linked ? WU : WS + b));
        if (quirks & REVERSED_A_ACROSS_TURNED)
            listing.line(xAc, cU, rowEnd, cU);
        else
            listing.line(rowEnd, cU, xAc, cU);
        const double xDown = quirks & REVERSED_A_DOWN_FROM_RIGHT ? x + w - (WA / 2 + 1.0 / 4) * ux : xAc;
        listing.line(xDown, cU, xDown, yD);
        const double xBc = X(colB + WS + b / 2);
        if (!hasR) {
            listing.line(xBc, yU, xr, yU);
        } else {
            if (quirks & REVERSED_B_POST_UP)
                listing.line(xBc, yU, xBc, cR);
            else
                listing.line(xBc, cR, xBc, yU);
            listing.line(xBc, cR, xA, cR);
        }
        if (!hasQ)
            listing.line(xl, cD, quirks & REVERSED_LOWER_END_FROM_RIGHT ? x + w - (WA + 1.0 / 4) * ux : xA, cD);
        if (hasP && hasR && longer(CA, WD)) listing.line(X(colA + WD), cD, xr, cD);
    }
    // With T the dot of the bus on B's side sits on the upper row's centre
    // line.
    listing.dot(xl, T && !forward ? cU : ym);
    listing.dot(xr, T && forward ? cU : ym);
    listing.draw(sink, false, false, roleOrder(forward ? type->forwardOrder : type->reversedOrder));
}

}  // namespace tess
