// A plain nodal analysis of small direct-current networks, for checking the
// reductions and the solver against an independent answer.
//
// Nodes are numbered 0..nodeCount-1; node 0 is the reference (0 V) unless
// another is chosen. Each branch joins two nodes and is one of
//   - a resistor (ohms > 0; a resistor of 0 ohms is a plain short),
//   - an ideal voltage source of emf volts, optionally with an internal
//     resistance (the potential rises by emf from `from` to `to` inside the
//     source, minus the drop on the internal resistance),
//   - a zero-volt source (an ideal ammeter).
// A branch current is positive when it flows from `from` to `to` through the
// branch (so for a source delivering power, the current leaves at `to`).
//
// The modified nodal analysis puts every ideal source (and every 0-ohm
// resistor) as an extra unknown current, then solves the dense system by
// Gaussian elimination with partial pivoting, in extended precision unless
// asked for doubles or for quadruple precision (__float128): with resistances
// over eight decades, elimination in doubles leaves the small currents a few
// parts in 1e9 of the largest one off, more than the solver under test may
// be, and in extended precision still a few parts in 1e11, more than the
// solver's own roundings. The results are kept in extended precision. A
// singular system (a floating node or a loop of ideal sources) is reported by
// solve() returning false.
#pragma once

#include <cmath>
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tess::testing {

class NodalNetwork {
public:
    enum class Kind { Resistor, Source, Ammeter };
    struct Branch {
        Kind kind = Kind::Resistor;
        int from = 0;
        int to = 0;
        double ohms = 0;  // resistance, or internal resistance of a source
        double emf = 0;   // volts, sources only
    };

    explicit NodalNetwork(int nodeCount = 0) : nodeCount_(nodeCount) {}

    int addNode() { return nodeCount_++; }
    int nodeCount() const { return nodeCount_; }

    // Each adder returns the index of the branch (0-based, in order added).
    int addResistor(int from, int to, double ohms) {
        return addBranch({Kind::Resistor, from, to, ohms, 0});
    }
    int addSource(int from, int to, double emf, double internalOhms = 0) {
        return addBranch({Kind::Source, from, to, internalOhms, emf});
    }
    int addAmmeter(int from, int to) { return addBranch({Kind::Ammeter, from, to, 0, 0}); }

    const std::vector<Branch>& branches() const { return branches_; }

    // Solves for every node potential and branch current; `reference` is held
    // at 0 V. Returns false when the system is singular. Real is the type the
    // system is eliminated in.
    template <class Real = long double>
    bool solve(int reference = 0) {
        const int n = nodeCount_;
        // Unknowns: the potentials of every node but the reference, then one
        // current per branch that needs one (ideal sources, ammeters, shorts).
        std::vector<int> nodeIndex(n, -1);
        int unknowns = 0;
        for (int node = 0; node < n; ++node)
            if (node != reference) nodeIndex[node] = unknowns++;
        std::vector<int> currentIndex(branches_.size(), -1);
        for (std::size_t b = 0; b < branches_.size(); ++b)
            if (needsCurrentUnknown(branches_[b])) currentIndex[b] = unknowns++;

        std::vector<std::vector<Real>> a(unknowns, std::vector<Real>(unknowns + 1, Real(0)));
        auto addA = [&](int row, int col, Real v) {
            if (row >= 0 && col >= 0) a[row][col] += v;
        };
        auto addRhs = [&](int row, Real v) {
            if (row >= 0) a[row][unknowns] += v;
        };

        for (std::size_t b = 0; b < branches_.size(); ++b) {
            const Branch& br = branches_[b];
            const int p = nodeIndex[br.from];
            const int q = nodeIndex[br.to];
            if (currentIndex[b] < 0) {
                // A conductance between from and to; for a source with
                // internal resistance its Norton equivalent.
                const Real g = Real(1) / br.ohms;
                addA(p, p, g);
                addA(q, q, g);
                addA(p, q, -g);
                addA(q, p, -g);
                if (br.kind == Kind::Source) {
                    // Current emf/r is pushed from `from` to `to` inside.
                    const Real i = br.emf * g;
                    addRhs(p, -i);
                    addRhs(q, i);
                }
            } else {
                // Current i flows from `from` to `to` through the branch:
                // it leaves node `from` and enters node `to`.
                const int k = currentIndex[b];
                addA(p, k, 1.0);
                addA(q, k, -1.0);
                // Branch equation: V(to) - V(from) = emf (0 for an ammeter
                // or a short).
                addA(k, q, 1.0);
                addA(k, p, -1.0);
                a[k][unknowns] += (br.kind == Kind::Source) ? br.emf : 0.0;
            }
        }

        std::vector<Real> x;
        if (!gaussianElimination(a, x)) return false;

        std::vector<Real> potential(n, Real(0));
        for (int node = 0; node < n; ++node)
            if (nodeIndex[node] >= 0) potential[node] = x[nodeIndex[node]];
        potentials_.assign(potential.begin(), potential.end());
        currents_.assign(branches_.size(), 0.0L);
        for (std::size_t b = 0; b < branches_.size(); ++b) {
            const Branch& br = branches_[b];
            if (currentIndex[b] >= 0) {
                currents_[b] = static_cast<long double>(x[currentIndex[b]]);
            } else {
                const Real drop = potential[br.from] - potential[br.to];
                currents_[b] = static_cast<long double>(
                    (br.kind == Kind::Source) ? (drop + br.emf) / br.ohms : drop / br.ohms);
            }
        }
        return true;
    }

    double potential(int node) const { return static_cast<double>(potentials_.at(node)); }
    double current(int branch) const { return static_cast<double>(currents_.at(branch)); }
    // V(a) - V(b), taken before the potentials are rounded to doubles: a
    // small voltage between two large potentials keeps its digits.
    double voltageBetween(int a, int b) const {
        return static_cast<double>(potentials_.at(a) - potentials_.at(b));
    }
    // V(from) - V(to) of a branch.
    double voltage(int branch) const {
        const Branch& br = branches_.at(branch);
        return potentials_.at(br.from) - potentials_.at(br.to);
    }

    // Solves a dense system in place (rows of n coefficients then the right
    // hand side); false when a pivot is negligibly small.
    template <class Real>
    static bool gaussianElimination(std::vector<std::vector<Real>>& a, std::vector<Real>& x) {
        const int n = static_cast<int>(a.size());
        const auto magnitude = [](Real v) { return v < 0 ? -v : v; };
        Real scale = 0;
        for (const auto& row : a)
            for (int c = 0; c < n; ++c) scale = std::max(scale, magnitude(row[c]));
        const Real tiny = (scale > 0 ? scale : Real(1)) * Real(1e-13);
        for (int col = 0; col < n; ++col) {
            int pivot = col;
            for (int row = col + 1; row < n; ++row)
                if (magnitude(a[row][col]) > magnitude(a[pivot][col])) pivot = row;
            if (magnitude(a[pivot][col]) <= tiny) return false;
            std::swap(a[pivot], a[col]);
            for (int row = col + 1; row < n; ++row) {
                const Real f = a[row][col] / a[col][col];
                if (f == 0) continue;
                for (int c = col; c <= n; ++c) a[row][c] -= f * a[col][c];
            }
        }
        x.assign(n, Real(0));
        for (int row = n - 1; row >= 0; --row) {
            Real s = a[row][n];
            for (int c = row + 1; c < n; ++c) s -= a[row][c] * x[c];
            x[row] = s / a[row][row];
        }
        return true;
    }

private:
    static bool needsCurrentUnknown(const Branch& br) {
        return br.kind == Kind::Ammeter || br.ohms == 0.0;
    }
    int addBranch(const Branch& br) {
        if (br.from < 0 || br.from >= nodeCount_ || br.to < 0 || br.to >= nodeCount_)
            throw std::out_of_range("NodalNetwork: branch node out of range");
        if (br.kind == Kind::Resistor && br.ohms < 0)
            throw std::invalid_argument("NodalNetwork: negative resistance");
        branches_.push_back(br);
        return static_cast<int>(branches_.size()) - 1;
    }

    int nodeCount_ = 0;
    std::vector<Branch> branches_;
    std::vector<long double> potentials_;
    std::vector<long double> currents_;
};

// The resistance seen between nodeA and nodeB of a network of resistors
// (sources are set to zero: replaced by their internal resistance, or a
// short when ideal): puts 1 V across the two nodes and reads the current.
// Returns 0 when branches of no resistance join the two nodes, infinity when
// no path joins them.
inline double equivalentResistance(const NodalNetwork& network, int nodeA, int nodeB) {
    if (nodeA == nodeB) return 0.0;
    // Branches of no resistance join their nodes. Only a spanning forest of
    // them goes into the probe network: a loop of them would leave its
    // currents undetermined and the system singular.
    std::vector<int> parent(network.nodeCount());
    for (int node = 0; node < network.nodeCount(); ++node) parent[node] = node;
    auto root = [&](int node) {
        while (parent[node] != node) node = parent[node];
        return node;
    };
    NodalNetwork probe(network.nodeCount());
    for (const auto& br : network.branches()) {
        const bool isShort = br.kind == NodalNetwork::Kind::Ammeter || br.ohms == 0.0;
        if (!isShort) {
            probe.addResistor(br.from, br.to, br.ohms);
        } else if (root(br.from) != root(br.to)) {
            parent[root(br.from)] = root(br.to);
            probe.addAmmeter(br.from, br.to);
        }
    }
    if (root(nodeA) == root(nodeB)) return 0.0;
    // Nodes cut off from nodeA would make the system singular; tie each of
    // them to nodeB by 1 ohm (they carry no current either way), and report
    // infinity when nodeB itself is cut off.
    std::vector<char> reached(network.nodeCount(), 0);
    std::vector<int> stack{nodeA};
    reached[nodeA] = 1;
    while (!stack.empty()) {
        const int node = stack.back();
        stack.pop_back();
        for (const auto& br : network.branches()) {
            const int other = br.from == node ? br.to : br.to == node ? br.from : -1;
            if (other >= 0 && !reached[other]) {
                reached[other] = 1;
                stack.push_back(other);
            }
        }
    }
    if (!reached[nodeB]) return INFINITY;
    for (int node = 0; node < probe.nodeCount(); ++node)
        if (!reached[node]) probe.addResistor(node, nodeB, 1.0);
    const int source = probe.addSource(nodeB, nodeA, 1.0);
    if (!probe.solve(nodeB)) return INFINITY;
    // The source's current flows from nodeB to nodeA inside the source,
    // i.e. out of nodeA into the network.
    const double i = probe.current(source);
    if (std::fabs(i) < 1e-15) return INFINITY;
    return 1.0 / i;
}

}  // namespace tess::testing
