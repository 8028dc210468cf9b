// Selecting a part on the bench, and where every edit of the bench ends.
#include "editor/editor.hpp"
#include "model/globals.hpp"
#include "solver/solver.hpp"

namespace tess {

void selectComponent(int32_t index) {
    selectedIndex = index;
    showPartSettings(componentTable[index]);
}

void finishEdit() {
    rewriteProbeContacts();
    solveCircuit();
}

void partChanged(long index) {
    experimentModified = 1;
    if (selectedIndex == index) selectComponent(static_cast<int32_t>(index));
    finishEdit();
}

}  // namespace tess
