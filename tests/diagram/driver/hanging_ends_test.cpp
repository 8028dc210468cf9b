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

// Circuits with the last wire not yet in place, each beside a twin that was
// drawn before: a group folded on one pole whose far end leads nowhere is a
// free circuit like a single part hanging there, and a source whose only
// wires go to switches leading nowhere is in no circuit.
TEST(PlanCircuitDiagram, DrawsUnfinishedCircuitsWithEveryPartOnce) {
    struct Case {
        const char* name;
        std::string bench;
        std::string refusal;             // "" when drawn
        std::vector<std::string> items;  // of the calls, in drawing order
        std::map<std::string, int> drawn;
    };
    const std::string threeLamps = R"(
        电源 voltage=6
        电灯
        电灯
        电灯
        wire 电源1∧ 电灯1∧
        wire 电源1∧ 电灯2∧
        wire 电源1∧ 电灯3∧
        wire 电灯1∨ 电灯2∨
        wire 电灯2∨ 电灯3∨
    )";
    const std::string twoLamps = R"(
        电源 voltage=6
        电灯
        电灯
        wire 电源1∧ 电灯1∧
        wire 电源1∧ 电灯2∧
        wire 电灯1∨ 电灯2∨
    )";
    // The coil's end post from +, a lamp from the slider to the far end post.
    const std::string potentiometer = R"(
        电源 voltage=6
        变阻器
        电灯
        wire 电源1∧ 变阻器1左∧
        wire 变阻器1左∨ 电灯1∧
        wire 电灯1∨ 变阻器1右∨
    )";
    const std::string switchedPotentiometer = R"(
        电源 voltage=6
        开关
        变阻器
        电灯
        wire 电源1∧ 开关1∧
        wire 开关1∨ 变阻器1左∧
        wire 变阻器1左∨ 电灯1∧
        wire 电灯1∨ 变阻器1右∨
    )";
    const std::string back = "wire 变阻器1右∨ 电源1∨\n";
    const std::string shorted = "wire 电源1∧ 电源1∨\n";
    const std::map<std::string, int> lamps3{{"电灯1", 1}, {"电灯2", 1}, {"电灯3", 1}};
    const std::map<std::string, int> lamps2{{"电灯1", 1}, {"电灯2", 1}};
    const std::map<std::string, int> potParts{{"变阻器1", 1}, {"电灯1", 1}};
    const std::map<std::string, int> finishedPot{{"电源1", 1}, {"变阻器1", 1}, {"电灯1", 1}};
    const std::map<std::string, int> finishedSwitchedPot{{"电源1", 1}, {"开关1", 1}, {"变阻器1", 1}, {"电灯1", 1}};
    // The open layout draws no source row: the source and a switch folded
    // into it are left out there, as for any circuit the source is in none of.
    const std::vector<Case> cases = {
        {"two lamps from +, joined at their far posts", twoLamps, "", {"拟组件3∧"}, lamps2},
        {"three lamps from +, chained at their far posts", threeLamps, "", {"拟组件2∧"}, lamps3},
        {"two lamps from + joined, and + wired to -", twoLamps + shorted, "",
         {"拟电源1∧", "拟电源1∧", "拟组件3∧"}, {{"电源1", 2}, {"电灯1", 1}, {"电灯2", 1}}},
        {"three lamps from + chained, and + wired to -", threeLamps + shorted, "",
         {"拟电源1∧", "拟电源1∧", "拟组件2∧"}, {{"电源1", 2}, {"电灯1", 1}, {"电灯2", 1}, {"电灯3", 1}}},
        {"potentiometer wired back to -", potentiometer + back, "",
         {"拟组件2∧", "拟电源1∧"}, finishedPot},
        {"potentiometer, no wire back to -", potentiometer, "", {"拟组件2∧"}, potParts},
        {"switch and potentiometer wired back to -", switchedPotentiometer + back, "",
         {"拟组件2∧", "拟电源1∧"}, finishedSwitchedPot},
        {"switch and potentiometer, no wire back to -", switchedPotentiometer, "", {"拟组件2∧"}, potParts},
        {"a rheostat from + by its right post, a resistor across its other two", R"(
            电源 voltage=6
            变阻器
            电阻
            wire 电源1∧ 变阻器1右∨
            wire 变阻器1左∨ 电阻1∨
            wire 电阻1∧ 变阻器1左∧
         )",
         "", {"拟组件2∧"}, {{"变阻器1", 1}, {"电阻1", 1}}},
        {"two switches in a row from +", "电源 voltage=6\n开关\n开关\nwire 电源1∧ 开关1∧\nwire 开关1∨ 开关2∧\n", "",
         {"开关2∧"}, {{"开关2", 1}}},
        {"a switch from + leading nowhere", "电源 voltage=6\n开关\nwire 电源1∧ 开关1∧\n", SOURCE_NOT_WIRED_MESSAGE,
         {}, {}},
        {"a switch from - leading nowhere", "电源 voltage=6\n开关\nwire 电源1∨ 开关1∨\n", SOURCE_NOT_WIRED_MESSAGE,
         {}, {}},
        {"a switch on each pole, both leading nowhere",
         "电源 voltage=6\n开关\n开关\nwire 电源1∧ 开关1∧\nwire 电源1∨ 开关2∨\n", SOURCE_NOT_WIRED_MESSAGE, {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildBench(c.bench);
        diagramPolarity = 0;
        const DiagramPlan plan = planCircuitDiagram();
        EXPECT_TEXT_EQ(plan.refusal, c.refusal);
        std::vector<std::string> items;
        for (const DiagramItemCall& call : plan.calls) items.push_back(call.item);
        EXPECT_TEXTS_EQ(items, c.items);
        if (!c.refusal.empty()) continue;
        EXPECT_EQ(partsDrawn(plan), c.drawn);
        for (const std::string& anchor : plan.freeCircuitAnchors) EXPECT_FALSE(anchor.empty());
    }
}

// A planner that would draw a part twice or leave one out: the driver draws
// the plan once where nothing is kept and refuses it.
TEST(PlanCircuitDiagram, RefusesAPlanThatWouldDrawAPartTwiceOrLeaveOneOut) {
    // Folds the lamp into a series composite that holds it twice.
    const DiagramPass lampTwice = [](NetLines& netLines, CompositeTable& table, int32_t& counter) {
        bool present = false;
        for (const std::string& line : netLines) present = present || netHasItem(line, "电灯1∧");
        if (!present) return 0;
        const std::string name = "拟组件" + std::to_string(++counter);
        table.append(CompositeRecord{name, "电灯1∧-电灯1∧", 0, 2, 1, "-"});
        for (std::string& line : netLines) line = replaceInNet(line, "电灯1∧", name + "∧", "电灯1∨", name + "∨");
        return 1;
    };
    // Prunes without keeping the free circuits.
    const DiagramPrunePass forgetfulPrune = [](NetLines& netLines, CompositeTable& table, int32_t& counter,
                                               FreeCircuitList&) {
        FreeCircuitList forgotten("freeCircuits");
        return pruneDanglingParts(netLines, MODE_DIAGRAM, table, counter, forgotten, 0);
    };
    struct Case {
        const char* name;
        const char* bench;
        ReductionPasses passes;
        std::vector<std::string> netLines;  // what the fold left, kept with the refusal
    };
    ReductionPasses twice = diagramReductionPasses();
    twice.everyCycle.insert(twice.everyCycle.begin(), lampTwice);
    ReductionPasses forgetful = diagramReductionPasses();
    forgetful.prune = forgetfulPrune;
    const std::vector<Case> cases = {
        {"a lamp drawn twice", LAMP_CIRCUIT, twice, {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"}},
        {"a lamp hanging on + left out", "电源 voltage=6\n电灯\n电灯\nwire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n"
                                         "wire 电源1∧ 电灯2∧\n",
         forgetful, {"拟电源1∧|电灯1∧|", "电灯1∨|拟电源1∨|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buildBench(c.bench);
        EXPECT_EQ(planCircuitDiagram(wireTable, 6, 0, 0, 0).layout, DiagramLayout::Normal);
        const DiagramPlan plan = planCircuitDiagram(wireTable, 6, 0, 0, 0, c.passes);
        EXPECT_EQ(plan.layout, DiagramLayout::Refused);
        EXPECT_TEXT_EQ(plan.refusal, INCOMPLETE_MESSAGE);
        EXPECT_TRUE(plan.calls.empty());
        EXPECT_TEXTS_EQ(plan.netLines, c.netLines);
    }
}

}  // namespace
}  // namespace tess::testing
