// Currents of the meters without resistance (ideal ammeters and
// galvanometers, the multimeter on a current range). The solve treats them as
// wires, so their currents come from the balance of the other parts' currents
// at their nodes. Meters in series or in parallel with one another are folded
// first and their current shared out afterwards.
#include <algorithm>
#include <cmath>

#include "model/globals.hpp"
#include "model/passes.hpp"
#include "solver/solver.hpp"

namespace tess {

namespace {

bool isMultimeterOnCurrentRange(const ComponentRecord& part) {
    return part.kind == "多用表" && part.state >= 17 && part.state <= 20;
}

// An item (or name) of a meter element in the folded net lines.
bool isMeterElement(const std::string& text, int multimeterFlag) {
    return startsWith(text, "理想电流计") || startsWith(text, "理想电流表") ||
           startsWith(text, COMPOSITE_PREFIX) || (multimeterFlag == 1 && startsWith(text, "多用表"));
}

// Parts that carry no current leave the copy; a blocking diode and the
// multimeter on a resistance range stay.
void cutOpenPartsForAmmeters(NetLines& lines) {
    for (const ComponentRecord& part : componentTable) {
        bool open = (part.kind == "开关" && part.state == 0) || (part.kind == "电灯" && part.state == 5) ||
                    startsWith(part.id, "理想电压表") ||
                    (part.kind == "多用表" && (part.state == 1 || (part.state >= 7 && part.state <= 16)));
        const TextList marks = openMarks(part, open);
        if (!marks.empty()) dropTerminals(lines, part.id, marks);
    }
}

// Whether the item is the named part's terminal with this mark.
bool isTerminalOf(const std::string& item, const std::string& name, const char* mark) {
    return item.size() == name.size() + 2 && item.compare(0, name.size(), name) == 0 &&
           item.compare(name.size(), 2, mark) == 0;
}

// The current into a meter element from one of its nodes: the balance of
// the result currents there, and how far it may lie from its exact value
// (the currents' bounds and the roundings of the sum together). Within that
// it is no current at all: currents that cancel for the values as typed give
// exactly 0.
struct Balance {
    bool matched = false;  // some item of the branch has a result
    double current = 0;
    double bound = 0;
};

// Counted into the meter at its terminal on the branch: sign +1 for its "∧",
// -1 for its "∨".
Balance balanceInto(const std::string& branch, const ElementResults& results, double sign) {
    Balance balance;
    double sum = 0;
    auto add = [&](double term, double termBound) {
        sum += term;
        balance.bound += termBound + ROUNDOFF * std::fabs(sum);
        balance.matched = true;
    };
    for (const std::string& item : netItems(branch)) {
        for (const ElementResult& r : results) {
            if (isTerminalOf(item, r.partName, "∧")) add(-r.current, r.bounds.current);
            else if (isTerminalOf(item, r.partName, "∨")) add(r.current, r.bounds.current);
        }
    }
    balance.current = std::fabs(sum) <= balance.bound ? 0.0 : sign * sum;
    return balance;
}

long lastBranchHolding(const NetLines& branches, const std::string& terminal) {
    for (long i = branches.size(); i >= 1; --i)
        if (netHasItem(branches[i], terminal)) return i;
    return 0;
}

}  // namespace

int multimeterAsAmmeter() {
    if (multimeterIndex < 1 || multimeterIndex > componentTable.size()) return 0;
    return isMultimeterOnCurrentRange(componentTable[multimeterIndex]) ? 1 : 0;
}

void collectMeterBranches(const std::string& name, const NetLines& netLines,
                          const CompositeTable& compositeTable, NetLines& branches) {
    branches.assignFrom(netLines);
    TextList others("other meter elements");
    for (long k = 1; k <= componentTable.size(); ++k) {
        const ComponentRecord& part = componentTable[k];
        if (startsWith(part.id, "理想电流计") || startsWith(part.id, "理想电流表") ||
            (startsWith(part.id, "多用表") && part.state >= 17 && part.state <= 20))
            if (part.id != name) others.append(part.id);
        if (k <= compositeTable.size() && compositeTable[k].name != name) others.append(compositeTable[k].name);
    }
    // Every other meter element joins its two nodes into one.
    for (const std::string& other : others) {
        long a = lastBranchHolding(branches, other + "∧");
        long b = lastBranchHolding(branches, other + "∨");
        if (a == 0 || b == 0 || a == b) continue;
        long low = std::min(a, b), high = std::max(a, b);
        branches[low] += branches[high];
        branches.removeAt(high);
    }
    for (const std::string& other : others) {
        const std::string first = other + "∧", second = other + "∨";
        for (std::string& branch : branches)
            if (netHasItem(branch, first) || netHasItem(branch, second))
                branch = replaceInNet(branch, first, "", second, "");
    }
}

void spreadBranchCurrent(const std::string& name, double current,
                         const CompositeTable& compositeTable, MeterCurrents& meterCurrents) {
    const CompositeRecord* composite = nullptr;
    for (const CompositeRecord& c : compositeTable)
        if (c.name == name) {
            composite = &c;
            break;
        }
    if (composite == nullptr) {
        meterCurrents.append(MeterCurrent{name, current});
        return;
    }
    const std::string& structure = composite->structure;
    const bool parallel = containsText(structure, "|");
    if (!parallel && !containsText(structure, "-")) return;
    const TextList members = splitText(structure, parallel ? '|' : '-');
    // An infinite current (a short) passes undivided; a finite one is shared
    // equally by parallel meters.
    const bool infinite = std::fabs(std::fabs(current) - NOT_MEASURED) <= REAL_TOLERANCE;
    const double share = parallel && !infinite ? current / static_cast<double>(members.size()) : current;
    for (const std::string& member : members) {
        if (endsWith(member, "∧")) spreadBranchCurrent(dropLastTwo(member), share, compositeTable, meterCurrents);
        else if (endsWith(member, "∨"))
            spreadBranchCurrent(dropLastTwo(member), -share, compositeTable, meterCurrents);
    }
}

void solveAmmeterCurrents(const NetLines& ammeterNetLines, const ElementResults& elementResults) {
    if (elementResults.empty()) return;
    const int multimeterFlag = multimeterAsAmmeter();
    NetLines lines("ammeter lines");
    lines.assignFrom(ammeterNetLines);
    CompositeTable compositeTable("ammeter composites");
    int32_t compositeCounter = 0;

    cutOpenPartsForAmmeters(lines);
    int changed = 0;
    do {
        changed = 0;
        pruneShortedParts(lines, MODE_AMMETER_CURRENTS, multimeterFlag, changed);
        if (reduceSeries(lines, MODE_AMMETER_CURRENTS, compositeTable, compositeCounter, multimeterFlag) == 1)
            changed = 1;
        if (reduceParallel(lines, MODE_AMMETER_CURRENTS, compositeTable, compositeCounter, multimeterFlag) == 1)
            changed = 1;
        if (changed == 0) {
            FreeCircuitList scratch("free circuits");
            if (pruneDanglingParts(lines, MODE_AMMETER_CURRENTS, compositeTable, compositeCounter, scratch,
                                   multimeterFlag) == 1)
                changed = 1;
        }
    } while (changed == 1);

    TextList elements("meter elements");
    for (const std::string& line : lines) {
        TextList items = netItems(line);
        if (items.size() < 2) continue;
        for (const std::string& item : items) {
            if (!isMeterElement(item, multimeterFlag)) continue;
            std::string name = partNameOf(item);
            bool known = false;
            for (const std::string& e : elements) known = known || e == name;
            if (!known) elements.append(name);
        }
    }

    MeterCurrents meterCurrents("meter currents");
    NetLines branches("branches");
    for (const std::string& element : elements) {
        collectMeterBranches(element, lines, compositeTable, branches);
        const std::string first = element + "∧", second = element + "∨";
        // What flows in at one node flows out at the other. When both nodes
        // have results, the one whose balance is known more closely gives
        // it: a galvanometer in series with a megaohm beside a node of
        // amperes reads its nanoamperes to their last digits from the
        // megaohm's side.
        Balance found;
        int nodes = 0;
        for (const std::string& branch : branches) {
            Balance balance;
            if (containsText(branch, first)) balance = balanceInto(branch, elementResults, 1);
            else if (containsText(branch, second)) balance = balanceInto(branch, elementResults, -1);
            else continue;
            if (balance.matched && (!found.matched || balance.bound < found.bound)) found = balance;
            if (++nodes == 2) break;
        }
        if (found.matched) spreadBranchCurrent(element, found.current, compositeTable, meterCurrents);
    }

    for (const MeterCurrent& meter : meterCurrents) {
        for (ComponentRecord& part : componentTable) {
            if (part.id != meter.name || !isMeterElement(part.id, multimeterFlag) ||
                startsWith(part.id, COMPOSITE_PREFIX))
                continue;
            // A share of no current handed to a meter the other way round
            // is no negative zero.
            part.currentReading = meter.current == 0 ? 0.0 : meter.current;
            part.energised = 1;
            break;
        }
    }
}

}  // namespace tess
