#include "tests/diagram/drawing/type_specimens.hpp"

namespace tess::testing {

namespace {

// Roles 1, 2, ... for the members by position.
const std::string POSITIONS = "123456789";

double sumW(const RoleCells& r, int k) {
    double s = 0;
    for (int i = 0; i < k; ++i) s += r.W(POSITIONS[i]);
    return s;
}
double sumH(const RoleCells& r, int k) {
    double s = 0;
    for (int i = 0; i < k; ++i) s += r.H(POSITIONS[i]);
    return s;
}
// The largest by maxOfTwo's rule, starting from 0.
double largestW(const RoleCells& r, int k) {
    double m = 0;
    for (int i = 0; i < k; ++i) m = maxOfTwo(m, r.W(POSITIONS[i]));
    return m;
}
double largestH(const RoleCells& r, int k) {
    double m = 0;
    for (int i = 0; i < k; ++i) m = maxOfTwo(m, r.H(POSITIONS[i]));
    return m;
}

// The basic passes: series, parallel, bridge, a part on one node, a fan,
// and the source row.
void addBasicTypes(std::vector<TypeSpecimen>& out) {
    out.push_back({"*", "pp", [](const RoleCells&) { return Cells{3, 1}; }, OtherMark::Everything});
    out.push_back({"-", "ppp", [](const RoleCells& r) { return Cells{sumW(r, 3), largestH(r, 3)}; }});
    TypeSpecimen parallel{"|", "ppp", [](const RoleCells& r) { return Cells{largestW(r, 3) + 0.5, sumH(r, 3)}; },
                          OtherMark::Wires};
    parallel.trailingType = true;
    out.push_back(parallel);
    out.push_back({"#", "ppppp", [](const RoleCells& r) {
                       const double T1 = maxOfTwo(r.H('1'), r.H('2')), T2 = maxOfTwo(r.H('4'), r.H('5'));
                       const double hC = r.H('3');
                       return Cells{maxOfTwo(r.W('1'), r.W('4')) + r.W('3') + maxOfTwo(r.W('2'), r.W('5')) + 1.0,
                                    (T1 + T2) / 2 - (hC + 1.0) < -1e-7 ? T1 / 2 + hC + T2 / 2 + 1.0 : T1 + T2};
                   }});
    TypeSpecimen loop{"@", "p", [](const RoleCells& r) { return Cells{r.W('1') + 0.25, r.H('1') + 0.125}; },
                      OtherMark::Everything};
    loop.trailingType = true;
    out.push_back(loop);
    TypeSpecimen fan{"&", "ppp", [](const RoleCells& r) { return Cells{largestW(r, 3) + 0.25, sumH(r, 3)}; },
                     OtherMark::Wires};
    fan.trailingType = true;
    fan.oneEnded = true;
    out.push_back(fan);
}

// Ladders, steps and the five-slot grids: every member a part except the
// blocks A and B.
void addLadderAndGridTypes(std::vector<TypeSpecimen>& out) {
    for (const PairType& t : pairTypes()) {
        std::string members;
        for (const char role : std::string(t.roles)) members += role == 'A' ? 'o' : role == 'B' ? 'o' : 'p';
        const PairFamily family = t.family;
        TypeSpecimen s{t.type, members, [family](const RoleCells& r) { return pairTotals(family, r); },
                       OtherMark::Stubs};
        s.roles = t.roles;
        s.sides = "左+右";
        out.push_back(s);
    }
}

}  // namespace

const std::vector<TypeSpecimen>& typeSpecimens() {
    static const std::vector<TypeSpecimen> specimens = [] {
        std::vector<TypeSpecimen> out;
        addBasicTypes(out);
        addLadderAndGridTypes(out);
        for (TypeSpecimen& s : out)
            if (s.roles.empty()) s.roles = POSITIONS.substr(0, s.members.size());
        return out;
    }();
    return specimens;
}

PairSpecimen buildSpecimen(const TypeSpecimen& s, const std::vector<Cells>& cells) {
    PairSpecimen out;
    std::vector<std::string> members;
    for (size_t i = 0; i < s.members.size(); ++i) {
        const std::string name = "拟组件" + std::to_string(i + 1);
        out.table.append(composite(name, "电阻" + std::to_string(i + 1) + "∧", cells[i].w, cells[i].h, "-"));
        const char kind = s.members[i];
        members.push_back(name + (kind == 'o'   ? "○"
                                  : kind == 'c' ? "◎"
                                  : kind == 'd' ? "●"
                                  : i % 2       ? "∨"
                                                : "∧"));
    }
    std::string structure;
    if (s.type == "*") {
        structure = members[0] + "*电源1∧*" + members[1];
    } else {
        for (size_t i = 0; i < members.size(); ++i) structure += (i ? s.type : "") + members[i];
        if (s.trailingType) structure += s.type;
    }
    out.totals = s.totals(RoleCells(s.roles, cells));
    out.name = "拟组件" + std::to_string(members.size() + 1);
    out.table.append(composite(out.name, structure, out.totals.w, out.totals.h, s.sides.empty() ? s.type : s.sides));
    return out;
}

}  // namespace tess::testing
