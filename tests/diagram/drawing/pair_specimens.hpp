// Block-pair composites written out for the ladder, step and five-slot grid
// layouts: the types with the roles of their members, a record of a type
// built over member composites of chosen cells, and the cells the record
// carries (the totals of its layout).
//
// Roles, one letter per member in structure order: A and B the blocks, X the
// cross part (ladders, steps), K the link part (grids); L and R hang on A's
// left and right post, l and r on B's left and right post, m on B's middle
// post (steps); E and M on A's inner end post and middle post, e and m on
// B's (grids).
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/diagram/drawing/drawing_fixture.hpp"
#include "tests/diagram/drawing/layout_oracle.hpp"

namespace tess::testing {

enum class PairFamily { Ladder, Step, JoinedGrid, CrossedGrid };

struct PairType {
    const char* type;
    const char* roles;
    PairFamily family;
};

inline const std::vector<PairType>& pairTypes() {
    static const std::vector<PairType> types = {
        {"┐", "AXB", PairFamily::Ladder},        {"┙", "AXLB", PairFamily::Ladder},
        {"┑", "AXLRB", PairFamily::Ladder},      {"┛", "AXLRlB", PairFamily::Ladder},
        {"┓", "AXLRlrB", PairFamily::Ladder},    {"┤", "AXB", PairFamily::Step},
        {"├", "AXLB", PairFamily::Step},         {"┥", "AXRB", PairFamily::Step},
        {"┝", "AXlB", PairFamily::Step},         {"┦", "AXmB", PairFamily::Step},
        {"┞", "AXLRB", PairFamily::Step},        {"┧", "AXLlB", PairFamily::Step},
        {"┟", "AXLmB", PairFamily::Step},        {"┨", "AXRlB", PairFamily::Step},
        {"┠", "AXRmB", PairFamily::Step},        {"┩", "AXlmB", PairFamily::Step},
        {"┡", "AXLRlB", PairFamily::Step},       {"┪", "AXLRmB", PairFamily::Step},
        {"┢", "AXLlmB", PairFamily::Step},       {"┫", "AXRlmB", PairFamily::Step},
        {"┣", "AXLRlmB", PairFamily::Step},      {"┴", "AKB", PairFamily::JoinedGrid},
        {"┬", "AKEB", PairFamily::JoinedGrid},   {"┵", "AKMB", PairFamily::JoinedGrid},
        {"┭", "AKEMB", PairFamily::JoinedGrid},  {"┶", "AKEmB", PairFamily::JoinedGrid},
        {"┮", "AKEeB", PairFamily::JoinedGrid},  {"┷", "AKMmB", PairFamily::JoinedGrid},
        {"┯", "AKEMmB", PairFamily::JoinedGrid}, {"┸", "AKEMeB", PairFamily::JoinedGrid},
        {"┰", "AKEMmeB", PairFamily::JoinedGrid}, {"┹", "AKB", PairFamily::CrossedGrid},
        {"┱", "AKEB", PairFamily::CrossedGrid},  {"┺", "AKMB", PairFamily::CrossedGrid},
        {"┲", "AKEMB", PairFamily::CrossedGrid}, {"┻", "AKEeB", PairFamily::CrossedGrid},
        {"┳", "AKEmB", PairFamily::CrossedGrid}, {"╄", "AKMmB", PairFamily::CrossedGrid},
        {"┼", "AKEMeB", PairFamily::CrossedGrid}, {"╅", "AKEMmB", PairFamily::CrossedGrid},
        {"┽", "AKEMemB", PairFamily::CrossedGrid},
    };
    return types;
}

inline void PrintTo(const PairType& t, std::ostream* out) { *out << gbkToUtf8(t.type); }

struct MemberCells {
    double w = 1, h = 1;
};

// The cells of each role (0 for an absent one).
class PairCells {
public:
    PairCells(const std::string& roles, const std::vector<MemberCells>& cells) : roles_(roles), cells_(cells) {}
    bool has(char role) const { return roles_.find(role) != std::string::npos; }
    double W(char role) const { return has(role) ? cells_[roles_.find(role)].w : 0.0; }
    double H(char role) const { return has(role) ? cells_[roles_.find(role)].h : 0.0; }

private:
    std::string roles_;
    std::vector<MemberCells> cells_;
};

// The record's cells: the totals of the family's layout.
inline MemberCells pairTotals(PairFamily family, const PairCells& r) {
    switch (family) {
        case PairFamily::Ladder: {
            const double Lc = maxOfTwo(r.W('L'), r.W('l')), Rc = maxOfTwo(r.W('R'), r.W('r'));
            const double Mc = maxOfFive(r.W('A'), r.W('X'), r.W('B'));
            return {Lc + Mc + Rc + 1, maxOfFive(r.H('A'), r.H('L'), r.H('R')) + r.H('X') +
                                          maxOfFive(r.H('B'), r.H('l'), r.H('r')) + 1.0 / 4};
        }
        case PairFamily::Step: {
            const double S = r.W('L') + r.W('A') + r.W('R');
            const double M = maxOfFive(S, r.W('X'), r.W('l'));
            return {M + r.W('m') + r.W('B') + 3.0 / 4, maxOfFive(r.H('A'), r.H('L'), r.H('R')) +
                                                           maxOfTwo(r.H('X'), r.H('m')) +
                                                           maxOfTwo(r.H('B'), r.H('l')) + 1.0 / 8};
        }
        case PairFamily::JoinedGrid: {
            const double C2 = maxOfTwo(r.W('E'), r.W('M')), C4 = maxOfTwo(r.W('m'), r.W('e'));
            const double RT = r.has('M') || r.has('m') ? maxOfTwo(r.H('M'), r.H('m')) : 1.0 / 8;
            return {r.W('A') + C2 + r.W('K') + C4 + r.W('B') + 1.0 / 2,
                    RT + r.H('K') + maxOfFive(r.H('A'), r.H('E'), r.H('e'), r.H('B'))};
        }
        case PairFamily::CrossedGrid: {
            const double C3 = maxOfFive(r.W('K'), r.W('E'), r.W('e'));
            return {r.W('A') + r.W('M') + C3 + r.W('m') + r.W('B') + 1.0 / 2,
                    maxOfTwo(r.H('A'), r.H('E')) + maxOfFive(r.H('K'), r.H('M'), r.H('m')) +
                        maxOfTwo(r.H('e'), r.H('B'))};
        }
    }
    return {};
}

// A record of the type over member composites 拟组件1 .. 拟组件k with the given
// cells (member i has cells[i − 1]); the item is 拟组件k+1 with the layout's
// totals. A ends in ○ for s1 "左" and ● for "右", B in ● for s2 "左" and ○ for
// "右"; the parts end in ∧ and ∨ by turns.
struct PairSpecimen {
    CompositeTable table{"compositeTable"};
    std::string name;
    MemberCells totals;
};

inline PairSpecimen pairSpecimen(const PairType& type, const std::vector<MemberCells>& cells,
                                 const std::string& s1 = "左", const std::string& s2 = "右") {
    const std::string roles = type.roles;
    PairSpecimen out;
    std::string structure;
    for (size_t i = 0; i < roles.size(); ++i) {
        const std::string name = "拟组件" + std::to_string(i + 1);
        out.table.append(composite(name, "电阻" + std::to_string(i + 1) + "∧", cells[i].w, cells[i].h, "-"));
        std::string member = name;
        if (roles[i] == 'A')
            member += s1 == "左" ? "○" : "●";
        else if (roles[i] == 'B')
            member += s2 == "左" ? "●" : "○";
        else
            member += i % 2 ? "∨" : "∧";
        structure += (i ? type.type : "") + member;
    }
    out.totals = pairTotals(type.family, PairCells(roles, cells));
    out.name = "拟组件" + std::to_string(roles.size() + 1);
    out.table.append(composite(out.name, structure, out.totals.w, out.totals.h, s1 + "+" + s2));
    return out;
}

// Unequal cells for k members, in eighths; the second set takes the first
// one's values in reverse, so that every shared slot and row is won once by
// each of its members.
inline std::vector<MemberCells> unequalMemberCells(size_t k, bool reversed) {
    static const MemberCells pool[] = {{1.25, 1.5}, {2.5, 1.125}, {1.5, 2.25}, {3, 1.75},
                                 {1.75, 2.75}, {2.25, 1.25}, {2.75, 2}};
    std::vector<MemberCells> cells;
    for (size_t i = 0; i < k; ++i) cells.push_back(pool[reversed ? k - 1 - i : i]);
    return cells;
}

// The oracle's values with the roles' cells by name: W_A, H_A, ... (0 for an
// absent role), and m_A, ... naming the member ("m3").
inline OracleValues pairValues(const PairSpecimen& s, const PairType& type, const std::string& item, int32_t x,
                               int32_t y, double w, double h) {
    OracleValues v = valuesOf(item, s.table, x, y, w, h);
    const std::string roles = type.roles;
    for (char role : std::string("ABXKLRlrmEMe")) {
        const size_t at = roles.find(role);
        const std::string key(1, role);
        v.numbers["W_" + key] = at == std::string::npos ? 0.0 : v["W" + std::to_string(at + 1)];
        v.numbers["H_" + key] = at == std::string::npos ? 0.0 : v["H" + std::to_string(at + 1)];
    }
    v.numbers["Mx"] = 2 * v["x"] + v["w"];
    return v;
}

// The type of a character of pairTypes().
inline const PairType& typeOf(const std::string& c) {
    for (const PairType& t : pairTypes())
        if (c == t.type) return t;
    throw std::logic_error("no such type");
}

// One level of a specimen's layout drawn at (x, y) with the units ux, uy,
// and the oracle's values for it.
struct Drawn {
    LayoutDrawing drawing;
    OracleValues values;
};
inline Drawn drawPairSpecimen(const PairType& t, const PairSpecimen& s, const std::string& mark, int32_t x, int32_t y,
                              double ux, double uy) {
    const double w = s.totals.w * ux, h = s.totals.h * uy;
    return {recordLayout(s.name + mark, s.table, x, y, w, h), pairValues(s, t, s.name + mark, x, y, w, h)};
}

// "m3" for the member of a role.
inline std::string memberOf(const PairType& type, char role) {
    return "m" + std::to_string(std::string(type.roles).find(role) + 1);
}

}  // namespace tess::testing
