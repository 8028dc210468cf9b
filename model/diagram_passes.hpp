// The diagram's own preparation and reduction passes.
//
// Before the diagram folds a circuit its driver marks the posts of rheostats
// and double-throw switches, keeps the nodes connected to the source, decides
// how each such part's posts are used and folds the source row into the
// source composite "拟电源1". The passes below then fold what the series,
// parallel and bridge passes cannot: parts shorted on themselves, fans of
// parts hanging by one end, three-terminal blocks joined post to post, blocks
// with parts hanging on their posts and blocks with parts spanning two of
// their posts. Every pass takes the diagram's net lines, composite table and
// counter and returns 1 when it changed anything, else 0.
#pragma once

#include <cstdint>
#include <string>

#include "model/composite.hpp"
#include "model/nets.hpp"
#include "model/records.hpp"

namespace tess {

// Post marks of a three-terminal block.
inline const std::string LEFT_POST = "○";
inline const std::string MIDDLE_POST = "◎";
inline const std::string RIGHT_POST = "●";

// The names of the blocks (parts with an item carrying a post mark) in the
// order of first appearance; names already in blocks are not added again.
void listBlocks(const NetLines& netLines, TextList& blocks);

}  // namespace tess
