// The layouts of two blocks drawn one above the other with a cross part
// between them (ladders and steps), and of block pairs drawn on a grid of
// five column slots (joined or crossed middle posts).
#pragma once

#include "diagram/drawing/layout.hpp"
#include "diagram/drawing/pair_layouts.hpp"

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

