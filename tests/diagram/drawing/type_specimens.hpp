// One well-formed record for each composite type, as the reduction passes and
// rule engines write them: the members in structure order, the cells the
// record carries (the totals of the type's layout) and what the layout draws
// under an item mark other than "∧" and "∨".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/diagram/drawing/pair_specimens.hpp"

namespace tess::testing {

// What a layout draws for an item mark other than "∧" and "∨".
enum class OtherMark {
    Nothing,    // nothing at all
    Stubs,      // only the two lead stubs
    Wires,      // its wires and dots, no children
    Everything  // the mark is not read
};

struct TypeSpecimen {
    std::string type;
    // One letter per member in structure order: p a two-terminal part, and
    // for a three-post block the mark it is written with: o (○), c (◎),
    // d (●).
    std::string members;
    std::function<Cells(const RoleCells&)> totals;
    OtherMark otherMark = OtherMark::Nothing;
    std::string roles;    // the roles for RoleCells; members by default
    std::string sides;    // the record's side text
    bool trailingType = false;  // the structure ends with the type character
    bool oneEnded = false;      // only "∧" draws the children: "∨" counts as another mark
};

// The specimens, in no particular order; one per type at most.
const std::vector<TypeSpecimen>& typeSpecimens();

// A record of the specimen over member composites 拟组件1 .. 拟组件k with the
// given cells; the item is 拟组件k+1.
PairSpecimen buildSpecimen(const TypeSpecimen& s, const std::vector<Cells>& cells);

}  // namespace tess::testing
