// Deleting parts and wires, and the dual-range meters' ranges that follow
// the wires on their posts.
#include "editor/editor.hpp"
#include "model/globals.hpp"
#include "model/kinds.hpp"

namespace tess {

namespace {

bool hasWireEnd(const std::string& terminal) {
    for (const Table<WireRecord>* table : {&wireTable, &freeWireTable})
        for (const WireRecord& wire : *table)
            if (wire.endA == terminal || wire.endB == terminal) return true;
    return false;
}

// A meter whose range changed shows it in the settings panel when the panel
// shows that meter.
void showRangeIfSelected(const ComponentRecord& meter) {
    if (selectedIndex >= 1 && selectedIndex <= componentTable.size() && componentTable[selectedIndex].id == meter.id)
        showPartSettings(meter);
}

// Removes from a table every wire with an end on the part.
void removeWiresOf(Table<WireRecord>& wires, const std::string& id) {
    auto onPart = [&id](const std::string& end) { return !end.empty() && partIdOfTerminal(end) == id; };
    for (long i = wires.size(); i >= 1; --i)
        if (onPart(wires[i].endA) || onPart(wires[i].endB)) wires.removeAt(i);
}

}  // namespace

void wireMeterRange(ComponentRecord& meter, int position) {
    if (!isDualRangeMeter(meter) || position < 2) return;
    meter.state = position == 2 ? 1 : 2;
    setDualRange(meter, position == 2);
    showRangeIfSelected(meter);
}

void settleMeterRanges() {
    for (ComponentRecord& part : componentTable) {
        if (!isDualRangeMeter(part) || hasWireEnd(part.id + FIRST_END)) continue;
        part.state = 0;
        setDualRange(part, false);
        showRangeIfSelected(part);
    }
}

void deleteComponent(long index) {
    closeWindowsBeforeDelete(static_cast<int32_t>(index));
    const ComponentRecord part = componentTable[index];
    removeWiresOf(wireTable, part.id);
    removeWiresOf(freeWireTable, part.id);
    componentTable.removeAt(index);
    for (long i = motorList.size(); i >= 1; --i)
        if (motorList[i].id == part.id) motorList.removeAt(i);
    for (long i = bellList.size(); i >= 1; --i)
        if (bellList[i].id == part.id) bellList.removeAt(i);

    if (isOneOnlyKind(part.kind)) kindCounters[kindCounterSlot(part.kind)] = 0;
    if (part.kind == "电源") sourceEmf = sourceInternalResistance = 0;
    // A deleted multimeter has already given up multimeterIndex and the probe.
    if (multimeterIndex > index) --multimeterIndex;
    if (selectedIndex == index) {
        selectedIndex = 0;
        showNoPartSettings();
    } else if (selectedIndex > index) {
        --selectedIndex;
    }
    experimentModified = 1;
    // A tip that rested on the part now rests on what lies under it.
    finishEdit();
}

void deleteWire(long index) {
    wireTable.removeAt(index);
    experimentModified = 1;
    finishEdit();
}

}  // namespace tess
