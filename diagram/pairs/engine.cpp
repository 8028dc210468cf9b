// The block-pair pass: the ordered pairs of blocks against the ordered rules.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "diagram/pairs/rules.hpp"

namespace tess {

// Builds the compiled table once, on the first call, through the static initializer; each later
// call returns that same table. The row numbers must rise strictly. For example, rows numbered 3,
// 5, 4 stop the program at row 4 with "out of order after rule 5".
const Table<BlockPairRule>& blockPairRules() {
    static const Table<BlockPairRule> rules = [] {
        Table<BlockPairRule> table("blockPairRules");
        int previous = -1;
        for (const BlockPairRuleRow& row : blockPairRuleRows()) {
            // A repeated number fails too, since it equals the previous one. Because previous
            // starts at -1, the first row's number must be 0 or more.
            if (row.number <= previous) {
                std::fprintf(stderr, "block-pair rule %d: out of order after rule %d\n", row.number,
                             previous);
                std::abort();
            }
            previous = row.number;
            table.append({row.number, row.compositeType, compileBlockPairRule(row)});
        }
        return table;
    }();
    return rules;
}

namespace {

// Folds the pair by the rule whose alternative `alternative` holds.
void fire(const CompiledRule& rule, int alternative, RuleScope& scope, NetLines& netLines,
          CompositeTable& compositeTable, int32_t& compositeCounter) {
    CompositeRecord record;
    record.widthCells = scope.real(rule.width);
    record.heightCells = scope.real(rule.height);
    record.structure = scope.concatenation(rule.structure);
    // The alternative is 1-based, as holdingAlternative returns index + 1, so alternative 1 takes
    // the side of alternatives[0].
    record.side = rule.alternatives[alternative - 1].side;
    // The new name is set before the rename texts are evaluated, so N and its terminal marks in
    // the renames resolve to this composite.
    scope.setNewName(addComposite(compositeTable, compositeCounter, record));

    // Every text of the renames as it is before any rename.
    std::vector<std::array<std::string, 6>> calls;
    for (const std::vector<RenamePair>& call : rule.renames) {
        std::array<std::string, 6> texts;
        // A call with fewer than three pairs leaves its trailing slots as empty strings, and those
        // are passed to replaceInNet as they are.
        for (size_t i = 0; i < call.size(); ++i) {
            texts[2 * i] = scope.text(call[i].oldText);
            texts[2 * i + 1] = scope.text(call[i].newText);
        }
        calls.push_back(std::move(texts));
    }
    // Calls apply in rule order on each line, so a later call sees the text that an earlier call
    // produced.
    for (std::string& line : netLines) {
        for (const std::array<std::string, 6>& t : calls)
            line = replaceInNet(line, t[0], t[1], t[2], t[3], t[4], t[5]);
    }
}

// Tries every ordered pair of the listed blocks; true when a rule fired.
bool foldOnePair(const TextList& blocks, NetLines& netLines, CompositeTable& compositeTable,
                 int32_t& compositeCounter) {
    const Table<BlockPairRule>& rules = blockPairRules();
    // The indexes run from 1 to size() inclusive, as TextList is indexed here. Both orders of each
    // pair are tried, because the features and rules are not symmetric in A and B.
    for (long i = 1; i <= blocks.size(); ++i) {
        for (long j = 1; j <= blocks.size(); ++j) {
            if (j == i) continue;
            const PairFeatures features = pairFeatures(netLines, blocks[i], blocks[j]);
            // One scope serves every rule for this pair. enter() resets the named values that each
            // rule computes.
            RuleScope scope(features, blocks[i], blocks[j], compositeTable);
            for (const BlockPairRule& rule : rules) {
                scope.enter(*rule.compiled);
                if (int alternative = scope.holdingAlternative()) {
                    fire(*rule.compiled, alternative, scope, netLines, compositeTable, compositeCounter);
                    // The search stops at the first fold because the net lines have changed, which
                    // makes the features of every other pair stale.
                    return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

// Folds repeatedly, re-listing the blocks each time, until fewer than two blocks remain or no rule
// fires on any pair. The result becomes 1 after the first fold and stays 1.
int reduceBlockPair(NetLines& netLines, CompositeTable& compositeTable, int32_t& compositeCounter) {
    int result = 0;
    for (;;) {
        TextList blocks("blocks");
        listBlocks(netLines, blocks);
        if (blocks.size() < 2) return result;
        if (!foldOnePair(blocks, netLines, compositeTable, compositeCounter)) return result;
        result = 1;
    }
}

}  // namespace tess
