// The rule table and its notation.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>

#include "diagram/pairs/rules.hpp"
#include "diagram/terminals/resolution_rows.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

TEST(BlockPairRules, EveryRowCompilesInRisingOrderWithTheFourBlockRulesLast) {
    const Table<BlockPairRule>& rules = blockPairRules();  // stops the program on a bad row
    // One compiled rule per source row, so no row is dropped or duplicated.
    ASSERT_EQ(rules.size(), static_cast<long>(blockPairRuleRows().size()));
    // Tables index from 1. Each rule's number must exceed the one before it.
    for (long i = 2; i <= rules.size(); ++i) EXPECT_LT(rules[i - 1].number, rules[i].number);

    const long n = rules.size();
    ASSERT_GE(n, 4);
    for (long k = 0; k < 4; ++k) {
        // Indexes n - 3 to n are the last four rules, which must be numbered 557 to 560 in that
        // order.
        EXPECT_EQ(rules[n - 3 + k].number, 557 + k);
        EXPECT_TEXT_EQ(rules[n - 3 + k].compositeType, "〓");
    }
    // No "〓" rule may appear before the last four.
    for (long i = 1; i <= n - 4; ++i) EXPECT_NE(rules[i].compositeType, "〓") << rules[i].number;
    // The first rule is rule 0.
    EXPECT_EQ(rules[1].number, 0);
}

// The whole table: rules 0 to 560, and a resolution row for the terminals of
// every type character (∧ and ∨; ○ ◎ ● for the three-post "〓").
TEST(BlockPairRules, TheTableHoldsRules0To560AndEveryTypeResolves) {
    const Table<BlockPairRule>& rules = blockPairRules();
    ASSERT_EQ(rules.size(), 561);
    for (long i = 1; i <= rules.size(); ++i) {
        const BlockPairRule& rule = rules[i];
        // Number i - 1 at index i means rules 0 to 560 with no gaps.
        EXPECT_EQ(rule.number, i - 1);
        const bool block = rule.compositeType == "〓";
        for (const char* mark : block ? std::vector<const char*>{"○", "◎", "●"} : std::vector<const char*>{"∧", "∨"}) {
            bool found = false;
            // The rule's composite type must appear in at least one resolution row of the mark's
            // section.
            for (const terminals::Row& row : terminals::sectionRows(mark)) found = found || row.type == rule.compositeType;
            EXPECT_TRUE(found) << "rule " << rule.number << " mark " << mark;
        }
    }
}

// The block rules come last: net lines that hold both rule 413 (a tie part)
// and rule 557 (every post sharing a node) fold by rule 413.
TEST(BlockPairRules, TheBlockRulesAreTriedLast) {
    // Three nodes: A○ and B○ share a node with 电灯1∧, A● and B◎ share a node with 电灯1∨, and A◎ and
    // B● share one with the source end.
    TextList lines("netLines");
    for (const char* line : {"变阻器1○|变阻器2○|电灯1∧|", "变阻器1●|变阻器2◎|电灯1∨|", "变阻器1◎|变阻器2●|拟电源1∧|"})
        lines.append(line);
    CompositeTable composites("compositeTable");
    composites.append({"拟电源1", "*电源1∧*", 0, 1, 1, "*"});
    const std::string a = "变阻器1", b = "变阻器2";
    const PairFeatures features = pairFeatures(lines, a, b);
    std::vector<int> holding;
    for (const BlockPairRule& rule : blockPairRules()) {
        // A fresh scope per rule, so one rule's state does not leak into the next.
        RuleScope scope(features, a, b, composites);
        scope.enter(*rule.compiled);
        if (scope.holdingAlternative() > 0) holding.push_back(rule.number);
    }
    // Exactly these two rules hold.
    EXPECT_EQ(holding, std::vector<int>({413, 557}));

    int32_t counter = 1;
    ASSERT_EQ(reduceBlockPair(lines, composites, counter), 1);
    // The fold takes rule 413's structure, showing that the earlier rule wins over block rule 557.
    EXPECT_TEXT_EQ(composites[2].structure, "变阻器1○┤电灯1∧┤变阻器2●");
}

// The UI toolkit installs the desktop's locale at start; where that locale
// writes a decimal comma, a row's "0.125" is still an eighth.
TEST(BlockPairRules, SizesReadTheSameUnderADecimalCommaLocale) {
    // The name is copied into a string because the pointer setlocale returns may be overwritten by
    // the next call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) && std::string(std::localeconv()->decimal_point) == ",") {
            comma = true;
            break;
        }
    const BlockPairRuleRow row{950, "η", "paired(A○, B○)", R"(A + "◎η" + B + "◎")", "W(A) + W(B) + 0.125",
                               "max(H(A), H(B)) + 0.75", R"("左+右")", R"([A◎ → N∧, B◎ → N∨])", ""};
    // The row is compiled only while the comma locale is active. The previous locale is restored
    // before any assertion or skip, so the rest of the suite runs under it.
    std::unique_ptr<const CompiledRule> rule(comma ? compileBlockPairRule(row) : nullptr);
    std::setlocale(LC_NUMERIC, previous.c_str());
    if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";

    // Empty features and an empty table: the rule is entered only to evaluate its sizes.
    const PairFeatures features;
    const std::string a = "变阻器1", b = "变阻器2";
    CompositeTable composites("compositeTable");
    RuleScope scope(features, a, b, composites);
    scope.enter(*rule);
    // 2.125 = 1 + 1 + 0.125, so each block counts as 1 wide and the 0.125 is read in full.
    // Likewise 1.75 = max(1, 1) + 0.75.
    EXPECT_EQ(scope.real(rule->width), 2.125);
    EXPECT_EQ(scope.real(rule->height), 1.75);
}

// A row that is not in the notation, or that reads a feature the pass does
// not compute, stops the program with the row's number.
TEST(BlockPairRulesDeathTest, BadRowStopsTheProgramNamingTheRow) {
    struct Case {
        const char* what;
        BlockPairRuleRow row;
    };
    // One valid rename list is shared by the cases, so each row differs from a good one only in
    // the fault its case names.
    const char* renames = R"([A◎ → N∧, B◎ → N∨] [A○ → "", A● → ""] [B○ → "", B● → ""])";
    const Case cases[] = {
        {"a misspelt conjunction",
         {900, "η", "paired(A○, B○) und paired(A●, B●)", R"(A + "◎η" + B + "◎")", "W(A)", "H(A)",
          R"("左+右")", renames, ""}},
        {"joined of two posts of one block",
         {901, "η", "joined(A○, A●)", R"(A + "◎η" + B + "◎")", "W(A)", "H(A)", R"("左+右")", renames, ""}},
        {"meets of two posts",
         {902, "η", "meets(A○, B●)", R"(A + "◎η" + B + "◎")", "W(A)", "H(A)", R"("左+右")", renames, ""}},
        {"third of two posts of one block",
         {903, "η", R"(third(far(A○), A●) ≠ "")", R"(A + "◎η" + B + "◎")", "W(A)", "H(A)", R"("左+右")",
          renames, ""}},
        {"a name that is not defined",
         {904, "μ", R"(hang(A○) ≠ "")", R"(A + "●μ" + B + "●")", "W(L)", "H(A)", R"("右+左")", renames, ""}},
        {"a post of a third block",
         {905, "η", R"(hang(C○) ≠ "")", R"(A + "◎η" + B + "◎")", "W(A)", "H(A)", R"("左+右")", renames, ""}},
        {"one side for two alternatives",
         {906, "η", "paired(A○, B○); or paired(A●, B●)", R"(A + "◎η" + B + "◎")", "W(A)", "H(A)",
          R"("左+右")", renames, ""}},
        {"four pairs in one rename call",
         {907, "η", "paired(A○, B○)", R"(A + "◎η" + B + "◎")", "W(A)", "H(A)", R"("左+右")",
          R"([A◎ → N∧, B◎ → N∨, A○ → "", A● → ""])", ""}},
        {"a size that is no formula",
         {908, "η", "paired(A○, B○)", R"(A + "◎η" + B + "◎")", "W(A) +", "H(A)", R"("左+右")", renames, ""}},
    };
    for (const Case& c : cases) {
        const std::string number = std::to_string(c.row.number);
        // EXPECT_DEATH matches the death message against "block-pair rule " plus the row's number.
        // The distinct numbers 900 to 908 show the message names the right row.
        EXPECT_DEATH(compileBlockPairRule(c.row), "block-pair rule " + number) << c.what;
    }
}

}  // namespace
}  // namespace tess
