// Equivalent resistance of the series, parallel and bridge composites, and the
// closed-form arithmetic of the five-resistor bridge.
#include <cmath>
#include <utility>

#include "model/globals.hpp"
#include "model/passes.hpp"

namespace tess {

namespace {

// The resistance of one member (a part id, a rheostat half or a composite
// name); 0 when nothing carries the name.
double memberValue(const CompositeTable& compositeTable, const std::string& member) {
    for (const ComponentRecord& c : componentTable) {
        if (member == c.id) return c.resistance;
        if (member == c.id + "左") return (c.resistance * c.state) / 100;
        if (member == c.id + "右") return c.resistance * (1 - c.state / 100.0);
    }
    const CompositeRecord* r = compositeNamed(member, compositeTable);
    return r ? r->resistance : 0;
}

TextList memberNames(const std::string& structure, char typeCharacter) {
    return splitText(removeAll(removeAll(structure, "∧"), "∨"), typeCharacter);
}

// The bridge by nodal analysis, for the arrangements in which the closed form
// divides by zero (arms of no resistance joining nodes). Arms of no more than
// 1e-7 ohms join their two nodes into one; the other arms form a network of
// at most four nodes, solved with P at 1 V and Q at 0 and scaled by u.
double solveShortedBridge(const double (&arm)[5], double u, double (&voltage)[5]) {
    enum { P, Q, M1, M2 };
    static constexpr int FROM[5] = {P, M1, M1, P, M2};  // arms A, B, C, D, E
    static constexpr int TO[5] = {M1, Q, M2, M2, Q};
    int parent[4] = {P, Q, M1, M2};
    auto root = [&](int n) {
        while (parent[n] != n) n = parent[n];
        return n;
    };
    for (int k = 0; k < 5; ++k)
        if (!exceeds(arm[k], 0)) parent[root(FROM[k])] = root(TO[k]);
    for (double& v : voltage) v = 0;
    if (root(P) == root(Q)) return 0;  // P and Q shorted together

    // Each inner node outside the groups of P and Q is an unknown; two inner
    // nodes of one group share their unknown.
    int unknownOf[4] = {-1, -1, -1, -1};
    int count = 0;
    for (int n : {M1, M2}) {
        if (root(n) == root(P) || root(n) == root(Q)) continue;
        const int shared = (n == M2 && root(M1) == root(M2)) ? unknownOf[M1] : -1;
        unknownOf[n] = shared >= 0 ? shared : count++;
    }
    auto fixedPotential = [&](int n) { return root(n) == root(P) ? 1.0 : 0.0; };

    // Kirchhoff's current law at each unknown: g x = rhs.
    double g[2][2] = {{0, 0}, {0, 0}};
    double rhs[2] = {0, 0};
    for (int k = 0; k < 5; ++k) {
        if (!exceeds(arm[k], 0)) continue;
        const double conductance = 1.0 / arm[k];
        for (auto [here, there] : {std::pair{FROM[k], TO[k]}, std::pair{TO[k], FROM[k]}}) {
            const int i = unknownOf[here];
            if (i < 0) continue;
            g[i][i] += conductance;
            if (unknownOf[there] >= 0)
                g[i][unknownOf[there]] -= conductance;
            else
                rhs[i] += conductance * fixedPotential(there);
        }
    }
    double x[2] = {0, 0};
    if (count == 1) {
        x[0] = rhs[0] / g[0][0];
    } else if (count == 2) {
        const double det = g[0][0] * g[1][1] - g[0][1] * g[1][0];
        x[0] = (rhs[0] * g[1][1] - g[0][1] * rhs[1]) / det;
        x[1] = (g[0][0] * rhs[1] - g[1][0] * rhs[0]) / det;
    }
    double potential[4];
    for (int n = 0; n < 4; ++n)
        potential[n] = unknownOf[n] >= 0 ? x[unknownOf[n]] : fixedPotential(n);

    // With 1 V across P and Q, the current that leaves P's group is the
    // conductance between them.
    double conductance = 0;
    for (int k = 0; k < 5; ++k) {
        if (!exceeds(arm[k], 0)) continue;
        const bool fromP = root(FROM[k]) == root(P);
        const bool toP = root(TO[k]) == root(P);
        if (fromP != toP)
            conductance += (fromP ? 1 : -1) * (potential[FROM[k]] - potential[TO[k]]) / arm[k];
    }
    for (int k = 0; k < 5; ++k) voltage[k] = (potential[FROM[k]] - potential[TO[k]]) * u;
    return 1.0 / conductance;
}

}  // namespace

double equivalentResistance(const CompositeTable& compositeTable, const std::string& structure) {
    const bool hasSeries = containsText(structure, "-");
    const bool hasParallel = containsText(structure, "|");
    const bool hasBridge = containsText(structure, "#");
    if (hasSeries && !hasParallel && !hasBridge) {
        double sum = 0;
        for (const std::string& m : memberNames(structure, '-')) {
            const double value = memberValue(compositeTable, m);
            if (exceeds(value, 0)) sum += value;
        }
        return sum;
    }
    if (hasParallel && !hasSeries && !hasBridge) {
        double reciprocalSum = 0;
        for (const std::string& m : memberNames(structure, '|')) {
            const double value = memberValue(compositeTable, m);
            if (exceeds(value, 0)) reciprocalSum += 1 / value;
        }
        // Members of no resistance short the group.
        return reciprocalSum == 0 ? 0.0 : 1 / reciprocalSum;
    }
    if (hasBridge && !hasSeries && !hasParallel) {
        const TextList members = memberNames(structure, '#');
        if (members.size() != 5) return 0;
        double v[5];
        return solveBridge(
            memberValue(compositeTable, members[1]), memberValue(compositeTable, members[2]),
            memberValue(compositeTable, members[3]), memberValue(compositeTable, members[4]),
            memberValue(compositeTable, members[5]), 0.0, v[0], v[1], v[2], v[3], v[4]);
    }
    return 0;
}

double solveBridge(double a, double b, double c, double d, double e, double u, double& voltageA,
                   double& voltageB, double& voltageC, double& voltageD, double& voltageE) {
    const double d1 = std::pow(d, 2.0) * (a * b + a * e + a * c + b * e + b * c) +
                      std::pow(e, 2.0) * (a * b + a * d + a * c + b * d + b * c) +
                      (a * b * d * e + b * d * e * c + a * d * e * c) * 2.0;
    const double n1 =
        std::pow(d, 2.0) * (b + e + c) + std::pow(e, 2.0) * (d + c) + d * e * c * 2.0 + b * d * e;
    const double n2 =
        std::pow(e, 2.0) * (a + d + c) + std::pow(d, 2.0) * (e + c) + d * e * c * 2.0 + a * d * e;
    const double d4 = std::pow(a, 2.0) * (d * e + d * b + d * c + e * b + e * c) +
                      std::pow(b, 2.0) * (d * e + d * a + d * c + e * a + e * c) +
                      (d * e * a * b + e * a * b * c + d * a * b * c) * 2.0;
    const double n4 =
        std::pow(a, 2.0) * (e + b + c) + std::pow(b, 2.0) * (a + c) + a * b * c * 2.0 + e * a * b;
    const double n5 =
        std::pow(b, 2.0) * (d + a + c) + std::pow(a, 2.0) * (b + c) + a * b * c * 2.0 + d * a * b;
    const double currentA = (n1 * u) / d1;
    const double currentB = (n2 * u) / d1;
    const double currentC = currentA - currentB;
    const double currentD = (n4 * u) / d4;
    const double currentE = (n5 * u) / d4;
    const double resistance = 1.0 / (n1 / d1 + n4 / d4);
    const double voltages[5] = {a * currentA, b * currentB, c * currentC, d * currentD,
                                e * currentE};
    bool finite = std::isfinite(resistance);
    for (double v : voltages) finite = finite && std::isfinite(v);
    double out[5];
    double result = resistance;
    if (finite) {
        for (int k = 0; k < 5; ++k) out[k] = voltages[k];
    } else {
        // Arms of no resistance: the closed form divides by zero.
        result = solveShortedBridge({a, b, c, d, e}, u, out);
    }
    voltageA = out[0];
    voltageB = out[1];
    voltageC = out[2];
    voltageD = out[3];
    voltageE = out[4];
    return result;
}

}  // namespace tess
