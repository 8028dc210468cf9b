/*
 * Builds and registers the well-formed records the type sweep draws. Each family's list is
 * appended to one shared registry by a static SpecimenRegistration object as its translation unit
 * initializes. joinedMembers returns a maker that draws random member cells on each call, works
 * out the record's totals from them through a PairCells view keyed by roles, and has recordOver
 * write the member composites and the record into a fresh table. Two families register here: the
 * basic passes and the pair ladders, steps and grids.
 */
#include "tests/diagram/drawing/type_specimens.hpp"

namespace tess::testing {

std::vector<TypeSpecimen>& typeSpecimens() {
    // A function-local static is built on first call, so registrations in any translation unit can
    // append during static initialization whatever their order.
    static std::vector<TypeSpecimen> specimens;
    return specimens;
}

SpecimenRegistration::SpecimenRegistration(const std::vector<TypeSpecimen>& specimens) {
    // Appends in the order given and lets duplicates through; the coverage test is what reports a
    // type registered twice.
    typeSpecimens().insert(typeSpecimens().end(), specimens.begin(), specimens.end());
}

std::vector<MemberCells> randomCells(std::mt19937& random, size_t k) {
    // Draws 8 to 24 and divides by 8, giving cells from 1 to 3 in eighths; 13 gives 1.625.
    std::uniform_int_distribution<int> eighths(8, 24);
    std::vector<MemberCells> cells;
    // A braced initializer evaluates left to right, so each member draws its width before its
    // height and a seed always yields the same cells.
    for (size_t i = 0; i < k; ++i) cells.push_back({eighths(random) / 8.0, eighths(random) / 8.0});
    return cells;
}

namespace {

// A record over member composites 拟组件1 .. 拟组件k of the given cells; the
// item is 拟组件k+1.
PairSpecimen recordOver(const std::string& type, const std::string& members, const std::vector<MemberCells>& cells,
                        const MemberCells& totals, const std::string& sides, bool trailingType) {
    PairSpecimen out;
    std::vector<std::string> texts;
    for (size_t i = 0; i < members.size(); ++i) {
        const std::string name = "拟组件" + std::to_string(i + 1);
        // Each member is a composite over one numbered part with its own cells and side "-"; cells
        // needs at least one entry per member letter.
        out.table.append(composite(name, "电阻" + std::to_string(i + 1) + "∧", cells[i].w, cells[i].h, "-"));
        const char kind = members[i];
        // Any letter other than o, c or d is a part, marked "∧" at even positions and "∨" at odd
        // ones, so "ppp" gives ∧, ∨, ∧.
        texts.push_back(name + (kind == 'o'   ? "○"
                                : kind == 'c' ? "◎"
                                : kind == 'd' ? "●"
                                : i % 2       ? "∨"
                                              : "∧"));
    }
    std::string structure;
    // The source row places 电源1 between the first two members only and needs at least two; any
    // further members are left out of the structure.
    if (type == "*") {
        structure = texts[0] + "*电源1∧*" + texts[1];
    } else {
        // Puts the type character between members: "-" over three parts gives 拟组件1∧-拟组件2∨-拟组件3∧.
        for (size_t i = 0; i < texts.size(); ++i) structure += (i ? type : "") + texts[i];
        if (trailingType) structure += type;
    }
    out.totals = totals;
    // The record is named one past the last member, so three members make 拟组件4.
    out.name = "拟组件" + std::to_string(texts.size() + 1);
    // An empty sides falls back to the type character itself.
    out.table.append(composite(out.name, structure, totals.w, totals.h, sides.empty() ? type : sides));
    return out;
}

}  // namespace

SpecimenMaker joinedMembers(const std::string& type, const std::string& members, const std::string& roles,
                            std::function<MemberCells(const PairCells&)> totals, const std::string& sides,
                            bool trailingType) {
    // Captures by value, so the maker outlives its arguments; each call draws fresh cells from the
    // caller's generator.
    return [=](std::mt19937& random) {
        const std::vector<MemberCells> cells = randomCells(random, members.size());
        // PairCells reads the cells by the letters of roles, so roles must hold one letter per
        // member.
        return recordOver(type, members, cells, totals(PairCells(roles, cells)), sides, trailingType);
    };
}

namespace {

// Roles 1, 2, ... for the members by position.
const std::string POSITIONS = "123456789";

// The sum and the largest (by maxOfTwo's rule, from 0) of the first k
// members' widths or heights.
double sumOf(const PairCells& r, int k, bool width) {
    double s = 0;
    // POSITIONS limits k to nine members.
    for (int i = 0; i < k; ++i) s += width ? r.W(POSITIONS[i]) : r.H(POSITIONS[i]);
    return s;
}
double largestOf(const PairCells& r, int k, bool width) {
    double m = 0;
    for (int i = 0; i < k; ++i) m = maxOfTwo(m, width ? r.W(POSITIONS[i]) : r.H(POSITIONS[i]));
    return m;
}

TypeSpecimen basic(const std::string& type, const std::string& members,
                   std::function<MemberCells(const PairCells&)> totals, OtherMark otherMark, bool trailingType = false) {
    TypeSpecimen s;
    s.type = type;
    // Roles are the positions "1", "12", ..., which is why the totals below read members as '1',
    // '2' and so on.
    s.make = joinedMembers(type, members, POSITIONS.substr(0, members.size()), totals, "", trailingType);
    s.otherMark = otherMark;
    return s;
}

// The basic passes: the source row, series, parallel, bridge, a part on one
// node and a fan.
std::vector<TypeSpecimen> basicSpecimens() {
    std::vector<TypeSpecimen> out;
    // The source row's totals are a fixed 3 x 1, whatever its members' cells.
    out.push_back(basic("*", "pp", [](const PairCells&) { return MemberCells{3, 1}; }, OtherMark::Everything));
    // Widths add and the height is the tallest: widths 1, 1.5, 2 with heights 1, 3, 2 give 4.5 x
    // 3.
    out.push_back(basic("-", "ppp", [](const PairCells& r) { return MemberCells{sumOf(r, 3, true), largestOf(r, 3, false)}; },
                        OtherMark::Nothing));
    // The widest member plus half a cell, with the heights stacked.
    out.push_back(basic("|", "ppp",
                        [](const PairCells& r) { return MemberCells{largestOf(r, 3, true) + 0.5, sumOf(r, 3, false)}; },
                        OtherMark::Wires, true));
    out.push_back(basic("#", "ppppp",
                        [](const PairCells& r) {
                            // Height: when the mean of T1 and T2 is below hC + 1, it is T1/2 + hC
                            // + T2/2 + 1, otherwise T1 + T2. T1 = T2 = 1 with hC = 2 gives 0.5 + 2
                            // + 0.5 + 1 = 4; T1 = T2 = 3 with hC = 1 gives 6.
                            const double T1 = maxOfTwo(r.H('1'), r.H('2')), T2 = maxOfTwo(r.H('4'), r.H('5'));
                            const double hC = r.H('3');
                            return MemberCells{maxOfTwo(r.W('1'), r.W('4')) + r.W('3') + maxOfTwo(r.W('2'), r.W('5')) + 1.0,
                                         (T1 + T2) / 2 - (hC + 1.0) < -1e-7 ? T1 / 2 + hC + T2 / 2 + 1.0 : T1 + T2};
                        },
                        OtherMark::Nothing));
    // One part, a quarter cell wider and an eighth of a cell taller.
    out.push_back(basic("@", "p", [](const PairCells& r) { return MemberCells{r.W('1') + 0.25, r.H('1') + 0.125}; },
                        OtherMark::Everything, true));
    TypeSpecimen fan = basic(
        "&", "ppp", [](const PairCells& r) { return MemberCells{largestOf(r, 3, true) + 0.25, sumOf(r, 3, false)}; },
        OtherMark::Wires, true);
    // Only "∧" draws the fan whole, so the other mark the test uses is "∨" in place of the default
    // "◎".
    fan.marks = {"∧"};  // one end only: "∨" is another mark
    fan.otherMarkText = "∨";
    out.push_back(fan);
    return out;
}

// Ladders, steps and the five-slot grids: A and B blocks written with "○",
// every other member a part.
std::vector<TypeSpecimen> ladderAndGridSpecimens() {
    std::vector<TypeSpecimen> out;
    for (const PairType& t : pairTypes()) {
        std::string members;
        // Roles A and B are three-post blocks, written with "○"; every other role is a
        // two-terminal part.
        for (const char role : std::string(t.roles)) members += role == 'A' || role == 'B' ? 'o' : 'p';
        const PairFamily family = t.family;
        TypeSpecimen s;
        s.type = t.type;
        // Captures the family by value, so the totals do not refer back to the loop's PairType.
        s.make = joinedMembers(t.type, members, t.roles, [family](const PairCells& r) { return pairTotals(family, r); },
                               "左+右");
        s.otherMark = OtherMark::Stubs;
        out.push_back(s);
    }
    return out;
}

// Definition order within this file puts the basic types ahead of the ladders and grids in the
// registry.
const SpecimenRegistration basicTypes(basicSpecimens());
const SpecimenRegistration ladderAndGridTypes(ladderAndGridSpecimens());

}  // namespace

}  // namespace tess::testing
