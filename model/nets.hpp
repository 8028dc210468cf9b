// Net lines: one text per electrical node, each terminal name followed by "|".
#pragma once

#include <string>

#include "model/records.hpp"
#include "model/text.hpp"

namespace tess {

using NetLines = TextList;

// The items of a net line (split at "|").
inline TextList netItems(const std::string& line) { return splitText(line, '|'); }

// Extends and merges netLines with the nodes that the wires join.
void buildNets(const Table<WireRecord>& wires, NetLines& netLines);

// The terminal name less its last two bytes (the mark).
std::string partNameOf(const std::string& terminalName);

// The terminal at the other end of a two-terminal part; "※§※" for a name
// that does not end in "∧" or "∨".
std::string otherEnd(const std::string& terminalName);

// The items of line with up to three replacements (the first matching pair
// decides; an old text "" replaces nothing); empty items are dropped.
std::string replaceInNet(const std::string& line, const std::string& old1, const std::string& new1,
                         const std::string& old2 = "", const std::string& new2 = "",
                         const std::string& old3 = "", const std::string& new3 = "");

// The element of a two-item pair that is not terminalName.
std::string otherOfPair(const std::string& terminalName, const TextList& pair);

// The last item that is neither a nor b nor "", when both a and b are among
// the items; else "".
std::string thirdOfTriple(const std::string& a, const std::string& b, const TextList& items);

// True when one of the line's items equals the text.
bool netHasItem(const std::string& line, const std::string& item);

// True when some line holds both terminals as whole items (the two terminals
// lie on one node).
bool terminalsMeet(const NetLines& netLines, const std::string& a, const std::string& b);

}  // namespace tess
