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

// Reduction passes.

// What lies at the far end of a terminal's part.
enum FarEnd : int {
    FAR_END_FREE = 1,       // the other end is on no node, or alone on its own
    FAR_END_CONNECTED = 2,  // the other end shares a node with something
    FAR_END_POST = 3,       // the terminal is a block post
};
// Terminal names are compared as whole net-line items, so "开关1∧" is never
// found inside "双掷开关1∧".
int farEndState(const NetLines& netLines, const std::string& terminal);

// Folds each part whose two ends lie on one node into a one-terminal "@"
// composite hanging there.
int reduceSelfLoop(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter);

// Folds the parts that hang by one end each on one node (with more than two
// items) into a one-terminal "&" composite hanging there.
int reduceDanglingFan(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter);

// The text with every "○" turned into "●" and every "●" into "○".
std::string swapPostMarksInText(const std::string& text);

// True when the line holds the post and nothing else.
bool isolatedPost(const std::string& line, const std::string& post);

// Joins two blocks whose posts lie pairwise on common nodes (aligned or
// mirrored) into a three-terminal "≡" composite; a "≡" composite built in the
// call that is left with a post alone on its node becomes a "\", "/", "∴" or
// "∵" composite. Returns 1 when it joined anything.
int reduceBlockJoins(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter);

// The part hanging on a block post or a composite end: the other item of the
// end's two-item node, when that item is not of the source composite and its
// part's other end is free; "" when there is none.
std::string blockHanger(const NetLines& netLines, const std::string& end);

// The hangers found on the three posts of one block.
struct BlockHangerSlots {
    std::string middleHanger;  // on the "◎" post
    std::string leftHanger;    // on the "○" post
    std::string rightHanger;   // on the "●" post
};
BlockHangerSlots blockHangers(const NetLines& netLines, const std::string& block);

// Folds a block with parts hanging on one or two of its posts into a "!",
// "$", "^" or "~" composite.
int reduceBlockHangers(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter);

// Rewrites in place a "!" composite that has gained a hanger on its "∨" end
// into the one-terminal "^" form.
int regroupBlockHangers(NetLines& netLines, CompositeTable& compositeTable,
                        int32_t& compositeCounter);

// The parts wired between two posts of one block, each by one terminal.
struct SpanSlots {
    std::string leftRightSpan;    // its end on "○", the other on "●"
    std::string leftMiddleSpan;   // its end on "○", the other on "◎"
    std::string middleRightSpan;  // its end on "◎", the other on "●"
};

// When the part spans two different posts of the block, records it in the
// slot of those posts (overwriting it) and returns true.
bool spanPart(const NetLines& netLines, const std::string& block, const std::string& part,
              SpanSlots& slots);

// Folds a block with the parts spanning its posts into a three-terminal
// composite ("┿", "┾", "╆", "╀", "╁", "╉" or "╂") that keeps the block's posts.
int joinBlockComposites(NetLines& netLines, CompositeTable& compositeTable,
                        int32_t& compositeCounter);

}  // namespace tess
