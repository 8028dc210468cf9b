// The block-pair pass on whole circuits: net lines in, composites and net
// lines out.
#include <gtest/gtest.h>

#include "diagram/pairs/pairs.hpp"
#include "tests/support/pass_fixture.hpp"

namespace tess {
namespace {

using testing::expectComposite;
using testing::linesOf;

// One run of the block-pair pass: a label for failures, the net lines going in and expected coming
// out, the composites the pass must append in order, and composites to preload after the source
// composite.
struct FoldCase {
    const char* what;
    std::vector<std::string> in;
    std::vector<std::string> out;
    std::vector<CompositeRecord> built;       // in order; none: the pass returns 0
    // Preloaded records shift both the starting counter and the index of the first appended
    // record, so one preloaded 拟组件2 makes the pass name its first composite 拟组件3.
    std::vector<CompositeRecord> before = {};  // composites 2, 3 ... present at the start
};

// The record the pass should append.
CompositeRecord made(const char* name, const char* structure, double w, double h, const char* side) {
    // Every expected record gets 0.0 in its third field; the case gives the name, structure, the
    // two sizes and the side text in the record's field order.
    return {name, structure, 0.0, w, h, side};
}

// Builds the starting table, runs the pass once, and checks the return value, the appended records
// and the rewritten lines against the case.
void runFold(const FoldCase& c) {
    // Tags every failure below with the case's label, since each test loops over many cases.
    SCOPED_TRACE(c.what);
    NetLines lines = linesOf(c.in);
    CompositeTable table("compositeTable");
    // The source composite always comes first, so with no preloaded records the table holds one
    // record and the first new name is 拟组件2.
    table.append({"拟电源1", "", 0.0, 1.0, 1.0, ""});
    for (const CompositeRecord& r : c.before) table.append(r);
    // The counter starts equal to the table size; the pass advances it for each composite it
    // makes.
    int32_t counter = static_cast<int32_t>(table.size());
    // Table indices here start at 1 (the record loop reads table[first + k]), so first is the
    // index of the pass's first appended record.
    const long first = table.size() + 1;

    int result = reduceBlockPair(lines, table, counter);

    // The pass returns 1 whenever it folds anything, even when one call makes several composites,
    // as in the four-block case that builds two.
    EXPECT_EQ(result, c.built.empty() ? 0 : 1);
    // ASSERT rather than EXPECT, so the record loop below never indexes past the end of the table.
    ASSERT_EQ(table.size(), first - 1 + static_cast<long>(c.built.size()));
    // After the pass the counter must equal the table size, that is, the number of the last
    // composite made.
    EXPECT_EQ(counter, table.size());
    for (size_t k = 0; k < c.built.size(); ++k) expectComposite(table[first + k], c.built[k]);
    // A line the fold consumed stays in place as an empty string, so the expected output always
    // has exactly one entry per input line.
    EXPECT_TEXTS_EQ(lines, c.out);
}

// What the pass does as a whole: when it stops, which order of a pair wins,
// restarts after a fold.
TEST(ReduceBlockPair, Engine) {
    // Cases where nothing folds expect output identical to input and no records; the 〓 case shows
    // a composite made in the same call being paired again, so two records appear.
    const FoldCase cases[] = {
        {"no block", {"拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}, {"拟电源1∧|电阻1∧|", "电阻1∨|拟电源1∨|"}, {}},
        {"a single block",
         {"拟电源1∧|变阻器1○|", "变阻器1◎|电阻1∧|", "电阻1∨|变阻器1●|拟电源1∨|"},
         {"拟电源1∧|变阻器1○|", "变阻器1◎|电阻1∧|", "电阻1∨|变阻器1●|拟电源1∨|"},
         {}},
        {"a rule for both orders: the first-listed block is A (rule 0, straight)",
         {"变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|", "变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|"},
         {"拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|", "", ""},
         {made("拟组件2", "变阻器1◎η变阻器2◎", 3.0, 1.25, "左+右")}},
        {"rule 0 with the blocks listed the other way",
         {"变阻器2◎|拟电源1∨|", "变阻器1◎|拟电源1∧|", "变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|"},
         {"拟组件2∧|拟电源1∨|", "拟组件2∨|拟电源1∧|", "", ""},
         {made("拟组件2", "变阻器2◎η变阻器1◎", 3.0, 1.25, "左+右")}},
        {"rule 0 crosswise takes the side of its second alternative",
         {"变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|", "变阻器1○|变阻器2●|", "变阻器1●|变阻器2○|"},
         {"拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|", "", ""},
         {made("拟组件2", "变阻器1◎η变阻器2◎", 3.0, 1.25, "左+左")}},
        {"a rule for the second order only: (first, second) fires nothing, rule 403 for (second, first)",
         {"变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|", "变阻器2○|电阻1∧|", "变阻器1○|电阻1∨|电灯1∧|",
          "变阻器1●|变阻器2●|电灯1∨|"},
         {"拟组件2∨|拟电源1∧|", "拟组件2∧|拟电源1∨|", "", "", ""},
         {made("拟组件2", "变阻器2○┙电灯1∧┙电阻1∨┙变阻器1●", 3.0, 3.25, "左+左")}},
        {"four blocks fold into two composites in one call",
         {"拟电源1∧|变阻器1◎|", "变阻器1○|变阻器2○|", "变阻器1●|变阻器2●|", "变阻器2◎|变阻器3◎|",
          "变阻器3○|变阻器4○|", "变阻器3●|变阻器4●|", "变阻器4◎|拟电源1∨|"},
         {"拟电源1∧|拟组件2∧|", "", "", "拟组件2∨|拟组件3∧|", "", "", "拟组件3∨|拟电源1∨|"},
         {made("拟组件2", "变阻器1◎η变阻器2◎", 3.0, 1.25, "左+右"),
          made("拟组件3", "变阻器3◎η变阻器4◎", 3.0, 1.25, "左+右")}},
        {"a 〓 (rule 557) is a block again and pairs with a third block in the same call",
         {"变阻器1◎|变阻器2●|拟电源1∧|", "变阻器1○|变阻器2○|变阻器3○|", "变阻器1●|变阻器2◎|变阻器3●|",
          "变阻器3◎|拟电源1∨|"},
         {"拟组件3∧|拟电源1∧|", "", "", "拟组件3∨|拟电源1∨|"},
         {made("拟组件2", "变阻器1○〓变阻器2●", 1.75, 2.375, "左+左"),
          made("拟组件3", "拟组件2◎η变阻器3◎", 3.75, 2.625, "左+右")}},
        {"a junction with a third terminal is not paired; nothing else fits",
         {"变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|", "变阻器1○|变阻器2○|电阻1∧|",
          "变阻器1●|变阻器2●|"},
         {"变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|", "变阻器1○|变阻器2○|电阻1∧|",
          "变阻器1●|变阻器2●|"},
         {}},
    };
    // Each case builds its own lines and table in runFold, so the cases do not share state.
    for (const FoldCase& c : cases) runFold(c);
}

// The worked circuits of the rule classes.
TEST(ReduceBlockPair, Rules) {
    // The composite-part cases show sizes growing with the part: against the unit rule-17 result
    // of 3.5 by 2.0, a 3.0 by 1.5 link part gives 5.5 by 2.5, adding 2.0 to the width and 0.5 to
    // the height.
    const FoldCase cases[] = {
        {"rule 1",
         {"拟电源1∧|变阻器1○|", "变阻器1◎|变阻器2◎|", "变阻器1●|变阻器2●|", "变阻器2○|拟电源1∨|"},
         {"拟电源1∧|拟组件2∧|", "", "", "拟组件2∨|拟电源1∨|"},
         {made("拟组件2", "变阻器1○θ变阻器2○", 2.0, 1.125, "左+右")}},
        {"rule 17",
         {"拟电源1∧|变阻器1●|", "变阻器1○|变阻器2○|", "变阻器1◎|电阻1∧|", "电阻1∨|变阻器2◎|",
          "变阻器2●|拟电源1∨|"},
         {"拟电源1∧|拟组件2∧|", "", "", "", "拟组件2∨|拟电源1∨|"},
         {made("拟组件2", "变阻器1●ν电阻1∧ν变阻器2●", 3.5, 2.0, "右+左")}},
        {"rule 17 with a 〓 block taller than wide: its height, not its width, counts",
         {"拟电源1∧|拟组件2●|", "拟组件2○|变阻器2○|", "拟组件2◎|电阻1∧|", "电阻1∨|变阻器2◎|",
          "变阻器2●|拟电源1∨|"},
         {"拟电源1∧|拟组件3∧|", "", "", "", "拟组件3∨|拟电源1∨|"},
         {made("拟组件3", "拟组件2●ν电阻1∧ν变阻器2●", 4.25, 3.375, "右+左")},
         {made("拟组件2", "变阻器3○〓变阻器4●", 1.75, 2.375, "左+左")}},
        {"rule 17 with a composite link part: both its ends leave",
         {"拟电源1∧|变阻器1●|", "变阻器1○|变阻器2○|", "变阻器1◎|拟组件2∨|", "拟组件2∧|变阻器2◎|",
          "变阻器2●|拟电源1∨|"},
         {"拟电源1∧|拟组件3∧|", "", "", "", "拟组件3∨|拟电源1∨|"},
         {made("拟组件3", "变阻器1●ν拟组件2∨ν变阻器2●", 5.5, 2.5, "右+左")},
         {made("拟组件2", "电阻5∧-电阻6∧", 3.0, 1.5, "")}},
        {"rule 44: B● becomes the first end",
         {"拟电源1∧|变阻器1●|", "变阻器1○|变阻器2◎|", "变阻器1◎|电阻1∧|", "电阻1∨|变阻器2○|",
          "变阻器2●|拟电源1∨|"},
         {"拟电源1∧|拟组件2∨|", "", "", "", "拟组件2∧|拟电源1∨|"},
         {made("拟组件2", "变阻器2●ξ电阻1∨ξ变阻器1●", 3.5, 2.0, "右+左")}},
        {"the circuit of rule 44 with the blocks the other way (rule 34): the same composite",
         {"变阻器2●|拟电源1∨|", "变阻器1○|变阻器2◎|", "变阻器1◎|电阻1∧|", "电阻1∨|变阻器2○|",
          "拟电源1∧|变阻器1●|"},
         {"拟组件2∧|拟电源1∨|", "", "", "", "拟电源1∧|拟组件2∨|"},
         {made("拟组件2", "变阻器2●ξ电阻1∨ξ变阻器1●", 3.5, 2.0, "右+左")}},
        {"rule 49",
         {"拟电源1∧|变阻器1●|", "变阻器1◎|电阻1∧|", "电阻1∨|变阻器2◎|", "变阻器1○|电阻2∧|",
          "电阻2∨|变阻器2○|", "变阻器2●|拟电源1∨|"},
         {"拟电源1∧|拟组件2∧|", "", "", "", "", "拟组件2∨|拟电源1∨|"},
         {made("拟组件2", "变阻器1●σ电阻1∧σ电阻2∧σ变阻器2●", 3.5, 2.0, "右+左")}},
        {"rule 401",
         {"变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|", "变阻器1○|变阻器2○|电灯1∧|",
          "变阻器1●|变阻器2●|电灯1∨|"},
         {"拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|", "", ""},
         {made("拟组件2", "变阻器1○┐电灯1∧┐变阻器2●", 2.0, 3.25, "左+左")}},
        {"rule 401 with the lamp the other way about",
         {"变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|", "变阻器1○|变阻器2○|电灯1∨|",
          "变阻器1●|变阻器2●|电灯1∧|"},
         {"拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|", "", ""},
         {made("拟组件2", "变阻器1○┐电灯1∨┐变阻器2●", 2.0, 3.25, "左+左")}},
        {"rule 401 with the second block listed first",
         {"变阻器2◎|拟电源1∨|", "变阻器1◎|拟电源1∧|", "变阻器1○|变阻器2○|电灯1∧|",
          "变阻器1●|变阻器2●|电灯1∨|"},
         {"拟组件2∧|拟电源1∨|", "拟组件2∨|拟电源1∧|", "", ""},
         {made("拟组件2", "变阻器2○┐电灯1∧┐变阻器1●", 2.0, 3.25, "左+左")}},
        {"rule 402 (crossed), with a composite tie part",
         {"变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|", "变阻器1○|变阻器2●|拟组件2∧|",
          "变阻器1●|变阻器2○|拟组件2∨|"},
         {"拟组件3∧|拟电源1∧|", "拟组件3∨|拟电源1∨|", "", ""},
         {made("拟组件3", "变阻器1○┐拟组件2∧┐变阻器2○", 3.0, 3.75, "左+右")},
         {made("拟组件2", "电阻5∧-电阻6∧", 2.0, 1.5, "")}},
        {"rule 403, with the sliders wired together",
         {"变阻器1◎|变阻器2◎|拟电源1∧|", "变阻器1○|电阻1∧|", "电阻1∨|变阻器2○|电灯1∧|",
          "变阻器1●|变阻器2●|电灯1∨|", "拟电源1∨|电阻3∧|"},
         {"拟组件2∧|拟组件2∨|拟电源1∧|", "", "", "", "拟电源1∨|电阻3∧|"},
         {made("拟组件2", "变阻器1○┙电灯1∧┙电阻1∨┙变阻器2●", 3.0, 3.25, "左+左")}},
        {"rule 408: a tie part 3.0 wide between the hanging parts of both end posts of A",
         {"变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|", "变阻器1○|电阻1∧|", "变阻器1●|电阻2∧|",
          "电阻1∨|变阻器2●|拟组件2∧|", "电阻2∨|变阻器2○|拟组件2∨|"},
         {"拟组件3∧|拟电源1∧|", "拟组件3∨|拟电源1∨|", "", "", "", ""},
         {made("拟组件3", "变阻器1○┑拟组件2∧┑电阻1∨┑电阻2∧┑变阻器2○", 6.0, 3.25, "左+右")},
         {made("拟组件2", "电阻5∧-电阻6∧-电阻7∧", 3.0, 1.0, "")}},
        {"rule 411: a part hangs on each of the four end posts; all of them leave",
         {"变阻器1◎|拟电源1∧|", "变阻器2◎|拟电源1∨|", "变阻器1○|电阻1∧|", "变阻器1●|电阻2∧|",
          "变阻器2○|电阻3∧|", "变阻器2●|电阻4∧|", "电阻1∨|电阻3∨|电灯1∧|", "电阻2∨|电阻4∨|电灯1∨|"},
         {"拟组件2∧|拟电源1∧|", "拟组件2∨|拟电源1∨|", "", "", "", "", "", ""},
         {made("拟组件2", "变阻器1○┓电灯1∧┓电阻1∨┓电阻2∧┓电阻3∨┓电阻4∧┓变阻器2●", 4.0, 3.25, "左+左")}},
        {"a tie part to the source composite is none",
         {"变阻器1◎|电阻3∧|电阻4∧|", "变阻器2◎|电阻3∨|电阻4∨|", "变阻器1○|变阻器2○|拟电源1∧|",
          "变阻器1●|变阻器2●|拟电源1∨|"},
         {"变阻器1◎|电阻3∧|电阻4∧|", "变阻器2◎|电阻3∨|电阻4∨|", "变阻器1○|变阻器2○|拟电源1∧|",
          "变阻器1●|变阻器2●|拟电源1∨|"},
         {}},
    };
    // Same driver as the engine cases; each rule case is traced under its own label.
    for (const FoldCase& c : cases) runFold(c);
}

}  // namespace
}  // namespace tess
