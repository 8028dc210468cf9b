// Every rule of the table on the smallest circuit its condition describes
// (tests/diagram/pairs/smallest_circuit.hpp). The pass must fire the rule
// itself, or the earlier rule listed below that takes the same circuit. After the fold, the items of
// every net line but the source composite's resolve into one net line of the
// circuit as it was, and the new structure names only older composites.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "diagram/pairs/rules.hpp"
#include "diagram/terminals/terminals.hpp"
#include "tests/diagram/pairs/smallest_circuit.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

using testing::BLOCK_NAMES;
using testing::CircuitBuilder;

// Rules whose smallest circuit an earlier rule takes, with that rule: none,
// every rule's own circuit fires it.
const std::map<int, int> TAKEN_BY_EARLIER = {};

// The first rule that holds for the ordered pair (A, B), with the alternative
// that holds and the structure it builds.
struct Firing {
    const BlockPairRule* rule = nullptr;
    int alternative = 0;
    std::string structure;
};

Firing firstHolding(const NetLines& lines, const CompositeTable& table) {
    const std::string a = BLOCK_NAMES[0], b = BLOCK_NAMES[1];
    const PairFeatures features = pairFeatures(lines, a, b);
    for (const BlockPairRule& rule : blockPairRules()) {
        RuleScope scope(features, a, b, table);
        scope.enter(*rule.compiled);
        if (int alternative = scope.holdingAlternative(); alternative > 0) {
            scope.setNewName("拟组件2");
            return {&rule, alternative, scope.concatenation(rule.compiled->structure)};
        }
    }
    return {};
}

// Every item of the line but the source composite's resolves to an item of
// one and the same line of `before`.
void expectResolvesIntoOneLine(const std::string& line, const NetLines& before, const CompositeTable& table) {
    std::vector<std::string> resolved;
    const TextList items = netItems(line);
    for (const std::string& item : items)
        if (partNameOf(item) != "拟电源1") resolved.push_back(resolveTerminal(item, table));
    if (resolved.empty()) return;
    for (const std::string& line0 : before) {
        if (std::all_of(resolved.begin(), resolved.end(),
                        [&](const std::string& r) { return !r.empty() && netHasItem(line0, r); }))
            return;
    }
    std::string all;
    for (const std::string& r : resolved) all += r + " ";
    ADD_FAILURE() << "the items of " << ::testing::PrintToString(line) << " resolve to " << all
                  << "which no single line of the circuit before the fold holds";
}

TEST(BlockPairRules, EveryRuleFoldsItsSmallestCircuitSoundly) {
    for (const BlockPairRule& rule : blockPairRules()) {
        for (size_t alt = 0; alt < rule.compiled->alternatives.size(); ++alt) {
            SCOPED_TRACE("rule " + std::to_string(rule.number) + " alternative " + std::to_string(alt + 1));
            const std::vector<std::string> in =
                CircuitBuilder(*rule.compiled, rule.compiled->alternatives[alt]).lines();
            SCOPED_TRACE(::testing::PrintToString(in));
            NetLines lines = testing::linesOf(in);
            const NetLines before = lines;
            CompositeTable table("compositeTable");
            table.append(testing::SOURCE_RECORD);
            int32_t counter = 1;

            const Firing firing = firstHolding(lines, table);
            ASSERT_NE(firing.rule, nullptr) << "no rule holds";
            const auto listed = TAKEN_BY_EARLIER.find(rule.number);
            EXPECT_EQ(firing.rule->number, listed == TAKEN_BY_EARLIER.end() ? rule.number : listed->second);
            if (firing.rule == &rule) {
                EXPECT_EQ(firing.alternative, static_cast<int>(alt + 1));
            }

            ASSERT_EQ(reduceBlockPair(lines, table, counter), 1);
            ASSERT_EQ(table.size(), 2);
            const CompositeRecord& made = table[2];
            EXPECT_TEXT_EQ(made.structure, firing.structure);
            EXPECT_TEXT_EQ(made.side, firing.rule->compiled->alternatives[static_cast<size_t>(firing.alternative - 1)].side);

            for (const std::string& line : lines) {
                expectResolvesIntoOneLine(line, before, table);
                for (const std::string& item : netItems(line))
                    EXPECT_FALSE(startsWith(item, BLOCK_NAMES[0]) || startsWith(item, BLOCK_NAMES[1])) << "a post is left";
            }
            // Each terminal of the new composite stands in exactly one line.
            const bool block = firing.rule->compositeType == "〓";
            for (const char* mark : block ? std::vector<const char*>{"○", "◎", "●"} : std::vector<const char*>{"∧", "∨"}) {
                const std::string terminal = std::string("拟组件2") + mark;
                EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return netHasItem(line, terminal); }),
                          1)
                    << mark;
            }

            for (const std::string& member : members(made.structure, firing.rule->compositeType)) {
                if (!startsWith(member, "拟组件")) continue;
                EXPECT_LT(std::stoi(partNameOf(member).substr(std::string("拟组件").size())), 2) << member;
            }
        }
    }
}

}  // namespace
}  // namespace tess
