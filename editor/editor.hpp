// Bench editing: the services the rest of the program uses of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/records.hpp"
#include "ui/ui.hpp"

namespace tess {

// The settings panel's controls that a new experiment resets; the main
// window points them at its controls. Controls left empty are skipped.
struct SettingsPanel {
    ui::Label* voltageCaption = nullptr;       // "电压(Ⅴ)：" for a new experiment
    ui::Label* sliderCaption = nullptr;        // "触点位置(%)："
    ui::Label* ratedCurrentCaption = nullptr;  // "额定电流(A)："
    std::vector<ui::EditBox*> boxes;           // the value boxes, emptied
    ui::EditBox* resistanceBox = nullptr;      // 电阻值编辑框, also among the boxes
};
extern SettingsPanel settingsPanel;

// 1 while the user carries a multimeter probe.
extern int32_t probeInHand;

// The hint shown on an empty bench: how to place a part and how to stop.
extern const std::string PLACING_HINT;

// Resets the bench to a new, empty experiment: stops the bell sound, closes
// the instrument windows, empties the part, wire, motor and bell tables,
// zeroes the kind counters and the circuit and gesture state, selects the
// power-source tool, resets the settings panel, clears both bench canvases
// and shows the placing hint. The source type and polarity copies stay.
void clearExperiment();

// True when (x, y), in bench pixels, lies on the part's picture as the bench
// draws it: the box from the part's (x, y) of its kind's picture size (the
// source's by its type; the multimeter's body without its probes). A kind
// without a picture is never hit.
bool componentHit(const ComponentRecord& part, int x, int y);

// The main window 窗口; the multimeter window opens level with its top. The
// main window points it at itself; while it is empty the top is 0.
extern ui::Window* mainWindow;

// Selects the part at this index of componentTable (selectedIndex). The
// settings panel's resistance value box shows the part's resistance, or is
// disabled and shows "未知" when the part's values are hidden.
void selectComponent(int32_t index);

// The right button let go on the bench at (x, y): with the select tool and
// no wire in progress, the first-placed resistance box, galvanometer,
// dual-range ammeter, dual-range voltmeter or multimeter under the point is
// selected and its instrument window opened (or brought forward).
void onBenchRightButtonUp(int x, int y);

// The settings panel's resistance value clicked: a selected resistance box
// gets its window, as a right click on it gives.
void editSelectedResistance();

// meterWindow6 is going away: the other dial window, if open, is centred
// and counts as the one used last.
void onMeterWindow6Destroyed();

// Before the part at this index is deleted: closes the window that shows it
// (a dial window, the resistance-box window, or for the multimeter its
// window, also giving up multimeterIndex and the probe in hand).
void closeWindowsBeforeDelete(int32_t index);

}  // namespace tess
