// The layouts of the block-pair composites that stand in rows, grids and
// staircases, and the reading of a block pair's members by role.
//
// Layouts of the block-pair composites that put two three-post blocks side by
// side in one row with edge wires, and those that stack them in a column.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagram/drawing/layout.hpp"

namespace tess {

// Both ends on the blocks' outer posts: "θ" "μ" "ν" "σ" "ι" "ξ" "τ".
void outerPostPairLayout(const DiagramFrame& f, LayoutSink& sink);
// The first end on A's middle post: "η" "λ" "ρ" "κ" "π" "ο" "υ".
void middlePostPairLayout(const DiagramFrame& f, LayoutSink& sink);
// Two rows with the middle posts joined: "а" to "е".
void gridPairLayout(const DiagramFrame& f, LayoutSink& sink);
// Three steps with a link part between the middle posts: "ё" to "л".
void staircasePairLayout(const DiagramFrame& f, LayoutSink& sink);
// A private junction or a link part from A's middle post to B, with up to
// four hanging parts P, Q, R, S: "м" to "ы" and "ь" to "ㄆ".
void junctionPairLayout(const DiagramFrame& f, LayoutSink& sink);
// Two blocks end to end with crossed middle posts: "ㄊ".
void crossedPairLayout(const DiagramFrame& f, LayoutSink& sink);

// The members of a block-pair composite by role: roles names the role of
// each member in structure order, one letter each (A and B the blocks, the
// others two-terminal parts). Every member's cells are read at once, so a
// structure with fewer members is the fatal index error before anything is
// drawn; an absent role has cells 0.
class PairRoles {
public:
    PairRoles(const DiagramFrame& f, std::string_view roles);
    bool has(char role) const { return index(role) != 0; }
    const std::string& m(char role) const { return f_.m(index(role)); }
    std::string flip(char role) const { return f_.flip(index(role)); }
    double W(char role) const { return has(role) ? width_[index(role) - 1] : 0.0; }
    double H(char role) const { return has(role) ? height_[index(role) - 1] : 0.0; }

private:
    long index(char role) const {
        const size_t at = roles_.find(role);
        return at == std::string::npos ? 0 : static_cast<long>(at) + 1;
    }
    const DiagramFrame& f_;
    std::string roles_;
    std::vector<double> width_, height_;
};

// Lists the two leads from the item's edges to the buses a quarter cell in.
// Under a mark other than "∧" and "∨" the leads are all the layout draws:
// they are drawn at once and the result is true.
bool leadsOnly(const DiagramFrame& f, Listing& listing, LayoutSink& sink);

// The child order of a listing whose child ids are role letters.
inline std::vector<int> roleOrder(std::string_view roles) { return {roles.begin(), roles.end()}; }

// The row of a type table whose character is type; nullptr when none is.
template <class Row, size_t N>
const Row* typeRow(const Row (&rows)[N], const std::string& type) {
    for (const Row& row : rows)
        if (type == row.type) return &row;
    return nullptr;
}

// Two blocks A and B in one row between the buses, their inner posts on a
// privateJunction or joined by a linkPart, with up to four hangingParts: one
// data row per type character.
void pairRowLayout(const DiagramFrame& f, LayoutSink& sink);

// B, a linkPart and A in one row, each block's middle post taken to the far
// end along the row's top or bottom edge.
void linkedRowLayout(const DiagramFrame& f, LayoutSink& sink);

// A above B, their junction posts at their left ends (on a privateJunction
// or through a linkPart), the middle-post path on the left and the far-post
// path on the right.
void pairColumnLayout(const DiagramFrame& f, LayoutSink& sink);

// A above a linkPart, B beside the linkPart; the middle posts on the left
// bus, the remaining end posts on the right bus.
void sharedMiddleLinkLayout(const DiagramFrame& f, LayoutSink& sink);

}  // namespace tess
