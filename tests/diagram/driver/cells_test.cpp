// The cells a fold writes against the layout that draws its record.
//
// Every block-pair rule folds its smallest circuit, every single-block type
// its worked circuit, and the model's block passes a circuit of each kind.
// The new record is drawn one level deep (the child calls recorded, not
// drawn) at its own cells x (96, 56) pixels, and the children must stay
// inside it and spread over it, leaving a margin of at most half a cell at
// each edge for the leads. Each circuit folds twice: once with bench members
// (every cell 1 x 1) and once with every block and part of the circuit
// standing in as a composite of its own unequal cells. A layout's margins
// are its own and do not depend on its members, so what the margins gain or
// lose between the two folds is what the record's cells miss of the
// layout's totals: a width written where a height is drawn shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <sstream>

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
// two alike and none square.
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

// Folds the lines (the source composite "拟电源1" may stand in them) with
// bench members, or with stand-ins for every block and every part but the
// outside parts "电铃k".
Folded fold(Pass pass, const std::vector<std::string>& in, bool standIns) {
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
            if (standIns && part != SOURCE_COMPOSITE && !startsWith(part, "电铃")) {
                if (!names.count(part)) {
                    const bool block = isBlockPost(item);
                    const auto [w, h] = block ? BLOCK_CELLS[blocks++ % 3] : PART_CELLS[parts++ % 8];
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
        double left = x + w, right = x, top = y + h, bottom = y;
        for (const ChildDraw& c : d.children) {
            left = std::min<double>(left, c.x);
            right = std::max(right, c.x + c.w);
            top = std::min<double>(top, c.y);
            bottom = std::max(bottom, c.y + c.h);
        }
        out.emplace_back(gbkToUtf8(mark + " pld " + std::to_string(pld) + " " + side),
                         Margins{(left - x) / PX, (x + w - right) / PX, (top - y) / PY, (y + h - bottom) / PY});
    }
    return out;
}

// A record whose cells and layout disagree: its cells with the stand-ins'
// cells, and the layout's totals for the same members.
struct Disagreement {
    std::string fold;  // "rule 17", "single-block epsilon", "model ..."
    std::string type;
    double ruleW, ruleH, layoutW, layoutH;
    bool operator==(const Disagreement&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Disagreement& d) {
    return out << d.fold << " " << gbkToUtf8(d.type) << ": " << d.ruleW << " x " << d.ruleH << " written, layout "
               << d.layoutW << " x " << d.layoutH;
}

// To the nearest 1/8 cell.
double eighths(double v) { return std::round(v * 8) / 8; }

// Folds the circuit both ways, checks the margins and returns the
// disagreement the stand-ins show, if any.
std::optional<Disagreement> checkFold(const std::string& what, Pass pass, const std::vector<std::string>& in) {
    const Folded bench = fold(pass, in, false), stood = fold(pass, in, true);
    if (bench.name.empty()) {
        ADD_FAILURE() << "nothing folds";
        return std::nullopt;
    }
    if (stood.name.empty()) {
        ADD_FAILURE() << "nothing folds with the stand-ins";
        return std::nullopt;
    }
    EXPECT_TEXT_EQ(stood.structure, bench.structure);
    const std::string type = compositeType(bench.structure);
    const auto mb = marginsOf(bench), ms = marginsOf(stood);
    const CompositeRecord& r = stood.table[stood.table.size()];
    std::optional<Disagreement> found;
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
        if (std::abs(dw) > 2 / PX || std::abs(dh) > 2 / PY)
            found = Disagreement{what, type, r.widthCells, r.heightCells, eighths(r.widthCells - dw),
                                 eighths(r.heightCells - dh)};
    }
    return found;
}

// The records whose cells and layout disagree, as these circuits show them.
// They are left as the folds write them; see each comment.
const std::vector<Disagreement> EXPECTED_DISAGREEMENTS = {};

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
            if (startsWith(d.fold, prefix)) expected.push_back(d);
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

// Two hanger records are wider than their drawings, whatever their members:
// the width that no child takes, beyond the quarter-cell lead at each end.
// "$" (W(X) + W(M) + 0.75) leaves a quarter cell right of its part, where
// the left end has only the lead. "!" (max(W(X), W(L)) + 1.0) sets its block
// and part half a cell in from each end, so that a quarter cell lies between
// each lead's riser and the children: the whole extra cell is margin. Both
// sizes come with the hanger pass and stay as they are.
struct WiderThanDrawn {
    const char* fold;
    double spare;  // cells
};
const std::vector<WiderThanDrawn> WIDER_THAN_DRAWN = {
    {"model hanger on the middle post", 0.25},
    {"model hanger on the left post", 0.5},
    {"model hanger on the right post", 0.5},
};

TEST_F(FoldCells, TheHangerRecordsWiderThanTheirDrawings) {
    for (const WiderThanDrawn& known : WIDER_THAN_DRAWN) {
        SCOPED_TRACE(known.fold);
        const auto f = std::find_if(modelFolds().begin(), modelFolds().end(),
                                    [&](const ModelFold& m) { return std::string(m.what) == known.fold; });
        ASSERT_NE(f, modelFolds().end());
        for (bool standIns : {false, true}) {
            const Folded folded = fold(f->pass, f->in, standIns);
            ASSERT_FALSE(folded.name.empty());
            for (const auto& [draw, m] : marginsOf(folded))
                EXPECT_NEAR(m.left + m.right - 0.5, known.spare, 1.0 / PX) << draw << (standIns ? " stand-ins" : "");
        }
    }
}

}  // namespace
}  // namespace tess::testing
