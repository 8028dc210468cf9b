// The pruning pass: parts that hang by one end leave the net lines (in the
// diagram they are kept aside as free circuits), and emptied lines are
// dropped.
#include "model/passes.hpp"

namespace tess {

namespace {

bool beginsAsAmmeter(const std::string& text, int multimeterAsAmmeter) {
    return startsWith(text, "理想电流计") || startsWith(text, "理想电流表") ||
           startsWith(text, COMPOSITE_PREFIX) ||
           (multimeterAsAmmeter == 1 && startsWith(text, "多用表"));
}

// Whether a terminal that is the only item of its line is removed.
bool removesLoneTerminal(const std::string& terminal, int reductionMode, int multimeterAsAmmeter) {
    switch (reductionMode) {
    case MODE_SOURCE_LOOP:
        return !startsWith(terminal, "电源1");
    case MODE_OHMMETER:
        return !startsWith(terminal, "多用表");
    case MODE_AMMETER_CURRENTS:
        return beginsAsAmmeter(terminal, multimeterAsAmmeter);
    default:
        return false;
    }
}

// Whether a part that hangs by one end stays.
bool keepsDanglingPart(const std::string& part, int reductionMode, int multimeterAsAmmeter) {
    switch (reductionMode) {
    case MODE_SOURCE_LOOP:
        return part == "电源1";
    case MODE_OHMMETER:
        return part == "多用表1";
    case MODE_AMMETER_CURRENTS:
        return !beginsAsAmmeter(part, multimeterAsAmmeter);
    case MODE_DIAGRAM:
        return part == SOURCE_COMPOSITE;
    default:
        return true;
    }
}

void dropFromAllLines(NetLines& netLines, const std::string& first, const std::string& second) {
    for (std::string& line : netLines) line = replaceInNet(line, first, "", second, "");
}

}  // namespace

void listPartNames(const NetLines& netLines, TextList& partNames) {
    partNames.clear();
    for (const std::string& line : netLines) {
        for (const std::string& item : netItems(line)) {
            const std::string part = partNameOf(item);
            if (part.empty()) continue;
            bool known = false;
            for (const std::string& p : partNames) known = known || p == part;
            if (!known) partNames.append(part);
        }
    }
}

int pruneDanglingParts(NetLines& netLines, int reductionMode, CompositeTable& compositeTable,
                       int32_t& /*compositeCounter*/, FreeCircuitList& freeCircuits,
                       int multimeterAsAmmeter) {
    int result = 0;

    // A terminal alone on its line: the part goes with both its ends.
    if (reductionMode != MODE_DIAGRAM) {
        const long count = netLines.size();
        for (long j = 1; j <= count; ++j) {
            const TextList items = netItems(netLines[j]);
            if (items.size() != 1) continue;
            const std::string terminal = items[1];
            if (!removesLoneTerminal(terminal, reductionMode, multimeterAsAmmeter)) continue;
            dropFromAllLines(netLines, terminal, otherEnd(terminal));
            result = 1;
        }
    }

    // A part with one end on a line and the other on none.
    TextList partNames("partNames");
    listPartNames(netLines, partNames);
    for (const std::string& part : partNames) {
        if (keepsDanglingPart(part, reductionMode, multimeterAsAmmeter)) continue;
        bool hasFirst = false, hasSecond = false;
        for (const std::string& line : netLines) {
            for (const std::string& item : netItems(line)) {
                hasFirst = hasFirst || item == part + "∧";
                hasSecond = hasSecond || item == part + "∨";
            }
        }
        if (hasFirst == hasSecond) continue;
        if (reductionMode == MODE_DIAGRAM)
            freeCircuits.append(FreeCircuit{part + (hasFirst ? "∧" : "∨"),
                                            widthCellsOf(part, compositeTable),
                                            heightCellsOf(part, compositeTable)});
        dropFromAllLines(netLines, part + "∧", part + "∨");
        result = 1;
    }

    // Compaction.
    NetLines kept("netLines");
    for (const std::string& line : netLines) {
        if (line.empty())
            result = 1;
        else
            kept.append(line);
    }
    netLines.assignFrom(kept);
    return result;
}

}  // namespace tess
