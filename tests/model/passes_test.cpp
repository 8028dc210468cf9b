// The series, parallel, bridge and pruning passes on small net lists: the net
// lines they leave, the composites they append and the results they return.
#include "model/passes.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "model/globals.hpp"
#include "tests/support/bench_fixture.hpp"
#include "tests/support/gbk_printer.hpp"
#include "tests/support/nodal_solver.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

using testing::expectComposite;
using testing::linesOf;
using testing::tableOf;

// Parts and resistances that the cases of modes 1 and 2 fold.
void buildPassBench() {
    // The cases rely on the numbering this bench gives: 电阻1 to 电阻5 carry 10 to 50 ohms and 电阻8,
    // 电阻9 none, so the chain 电阻1-电阻2-电阻3 folds to 60 and 电阻1 beside 电阻2 to 10·20/30 ≈ 6.67.
    testing::buildBench(R"(
        电源
        电阻 resistance=10
        电阻 resistance=20
        电阻 resistance=30
        电阻 resistance=40
        电阻 resistance=50
        电阻 id=电阻8 resistance=0
        电阻 id=电阻9 resistance=0
        多用表
        双流表
        双流表
    )");
}

// The resistance of the bridge of the five resistances by nodal analysis
// (P 0, Q 1, M1 2, M2 3).
double nodalBridge(double a, double b, double c, double d, double e) {
    // Arms a to e run P–M1, M1–Q, M1–M2 (the cross arm), P–M2 and M2–Q, so nodalBridge(10, 20, 30,
    // 40, 50) is the expected value when 电阻1 to 电阻5 sit in those places.
    testing::NodalNetwork n(4);
    n.addResistor(0, 2, a);
    n.addResistor(2, 1, b);
    n.addResistor(2, 3, c);
    n.addResistor(0, 3, d);
    n.addResistor(3, 1, e);
    return testing::equivalentResistance(n, 0, 1);
}

using Pass = int (*)(NetLines&, int, CompositeTable&, int32_t&, int);

// One call of a pass: the mode and multimeter flag passed in, the composites present before, the
// net lines in and out, the expected return and the composites the call should append.
struct PassCase {
    const char* what;
    int mode;
    int asAmmeter;
    std::vector<CompositeRecord> before;  // composites already built
    std::vector<std::string> in;
    // Every case here expects 1 when anything was folded and 0 when nothing was, even when one
    // call appends several composites.
    int result;
    std::vector<std::string> out;
    // Compared in order against table positions before.size()+1 onward.
    std::vector<CompositeRecord> added;
};

void runCases(Pass pass, const std::vector<PassCase>& cases) {
    buildPassBench();
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.what);
        NetLines lines = linesOf(c.in);
        CompositeTable table = tableOf(c.before);
        // The counter starts at the number of composites already present, so a case holding only
        // SOURCE expects its first new composite to be named 拟组件2.
        int32_t counter = static_cast<int32_t>(c.before.size());
        EXPECT_EQ(pass(lines, c.mode, table, counter, c.asAmmeter), c.result);
        EXPECT_TEXTS_EQ(lines, c.out);
        // The table must grow by exactly the expected records; an extra or missing append fails
        // here before the records are compared.
        ASSERT_EQ(table.size(), static_cast<long>(c.before.size() + c.added.size()));
        // The pass must keep the counter equal to the table size, e.g. 1 + 1 = 2 after one fold
        // with SOURCE present.
        EXPECT_EQ(counter, table.size());
        // The table is one-based: with one composite before, added[0] is compared with table[2].
        for (size_t i = 0; i < c.added.size(); ++i)
            expectComposite(table[static_cast<long>(c.before.size() + i + 1)], c.added[i]);
    }
}

// The diagram's source composite, number 1 of every diagram.
const CompositeRecord SOURCE{"拟电源1", "*电源1∧*", 0, 3, 2, "*"};

// In the diagram cases a new composite gets widths and heights but resistance 0; in the other
// modes it gets a resistance and zero sizes, e.g. 20+30+40 = 90, then 10+90 = 100 in the second
// case.
TEST(ReduceSeries, FoldsChainsAsStated) {
    // Mode 3 leaves the resistance at 0, modes 1 to 3 the sizes.
    const CompositeRecord hanging{"拟组件2", "电灯1∧@", 0, 1.5, 2.5, "@"};
    // In the ammeter cases a plain resistor never joins a chain, and the multimeter joins only
    // when asAmmeter is 1; with 0 only the two ideal ammeters fold.
    runCases(reduceSeries, {
        {"diagram: the source composite is never a member", MODE_DIAGRAM, 0, {SOURCE},
         {"拟电源1∧|电阻1∧|", "电阻1∨|电阻2∧|", "电阻2∨|拟电源1∨|"}, 1,
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"},
         {{"拟组件2", "电阻1∧-电阻2∧", 0, 2, 1, "-"}}},
        {"a junction passed before it meets the chain waits for the next round", MODE_SOURCE_LOOP,
         0, {},
         {"电源1∧|电阻1∧|", "电阻3∨|电阻4∧|", "电阻1∨|电阻2∧|", "电阻2∨|电阻3∧|", "电阻4∨|电源1∨|"},
         1, {"电源1∧|拟组件2∧|", "拟组件2∨|电源1∨|"},
         {{"拟组件1", "电阻2∧-电阻3∧-电阻4∧", 90, 0, 0, "-"},
          {"拟组件2", "电阻1∧-拟组件1∧", 100, 0, 0, "-"}}},
        {"a part entered at its second end is written reversed", MODE_SOURCE_LOOP, 0, {},
         {"电源1∧|电阻1∧|", "电阻1∨|电阻2∨|", "电阻2∧|电阻3∨|", "电阻3∧|电源1∨|"}, 1,
         {"电源1∧|拟组件1∧|", "拟组件1∨|电源1∨|"},
         {{"拟组件1", "电阻1∧-电阻2∨-电阻3∨", 60, 0, 0, "-"}}},
        {"parts of no resistance add nothing", MODE_OHMMETER, 0, {},
         {"多用表1∧|电阻8∧|", "电阻8∨|电阻5∧|", "电阻5∨|电源1∧|", "电源1∨|多用表1∨|"}, 1,
         {"多用表1∧|拟组件1∧|", "拟组件1∨|多用表1∨|"},
         {{"拟组件1", "电阻8∧-电阻5∧-电源1∧", 50, 0, 0, "-"}}},
        {"both ends of one part on a junction start nothing", MODE_SOURCE_LOOP, 0, {},
         {"电阻1∧|电阻1∨|", "电源1∧|电源1∨|"}, 0, {"电阻1∧|电阻1∨|", "电源1∧|电源1∨|"}, {}},
        {"ammeters: a resistor never joins", MODE_AMMETER_CURRENTS, 0, {},
         {"理想电流表1∨|电阻1∧|", "电阻1∨|理想电流表1∧|"}, 0,
         {"理想电流表1∨|电阻1∧|", "电阻1∨|理想电流表1∧|"}, {}},
        {"ammeters: two ideal ammeters fold; the multimeter only as an ammeter",
         MODE_AMMETER_CURRENTS, 0, {},
         {"多用表1∨|理想电流表1∧|", "理想电流表1∨|理想电流表2∧|", "理想电流表2∨|电阻1∧|"}, 1,
         {"多用表1∨|拟组件1∧|", "拟组件1∨|电阻1∧|"},
         {{"拟组件1", "理想电流表1∧-理想电流表2∧", 0, 0, 0, "-"}}},
        {"ammeters: the multimeter on a current range joins", MODE_AMMETER_CURRENTS, 1, {},
         {"多用表1∨|理想电流表1∧|", "理想电流表1∨|电阻1∧|"}, 1,
         {"拟组件1∨|电阻1∧|"},
         {{"拟组件1", "多用表1∧-理想电流表1∧", 0, 0, 0, "-"}}},
        {"diagram: a junction holding a block post is never consumed", MODE_DIAGRAM, 0, {SOURCE},
         {"变阻器1○|电阻1∧|", "电阻1∨|电阻2∧|", "电阻2∨|变阻器1◎|", "变阻器1●|拟电源1∧|"}, 1,
         {"变阻器1○|拟组件2∧|", "拟组件2∨|变阻器1◎|", "变阻器1●|拟电源1∧|"},
         {{"拟组件2", "电阻1∧-电阻2∧", 0, 2, 1, "-"}}},
        {"diagram: sizes add along the chain, heights take the maximum", MODE_DIAGRAM, 0,
         {SOURCE, hanging},
         {"拟电源1∧|电阻1∧|电阻3∧|", "电阻1∨|电阻2∧|", "电阻2∨|拟组件2∧|", "电阻3∨|拟电源1∨|"},
         1, {"拟电源1∧|拟组件3∧|电阻3∧|", "电阻3∨|拟电源1∨|"},
         // The hanging composite has no "∨" on any line: the new composite
         // reaches past it and hangs by its first end.
         {{"拟组件3", "电阻1∧-电阻2∧-拟组件2∧", 0, 3.5, 2.5, "-"}}},
        {"separate chains fold in the order of their starting junctions", MODE_SOURCE_LOOP, 0, {},
         {"电源1∧|电阻4∧|电阻1∧|", "电阻3∨|电阻2∨|", "电阻1∨|电阻5∧|", "电阻4∨|电阻3∧|",
          "电阻5∨|电阻2∧|电源1∨|"},
         1, {"电源1∧|拟组件1∧|拟组件2∧|", "拟组件2∨|拟组件1∨|电源1∨|"},
         {{"拟组件1", "电阻4∧-电阻3∧-电阻2∨", 90, 0, 0, "-"},
          {"拟组件2", "电阻1∧-电阻5∧", 60, 0, 0, "-"}}},
        {"an isolated ring ends as one composite whose ends meet", MODE_SOURCE_LOOP, 0, {},
         {"电阻1∨|电阻2∧|", "电阻2∨|电阻3∧|", "电阻3∨|电阻1∧|"}, 1, {"拟组件1∨|拟组件1∧|"},
         {{"拟组件1", "电阻1∧-电阻2∧-电阻3∧", 60, 0, 0, "-"}}},
        {"a ring of two", MODE_DIAGRAM, 0, {SOURCE}, {"电阻1∨|电阻2∧|", "电阻2∨|电阻1∧|"}, 1,
         {"拟组件2∨|拟组件2∧|"}, {{"拟组件2", "电阻1∧-电阻2∧", 0, 2, 1, "-"}}},
        {"nothing to fold", MODE_SOURCE_LOOP, 0, {}, {}, 0, {}, {}},
    });
}

// The ring of four folds to one composite of 10+20+30+40 = 100 ohms whose two ends share a line;
// after that series, parallel and pruning each return 0 on it.
TEST(ReduceSeries, AnIsolatedRingFoldsOnceThenStays) {
    buildPassBench();
    NetLines lines = linesOf({"电阻1∨|电阻2∧|", "电阻2∨|电阻3∧|", "电阻3∨|电阻4∧|", "电阻4∨|电阻1∧|"});
    CompositeTable table("compositeTable");
    int32_t counter = 0;
    EXPECT_EQ(reduceSeries(lines, MODE_SOURCE_LOOP, table, counter), 1);
    EXPECT_EQ(reduceSeries(lines, MODE_SOURCE_LOOP, table, counter), 0);
    EXPECT_EQ(reduceParallel(lines, MODE_SOURCE_LOOP, table, counter), 0);
    FreeCircuitList free("freeCircuits");
    // Pruning keeps the line although it holds only the composite's own two ends.
    EXPECT_EQ(pruneDanglingParts(lines, MODE_SOURCE_LOOP, table, counter, free), 0);
    EXPECT_TEXTS_EQ(lines, (std::vector<std::string>{"拟组件1∨|拟组件1∧|"}));
    ASSERT_EQ(table.size(), 1);
    EXPECT_TEXT_EQ(table[1].structure, "电阻1∧-电阻2∧-电阻3∧-电阻4∧");
    EXPECT_EQ(table[1].resistance, 100);
}

// The head is the first member of a chain text and the tail the last, each with its end mark; for
// a text of one member the head is expected empty and the tail is the text itself.
TEST(ReduceSeries, ChainEnds) {
    EXPECT_TEXT_EQ(chainHead("电阻3∧-电阻1∧-电阻2∨"), "电阻3∧");
    EXPECT_TEXT_EQ(chainTail("电阻3∧-电阻1∧-电阻2∨"), "电阻2∨");
    EXPECT_TEXT_EQ(chainHead("电阻3∧"), "");
    EXPECT_TEXT_EQ(chainTail("電阻3∧"), "電阻3∧");
}

// Members with resistance combine as reciprocals: 10 and 20 give 10·20/30 ≈ 6.67, 10, 30 and 20
// give 1/(1/10+1/30+1/20) ≈ 5.45; a zero member beside 40 leaves 40, and a group of only zero
// members gives 0.
TEST(ReduceParallel, FoldsGroupsAsStated) {
    // Width 3 and height 2: the group comes out 4 wide when 拟组件2 follows 电阻1 in the structure text
    // and 3.5 when it precedes it, while the height 2+1 = 3 is the same both ways.
    const CompositeRecord wide{"拟组件2", "电阻6∧-电阻7∧", 0, 3, 2, "-"};
    // Unit parts give heights that add, 2 for two members and 3 for three, while the two diagram
    // widths are 2 and 2.5.
    runCases(reduceParallel, {
        {"diagram: members stand from the last found to the first", MODE_DIAGRAM, 0, {SOURCE},
         {"拟电源1∧|电阻1∧|电阻2∧|", "电阻1∨|电阻2∨|拟电源1∨|"}, 1,
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"},
         {{"拟组件2", "电阻2∧|电阻1∧|", 0, 2, 2, "|"}}},
        {"diagram: three unit parts", MODE_DIAGRAM, 0, {SOURCE},
         {"拟电源1∧|电阻1∧|电阻2∧|电阻3∨|", "电阻1∨|电阻3∧|电阻2∨|拟电源1∨|"}, 1,
         {"拟电源1∧|拟组件2∧|", "拟组件2∨|拟电源1∨|"},
         {{"拟组件2", "电阻3∨|电阻2∧|电阻1∧|", 0, 2.5, 3, "|"}}},
        {"diagram: the width depends on the members' order (3 then 1)", MODE_DIAGRAM, 0,
         {SOURCE, wide}, {"拟电源1∧|拟组件2∧|电阻1∧|", "拟组件2∨|电阻1∨|拟电源1∨|"}, 1,
         {"拟电源1∧|拟组件3∧|", "拟组件3∨|拟电源1∨|"},
         {{"拟组件3", "电阻1∧|拟组件2∧|", 0, 4, 3, "|"}}},
        {"diagram: the width depends on the members' order (1 then 3)", MODE_DIAGRAM, 0,
         {SOURCE, wide}, {"拟电源1∧|电阻1∧|拟组件2∧|", "拟组件2∨|电阻1∨|拟电源1∨|"}, 1,
         {"拟电源1∧|拟组件3∧|", "拟组件3∨|拟电源1∨|"},
         {{"拟组件3", "拟组件2∧|电阻1∧|", 0, 3.5, 3, "|"}}},
        {"diagram: block posts are never members", MODE_DIAGRAM, 0, {SOURCE},
         {"变阻器1○|电阻1∧|电阻2∧|拟电源1∧|", "变阻器1◎|电阻1∨|拟电源1∨|电阻2∨|"}, 1,
         {"变阻器1○|拟组件2∧|拟电源1∧|", "变阻器1◎|拟组件2∨|拟电源1∨|"},
         {{"拟组件2", "电阻2∧|电阻1∧|", 0, 2, 2, "|"}}},
        {"a member reached at its second end is written reversed", MODE_SOURCE_LOOP, 0, {},
         {"电源1∧|电阻1∧|电阻2∨|", "电阻2∧|电阻1∨|电源1∨|"}, 1,
         {"电源1∧|拟组件1∧|", "拟组件1∨|电源1∨|"},
         {{"拟组件1", "电阻2∨|电阻1∧|", 10.0 * 20 / 30, 0, 0, "|"}}},
        {"the source across the group is never a member", MODE_SOURCE_LOOP, 0, {},
         {"电源1∧|电阻1∧|电阻3∧|电阻2∧|", "电阻3∨|电阻1∨|电阻2∨|电源1∨|"}, 1,
         {"电源1∧|拟组件1∧|", "拟组件1∨|电源1∨|"},
         {{"拟组件1", "电阻2∧|电阻3∧|电阻1∧|", 1 / (1 / 10.0 + 1 / 30.0 + 1 / 20.0), 0, 0, "|"}}},
        {"the multimeter across the group is never a member", MODE_OHMMETER, 0, {},
         {"多用表1∧|电阻4∧|电阻5∧|", "多用表1∨|电阻4∨|电阻5∨|"}, 1,
         {"多用表1∧|拟组件1∧|", "多用表1∨|拟组件1∨|"},
         {{"拟组件1", "电阻5∧|电阻4∧|", 40.0 * 50 / 90, 0, 0, "|"}}},
        {"a member of no resistance is left out of the sum", MODE_OHMMETER, 0, {},
         {"多用表1∧|电阻4∧|电阻8∧|", "电阻8∨|电阻4∨|多用表1∨|"}, 1,
         {"多用表1∧|拟组件1∧|", "拟组件1∨|多用表1∨|"},
         {{"拟组件1", "电阻8∧|电阻4∧|", 40, 0, 0, "|"}}},
        {"a group of no resistance at all is a short (0 ohms)", MODE_SOURCE_LOOP, 0, {},
         {"电源1∧|电阻8∧|电阻9∧|", "电阻8∨|电阻9∨|电源1∨|"}, 1,
         {"电源1∧|拟组件1∧|", "拟组件1∨|电源1∨|"},
         {{"拟组件1", "电阻9∧|电阻8∧|", 0, 0, 0, "|"}}},
        {"ammeters: the resistor across them stays", MODE_AMMETER_CURRENTS, 0, {},
         {"电源1∧|理想电流表1∧|电阻1∧|理想电流表2∧|", "理想电流表2∨|电阻1∨|理想电流表1∨|电源1∨|"},
         1, {"电源1∧|拟组件1∧|电阻1∧|", "电阻1∨|拟组件1∨|电源1∨|"},
         {{"拟组件1", "理想电流表2∧|理想电流表1∧|", 0, 0, 0, "|"}}},
        {"ammeters: one ammeter and one resistor", MODE_AMMETER_CURRENTS, 0, {},
         {"电源1∧|拟组件5∧|电阻1∧|", "电阻1∨|拟组件5∨|电源1∨|"}, 0,
         {"电源1∧|拟组件5∧|电阻1∧|", "电阻1∨|拟组件5∨|电源1∨|"}, {}},
        {"two parts between junctions of two items are left", MODE_SOURCE_LOOP, 0, {},
         {"电阻1∧|电阻2∧|", "电阻1∨|电阻2∨|"}, 0, {"电阻1∧|电阻2∧|", "电阻1∨|电阻2∨|"}, {}},
        {"one part between two nodes is left", MODE_SOURCE_LOOP, 0, {},
         {"电源1∧|电阻1∧|电阻2∧|", "电阻1∨|电阻3∧|电源1∨|", "电阻2∨|电阻3∨|电阻4∧|"}, 0,
         {"电源1∧|电阻1∧|电阻2∧|", "电阻1∨|电阻3∧|电源1∨|", "电阻2∨|电阻3∨|电阻4∧|"}, {}},
        {"groups fold one after another; the search starts again at the first line",
         MODE_SOURCE_LOOP, 0, {},
         {"电源1∧|电阻1∧|电阻2∧|", "电阻1∨|电阻2∨|电阻3∧|电阻4∧|", "电阻3∨|电阻4∨|电源1∨|"}, 1,
         {"电源1∧|拟组件1∧|", "拟组件1∨|拟组件2∧|", "拟组件2∨|电源1∨|"},
         {{"拟组件1", "电阻2∧|电阻1∧|", 20.0 / 3, 0, 0, "|"},
          {"拟组件2", "电阻4∧|电阻3∧|", 30.0 * 40 / 70, 0, 0, "|"}}},
    });
}

// The folded bridge keeps its outer node lines in place and leaves the two inner node lines as
// empty strings, so the number of lines does not change.
TEST(ReduceBridge, FoldsBridgesAsStated) {
    // Two composites three high, 2 and 1.5 wide, in the places of 电阻1 and 电阻4; with unit parts in
    // the other arms the bridge measures 5 by 6 instead of 4 by 3.
    const CompositeRecord tall1{"拟组件2", "电阻6∧|电阻7∧|电阻9∧|", 0, 2, 3, "|"};
    const CompositeRecord tall2{"拟组件3", "电阻10∧|电阻11∧|电阻12∧|", 0, 1.5, 3, "|"};
    // P is the first line, Q the last, M1 and M2 the middle two; 电阻1 to 电阻5 take the places of
    // arms a to e of nodalBridge.
    const std::vector<std::string> diagramBridge = {"拟电源1∧|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电阻3∧|",
                                                    "电阻4∨|电阻5∧|电阻3∨|", "电阻2∨|电阻5∨|拟电源1∨|"};
    // Expected resistances come from nodalBridge rather than written numbers, so they follow the
    // arm order P–M1, M1–Q, M1–M2, P–M2, M2–Q.
    runCases(reduceBridge, {
        {"diagram: the five parts, unit sizes", MODE_DIAGRAM, 0, {SOURCE}, diagramBridge, 1,
         {"拟电源1∧|拟组件2∧|", "", "", "拟组件2∨|拟电源1∨|"},
         {{"拟组件2", "电阻1∧#电阻2∧#电阻3∧#电阻4∧#电阻5∧", 0, 4, 3, "#"}}},
        {"source loop: the resistance of the bridge", MODE_SOURCE_LOOP, 0, {},
         {"电源1∧|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电阻3∧|", "电阻4∨|电阻5∧|电阻3∨|",
          "电阻2∨|电阻5∨|电源1∨|"},
         1, {"电源1∧|拟组件1∧|", "", "", "拟组件1∨|电源1∨|"},
         {{"拟组件1", "电阻1∧#电阻2∧#电阻3∧#电阻4∧#电阻5∧", nodalBridge(10, 20, 30, 40, 50), 0,
           0, "#"}}},
        {"the order of the names decides which outer node is the first end", MODE_DIAGRAM, 0,
         {SOURCE},
         {"电阻2∨|电阻5∨|拟电源1∨|", "拟电源1∧|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电阻3∧|",
          "电阻4∨|电阻5∧|电阻3∨|"},
         1, {"拟组件2∧|拟电源1∨|", "拟电源1∧|拟组件2∨|", "", ""},
         {{"拟组件2", "电阻2∨#电阻1∨#电阻3∧#电阻5∨#电阻4∨", 0, 4, 3, "#"}}},
        {"ohmmeter: reversed arms are written by their terminals on the first side", MODE_OHMMETER,
         0, {},
         {"多用表1∧|电阻1∨|电阻4∧|", "电阻1∧|电阻2∨|电阻3∧|", "电阻5∨|电阻3∨|电阻4∨|",
          "电阻2∧|电阻5∧|多用表1∨|"},
         1, {"多用表1∧|拟组件1∧|", "", "", "拟组件1∨|多用表1∨|"},
         {{"拟组件1", "电阻1∨#电阻2∨#电阻3∧#电阻4∧#电阻5∨", nodalBridge(10, 20, 30, 40, 50), 0,
           0, "#"}}},
        {"diagram: tall rows", MODE_DIAGRAM, 0, {SOURCE, tall1, tall2},
         {"拟电源1∧|拟组件2∧|拟组件3∧|", "拟组件2∨|电阻2∧|电阻3∧|", "拟组件3∨|电阻5∧|电阻3∨|",
          "电阻2∨|电阻5∨|拟电源1∨|"},
         1, {"拟电源1∧|拟组件4∧|", "", "", "拟组件4∨|拟电源1∨|"},
         {{"拟组件4", "拟组件2∧#电阻2∧#电阻3∧#拟组件3∧#电阻5∧", 0, 5, 6, "#"}}},
        {"fewer than four lines", MODE_SOURCE_LOOP, 0, {},
         {"电源1∧|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电阻3∧|"}, 0,
         {"电源1∧|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电阻3∧|"}, {}},
        {"an outer node of four items waits", MODE_SOURCE_LOOP, 0, {},
         {"电源1∧|电阻1∧|电阻4∧|电阻8∧|", "电阻1∨|电阻2∧|电阻3∧|", "电阻4∨|电阻5∧|电阻3∨|",
          "电阻2∨|电阻5∨|电源1∨|电阻8∨|"},
         0,
         {"电源1∧|电阻1∧|电阻4∧|电阻8∧|", "电阻1∨|电阻2∧|电阻3∧|", "电阻4∨|电阻5∧|电阻3∨|",
          "电阻2∨|电阻5∨|电源1∨|电阻8∨|"},
         {}},
        {"the source never takes a role", MODE_SOURCE_LOOP, 0, {},
         {"电阻8∨|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电源1∧|", "电阻4∨|电阻5∧|电源1∨|",
          "电阻2∨|电阻5∨|电阻9∧|"},
         0,
         {"电阻8∨|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电源1∧|", "电阻4∨|电阻5∧|电源1∨|",
          "电阻2∨|电阻5∨|电阻9∧|"},
         {}},
        {"the source across a bridge is an outside item", MODE_SOURCE_LOOP, 0, {},
         {"电阻8∨|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电源1∧|", "电阻4∨|电阻5∧|电源1∨|",
          "电阻2∨|电阻5∨|电阻8∧|"},
         1, {"", "拟组件1∧|电源1∧|", "拟组件1∨|电源1∨|", ""},
         // The cross part is 电阻8 (0 ohms), between the nodes of no outside item.
         {{"拟组件1", "电阻2∧#电阻5∨#电阻8∧#电阻1∨#电阻4∧", nodalBridge(20, 50, 0, 10, 40), 0, 0,
           "#"}}},
        {"diagram: a block post is no terminal of an arm", MODE_DIAGRAM, 0, {SOURCE},
         {"拟电源1∧|变阻器1○|电阻4∧|", "变阻器1◎|电阻2∧|电阻3∧|", "电阻4∨|电阻5∧|电阻3∨|",
          "电阻2∨|电阻5∨|拟电源1∨|"},
         0,
         {"拟电源1∧|变阻器1○|电阻4∧|", "变阻器1◎|电阻2∧|电阻3∧|", "电阻4∨|电阻5∧|电阻3∨|",
          "电阻2∨|电阻5∨|拟电源1∨|"},
         {}},
        {"a bridge of no resistance in two arms stays finite", MODE_SOURCE_LOOP, 0, {},
         {"电源1∧|电阻1∧|电阻8∧|", "电阻1∨|电阻2∧|电阻3∧|", "电阻8∨|电阻9∧|电阻3∨|",
          "电阻2∨|电阻9∨|电源1∨|"},
         1, {"电源1∧|拟组件1∧|", "", "", "拟组件1∨|电源1∨|"},
         // D and E short P to Q.
         {{"拟组件1", "电阻1∧#电阻2∧#电阻3∧#电阻8∧#电阻9∧", 0, 0, 0, "#"}}},
    });
}

// The first bridge folds to 拟组件6; 电阻8 joins its Q to the P of a bridge built of the five
// composites, which folds to 拟组件7 in the same call.
TEST(ReduceBridge, TwoBridgesInOneCall) {
    buildPassBench();
    // Two bridges joined by 电阻8, the second one of composites, which stand
    // in the name list like any part.
    NetLines lines = linesOf({"电源1∧|电阻1∧|电阻4∧|", "电阻1∨|电阻2∧|电阻3∧|", "电阻4∨|电阻5∧|电阻3∨|",
                              "电阻2∨|电阻5∨|电阻8∧|", "电阻8∨|拟组件1∧|拟组件4∧|",
                              "拟组件1∨|拟组件2∧|拟组件3∧|", "拟组件4∨|拟组件5∧|拟组件3∨|",
                              "拟组件2∨|拟组件5∨|电源1∨|"});
    CompositeTable table("compositeTable");
    // Five composites with empty structures and 10 to 50 ohms; their stored resistance counts, so
    // the second bridge matches the first.
    for (int n = 1; n <= 5; ++n)
        table.append(CompositeRecord{"拟组件" + intToText(n), "", 10.0 * n, 0, 0, "-"});
    // The counter matches the five records, so the new composites are named 拟组件6 and 拟组件7.
    int32_t counter = 5;
    EXPECT_EQ(reduceBridge(lines, MODE_SOURCE_LOOP, table, counter), 1);
    EXPECT_TEXTS_EQ(lines, (std::vector<std::string>{"电源1∧|拟组件6∧|", "", "", "拟组件6∨|电阻8∧|",
                                                    "电阻8∨|拟组件7∧|", "", "", "拟组件7∨|电源1∨|"}));
    ASSERT_EQ(counter, 7);
    EXPECT_TEXT_EQ(table[7].structure, "拟组件1∧#拟组件2∧#拟组件3∧#拟组件4∧#拟组件5∧");
    EXPECT_NEAR(table[6].resistance, nodalBridge(10, 20, 30, 40, 50), 1e-12);
    EXPECT_NEAR(table[7].resistance, nodalBridge(10, 20, 30, 40, 50), 1e-12);
    // With no bridge left, a second call changes nothing and returns 0.
    EXPECT_EQ(reduceBridge(lines, MODE_SOURCE_LOOP, table, counter), 0);
}

TEST(PruneDanglingParts, PrunesAsStated) {
    struct Case {
        const char* what;
        int mode;
        int asAmmeter;
        std::vector<std::string> in;
        int result;
        std::vector<std::string> out;
        // Free circuits expected in the list: each removed terminal with its width and height; no
        // case outside diagram mode expects any.
        std::vector<FreeCircuit> free;
    };
    // Its sizes 1.5 by 2.5 are what a free circuit of 拟组件2 records, where a lamp records 1 by 1.
    const CompositeRecord hanging{"拟组件2", "电灯2∧@", 0, 1.5, 2.5, "@"};
    const std::vector<Case> cases = {
        {"diagram: a lamp wired at its first end only", MODE_DIAGRAM, 0,
         {"拟电源1∧|电灯1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}, 1,
         {"拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}, {{"电灯1∧", 1, 1}}},
        {"diagram: a composite present by its first end; its line goes", MODE_DIAGRAM, 0,
         {"拟组件2∧|", "拟电源1∧|拟电源1∨|"}, 1, {"拟电源1∧|拟电源1∨|"}, {{"拟组件2∧", 1.5, 2.5}}},
        {"diagram: the source composite stays, a lone item whose part is whole stays",
         MODE_DIAGRAM, 0, {"拟电源1∧|电阻1∧|", "电阻1∨|"}, 0, {"拟电源1∧|电阻1∧|", "电阻1∨|"}, {}},
        {"diagram: free circuits in the order the names appear", MODE_DIAGRAM, 0,
         {"拟电源1∧|电阻2∨|电阻1∧|", "电阻1∨|拟电源1∨|电灯1∨|"}, 1,
         {"拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}, {{"电阻2∨", 1, 1}, {"电灯1∨", 1, 1}}},
        {"diagram: a block in three-post use stays", MODE_DIAGRAM, 0,
         {"拟电源1∧|变阻器1○|", "变阻器1◎|拟电源1∨|", "变阻器1●|"}, 0,
         {"拟电源1∧|变阻器1○|", "变阻器1◎|拟电源1∨|", "变阻器1●|"}, {}},
        {"source loop: the source alone on a line stays; a resistor alone goes whole",
         MODE_SOURCE_LOOP, 0, {"电源1∧|", "电源1∨|电阻1∧|", "电阻1∨|"}, 1, {"电源1∧|", "电源1∨|"},
         {}},
        {"source loop: a removal that leaves a later lone terminal takes it too",
         MODE_SOURCE_LOOP, 0, {"电阻1∨|", "电阻1∧|电阻2∨|", "电阻2∧|电源1∧|电源1∨|"}, 1,
         {"电源1∧|电源1∨|"}, {}},
        {"source loop: a lone terminal on an earlier line waits for the next call",
         MODE_SOURCE_LOOP, 0, {"电阻1∧|电阻2∨|", "电阻1∨|", "电阻2∧|电源1∧|电源1∨|"}, 1,
         {"电阻2∨|", "电阻2∧|电源1∧|电源1∨|"}, {}},
        {"ohmmeter: the multimeter stays", MODE_OHMMETER, 0,
         {"多用表1∧|电阻1∧|", "多用表1∨|", "电阻1∨|电阻3∧|"}, 1,
         {"多用表1∧|电阻1∧|", "多用表1∨|", "电阻1∨|"}, {}},
        {"ammeters: the multimeter stays unless it counts as an ammeter", MODE_AMMETER_CURRENTS, 0,
         {"多用表1∧|", "理想电流表1∧|电阻1∧|", "多用表1∨|理想电流表2∧|", "电阻3∧|"}, 1,
         {"多用表1∧|", "电阻1∧|", "多用表1∨|", "电阻3∧|"}, {}},
        {"ammeters: the multimeter on a current range goes", MODE_AMMETER_CURRENTS, 1,
         {"多用表1∧|", "理想电流表1∧|电阻1∧|", "多用表1∨|拟组件3∧|"}, 1, {"电阻1∧|"}, {}},
        {"an empty line alone is dropped", MODE_SOURCE_LOOP, 0, {"电源1∧|电源1∨|", ""}, 1,
         {"电源1∧|电源1∨|"}, {}},
        {"no lines", MODE_DIAGRAM, 0, {}, 0, {}, {}},
    };
    // The bench is built once; each case then gets its own lines, table, counter and free list.
    buildPassBench();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NetLines lines = linesOf(c.in);
        // Every case starts from the same two composites with the counter at 2; pruning must
        // neither add composites nor move the counter.
        CompositeTable table = tableOf({SOURCE, hanging});
        int32_t counter = 2;
        FreeCircuitList free("freeCircuits");
        EXPECT_EQ(pruneDanglingParts(lines, c.mode, table, counter, free, c.asAmmeter), c.result);
        EXPECT_TEXTS_EQ(lines, c.out);
        EXPECT_EQ(free.items(), c.free);
        EXPECT_EQ(counter, 2);
        EXPECT_EQ(table.size(), 2);
        // Nothing is left to prune but what the one-item step finds later.
        if (c.mode == MODE_DIAGRAM) {
            EXPECT_EQ(pruneDanglingParts(lines, c.mode, table, counter, free, c.asAmmeter), 0);
        }
    }
}

// The list is replaced rather than extended, so "stale" is gone; the empty line gives nothing, x
// is not listed, and each name appears once, at its first occurrence.
TEST(ListPartNames, DistinctNamesInOrderOfFirstAppearance) {
    TextList names("partNames");
    names.append("stale");
    listPartNames(linesOf({"电阻2∨|拟组件3∧|", "", "电阻2∧|变阻器1○|x|", "拟组件3∨|变阻器1左∧|"}),
                  names);
    EXPECT_TEXTS_EQ(names, (std::vector<std::string>{"电阻2", "拟组件3", "变阻器1", "变阻器1左"}));
}

}  // namespace
}  // namespace tess
