// The block-pair pass of the circuit diagram.
//
// Two three-terminal blocks (rheostats or double-throw switches in three-post
// use, or three-terminal composites) whose posts are wired to each other,
// directly or through the two-terminal parts around them, fold into one
// composite part. Which shapes fold, and into what, is data: one ordered
// table of rule rows (blockPairRuleRows) written in a small notation, which
// one interpreter compiles once, at first use, into blockPairRules.
//
// The notation of a row (every cell is GBK text):
//   posts        A○ A◎ A● B○ B◎ B●; the block names A and B
//   features     joined(Ax, By), paired(Ax, By), hang(P), far(P),
//                meets(u, v), third(u, v) with u, v a post or far(post)
//   texts        "literal", part(t), otherEnd(t), N (the new composite),
//                N∧ N∨ N○ N◎ N● (its terminals), a named value (L, M, t1 ...)
//                and a named value followed by ∧ or ∨ (L∧: that part's end)
//   condition    tests joined by " and "; alternatives joined by "; or ".
//                A test is a feature flag (joined(..), paired(..) or
//                meets(..), optionally "= 0"), t ≠ "" or t = t'
//   structure    texts joined by " + "
//   W, H         sums of numbers, W(t), H(t) (cell sizes of a block or part
//                name) and max(...)
//   side         one "literal" per alternative, joined by "; "
//   renames      replaceInNet calls in brackets, up to three old → new pairs
//                each: [A◎ → N∧, A○ → ""] [L∧ → "", L∨ → ""]
//   names        named values, "; "-separated: L = part(hang(A○)); t1 = ...
// A row that does not parse, or that names a feature outside the 87 below,
// stops the program with a message that names the row.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "model/composite.hpp"
#include "model/diagram_passes.hpp"
#include "model/nets.hpp"
#include "model/table.hpp"

namespace tess {

// Post marks of a block, as indexes into the feature arrays.
enum PostIndex : int { POST_LEFT = 0, POST_MIDDLE = 1, POST_RIGHT = 2 };
inline const char* const POST_MARKS[3] = {"○", "◎", "●"};
// The two blocks of an ordered pair.
enum PairBlock : int { BLOCK_A = 0, BLOCK_B = 1 };

// The forms of meets, first index of PairFeatures::meets.
enum MeetsForm : int {
    MEETS_FAR_FAR = 0,   // meets(far(Ax), far(By))
    MEETS_POST_FAR = 1,  // meets(Ax, far(By))
    MEETS_FAR_POST = 2,  // meets(far(Ax), By)
};
// The forms of third, first index of PairFeatures::third.
enum ThirdForm : int {
    THIRD_POST_POST = 0,  // third(Ax, By)
    THIRD_POST_FAR = 1,   // third(Ax, far(By))
    THIRD_FAR_POST = 2,   // third(By, far(Ax))
    THIRD_FAR_FAR = 3,    // third(far(Ax), far(By))
};

// The 87 facts about one ordered pair of blocks (A, B) that the rules test:
// 9 joined, 9 paired, 6 hang, 27 meets and 36 third. Indexes [x][y] are the
// post of A and the post of B; hang is [block][post].
//   joined(Ax, By)  some net line holds both posts
//   paired(Ax, By)  ... and nothing else: a privateJunction
//   hang(P)         the terminal of the hangingPart alone with P in a private
//                   junction (no post of the other block there, not the
//                   source composite, no post); a linkPart is a part with
//                   hang(Ax) = far(By)
//   meets(u, v)     one net line holds both (u, v a post or a far end)
//   third(u, v)     the third item of a three-item line holding u and v
//                   (such as a tiePart's terminal), when it is no post and
//                   not the source composite's
// Where several lines give a value, the last one counts.
struct PairFeatures {
    int joined[3][3] = {};
    int paired[3][3] = {};
    std::string hang[2][3];
    int meets[3][3][3] = {};
    std::string third[4][3][3];

    // The hanging part's other terminal (otherEnd of hang, so "※§※" where
    // nothing hangs on the post).
    std::string far(int block, int post) const;
};

// The features of the ordered pair (a, b) over the net lines. Every test of
// a net line for a terminal compares whole items.
PairFeatures pairFeatures(const NetLines& netLines, const std::string& a, const std::string& b);

// One row of the rule table, as written. The structure names the post of the
// block written first and then the compositeType; that post mark is the
// composite's anchorMark.
struct BlockPairRuleRow {
    int number;
    const char* compositeType;
    const char* condition;
    const char* structure;
    const char* width;
    const char* height;
    const char* side;
    const char* renames;
    const char* names;
};

// The rule table in rule order.
std::span<const BlockPairRuleRow> blockPairRuleRows();

struct CompiledRule;  // the interpreter's form of a row

// One rule, compiled from its row.
struct BlockPairRule {
    int number = 0;
    std::string compositeType;
    std::unique_ptr<const CompiledRule> compiled;
};

// The compiled table in rule order; the first call compiles every row and
// checks that the numbers rise.
const Table<BlockPairRule>& blockPairRules();

// Compiles one row (the table's rows, or a row of a test); a row that does not
// parse stops the program.
std::unique_ptr<const CompiledRule> compileBlockPairRule(const BlockPairRuleRow& row);

// The reduction pass: for every ordered pair of listed blocks, the first rule
// that holds folds the pair into a composite appended to compositeTable and
// rewrites the net lines; the blocks are listed afresh after each fold.
// Returns 1 when the call built at least one composite, else 0.
int reduceBlockPair(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter);

}  // namespace tess
