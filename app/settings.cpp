// The stored settings and the settings menu.
#include "app/shell.hpp"
#include "model/globals.hpp"

namespace tess {

namespace {

struct WidthSetting {
    int width;
    const char* value;
};
// Width 4 is stored as the empty string, and any value not in this table also reads as 4.
constexpr WidthSetting WIDTH_SETTINGS[] = {{3, "X"}, {4, ""}, {5, "C"}, {6, "T"}};

void showChecks(MainWindow& main) {
    // A width missing from the table leaves all four width items unchecked.
    for (int i = 0; i < 4; ++i) main.menu.setChecked(main.wireWidthItems[i], WIDTH_SETTINGS[i].width == wireWidth);
    // Exactly one item of each pair is checked: any value other than 1 checks the off item.
    main.menu.setChecked(main.labelItems[0], labelsShown == 1);
    main.menu.setChecked(main.labelItems[1], labelsShown != 1);
    main.menu.setChecked(main.fireItems[0], fireEffectOn == 1);
    main.menu.setChecked(main.fireItems[1], fireEffectOn != 1);
}

}  // namespace

int wireWidthOfSetting(const std::string& value) {
    for (const WidthSetting& s : WIDTH_SETTINGS)
        if (value == s.value) return s.width;
    return 4;
}

std::string settingOfWireWidth(int width) {
    for (const WidthSetting& s : WIDTH_SETTINGS)
        if (width == s.width) return s.value;
    return "";
}

void readSettings() {
    wireWidth = wireWidthOfSetting(ui::readSetting(WIRE_WIDTH_SETTING));
    // Any non-empty stored value counts as on; chooseLabelsShown and chooseFireEffect store "1" or
    // "".
    labelsShown = ui::readSetting(LABELS_SETTING).empty() ? 0 : 1;
    fireEffectOn = ui::readSetting(FIRE_SETTING).empty() ? 0 : 1;
    const std::string polarity = ui::readSetting(POLARITY_SETTING);
    // "0" and "1" keep their polarity; "" or any other value gives 2.
    diagramPolarity = polarity == "0" ? 0 : polarity == "1" ? 1 : 2;
}

// Each choose function stores the setting, updates its global, then sets the checks and redraws
// the bench with the new value.
void chooseWireWidth(MainWindow& main, int width) {
    ui::writeSetting(WIRE_WIDTH_SETTING, settingOfWireWidth(width));
    wireWidth = width;
    showChecks(main);
    redrawBench(0);
}

void chooseLabelsShown(MainWindow& main, bool shown) {
    ui::writeSetting(LABELS_SETTING, shown ? "1" : "");
    labelsShown = shown ? 1 : 0;
    showChecks(main);
    redrawBench(0);
}

void chooseFireEffect(MainWindow& main, bool on) {
    ui::writeSetting(FIRE_SETTING, on ? "1" : "");
    fireEffectOn = on ? 1 : 0;
    showChecks(main);
    redrawBench(0);
}

void showSettingChecks(MainWindow& main) {
    showChecks(main);
    showDiagramPolarityChecks();
}

}  // namespace tess
