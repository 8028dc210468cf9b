// The cells a fold writes against the layout that draws its record.
//
// Every block-pair rule folds its smallest circuit, every single-block type
// its worked circuit, and the model's block passes a circuit of each kind.
// The new record is drawn one level deep (the child calls recorded, not
// drawn) at its own cells x (96, 56) pixels, and the children must stay
// inside it and spread over it, leaving a margin of at most half a cell at
// each edge for the leads. Each circuit folds with bench members (every
// cell 1 x 1) and again with every block and part of the circuit standing in
// as a composite of its own unequal cells (once as listed, once transposed).
// A layout's margins are its own and do not depend on its members, so what
// the margins gain or lose between the folds is what the record's cells
// miss of the layout's totals: a width written where a height is drawn (as
// the blocks' widths once stood in the height of "ν") shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

#include "diagram/driver/driver.hpp"
#include "model/diagram_passes.hpp"
#include "model/globals.hpp"
#include "tests/diagram/drawing/layout_oracle.hpp"
#include "tests/diagram/driver/single_block_cases.hpp"
#include "tests/diagram/pairs/smallest_circuit.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess::testing {
namespace {

constexpr double PX = 96, PY = 56;  // pixels per cell

// The cells the stand-ins take, blocks and two-terminal parts in turn: no
// two alike and none square. The transposed stand-ins take them with width
// and height exchanged.
const std::pair<double, double> BLOCK_CELLS[] = {{1.75, 2.375}, {2.25, 1.5}, {1.5, 2.75}};
const std::pair<double, double> PART_CELLS[] = {{1.5, 1.25},   {1.25, 2},    {2.5, 1.125}, {1.125, 1.75},
                                                {2, 2.625},    {1.375, 1.5}, {2.75, 1.375}, {1.625, 2.25}};

// A fold of one circuit: the table after it and the new record's name, or ""
// when nothing folded.
struct Folded {
    CompositeTable table{"compositeTable"};
    std::string name;
    std::string terminals;  // "○" for a block, "∨" for two ends, "∧" for one
    std::string structure;  // with the stand-ins' names turned back
};

using Pass = int (*)(NetLines&, CompositeTable&, int32_t&);

enum class Members { Bench, StandIns, Transposed };

// Folds the lines (the source composite "拟电源1" may stand in them) with
// bench members, or with stand-ins for every block and every part but the
// outside parts "电铃k".
Folded fold(Pass pass, const std::vector<std::string>& in, Members members) {
    Folded out;
    out.table.append(SOURCE_RECORD);
    int32_t counter = 1;
    std::map<std::string, std::string> names;  // bench part -> stand-in
    size_t blocks = 0, parts = 0;
    NetLines lines("netLines");
    for (const std::string& line : in) {
        std::string text;
        for (const std::string& item : netItems(line)) {
            const std::string part = partNameOf(item);
            if (members != Members::Bench && part != SOURCE_COMPOSITE && !startsWith(part, "电铃")) {
                if (!names.count(part)) {
                    const bool block = isBlockPost(item);
                    auto [w, h] = block ? BLOCK_CELLS[blocks++ % 3] : PART_CELLS[parts++ % 8];
                    if (members == Members::Transposed) std::swap(w, h);
                    names[part] = addComposite(out.table, counter, {"", "", 0, w, h, ""});
                }
                text += names[part] + item.substr(part.size()) + "|";
            } else {
                text += item + "|";
            }
        }
        lines.append(text);
    }
    const long before = out.table.size();
    if (pass(lines, out.table, counter) != 1 || out.table.size() <= before) return out;
    out.name = out.table[out.table.size()].name;
    out.terminals = "∧";
    for (const std::string& line : lines) {
        if (netHasItem(line, out.name + "○")) out.terminals = "○";
        if (netHasItem(line, out.name + "∨") && out.terminals != "○") out.terminals = "∨";
    }
    out.structure = out.table[out.table.size()].structure;
    // Longest names first, so that "拟组件1" is not taken out of "拟组件12".
    std::vector<std::pair<std::string, std::string>> back;
    for (const auto& [bench, standIn] : names) back.emplace_back(standIn, bench);
    std::sort(back.begin(), back.end(), [](const auto& l, const auto& r) { return l.first.size() > r.first.size(); });
    for (const auto& [standIn, bench] : back) out.structure = replaceAll(out.structure, standIn, bench);
    return out;
}

// The free margins between the children and the item's edges, in cells;
// negative where a child leaves the item.
struct Margins {
    double left = 0, right = 0, top = 0, bottom = 0;
};

// Draws the new record at its cells under each mark and orientation that
// draws it whole.
std::vector<std::pair<std::string, Margins>> marginsOf(const Folded& f) {
    const CompositeRecord& r = f.table[f.table.size()];
    const int x = 20, y = 30;
    const double w = r.widthCells * PX, h = r.heightCells * PY;
    std::vector<std::tuple<std::string, int32_t, std::string>> draws;
    if (f.terminals == "○") {
        for (const auto& [pld, side] : {std::pair<int32_t, std::string>{0, "左"}, {1, "左"}, {0, "右"}, {1, "右"}})
            draws.emplace_back("○", pld, side);
    } else {
        draws.emplace_back("∧", 0, "");
        if (f.terminals == "∨") draws.emplace_back("∨", 0, "");
    }
    std::vector<std::pair<std::string, Margins>> out;
    for (const auto& [mark, pld, side] : draws) {
        const LayoutDrawing d = recordLayout(f.name + mark, f.table, x, y, w, h, 0, pld, side);
        const auto [left, top, right, bottom] = childSpan(d, x, y, w, h);
        out.emplace_back(gbkToUtf8(mark + " pld " + std::to_string(pld) + " " + side),
                         Margins{(left - x) / PX, (x + w - right) / PX, (top - y) / PY, (y + h - bottom) / PY});
    }
    return out;
}

// A record whose cells and layout disagree. Most disagreements grow with
// the members' cells, and the stand-ins show them: the cells and totals are
// then those with the plain stand-ins. A constant one is the same for any
// members: the width that no child takes beyond the quarter-cell lead at
// each end, with the cells and totals of bench members.
struct Disagreement {
    std::string fold;  // "rule 17", "single block epsilon", "model ..."
    std::string type;
    double ruleW, ruleH, layoutW, layoutH;
    bool constant = false;
    bool operator==(const Disagreement&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Disagreement& d) {
    return out << d.fold << " " << gbkToUtf8(d.type) << ": " << d.ruleW << " x " << d.ruleH << " written, layout "
               << d.layoutW << " x " << d.layoutH;
}

// To the nearest 1/8 cell.
double eighths(double v) { return std::round(v * 8) / 8; }

// Folds the circuit with bench members and with each set of stand-ins,
// checks the margins and returns the disagreement the stand-ins show, if any
// (the first set's, when both show one).
std::optional<Disagreement> checkFold(const std::string& what, Pass pass, const std::vector<std::string>& in) {
    const Folded bench = fold(pass, in, Members::Bench);
    if (bench.name.empty()) {
        ADD_FAILURE() << "nothing folds";
        return std::nullopt;
    }
    const std::string type = compositeType(bench.structure);
    const auto mb = marginsOf(bench);
    std::optional<Disagreement> found;
    for (Members members : {Members::Transposed, Members::StandIns}) {
        const Folded stood = fold(pass, in, members);
        if (stood.name.empty()) {
            ADD_FAILURE() << "nothing folds with the stand-ins";
            continue;
        }
        EXPECT_TEXT_EQ(stood.structure, bench.structure);
        const auto ms = marginsOf(stood);
        const CompositeRecord& r = stood.table[stood.table.size()];
        for (size_t i = 0; i < mb.size(); ++i) {
            SCOPED_TRACE(mb[i].first);
            const Margins &b = mb[i].second, &s = ms[i].second;
            for (const Margins* m : {&b, &s}) {
                for (double across : {m->left, m->right})
                    EXPECT_TRUE(across >= -1 / PX && across <= 0.5 + 1 / PX) << (m == &b ? "bench " : "") << across;
                for (double down : {m->top, m->bottom})
                    EXPECT_TRUE(down >= -1 / PY && down <= 0.5 + 1 / PY) << (m == &b ? "bench " : "") << down;
            }
            const double dw = (s.left + s.right) - (b.left + b.right), dh = (s.top + s.bottom) - (b.top + b.bottom);
            // A pixel of truncation at each edge.
            if (std::abs(dw) > 2 / PX || std::abs(dh) > 2 / PY)
                found = Disagreement{what, type, r.widthCells, r.heightCells, eighths(r.widthCells - dw),
                                     eighths(r.heightCells - dh)};
        }
    }
    return found;
}

// Every record whose cells and its layout's totals disagree on these
// circuits; the folds keep writing them so.
//   "$" (W(X) + W(M) + 0.75 wide) leaves a quarter cell right of its part,
//   where the left end has only its lead.
//   "!" (max(W(X), W(L)) + 1.0 wide) sets its block and part half a cell in
//   from each end, a quarter cell beyond each lead's riser: the whole extra
//   cell is margin, half a cell more than the two leads take.
// Both sizes come with the hanger pass.
const std::vector<Disagreement> EXPECTED_DISAGREEMENTS = {
    {"model hanger on the middle post", "$", 2.75, 2, 2.5, 2, true},
    {"model hanger on the left post", "!", 2, 2.25, 1.5, 2.25, true},
    {"model hanger on the right post", "!", 2, 2.25, 1.5, 2.25, true},
};

class FoldCells : public ::testing::Test {
protected:
    void SetUp() override { initGlobals(); }

    void check(const std::string& what, Pass pass, const std::vector<std::string>& in) {
        SCOPED_TRACE(what);
        if (auto d = checkFold(what, pass, in)) found_.push_back(*d);
    }
    // The disagreements found are the listed ones whose fold starts so.
    void expectListed(const std::string& prefix) {
        std::vector<Disagreement> expected;
        for (const Disagreement& d : EXPECTED_DISAGREEMENTS)
            if (!d.constant && startsWith(d.fold, prefix)) expected.push_back(d);
        std::ostringstream list;
        for (const Disagreement& d : found_) list << "\n  " << d;
        EXPECT_EQ(found_, expected) << "found:" << list.str();
    }

private:
    std::vector<Disagreement> found_;
};

TEST_F(FoldCells, EveryBlockPairRule) {
    for (const BlockPairRule& rule : blockPairRules()) {
        for (size_t alt = 0; alt < rule.compiled->alternatives.size(); ++alt) {
            const std::string what =
                "rule " + std::to_string(rule.number) +
                (rule.compiled->alternatives.size() > 1 ? " alternative " + std::to_string(alt + 1) : "");
            check(what, reduceBlockPair, CircuitBuilder(*rule.compiled, rule.compiled->alternatives[alt]).lines());
        }
    }
    expectListed("rule ");
}

TEST_F(FoldCells, EverySingleBlockType) {
    for (const FoldCase& c : foldCases()) {
        for (bool mirror : {false, true}) {
            if (mirror && !c.alsoMirrored) continue;
            const NetLines lines = expandAll(c.before, mirror);
            check(std::string("single block ") + c.name + (mirror ? " (anchored on ●)" : ""), reduceSingleBlock,
                  {lines.begin(), lines.end()});
        }
    }
    expectListed("single block ");
}

// One circuit of each kind the model's block passes fold.
struct ModelFold {
    const char* what;
    Pass pass;
    std::vector<std::string> in;
};

const std::vector<ModelFold>& modelFolds() {
    static const std::vector<ModelFold> folds = {
        {"model hanger on the left post", reduceBlockHangers,
         {"变阻器1○|电灯1∧|", "拟电源1∧|变阻器1◎|", "变阻器1●|拟电源1∨|"}},
        {"model hanger on the right post", reduceBlockHangers,
         {"拟电源1∧|变阻器1◎|", "变阻器1○|拟电源1∨|", "变阻器1●|电灯1∨|"}},
        {"model hanger on the middle post", reduceBlockHangers,
         {"拟电源1∧|变阻器1○|", "变阻器1◎|电灯1∧|", "变阻器1●|拟电源1∨|"}},
        {"model hangers on both outer posts", reduceBlockHangers,
         {"变阻器1○|电灯1∧|", "拟电源1∧|变阻器1◎|电阻1∧|", "变阻器1●|电灯2∧|", "电阻1∨|拟电源1∨|"}},
        {"model hangers on the middle and right posts", reduceBlockHangers,
         {"拟电源1∧|变阻器1○|电阻1∧|", "变阻器1◎|电灯1∧|", "变阻器1●|电灯2∨|", "电阻1∨|拟电源1∨|"}},
        {"model hangers on the middle and left posts", reduceBlockHangers,
         {"变阻器1○|电灯2∧|", "变阻器1◎|电灯1∧|", "拟电源1∧|变阻器1●|电阻1∧|", "电阻1∨|拟电源1∨|"}},
        {"model join aligned", reduceBlockJoins,
         {"拟电源1∧|变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|电阻1∧|", "变阻器1●|变阻器2●|电阻1∨|拟电源1∨|"}},
        {"model join, middle node bare", reduceBlockJoins,
         {"拟电源1∧|变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|拟电源1∨|"}},
        {"model join, left node bare", reduceBlockJoins,
         {"变阻器1○|变阻器2○|", "拟电源1∧|变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|拟电源1∨|"}},
        {"model join, middle and right nodes bare", reduceBlockJoins,
         {"拟电源1∧|变阻器1○|变阻器2○|", "变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|"}},
        {"model join, both outer nodes bare", reduceBlockJoins,
         {"变阻器1○|变阻器2○|", "拟电源1∧|变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|"}},
        {"model span left to right", joinBlockComposites,
         {"拟电源1∧|变阻器1○|电阻1∧|", "变阻器1◎|拟电源1∨|", "变阻器1●|电阻1∨|电灯1∧|"}},
        {"model span left to middle", joinBlockComposites,
         {"拟电源1∧|变阻器1○|电阻1∨|", "变阻器1◎|电阻1∧|电灯1∧|", "变阻器1●|拟电源1∨|"}},
        {"model span middle to right", joinBlockComposites,
         {"拟电源1∧|变阻器1○|", "变阻器1◎|电阻1∨|电灯1∧|", "变阻器1●|电阻1∧|拟电源1∨|"}},
        {"model spans left to middle and middle to right", joinBlockComposites,
         {"拟电源1∧|变阻器1○|电阻1∧|", "变阻器1◎|电阻1∨|电阻2∨|电灯1∧|", "变阻器1●|电阻2∧|拟电源1∨|"}},
        {"model spans left to right and left to middle", joinBlockComposites,
         {"拟电源1∧|变阻器1○|电阻1∧|电阻2∧|", "变阻器1◎|电阻2∨|电灯1∧|", "变阻器1●|电阻1∨|拟电源1∨|"}},
        {"model spans left to right and middle to right", joinBlockComposites,
         {"拟电源1∧|变阻器1○|电阻1∧|", "变阻器1◎|电阻2∧|电灯1∧|", "变阻器1●|电阻1∨|电阻2∨|拟电源1∨|"}},
        {"model spans over all three pairs of posts", joinBlockComposites,
         {"拟电源1∧|变阻器1○|电阻1∧|电阻2∧|", "变阻器1◎|电阻2∨|电阻3∧|电灯1∧|", "变阻器1●|电阻1∨|电阻3∨|拟电源1∨|"}},
    };
    return folds;
}

TEST_F(FoldCells, TheModelsBlockPasses) {
    for (const ModelFold& f : modelFolds()) check(f.what, f.pass, f.in);
    expectListed("model ");
}

// The constant disagreements: the record's cells with bench members, and
// the spare width the same for every set of members.
TEST_F(FoldCells, TheListedConstantDisagreements) {
    for (const Disagreement& known : EXPECTED_DISAGREEMENTS) {
        if (!known.constant) continue;
        SCOPED_TRACE(known.fold);
        const auto f = std::find_if(modelFolds().begin(), modelFolds().end(),
                                    [&](const ModelFold& m) { return std::string(m.what) == known.fold; });
        ASSERT_NE(f, modelFolds().end());
        EXPECT_EQ(known.layoutH, known.ruleH);
        for (Members members : {Members::Bench, Members::StandIns, Members::Transposed}) {
            const Folded folded = fold(f->pass, f->in, members);
            ASSERT_FALSE(folded.name.empty());
            const CompositeRecord& r = folded.table[folded.table.size()];
            EXPECT_TEXT_EQ(compositeType(r.structure), known.type);
            if (members == Members::Bench) {
                EXPECT_EQ(std::make_pair(r.widthCells, r.heightCells), std::make_pair(known.ruleW, known.ruleH));
            }
            for (const auto& [draw, m] : marginsOf(folded))
                EXPECT_NEAR(m.left + m.right - 0.5, known.ruleW - known.layoutW, 1.0 / PX) << draw;
        }
    }
}

}  // namespace
}  // namespace tess::testing
