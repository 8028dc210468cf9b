// The instrument windows as the bench editor opens and closes them.
// (Stand-in until the instrument windows' branch brings its own.)
#include "editor/editor.hpp"

namespace tess {

ui::Window* mainWindow = nullptr;

void onBenchRightButtonUp(int, int) {}
void editSelectedResistance() {}
void onMeterWindow6Destroyed() {}
void closeWindowsBeforeDelete(int32_t) {}

}  // namespace tess
