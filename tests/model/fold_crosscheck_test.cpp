// Random networks of one source and resistors, built from series, parallel
// and bridge arrangements, folded by the shared passes until one part is left
// across the source. In every mode each structure text must lead through the
// network's own nodes; in modes 1 and 2 the resistance must be the network's
// resistance by nodal analysis. Mode 3 folds networks of ideal ammeters
// without bridges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model/globals.hpp"
#include "model/passes.hpp"
#include "tests/support/bench_fixture.hpp"
#include "tests/support/gbk_printer.hpp"
#include "tests/support/nodal_solver.hpp"

namespace tess {
namespace {

struct Resistor {
    int firstNode;  // the node of its "∧" terminal
    int secondNode;
    double ohms;
};

// Builds a random two-terminal network between two nodes: a resistor, a
// series chain, a parallel group or a bridge of such networks. A bridge is
// joined to the rest through one resistor on each side, so that each of its
// outer nodes holds exactly one outside terminal once its arms are folded.
class NetworkBuilder {
public:
    NetworkBuilder(unsigned seed, bool bridges) : bridges_(bridges), random_(seed) {}

    int nodeCount = 2;  // node 0 and node 1 are the source's terminals
    std::vector<Resistor> resistors;

    void build(int depth) { element(0, 1, depth, true); }

private:
    int newNode() { return nodeCount++; }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void resistor(int from, int to) {
        const double ohms = std::pow(10.0, std::uniform_real_distribution<double>(-1, 3)(random_));
        if (pick(2))
            resistors.push_back({from, to, ohms});
        else
            resistors.push_back({to, from, ohms});
    }

    void element(int from, int to, int depth, bool top = false) {
        const int kind = depth <= 0 || resistors.size() > 40 ? 0 : pick(10);
        if (kind < 3) {
            resistor(from, to);
        } else if (kind < 6) {
            const int n = 2 + pick(2);
            int at = from;
            for (int i = 1; i < n; ++i) {
                const int next = newNode();
                element(at, next, depth - 1);
                at = next;
            }
            element(at, to, depth - 1);
        } else if (kind < 8 || !bridges_) {
            const int n = 2 + pick(2);
            for (int i = 0; i < n; ++i) element(from, to, depth - 1);
        } else {
            // Directly across the source, no joining resistors are needed.
            int p = from, q = to;
            if (!top || pick(2)) {
                p = newNode();
                q = newNode();
                resistor(from, p);
                resistor(q, to);
            }
            const int m1 = newNode(), m2 = newNode();
            element(p, m1, depth - 1);
            element(m1, q, depth - 1);
            resistor(m1, m2);  // the cross part itself is one resistor
            element(p, m2, depth - 1);
            element(m2, q, depth - 1);
        }
    }

    bool bridges_;
    std::mt19937 random_;
};

// The nodes of a folded part's "∧" and "∨" ends in the network as built,
// read back from the structure texts: every member must stand where its
// written terminal says, so a member written by the wrong terminal or in the
// wrong place fails the check.
class EndsReader {
public:
    EndsReader(const NetworkBuilder& builder, const CompositeTable& table, std::string partWord)
        : builder_(builder), table_(table), partWord_(std::move(partWord)) {}

    std::pair<int, int> endsOf(const std::string& part) {
        const CompositeRecord* composite = compositeOf(part, table_);
        if (!composite) {
            const Resistor& r = builder_.resistors.at(std::stol(part.substr(partWord_.size())) - 1);
            return {r.firstNode, r.secondNode};
        }
        const std::string& s = composite->structure;
        if (composite->side == "-") {
            const TextList members = splitText(s, '-');
            for (long i = 1; i < members.size(); ++i)
                EXPECT_EQ(exitOf(members[i]), entryOf(members[i + 1])) << testing::gbkToUtf8(s);
            return {entryOf(members[1]), exitOf(members[members.size()])};
        }
        if (composite->side == "|") {
            const TextList members = splitText(s, '|');
            for (const std::string& m : members) {
                EXPECT_EQ(entryOf(m), entryOf(members[1])) << testing::gbkToUtf8(s);
                EXPECT_EQ(exitOf(m), exitOf(members[1])) << testing::gbkToUtf8(s);
            }
            return {entryOf(members[1]), exitOf(members[1])};
        }
        const TextList m = splitText(s, '#');
        EXPECT_EQ(m.size(), 5);
        EXPECT_TRUE(endsWith(m[3], "∧")) << testing::gbkToUtf8(s);
        const int p = entryOf(m[1]), m1 = exitOf(m[1]), m2 = exitOf(m[3]), q = exitOf(m[2]);
        EXPECT_EQ(entryOf(m[2]), m1) << testing::gbkToUtf8(s);
        EXPECT_EQ(entryOf(m[3]), m1) << testing::gbkToUtf8(s);
        EXPECT_EQ(entryOf(m[4]), p) << testing::gbkToUtf8(s);
        EXPECT_EQ(exitOf(m[4]), m2) << testing::gbkToUtf8(s);
        EXPECT_EQ(entryOf(m[5]), m2) << testing::gbkToUtf8(s);
        EXPECT_EQ(exitOf(m[5]), q) << testing::gbkToUtf8(s);
        return {p, q};
    }

private:
    // The node at the written terminal of a member, and at its other end.
    int entryOf(const std::string& terminal) {
        const auto ends = endsOf(partNameOf(terminal));
        return endsWith(terminal, "∧") ? ends.first : ends.second;
    }
    int exitOf(const std::string& terminal) { return entryOf(otherEnd(terminal)); }

    const NetworkBuilder& builder_;
    const CompositeTable& table_;
    std::string partWord_;  // the parts are this word and their number
};

struct FoldCase {
    int mode;
    std::string source;    // the part across the network, never folded
    std::string partWord;  // the parts of the network: 电阻1, 电阻2, ...
};

void PrintTo(const FoldCase& fold, std::ostream* os) { *os << "mode " << fold.mode; }

class FoldCrossCheck : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldCrossCheck, FoldsToOnePartThatMatchesTheNetwork) {
    const FoldCase fold = GetParam();
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        // The ammeter currents fold no bridges.
        NetworkBuilder builder(seed, fold.mode != MODE_AMMETER_CURRENTS);
        builder.build(4);

        // The bench of modes 1 and 2: 电阻1 to 电阻n with their resistances.
        std::string bench;
        for (const Resistor& r : builder.resistors)
            bench += "电阻 resistance=" + realToText(r.ohms) + "\n";
        testing::buildBench(bench);
        ASSERT_EQ(componentTable.size(), static_cast<long>(builder.resistors.size()));

        // The net lines, items and lines in a random order.
        std::vector<std::vector<std::string>> nodes(builder.nodeCount);
        nodes[0].push_back(fold.source + "∧");
        nodes[1].push_back(fold.source + "∨");
        for (size_t i = 0; i < builder.resistors.size(); ++i) {
            const std::string id = fold.partWord + intToText(static_cast<long>(i + 1));
            nodes[builder.resistors[i].firstNode].push_back(id + "∧");
            nodes[builder.resistors[i].secondNode].push_back(id + "∨");
        }
        std::mt19937 shuffle(seed);
        for (auto& items : nodes) std::shuffle(items.begin(), items.end(), shuffle);
        std::shuffle(nodes.begin(), nodes.end(), shuffle);
        NetLines lines("netLines");
        for (const auto& items : nodes) {
            std::string line;
            for (const std::string& item : items) line += item + "|";
            lines.append(line);
        }

        CompositeTable table("compositeTable");
        int32_t counter = 0;
        if (fold.mode == MODE_DIAGRAM) {
            table.append(CompositeRecord{SOURCE_COMPOSITE, "*电源1∧*", 0, 3, 2, "*"});
            counter = 1;
        }
        FreeCircuitList free("freeCircuits");
        for (int round = 0;; ++round) {
            ASSERT_LT(round, 1000) << "the passes never settle";
            int changed = reduceSeries(lines, fold.mode, table, counter);
            changed |= reduceParallel(lines, fold.mode, table, counter);
            if (!changed && fold.mode != MODE_AMMETER_CURRENTS)
                changed = reduceBridge(lines, fold.mode, table, counter);
            changed |= pruneDanglingParts(lines, fold.mode, table, counter, free);
            if (!changed) break;
        }
        EXPECT_TRUE(free.empty());

        // One part is left across the source.
        ASSERT_EQ(lines.size(), 2) << testing::listToUtf8(lines.items());
        TextList first = netItems(lines[1]);
        TextList second = netItems(lines[2]);
        ASSERT_EQ(first.size(), 2);
        ASSERT_EQ(second.size(), 2);
        const std::string& a = partNameOf(first[1]) == fold.source ? first[2] : first[1];
        const std::string& b = partNameOf(second[1]) == fold.source ? second[2] : second[1];
        ASSERT_EQ(partNameOf(a), partNameOf(b));
        ASSERT_EQ(otherEnd(a), b);
        // The folded part's "∧" end lies on the source's "∧" node (node 0)
        // when a is its "∧" terminal and a shares the first line with the
        // source's "∧".
        {
            const bool sourceFirstOnLine1 = netHasItem(lines[1], fold.source + "∧");
            const bool aIsFirstEnd = endsWith(a, "∧");
            const std::pair<int, int> expectedEnds =
                sourceFirstOnLine1 == aIsFirstEnd ? std::pair{0, 1} : std::pair{1, 0};
            EndsReader reader(builder, table, fold.partWord);
            EXPECT_EQ(reader.endsOf(partNameOf(a)), expectedEnds);
        }
        if (fold.mode == MODE_DIAGRAM || fold.mode == MODE_AMMETER_CURRENTS) continue;

        const std::string folded = partNameOf(a);
        const CompositeRecord* composite = compositeOf(folded, table);
        const double r = composite ? composite->resistance : componentById(folded).resistance;

        testing::NodalNetwork network(builder.nodeCount);
        for (size_t i = 0; i < builder.resistors.size(); ++i)
            network.addResistor(builder.resistors[i].firstNode, builder.resistors[i].secondNode,
                                componentTable[static_cast<long>(i + 1)].resistance);
        const double expected = testing::equivalentResistance(network, 0, 1);
        ASSERT_NEAR(r, expected, 1e-9 * expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, FoldCrossCheck,
                         ::testing::Values(FoldCase{MODE_SOURCE_LOOP, "电源1", "电阻"},
                                           FoldCase{MODE_OHMMETER, "多用表1", "电阻"},
                                           FoldCase{MODE_AMMETER_CURRENTS, "电源1", "理想电流表"},
                                           FoldCase{MODE_DIAGRAM, SOURCE_COMPOSITE, "电阻"}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

}  // namespace
}  // namespace tess
