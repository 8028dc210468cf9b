// Opening and closing the instrument windows from the bench: the resistance
// box, the enlarged dials and the multimeter.
#include <algorithm>

#include "bench/bench.hpp"
#include "bench/renderer.hpp"
#include "editor/editor.hpp"
#include "model/globals.hpp"

namespace tess {

// Main window whose top edge the multimeter window lines up with; while it is null, that window
// goes to the top of the screen.
ui::Window* mainWindow = nullptr;

namespace {

// Right-clicking a part of any other kind opens no window.
const char* const INSTRUMENT_KINDS[] = {"电阻箱", "单流计", "双流表", "双压表", "多用表"};

bool isInstrument(const std::string& kind) {
    return std::find(std::begin(INSTRUMENT_KINDS), std::end(INSTRUMENT_KINDS), kind) != std::end(INSTRUMENT_KINDS);
}

// With no bench view this gives an empty rectangle, so windows placed against its right edge end
// up at the left of the screen.
ui::Rect benchScreenRect() { return benchView != nullptr ? benchView->screenRect() : ui::Rect{}; }

// Records the box's id, then either creates the window or, if it is already open, refreshes its
// contents and brings it forward. It then aligns the window's right edge with the bench's right
// edge, never placing it left of 0.
void openResistanceBoxWindow(const ComponentRecord& box) {
    resistanceBoxId = box.id;
    if (settingsPanel.resistanceBox != nullptr) resistanceValueBox = settingsPanel.resistanceBox;
    ui::Window& window = resistanceBoxWindowForm();
    if (resistanceBoxWindowOpen != 1) {
        window.create();
    } else {
        showResistanceBox();
        window.focus();
    }
    window.setCaption(box.label + "设置面板");
    const ui::Rect bench = benchScreenRect();
    window.setLeft(std::max(bench.right - window.width(), 0));
    // In the bench's corner, its caption and frame included: it leaves the
    // hint box below the bench, where the readings are written, in sight.
    if (bench.bottom - window.height() >= 0)
        window.setClientBottom(bench.bottom);
    else
        window.setTop(0);
}

void openDialWindow(const ComponentRecord& meter) {
    // Registers the slot-1 destroy handler again on every call.
    meterWindowForm(1).onDestroying(onMeterWindow6Destroyed);
    if (meter.id == meterWindow6Id || meter.id == meterWindow9Id) {
        // Already shown: its window only moves to the front place.
        const int window = meter.id == meterWindow6Id ? 1 : 2;
        meterWindowLayout = window;
        placeMeterWindows(window);
        return;
    }
    // Uses whichever of the two dial slots is not in front: layout 1 gives slot 2, and any other
    // layout gives slot 1. This replaces the meter that slot showed before.
    const int window = meterWindowLayout == 1 ? 2 : 1;
    meterWindowLayout = window;
    meterWindowShownId(window) = meter.id;
    ui::Window& form = meterWindowForm(window);
    if (meterWindowOpenFlag(window) != 1) {
        form.create();
    } else {
        form.setCaption(meter.label);
        placeMeterWindows(window);
        form.focus();
    }
    // A 双压表 shows its rated voltage and voltage reading; every other dial kind shows current. The
    // last argument is true only while the meter's values are not hidden.
    const bool voltmeter = meter.kind == "双压表";
    drawEnlargedDial(window, meter.kind, voltmeter ? meter.ratedVoltage : meter.ratedCurrent,
                     voltmeter ? meter.voltageReading : meter.currentReading, meter.valuesHidden == 0);
}

void openMultimeterWindow(const ComponentRecord& multimeter) {
    ui::Window& window = multimeterWindowForm();
    if (multimeterWindowOpen != 1)
        window.create();
    else
        window.focus();
    window.setCaption(multimeter.label + "设置面板");
    window.setLeft(std::max(benchScreenRect().right - window.width(), 0));
    window.setTop(std::max(mainWindow != nullptr ? mainWindow->top() : 0, 0));
}

}  // namespace

// Parts are checked in table order from 1, and the first instrument whose picture holds the point
// is selected and opened.
void onBenchRightButtonUp(int x, int y) {
    if (rightPressStoppedPlacing == 1) {
        // This click was made with a placing tool: stopping was all it did.
        rightPressStoppedPlacing = 0;
        return;
    }
    // This does nothing while a tool is chosen or a wire is being drawn.
    if (!currentTool.empty() || wiringActive == 1) return;
    for (long index = 1; index <= componentTable.size(); ++index) {
        const ComponentRecord& part = componentTable[index];
        if (!isInstrument(part.kind) || !componentHit(part, x, y)) continue;
        selectComponent(static_cast<int32_t>(index));
        if (part.kind == "电阻箱")
            openResistanceBoxWindow(part);
        else if (part.kind == "多用表")
            openMultimeterWindow(part);
        else
            openDialWindow(part);
        return;
    }
}

void editSelectedResistance() {
    // Keeps the lookup within the 1-based table; an index of 0 means nothing is selected.
    if (selectedIndex < 1 || selectedIndex > componentTable.size()) return;
    const ComponentRecord& part = componentTable[selectedIndex];
    if (part.kind == "电阻箱") openResistanceBoxWindow(part);
}

// Adapts the slot-1 close to a handler that takes no arguments.
void onMeterWindow6Destroyed() { onMeterWindowDestroyed(1); }

void closeWindowsBeforeDelete(int32_t index) {
    // The index is not range-checked here, so callers must pass a valid row.
    const ComponentRecord& part = componentTable[index];
    for (int window : {1, 2}) {
        if (part.id != meterWindowShownId(window) || meterWindowOpenFlag(window) != 1) continue;
        meterWindowShownId(window).clear();
        meterWindowOpenFlag(window) = 0;
        if (ui::Window* form = window == 1 ? meterWindow6 : meterWindow9) form->destroy();
    }
    if (part.id == resistanceBoxId && resistanceBoxWindowOpen == 1) {
        resistanceBoxId.clear();
        resistanceBoxWindowOpen = 0;
        if (resistanceBoxWindow != nullptr) resistanceBoxWindow->destroy();
    }
    // Deleting any multimeter clears its index and any probe being carried, whether or not its
    // window is open.
    if (part.kind == "多用表") {
        multimeterIndex = 0;
        probeInHand = 0;
        if (multimeterWindowOpen == 1) {
            multimeterWindowOpen = 0;
            if (multimeterWindow != nullptr) multimeterWindow->destroy();
        }
    }
}

}  // namespace tess
