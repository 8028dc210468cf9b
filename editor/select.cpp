// Selecting a part on the bench, and the bench and panel after a person changed a part.
#include "bench/renderer.hpp"
#include "editor/editor.hpp"
#include "model/globals.hpp"
#include "solver/solver.hpp"

namespace tess {

void selectComponent(int32_t index) {
    selectedIndex = index;
    const ComponentRecord& part = componentTable[index];
    if (ui::EditBox* box = settingsPanel.resistanceBox) {
        const bool hidden = part.valuesHidden != 0;
        box->setDisabled(hidden);
        box->setText(hidden ? "未知" : realToText(part.resistance));
    }
    if (part.id == "电源1") {
        sourceTypeCopy = part.state;
        sourcePolarityCopy = part.polarity;
    }
    showPartSettings(part);
}

void partChanged(long index, bool solve) {
    experimentModified = 1;
    if (selectedIndex == index) selectComponent(static_cast<int32_t>(index));
    if (solve)
        solveCircuit();
    else
        redrawBench(0);
}

}  // namespace tess
