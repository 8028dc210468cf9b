// The layouts of two blocks drawn one above the other with a cross part
// between them (ladders and steps), and of block pairs drawn on a grid of
// five column slots (joined or crossed middle posts).
#pragma once

#include "diagram/drawing/layout.hpp"

namespace tess {

// A ladder: A, the cross part and B on three rungs between two buses, up to
// four hanging parts beside the blocks: "┐" "┙" "┑" "┛" "┓".
void ladderPairLayout(const DiagramFrame& f, LayoutSink& sink);
// A step: A and the cross part in a middle column, B one step to the right
// below them, up to four hanging parts: "┤" to "┣".
void stepPairLayout(const DiagramFrame& f, LayoutSink& sink);
// Five slots with the middle posts joined on an upper rail and the inner end
// posts on a lower rail: "┴" to "┰".
void joinedGridPairLayout(const DiagramFrame& f, LayoutSink& sink);
// Five slots as a staircase with the middle posts crossed: "┹" to "┽".
void crossedGridPairLayout(const DiagramFrame& f, LayoutSink& sink);

}  // namespace tess

#include <string>
#include <string_view>
#include <vector>

namespace tess::pairslots {

// The members of a block pair by role: roles holds one letter per member in
// structure order. Every member's cells are read at once, so a structure
// with fewer members is the fatal index error before anything is drawn. An
// absent role has cells 0.
class MemberRoles {
public:
    MemberRoles(const DiagramFrame& f, std::string_view roles);
    bool has(char role) const { return index(role) != 0; }
    const std::string& m(char role) const { return f_.m(index(role)); }
    std::string flip(char role) const { return f_.flip(index(role)); }
    double W(char role) const { return has(role) ? width_[index(role) - 1] : 0.0; }
    double H(char role) const { return has(role) ? height_[index(role) - 1] : 0.0; }

private:
    long index(char role) const;
    const DiagramFrame& f_;
    std::string roles_;
    std::vector<double> width_, height_;
};

// The roles of a type character in a table of {type, roles} rows; nullptr
// for a character the table does not hold.
struct RoleRow {
    const char* type;
    const char* roles;
};
template <size_t N>
const char* rolesOf(const RoleRow (&rows)[N], const std::string& type) {
    for (const RoleRow& row : rows)
        if (type == row.type) return row.roles;
    return nullptr;
}

}  // namespace tess::pairslots
