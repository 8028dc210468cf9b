// The driver on benches: preparation, refusals, the three layouts, the
// source row's direction and whole-diagram invariants on random benches.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <utility>

#include "diagram/driver/driver.hpp"
#include "model/diagram_passes.hpp"
#include "model/globals.hpp"
#include "model/kinds.hpp"
#include "tests/diagram/driver/diagram_benches.hpp"
#include "tests/support/bench_fixture.hpp"
#include "tests/support/pass_fixture.hpp"
#include "tests/support/recording_canvas.hpp"

namespace tess {

// How GoogleTest prints the driver's calls and wires in a failure.
static std::ostream& operator<<(std::ostream& out, const DiagramItemCall& c) {
    return out << "{" << testing::gbkToUtf8(c.item) << ", " << c.x << ", " << c.y << ", " << c.w << ", " << c.h
               << ", " << c.markerStyle << "}";
}
static std::ostream& operator<<(std::ostream& out, const DiagramLine& l) {
    return out << "(" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", " << l.y2 << ")";
}

}  // namespace tess

namespace tess::testing {
namespace {

// A drawer that only records its calls.
struct CallLog {
    std::vector<DiagramItemCall> calls;
    DiagramItemDrawer drawer() {
        return [this](const std::string& item, TextList&, const CompositeTable&, int32_t x, int32_t y,
                      double w, double h, int32_t style) { calls.push_back({item, x, y, w, h, style}); };
    }
};

TEST(PrepareDiagramNets, MarksPostsDropsTerminalPostsAndKeepsTheUnreducedCopy) {
    buildBench(R"(
        电源 voltage=6
        变阻器
        电灯
        接线柱
        接线柱
        wire 电源1∧ 变阻器1左∧
        wire 变阻器1右∧ 接线柱1∧
        wire 接线柱1∧ 电灯1∧
        wire 变阻器1左∨ 电灯1∨
        wire 变阻器1右∨ 电源1∨
        wire 接线柱2∧ 接线柱2∨
    )");
    DiagramNets nets;
    prepareDiagramNets(wireTable, nets);
    // Both ends of the slider bar are one post ◎; the terminal post in the
    // lamp's path is gone from its node, the node of the other one entirely.
    EXPECT_TEXTS_EQ(nets.unreducedNetLines,
                    (std::vector<std::string>{"电源1∧|变阻器1○|", "变阻器1◎|电灯1∧|电灯1∨|", "变阻器1●|电源1∨|"}));
    EXPECT_EQ(postUsages.items(), (std::vector<PostUsageRecord>{{"变阻器1", 0, 0, 0}}));
    EXPECT_EQ(nets.compositeCounter, 1);
    EXPECT_TEXT_EQ(nets.compositeTable[1].name, "拟电源1");
    EXPECT_TRUE(netHasItem(nets.netLines[1], "拟电源1∧"));
    // Another drawing refills the usages instead of adding to them.
    prepareDiagramNets(wireTable, nets);
    EXPECT_EQ(postUsages.size(), 1);
}

TEST(PlanCircuitDiagram, RefusesWithoutASourceOrWhatItCannotFold) {
    struct Case {
        const char* name;
        std::string bench;
        double emf;
        std::string message;
    };
    // K3,3 of eight resistors with the source as the ninth edge: nodes u1 u2
    // u3 and v1 v2 v3, the source from u1 to v1, a resistor on every other edge.
    const char* const nodes[6][3] = {
        {"电源1∧", "电阻1∧", "电阻2∧"}, {"电阻3∧", "电阻4∧", "电阻5∧"}, {"电阻6∧", "电阻7∧", "电阻8∧"},
        {"电源1∨", "电阻3∨", "电阻6∨"}, {"电阻1∨", "电阻4∨", "电阻7∨"}, {"电阻2∨", "电阻5∨", "电阻8∨"}};
    std::string k33 = "电源 voltage=6\n";
    for (int i = 0; i < 8; ++i) k33 += "电阻\n";
    for (const auto& node : nodes)
        for (int t = 1; t < 3; ++t) k33 += std::string("wire ") + node[0] + " " + node[t] + "\n";
    const std::vector<Case> cases = {
        {"no emf", LAMP_CIRCUIT, 0, NO_SOURCE_MESSAGE},
        {"emf at the tolerance", LAMP_CIRCUIT, 1e-7, NO_SOURCE_MESSAGE},
        {"negative emf at the tolerance", LAMP_CIRCUIT, -1e-7, NO_SOURCE_MESSAGE},
        {"source not wired", "电源 voltage=6\n电灯\nwire 电灯1∧ 电灯1∨\n", 6, SOURCE_NOT_WIRED_MESSAGE},
        {"a network no pass folds", k33, 6, TOO_COMPLEX_MESSAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildBench(c.bench);
        sourceEmf = c.emf;
        const DiagramPlan plan = planCircuitDiagram();
        EXPECT_EQ(plan.layout, DiagramLayout::Refused);
        EXPECT_TEXT_EQ(plan.refusal, c.message);
        // The driver then draws nothing at all.
        RecordingSurface surface;
        CallLog log;
        EXPECT_TEXT_EQ(drawCircuitDiagram(surface, log.drawer()), c.message);
        EXPECT_TRUE(surface.resets.empty());
        EXPECT_TRUE(surface.canvas.calls.empty());
        EXPECT_TRUE(log.calls.empty());
    }
    for (double emf : {2e-7, -6.0}) {
        buildBench(LAMP_CIRCUIT);
        sourceEmf = emf;
        EXPECT_EQ(planCircuitDiagram().layout, DiagramLayout::Normal) << emf;
    }
}

struct LayoutCase {
    const char* name;
    const char* bench;
    int polarity;
    DiagramLayout layout;
    std::vector<DiagramItemCall> calls;
    std::vector<DiagramLine> wires;
    int width, height;
};

TEST(PlanCircuitDiagram, LaysOutTheNormalShortedAndOpenDiagrams) {
    const std::vector<LayoutCase> cases = {
        {"lamp", LAMP_CIRCUIT, 0, DiagramLayout::Normal,
         {{"电灯1∧", 30, 30, 96, 56, 0}, {"拟电源1∧", 30, 114, 96, 56, 0}},
         {{30, 58, 30, 142}, {126, 58, 126, 142}}, 360, 200},
        {"lamp, positive pole on the right", LAMP_CIRCUIT, 1, DiagramLayout::Normal,
         {{"电灯1∨", 30, 30, 96, 56, 0}, {"拟电源1∨", 30, 114, 96, 56, 0}},
         {{30, 58, 30, 142}, {126, 58, 126, 142}}, 360, 200},
        {"star", STAR_CIRCUIT, 0, DiagramLayout::Normal,
         {{"拟组件2∧", 30, 30, 336, 112, 0}, {"拟电源1∧", 30, 170, 336, 56, 0}},
         {{30, 86, 30, 198}, {366, 86, 366, 198}}, 398, 256},
        {"shorted source with a lamp hanging on it",
         "电源 voltage=6\n电灯\nwire 电源1∧ 电源1∨\nwire 电源1∧ 电灯1∧\n", 0, DiagramLayout::Shorted,
         {{"拟电源1∧", 30, 30, 96, 56, 0}, {"拟电源1∧", 30, 30, 96, 56, 1}, {"电灯1∧", 54, 128, 96, 56, 0}},
         {{30, 58, 30, 100}, {30, 100, 126, 100}, {126, 100, 126, 58}}, 360, 214},
        {"open: the lamp hangs on one pole", "电源 voltage=6\n电灯\nwire 电源1∧ 电灯1∧\n", 0,
         DiagramLayout::Open, {{"电灯1∧", 54, 30, 96, 56, 0}}, {}, 360, 200},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        buildBench(c.bench);
        diagramPolarity = c.polarity;
        const DiagramPlan plan = planCircuitDiagram();
        EXPECT_EQ(plan.layout, c.layout);
        EXPECT_EQ(plan.calls, c.calls);
        EXPECT_EQ(plan.wires, c.wires);
        EXPECT_EQ(plan.canvasWidth, c.width);
        EXPECT_EQ(plan.canvasHeight, c.height);
    }
}

TEST(PlanCircuitDiagram, ListsTheFreeCircuitsLastPrunedFirst) {
    buildBench(R"(
        电源 voltage=6
        电阻
        电灯
        电灯
        wire 电源1∧ 电阻1∧
        wire 电阻1∨ 电源1∨
        wire 电源1∧ 电灯1∧
        wire 电源1∨ 电灯2∧
    )");
    diagramPolarity = 0;
    const DiagramPlan plan = planCircuitDiagram();
    ASSERT_EQ(plan.layout, DiagramLayout::Normal);
    ASSERT_EQ(plan.calls.size(), 4u);
    // Both lamps are pruned in one sweep, 电灯1 first: 电灯2 is free circuit 1.
    EXPECT_EQ(plan.calls[2], (DiagramItemCall{"电灯2∧", 54, 198, 96, 56, 0}));
    EXPECT_EQ(plan.calls[3], (DiagramItemCall{"电灯1∧", 54, 268, 96, 56, 0}));
    ASSERT_EQ(plan.labels.size(), 2u);
    EXPECT_EQ(plan.labels[0], (FreeCircuitLabel{1, 30, 218, {52, 224, 57, 229}}));
    EXPECT_EQ(plan.labels[1].number, 2);
    // Each anchor is the unreduced node of its circuit.
    ASSERT_EQ(plan.freeCircuitAnchors.size(), 2);
    EXPECT_TRUE(netHasItem(plan.freeCircuitAnchors[1], "电灯2∧"));
    EXPECT_TRUE(netHasItem(plan.freeCircuitAnchors[2], "电灯1∧"));
    EXPECT_EQ(plan.canvasHeight, 268 + 56 + 30);
}

TEST(DrawCircuitDiagram, DrawsTheCallsThenTheNumbersThenTheWires) {
    buildBench("电源 voltage=6\n电灯\nwire 电源1∧ 电源1∨\nwire 电源1∧ 电灯1∧\n");
    diagramPolarity = 0;
    RecordingSurface surface;
    CallLog log;
    ASSERT_EQ(drawCircuitDiagram(surface, log.drawer()), "");
    EXPECT_EQ(surface.resets, (std::vector<std::pair<int, int>>{{360, 214}}));
    ASSERT_EQ(log.calls.size(), 3u);
    // Free circuit 1: its number and ring centred on the row of its item.
    const auto& calls = surface.canvas.calls;
    const auto integers = surface.canvas.ofKind(CanvasCall::Integer);
    ASSERT_EQ(integers.size(), 1u);
    EXPECT_EQ(integers[0].a, 30);
    EXPECT_EQ(integers[0].b, 148);
    EXPECT_EQ(integers[0].c, 1);
    EXPECT_EQ(integers[0].fontName, "Arial");
    EXPECT_EQ(integers[0].fontSize, 9);
    EXPECT_EQ(integers[0].textColour, 0u);
    const auto rings = surface.canvas.ofKind(CanvasCall::Ellipse);
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(std::vector<int>({rings[0].a, rings[0].b, rings[0].c, rings[0].d}),
              std::vector<int>({52, 154, 57, 159}));
    // The short wire comes last, black and thin.
    const auto lines = surface.canvas.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(calls.back().kind, CanvasCall::Line);
    for (const CanvasCall& l : lines) {
        EXPECT_EQ(l.penColour, 0u);
        EXPECT_EQ(l.penWidth, 0);
    }
}

TEST(PlanCircuitDiagram, TheSourceRowsLeftEndMeetsTheMainItemsLeftEnd) {
    for (int polarity : {0, 1, 2})
        for (int type : {0, 3, 5, 6, 7})
            for (int sourcePolarity : {0, 1}) {
                SCOPED_TRACE(::testing::Message() << polarity << " " << type << " " << sourcePolarity);
                buildBench(STAR_CIRCUIT);
                const DiagramPlan plan = planCircuitDiagram(wireTable, 6, polarity, type, sourcePolarity);
                ASSERT_EQ(plan.layout, DiagramLayout::Normal);
                ASSERT_EQ(plan.calls.size(), 2u);
                const bool forward =
                    sourceDirection(polarity, type, sourcePolarity) == SourceDirection::Forward;
                EXPECT_EQ(plan.calls[1].item, forward ? "拟电源1∧" : "拟电源1∨");
                EXPECT_EQ(plan.calls[0].item, forward ? "拟组件2∧" : "拟组件2∨");
                bool together = false;
                for (const std::string& line : plan.netLines)
                    together = together || (netHasItem(line, plan.calls[0].item) &&
                                            netHasItem(line, plan.calls[1].item));
                EXPECT_TRUE(together);
            }
}

// ---------------------------------------------------------------------------
// Random benches

// The kinds a random bench draws its parts from (terminal posts come apart).
const char* const KINDS[] = {"开关",   "电灯",   "电阻",   "变阻器", "双掷",   "单流表", "双流表",
                             "单压表", "双压表", "单流计", "二极管", "电铃",   "电阻箱", "电动机"};

// The terminals of a random bench.
struct BenchTerminals {
    std::vector<std::string> all;
    std::vector<std::string> posts;                // of the terminal posts
    std::vector<std::vector<std::string>> ofPart;  // of each part but the source and the posts
};

BenchTerminals benchTerminals() {
    BenchTerminals t;
    for (const ComponentRecord& part : componentTable) {
        const TextList own = terminalNames(part);
        t.all.insert(t.all.end(), own.begin(), own.end());
        if (part.kind == "接线柱")
            t.posts.insert(t.posts.end(), own.begin(), own.end());
        else if (part.kind != "电源")
            t.ofPart.emplace_back(own.begin(), own.end());
    }
    return t;
}

template <class T>
const T& anyOf(std::mt19937& rng, const std::vector<T>& from) {
    return from[rng() % from.size()];
}

const std::vector<std::string> POLES = {"电源1∧", "电源1∨"};

std::string wire(const std::string& a, const std::string& b) {
    return a == b ? "" : "wire " + a + " " + b + "\n";
}

// Wires between random terminals, the first from a pole of the source, some
// parked on a post that leads nowhere, some joining two terminals of one part
// and some more from a pole.
std::string randomWires(std::mt19937& rng, const BenchTerminals& t, int parts) {
    std::string text;
    const int wires = 1 + static_cast<int>(rng() % (parts + 4));
    for (int i = 0; i < wires; ++i) {
        std::string a = anyOf(rng, i == 0 ? POLES : t.all), b = anyOf(rng, t.all);
        const unsigned shape = rng() % 6;
        if (shape == 0 && !t.ofPart.empty()) {  // a part wired to itself
            const std::vector<std::string>& own = anyOf(rng, t.ofPart);
            a = anyOf(rng, own);
            b = anyOf(rng, own);
        } else if (shape == 1 && !t.posts.empty()) {  // parked on a post
            b = anyOf(rng, t.posts);
        } else if (shape == 2) {
            a = anyOf(rng, POLES);
        }
        text += wire(a, b);
    }
    return text;
}

// Wires as a student lays them: each terminal of a part goes to one of a few
// nodes (the poles are the first two, or share the first when shorted) or is
// left unwired, and the terminals of a node are wired in a chain or a star,
// some through a terminal post; other posts are left alone or have one wire
// parked on them. Many such circuits are unfinished: a group hangs on one
// pole with the far end of its last part free or alone in its node.
std::string nodeWires(std::mt19937& rng, const BenchTerminals& t) {
    std::string text;
    std::vector<std::vector<std::string>> nodes(2 + rng() % 4);
    nodes[0].push_back(POLES[0]);
    nodes[rng() % 8 == 0 ? 0 : 1].push_back(POLES[1]);
    const unsigned unwiredPercent = 5 + rng() % 30;
    for (const std::vector<std::string>& own : t.ofPart)
        for (const std::string& terminal : own)
            if (rng() % 100 >= unwiredPercent) nodes[rng() % nodes.size()].push_back(terminal);
    for (const std::string& post : t.posts) {
        const unsigned use = rng() % 3;
        if (use == 0) nodes[rng() % nodes.size()].push_back(post);
        if (use == 1) text += wire(anyOf(rng, t.all), post);
    }
    for (std::vector<std::string>& node : nodes) {
        std::shuffle(node.begin(), node.end(), rng);
        for (size_t i = 1; i < node.size(); ++i) text += wire(rng() % 4 == 0 ? node[0] : node[i - 1], node[i]);
    }
    return text;
}

// Builds a random bench and returns its description: the source, a few parts
// and terminal posts, and either wiring.
std::string randomBench(std::mt19937& rng) {
    std::string text = "电源 voltage=6 state=" + std::to_string(rng() % 8) +
                       " polarity=" + std::to_string(rng() % 2) + "\n";
    const int parts = 1 + static_cast<int>(rng() % 6);
    bool diode = false;  // the bench holds one diode at most
    for (int i = 0; i < parts; ++i) {
        const std::string kind = KINDS[rng() % std::size(KINDS)];
        if (kind == "二极管" && std::exchange(diode, true)) continue;
        text += kind + " state=" + std::to_string(rng() % 4) + "\n";
    }
    const int posts = static_cast<int>(rng() % 3);
    for (int i = 0; i < posts; ++i) text += "接线柱\n";
    buildBench(text);
    const BenchTerminals terminals = benchTerminals();
    return text + (rng() % 2 == 0 ? randomWires(rng, terminals, parts) : nodeWires(rng, terminals));
}

// The parts the bench connects to the source, found on the bench itself: a
// terminal post joins what is wired to it, the two ends of a four-post part's
// slider bar (or blade) are one post, and a part joins all its terminals.
std::set<std::string> partsOnTheSource() {
    std::map<std::string, std::string> parent;
    auto post = [](std::string t) {
        const ComponentRecord* part = nullptr;
        for (const ComponentRecord& p : componentTable)
            if (p.id == partIdOfTerminal(t)) part = &p;
        if (part && (part->kind == "变阻器" || part->kind == "双掷") && endsWith(t, "右∧"))
            t = part->id + "左∨";
        return t;
    };
    std::function<std::string(const std::string&)> root = [&](const std::string& t) {
        if (!parent.count(t) || parent[t] == t) return parent[t] = t;
        return parent[t] = root(parent[t]);
    };
    for (const WireRecord& w : wireTable) parent[root(post(w.endA))] = root(post(w.endB));

    // Each node's real parts (terminal posts are no parts of the drawing).
    std::map<std::string, std::set<std::string>> nodes;
    for (const ComponentRecord& part : componentTable)
        if (part.kind != "接线柱")
            for (const std::string& t : terminalNames(part))
                if (parent.count(post(t))) nodes[root(post(t))].insert(part.id);
    std::set<std::string> reached{"电源1"};
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [node, parts] : nodes) {
            if (parts.size() < 2) continue;  // an end that reaches nothing
            bool touched = false;
            for (const std::string& p : parts) touched = touched || reached.count(p);
            if (!touched) continue;
            for (const std::string& p : parts) grew = reached.insert(p).second || grew;
        }
    }
    return reached;
}

TEST(DrawCircuitDiagram, RandomBenchesAreRefusedOrDrawnWhole) {
    std::mt19937 rng(20261212);
    int drawn = 0, withFreeCircuits = 0;
    std::map<std::string, int> refusals;
    for (int round = 0; round < 5000; ++round) {
        const std::string text = randomBench(rng);
        SCOPED_TRACE(gbkToUtf8(text));
        buildBench(text);
        diagramPolarity = static_cast<int32_t>(rng() % 3);
        const auto components = componentTable.items();
        const auto wires = wireTable.items();
        const auto freeWires = freeWireTable.items();

        RecordingCanvas canvas;
        std::map<std::string, int> leaves;
        PartSymbolScope symbols([&](const std::string& item, int32_t, int32_t, int32_t,
                                    const std::string&) { ++leaves[partNameOf(item)]; });
        DiagramCanvasScope scope(canvas);
        DiagramPlan plan = planCircuitDiagram();
        EXPECT_EQ(componentTable.items(), components);
        EXPECT_EQ(wireTable.items(), wires);
        EXPECT_EQ(freeWireTable.items(), freeWires);
        if (plan.layout == DiagramLayout::Refused) {
            EXPECT_FALSE(plan.refusal.empty());
            ++refusals[plan.refusal];
            // A net line holding one terminal is an end that leads nowhere:
            // its part hangs and is pruned, so no refusal is left with one.
            for (const std::string& line : plan.netLines)
                EXPECT_GT(netItems(line).size(), 1) << listToUtf8(plan.netLines.items());
            continue;
        }
        ++drawn;
        withFreeCircuits += !plan.labels.empty();
        std::string folded = "net lines " + listToUtf8(plan.netLines.items()) + "\n";
        for (const CompositeRecord& r : plan.compositeTable)
            folded += gbkToUtf8(r.name + " " + r.structure + " " + r.side) + "\n";
        SCOPED_TRACE(folded);
        renderDiagramPlan(plan, canvas);

        // Every part that the bench connects to the source is drawn exactly
        // once, in the main circuit or as a free circuit. The source row is
        // drawn in the normal layout, twice when shorted, and not in the open
        // layout.
        std::set<std::string> sourceRow;
        for (const std::string& m : splitText(plan.compositeTable[1].structure, "*"))
            if (!m.empty()) sourceRow.insert(partNameOf(m));
        const int rowTimes = plan.layout == DiagramLayout::Normal    ? 1
                             : plan.layout == DiagramLayout::Shorted ? 2
                                                                     : 0;
        std::map<std::string, int> expected;
        for (const std::string& part : partsOnTheSource())
            if (const int times = sourceRow.count(part) ? rowTimes : 1; times > 0) expected[part] = times;
        EXPECT_FALSE(leaves.empty());
        EXPECT_EQ(leaves, expected);

        // Each free circuit is marked once at most.
        std::map<int, int> marks;
        for (const CanvasCall& call : canvas.ofKind(CanvasCall::Integer))
            if (call.textColour != 0) ++marks[call.c];
        for (const auto& [k, n] : marks) EXPECT_LE(n, 1) << "free circuit " << k;

        // Everything lies on the canvas.
        for (const CanvasCall& call : canvas.calls) {
            if (call.kind != CanvasCall::Line && call.kind != CanvasCall::Ellipse &&
                call.kind != CanvasCall::Integer && call.kind != CanvasCall::Symbol)
                continue;
            EXPECT_GE(call.a, 0);
            EXPECT_GE(call.b, 0);
            EXPECT_LE(call.a, plan.canvasWidth) << call;
            EXPECT_LE(call.b, plan.canvasHeight) << call;
            if (call.kind == CanvasCall::Line || call.kind == CanvasCall::Ellipse) {
                EXPECT_LE(call.c, plan.canvasWidth) << call;
                EXPECT_LE(call.d, plan.canvasHeight) << call;
            }
        }
    }
    // Most benches are drawn, many with free circuits; the check that refuses
    // a drawing that would leave a part out never has to.
    EXPECT_GT(drawn, 4000);
    EXPECT_GT(withFreeCircuits, 3000);
    EXPECT_EQ(refusals[INCOMPLETE_MESSAGE], 0);
}

}  // namespace
}  // namespace tess::testing
