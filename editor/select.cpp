// Selecting a part on the bench, and the bench and panel after a person changed a part.
#include "bench/renderer.hpp"
#include "editor/editor.hpp"
#include "model/globals.hpp"
#include "solver/solver.hpp"

namespace tess {

void selectComponent(int32_t index) {
    selectedIndex = index;
    showPartSettings(componentTable[index]);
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
