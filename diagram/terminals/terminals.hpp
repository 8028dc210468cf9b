// Terminal resolution and free circuits of the circuit diagram.
//
// While the diagram's net lines are folded, each composite ("拟组件" + N)
// takes the place of the terminals it absorbs. resolveTerminal walks back
// through the structure texts to the bench terminal that stands in the same
// node of the unreduced circuit; the free-circuit routines use it to find the
// node where each pruned part hung, so that the drawing can mark it.
#pragma once

#include <string>

#include "model/composite.hpp"
#include "model/nets.hpp"
#include "model/passes.hpp"
#include "model/text.hpp"

namespace tess {

// The members of a structure text: the pieces between its type characters
// (compositeType), found on character boundaries. An empty piece between two
// type characters counts; nothing follows a final type character.
TextList members(const std::string& structure, const std::string& compositeType);

// The bench terminal (a part id and its mark) behind a terminal of a
// composite. Texts that do not begin with "拟组件" come back unchanged, the
// source composite's terminals and "" included. A terminal the composite does
// not have, a composite the table lacks, a mark that is none of ∧ ∨ ○ ◎ ●, a
// side-dependent rule without the side word "左" or "右", and a rule that reads
// a member the structure lacks all give "". The other end asked of a post
// gives "※§※".
std::string resolveTerminal(const std::string& item, const CompositeTable& compositeTable);

// The text with its final post mark swapped ("○" for "●" and "●" for "○");
// "" when the text ends in neither.
std::string swapLastPostMark(const std::string& text);

// Appends copies of the free circuits to drawList, last pruned first: free
// circuit k of the drawing is drawList[k].
void reverseFreeCircuits(const FreeCircuitList& freeCircuits, FreeCircuitList& drawList);

// Appends to freeCircuitAnchors exactly one entry per record of drawList:
// a copy of the first unreduced net line that holds the resolved attach
// terminal as a whole item, or "" (which marks nothing) when the terminal
// resolves to "" or "※§※" or stands in no net line.
void findFreeCircuitAnchors(const FreeCircuitList& drawList, const NetLines& unreducedNetLines,
                            const CompositeTable& compositeTable, TextList& freeCircuitAnchors);

// 1 when some net line is exactly "拟电源1∧|" or "拟电源1∨|": a node that holds
// nothing but one terminal of the source composite; else 0.
int hasBareSourceLine(const NetLines& netLines);

}  // namespace tess
