// The settings panel: its view of the selected part, and the name, values,
// colour, polarity and hidden flag a person sets in it.
#include <cmath>

#include "bench/bench.hpp"
#include "editor/editor.hpp"
#include "model/globals.hpp"
#include "model/text.hpp"

namespace tess {

namespace {

struct Category {
    const char* kind;
    const char* text;
};

constexpr Category CATEGORIES[] = {
    {"开关", "开关"},         {"电灯", "电灯"},           {"电阻", "通用电阻"},
    {"变阻器", "变阻器"},     {"电动机", "电动机"},       {"双流表", "双量程电流表"},
    {"单流表", "通用电流表"}, {"双压表", "双量程电压表"}, {"单压表", "通用电压表"},
    {"单流计", "灵敏电流计"}, {"电阻箱", "电阻箱"},       {"多用表", "多用表"},
    {"双掷", "双掷开关"},     {"电铃", "内击式直流电铃"}, {"二极管", "发光二极管"},
    {"接线柱", "接线柱"},
};

// Shows a part's row in a caption and its box. Hidden values read "未知" in
// a disabled box; a box with nothing to show stays empty.
void show(ui::Label* caption, ui::EditBox* box, const ComponentRecord& part, PanelBox which) {
    const PanelRow& row = panelRow(part, which);
    if (caption != nullptr && row.caption != nullptr) caption->setText(row.caption);
    if (box == nullptr) return;
    const std::string value = settingText(part, row.setting);
    const bool hidden = part.valuesHidden != 0 && !value.empty();
    box->setText(hidden ? "未知" : value);
    box->setDisabled(hidden);
    box->setReadOnly(row.readOnly || row.setting == Setting::None);
}

bool polarised(const ComponentRecord& part) { return part.kind == "电源" || part.kind == "二极管"; }

// The part the panel shows; nullptr when none is selected.
ComponentRecord* selectedPart() {
    if (selectedIndex < 1 || selectedIndex > componentTable.size()) return nullptr;
    return &componentTable[selectedIndex];
}

// A refused value's message, shown once the event that left the box (the
// focus moving away, Return) has been handled: never from inside it.
void refusal(const std::string& message) { ui::messageBoxLater(message, "提示", ui::MessageIcon::Warning); }

// The selected part took a value set in the panel: marked modified, shown
// again and the circuit solved.
void settingAccepted() { partChanged(selectedIndex); }

}  // namespace

std::string categoryText(const ComponentRecord& part) {
    if (part.kind == "电源") {
        if (part.state == 0) return "通用直流电源";
        return part.state <= 4 ? "干电池" : "蓄电池";
    }
    for (const Category& c : CATEGORIES)
        if (part.kind == c.kind) return c.text;
    return "";
}

void showPartSettings(const ComponentRecord& part) {
    const bool hidden = part.valuesHidden != 0;
    if (settingsPanel.categoryLabel != nullptr) settingsPanel.categoryLabel->setText(categoryText(part));
    if (settingsPanel.nameBox != nullptr) {
        settingsPanel.nameBox->setText(part.label);
        settingsPanel.nameBox->setReadOnly(false);
    }
    show(settingsPanel.voltageCaption, settingsPanel.voltageBox, part, PanelBox::Voltage);
    show(nullptr, settingsPanel.resistanceBox, part, PanelBox::Resistance);
    show(settingsPanel.sliderCaption, settingsPanel.sliderBox, part, PanelBox::Slider);
    show(settingsPanel.ratedCurrentCaption, settingsPanel.ratedCurrentBox, part, PanelBox::RatedCurrent);

    const bool diode = part.kind == "二极管";
    if (settingsPanel.voltageBox != nullptr) settingsPanel.voltageBox->setVisible(!diode);
    if (ui::ComboBox* colours = settingsPanel.colourBox) {
        colours->setVisible(diode);
        colours->setDisabled(hidden);
        const int colour = static_cast<int>(std::lround(part.voltage));
        colours->setCurrentIndex(diode && !hidden && nearlyEqual(part.voltage, colour) ? colour : -1);
    }
    if (settingsPanel.polarityCaption != nullptr) settingsPanel.polarityCaption->setText(polarised(part) ? "极性：" : "");
    if (ui::Button* button = settingsPanel.polarityButton) {
        button->setVisible(polarised(part));
        button->setCaption(part.polarity == 0 ? POLARITY_PLUS : POLARITY_MINUS);
    }
    if (ui::Button* button = settingsPanel.hideButton) {
        button->setVisible(true);
        button->setPressed(hidden);
    }
}

void showNoPartSettings() {
    if (settingsPanel.categoryLabel != nullptr) settingsPanel.categoryLabel->setText("");
    // The captions go back to those of no kind: a deleted part's "量程(A)："
    // does not stay over empty boxes.
    const ComponentRecord none;
    show(settingsPanel.voltageCaption, nullptr, none, PanelBox::Voltage);
    show(settingsPanel.sliderCaption, nullptr, none, PanelBox::Slider);
    show(settingsPanel.ratedCurrentCaption, nullptr, none, PanelBox::RatedCurrent);
    for (ui::EditBox* box : {settingsPanel.nameBox, settingsPanel.voltageBox, settingsPanel.sliderBox,
                             settingsPanel.ratedCurrentBox, settingsPanel.resistanceBox}) {
        if (box == nullptr) continue;
        box->setText("");
        box->setReadOnly(true);
        box->setDisabled(false);
        box->setVisible(true);
    }
    for (ui::EditBox* box : settingsPanel.boxes)
        if (box != nullptr) box->setText("");
    if (settingsPanel.colourBox != nullptr) settingsPanel.colourBox->setVisible(false);
    if (settingsPanel.polarityCaption != nullptr) settingsPanel.polarityCaption->setText("");
    if (settingsPanel.polarityButton != nullptr) settingsPanel.polarityButton->setVisible(false);
    if (settingsPanel.hideButton != nullptr) settingsPanel.hideButton->setVisible(false);
}

bool acceptPanelValue(PanelBox box, const std::string& text) {
    ComponentRecord* part = selectedPart();
    if (part == nullptr || part->valuesHidden != 0) return false;
    const Setting setting = settingOf(*part, box);
    if (setting == Setting::None || text == settingText(*part, setting)) return false;
    double value = 0;
    std::string message = checkSettingText(setting, text, value);
    if (message.empty()) message = checkSettingValue(*part, setting, value);
    if (!message.empty()) {
        // The box shows the kept value before the message takes the focus.
        selectComponent(selectedIndex);
        refusal(message);
        return false;
    }
    ComponentRecord changed = *part;
    applySetting(changed, setting, value);
    if (changed == *part) {
        selectComponent(selectedIndex);  // "6.0" for 6 shows "6" again
        return false;
    }
    *part = std::move(changed);
    settingAccepted();
    return true;
}

bool acceptPanelName(const std::string& text, bool fitsGbk) {
    ComponentRecord* part = selectedPart();
    if (part == nullptr || (fitsGbk && text == part->label)) return false;
    const std::string message = checkNameText(text, fitsGbk);
    if (!message.empty()) {
        selectComponent(selectedIndex);
        refusal(message);
        return false;
    }
    part->label = text;
    part->labelIsAscii = isAsciiText(text) ? 1 : 0;
    settingAccepted();
    return true;
}

void chooseDiodeColour(int colour) {
    ComponentRecord* part = selectedPart();
    if (part == nullptr || part->kind != "二极管" || part->valuesHidden != 0) return;
    if (colour < 0 || colour >= static_cast<int>(DIODE_COLOURS.size()) || nearlyEqual(part->voltage, colour)) return;
    part->voltage = colour;
    settingAccepted();
}

void toggleValuesHidden() {
    ComponentRecord* part = selectedPart();
    if (part == nullptr) return;
    part->valuesHidden = part->valuesHidden == 0 ? 1 : 0;
    // An open resistance-box window shows its box's digits, or no digit, at once.
    showResistanceBox();
    // A lettered meter face prints the full scale: the solve draws the
    // bench and the meter's open dial again.
    partChanged(selectedIndex);
}

void turnPolarity() {
    ComponentRecord* part = selectedPart();
    if (part == nullptr || !polarised(*part)) return;
    const ComponentRecord before = *part;
    part->polarity = part->polarity == 0 ? 1 : 0;
    if (part->id == "电源1") sourcePolarityCopy = part->polarity;
    followPosts(before, *part, true);
    partChanged(selectedIndex);
}

}  // namespace tess
