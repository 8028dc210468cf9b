// Walking a folded element back down to its parts: series members share the
// fall of potential in proportion to their resistances, parallel members share
// the two potentials, and the inner nodes of a bridge come from the bridge
// arithmetic. The currents are handed down from the element's own.
#include <cmath>
#include <vector>

#include "model/globals.hpp"
#include "model/passes.hpp"
#include "solver/solver.hpp"

namespace tess {

double resistanceOfName(const std::string& name, const CompositeTable& compositeTable) {
    if (const CompositeRecord* composite = compositeOf(name, compositeTable))
        return composite->resistance;
    for (const ComponentRecord& part : componentTable) {
        if (!startsWith(name, part.id)) continue;
        if (name == part.id + "左") return part.resistance * part.state / 100;
        if (name == part.id + "右") return part.resistance * (1 - part.state / 100.0);
        if (name == part.id) return part.resistance;
    }
    return 0;
}

namespace {

// A value that is not a finite number counts as the fallback.
double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

// fall × part / whole, rounded once: the product and the quotient's
// remainder are carried exactly, so equal quotients part / whole give equal
// results, whatever the numbers they are written with.
double shareOf(double fall, double part, double whole) {
    const double product = fall * part;
    const double productError = std::fma(fall, part, -product);  // exact
    const double quotient = product / whole;
    const double remainder = std::fma(-quotient, whole, product);  // exact
    return quotient + (remainder + productError) / whole;
}

// The element carries `current` from its "∧" to its "∨" terminal, and its
// members' currents follow from it: along a chain each member carries it
// whole, across a group or a bridge each member carries its share of the
// voltage current × resistance. They are never taken back from the
// difference of two potentials: towards the far end of a long chain the
// potentials are differences of nearly equal numbers, and currents worked
// out from them would no longer cancel where they meet at a node. `fall` is
// the voltage across the element as its parent reckons it: a group hands its
// own to every member, so that members in the same proportion share it.
void walk(const CompositeTable& compositeTable, const std::string& name, double uFirst,
          double uSecond, double current, double fall, int walkTag, ElementResults& results) {
    const CompositeRecord* composite = compositeOf(name, compositeTable);
    if (composite == nullptr) {
        results.append(ElementResult{name, uFirst, uSecond, current, walkTag});
        return;
    }
    const std::string& structure = composite->structure;
    // A member written with "∨" lies reversed in its composite.
    auto visit = [&](const std::string& member, double nearPotential, double farPotential,
                     double memberCurrent, double memberFall) {
        bool reversed = endsWith(member, "∨");
        walk(compositeTable, partNameOf(member), reversed ? farPotential : nearPotential,
             reversed ? nearPotential : farPotential, reversed ? -memberCurrent : memberCurrent,
             reversed ? -memberFall : memberFall, walkTag, results);
    };
    auto resistanceOfMember = [&](const std::string& member) {
        return resistanceOfName(partNameOf(member), compositeTable);
    };
    // The voltage across the element. A member without resistance carries
    // none of a group's current, as the group's own resistance leaves it out.
    const double voltage = current * composite->resistance;
    if (containsText(structure, "|")) {
        for (const std::string& member : splitText(structure, '|'))
            visit(member, uFirst, uSecond, finiteOr(voltage / resistanceOfMember(member), 0.0), fall);
    } else if (containsText(structure, "-")) {
        // A member whose resistance has no value adds none, as in the
        // composite's own sum.
        const TextList members = splitText(structure, '-');
        std::vector<double> resistances;
        for (const std::string& member : members)
            resistances.push_back(finiteOr(resistanceOfMember(member), 0.0));
        // The resistance from each node of the chain to its "∨" end.
        std::vector<double> after(resistances.size() + 1, 0.0);
        for (size_t k = resistances.size(); k-- > 0;) after[k] = after[k + 1] + resistances[k];
        // Each node's potential is counted from the nearer end of the chain,
        // so that the small voltages near an end keep their digits, as the
        // fall across the chain times the share of its resistance that lies
        // between the node and that end, rounded once. Nodes whose shares are
        // equal (the middles of 10 over 20 and of 30 over 60 ohm, side by
        // side) so get the same potential from the same ends and fall, where
        // current times resistance would leave each its own rounding.
        double before = 0;  // resistance between the "∧" end and the node
        double nearPotential = uFirst;
        for (size_t k = 0; k < resistances.size(); ++k) {
            before += resistances[k];
            double farPotential = uSecond;
            if (k + 1 < resistances.size()) {
                // Summed alike from either end, so a chain and its mirror
                // image share it.
                const double total = before + after[k + 1];
                if (before <= after[k + 1])
                    farPotential = total > 0 ? uFirst - shareOf(fall, before, total) : uFirst;
                else
                    farPotential = uSecond + shareOf(fall, after[k + 1], total);
            }
            visit(members[static_cast<long>(k) + 1], nearPotential, farPotential, current,
                  current * resistances[k]);
            nearPotential = farPotential;
        }
    } else if (containsText(structure, "#")) {
        TextList members = splitText(structure, '#');
        double v[5] = {0, 0, 0, 0, 0};
        double rm[5];
        for (int i = 0; i < 5; ++i) rm[i] = resistanceOfMember(members[i + 1]);
        solveBridge(rm[0], rm[1], rm[2], rm[3], rm[4], voltage, v[0], v[1], v[2], v[3], v[4]);
        // A bridge with a side of no resistance has no defined inner voltages;
        // its inner nodes then stay at the "∧" potential.
        double x = finiteOr(uFirst - v[0], uFirst);
        double y = finiteOr(uFirst - v[3], uFirst);
        // Each arm carries its voltage over its resistance, but the cross
        // arm carries what the two arms it meets at an inner node leave over,
        // counted at the node whose arms carry the smaller currents: the
        // difference of the larger ones would leave there only its rounding,
        // and the currents at that node would not cancel.
        double share[5];
        for (int i = 0; i < 5; ++i) share[i] = finiteOr(v[i] / rm[i], 0.0);
        if (std::fabs(share[3]) + std::fabs(share[4]) < std::fabs(share[0]) + std::fabs(share[1]))
            share[2] = share[4] - share[3];  // in with D, out with E
        else
            share[2] = share[0] - share[1];  // in with A, out with B
        visit(members[1], uFirst, x, share[0], v[0]);
        visit(members[2], x, uSecond, share[1], v[1]);
        visit(members[3], x, y, share[2], v[2]);
        visit(members[4], uFirst, y, share[3], v[3]);
        visit(members[5], y, uSecond, share[4], v[4]);
    }
}

}  // namespace

void distributePotentials(const CompositeTable& compositeTable, const std::string& name,
                          double firstEndPotential, double secondEndPotential, double current,
                          int walkTag, ElementResults& results) {
    walk(compositeTable, name, firstEndPotential, secondEndPotential, current,
         firstEndPotential - secondEndPotential, walkTag, results);
}

}  // namespace tess
