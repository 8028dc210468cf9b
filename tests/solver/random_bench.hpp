// Random benches of series, parallel and bridge networks on one source with
// internal resistance, or between the probe tips of the multimeter on a
// resistance range, each described twice: as a bench for buildBench and as
// the same network for the nodal solver. Used by the solver's cross-check and
// its benchmark.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/nodal_solver.hpp"

namespace tess::testing {

struct RandomBench {
    // The leaf a result names (a part id, or a rheostat half), with the nodes
    // of its "∧" and "∨" terminals and its branch in the nodal network.
    struct Leaf {
        std::string name;
        int firstNode = 0;
        int secondNode = 0;
        int branch = 0;
    };

    // An ideal meter: its id, the nodes of its "∧" and "∨" terminals and, for
    // an ammeter, its branch (a zero-volt source from its "∧" node to its "∨"
    // node); -1 for a voltmeter.
    struct Meter {
        std::string id;
        int firstNode = 0;
        int secondNode = 0;
        int branch = -1;
    };

    std::string description;  // for buildBench
    // Node 0 is the source's "∨" pole, or the multimeter's probe tip "多用表1∧".
    NodalNetwork network = NodalNetwork(0);
    // The source, from its "∨" node to its "∧" node; or the multimeter's
    // battery from probe 1 to probe 2.
    int sourceBranch = 0;
    double emf = 0;
    std::vector<Leaf> leaves;
    std::vector<Meter> meters;
    // Meters hanging from a node by one post, the other post leading
    // nowhere: no current can pass them.
    std::vector<std::string> deadMeters;
    // Meters between the middles of two dividers whose arms stand in one
    // ratio as typed: no voltage across them, no current through them.
    std::vector<std::string> balancedMeters;
    // Meters between the middles of such dividers, one arm off by a hair:
    // they read what passes, however little.
    std::vector<std::string> nearlyBalancedMeters;
    // A bench measured by the multimeter: its range, and the network between
    // the probe tips without the battery.
    int multimeterState = 0;
    NodalNetwork measured = NodalNetwork(0);
    int partCount = 0;
    int bridgeCount = 0;
};

// Builds a random bench of partCount parts (the source included) from the
// seed. With meters, ideal ammeters in series and ideal voltmeters across some
// parts are among them.
class RandomBenchMaker {
public:
    RandomBenchMaker(unsigned seed, bool withMeters) : random_(seed), withMeters_(withMeters) {}

    // Resistances spread over eight decades, from 0.01 Ω to 1 MΩ (a bell of
    // half a megaohm beside a hundredth of an ohm of rheostat), instead of
    // 1 to 100 Ω.
    RandomBenchMaker& spreadValues() {
        spread_ = true;
        return *this;
    }

    // Resistances as a person types them, with at most three decimals (over
    // eight decades with spreadValues), and among the elements of five parts
    // balanced pairs: a divider of a over b ohms beside one of k·a over k·b,
    // typed likewise, with an ideal voltmeter or galvanometer from one middle
    // to the other.
    RandomBenchMaker& typedValues() {
        typed_ = true;
        return *this;
    }

    // With typedValues, half the balanced pairs off by a hair: the second
    // divider's lower arm k·b·(1 + ε), typed with all its digits, ε from
    // 1e-12 to 1e-9. The meter between the middles reads a real voltage or
    // current that may be only some hundreds of times what the roundings of
    // the potentials and currents around it can leave of none.
    RandomBenchMaker& nearlyBalancedPairs() {
        nearly_ = true;
        return *this;
    }

    // The bench of make() with deadMeters meters hanging from random nodes
    // by one post; the other post is wired to nothing, or to a resistor, the
    // coil end of a rheostat or a second meter that lead nowhere.
    RandomBench make(int partCount, int deadMeters) {
        make(partCount);
        multimeterPlaced_ = false;
        for (int m = 0; m < deadMeters; ++m) deadMeter();
        return bench_;
    }

    RandomBench make(int partCount) {
        bench_ = RandomBench{};
        bench_.network = NodalNetwork(2);
        nodeTerminal_.assign(2, "");
        counters_.clear();
        bench_.emf = uniform(1.0, 24.0);
        double internal = uniform(0.2, 5.0);
        place("电源 voltage=" + number(bench_.emf) + " resistance=" + number(internal));
        attach(1, "电源1∧");
        attach(0, "电源1∨");
        bench_.sourceBranch = bench_.network.addSource(0, 1, bench_.emf, internal);
        element(partCount - 1, 1, 0);
        return bench_;
    }

    // The same kind of network of partCount - 1 parts between the probe tips
    // of the multimeter on a resistance range (state 2 to 6) with this
    // battery.
    RandomBench makeMeasured(int partCount, int state, double emf, double internalResistance) {
        bench_ = RandomBench{};
        bench_.network = NodalNetwork(2);
        nodeTerminal_.assign(2, "");
        counters_.clear();
        bench_.multimeterState = state;
        bench_.emf = emf;
        bench_.description += "多用表 state=" + std::to_string(state) + "\n";
        ++bench_.partCount;
        element(partCount - 1, 1, 0);
        // The probe contacts go on after the network, as on the bench.
        attach(0, "多用表1∧");
        attach(1, "多用表1∨");
        bench_.measured = bench_.network;
        bench_.sourceBranch = bench_.network.addSource(0, 1, emf, internalResistance);
        return bench_;
    }

private:
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    static std::string number(double v) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g", v);
        return buffer;
    }

    // A resistance in thousandths of an ohm, typed with 0 to 3 decimals:
    // from low to high ohms with spreadValues, else from 1 to 100.
    long long typedThousandths(double low, double high) {
        const double ohms = spread_ ? std::exp(uniform(std::log(low), std::log(high))) : uniform(1.0, 100.0);
        long long step = 1;
        for (int decimals = between(0, 3); decimals < 3; ++decimals) step *= 10;
        return std::max(10LL, std::llround(ohms * 1000 / static_cast<double>(step)) * step);
    }
    static std::string decimalText(long long thousandths) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%lld.%03lld", thousandths / 1000, thousandths % 1000);
        std::string text = buffer;
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return text;
    }
    static double typedValue(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

    double ohms() {
        if (typed_) return typedValue(decimalText(typedThousandths(0.01, 1e6)));
        return spread_ ? std::exp(uniform(std::log(0.01), std::log(1e6))) : uniform(1.0, 100.0);
    }

    int newNode() {
        nodeTerminal_.push_back("");
        return bench_.network.addNode();
    }

    // Joins a terminal to a node: the node's first terminal, or a wire to it.
    void attach(int node, const std::string& terminal) {
        if (nodeTerminal_[node].empty()) nodeTerminal_[node] = terminal;
        else bench_.description += "wire " + terminal + " " + nodeTerminal_[node] + "\n";
    }

    // Places a part of a kind and returns its id.
    std::string place(const std::string& line) {
        std::string kind = line.substr(0, line.find(' '));
        static const std::map<std::string, std::string> idBase = {
            {"电源", "电源"},   {"电阻", "电阻"},       {"电灯", "电灯"},
            {"电铃", "电铃"},   {"电动机", "电动机"},   {"变阻器", "变阻器"},
            {"双流表", "理想电流表"}, {"双压表", "理想电压表"}, {"单流计", "理想电流计"},
            {"多用表", "多用表"}};
        bench_.description += line + "\n";
        ++bench_.partCount;
        return idBase.at(kind) + std::to_string(++counters_[kind]);
    }

    // A two-terminal leaf between nodes a and b, either way round.
    void twoTerminal(const std::string& name, const std::string& first, const std::string& second,
                     double ohms, int a, int b) {
        if (between(0, 1) == 1) std::swap(a, b);
        attach(a, first);
        attach(b, second);
        bench_.leaves.push_back({name, a, b, bench_.network.addResistor(a, b, ohms)});
    }

    void leaf(int a, int b) {
        double ohms = this->ohms();
        std::string r = number(ohms);
        switch (between(0, 4)) {
        case 0: {
            std::string id = place("电阻 resistance=" + r);
            twoTerminal(id, id + "∧", id + "∨", ohms, a, b);
            break;
        }
        case 1: {
            std::string id = place("电灯 resistance=" + r + " ratedVoltage=1000");
            twoTerminal(id, id + "∧", id + "∨", ohms, a, b);
            break;
        }
        case 2: {
            std::string id = place("电铃 resistance=" + r);
            twoTerminal(id, id + "∧", id + "∨", ohms, a, b);
            break;
        }
        case 3: {
            std::string id = place("电动机 resistance=" + r);
            twoTerminal(id, id + "∧", id + "∨", ohms, a, b);
            break;
        }
        default:
            rheostat(ohms, a, b);
        }
    }

    // A rheostat used by its whole coil or by one half; the slider bar's two
    // posts are one node, so either may carry the wire.
    void rheostat(double ohms, int a, int b) {
        int slider = between(1, 99);
        std::string id = place("变阻器 resistance=" + number(ohms) + " state=" + std::to_string(slider));
        std::string bar = id + (between(0, 1) == 1 ? "左∨" : "右∧");
        double left = ohms * slider / 100, right = ohms * (1 - slider / 100.0);
        switch (between(0, 2)) {
        case 0: {  // the whole coil, through the slider node
            if (between(0, 1) == 1) std::swap(a, b);
            int middle = newNode();
            nodeTerminal_[middle] = bar;
            attach(a, id + "左∧");
            attach(b, id + "右∨");
            bench_.leaves.push_back({id + "左", a, middle, bench_.network.addResistor(a, middle, left)});
            bench_.leaves.push_back({id + "右", middle, b, bench_.network.addResistor(middle, b, right)});
            break;
        }
        case 1:
            twoTerminal(id + "左", id + "左∧", bar, left, a, b);
            break;
        default:
            twoTerminal(id + "右", bar, id + "右∨", right, a, b);
        }
    }

    // A leaf with an ideal ammeter in series or an ideal voltmeter across it.
    void meteredLeaf(int a, int b) {
        if (between(0, 1) == 1) {
            std::string id = place("双压表");
            attach(a, id + "∧");
            attach(b, id + "∨");
            bench_.meters.push_back({id, a, b, -1});
            leaf(a, b);
            return;
        }
        std::string id = place("双流表");
        int middle = newNode();
        int first = a, second = middle;
        if (between(0, 1) != 1) std::swap(first, second);
        attach(first, id + "∧");
        attach(second, id + "∨");
        bench_.meters.push_back({id, first, second, bench_.network.addAmmeter(first, second)});
        leaf(middle, b);
    }

    // An ideal ammeter or galvanometer, or the multimeter on a current range
    // (once), placed for a dead end.
    std::string deadMeterPart() {
        int kind = between(0, multimeterPlaced_ ? 1 : 2);
        if (kind == 2) {
            multimeterPlaced_ = true;
            return place("多用表 state=" + std::to_string(between(17, 20)));
        }
        return place(kind == 0 ? "双流表" : "单流计");
    }

    // A meter on a random node by one post, either way round.
    void deadMeter() {
        const int node = between(0, bench_.network.nodeCount() - 1);
        std::string id = deadMeterPart();
        bench_.deadMeters.push_back(id);
        std::string onNode = id + "∧", far = id + "∨";
        if (between(0, 1) == 1) std::swap(onNode, far);
        attach(node, onNode);
        std::string end;
        switch (between(0, 3)) {
        case 0:  // nothing on the other post
            return;
        case 1: {
            std::string resistor = place("电阻 resistance=" + number(ohms()));
            end = resistor + (between(0, 1) == 1 ? "∧" : "∨");
            break;
        }
        case 2: {
            std::string rheostat =
                place("变阻器 resistance=" + number(ohms()) + " state=" + std::to_string(between(1, 99)));
            end = rheostat + (between(0, 1) == 1 ? "左∧" : "右∨");
            break;
        }
        default: {  // a second meter, and a resistor beyond it
            std::string second = deadMeterPart();
            bench_.deadMeters.push_back(second);
            std::string resistor = place("电阻 resistance=" + number(ohms()));
            bench_.description += "wire " + second + "∨ " + resistor + "∧\n";
            end = second + "∧";
        }
        }
        bench_.description += "wire " + far + " " + end + "\n";
    }

    // A divider of a over b ohms and one of k·a over k·b between nodes a
    // and b, placed in either order, and a voltmeter or galvanometer from
    // one's middle to the other's, either way round.
    void balancedPair(int a, int b) {
        const long long upper = typedThousandths(0.01, 8e4), lower = typedThousandths(0.01, 8e4);
        const long long k = between(2, 12);
        const double hair = nearly_ && between(0, 1) == 1 ? std::exp(uniform(std::log(1e-12), std::log(1e-9))) : 0;
        const int first = newNode(), second = newNode();
        auto resistor = [&](long long thousandths, int from, int to, double off = 0) {
            std::string text = decimalText(thousandths);
            if (off != 0) text = number(typedValue(text) * (1 + off));
            const std::string id = place("电阻 resistance=" + text);
            twoTerminal(id, id + "∧", id + "∨", typedValue(text), from, to);
        };
        auto divider = [&](long long scale, int middle) {
            resistor(scale * upper, a, middle);
            resistor(scale * lower, middle, b, scale == k ? hair : 0);
        };
        if (between(0, 1) == 1) {
            divider(1, first);
            divider(k, second);
        } else {
            divider(k, second);
            divider(1, first);
        }
        const bool voltmeter = between(0, 1) == 1;
        const std::string id = place(voltmeter ? "双压表" : "单流计");
        int plus = first, minus = second;
        if (between(0, 1) == 1) std::swap(plus, minus);
        attach(plus, id + "∧");
        attach(minus, id + "∨");
        bench_.meters.push_back({id, plus, minus, voltmeter ? -1 : bench_.network.addAmmeter(plus, minus)});
        (hair != 0 ? bench_.nearlyBalancedMeters : bench_.balancedMeters).push_back(id);
    }

    // n parts between nodes a and b.
    void element(int n, int a, int b) {
        if (n == 1) return leaf(a, b);
        if (n == 2 && withMeters_ && between(0, 2) == 0) return meteredLeaf(a, b);
        if (n == 5 && typed_ && between(0, 1) == 0) return balancedPair(a, b);
        int choice = between(0, n >= 7 ? 4 : 3);
        if (choice == 4) {
            // A bridge of five arms, with a part on either side so that each
            // of its outer nodes holds one terminal besides its arms.
            int arms = n - 2;
            std::vector<int> size(5, 1);
            for (int extra = arms - 5; extra > 0; --extra) ++size[between(0, 4)];
            ++bench_.bridgeCount;
            int p = newNode(), q = newNode(), m1 = newNode(), m2 = newNode();
            leaf(a, p);
            element(size[0], p, m1);
            element(size[1], m1, q);
            element(size[2], m1, m2);
            element(size[3], p, m2);
            element(size[4], m2, q);
            leaf(q, b);
            return;
        }
        int groups = between(2, std::min(n, 4));
        std::vector<int> size(groups, 1);
        for (int extra = n - groups; extra > 0; --extra) ++size[between(0, groups - 1)];
        if (choice <= 1) {  // in series
            int from = a;
            for (int g = 0; g < groups; ++g) {
                int to = g + 1 == groups ? b : newNode();
                element(size[g], from, to);
                from = to;
            }
        } else {  // in parallel
            for (int g = 0; g < groups; ++g) element(size[g], a, b);
        }
    }

    std::mt19937 random_;
    bool withMeters_;
    bool spread_ = false;
    bool typed_ = false;
    bool nearly_ = false;
    bool multimeterPlaced_ = false;
    RandomBench bench_;
    std::vector<std::string> nodeTerminal_;  // the first terminal joined to each node
    std::map<std::string, int> counters_;
};

}  // namespace tess::testing
