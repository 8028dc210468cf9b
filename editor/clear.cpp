// A new, empty experiment.
#include "bench/renderer.hpp"
#include "editor/editor.hpp"
#include "model/globals.hpp"

namespace tess {

SettingsPanel settingsPanel;
int32_t probeInHand = 0;

const std::string PLACING_HINT =
    " 放置元件： 如果该元件按钮未按下，则先单击此元件按钮， 如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。"
    "\r\n"
    " 停止放置： 右击实验区可停止放置，并切换到选择工具。";

namespace {

// Its captions, emptied boxes and the value box's colour.
void resetSettingsPanel() {
    showNoPartSettings();
    if (settingsPanel.resistanceBox != nullptr) settingsPanel.resistanceBox->setTextColour(ui::BLACK);
}

}  // namespace

void clearExperiment() {
    stopBellSound();
    closeInstrumentWindows();

    componentTable.clear();
    wireTable.clear();
    freeWireTable.clear();
    motorList.clear();
    bellList.clear();
    kindCounters.reset(KIND_COUNT);

    sourceEmf = sourceInternalResistance = 0;
    generalSourceVoltage = 0;
    multimeterIndex = selectedIndex = shortCircuit = solving = experimentModified = 0;
    wiringActive = 0;
    probeInHand = 0;
    resetBenchGestures();
    hintText.clear();
    currentTool = "电源";
    toolChanged();

    resetSettingsPanel();
    if (benchBackCanvas != nullptr) benchBackCanvas->clear();
    if (benchView != nullptr) benchView->canvas().clear();
    if (hintBox != nullptr) hintBox->setText(PLACING_HINT);
    // The back canvas is off-screen and takes no focus: the bench it feeds
    // takes it, away from the settings panel's boxes.
    if (benchView != nullptr) benchView->focus();
}

}  // namespace tess
