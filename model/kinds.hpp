// The component kinds: ids, counters, placement values and terminal marks.
#pragma once

#include <string>

#include "model/records.hpp"
#include "model/text.hpp"

namespace tess {

// Terminal marks.
inline const std::string FIRST_END = "∧";
inline const std::string SECOND_END = "∨";

// Counter slot (1 to 15) of a kind text; 0 for a text that is no kind.
int kindCounterSlot(const std::string& kind);

// The id base of a kind ("开关" gives "开关", "双流表" gives "理想电流表").
std::string kindIdBase(const std::string& kind);

// 1 for the kinds that exist at most once: "电源", "多用表", "二极管".
bool isOneOnlyKind(const std::string& kind);

// Fills kindNameTable with the fifteen kinds of the component box.
void fillKindNameTable();

// Makes the next id of a kind by raising its counter. A one-only kind whose
// counter is not 0 is refused with "".
std::string makeComponentId(const std::string& kind);

// The record a part of this kind gets when placed by a click at (clickX,
// clickY), without its id. The multimeter's body and probe tips are placed
// relative to the click; other parts take the click point as (x, y).
ComponentRecord placementRecord(const std::string& kind, int clickX, int clickY);

// Places a part: makes its id, appends its record (and its motor or bell
// record) and updates the globals that placing sets. Returns the new part's
// index, or 0 when a second part of a one-only kind is refused.
long placeComponent(const std::string& kind, int clickX, int clickY);

// The marks of a part's posts from left to right as its picture shows them
// ("∧", "∨", "左∧", ...). The multimeter has no posts on its body.
TextList postMarks(const ComponentRecord& part);

// Every terminal name a part has, without repeats: a dual-range meter's two
// positive posts share one name, and the multimeter's terminals are its
// probe tips.
TextList terminalNames(const ComponentRecord& part);

// The part id of a bench terminal name: the last character dropped and every
// "左" and "右" removed.
std::string partIdOfTerminal(const std::string& terminalName);

}  // namespace tess
