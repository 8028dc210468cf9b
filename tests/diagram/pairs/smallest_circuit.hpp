// The smallest circuit a block-pair rule's condition describes, one per
// alternative of the condition. A builder turns each test into net lines:
//   paired(Ax, By)            a two-item node of the two posts
//   joined / meets            a shared node with one outside terminal
//   hang(P) ≠ ""              a part alone on the post
//   hang(P) = far(Q)          one link part between the two posts
//   third(u, v) (t1, t2)      one tie part between the two three-item nodes
//   every other post          a node of its own with an outside terminal
// (each outside terminal is an end of a part of its own, so that it stays in
// its node and no two of them make a link or tie part). The blocks are
// "变阻器1" (A) and "变阻器2" (B); hanging and link parts are "电阻k" and
// "电灯k", tie parts "开关1", outside parts "电铃k".
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "diagram/pairs/rules.hpp"

namespace tess::testing {

inline const char* const BLOCK_NAMES[2] = {"变阻器1", "变阻器2"};

inline std::string pairPost(int block, int x) { return std::string(BLOCK_NAMES[block]) + POST_MARKS[x]; }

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
                if (!placed(pairPost(block, x))) addNode({pairPost(block, x), outside()});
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
        addNode({pairPost(block, x), hang_[block][x]});
    }

    // hang(P) = far(Q): one link part, its ∧ end alone with P, its ∨ end with Q.
    void link(const TextExpr& nearEnd, const TextExpr& farEnd) {
        const std::string part = "电灯" + std::to_string(++parts_);
        hang_[nearEnd.block][nearEnd.post] = part + "∧";
        hang_[farEnd.block][farEnd.post] = part + "∨";
        addNode({pairPost(nearEnd.block, nearEnd.post), part + "∧"});
        addNode({pairPost(farEnd.block, farEnd.post), part + "∨"});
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
        return far ? otherEnd(hang_[block][x]) : pairPost(block, x);
    }

    std::pair<std::string, std::string> thirdOperands(const TextExpr& e) const {
        return {operand(BLOCK_A, e.x, e.form == THIRD_FAR_POST || e.form == THIRD_FAR_FAR),
                operand(BLOCK_B, e.y, e.form == THIRD_POST_FAR || e.form == THIRD_FAR_FAR)};
    }

    void nodesOf(const RuleTest& t) {
        if (t.kind != RuleTest::FLAG || t.expected != 1) return;
        if (t.family == RuleTest::PAIRED) {
            addNode({pairPost(BLOCK_A, t.x), pairPost(BLOCK_B, t.y)});
        } else if (t.family == RuleTest::JOINED) {
            addNode({pairPost(BLOCK_A, t.x), pairPost(BLOCK_B, t.y), outside()});
        } else {
            addNode({operand(BLOCK_A, t.x, t.form != MEETS_POST_FAR), operand(BLOCK_B, t.y, t.form != MEETS_FAR_POST),
                     outside()});
        }
    }
};

}  // namespace tess::testing
