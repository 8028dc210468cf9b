// The free circuits' drawing order, their anchors and the bare-source test.
#include "diagram/terminals/terminals.hpp"

namespace tess {

void reverseFreeCircuits(const FreeCircuitList& freeCircuits, FreeCircuitList& drawList) {
    for (long i = freeCircuits.size(); i >= 1; --i) drawList.append(freeCircuits[i]);
}

void findFreeCircuitAnchors(const FreeCircuitList& drawList, const NetLines& unreducedNetLines,
                            const CompositeTable& compositeTable, TextList& freeCircuitAnchors) {
    // Entry k belongs to free circuit k, so every record gets exactly one
    // entry. Terminals are compared as whole items: "开关1∧" is not found in
    // "双掷开关1∧".
    for (const FreeCircuit& circuit : drawList) {
        const std::string terminal = resolveTerminal(circuit.attachTerminal, compositeTable);
        std::string anchor;
        if (!terminal.empty() && terminal != "※§※") {
            for (const std::string& line : unreducedNetLines) {
                if (netHasItem(line, terminal)) {
                    anchor = line;
                    break;
                }
            }
        }
        freeCircuitAnchors.append(anchor);
    }
}

int hasBareSourceLine(const NetLines& netLines) {
    for (const std::string& line : netLines)
        if (line == SOURCE_COMPOSITE + "∧|" || line == SOURCE_COMPOSITE + "∨|") return 1;
    return 0;
}

}  // namespace tess
