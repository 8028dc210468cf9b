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

}  // namespace tess
