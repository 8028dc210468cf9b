// Walking a folded element back down to its parts: series members share the
// fall of potential in proportion to their resistances, parallel members share
// the two potentials, and the inner nodes of a bridge come from the bridge
// arithmetic. The currents are handed down from the element's own.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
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

// The roundings of the bridge's closed form (solveBridge), counted along its
// longest path with a square as two (pow is not rounded correctly in every
// case), the errors of a product's or a quotient's factors adding and those
// of a sum of positive terms not: 10 in d1, 8 in n1, so 19 in n1 / d1 and 21
// in its resistance 1 / (n1 / d1 + n4 / d4); as many in each arm's voltage,
// such as a × (n1 × u) / d1.
constexpr double BRIDGE_ROUNDINGS = 21;
// An arm's voltage is the bridge's times a quotient of two sums of products
// of four arms each: arms that each lie within e of their exact values move
// it by less than (1 + e)^4 / (1 - e)^4 - 1, about 8e.
constexpr double BRIDGE_SPREAD = 8;

// The error of the resistance of a part or rheostat half, as a fraction of
// it: a value typed (one rounding), a box's knobs (two) or a motor's
// volts² / watts (five). A left half R × state / 100 adds two roundings to
// R's; a right half R × (1 - state / 100) adds three, of which the
// quotient's grows by state / (100 - state) in the difference.
double leafResistanceError(std::string_view name) {
    constexpr double WHOLE = 5 * ROUNDOFF;
    const std::string_view last = name.substr(name.size() >= 2 ? name.size() - 2 : 0);
    if (last != "左" && last != "右") return WHOLE;
    for (const ComponentRecord& part : componentTable) {
        if (name.substr(0, part.id.size()) != part.id) continue;
        const std::string_view mark = name.substr(part.id.size());
        if (mark == "左") return 3 * ROUNDOFF;
        if (mark == "右") {
            const double state = part.state;
            return (3 + (state < 100 ? state / (100 - state) : 0)) * ROUNDOFF;
        }
        if (mark.empty()) return WHOLE;
    }
    return WHOLE;
}

// A number of the walk, and how far it may lie from the same number worked
// out exactly from the values as typed.
struct Bounded {
    double value = 0;
    double error = 0;
};

// x × r, where r lies within the fraction rError of its exact value.
Bounded times(Bounded x, double r, double rError) {
    const double value = x.value * r;
    return {value, x.error * std::fabs(r) + std::fabs(value) * (rError + ROUNDOFF)};
}

// x / r likewise; 0 for a quotient without a value.
Bounded over(Bounded x, double r, double rError) {
    const double value = x.value / r;
    if (!std::isfinite(value)) return {0, 0};
    return {value, x.error / std::fabs(r) + std::fabs(value) * (rError + ROUNDOFF)};
}

Bounded minus(Bounded a, Bounded b) {
    const double value = a.value - b.value;
    return {value, a.error + b.error + ROUNDOFF * std::fabs(value)};
}

// The element carries `current` from its "∧" to its "∨" terminal, and its
// members' currents follow from it: along a chain each member carries it
// whole, across a group or a bridge each member carries its share of the
// voltage current × resistance. They are never taken back from the
// difference of two potentials: towards the far end of a long chain the
// potentials are differences of nearly equal numbers, and currents worked
// out from them would no longer cancel where they meet at a node. Every
// number carries its bound, worked out alongside it.
class Walk {
public:
    Walk(const CompositeTable& compositeTable, int walkTag, ElementResults& results, ResistanceErrors& errors)
        : compositeTable_(compositeTable), walkTag_(walkTag), results_(results), errors_(errors) {}

    void element(const std::string& name, Bounded first, Bounded second, Bounded current) {
        const CompositeRecord* composite = compositeOf(name, compositeTable_);
        if (composite == nullptr) {
            results_.append(ElementResult{name, first.value, second.value, current.value, walkTag_,
                                          {first.error, second.error, current.error}});
            return;
        }
        const std::string& structure = composite->structure;
        // The voltage across the element. A member without resistance
        // carries none of a group's current, as the group's own resistance
        // leaves it out.
        const Bounded voltage = times(current, composite->resistance, errors_.of(name));
        if (containsText(structure, "|")) {
            for (const std::string& member : splitText(structure, '|'))
                visit(member, first, second, over(voltage, resistanceOf(member), errorOf(member)));
        } else if (containsText(structure, "-")) {
            chain(splitText(structure, '-'), first, second, current);
        } else if (containsText(structure, "#")) {
            bridge(splitText(structure, '#'), first, second, voltage);
        }
    }

private:
    double resistanceOf(const std::string& member) const {
        return resistanceOfName(partNameOf(member), compositeTable_);
    }
    double errorOf(const std::string& member) {
        const std::string_view text(member);
        return errors_.of(text.substr(0, text.size() > 2 ? text.size() - 2 : 0));
    }

    // A member written with "∨" lies reversed in its composite.
    void visit(const std::string& member, Bounded nearPotential, Bounded farPotential, Bounded current) {
        if (endsWith(member, "∨"))
            element(partNameOf(member), farPotential, nearPotential, {-current.value, current.error});
        else
            element(partNameOf(member), nearPotential, farPotential, current);
    }

    void chain(const TextList& members, Bounded first, Bounded second, Bounded current) {
        // A member whose resistance has no value adds none, as in the
        // composite's own sum.
        std::vector<double> resistances;
        double worst = 0;
        for (const std::string& member : members) {
            resistances.push_back(finiteOr(resistanceOf(member), 0.0));
            worst = std::max(worst, errorOf(member));
        }
        // The resistance from each node of the chain to its "∨" end.
        std::vector<double> after(resistances.size() + 1, 0.0);
        for (size_t k = resistances.size(); k-- > 0;) after[k] = after[k + 1] + resistances[k];
        // Each node's potential is counted from the nearer end of the chain,
        // so that the small voltages near an end keep their digits, as the
        // fall across the chain times the share of its resistance that lies
        // between the node and that end, rounded once. Nodes whose shares are
        // equal (the middles of 10 over 20 and of 30 over 60 ohm, side by
        // side) so get the same potential from the same ends, where current
        // times resistance would leave each its own rounding.
        const double fall = first.value - second.value;
        // The share's two sums of members, each within `worst` of its exact
        // value, and their roundings; the fall's rounding and the share's.
        const double shareError = 2 * worst + (2 * static_cast<double>(resistances.size()) + 3) * ROUNDOFF;
        double before = 0;  // resistance between the "∧" end and the node
        Bounded nearPotential = first;
        for (size_t k = 0; k < resistances.size(); ++k) {
            before += resistances[k];
            Bounded farPotential = second;
            if (k + 1 < resistances.size()) {
                // Summed alike from either end, so a chain and its mirror
                // image share it.
                const double total = before + after[k + 1];
                farPotential = first;
                if (total > 0) {
                    const bool fromFirst = before <= after[k + 1];
                    const double share = shareOf(fall, fromFirst ? before : after[k + 1], total);
                    farPotential.value = fromFirst ? first.value - share : second.value + share;
                    // The node lies between the ends in proportion, and so
                    // do the errors they hand it.
                    const double towardsSecond = std::clamp(before / total, 0.0, 1.0);
                    farPotential.error = (1 - towardsSecond) * first.error + towardsSecond * second.error +
                                         std::fabs(share) * shareError + ROUNDOFF * std::fabs(farPotential.value);
                }
            }
            visit(members[static_cast<long>(k) + 1], nearPotential, farPotential, current);
            nearPotential = farPotential;
        }
    }

    void bridge(const TextList& members, Bounded first, Bounded second, Bounded voltage) {
        double v[5] = {0, 0, 0, 0, 0};
        double rm[5];
        double worst = 0;
        for (int i = 0; i < 5; ++i) {
            rm[i] = resistanceOf(members[i + 1]);
            worst = std::max(worst, errorOf(members[i + 1]));
        }
        solveBridge(rm[0], rm[1], rm[2], rm[3], rm[4], voltage.value, v[0], v[1], v[2], v[3], v[4]);
        // Each arm's voltage is a share of the bridge's, and takes that
        // share of its error. The cross arm's current is not taken from its
        // voltage (below), so its voltage needs none.
        Bounded arm[5];
        for (int i : {0, 1, 3, 4}) {
            const double fraction = voltage.value != 0 ? std::min(std::fabs(v[i] / voltage.value), 1.0) : 1.0;
            arm[i] = {v[i], std::fabs(v[i]) * (BRIDGE_SPREAD * worst + BRIDGE_ROUNDINGS * ROUNDOFF) +
                                fraction * voltage.error};
        }
        // A bridge with a side of no resistance has no defined inner voltages;
        // its inner nodes then stay at the "∧" potential.
        const Bounded x = std::isfinite(first.value - v[0]) ? minus(first, arm[0]) : first;
        const Bounded y = std::isfinite(first.value - v[3]) ? minus(first, arm[3]) : first;
        // Each arm carries its voltage over its resistance, but the cross
        // arm carries what the two arms it meets at an inner node leave over,
        // counted at the node whose arms carry the smaller currents: the
        // difference of the larger ones would leave there only its rounding,
        // and the currents at that node would not cancel.
        Bounded share[5];
        for (int i : {0, 1, 3, 4}) share[i] = over(arm[i], rm[i], errorOf(members[i + 1]));
        const double throughY = std::fabs(share[3].value) + std::fabs(share[4].value);
        if (throughY < std::fabs(share[0].value) + std::fabs(share[1].value))
            share[2] = minus(share[4], share[3]);  // in with D, out with E
        else
            share[2] = minus(share[0], share[1]);  // in with A, out with B
        visit(members[1], first, x, share[0]);
        visit(members[2], x, second, share[1]);
        visit(members[3], x, y, share[2]);
        visit(members[4], first, y, share[3]);
        visit(members[5], y, second, share[4]);
    }

    const CompositeTable& compositeTable_;
    int walkTag_;
    ElementResults& results_;
    ResistanceErrors& errors_;
};

}  // namespace

// The passes sum a chain's k members one after another (k - 1 roundings more
// than its worst member's) and a group's k reciprocals before taking the
// sum's (k + 1 more). The exact resistance of a bridge grows with each arm
// and in proportion to all five, so arms within e of their values leave it
// within e, and its closed form adds its roundings.
ResistanceErrors::ResistanceErrors(const CompositeTable& compositeTable)
    : compositeTable_(compositeTable), known_(static_cast<size_t>(compositeTable.size()) + 1, -1.0) {}

double ResistanceErrors::of(std::string_view name) {
    if (name.substr(0, COMPOSITE_PREFIX.size()) != COMPOSITE_PREFIX) return leafResistanceError(name);
    const long number = compositeNumber(name);
    const CompositeRecord& composite = compositeTable_[number];
    double& known = known_[static_cast<size_t>(number)];
    if (known < 0) known = compositeError(composite.structure);
    return known;
}

// The structure's members are read in place, a member's name being the piece
// between two type characters less its mark.
double ResistanceErrors::compositeError(const std::string& structure) {
    const char type = containsText(structure, "|")   ? '|'
                      : containsText(structure, "-") ? '-'
                      : containsText(structure, "#") ? '#'
                                                     : '\0';
    if (type == '\0') return 0;
    const std::string_view text(structure);
    double worst = 0;
    double count = 0;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); i += i < text.size() ? charLength(structure, i) : 1) {
        if (i < text.size() && text[i] != type) continue;
        if (i == text.size() && start == i) break;  // no piece after a final type character
        const std::string_view piece = text.substr(start, i - start);
        worst = std::max(worst, of(piece.substr(0, piece.size() > 2 ? piece.size() - 2 : 0)));
        ++count;
        start = i + 1;
    }
    const double roundings = type == '-' ? count - 1 : type == '|' ? count + 1 : BRIDGE_ROUNDINGS;
    return worst + roundings * ROUNDOFF;
}

DrivenBounds drivenBounds(double emf, double internalResistance, double current, double terminalVoltage,
                          double elementResistanceError) {
    // The emf and the internal resistance are typed: one rounding each. The
    // sum r + R of two positive numbers, the quotient and the product add
    // one each; the difference adds its own to the errors of its two terms.
    const double totalError = std::max(ROUNDOFF, elementResistanceError) + ROUNDOFF;
    const double currentError = ROUNDOFF + totalError + ROUNDOFF;
    const double drop = std::fabs(internalResistance * current);
    return {std::fabs(current) * currentError,
            std::fabs(emf) * ROUNDOFF + drop * (ROUNDOFF + currentError + ROUNDOFF) +
                ROUNDOFF * std::fabs(terminalVoltage)};
}

double productVoltageBound(double voltage, double internalResistance, double resistance,
                           double resistanceError) {
    // emf × R / (r + R) exactly; worked out, the emf's and r's typed values,
    // the sum, the quotient and the product add a rounding each, and R's
    // error moves it by r / (r + R) of that error.
    const double total = std::fabs(internalResistance) + std::fabs(resistance);
    const double weight = total > 0 ? std::fabs(internalResistance) / total : 1.0;
    return std::fabs(voltage) * (4 * ROUNDOFF + weight * (resistanceError + ROUNDOFF));
}

void distributePotentials(const CompositeTable& compositeTable, const std::string& name,
                          double firstEndPotential, double secondEndPotential, double current,
                          int walkTag, ElementResults& results, const ResultBounds& bounds,
                          ResistanceErrors* errors) {
    std::optional<ResistanceErrors> own;
    if (errors == nullptr) errors = &own.emplace(compositeTable);
    Walk(compositeTable, walkTag, results, *errors)
        .element(name, {firstEndPotential, bounds.firstEnd}, {secondEndPotential, bounds.secondEnd},
                 {current, bounds.current});
}

}  // namespace tess
