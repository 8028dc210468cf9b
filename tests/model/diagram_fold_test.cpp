// The preparation and the diagram passes together on benches wired as a user
// would wire them: what the circuit folds into.
#include <gtest/gtest.h>

#include "model/diagram_passes.hpp"
#include "model/globals.hpp"
#include "model/passes.hpp"
#include "tests/support/bench_fixture.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

// The bench's wiring prepared as the diagram prepares it, then folded by the
// passes until none changes anything; the net lines left.
NetLines foldBench(CompositeTable& table, Table<PostUsageRecord>& usages) {
    Table<WireRecord> wires("wires");
    for (WireRecord w : wireTable) {
        w.endA = replaceAll(w.endA, "右∧", "左∨");
        w.endB = replaceAll(w.endB, "右∧", "左∨");
        wires.append(w);
    }
    NetLines lines("netLines");
    buildNets(wires, lines);
    markBlockPosts(lines);
    keepSourceNets(lines);
    classifyFourPostParts(lines, usages);
    int32_t counter = 0;
    buildSourceComposite(lines, table, counter);
    FreeCircuitList free("freeCircuits");
    for (int changed = 1; changed;) {
        changed = reduceSeries(lines, MODE_DIAGRAM, table, counter) |
                  reduceParallel(lines, MODE_DIAGRAM, table, counter) |
                  reduceBlockJoins(lines, table, counter) | reduceSelfLoop(lines, table, counter) |
                  reduceDanglingFan(lines, table, counter) | reduceBlockHangers(lines, table, counter) |
                  regroupBlockHangers(lines, table, counter);
        if (!changed) changed = pruneDanglingParts(lines, MODE_DIAGRAM, table, counter, free);
        if (!changed) changed = joinBlockComposites(lines, table, counter);
        if (!changed) changed = reduceBridge(lines, MODE_DIAGRAM, table, counter);
    }
    return lines;
}

TEST(DiagramFold, TwoRheostatsSideBySideBecomeOneTwoTerminalChain) {
    // Coils in parallel, sliders joined to each other only.
    testing::buildBench(R"(
        电源
        变阻器
        变阻器
        电灯
        wire 电源1∧ 变阻器1左∧
        wire 变阻器1左∧ 变阻器2左∧
        wire 变阻器1右∨ 变阻器2右∨
        wire 变阻器1右∧ 变阻器2左∨
        wire 变阻器1右∨ 电灯1∧
        wire 电灯1∨ 电源1∨
    )");
    CompositeTable table("compositeTable");
    Table<PostUsageRecord> usages("postUsages");
    const NetLines lines = foldBench(table, usages);
    EXPECT_EQ(usages.items(), (std::vector<PostUsageRecord>{{"变阻器1", 0, 0, 0}, {"变阻器2", 0, 0, 0}}));
    EXPECT_TEXTS_EQ(lines, (std::vector<std::string>{"拟电源1∧|拟组件3∧|", "拟组件3∨|拟电源1∨|"}));
    ASSERT_EQ(table.size(), 3);
    testing::expectComposite(table[2], {"拟组件2", "变阻器1○\\变阻器2○", 0, 2.5, 2.25, "左"});
    EXPECT_TEXT_EQ(table[3].structure, "拟组件2∧-电灯1∧");
}

TEST(DiagramFold, ARheostatWithAResistorAcrossItsCoilAndALampOnItsSlider) {
    // The resistor spans the coil; the lamp's far end is free.
    testing::buildBench(R"(
        电源
        变阻器
        电阻
        电灯
        开关
        wire 电源1∧ 开关1∧
        wire 开关1∨ 变阻器1左∧
        wire 变阻器1左∧ 电阻1∧
        wire 电阻1∨ 变阻器1右∨
        wire 变阻器1右∨ 电源1∨
        wire 变阻器1左∨ 电灯1∧
    )");
    CompositeTable table("compositeTable");
    Table<PostUsageRecord> usages("postUsages");
    const NetLines lines = foldBench(table, usages);
    EXPECT_TEXT_EQ(table[1].structure, "开关1∨*电源1∧*");
    // The lamp hangs on the slider, so the block becomes a two-terminal "$"
    // composite between its coil ends, in parallel with the resistor.
    testing::expectComposite(table[2], {"拟组件2", "变阻器1○$电灯1∧", 0, 2.75, 2, "左"});
    EXPECT_TEXT_EQ(table[3].structure, "电阻1∧|拟组件2∧|");
    EXPECT_TEXTS_EQ(lines, (std::vector<std::string>{"拟电源1∧|拟组件3∧|", "拟组件3∨|拟电源1∨|"}));
}

}  // namespace
}  // namespace tess
