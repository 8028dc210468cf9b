// Layouts of the block-pair composites that put two three-post blocks side by
// side in one row with edge wires, and those that stack them in a column.
#pragma once

#include "diagram/drawing/layout.hpp"

namespace tess {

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
