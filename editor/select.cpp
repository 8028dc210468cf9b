// Selecting a part: the settings panel shows it.
// (Stand-in until the instrument windows' branch brings its own.)
#include "editor/editor.hpp"
#include "model/globals.hpp"
#include "model/text.hpp"

namespace tess {

void selectComponent(int32_t index) {
    selectedIndex = index;
    const ComponentRecord& part = componentTable[index];
    if (settingsPanel.resistanceBox != nullptr) {
        settingsPanel.resistanceBox->setDisabled(part.valuesHidden != 0);
        settingsPanel.resistanceBox->setText(part.valuesHidden != 0 ? "未知" : realToText(part.resistance));
    }
    showPartSettings(part);
}

}  // namespace tess
