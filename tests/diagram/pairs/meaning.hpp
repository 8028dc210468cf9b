// Rule rows compared by meaning, for the tests that regenerate rows of the
// block-pair table from their templates.
//
// "The same" is compared where the rows allow other spellings: conditions as
// sets of tests (the features are symmetric, their arguments are put in one
// order), W and H by value on several sets of distinct cell sizes, rename
// calls in order with the pairs of one call as a set, structures and sides as
// the texts they produce.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "diagram/pairs/rules.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess::testing {

// A row as a template writes it.
struct TemplateRow {
    int number;
    std::string type, condition, structure, width, height, side, renames, names;
};

inline std::string describe(const TextExpr& e) {
    std::string d = std::to_string(e.kind) + ":" + std::to_string(e.block) + std::to_string(e.post) +
                    std::to_string(e.form) + std::to_string(e.x) + std::to_string(e.y) + std::to_string(e.named) +
                    ":" + e.text;
    for (const TextExpr& a : e.args) d += "(" + describe(a) + ")";
    return d;
}

inline std::string describe(const RuleTest& t) {
    switch (t.kind) {
    case RuleTest::FLAG:
        return "flag " + std::to_string(t.family) + std::to_string(t.form) + std::to_string(t.x) +
               std::to_string(t.y) + "=" + std::to_string(t.expected);
    case RuleTest::NOT_EMPTY:
        return "set " + describe(t.left);
    default: {
        std::string l = describe(t.left), r = describe(t.right);
        if (r < l) std::swap(l, r);
        return (t.kind == RuleTest::EQUAL ? "eq " : "ne ") + l + " " + r;
    }
    }
}

// A scope in which every name has its own cell size: A is 拟组件1, B 拟组件2,
// the part hanging on post x of block b is 拟组件(10 + 3b + x), and the third
// item of form f for posts (x, y) is an end of 拟组件(20 + 9f + 3x + y).
struct Probe {
    PairFeatures features;
    CompositeTable table{"compositeTable"};
    std::string a = "拟组件1", b = "拟组件2";

    explicit Probe(int sizes) {
        for (int k = 1; k <= 60; ++k) {
            CompositeRecord r;
            r.name = "拟组件" + std::to_string(k);
            r.widthCells = 0.125 * ((k * 7 + sizes * 5) % 23 + 1);
            r.heightCells = 0.125 * ((k * 11 + sizes * 3) % 19 + 1);
            table.append(r);
        }
        for (int block = 0; block < 2; ++block)
            for (int x = 0; x < 3; ++x) features.hang[block][x] = "拟组件" + std::to_string(10 + 3 * block + x) + "∧";
        for (int f = 0; f < 4; ++f)
            for (int x = 0; x < 3; ++x)
                for (int y = 0; y < 3; ++y)
                    features.third[f][x][y] = "拟组件" + std::to_string(20 + 9 * f + 3 * x + y) + (y == 1 ? "∨" : "∧");
    }
};

struct Meaning {
    std::vector<std::set<std::string>> condition;
    std::vector<std::string> sides;
    std::string structure;
    std::vector<double> widths, heights;
    std::vector<std::multiset<std::pair<std::string, std::string>>> renames;
    bool operator==(const Meaning&) const = default;
};

inline Meaning meaningOf(const CompiledRule& rule) {
    Meaning m;
    for (const RuleAlternative& alt : rule.alternatives) {
        std::set<std::string> tests;
        for (const RuleTest& t : alt.tests) tests.insert(describe(t));
        m.condition.push_back(tests);
        m.sides.push_back(alt.side);
    }
    for (int sizes = 0; sizes < 3; ++sizes) {
        Probe probe(sizes);
        RuleScope scope(probe.features, probe.a, probe.b, probe.table);
        scope.enter(rule);
        scope.setNewName("拟组件99");
        m.widths.push_back(scope.real(rule.width));
        m.heights.push_back(scope.real(rule.height));
        if (sizes > 0) continue;
        m.structure = scope.concatenation(rule.structure);
        for (const std::vector<RenamePair>& call : rule.renames) {
            std::multiset<std::pair<std::string, std::string>> pairs;
            for (const RenamePair& pr : call) pairs.insert({scope.text(pr.oldText), scope.text(pr.newText)});
            m.renames.push_back(pairs);
        }
    }
    return m;
}

// Every generated row must mean what the table's row of that number means.
inline void expectTableMeans(const std::vector<TemplateRow>& expected) {
    std::map<int, const BlockPairRule*> table;
    for (const BlockPairRule& rule : blockPairRules()) table[rule.number] = &rule;

    for (const TemplateRow& row : expected) {
        SCOPED_TRACE("rule " + std::to_string(row.number));
        ASSERT_TRUE(table.count(row.number));
        const BlockPairRule& actual = *table[row.number];
        EXPECT_TEXT_EQ(actual.compositeType, row.type);
        const BlockPairRuleRow generated{row.number,          row.type.c_str(),  row.condition.c_str(),
                                         row.structure.c_str(), row.width.c_str(), row.height.c_str(),
                                         row.side.c_str(),      row.renames.c_str(), row.names.c_str()};
        const std::unique_ptr<const CompiledRule> fromTemplate = compileBlockPairRule(generated);
        const Meaning want = meaningOf(*fromTemplate), got = meaningOf(*actual.compiled);
        EXPECT_EQ(got.condition, want.condition);
        EXPECT_EQ(got.sides, want.sides);
        EXPECT_TEXT_EQ(got.structure, want.structure);
        EXPECT_EQ(got.widths, want.widths);
        EXPECT_EQ(got.heights, want.heights);
        EXPECT_EQ(got.renames, want.renames);
    }
}

}  // namespace tess::testing
