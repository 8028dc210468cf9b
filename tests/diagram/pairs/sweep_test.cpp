// Every rule of the table on the smallest circuit its condition describes.
//
// A builder turns each alternative of a rule's condition into net lines:
//   paired(Ax, By)            a two-item node of the two posts
//   joined / meets            a shared node with one outside terminal
//   hang(P) ≠ ""              a part alone on the post
//   hang(P) = far(Q)          one link part between the two posts
//   third(u, v) (t1, t2)      one tie part between the two three-item nodes
//   every other post          a node of its own with an outside terminal
// (each outside terminal is an end of a part of its own, so that it stays in
// its node and no two of them make a link or tie part). The pass must fire the rule itself, or the earlier rule
// listed below that takes the same circuit. After the fold, the items of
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
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

const char* const BLOCK_NAMES[2] = {"变阻器1", "变阻器2"};

std::string post(int block, int x) { return std::string(BLOCK_NAMES[block]) + POST_MARKS[x]; }

class CircuitBuilder {
public:
    explicit CircuitBuilder(const CompiledRule& rule, const RuleAlternative& alternative) {
        for (const RuleTest& t : alternative.tests) linksOf(t);
        for (const RuleTest& t : alternative.tests) hangsOf(t);
        for (const TextExpr& value : rule.namedValues)
            if (value.kind == TextExpr::THIRD) hangsOfThird(value);
        for (const RuleTest& t : alternative.tests) nodesOf(t);
        const char* tieEnds[] = {"∧", "∨"};
        int tieEnd = 0;
        for (const TextExpr& value : rule.namedValues)
            if (value.kind == TextExpr::THIRD && tieEnd < 2) {
                auto [u, v] = thirdOperands(value);
                addNode({u, v, std::string("开关1") + tieEnds[tieEnd++]});
            }
        for (int block = 0; block < 2; ++block)
            for (int x = 0; x < 3; ++x) {
                if (!placed(post(block, x))) addNode({post(block, x), outside()});
                if (!hang_[block][x].empty() && !placed(otherEnd(hang_[block][x])))
                    addNode({otherEnd(hang_[block][x]), outside()});
            }
    }

    // The net lines, block A's posts listed first.
    std::vector<std::string> lines() const {
        std::vector<std::vector<std::string>> nodes = nodes_;
        for (auto& node : nodes)
            std::stable_sort(node.begin(), node.end(), [](const std::string& l, const std::string& r) {
                return rank(l) < rank(r);
            });
        std::stable_sort(nodes.begin(), nodes.end(), [](const auto& l, const auto& r) {
            return rank(l.front()) == 0 && rank(r.front()) != 0;
        });
        std::vector<std::string> out;
        for (const auto& node : nodes) {
            std::string line;
            for (const std::string& item : node) line += item + "|";
            out.push_back(line);
        }
        return out;
    }

private:
    std::string hang_[2][3];
    std::vector<std::vector<std::string>> nodes_;
    int parts_ = 0;
    int outside_ = 0;

    // A terminal of a part outside the pair, a new one each time.
    std::string outside() { return "电铃" + std::to_string(++outside_) + "∧"; }

    static int rank(const std::string& item) {
        return startsWith(item, BLOCK_NAMES[0]) ? 0 : startsWith(item, BLOCK_NAMES[1]) ? 1 : 2;
    }

    bool placed(const std::string& item) const {
        for (const auto& node : nodes_)
            if (std::find(node.begin(), node.end(), item) != node.end()) return true;
        return false;
    }

    // A node; nodes that share an item become one.
    void addNode(std::vector<std::string> items) {
        for (size_t k = 0; k < nodes_.size();) {
            const bool shares = std::any_of(items.begin(), items.end(), [&](const std::string& item) {
                return std::find(nodes_[k].begin(), nodes_[k].end(), item) != nodes_[k].end();
            });
            if (!shares) {
                ++k;
                continue;
            }
            for (const std::string& item : nodes_[k])
                if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
            nodes_.erase(nodes_.begin() + static_cast<long>(k));
        }
        nodes_.push_back(items);
    }

    void needHang(int block, int x) {
        if (!hang_[block][x].empty()) return;
        hang_[block][x] = "电阻" + std::to_string(++parts_) + "∧";
        addNode({post(block, x), hang_[block][x]});
    }

    // hang(P) = far(Q): one link part, its ∧ end alone with P, its ∨ end with Q.
    void link(const TextExpr& nearEnd, const TextExpr& farEnd) {
        const std::string part = "电灯" + std::to_string(++parts_);
        hang_[nearEnd.block][nearEnd.post] = part + "∧";
        hang_[farEnd.block][farEnd.post] = part + "∨";
        addNode({post(nearEnd.block, nearEnd.post), part + "∧"});
        addNode({post(farEnd.block, farEnd.post), part + "∨"});
    }

    void linksOf(const RuleTest& t) {
        if (t.kind == RuleTest::EQUAL && t.left.kind == TextExpr::HANG && t.right.kind == TextExpr::FAR)
            link(t.left, t.right);
        else if (t.kind == RuleTest::EQUAL && t.left.kind == TextExpr::FAR && t.right.kind == TextExpr::HANG)
            link(t.right, t.left);
    }

    void hangsOf(const RuleTest& t) {
        if (t.kind == RuleTest::NOT_EMPTY && t.left.kind == TextExpr::HANG)
            needHang(t.left.block, t.left.post);
        else if (t.kind == RuleTest::FLAG && t.family == RuleTest::MEETS) {
            if (t.form != MEETS_POST_FAR) needHang(BLOCK_A, t.x);
            if (t.form != MEETS_FAR_POST) needHang(BLOCK_B, t.y);
        }
    }

    void hangsOfThird(const TextExpr& e) {
        if (e.form == THIRD_FAR_POST || e.form == THIRD_FAR_FAR) needHang(BLOCK_A, e.x);
        if (e.form == THIRD_POST_FAR || e.form == THIRD_FAR_FAR) needHang(BLOCK_B, e.y);
    }

    std::string operand(int block, int x, bool far) const {
        return far ? otherEnd(hang_[block][x]) : post(block, x);
    }

    std::pair<std::string, std::string> thirdOperands(const TextExpr& e) const {
        return {operand(BLOCK_A, e.x, e.form == THIRD_FAR_POST || e.form == THIRD_FAR_FAR),
                operand(BLOCK_B, e.y, e.form == THIRD_POST_FAR || e.form == THIRD_FAR_FAR)};
    }

    void nodesOf(const RuleTest& t) {
        if (t.kind != RuleTest::FLAG || t.expected != 1) return;
        if (t.family == RuleTest::PAIRED) {
            addNode({post(BLOCK_A, t.x), post(BLOCK_B, t.y)});
        } else if (t.family == RuleTest::JOINED) {
            addNode({post(BLOCK_A, t.x), post(BLOCK_B, t.y), outside()});
        } else {
            addNode({operand(BLOCK_A, t.x, t.form != MEETS_POST_FAR), operand(BLOCK_B, t.y, t.form != MEETS_FAR_POST),
                     outside()});
        }
    }
};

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
            if (firing.rule == &rule) EXPECT_EQ(firing.alternative, static_cast<int>(alt + 1));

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
