// Equivalent resistance of structure texts and the bridge arithmetic, checked
// against a plain nodal analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "model/globals.hpp"
#include "model/passes.hpp"
#include "tests/support/bench_fixture.hpp"
#include "tests/support/gbk_printer.hpp"
#include "tests/support/nodal_solver.hpp"

namespace tess {
namespace {

using testing::NodalNetwork;

TEST(EquivalentResistance, OfStructureTexts) {
    testing::buildBench(R"(
        电阻 resistance=100
        电阻 resistance=50
        电阻 resistance=0
        电阻 resistance=100
        电阻 resistance=1e-8
        电阻 resistance=37
        电阻 resistance=100
        电阻 resistance=100
        变阻器 resistance=50 state=30
    )");
    CompositeTable table("compositeTable");
    // A composite's stored resistance counts, not its structure.
    table.append(CompositeRecord{"拟组件1", "电阻1∧-电阻2∧", 7, 0, 0, "-"});
    struct Case {
        std::string structure;
        double ohms;
    };
    const std::vector<Case> cases = {
        {"电阻1∧-电阻2∨", 150},
        {"电阻1∧-电阻3∧", 100},
        {"电阻1∧-电阻5∧", 100},  // 1e-8 ohms is no resistance
        {"电阻1∧|电阻4∨|", 50},
        {"电阻1∧|电阻3∧|", 100},  // a member of no resistance is left out
        {"电阻3∧|电阻5∨|", 0},    // all members without resistance: a short
        {"变阻器1左∧-电阻3∧", 15},
        {"变阻器1右∨-电阻3∧", 35},
        {"变阻器1左∧|变阻器1右∧|", 15.0 * 35 / 50},
        {"拟组件1∧-电阻2∧", 57},
        {"电阻99∧-电阻1∧", 100},  // a name that nothing carries is 0
        {"电阻1∧#电阻4∧#电阻6∧#电阻7∧#电阻8∧", 100},  // balanced bridge
        {"电阻1∧-电阻2∧|", 0},                         // no structure of one kind
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::gbkToUtf8(c.structure));
        const double r = equivalentResistance(table, c.structure);
        EXPECT_NEAR(r, c.ohms, 1e-12 * (1 + c.ohms));
    }
}

// The bridge of the arms as a nodal network: P 0, Q 1, M1 2, M2 3, with u
// across P and Q. Arms of no resistance become ammeters, as long as they do
// not close a loop of such arms (whose current would be undetermined and
// which carries no voltage).
struct NodalBridge {
    NodalNetwork network{4};
    int arm[5] = {-1, -1, -1, -1, -1};
    bool shorted = false;  // P and Q joined by arms of no resistance
    double resistance = 0;

    NodalBridge(const double (&ohms)[5], double u) {
        static constexpr int FROM[5] = {0, 2, 2, 0, 3};
        static constexpr int TO[5] = {2, 1, 3, 3, 1};
        int parent[4] = {0, 1, 2, 3};
        auto root = [&](int n) {
            while (parent[n] != n) n = parent[n];
            return n;
        };
        for (int k = 0; k < 5; ++k) {
            if (ohms[k] > 0) {
                arm[k] = network.addResistor(FROM[k], TO[k], ohms[k]);
            } else if (root(FROM[k]) != root(TO[k])) {
                parent[root(FROM[k])] = root(TO[k]);
                arm[k] = network.addAmmeter(FROM[k], TO[k]);
            }
        }
        shorted = root(0) == root(1);
        resistance = testing::equivalentResistance(network, 0, 1);
        if (!shorted) {
            network.addSource(1, 0, u);
            EXPECT_TRUE(network.solve(1));
        }
    }
    double voltage(int k) const { return arm[k] < 0 ? 0.0 : network.voltage(arm[k]); }
};

TEST(SolveBridge, BalancedBridge) {
    double v[5];
    EXPECT_NEAR(solveBridge(100, 100, 37, 100, 100, 10, v[0], v[1], v[2], v[3], v[4]), 100, 1e-12);
    EXPECT_NEAR(v[2], 0, 1e-12);
    for (int k : {0, 1, 3, 4}) EXPECT_NEAR(v[k], 5, 1e-12);
    EXPECT_NEAR(solveBridge(100, 100, 0, 100, 100, 10, v[0], v[1], v[2], v[3], v[4]), 100, 1e-12);
}

TEST(SolveBridge, WithoutVoltageWritesZeros) {
    double v[5] = {1, 1, 1, 1, 1};
    const double r = solveBridge(10, 20, 30, 40, 50, 0.0, v[0], v[1], v[2], v[3], v[4]);
    EXPECT_NEAR(r, NodalBridge({10, 20, 30, 40, 50}, 1).resistance, 1e-12);
    for (double x : v) EXPECT_EQ(x, 0.0);
}

TEST(SolveBridge, AgreesWithNodalAnalysisOnRandomBridges) {
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> exponent(-2, 4);
    std::uniform_real_distribution<double> volts(-20, 20);
    for (int trial = 0; trial < 2000; ++trial) {
        double ohms[5];
        for (double& r : ohms) r = std::pow(10.0, exponent(random));
        const double u = volts(random);
        double v[5];
        const double r = solveBridge(ohms[0], ohms[1], ohms[2], ohms[3], ohms[4], u, v[0], v[1],
                                     v[2], v[3], v[4]);
        const NodalBridge nodal(ohms, u);
        ASSERT_NEAR(r, nodal.resistance, 1e-9 * nodal.resistance) << "trial " << trial;
        for (int k = 0; k < 5; ++k)
            ASSERT_NEAR(v[k], nodal.voltage(k), 1e-9 * std::fabs(u))
                << "trial " << trial << " arm " << k;
    }
}

// Every choice of arms without resistance, with the other arms random: the
// closed form divides by zero for some of them; the answer must still be the
// network's, and finite.
TEST(SolveBridge, ArmsWithoutResistance) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> ohmsOf(1, 100);
    for (int trial = 0; trial < 20; ++trial) {
        for (int zeros = 1; zeros < 32; ++zeros) {
            double ohms[5];
            for (int k = 0; k < 5; ++k) ohms[k] = (zeros >> k & 1) ? 0.0 : ohmsOf(random);
            const double u = 12;
            double v[5];
            const double r = solveBridge(ohms[0], ohms[1], ohms[2], ohms[3], ohms[4], u, v[0],
                                         v[1], v[2], v[3], v[4]);
            const NodalBridge nodal(ohms, u);
            SCOPED_TRACE(::testing::Message() << "zero arms " << zeros);
            ASSERT_NEAR(r, nodal.resistance, 1e-9 * (1 + nodal.resistance));
            for (int k = 0; k < 5; ++k) {
                ASSERT_TRUE(std::isfinite(v[k]));
                // With P and Q shorted together there is no voltage to share.
                if (!nodal.shorted) {
                    ASSERT_NEAR(v[k], nodal.voltage(k), 1e-9 * u) << "arm " << k;
                }
            }
        }
    }
}

TEST(NodalNetwork, SourceLoopWithAmmeter) {
    // 6 V with 1 ohm inside, 2 ohms outside, an ammeter closing the loop.
    NodalNetwork n(3);
    const int source = n.addSource(0, 1, 6, 1);
    const int resistor = n.addResistor(1, 2, 2);
    const int ammeter = n.addAmmeter(2, 0);
    ASSERT_TRUE(n.solve(0));
    EXPECT_NEAR(n.current(source), 2, 1e-12);
    EXPECT_NEAR(n.current(resistor), 2, 1e-12);
    EXPECT_NEAR(n.current(ammeter), 2, 1e-12);
    EXPECT_NEAR(n.potential(1), 4, 1e-12);
    EXPECT_NEAR(n.voltage(resistor), 4, 1e-12);
    // Seen from the resistor's ends, the source is its 1 ohm inside.
    EXPECT_NEAR(testing::equivalentResistance(n, 1, 2), 2.0 / 3, 1e-12);
    EXPECT_EQ(testing::equivalentResistance(n, 2, 0), 0.0);
    NodalNetwork apart(4);
    apart.addResistor(0, 1, 5);
    apart.addResistor(2, 3, 5);
    EXPECT_TRUE(std::isinf(testing::equivalentResistance(apart, 0, 2)));
    EXPECT_NEAR(testing::equivalentResistance(apart, 0, 1), 5, 1e-12);
}

}  // namespace
}  // namespace tess
