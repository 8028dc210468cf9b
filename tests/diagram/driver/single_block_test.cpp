// The single-block folds: every type and variant from the net lines before
// to the record and the net lines after.
#include <gtest/gtest.h>

#include <map>

#include "diagram/driver/driver.hpp"
#include "diagram/terminals/terminals.hpp"
#include "tests/diagram/driver/single_block_cases.hpp"
#include "tests/support/pass_fixture.hpp"
#include "tests/support/recording_canvas.hpp"

namespace tess::testing {
namespace {

void runCase(const FoldCase& c, bool mirror) {
    SCOPED_TRACE(std::string(c.name) + (mirror ? " (anchored on ●)" : ""));
    NetLines lines = expandAll(c.before, mirror);
    CompositeTable table = sourceOnly();
    int32_t counter = 1;
    EXPECT_EQ(reduceSingleBlock(lines, table, counter), 1);
    ASSERT_EQ(counter, 2);
    ASSERT_EQ(table.size(), 2);
    const std::string side = mirror ? mirrorSide(c.side) : c.side;
    expectComposite(table[2], {"拟组件2", mirror ? mirrored(expand(c.structure)) : expand(c.structure),
                               0, c.width, c.height, side});
    EXPECT_TEXTS_EQ(lines, expandAll(c.after, mirror).items());
}

TEST(ReduceSingleBlock, FoldsEveryTypeAndVariant) {
    for (const FoldCase& c : foldCases()) {
        runCase(c, false);
        if (c.alsoMirrored) runCase(c, true);
    }
}

// After a fold the composite's two terminals stand where the resolver finds
// the members they stand for: every item of a net line, the source's apart,
// resolves into one node of the unfolded circuit.
TEST(ReduceSingleBlock, TerminalsResolveIntoTheirNodes) {
    for (const FoldCase& c : foldCases()) {
        for (bool mirror : {false, true}) {
            if (mirror && !c.alsoMirrored) continue;
            SCOPED_TRACE(std::string(c.name) + (mirror ? " mirrored" : ""));
            const NetLines before = expandAll(c.before, mirror);
            NetLines lines = before;
            CompositeTable table = sourceOnly();
            int32_t counter = 1;
            ASSERT_EQ(reduceSingleBlock(lines, table, counter), 1);
            for (const std::string& line : lines) {
                long node = 0;
                for (const std::string& item : netItems(line)) {
                    if (partNameOf(item) == "拟电源1") continue;
                    const std::string real = resolveTerminal(item, table);
                    long found = 0;
                    for (long i = 1; i <= before.size(); ++i)
                        if (netHasItem(before[i], real)) found = i;
                    EXPECT_NE(found, 0) << gbkToUtf8(item) << " -> " << gbkToUtf8(real);
                    if (node == 0) node = found;
                    EXPECT_EQ(found, node) << gbkToUtf8(item);
                }
            }
        }
    }
}

// Each fold drawn by its layout: every member and the block drawn once, each
// inside the composite's rectangle, and the two ends reached at mid-height.
TEST(ReduceSingleBlock, TheLayoutDrawsEveryMemberInsideTheCells) {
    for (const FoldCase& c : foldCases()) {
        for (bool mirror : {false, true}) {
            if (mirror && !c.alsoMirrored) continue;
            SCOPED_TRACE(std::string(c.name) + (mirror ? " mirrored" : ""));
            NetLines lines = expandAll(c.before, mirror);
            CompositeTable table = sourceOnly();
            int32_t counter = 1;
            ASSERT_EQ(reduceSingleBlock(lines, table, counter), 1);
            const CompositeRecord& r = table[2];
            std::map<std::string, int> drawn;
            std::vector<std::pair<int, int>> centres;
            PartSymbolScope symbols([&](const std::string& item, int32_t cx, int32_t cy, int32_t,
                                        const std::string&) {
                ++drawn[partNameOf(item)];
                centres.emplace_back(cx, cy);
            });
            for (const char* mark : {"∧", "∨"}) {
                drawn.clear();
                centres.clear();
                RecordingCanvas canvas;
                DiagramCanvasScope scope(canvas);
                TextList anchors("freeCircuitAnchors");
                const int x = 30, y = 30;
                const double w = r.widthCells * 96, h = r.heightCells * 56;
                drawDiagramItem("拟组件2" + std::string(mark), anchors, table, x, y, w, h, 0);
                const TextList members = splitText(r.structure, compositeType(r.structure));
                EXPECT_EQ(drawn.size(), static_cast<size_t>(members.size()));
                for (const std::string& m : members) EXPECT_EQ(drawn[partNameOf(m)], 1) << gbkToUtf8(m);
                for (const auto& [cx, cy] : centres) {
                    EXPECT_GT(cx, x);
                    EXPECT_LT(cx, x + w);
                    EXPECT_GT(cy, y);
                    EXPECT_LT(cy, y + h);
                }
                bool left = false, right = false;
                const int mid = static_cast<int>(y + h / 2);
                for (const CanvasCall& l : canvas.lines()) {
                    EXPECT_GE(std::min(l.a, l.c), x);
                    EXPECT_LE(std::max(l.a, l.c), x + w + 1);
                    EXPECT_GE(std::min(l.b, l.d), y);
                    EXPECT_LE(std::max(l.b, l.d), y + h);
                    left = left || ((l.a == x || l.c == x) && (l.b == mid || l.d == mid));
                    right = right || ((l.a >= x + w - 1 || l.c >= x + w - 1) && (l.b == mid || l.d == mid));
                }
                EXPECT_TRUE(left && right) << mark;
            }
        }
    }
}

// Members of different sizes: each cell formula takes each role's own cells.
TEST(ReduceSingleBlock, CellsTakeEachMembersOwnSize) {
    struct SizedCase {
        const char* name;
        double width, height;
    };
    // R2..R7 become composites 2..7 with these cells (width, height).
    const std::vector<std::pair<double, double>> sizes = {
        {1.5, 2}, {2.25, 1}, {3.125, 1.5}, {1, 3}, {1.5, 1}, {2, 2.25}};
    const std::vector<SizedCase> expected = {
        // ζ: R1 on ●, R2 (1.5 x 2) on ◎: 1 + max(1, 1.5) + 1/2 by max(1, 1) + 2.
        {"zeta", 3.0, 3.0},
        // ◆: g = R5 (1, 3), a = R3 (2.25, 1), b = R4 (3.125, 1.5), p = R1, q = R2 (1.5, 2):
        // c1 = 2.25, c2 = 3.125; 2.25 + 1 + 1 + 3.125 + 1/2 by max(1, 2) + 3 + max(1, 1, 1.5).
        {"black diamond", 7.875, 6.5},
        // ∽: r = R7 (2, 2.25), p = R3 (2.25, 1), q = R6 (1.5, 1), s = R1, t = R2 (1.5, 2):
        // cA = 2.25, cB = 2, cC = 1.5; by Hq 1 + max(1, 1) + 2.25 + max(1, 2).
        {"tilde", 6.25, 6.25},
        // ≮: s = R1 under X, t = R2 (1.5, 2): cB = 1, cC = 1.5; 1/8 + 1 + 0 + 2.
        {"not less", 3.0, 3.125},
    };
    for (const SizedCase& s : expected) {
        SCOPED_TRACE(s.name);
        const FoldCase* c = nullptr;
        for (const FoldCase& f : foldCases())
            if (std::string(f.name) == s.name) c = &f;
        ASSERT_NE(c, nullptr);
        NetLines lines("netLines");
        for (const std::string& t : c->before) {
            std::string text = expand(t);
            for (int i = 2; i <= 7; ++i)
                text = replaceAll(text, "电阻" + std::to_string(i), "拟组件" + std::to_string(i));
            lines.append(text);
        }
        CompositeTable table = sourceOnly();
        for (int i = 2; i <= 7; ++i)
            table.append({"拟组件" + std::to_string(i), "", 0, sizes[i - 2].first, sizes[i - 2].second, "-"});
        int32_t counter = 7;
        ASSERT_EQ(reduceSingleBlock(lines, table, counter), 1);
        EXPECT_EQ(table[8].widthCells, s.width);
        EXPECT_EQ(table[8].heightCells, s.height);
    }
}

TEST(ReduceSingleBlock, FoldsNothingWhereNoRuleHolds) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        // The junction holds a fourth item.
        {"four-item junction", {"S∧|X○|R1∧|", "R1∨|X◎|R2∧|R3∧|", "R2∨|X●|S∨|R3∨|"}},
        // The only partner of a post is the source.
        {"source as partner", {"S∧|X○|", "X◎|R1∧|R2∧|", "R1∨|R2∨|X●|S∨|"}},
        // A part between two blocks' posts is no hanging part of either.
        {"another block's post", {"S∧|X○|", "X●|变阻器2○|", "X◎|变阻器2◎|S∨|", "变阻器2●|R1∧|", "R1∨|S∨|"}},
        // The far end of the hanging part is free.
        {"free far end", {"S∧|X◎|R1∨|", "X○|R2∧|", "X●|S∨|R1∧|"}},
        // A switch's terminal inside a double-throw switch's name must not be found.
        {"switch inside a double-throw switch",
         {"S∧|X◎|", "X○|双掷开关1∧|", "双掷开关1∨|R1∧|", "R1∨|X●|S∨|开关1∨|", "开关1∧|R2∧|R2∨|"}},
        // A post is missing.
        {"missing post", {"S∧|X○|R1∧|", "R1∨|X◎|R2∧|", "R2∨|S∨|"}},
    };
    for (const auto& [name, texts] : cases) {
        SCOPED_TRACE(name);
        NetLines lines = expandAll(texts, false);
        const NetLines before = lines;
        CompositeTable table = sourceOnly();
        int32_t counter = 1;
        EXPECT_EQ(reduceSingleBlock(lines, table, counter), 0);
        EXPECT_EQ(counter, 1);
        EXPECT_EQ(table.size(), 1);
        EXPECT_TEXTS_EQ(lines, before.items());
    }
}

TEST(ReduceSingleBlock, FoldsEveryBlockInOneCallFirstListedFirst) {
    // Two rheostats, each with an ε part, in series on the source.
    NetLines lines = expandAll({"S∧|变阻器2○|", "变阻器2◎|R8∧|", "R8∨|变阻器2●|X○|", "X◎|R1∧|",
                                "R1∨|X●|S∨|"},
                               false);
    CompositeTable table = sourceOnly();
    int32_t counter = 1;
    EXPECT_EQ(reduceSingleBlock(lines, table, counter), 1);
    ASSERT_EQ(counter, 3);
    EXPECT_TEXT_EQ(table[2].structure, "变阻器2○ε电阻8∧");
    EXPECT_TEXT_EQ(table[3].structure, expand("X○εR1∧"));
    EXPECT_TEXTS_EQ(lines, expandAll({"S∧|N∧|", "", "N∨|拟组件3∧|", "", "拟组件3∨|S∨|"}, false).items());
}

TEST(ReduceSingleBlock, EarlierTypesWinWhereSeveralHold) {
    struct PriorityCase {
        const char* name;
        std::vector<std::string> before;
        std::string structure;
        std::vector<std::string> after;
    };
    const std::vector<PriorityCase> cases = {
        // ☆ would leave its ∧ alone in R1's private junction; γ folds R1 alone.
        {"gamma before a degenerate star", {"X○|R1∧|", "R1∨|X◎|R2∧|", "R2∨|X●|S∨|S∧|"}, "X●γR1∧",
         {"", "N∨|R2∧|", "R2∨|N∧|S∨|S∧|"}},
        // A triangle with a post on every corner is both ☆ and ≮.
        {"star before not-less", {"X○|R1∧|R3∨|", "R1∨|X◎|R2∧|", "R2∨|X●|R3∧|"}, "X○☆R1∧☆R2∧",
         {"N∧|R3∨|", "", "N∨|R3∧|"}},
    };
    for (const PriorityCase& c : cases) {
        SCOPED_TRACE(c.name);
        NetLines lines = expandAll(c.before, false);
        CompositeTable table = sourceOnly();
        int32_t counter = 1;
        ASSERT_EQ(reduceSingleBlock(lines, table, counter), 1);
        EXPECT_TEXT_EQ(table[2].structure, expand(c.structure));
        EXPECT_TEXTS_EQ(lines, expandAll(c.after, false).items());
    }
}

}  // namespace
}  // namespace tess::testing
