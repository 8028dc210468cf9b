// Parts shorted on themselves and fans of parts hanging by one end.
#include <gtest/gtest.h>

#include <vector>

#include "model/diagram_passes.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

using testing::linesOf;
using testing::runDiagramPassCases;
// This is the opening record of every case's composite table, with 拟电源1 as the source composite on
// the lines.
const CompositeRecord SOURCE = testing::SOURCE_RECORD;

// The state comes from the given terminal's far end. A post mark ○ ◎ ● gives FAR_END_POST; a far
// end on no line or alone on its line gives FAR_END_FREE; a far end sharing a line with other
// items gives FAR_END_CONNECTED.
TEST(FarEndState, TellsPostsFreeEndsAndConnectedEnds) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        const char* terminal;
        int state;
    } cases[] = {
        {"a post, whatever the lines hold", {"变阻器1○|电灯1∧|"}, "变阻器1○", FAR_END_POST},
        {"the other end on no line", {"拟电源1∧|电灯1∧|"}, "电灯1∧", FAR_END_FREE},
        {"the other end alone on its line", {"电灯1∧|电阻1∧|", "电灯1∨|"}, "电灯1∧", FAR_END_FREE},
        {"the other end with other items", {"电阻1∨|电灯1∨|", "电灯1∧|"}, "电灯1∧", FAR_END_CONNECTED},
        {"the second end looks at the first", {"电灯1∧|电阻1∨|"}, "电灯1∨", FAR_END_CONNECTED},
        // "开关1∨" is the tail of "双掷开关1∨": whole items only.
        {"a switch's end is not found inside a double-throw switch's",
         {"双掷开关1∨|电阻1∧|", "拟电源1∧|开关1∧|"}, "开关1∧", FAR_END_FREE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(farEndState(linesOf(c.lines), c.terminal), c.state);
    }
}

// A part whose two ends sit on one line is replaced, where the pair stood, by a one-terminal
// composite written as its ∧ end followed by @. A line that held only the pair keeps the new end
// alone. Shorted parts are numbered in the order met, 拟组件3 then 拟组件4, after the 拟组件2 already in
// the table.
TEST(ReduceSelfLoop, FoldsEachPartShortedOnItself) {
    // This series composite shows that a shorted composite folds like any other part.
    const CompositeRecord chain{"拟组件2", "电阻1∧-电阻2∧", 0, 2, 1, "-"};
    runDiagramPassCases(reduceSelfLoop, {
        {"beside a lamp's end", {SOURCE}, {"拟电源1∧|电灯1∧|电阻1∧|电阻1∨|", "电灯1∨|拟电源1∨|"}, 1,
         {"拟电源1∧|电灯1∧|拟组件2∧|", "电灯1∨|拟电源1∨|"},
         {{"拟组件2", "电阻1∧@", 0, 1.25, 1.125, "@"}}},
        {"a node of its own", {SOURCE}, {"电阻1∨|电阻1∧|", "拟电源1∧|拟电源1∨|"}, 1,
         {"拟组件2∧|", "拟电源1∧|拟电源1∨|"}, {{"拟组件2", "电阻1∧@", 0, 1.25, 1.125, "@"}}},
        {"two in one call, numbered in order of appearance; a composite keeps its size",
         {SOURCE, chain}, {"拟电源1∧|拟组件2∨|拟组件2∧|", "电灯1∧|拟电源1∨|电灯1∨|"}, 1,
         {"拟电源1∧|拟组件3∧|", "拟组件4∧|拟电源1∨|"},
         {{"拟组件3", "拟组件2∧@", 0, 2.25, 1.125, "@"}, {"拟组件4", "电灯1∧@", 0, 1.25, 1.125, "@"}}},
        {"never the source composite", {SOURCE}, {"拟电源1∧|拟电源1∨|"}, 0, {"拟电源1∧|拟电源1∨|"},
         {}},
        // A plain text search found "开关1∧" inside "双掷开关1∧" and folded
        // the switch as shorted on itself.
        {"a switch beside a double-throw switch of the same number", {SOURCE},
         {"拟电源1∧|双掷开关1∧|开关1∨|", "双掷开关1∨|开关1∧|拟电源1∨|"}, 0,
         {"拟电源1∧|双掷开关1∧|开关1∨|", "双掷开关1∨|开关1∧|拟电源1∨|"}, {}},
    });
}

// Free-ended parts sharing a node with a connected item, here 开关1∨, become one composite written
// as each member followed by &, standing on that node. Posts and parts with a connected far end
// stay out. A member whose far end sits alone on its line empties that line. After each fold the
// sweep starts over, so the second fan becomes 拟组件4.
TEST(ReduceDanglingFan, FoldsPartsHangingOnOneNode) {
    const CompositeRecord looped{"拟组件2", "电阻1∧@", 0, 1.25, 1.125, "@"};
    runDiagramPassCases(reduceDanglingFan, {
        {"two lamps beside a switch's end", {SOURCE},
         {"拟电源1∧|开关1∧|拟电源1∨|", "开关1∨|电灯1∧|电灯2∨|"}, 1,
         {"拟电源1∧|开关1∧|拟电源1∨|", "开关1∨|拟组件2∧|"},
         {{"拟组件2", "电灯1∧&电灯2∨&", 0, 1.25, 2, "&"}}},
        {"two free parts alone on a node are no fan", {SOURCE}, {"电灯1∧|电灯2∧|"}, 0,
         {"电灯1∧|电灯2∧|"}, {}},
        {"a member's other end alone on its line empties that line", {SOURCE},
         {"开关1∨|电灯1∧|电灯2∧|", "电灯1∨|", "拟电源1∧|开关1∧|拟电源1∨|"}, 1,
         {"开关1∨|拟组件2∧|", "", "拟电源1∧|开关1∧|拟电源1∨|"},
         {{"拟组件2", "电灯1∧&电灯2∧&", 0, 1.25, 2, "&"}}},
        {"block posts and connected parts are no members", {SOURCE},
         {"变阻器1○|双掷开关1◎|电阻1∧|", "电阻1∨|拟电源1∨|"}, 0,
         {"变阻器1○|双掷开关1◎|电阻1∧|", "电阻1∨|拟电源1∨|"}, {}},
        {"a one-terminal composite joins; the sweep restarts after each fold", {SOURCE, looped},
         {"拟电源1∧|拟组件2∧|电灯1∧|电阻2∨|开关1∧|", "开关1∨|拟电源1∨|", "电灯2∧|电灯3∧|电灯4∨|"}, 1,
         {"拟电源1∧|拟组件3∧|开关1∧|", "开关1∨|拟电源1∨|", "拟组件4∧|"},
         {{"拟组件3", "拟组件2∧&电灯1∧&电阻2∨&", 0, 1.5, 3.125, "&"},
          {"拟组件4", "电灯2∧&电灯3∧&电灯4∨&", 0, 1.25, 3, "&"}}},
        // A plain text search found "开关1∨" inside "双掷开关1∨" and took the
        // switch's free end for a connected one.
        {"a switch beside a double-throw switch of the same number", {SOURCE},
         {"双掷开关1∨|电阻1∧|", "拟电源1∧|开关1∧|电灯1∧|双掷开关1∧|", "电阻1∨|拟电源1∨|"}, 1,
         {"双掷开关1∨|电阻1∧|", "拟电源1∧|拟组件2∧|双掷开关1∧|", "电阻1∨|拟电源1∨|"},
         {{"拟组件2", "开关1∧&电灯1∧&", 0, 1.25, 2, "&"}}},
    });
}

}  // namespace
}  // namespace tess
