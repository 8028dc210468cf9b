// The order of the reduction loop, with scripted passes.
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "diagram/driver/driver.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess::testing {
namespace {

// Passes that log their names and answer from a script, 0 once it runs out.
struct Script {
    std::vector<std::string> log;
    std::map<std::string, std::deque<int>> answers;

    // Logs the name before reading the script, so a pass with nothing scripted still shows in the
    // log. The map's operator[] makes an empty queue for an unscripted name, which answers 0. Each
    // scripted value is used once: with {1, 1} for p4, the first two calls answer 1 and later
    // calls answer 0.
    int answer(const std::string& name) {
        log.push_back(name);
        auto& queue = answers[name];
        if (queue.empty()) return 0;
        const int a = queue.front();
        queue.pop_front();
        return a;
    }
    // Each lambda captures this, so the Script must outlive the returned passes and the whole
    // loop. The name is captured by value, so p1..p9 keep their own labels.
    ReductionPasses passes() {
        ReductionPasses p;
        for (int i = 1; i <= 9; ++i) {
            const std::string name = "p" + std::to_string(i);
            p.everyCycle.push_back([this, name](NetLines&, CompositeTable&, int32_t&) { return answer(name); });
        }
        p.prune = [this](NetLines&, CompositeTable&, int32_t&, FreeCircuitList&) { return answer("prune"); };
        p.joinComposites = [this](NetLines&, CompositeTable&, int32_t&) { return answer("join"); };
        p.bridge = [this](NetLines&, CompositeTable&, int32_t&) { return answer("bridge"); };
        return p;
    }
};

// The log of one full round of the nine every-cycle passes.
std::vector<std::string> nine() { return {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"}; }

// Joins logs in the order given, so an expected log can be written cycle by cycle.
std::vector<std::string> cat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Starts from empty lines and table and counter 0. The scripted passes ignore their arguments, so
// only the answers steer the loop.
std::vector<std::string> run(Script& script) {
    NetLines lines("netLines");
    CompositeTable table("compositeTable");
    int32_t counter = 0;
    FreeCircuitList free("freeCircuits");
    reductionLoop(lines, table, counter, free, script.passes());
    return script.log;
}

TEST(ReductionLoop, RunsPassesInOrderAndFallbacksOnlyAfterZeros) {
    struct Case {
        const char* name;
        std::map<std::string, std::deque<int>> answers;
        std::vector<std::string> expected;
    };
    // The log of a cycle in which every pass answers 0: the nine passes, then each fallback in
    // turn. Every expected log below ends with it. For example, in "join changed" the nine run,
    // prune answers 0, join answers 1 so bridge is skipped, and one quiet cycle follows.
    const std::vector<std::string> quiet = cat({nine(), {"prune", "join", "bridge"}});
    const std::vector<Case> cases = {
        {"nothing to fold: one cycle, every fallback", {}, quiet},
        // An early 1 still lets the other eight run, skips the fallbacks and
        // starts another cycle.
        {"early change", {{"p1", {1}}}, cat({nine(), quiet})},
        {"late change", {{"p9", {1}}}, cat({nine(), quiet})},
        // A fallback's 1 stops the later fallbacks and starts another cycle.
        {"pruning changed", {{"prune", {1}}}, cat({nine(), {"prune"}, quiet})},
        {"join changed", {{"join", {1}}}, cat({nine(), {"prune", "join"}, quiet})},
        {"bridge changed", {{"bridge", {1}}}, cat({quiet, quiet})},
        {"two cycles of changes", {{"p4", {1, 1}}}, cat({nine(), nine(), quiet})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        // Copied into a fresh Script so each case starts with an empty log and full queues.
        script.answers = c.answers;
        EXPECT_EQ(run(script), c.expected);
    }
}

// With counter at 1, the fold of resistor then lamp in series is named 拟组件2. Indexing is 1-based,
// so table[2] is the record appended after the source.
TEST(ReductionLoop, DiagramPassesFoldASeriesCircuitToOnePart) {
    NetLines lines = linesOf({"拟电源1∧|电阻1∧|", "电阻1∨|电灯1∧|", "电灯1∨|拟电源1∨|"});
    CompositeTable table = tableOf({{"拟电源1", "*电源1∧*", 0, 1, 1, "*"}});
    int32_t counter = 1;
    FreeCircuitList free("freeCircuits");
    reductionLoop(lines, table, counter, free);
    EXPECT_TEXTS_EQ(lines, (std::vector<std::string>{"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"}));
    EXPECT_TEXT_EQ(table[2].structure, "电阻1∧-电灯1∧");
    EXPECT_TRUE(free.empty());
}

// The diagram's pruning first drops the net lines left holding one terminal,
// so a group whose far end leads nowhere hangs by one end and is pruned; the
// shared pruning pass alone keeps a part with an end on such a line.
TEST(ReductionLoop, TheDiagramsPruningDropsLinesHoldingOneTerminalFirst) {
    const CompositeRecord source{"拟电源1", "*电源1∧*", 0, 1, 1, "*"};
    // A composite of three lamps, 2.5 cells wide and 3 high. A pruned free circuit must carry
    // these sizes.
    const CompositeRecord lamps{"拟组件2", "电灯3∧|电灯2∧|电灯1∧|", 0, 2.5, 3, "|"};
    struct Case {
        const char* name;
        std::vector<std::string> in;
        int result;
        std::vector<std::string> out;
        std::vector<FreeCircuit> free;
    };
    // First case traced: the line "拟组件2∨|" holds one terminal and is dropped. 拟组件2 then hangs by ∧
    // and becomes a free circuit of 2.5 by 3. Only "拟电源1∧|" is left.
    const std::vector<Case> cases = {
        {"a folded group whose far end is alone in its node",
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|"}, 1, {"拟电源1∧|"}, {{"拟组件2∧", 2.5, 3}}},
        {"the same hanging by its second end", {"拟组件2∧|", "拟组件2∨|拟电源1∨|"}, 1, {"拟电源1∨|"},
         {{"拟组件2∨", 2.5, 3}}},
        {"a pole alone in its node: the line goes, the source stays", {"拟电源1∧|", "拟电源1∨|拟组件2∧|拟组件2∨|"},
         1, {"拟电源1∨|拟组件2∧|拟组件2∨|"}, {}},
        {"nothing alone", {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"}, 0,
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"}, {}},
    };
    const ReductionPasses passes = diagramReductionPasses();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NetLines lines = linesOf(c.in);
        CompositeTable table = tableOf({source, lamps});
        // Pruning names no new composite, so the counter must still be 2 afterwards.
        int32_t counter = 2;
        FreeCircuitList free("freeCircuits");
        EXPECT_EQ(passes.prune(lines, table, counter, free), c.result);
        EXPECT_TEXTS_EQ(lines, c.out);
        EXPECT_EQ(free.items(), c.free);
        EXPECT_EQ(counter, 2);

        // The shared pass alone, on the same input, answers 0 and leaves the lines and the free
        // list untouched.
        NetLines shared = linesOf(c.in);
        FreeCircuitList sharedFree("freeCircuits");
        EXPECT_EQ(pruneDanglingParts(shared, MODE_DIAGRAM, table, counter, sharedFree, 0), 0);
        EXPECT_TEXTS_EQ(shared, c.in);
        EXPECT_TRUE(sharedFree.empty());
    }
}

}  // namespace
}  // namespace tess::testing
