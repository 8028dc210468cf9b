// The multimeter on a resistance range: its internal battery drives a small
// measuring circuit through whatever the probe tips touch. The network between
// the tips is folded into one element, whose resistance is the reading.
#include "model/globals.hpp"
#include "model/passes.hpp"
#include "solver/solver.hpp"

namespace tess {

namespace {

const std::string PROBE_FIRST = MULTIMETER_ID + "∧";
const std::string PROBE_SECOND = MULTIMETER_ID + "∨";

// The parts that carry no measuring current leave the copy: open switches,
// burnt lamps, ideal voltmeters, a blocking diode and the open contacts of
// double-throw switches. The source stays, with its internal resistance.
void cutOpenPartsForOhmmeter(NetLines& lines) {
    for (const ComponentRecord& part : componentTable) {
        bool open = (part.kind == "开关" && part.state == 0) || (part.kind == "电灯" && part.state == 5) ||
                    startsWith(part.id, "理想电压表") || (part.kind == "二极管" && part.state == 0);
        const TextList marks = openMarks(part, open);
        if (!marks.empty()) dropTerminals(lines, part.id, marks);
    }
}

bool probeStandsAlone(const NetLines& lines) {
    for (const std::string& line : lines)
        if (line == PROBE_FIRST + "|" || line == PROBE_SECOND + "|") return true;
    return false;
}

// The source lies inside the measured part: the tips are lifted off the
// circuit and their contacts go.
void refuseMeasurement(ComponentRecord& multimeter) {
    multimeter.energised = 0;
    multimeter.resistanceReading = NOT_MEASURED;
    multimeter.probe1Y -= PROBE_LIFT;
    multimeter.probe2Y -= PROBE_LIFT;
    Table<WireRecord> kept("wireTable");
    for (const WireRecord& wire : wireTable) {
        bool contact = wire.endA == PROBE_FIRST || wire.endA == PROBE_SECOND || wire.endB == PROBE_FIRST ||
                       wire.endB == PROBE_SECOND;
        if (!contact) kept.append(wire);
    }
    wireTable.assignFrom(kept);
}

// The measured element's terminal on the node of probe 2: the other item of
// the two-item line that holds "多用表1∨".
std::string terminalAtSecondProbe(const std::string& line1, const std::string& line2) {
    for (const std::string* line : {&line1, &line2}) {
        TextList items = netItems(*line);
        if (items.size() < 2) continue;
        if (items[1] == PROBE_SECOND) return items[2];
        if (items[2] == PROBE_SECOND) return items[1];
    }
    return "";
}

}  // namespace

OhmBattery ohmBattery(int state) {
    switch (state) {
    case 2: return {9, 200000};
    case 3: return {1.5, 20000};
    case 4: return {1.5, 2000};
    case 5: return {1.5, 200};
    default: return {1.5, 20};
    }
}

void containsSource(const std::string& name, const CompositeTable& compositeTable, int& found) {
    if (found == 1) return;
    for (const ComponentRecord& part : componentTable) {
        if (name == part.id || name == part.id + "左" || name == part.id + "右") {
            if (name == SOURCE_ID) found = 1;
            return;
        }
    }
    for (const CompositeRecord& composite : compositeTable) {
        if (composite.name != name) continue;
        const std::string& structure = composite.structure;
        char separator = containsText(structure, "|")   ? '|'
                         : containsText(structure, "-") ? '-'
                         : containsText(structure, "#") ? '#'
                                                        : '\0';
        if (separator == '\0') continue;
        for (const std::string& piece : splitText(structure, separator))
            containsSource(partNameOf(piece), compositeTable, found);
    }
}

void solveOhmmeter(const NetLines& netLines, ElementResults& ohmResults) {
    ComponentRecord& multimeter = componentTable[multimeterIndex];
    const OhmBattery battery = ohmBattery(multimeter.state);
    multimeter.resistanceReading = NOT_MEASURED;
    multimeter.energised = 1;
    ohmResults.clear();
    NetLines lines("ohmmeter lines");
    lines.assignFrom(netLines);
    CompositeTable compositeTable("ohmmeter composites");
    int32_t compositeCounter = 0;

    cutOpenPartsForOhmmeter(lines);
    int changed = 0;
    do {
        changed = 0;
        if (pruneShortedParts(lines, MODE_OHMMETER, 0, changed) == 1) {
            multimeter.resistanceReading = 0;
            const double current = battery.emf / battery.internalResistance;
            ohmResults.append(ElementResult{MULTIMETER_ID, 0, 0, current, 1, {0, 0, ROUNDOFF * current}});
            return;
        }
        if (reduceSeries(lines, MODE_OHMMETER, compositeTable, compositeCounter) == 1) changed = 1;
        if (reduceParallel(lines, MODE_OHMMETER, compositeTable, compositeCounter) == 1) changed = 1;
        if (changed == 0 && reduceBridge(lines, MODE_OHMMETER, compositeTable, compositeCounter) == 1)
            changed = 1;
        if (changed == 0) {
            FreeCircuitList scratch("free circuits");
            if (pruneDanglingParts(lines, MODE_OHMMETER, compositeTable, compositeCounter, scratch) == 1)
                changed = 1;
        }
        if (probeStandsAlone(lines)) {
            // One tip touches nothing that leads back to the other.
            multimeter.resistanceReading = NOT_MEASURED;
            // The battery's emf is an exact constant: the bounds are 0.
            ohmResults.append(ElementResult{MULTIMETER_ID, 0, battery.emf, 0, 1, {}});
            return;
        }
    } while (changed == 1);

    if (lines.size() != 2) {
        // The network between the tips does not fold into one element: the
        // meter measures nothing, rather than showing an infinite resistance.
        multimeter.energised = 0;
        return;
    }
    const std::string elementName =
        dropLastTwo(removeAll(removeAll(removeAll(lines[1], PROBE_FIRST), PROBE_SECOND), "|"));
    int sourceInside = 0;
    containsSource(elementName, compositeTable, sourceInside);
    if (sourceInside == 1) {
        refuseMeasurement(multimeter);
        return;
    }
    const double resistance = resistanceOfName(elementName, compositeTable);
    multimeter.energised = 1;
    multimeter.resistanceReading = resistance;
    const double current = battery.emf / (battery.internalResistance + resistance);
    // Current times the network's resistance, not the emf less the battery's
    // drop: on the high ranges the battery's resistance is far larger than
    // the network's, and that difference would cancel to a few digits.
    const double probeVoltage = current * resistance;
    ResistanceErrors errors(compositeTable);
    const double resistanceError = errors.of(elementName);
    const DrivenBounds driven =
        drivenBounds(battery.emf, battery.internalResistance, current, probeVoltage, resistanceError);
    const double probeBound =
        productVoltageBound(probeVoltage, battery.internalResistance, resistance, resistanceError);
    ohmResults.append(ElementResult{MULTIMETER_ID, 0, probeVoltage, current, 1, {0, probeBound, driven.current}});

    const std::string terminal = terminalAtSecondProbe(lines[1], lines[2]);
    if (endsWith(terminal, "∧"))
        distributePotentials(compositeTable, elementName, probeVoltage, 0, current, 1, ohmResults,
                             {probeBound, 0, driven.current}, &errors);
    else if (endsWith(terminal, "∨"))
        distributePotentials(compositeTable, elementName, 0, probeVoltage, -current, 1, ohmResults,
                             {0, probeBound, driven.current}, &errors);
}

}  // namespace tess
