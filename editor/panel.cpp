// The settings panel's view of the selected part: its category and values.
#include "editor/editor.hpp"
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

// What one row of the panel shows: its caption and its value ("" none).
struct Row {
    std::string caption;
    std::string value;
};

void show(ui::Label* caption, ui::EditBox* box, const Row& row, bool hidden) {
    if (caption != nullptr) caption->setText(row.caption);
    if (box != nullptr) box->setText(hidden && !row.value.empty() ? "未知" : row.value);
}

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
    const std::string& k = part.kind;
    Row voltage{"电压(Ⅴ)：", ""};
    Row slider{"触点位置(%)：", ""};
    Row current{"额定电流(A)：", ""};
    if (k == "电源") {
        voltage.value = realToText(part.voltage);
    } else if (k == "电灯" || k == "电铃" || k == "电动机") {
        voltage = {"额定电压(Ⅴ)：", realToText(part.ratedVoltage)};
    } else if (k == "双压表" || k == "单压表") {
        voltage = {"量程(Ⅴ)：", realToText(part.ratedVoltage)};
    }
    if (k == "变阻器") {
        slider.value = intToText(part.state);
    } else if (k == "电动机") {
        slider = {"额定功率(W)：", realToText(part.ratedPower)};
    }
    if (k == "双流表" || k == "单流表" || k == "单流计") current = {"量程(A)：", realToText(part.ratedCurrent)};

    const bool hidden = part.valuesHidden != 0;
    if (settingsPanel.categoryLabel != nullptr) settingsPanel.categoryLabel->setText(categoryText(part));
    if (settingsPanel.nameBox != nullptr) settingsPanel.nameBox->setText(part.label);
    show(settingsPanel.voltageCaption, settingsPanel.voltageBox, voltage, hidden);
    show(settingsPanel.sliderCaption, settingsPanel.sliderBox, slider, hidden);
    show(settingsPanel.ratedCurrentCaption, settingsPanel.ratedCurrentBox, current, hidden);
}

}  // namespace tess
