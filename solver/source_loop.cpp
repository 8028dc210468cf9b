// The loop of the power source: cut out the parts that carry no current, fold
// the rest into one element between the source's two nodes, compute the loop
// current and hand the element to the potential walk.
#include <cmath>

#include "model/globals.hpp"
#include "model/passes.hpp"
#include "solver/solver.hpp"

namespace tess {

namespace {

// Terminal names of the source as they appear in net lines; sourceStandsAlone matches them
// followed by "|", and pruneShortedParts and terminalBesideSource match them bare.
const std::string SOURCE_FIRST_END = SOURCE_ID + "∧";
const std::string SOURCE_SECOND_END = SOURCE_ID + "∨";

// Whether the part carries no current in the source loop.
bool openInSourceLoop(const ComponentRecord& part) {
    // A part this returns true for gets both its marks from openMarks, so cutOpenParts takes it
    // out of every node line. A multimeter counts as open on every state up to 16.
    const std::string& kind = part.kind;
    return (kind == "开关" && part.state == 0) || (kind == "电灯" && part.state == 5) ||
           startsWith(part.id, "理想电压表") || (kind == "多用表" && part.state <= 16) ||
           (kind == "二极管" && part.state == 0);
}

// The element's terminal on the source's "∧" node, from a two-item line.
std::string terminalBesideSource(const std::string& line) {
    // Items are read from index 1, as elsewhere in this file. When neither of the first two items
    // is the source's ∧ end, the empty result sends the caller on to the next line.
    TextList items = netItems(line);
    if (items.size() >= 2 && items[1] == SOURCE_FIRST_END) return items[2];
    if (items.size() >= 2 && items[2] == SOURCE_FIRST_END) return items[1];
    return "";
}

// The source's poles on one node: it drives E / r through its own resistance,
// or a current that cannot be given when it has none.
double shortedSourceCurrent(double emf, double internalResistance) {
    // The result is negative, the same sign that solveSourceLoop gives the source's loop current;
    // for example E 6 and r 2 give -3.
    return internalResistance > REAL_TOLERANCE || internalResistance < -REAL_TOLERANCE
               ? -(emf / internalResistance)
               : -NOT_MEASURED;
}

void reportShortCircuit(double sourceCurrent, ElementResults& elementResults) {
    // Both are globals, so the hint and the short flag stay set after this returns.
    shortCircuit = 1;
    hintText = HINT_SHORT_CIRCUIT;
    // E / r from typed values: three roundings; an infinite current is no
    // number to round.
    const double size = std::fabs(sourceCurrent);
    const double bound = size == NOT_MEASURED ? 0 : 3 * ROUNDOFF * size;
    // The voltage slot stays 0, and the current bound sits in the third bound slot, as in the
    // closed-loop result.
    elementResults.append(ElementResult{SOURCE_ID, 0, 0, sourceCurrent, 0, {0, 0, bound}});
}

bool sourceStandsAlone(const NetLines& lines) {
    // A line that holds nothing but one source end means that pole joins nothing else once the
    // reductions are done, so no loop is closed.
    for (const std::string& line : lines)
        if (line == SOURCE_FIRST_END + "|" || line == SOURCE_SECOND_END + "|") return true;
    return false;
}

}  // namespace

TextList openMarks(const ComponentRecord& part, bool open) {
    // An open part loses both of its terminals. A double-throw part that is not open can still
    // lose one pair or both pairs, depending on its state.
    if (open) return textList({"∧", "∨"}, "open marks");
    if (part.kind == "双掷") {
        if (part.state == 0 || part.state == 2)
            return textList({"左∧", "左∨", "右∧", "右∨"}, "open marks");
        if (part.state == 1) return textList({"右∧", "右∨"}, "open marks");
        if (part.state == 3) return textList({"左∧", "左∨"}, "open marks");
    }
    return TextList("open marks");
}

// Removing a terminal with its "|" from every line leaves the node without that part, so the later
// reductions never fold it in.
void cutOpenParts(NetLines& netLines) {
    for (const ComponentRecord& part : componentTable) {
        TextList marks = openMarks(part, openInSourceLoop(part));
        if (marks.empty()) continue;
        for (std::string& line : netLines)
            for (const std::string& mark : marks) line = replaceAllNoCase(line, part.id + mark + "|", "");
    }
}

void dropTerminals(NetLines& netLines, const std::string& id, const TextList& marks) {
    for (std::string& line : netLines) {
        if (!containsText(line, id)) continue;
        // Marks are taken in pairs (1 with 2, 3 with 4); with an odd count, the last mark is
        // paired with an empty name.
        for (long m = 1; m <= marks.size(); m += 2)
            line = replaceInNet(line, id + marks[m], "", m < marks.size() ? id + marks[m + 1] : "", "");
    }
}

int pruneShortedParts(NetLines& netLines, int reductionMode, int multimeterAsAmmeter, int& changed) {
    for (std::string& line : netLines) {
        TextList items = netItems(line);
        if (items.size() < 2) continue;
        // Only k above j is tried, so each pair is checked once. A part whose two ends share one
        // node carries no current in these modes.
        for (long j = 1; j <= items.size(); ++j) {
            const std::string& a = items[j];
            if (a.empty()) continue;
            std::string partner = otherEnd(a);
            for (long k = j + 1; k <= items.size(); ++k) {
                if (items[k].empty() || items[k] != partner) continue;
                // Returned at once without further pruning; the caller reads 1 as the source's
                // poles meeting on one node.
                if (reductionMode == MODE_SOURCE_LOOP && (a == SOURCE_FIRST_END || a == SOURCE_SECOND_END))
                    return 1;
                if (reductionMode == MODE_OHMMETER && (a == MULTIMETER_ID + "∧" || a == MULTIMETER_ID + "∨"))
                    return 1;
                bool removed = false;
                // In this mode only ideal meters, a multimeter used as an ammeter and composites
                // are removed; other shorted parts stay.
                if (reductionMode == MODE_AMMETER_CURRENTS)
                    removed = startsWith(a, "理想电流计") || startsWith(a, "理想电流表") ||
                              (startsWith(a, "多用表") && multimeterAsAmmeter == 1) ||
                              startsWith(a, COMPOSITE_PREFIX);
                else
                    removed = reductionMode == MODE_SOURCE_LOOP || reductionMode == MODE_OHMMETER;
                if (removed) {
                    line = replaceInNet(line, a, "", items[k], "");
                    changed = 1;
                }
            }
        }
    }
    return 0;
}

int computeLoopCurrent(double emf, double internalResistance, const std::string& elementName,
                       const CompositeTable& compositeTable, double& sourceDrop, double& current) {
    // Example: r 1 and an element of 5 give a total of 6, so E 6 yields a current of 1, a source
    // drop of 1 and a terminal voltage of 5.
    double total = internalResistance + resistanceOfName(elementName, compositeTable);
    // Written so that a total without a value counts as no resistance too.
    if (!(total > REAL_TOLERANCE)) {
        current = 0;
        sourceDrop = 0;
        return 0;
    }
    current = emf / total;
    sourceDrop = internalResistance * current;
    return 1;
}

void solveSourceLoop(const NetLines& netLines, ElementResults& elementResults) {
    NetLines lines("source loop lines");
    lines.assignFrom(netLines);
    CompositeTable compositeTable("source loop composites");
    int32_t compositeCounter = 0;
    const double emf = sourceEmf;
    const double internalResistance = sourceInternalResistance;

    // Cut once before the loop, so no open part is ever folded into a composite.
    cutOpenParts(lines);
    int changed = 0;
    do {
        changed = 0;
        // Checked on every pass, because series and parallel folding can bring both source ends
        // onto one node.
        if (pruneShortedParts(lines, MODE_SOURCE_LOOP, 0, changed) == 1) {
            reportShortCircuit(shortedSourceCurrent(emf, internalResistance), elementResults);
            return;
        }
        if (reduceSeries(lines, MODE_SOURCE_LOOP, compositeTable, compositeCounter) == 1) changed = 1;
        if (reduceParallel(lines, MODE_SOURCE_LOOP, compositeTable, compositeCounter) == 1) changed = 1;
        // The bridge reduction runs only in a pass where series and parallel folding changed
        // nothing; dangling parts are pruned only after that.
        if (changed == 0 && reduceBridge(lines, MODE_SOURCE_LOOP, compositeTable, compositeCounter) == 1)
            changed = 1;
        if (changed == 0) {
            FreeCircuitList scratch("free circuits");
            if (pruneDanglingParts(lines, MODE_SOURCE_LOOP, compositeTable, compositeCounter, scratch) == 1)
                changed = 1;
        }
        if (sourceStandsAlone(lines)) {
            hintText = HINT_NO_CLOSED_LOOP;
            // With no loop, the terminal voltage is the EMF, there is no current, and the only
            // bound is one rounding of |E|.
            elementResults.append(ElementResult{SOURCE_ID, emf, 0, 0, 0, {ROUNDOFF * std::fabs(emf), 0, 0}});
            return;
        }
    } while (changed == 1);

    // More than two lines means the reductions did not reach a single element; no source result is
    // appended.
    if (lines.size() > 2) {
        hintText = HINT_TOO_COMPLEX;
        return;
    }
    std::string first = lines.empty() ? std::string() : lines[1];
    // The element's name is what is left of the first line after the source ends and separators
    // are removed.
    std::string elementName =
        dropLastTwo(removeAll(removeAll(removeAll(first, SOURCE_FIRST_END), SOURCE_SECOND_END), "|"));
    double sourceDrop = 0;
    double current = 0;
    if (computeLoopCurrent(emf, internalResistance, elementName, compositeTable, sourceDrop, current) == 0) {
        // The loop as a whole has no resistance (a source without internal
        // resistance across an element without any, or values that cancel):
        // the poles are joined through nothing, and no current can be given.
        reportShortCircuit(-NOT_MEASURED, elementResults);
        return;
    }
    hintText = HINT_CIRCUIT_CLOSED;
    const double terminalVoltage = emf - sourceDrop;
    ResistanceErrors errors(compositeTable);
    const DrivenBounds driven =
        drivenBounds(emf, internalResistance, current, terminalVoltage, errors.of(elementName));
    elementResults.append(
        ElementResult{SOURCE_ID, terminalVoltage, 0, -current, 0, {driven.terminalVoltage, 0, driven.current}});
    std::string terminal = terminalBesideSource(first);
    if (terminal.empty() && lines.size() >= 2) terminal = terminalBesideSource(lines[2]);
    // Whichever end of the element sits on the source's ∧ node takes the terminal voltage; the
    // other end takes 0, and the current is negated when that end is ∨. When neither end is found,
    // no potentials are distributed.
    if (endsWith(terminal, "∧"))
        distributePotentials(compositeTable, elementName, terminalVoltage, 0, current, 0, elementResults,
                             {driven.terminalVoltage, 0, driven.current}, &errors);
    else if (endsWith(terminal, "∨"))
        distributePotentials(compositeTable, elementName, 0, terminalVoltage, -current, 0, elementResults,
                             {0, driven.terminalVoltage, driven.current}, &errors);
}

}  // namespace tess
