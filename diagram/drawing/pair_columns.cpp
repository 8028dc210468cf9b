// Two blocks stacked in a column: A above B with their junction posts at
// their left ends, met on a private junction or through a link part K; and A
// above a link part with B beside it. The reversed drawing is the mirror
// image about the rectangle's vertical centre line.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "diagram/drawing/pair_layouts.hpp"
#include "model/nets.hpp"

namespace tess {

namespace {

// The members' roles, in the order they are written in the structure.
enum Role { A, K, AM, AR, BM, BR, B, ROLE_COUNT };

struct ColumnType {
    const char* character;
    const char* members;  // roles in text order
};

constexpr ColumnType COLUMN_TYPES[] = {
    // A private junction between A and B.
    {"ㄒ", "A AM B"},
    {"ㄖ", "A AR B"},
    {"ㄙ", "A AM AR B"},
    {"ㄩ", "A AM BM B"},
    {"ㄝ", "A AM BR B"},
    {"ㄡ", "A AR BR B"},
    {"ㄥ", "A AM AR BM B"},
    {"φ", "A AM AR BR B"},
    {"ψ", "A AM AR BM BR B"},
    // A link part K between the junction posts.
    {"└", "A K AM B"},
    {"┌", "A K AR B"},
    {"┕", "A K AM AR B"},
    {"┍", "A K AM BM B"},
    {"┖", "A K AM BR B"},
    {"┎", "A K AR BR B"},
    {"┗", "A K AM AR BM B"},
    {"┏", "A K AM AR BR B"},
    {"┘", "A K AM AR BM BR B"},
};

[[noreturn]] void fatalColumnTable(const char* what, const std::string& word) {
    std::fprintf(stderr, "fatal: the stacked-block table %s \"%s\"\n", what, word.c_str());
    std::fflush(stderr);
    std::abort();
}

// Member index per role, 0 for a role the type does not have.
std::array<long, ROLE_COUNT> membersOf(const std::string& character) {
    static const char* const names[] = {"A", "K", "AM", "AR", "BM", "BR", "B"};
    for (const ColumnType& type : COLUMN_TYPES) {
        if (character != type.character) continue;
        std::array<long, ROLE_COUNT> member{};
        std::istringstream words(type.members);
        long i = 0;
        for (std::string word; words >> word;) {
            ++i;
            const auto* found = std::find_if(std::begin(names), std::end(names),
                                             [&](const char* name) { return word == name; });
            if (found == std::end(names)) fatalColumnTable("names an unknown role", word);
            member[found - std::begin(names)] = i;
        }
        return member;
    }
    fatalColumnTable("has no row for", character);
}

}  // namespace

void pairColumnLayout(const DiagramFrame& f, LayoutSink& sink) {
    if (f.mark != "∧" && f.mark != "∨") return;
    const std::array<long, ROLE_COUNT> member = membersOf(f.typeChar);
    const auto has = [&](int role) { return member[role] != 0; };
    const auto W = [&](int role) { return f.W(member[role]); };
    const auto H = [&](int role) { return f.H(member[role]); };

    // Columns (left, link, blocks, right) and rows (top, A, B, bottom) in
    // cells; an absent one counts 0.
    const double Lc = !has(AM) ? 0 : has(BM) ? maxOfTwo(W(AM), W(BM)) : W(AM);
    const double Kc = has(K) ? W(K) : 0;
    const double Mc = maxOfTwo(W(A), W(B));
    const double Rc = has(AR) && has(BR) ? maxOfTwo(W(AR), W(BR)) : has(AR) ? W(AR) : has(BR) ? W(BR) : 0;
    const double hT = has(AM) ? H(AM) : 0;
    const double hA = has(AR) ? maxOfTwo(H(A), H(AR)) : H(A);
    double hB = has(BR) ? maxOfTwo(H(B), H(BR)) : H(B);
    if (has(K)) hB = has(BR) ? maxOfFive(H(B), H(K), H(BR), 0.0, 0.0) : maxOfTwo(H(B), H(K));
    const double hU = has(BM) ? H(BM) : 0;

    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double xL = x + ux / 4, xR = x + w - ux / 4, yM = y + h / 2;
    const double xK = has(AM) ? x + (Lc + 1.0 / 4) * ux : x + ux / 2;  // the junction line
    const double xJ = xK + Kc * ux;  // left edge of A and B
    const double xC = xJ + Mc * ux / 2;
    const double xE = xJ + Mc * ux;
    const double tA = has(AM) ? y + hT * uy : y + uy / 8;
    const double tB = tA + hA * uy;
    const double yE = tB + hB * uy;
    const double tU = yE;
    const double cT = y + hT * uy / 2, cA = tA + hA * uy / 2, cB = tB + hB * uy / 2,
                 cU = tU + hU * uy / 2;

    Listing listing(f);
    listing.leads();
    listing.line(xL, has(AM) ? cT : y + uy / 8, xL, has(BM) ? cU : y + h - uy / 8);
    listing.line(xR, std::min(cA, yM), xR, std::max(cB, yM));

    // The link part is drawn just before B, in B's row.
    if (has(AM)) listing.part(0, f.m(member[AM]), xL, y, Lc * ux, hT * uy);
    listing.block(0, f.m(member[A]), xJ, tA, Mc * ux, hA * uy, 0, f.s(1));
    if (has(AR)) listing.part(0, f.m(member[AR]), xE, tA, Rc * ux, hA * uy);
    if (has(K)) listing.part(0, f.m(member[K]), xK, tB, Kc * ux, hB * uy);
    listing.block(0, f.m(member[B]), xJ, tB, Mc * ux, hB * uy, 1, f.s(2));
    if (has(BR)) listing.part(0, f.m(member[BR]), xE, tB, Rc * ux, hB * uy);
    if (has(BM)) listing.part(0, f.m(member[BM]), xL, tU, Lc * ux, hU * uy);

    if (has(K)) listing.line(xK, cA, xJ, cA);
    if (has(AM)) {
        listing.line(xK, cT, xC, cT);
        listing.line(xC, cT, xC, tA);
    } else {
        listing.line(xL, tA, xC, tA);
    }
    if (has(BM)) {
        listing.line(xK, cU, xC, cU);
        listing.line(xC, tU, xC, cU);
    } else {
        listing.line(xL, yE, xC, yE);
    }
    listing.line(xK, cA, xK, cB);
    if (has(AR) && !has(BR)) listing.line(xE, cB, xR, cB);
    if (has(BR) && !has(AR)) listing.line(xE, cA, xR, cA);

    listing.dot(xL, yM);
    if (exceeds(cA, yM))
        listing.dot(xR, cA);
    else if (exceeds(yM, cB))
        listing.dot(xR, cB);
    else
        listing.dot(xR, yM);
    listing.draw(sink, f.mark == "∨");
}

void sharedMiddleLinkLayout(const DiagramFrame& f, LayoutSink& sink) {
    if (f.mark != "∧" && f.mark != "∨") return;
    const double x = f.x, y = f.y, w = f.w, h = f.h, ux = f.unitX, uy = f.unitY;
    const double Mc = maxOfTwo(f.W(1), f.W(2)), WB = f.W(3);
    const double hA = f.H(1), hB = maxOfTwo(f.H(2), f.H(3));
    const double xL = x + ux / 4, xR = x + w - ux / 4, yM = y + h / 2;
    const double xE = x + (Mc + 1.0 / 2) * ux, xC = x + (Mc / 2 + 1.0 / 2) * ux;
    const double xB = x + w - (WB / 2 + 1.0 / 4) * ux;
    const double tA = y + uy / 8, cA = y + (hA / 2 + 1.0 / 8) * uy;
    const double tB = y + (hA + 1.0 / 8) * uy, cB = tB + hB * uy / 2, yE = y + h - uy / 8;

    Listing listing(f);
    listing.leads();
    listing.line(xL, tA, xL, yE);
    listing.line(xR, cA, xR, cB);
    listing.block(0, f.m(1), x + ux / 2, tA, Mc * ux, hA * uy, 0, f.s(1));
    listing.line(xL, tA, xC, tA);
    listing.line(xE, cA, xR, cA);
    listing.line(x + ux / 2, cA, x + ux / 2, cB);
    listing.part(0, f.m(2), x + ux / 2, tB, Mc * ux, hB * uy);
    listing.block(0, f.m(3), xE, tB, WB * ux, hB * uy, 1, f.s(2));
    listing.line(xL, yE, xB, yE);
    listing.dot(xL, yM);
    listing.dot(xR, yM);
    listing.draw(sink, f.mark == "∨");
}

}  // namespace tess
