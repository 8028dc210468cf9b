/*
 * Checks how buildNets merges wire ends into node lines, each line a text of items ended by |, and
 * checks the small helpers that work on such lines: part names, opposite ends, item replacement,
 * and picks from pairs and triples.
 */
#include "model/nets.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

Table<WireRecord> wiresOf(const std::vector<std::pair<std::string, std::string>>& ends) {
    Table<WireRecord> wires("wires");
    for (const auto& [a, b] : ends) {
        WireRecord w;
        w.endA = a;
        w.endB = b;
        wires.append(w);
    }
    return wires;
}

// A wire joins the lines holding its ends and appends only the items that are missing. The wire
// D–A puts C|D after A|B; in the four-wire case, F–A merges E|F into A|B while C|D stays second. A
// wire from a terminal to itself gives a single item.
TEST(BuildNets, NodesInJoiningOrder) {
    struct Case {
        std::vector<std::string> before;
        std::vector<std::pair<std::string, std::string>> wires;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {{}, {}, {}},
        {{"A|B|"}, {}, {"A|B|"}},
        {{}, {{"A", "B"}}, {"A|B|"}},
        {{}, {{"A", "A"}}, {"A|"}},
        {{"A|"}, {{"A", "A"}}, {"A|"}},
        {{}, {{"A", "B"}, {"C", "D"}, {"B", "C"}}, {"A|B|C|D|"}},
        {{}, {{"A", "B"}, {"C", "D"}, {"D", "A"}}, {"A|B|C|D|"}},
        {{}, {{"A", "B"}, {"A", "B"}}, {"A|B|"}},
        {{}, {{"A", "B"}, {"C", "D"}, {"E", "F"}, {"F", "A"}}, {"A|B|E|F|", "C|D|"}},
        {{"S∧|S∨|"}, {{"S∧", "R∧"}, {"S∨", "L∨"}}, {"S∧|S∨|R∧|L∨|"}},
        // Lines placed by the caller that share a terminal merge into the lower one.
        {{"X|A|", "Y|", "A|Z|"}, {{"A", "Q"}}, {"X|A|A|Z|Q|", "Y|"}},
        // GBK terminals: 東 ends in the byte of "|" and must not split.
        {{}, {{"東1∧", "电源1∨"}, {"电源1∨", "東2∧"}}, {"東1∧|电源1∨|東2∧|"}},
    };
    for (const Case& c : cases) {
        NetLines lines("netLines");
        for (const std::string& l : c.before) lines.append(l);
        buildNets(wiresOf(c.wires), lines);
        EXPECT_TEXTS_EQ(lines.items(), c.after);
    }
}

// An item without an end mark has no part name. otherEnd swaps ∧ and ∨, keeping any 左 or 右, and
// answers ※§※ for a post or an empty item.
TEST(NetHelpers, PartNameAndOtherEnd) {
    EXPECT_TEXT_EQ(partNameOf(""), "");
    EXPECT_TEXT_EQ(partNameOf("A"), "");
    EXPECT_TEXT_EQ(partNameOf("多用表1∧"), "多用表1");
    EXPECT_TEXT_EQ(partNameOf("拟组件3○"), "拟组件3");
    EXPECT_TEXT_EQ(otherEnd("电源1∧"), "电源1∨");
    EXPECT_TEXT_EQ(otherEnd("拟组件2∨"), "拟组件2∧");
    EXPECT_TEXT_EQ(otherEnd("变阻器1左∧"), "变阻器1左∨");
    EXPECT_TEXT_EQ(otherEnd("变阻器1●"), "※§※");
    EXPECT_TEXT_EQ(otherEnd(""), "※§※");
}

// Each item is matched against the original text, not the replaced one: with A→B and B→C, A|B|C|
// gives B|C|C|, not C|C|C|. Empty items vanish, and a net emptied of all items becomes an empty
// text.
TEST(NetHelpers, ReplaceInNet) {
    EXPECT_TEXT_EQ(replaceInNet("A|B|C|", "B", ""), "A|C|");
    EXPECT_TEXT_EQ(replaceInNet("A|B|C|", "A", "B", "B", "C"), "B|C|C|");
    EXPECT_TEXT_EQ(replaceInNet("A||B", "", "", "", "", "", ""), "A|B|");
    EXPECT_TEXT_EQ(replaceInNet("", "A", "B"), "");
    EXPECT_TEXT_EQ(replaceInNet("A|B|A|", "A", "X"), "X|B|X|");
    EXPECT_TEXT_EQ(replaceInNet("A|B|", "A", "", "B", ""), "");
    EXPECT_TEXT_EQ(replaceInNet("A|B|C|", "Q", "X", "Q", "Y", "C", "Z"), "A|B|Z|");
}

// otherOfPair falls back to the first item when the given one is absent. thirdOfTriple gives D
// rather than C from four items, and an empty text when B is missing or the list holds nothing
// else.
TEST(NetHelpers, PairsAndTriples) {
    const TextList ab = textList({"A", "B"});
    EXPECT_TEXT_EQ(otherOfPair("A", ab), "B");
    EXPECT_TEXT_EQ(otherOfPair("B", ab), "A");
    EXPECT_TEXT_EQ(otherOfPair("C", ab), "A");
    EXPECT_TEXT_EQ(thirdOfTriple("A", "B", textList({"A", "C", "B"})), "C");
    EXPECT_TEXT_EQ(thirdOfTriple("A", "B", textList({"A", "C", "D", "B"})), "D");
    EXPECT_TEXT_EQ(thirdOfTriple("A", "B", textList({"A", "C"})), "");
    EXPECT_TEXT_EQ(thirdOfTriple("A", "B", textList({"A", "B"})), "");
    EXPECT_TEXT_EQ(thirdOfTriple("A", "A", textList({"A", "C"})), "C");
}

}  // namespace
}  // namespace tess
