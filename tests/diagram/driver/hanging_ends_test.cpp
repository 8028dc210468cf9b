// Parts whose end reaches nothing: a wire parked on a terminal post, a
// rheostat or double-throw switch whose posts on one side are joined only to
// each other. They hang by their other end and are drawn as free circuits; a
// drawing that would leave a part out is refused.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "diagram/driver/driver.hpp"
#include "model/globals.hpp"
#include "tests/diagram/driver/diagram_benches.hpp"
#include "tests/support/bench_fixture.hpp"
#include "tests/support/recording_canvas.hpp"

namespace tess::testing {
namespace {

// The parts whose symbols a drawing of the plan puts on the canvas, and how
// often each.
std::map<std::string, int> partsDrawn(DiagramPlan plan) {
    std::map<std::string, int> drawn;
    RecordingCanvas canvas;
    DiagramCanvasScope scope(canvas);
    PartSymbolScope symbols([&drawn](const std::string& item, int32_t, int32_t, int32_t, const std::string&) {
        ++drawn[partNameOf(item)];
    });
    renderDiagramPlan(plan, canvas);
    return drawn;
}

TEST(PrepareDiagramNets, DropsATerminalLeftAloneInItsNode) {
    struct Case {
        const char* name;
        const char* bench;
        std::vector<std::string> unreduced;
    };
    const std::vector<Case> cases = {
        {"lamp parked on a terminal post", R"(
            电源
            电灯
            接线柱
            wire 电源1∧ 电灯1∧
            wire 电灯1∨ 接线柱1∧
         )",
         {"电源1∧|电灯1∧|"}},
        {"rheostat whose right posts are wired together", R"(
            电源
            变阻器
            wire 变阻器1左∧ 电源1∨
            wire 变阻器1右∨ 变阻器1右∧
         )",
         {"变阻器1∨|电源1∨|"}},
        {"double-throw switch with its two contacts joined", R"(
            电源
            双掷
            wire 双掷开关1左∨ 电源1∧
            wire 双掷开关1右∨ 双掷开关1左∧
         )",
         {"双掷开关1∨|电源1∧|"}},
        {"a post joining two wires is still a junction", R"(
            电源
            电灯
            接线柱
            wire 电源1∧ 接线柱1∧
            wire 接线柱1∧ 电灯1∧
            wire 电灯1∨ 电源1∨
         )",
         {"电源1∧|电灯1∧|", "电灯1∨|电源1∨|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildBench(c.bench);
        DiagramNets nets;
        prepareDiagramNets(wireTable, nets);
        EXPECT_TEXTS_EQ(nets.unreducedNetLines, c.unreduced);
    }
}

// A bench of a student's, the diagram a teacher expects of it, and for a
// terminal post the same bench with the post left unwired, which must give
// the same plan and the same use of the four-post parts' posts.
struct HangingCase {
    const char* name;
    const char* bench;
    const char* unwired;  // nullptr when there is no such twin
    int polarity;
    DiagramLayout layout;
    std::vector<std::string> items;  // of the calls, in drawing order
    int freeCircuits;
};

TEST(PlanCircuitDiagram, DrawsThePartsHangingByOneEndAsFreeCircuits) {
    const std::vector<HangingCase> cases = {
        {"lamp parked on a terminal post: the lamp is free circuit 1", R"(
            电源 voltage=6
            电灯
            接线柱
            wire 电源1∧ 电灯1∧
            wire 电灯1∨ 接线柱1∧
         )",
         "电源 voltage=6\n电灯\n接线柱\nwire 电源1∧ 电灯1∧\n", 0, DiagramLayout::Open, {"电灯1∧"}, 1},
        {"lamp across the source and a lamp parked on a post", R"(
            电源 voltage=6
            电灯
            电灯
            接线柱
            wire 电源1∧ 电灯1∧
            wire 电灯1∨ 电源1∨
            wire 电源1∧ 电灯2∧
            wire 电灯2∨ 接线柱1∧
         )",
         "电源 voltage=6\n电灯\n电灯\n接线柱\nwire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\nwire 电源1∧ 电灯2∧\n", 0,
         DiagramLayout::Normal, {"电灯1∧", "拟电源1∧", "电灯2∧"}, 1},
        {"slider bar across the source, right post parked on a terminal post", R"(
            电源 state=3
            变阻器
            接线柱
            wire 电源1∧ 变阻器1左∨
            wire 电源1∨ 变阻器1右∧
            wire 接线柱1∧ 变阻器1右∨
         )",
         "电源 state=3\n变阻器\n接线柱\nwire 电源1∧ 变阻器1左∨\nwire 电源1∨ 变阻器1右∧\n", 0,
         DiagramLayout::Shorted, {"拟电源1∧", "拟电源1∧", "变阻器1∧"}, 1},
        {"rheostat on one pole, its right posts wired to each other", R"(
            电源 voltage=6 polarity=1
            变阻器
            wire 变阻器1左∧ 电源1∨
            wire 变阻器1右∨ 变阻器1右∧
         )",
         nullptr, 1, DiagramLayout::Open, {"变阻器1∨"}, 1},
        {"double-throw switch on one pole, its right contact wired to its left", R"(
            电源 state=1
            双掷 state=3
            wire 双掷开关1左∨ 电源1∧
            wire 双掷开关1右∨ 双掷开关1左∧
         )",
         nullptr, 0, DiagramLayout::Open, {"双掷开关1∨"}, 1},
        {"double-throw switch whose idle contact is parked on a terminal post", R"(
            电源 voltage=6
            双掷 state=1
            电灯
            接线柱
            wire 电源1∧ 双掷开关1左∨
            wire 双掷开关1左∧ 电灯1∧
            wire 电灯1∨ 电源1∨
            wire 双掷开关1右∨ 接线柱1∧
         )",
         "电源 voltage=6\n双掷 state=1\n电灯\n接线柱\nwire 电源1∧ 双掷开关1左∨\nwire 双掷开关1左∧ 电灯1∧\n"
         "wire 电灯1∨ 电源1∨\n",
         0, DiagramLayout::Normal, {"拟组件2∧", "拟电源1∧"}, 0},
    };
    for (const HangingCase& c : cases) {
        SCOPED_TRACE(c.name);
        buildBench(c.bench);
        diagramPolarity = c.polarity;
        const DiagramPlan plan = planCircuitDiagram();
        ASSERT_EQ(plan.layout, c.layout) << gbkToUtf8(plan.refusal);
        std::vector<std::string> items;
        for (const DiagramItemCall& call : plan.calls) items.push_back(call.item);
        EXPECT_TEXTS_EQ(items, c.items);
        EXPECT_EQ(static_cast<int>(plan.labels.size()), c.freeCircuits);
        // Each free circuit is marked where it hangs.
        for (const std::string& anchor : plan.freeCircuitAnchors) EXPECT_FALSE(anchor.empty());

        // Every part but the terminal post is drawn once (the source row of a
        // shorted source twice, at one place).
        std::map<std::string, int> expected;
        for (const ComponentRecord& part : componentTable)
            if (part.kind != "接线柱" && part.kind != "电源") expected[part.id] = 1;
        if (c.layout == DiagramLayout::Normal) expected["电源1"] = 1;
        if (c.layout == DiagramLayout::Shorted) expected["电源1"] = 2;
        EXPECT_EQ(partsDrawn(plan), expected);

        if (c.unwired != nullptr) {
            const auto usages = postUsages.items();
            buildBench(c.unwired);
            const DiagramPlan twin = planCircuitDiagram();
            EXPECT_EQ(twin.calls, plan.calls);
            EXPECT_EQ(twin.labels, plan.labels);
            EXPECT_EQ(twin.wires, plan.wires);
            EXPECT_EQ(twin.freeCircuitAnchors, plan.freeCircuitAnchors);
            EXPECT_EQ(postUsages.items(), usages);
        }
    }
}

TEST(DrawCircuitDiagram, ALampParkedOnATerminalPostIsDrawnNotAWhiteCanvas) {
    buildBench("电源 voltage=6\n电灯\n接线柱\nwire 电源1∧ 电灯1∧\nwire 电灯1∨ 接线柱1∧\n");
    diagramPolarity = 0;
    RecordingSurface surface;
    int symbols = 0;
    PartSymbolScope count([&symbols](const std::string&, int32_t, int32_t, int32_t, const std::string&) {
        ++symbols;
    });
    EXPECT_TEXT_EQ(drawCircuitDiagram(surface), "");
    EXPECT_EQ(symbols, 1);
    EXPECT_EQ(surface.canvas.ofKind(CanvasCall::Integer).size(), 2u);  // the number and the marker's
}

TEST(PlanCircuitDiagram, RefusesADrawingThatWouldShowNoPartOrLeaveOneOut) {
    struct Case {
        const char* name;
        const char* bench;
    };
    const std::vector<Case> cases = {
        // The open layout leaves the source row out, and nothing hangs on it.
        {"a switch on one pole leading nowhere", "电源 voltage=6\n开关\nwire 电源1∧ 开关1∧\n"},
        // The rheostat and the resistor across its left post and slider fold
        // into one composite whose far end is alone in its node: it is neither
        // on the source's loop nor pruned.
        {"a rheostat hanging by its right post with a resistor across its other two", R"(
            电源 voltage=6
            变阻器
            电阻
            wire 电源1∧ 变阻器1右∨
            wire 变阻器1左∨ 电阻1∨
            wire 电阻1∧ 变阻器1左∧
         )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildBench(c.bench);
        const DiagramPlan plan = planCircuitDiagram();
        EXPECT_EQ(plan.layout, DiagramLayout::Refused);
        EXPECT_TEXT_EQ(plan.refusal, INCOMPLETE_MESSAGE);
        RecordingSurface surface;
        EXPECT_TEXT_EQ(drawCircuitDiagram(surface), INCOMPLETE_MESSAGE);
        EXPECT_TRUE(surface.resets.empty());
        EXPECT_TRUE(surface.canvas.calls.empty());
    }
}

}  // namespace
}  // namespace tess::testing
