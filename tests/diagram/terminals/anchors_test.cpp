/*
 * Checks three helpers of the terminal code against small hand-made tables. reverseFreeCircuits
 * copies a free-circuit list in reverse order. findFreeCircuitAnchors gives each free circuit the
 * net line that holds its attach terminal. hasBareSourceLine flags a net line made of a lone
 * source terminal. An anchor is found by first resolving a composite terminal through the
 * composite table, then matching the result as a whole item of an unreduced net line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/terminals/terminals.hpp"
#include "tests/diagram/terminals/composites.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

using testing::compositesOf;

// The braced list is read left to right, so each entry gets the terminal and two numbers: the
// first entry is {t, 1.0, 1.25} and the second {t, 1.25, 1.5}. This makes every entry differ from
// its neighbours.
FreeCircuitList freeCircuitsAt(const std::vector<std::string>& attachTerminals) {
    FreeCircuitList list("freeCircuits");
    double size = 1.0;
    for (const std::string& terminal : attachTerminals) list.append({terminal, size, size += 0.25});
    return list;
}

TEST(ReverseFreeCircuits, LastPrunedIsDrawnFirst) {
    const FreeCircuitList freeCircuits = freeCircuitsAt({"电灯3∧", "电铃1∨", "拟组件7∨"});
    const FreeCircuitList before = freeCircuits;
    FreeCircuitList drawList("freeCircuitDrawList");
    reverseFreeCircuits(freeCircuits, drawList);
    ASSERT_EQ(drawList.size(), 3);
    // The list is indexed from 1, so with three entries draw position 1 holds free circuit 3.
    EXPECT_EQ(drawList[1], freeCircuits[3]);
    EXPECT_EQ(drawList[2], freeCircuits[2]);
    EXPECT_EQ(drawList[3], freeCircuits[1]);
    // The reversal writes only into drawList; the source list stays as it was.
    EXPECT_EQ(freeCircuits, before);

    FreeCircuitList none("freeCircuitDrawList");
    reverseFreeCircuits(FreeCircuitList("freeCircuits"), none);
    EXPECT_TRUE(none.empty());
}

class FreeCircuitAnchors : public ::testing::Test {
protected:
    // 双掷开关1 and 理想电流表1 stand before 开关1 and 电流表1, whose names
    // are tails of theirs.
    const NetLines unreducedNetLines = textList({
        "电源1∧|双掷开关1∧|理想电流表1∨|",
        "双掷开关1∨|开关1∧|电灯1∧|电灯2∧|",
        "开关1∨|电灯1∨|电灯2∨|电铃1∧|",
        "电铃1∨|电流表1∨|变阻器1○|",
        "电流表1∧|理想电流表1∧|电源1∨|",
    });
    const CompositeTable compositeTable = compositesOf({
        {"拟电源1", "电源1∧", "*"},
        {"拟组件2", "拟组件7∨-电铃1∧", "-"},
        {"拟组件3", "变阻器1○ㄖ变阻器2●", "左+左"},
        {"拟组件7", "电灯2∧|电灯1∧|", "|"},
    });

    TextList anchorsOf(const std::vector<std::string>& attachTerminals) {
        TextList anchors("freeCircuitAnchors");
        findFreeCircuitAnchors(freeCircuitsAt(attachTerminals), unreducedNetLines, compositeTable,
                               anchors);
        return anchors;
    }
};

TEST_F(FreeCircuitAnchors, TheNodeOfTheResolvedTerminal) {
    struct Case {
        std::string attachTerminal, anchor;
    };
    // For example, 拟组件2∧ resolves through its series row to its first member 拟组件7∨. That resolves
    // through the parallel row to 电灯1∨, which is found in the third net line.
    const std::vector<Case> cases = {
        {"电铃1∨", "电铃1∨|电流表1∨|变阻器1○|"},
        {"拟组件7∨", "开关1∨|电灯1∨|电灯2∨|电铃1∧|"},
        {"拟组件2∧", "开关1∨|电灯1∨|电灯2∨|电铃1∧|"},
        {"变阻器1○", "电铃1∨|电流表1∨|变阻器1○|"},
        // Whole items: the tail of a longer name is no match.
        {"开关1∧", "双掷开关1∨|开关1∧|电灯1∧|电灯2∧|"},
        {"电流表1∨", "电铃1∨|电流表1∨|变阻器1○|"},
        // Nothing to look for, or nowhere to find it: an empty entry.
        {"拟组件9∧", ""},
        {"拟组件3∨", ""},  // resolves to "※§※"
        {"电阻5∧", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_TEXTS_EQ(anchorsOf({c.attachTerminal}), std::vector<std::string>{c.anchor})
            << testing::gbkToUtf8(c.attachTerminal);
}

TEST_F(FreeCircuitAnchors, EntryKBelongsToFreeCircuitK) {
    // The middle circuit resolves to nothing; the ones after it keep their
    // places, and two circuits in one node get equal entries.
    EXPECT_TEXTS_EQ(anchorsOf({"电铃1∨", "拟组件9∧", "拟组件7∨", "电灯1∨"}),
                    (std::vector<std::string>{
                        "电铃1∨|电流表1∨|变阻器1○|",
                        "",
                        "开关1∨|电灯1∨|电灯2∨|电铃1∧|",
                        "开关1∨|电灯1∨|电灯2∨|电铃1∧|",
                    }));
    EXPECT_TRUE(anchorsOf({}).empty());
}

// A line counts only when its sole item is a source terminal. Two source ends together, a source
// beside another part, or a text without the closing "|" all give 0.
TEST(HasBareSourceLine, OnlyALoneSourceTerminal) {
    struct Case {
        std::vector<std::string> netLines;
        int bare;
    };
    const std::vector<Case> cases = {
        {{"拟电源1∧|", "拟电源1∨|"}, 1},
        {{"拟电源1∧|拟组件9∧|", "拟组件9∨|拟电源1∨|"}, 0},
        {{"拟电源1∧|拟电源1∨|"}, 0},
        {{"拟电源1∧|拟组件9∧|", "拟电源1∨|"}, 1},
        {{"拟电源1∧"}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        NetLines netLines("netLines");
        for (const std::string& line : c.netLines) netLines.append(line);
        EXPECT_EQ(hasBareSourceLine(netLines), c.bare) << testing::listToUtf8(c.netLines);
    }
}

}  // namespace
}  // namespace tess
