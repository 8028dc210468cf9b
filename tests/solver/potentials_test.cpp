/*
 * Checks distributePotentials, which takes a named composite or leaf with its end potentials and
 * current and appends one result per leaf part, walking series "-", parallel "|" and bridge "#"
 * records. It also checks resistanceOfName, which turns a name into ohms. Each case builds a bench
 * from text, fills a CompositeTable, runs the walk into an ElementResults list and compares that
 * list, in order, with the expected leaves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/model.hpp"
#include "solver/solver.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

struct Expected {
    std::string name;
    double first, second, current;
};

// Compares position by position, with results indexed from 1 and expected from 0, to an absolute
// 1e-12; the walk tag must be 1, the tag each call in the table test passes.
void expectResults(const ElementResults& results, const std::vector<Expected>& expected) {
    ASSERT_EQ(results.size(), static_cast<long>(expected.size()));
    for (long i = 1; i <= results.size(); ++i) {
        const Expected& e = expected[i - 1];
        SCOPED_TRACE(testing::gbkToUtf8(e.name));
        EXPECT_TEXT_EQ(results[i].partName, e.name);
        EXPECT_NEAR(results[i].firstEndPotential, e.first, 1e-12);
        EXPECT_NEAR(results[i].secondEndPotential, e.second, 1e-12);
        EXPECT_NEAR(results[i].current, e.current, 1e-12);
        EXPECT_EQ(results[i].walkTag, 1);
    }
}

TEST(DistributePotentials, WalksSeriesParallelAndBridge) {
    struct Case {
        const char* what;
        std::string bench;
        std::vector<CompositeRecord> composites;
        std::string name;
        double first, second, current;
        std::vector<Expected> expected;
    };
    // 10 and 20 Ω make the 30 Ω series. At 0.2 A, 电阻1 drops 2 V (6 to 4) and 电阻2 drops 4 V (4 to
    // 0). A member written "∨" gets its ends swapped and its current negated.
    const std::string twoResistors = "电阻 resistance=10\n电阻 resistance=20\n";
    // Four equal arms put both middles at 5 V, so the cross 电阻3 sees 5 to 5 and carries nothing;
    // the whole is 200 ∥ 200 = 100 Ω.
    const std::string fiveResistors =
        "电阻\n电阻\n电阻 resistance=37\n电阻\n电阻\n";  // 100 Ω but the cross part
    // Results follow the member order of the record text, not bench order. In the nested case,
    // 电阻3's 5 Ω takes 5 V of 35/3, leaving 20/3 V for 1/3 A in 20 Ω and 2/3 A in 10 Ω. The
    // rheostat's left half is 30% of 50 Ω, so 3 V drives 0.2 A.
    const std::vector<Case> cases = {
        {"series, both forwards", twoResistors, {{"拟组件1", "电阻1∧-电阻2∧", 30, 0, 0, "-"}},
         "拟组件1", 6, 0, 0.2, {{"电阻1", 6, 4, 0.2}, {"电阻2", 4, 0, 0.2}}},
        {"series, second reversed", twoResistors, {{"拟组件1", "电阻1∧-电阻2∨", 30, 0, 0, "-"}},
         "拟组件1", 6, 0, 0.2, {{"电阻1", 6, 4, 0.2}, {"电阻2", 0, 4, -0.2}}},
        {"parallel, last found first", twoResistors,
         {{"拟组件1", "电阻2∧|电阻1∨|", 20.0 / 3, 0, 0, "|"}}, "拟组件1", 6, 0, 0.9,
         {{"电阻2", 6, 0, 0.3}, {"电阻1", 0, 6, -0.6}}},
        {"balanced bridge", fiveResistors,
         {{"拟组件1", "电阻1∧#电阻2∧#电阻3∧#电阻4∧#电阻5∧", 100, 0, 0, "#"}}, "拟组件1", 10, 0, 0.1,
         {{"电阻1", 10, 5, 0.05},
          {"电阻2", 5, 0, 0.05},
          {"电阻3", 5, 5, 0},
          {"电阻4", 10, 5, 0.05},
          {"电阻5", 5, 0, 0.05}}},
        {"nested: a series member that is a parallel group", twoResistors + "电阻 resistance=5\n",
         {{"拟组件1", "电阻2∧|电阻1∧|", 20.0 / 3, 0, 0, "|"},
          {"拟组件2", "电阻3∨-拟组件1∧", 5 + 20.0 / 3, 0, 0, "-"}},
         "拟组件2", 35.0 / 3, 0, 1, {{"电阻3", 20.0 / 3, 35.0 / 3, -1}, {"电阻2", 20.0 / 3, 0, 1.0 / 3},
                                 {"电阻1", 20.0 / 3, 0, 2.0 / 3}}},
        {"a rheostat half is a leaf of its own", "变阻器 resistance=50 state=30\n", {}, "变阻器1左",
         3, 0, 0.2, {{"变阻器1左", 3, 0, 0.2}}},
        {"a single part", twoResistors, {}, "电阻2", 0, 4, -0.2, {{"电阻2", 0, 4, -0.2}}},
    };
    // Each case gets a fresh bench, table and result list, so no case sees another's records.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::buildBench(c.bench);
        CompositeTable table("composites");
        for (const CompositeRecord& record : c.composites) table.append(record);
        ElementResults results("results");
        distributePotentials(table, c.name, c.first, c.second, c.current, 1, results);
        expectResults(results, c.expected);
    }
}

// A part without resistance (from a file; the dialog refuses it) in a chain
// carries the chain's current instead of 0 / 0.
TEST(DistributePotentials, PartWithoutResistanceCarriesTheChainCurrent) {
    // Two 0 Ω parts: 电阻1 in series with 电阻2's 10 Ω, and 电阻3 alone across that chain.
    testing::buildBench("电阻 resistance=0\n电阻 resistance=10\n电阻 resistance=0\n");
    CompositeTable table("composites");
    table.append({"拟组件1", "电阻1∧-电阻2∧", 10, 0, 0, "-"});
    table.append({"拟组件2", "拟组件1∧|电阻3∧|", 10, 0, 0, "|"});
    ElementResults results("results");
    distributePotentials(table, "拟组件2", 6, 0, 0.6, 0, results);
    ASSERT_EQ(results.size(), 3);
    EXPECT_DOUBLE_EQ(results[1].current, 0.6);  // in series with 10 Ω
    EXPECT_DOUBLE_EQ(results[2].current, 0.6);
    EXPECT_DOUBLE_EQ(results[3].current, 0.0);  // its share of a parallel group is unknown
    // The 0 Ω parts must not produce infinite or NaN potentials.
    for (const ElementResult& r : results)
        EXPECT_TRUE(std::isfinite(r.firstEndPotential) && std::isfinite(r.secondEndPotential));

    ElementResults alone("results");
    // Asked for a leaf directly, the walk keeps the current it was given, even with no voltage
    // across 0 Ω.
    distributePotentials(table, "电阻1", 0, 0, -2.5, 0, alone);
    EXPECT_DOUBLE_EQ(alone[1].current, -2.5);
}

// Composites read the stored table value, rheostat halves split the coil at the slider (30% of 50
// Ω: 15 left, 35 right), and an unknown id gives 0.
TEST(ResistanceOfName, CompositePartOrRheostatHalf) {
    testing::buildBench("变阻器 resistance=50 state=30\n电阻 resistance=7\n");
    CompositeTable table("composites");
    table.append({"拟组件1", "电阻1∧-变阻器1左∧", 22, 0, 0, "-"});
    EXPECT_DOUBLE_EQ(resistanceOfName("拟组件1", table), 22);
    EXPECT_DOUBLE_EQ(resistanceOfName("变阻器1左", table), 15);
    EXPECT_DOUBLE_EQ(resistanceOfName("变阻器1右", table), 35);
    EXPECT_DOUBLE_EQ(resistanceOfName("变阻器1", table), 50);
    EXPECT_DOUBLE_EQ(resistanceOfName("电阻1", table), 7);
    EXPECT_DOUBLE_EQ(resistanceOfName("电阻9", table), 0);
}

}  // namespace
}  // namespace tess
