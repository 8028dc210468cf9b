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

// Preparation, in the order the diagram runs it.

// Gives the posts of rheostats and double-throw switches their post marks:
// "左∧" becomes "○", "左∨" "◎" and "右∨" "●" (the driver has already turned
// every "右∧" into "左∨", so a rheostat's slider bar is the one post "◎").
void markBlockPosts(NetLines& netLines);

// Keeps only the net lines connected to the source "电源1", in the order in
// which they are reached; a part connects all its terminals.
void keepSourceNets(NetLines& netLines);

// How a rheostat's or double-throw switch's posts are used in the diagram.
enum PostUsage : int32_t {
    POSTS_THREE_NODES = 0,     // a three-terminal block
    POSTS_ALL_JOINED = 1,      // shorted on itself, hangs by "∧"
    POSTS_MIDDLE_ON_SIDE = 2,  // the middle post shares a node with one side post
    POSTS_SIDES_JOINED = 3,    // the two side posts share a node
    POSTS_MIDDLE_FREE = 4,     // the middle post is not wired
    POSTS_ONE_SIDE_FREE = 5,   // the middle post and one side post on two nodes
    POSTS_MIDDLE_ONLY = 6,     // only the middle post is wired
};

// Records in postUsages how each rheostat and double-throw switch of
// componentTable is used and renames the posts of a part used with fewer than
// three separate nodes to "∧" and "∨" (or drops them). Returns the number of
// parts left as three-terminal blocks.
int classifyFourPostParts(NetLines& netLines, Table<PostUsageRecord>& postUsages);

// Folds the source "电源1" and at most one switch on each of its poles into
// the source composite "拟电源1" (record 1 of an empty table) and puts its
// terminals in place of the row's outer ends.
void buildSourceComposite(NetLines& netLines, CompositeTable& compositeTable,
                          int32_t& compositeCounter);

}  // namespace tess
