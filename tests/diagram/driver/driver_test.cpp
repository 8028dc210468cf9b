// The driver on benches: preparation, refusals, the three layouts, the
// source row's direction and whole-diagram invariants on random benches.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <utility>

#include "diagram/driver/driver.hpp"
#include "diagram/drawing/layout.hpp"
#include "model/diagram_passes.hpp"
#include "model/globals.hpp"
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

// Whether the drawing has a layout for every composite of the table (the
// layouts arrive type by type).
bool everyLayoutDrawn(const CompositeTable& table) {
    for (const CompositeRecord& r : table) {
        const int rank = compositeTypeRank(r.structure);
        if (rank == 0 || typeTable()[static_cast<size_t>(rank - 1)].layout == nullptr) return false;
    }
    return true;
}

TEST(DrawCircuitDiagram, RandomBenchesAreRefusedOrDrawnWhole) {
    std::mt19937 rng(20261212);
    int drawn = 0, wholeDrawings = 0;
    for (int round = 0; round < 400; ++round) {
        const std::string text = randomBench(rng);
        SCOPED_TRACE(gbkToUtf8(text));
        buildBench(text);
        diagramPolarity = static_cast<int32_t>(rng() % 3);
        const auto components = componentTable.items();
        const auto wires = wireTable.items();

        RecordingCanvas canvas;
        std::map<std::string, int> leaves;
        PartSymbolScope symbols([&](const std::string& item, int32_t, int32_t, int32_t,
                                    const std::string&) { ++leaves[partNameOf(item)]; });
        DiagramCanvasScope scope(canvas);
        DiagramPlan plan = planCircuitDiagram();
        EXPECT_EQ(componentTable.items(), components);
        EXPECT_EQ(wireTable.items(), wires);
        if (plan.layout == DiagramLayout::Refused) continue;
        ++drawn;
        std::string folded = "net lines " + listToUtf8(plan.netLines.items()) + "\n";
        for (const CompositeRecord& r : plan.compositeTable)
            folded += gbkToUtf8(r.name + " " + r.structure + " " + r.side) + "\n";
        SCOPED_TRACE(folded);
        renderDiagramPlan(plan, canvas);

        DiagramNets nets;
        prepareDiagramNets(wireTable, nets);
        std::set<std::string> reached;
        for (const std::string& line : nets.unreducedNetLines)
            for (const std::string& item : netItems(line)) reached.insert(partNameOf(item));
        std::set<std::string> sourceRow;
        const TextList rowMembers = splitText(nets.compositeTable[1].structure, "*");
        for (const std::string& m : rowMembers)
            if (!m.empty()) sourceRow.insert(partNameOf(m));

        const bool whole = everyLayoutDrawn(plan.compositeTable);
        wholeDrawings += whole && plan.layout == DiagramLayout::Normal;
        // Every real part that the source reaches is drawn exactly once (a
        // drawing that would not is refused). The source row is drawn in the
        // normal layout, twice when shorted, and not in the open layout.
        for (const std::string& part : reached) {
            const int times = !sourceRow.count(part)                    ? 1
                              : plan.layout == DiagramLayout::Shorted ? 2
                              : plan.layout == DiagramLayout::Open    ? 0
                                                                      : 1;
            if (whole)
                EXPECT_EQ(leaves[part], times) << gbkToUtf8(part);
            else
                EXPECT_LE(leaves[part], times) << gbkToUtf8(part);
        }
        for (const auto& [part, n] : leaves) EXPECT_TRUE(reached.count(part)) << gbkToUtf8(part);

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
    EXPECT_GT(drawn, 40);
    EXPECT_GT(wholeDrawings, 20) << drawn;
}

}  // namespace
}  // namespace tess::testing
