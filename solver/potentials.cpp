// Walking a folded element back down to its parts: series members share the
// fall of potential in proportion to their resistances, parallel members share
// the two potentials, and the inner nodes of a bridge come from the bridge
// arithmetic.
#include <cmath>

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

void walk(const CompositeTable& compositeTable, const std::string& name, double uFirst,
          double uSecond, int walkTag, ElementResults& results, double shortedCurrent) {
    double r = resistanceOfName(name, compositeTable);
    // Without resistance the quotient has no value; the element then carries
    // the current of the chain it lies in.
    double current = finiteOr((uFirst - uSecond) / r, shortedCurrent);
    const CompositeRecord* composite = compositeOf(name, compositeTable);
    if (composite == nullptr) {
        results.append(ElementResult{name, uFirst, uSecond, current, walkTag});
        return;
    }
    const std::string& structure = composite->structure;
    // A member written with "∨" lies reversed in its composite.
    auto visit = [&](const std::string& member, double nearPotential, double farPotential,
                     double memberCurrent) {
        bool reversed = endsWith(member, "∨");
        walk(compositeTable, partNameOf(member), reversed ? farPotential : nearPotential,
             reversed ? nearPotential : farPotential, walkTag, results,
             reversed ? -memberCurrent : memberCurrent);
    };
    if (containsText(structure, "|")) {
        for (const std::string& member : splitText(structure, '|'))
            visit(member, uFirst, uSecond, 0.0);
    } else if (containsText(structure, "-")) {
        double before = 0;  // resistance between the "∧" end and the member
        for (const std::string& member : splitText(structure, '-')) {
            // A member whose resistance has no value adds none, as in the
            // composite's own sum.
            double rk = finiteOr(resistanceOfName(partNameOf(member), compositeTable), 0.0);
            double nearPotential = uFirst - current * before;
            double farPotential = uFirst - current * (before + rk);
            before += rk;
            visit(member, nearPotential, farPotential, current);
        }
    } else if (containsText(structure, "#")) {
        TextList members = splitText(structure, '#');
        double v[5] = {0, 0, 0, 0, 0};
        double rm[5];
        for (int i = 0; i < 5; ++i) rm[i] = resistanceOfName(partNameOf(members[i + 1]), compositeTable);
        solveBridge(rm[0], rm[1], rm[2], rm[3], rm[4], uFirst - uSecond, v[0], v[1], v[2], v[3], v[4]);
        // A bridge with a side of no resistance has no defined inner voltages;
        // its inner nodes then stay at the "∧" potential.
        double x = finiteOr(uFirst - v[0], uFirst);
        double y = finiteOr(uFirst - v[3], uFirst);
        visit(members[1], uFirst, x, 0.0);
        visit(members[2], x, uSecond, 0.0);
        visit(members[3], x, y, 0.0);
        visit(members[4], uFirst, y, 0.0);
        visit(members[5], y, uSecond, 0.0);
    }
}

}  // namespace

void distributePotentials(const CompositeTable& compositeTable, const std::string& name,
                          double firstEndPotential, double secondEndPotential, int walkTag,
                          ElementResults& results, double shortedCurrent) {
    walk(compositeTable, name, firstEndPotential, secondEndPotential, walkTag, results,
         shortedCurrent);
}

}  // namespace tess
