// Well-formed records of the composite types for the sweep over all type
// characters: for each type a maker of a record over members of random cells,
// with the cells the reduction passes and rule engines give it (the totals of
// its layout), the item marks that draw it whole and what another mark draws.
//
// A family's tests register their types where they keep their cell rules:
//
//   const SpecimenRegistration registered(mySpecimens());
#pragma once

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/diagram/drawing/pair_specimens.hpp"

namespace tess::testing {

// What a layout draws for an item mark other than the ones that draw it.
enum class OtherMark {
    Unchecked,  // the family's own tests say
    Nothing,    // nothing at all
    Stubs,      // only the two lead stubs
    Wires,      // its wires and dots, no children
    Everything  // the mark is not read
};

// A record of a type, as a maker leaves it: the table holds the members and
// the record named name; totals are the record's cells.
using SpecimenMaker = std::function<PairSpecimen(std::mt19937& random)>;

struct TypeSpecimen {
    std::string type;
    SpecimenMaker make;
    std::vector<std::string> marks{"∧", "∨"};  // the item marks that draw the layout whole
    OtherMark otherMark = OtherMark::Unchecked;
    std::string otherMarkText = "◎";            // the mark drawn as another mark
    // The postLeadDown and side the item is drawn with: a three-post
    // composite is drawn in each of its orientations.
    std::vector<std::pair<int32_t, std::string>> orientations{{0, ""}};
};

// The four orientations of a three-post composite.
inline std::vector<std::pair<int32_t, std::string>> allOrientations() {
    return {{0, "左"}, {1, "左"}, {0, "右"}, {1, "右"}};
}

// Every registered specimen, in the order registered.
std::vector<TypeSpecimen>& typeSpecimens();

struct SpecimenRegistration {
    explicit SpecimenRegistration(const std::vector<TypeSpecimen>& specimens);
};

// MemberCells in eighths from 1 to 3.
std::vector<MemberCells> randomCells(std::mt19937& random, size_t k);

// A maker for a type whose structure is its members joined by the type
// character: members holds one letter per member, p for a two-terminal part
// (written with "∧" and "∨" by turns) and o, c or d for a three-post block
// written with "○", "◎" or "●"; totals gives the record's cells from the
// members' cells by the roles (one letter per member).
SpecimenMaker joinedMembers(const std::string& type, const std::string& members, const std::string& roles,
                            std::function<MemberCells(const PairCells&)> totals, const std::string& sides,
                            bool trailingType = false);

}  // namespace tess::testing
