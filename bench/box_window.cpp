// The resistance-box window: five decade knobs, turned by dragging a digit on
// a knob's ring to another place on the same ring.
#include <cmath>
#include <cstdlib>
#include <limits>

#include "bench/bench.hpp"
#include "resources/resources.hpp"
#include "solver/solver.hpp"

namespace tess {

const BoxKnob BOX_KNOBS[5] = {
    {"小数钮", 165, 238, 116, 186},  // tenths
    {"个位钮", 331, 238, 282, 186},  // units
    {"十位钮", 82, 74, 33, 23},      // tens
    {"百位钮", 248, 74, 199, 23},    // hundreds
    {"千位钮", 416, 74, 367, 23},    // thousands
};

int32_t boxFaceDrawn = 0;
Table<ui::Picture> boxDigitImages("boxDigitImages");
int32_t boxShownDigits[5] = {0, 0, 0, 0, 0};
std::string boxPressedKnob;
int32_t boxPressedSlot = -1;

namespace {

constexpr int PANEL_WIDTH = 500;
constexpr int PANEL_HEIGHT = 330;
constexpr int STATUS_HEIGHT = 20;
// The window's client area: the panel and the status line under it.
constexpr int WINDOW_WIDTH = PANEL_WIDTH;
constexpr int WINDOW_HEIGHT = PANEL_HEIGHT + STATUS_HEIGHT;
constexpr int FACE_SIZE = 100;

// The carried face pictures, copied when the window is created.
std::string boxPictures[10];

// A knob that shows no digit, only the panel's bare knob.
constexpr int32_t NO_DIGIT = -1;

// The status line of a box whose values are hidden.
constexpr const char* HIDDEN_STATUS = "当前阻值为：未知， 隐藏数值时旋钮不能转动。";

struct BoxWindow {
    BoxWindow() {
        // The user cannot drag the window smaller than its panel and status
        // line.
        window.setMinimumSize(WINDOW_WIDTH, WINDOW_HEIGHT);
        canvas.canvas().setBackgroundPicture(ui::loadPicture(BOX_PANEL_IMAGE_PATH));
        window.onCreated(onResistanceBoxWindowCreated);
        window.onDestroying(onResistanceBoxWindowDestroyed);
        canvas.onLeftDown([](int x, int y, int) { onResistanceBoxKnobPressed(x, y); });
        canvas.onLeftUp([](int x, int y, int) { onResistanceBoxKnobReleased(x, y); });
    }
    ui::Window window{WINDOW_WIDTH, WINDOW_HEIGHT};
    ui::CanvasView& canvas = window.addCanvas(0, 0, PANEL_WIDTH, PANEL_HEIGHT);  // 电阻箱画板
    ui::StatusBar& statusBar = window.addStatusBar(STATUS_HEIGHT);               // 电阻箱状态条
};

BoxWindow& boxWindow() {
    // Kept to the end of the program, past the application object.
    static BoxWindow* const form = [] {
        initResources();
        return new BoxWindow;
    }();
    return *form;
}

// dy / |dx| with a vertical direction (dx = 0) as an infinite ratio of dy's
// sign.
double steepness(int dx, int dy) {
    if (dx == 0) return dy < 0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return static_cast<double>(dy) / std::abs(dx);
}

// The slot of a point (dx, dy) from a knob's centre on its ring.
int slotOf(int dx, int dy) {
    static const double t36 = std::tan(0.6283185307);
    static const double t72 = std::tan(1.2566370614);
    const double ratio = dx == 0 ? 0 : static_cast<double>(dy) / dx;
    if (dy > 0 && steepness(dx, dy) >= t72) return 0;
    if (dx > 0 && dy > 0 && ratio >= t36 && ratio < t72) return 1;
    if (dx > 0 && dy >= 0 && ratio < t36) return 2;
    if (dx > 0 && dy < 0 && ratio >= -t36) return 3;
    if (dx > 0 && dy < 0 && ratio >= -t72 && ratio < -t36) return 4;
    if (dy < 0 && steepness(dx, dy) < -t72) return 5;
    if (dx < 0 && dy < 0 && ratio > t36) return 6;
    if (dx < 0 && dy < 0 && ratio <= t36) return 7;
    if (dx < 0 && dy >= 0 && ratio > -t36) return 8;
    if (dx < 0 && dy > 0 && ratio <= -t36) return 9;
    return -1;
}

// A character of a value's text as a digit; anything else gives 0.
int digitOf(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

// The five digits (tenths, units, tens, hundreds, thousands) that a value's
// text shows: the one after the first "." and the four before it.
void digitsOfText(const std::string& t, int32_t digits[5]) {
    const size_t point = t.find('.');
    const size_t wholeEnd = point == std::string::npos ? t.size() : point;
    digits[0] = point != std::string::npos && point + 1 < t.size() ? digitOf(t[point + 1]) : 0;
    for (int k = 1; k <= 4; ++k)
        digits[k] = wholeEnd >= static_cast<size_t>(k) ? digitOf(t[wholeEnd - k]) : 0;
}

void drawFace(int knob, int digit) {
    if (digit == NO_DIGIT) return;  // the bare knob of the panel
    const BoxKnob& k = BOX_KNOBS[knob];
    if (const ui::Picture* face = slotPicture(boxDigitImages, digit + 1))
        resistanceBoxCanvas().canvas().drawPicture(*face, k.faceX, k.faceY, FACE_SIZE, FACE_SIZE, ui::DrawMode::Or);
}

// Draws the five faces (all of them the first time in a window, later only
// the changed ones) and sets the status line.
void showBoxFaces(const int32_t digits[5], const std::string& status) {
    if (boxFaceDrawn == 0) {
        for (int knob = 4; knob >= 0; --knob) drawFace(knob, digits[knob]);
        boxFaceDrawn = 1;
    } else {
        for (int knob = 0; knob < 5; ++knob) {
            if (digits[knob] == boxShownDigits[knob]) continue;
            const BoxKnob& k = BOX_KNOBS[knob];
            resistanceBoxCanvas().canvas().clearRect(k.faceX, k.faceY, FACE_SIZE, FACE_SIZE);
            drawFace(knob, digits[knob]);
        }
    }
    for (int knob = 0; knob < 5; ++knob) boxShownDigits[knob] = digits[knob];
    resistanceBoxStatusBar().setPartText(0, status);
}

}  // namespace

ui::Window& resistanceBoxWindowForm() {
    resistanceBoxWindow = &boxWindow().window;
    return boxWindow().window;
}

ui::CanvasView& resistanceBoxCanvas() { return boxWindow().canvas; }
ui::StatusBar& resistanceBoxStatusBar() { return boxWindow().statusBar; }

void locateBoxKnobSlot(int x, int y, std::string& knob, int& slot) {
    for (const BoxKnob& k : BOX_KNOBS) {
        knob.clear();
        slot = -1;
        const int dx = x - k.centreX;
        const int dy = y - k.centreY;
        const long distance = static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
        if (distance >= 33 * 33 && distance <= 56 * 56) {
            knob = k.name;
            slot = slotOf(dx, dy);
            return;
        }
    }
}

int turnKnobDigit(int digit, int pressSlot, int releaseSlot) {
    // % keeps the sign of a negative left side: lift it into 0 to 9.
    return ((digit + pressSlot - releaseSlot) % 10 + 10) % 10;
}

void showResistanceBoxValue(double value) {
    const std::string t = realToText(value);
    int32_t digits[5];
    digitsOfText(t, digits);
    showBoxFaces(digits, "当前阻值为：" + t + "Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
}

void showResistanceBox() {
    if (resistanceBoxWindowOpen != 1) return;
    const long box = findComponent(resistanceBoxId);
    if (box != 0 && componentTable[box].valuesHidden != 0) {
        const int32_t bare[5] = {NO_DIGIT, NO_DIGIT, NO_DIGIT, NO_DIGIT, NO_DIGIT};
        showBoxFaces(bare, HIDDEN_STATUS);
        return;
    }
    showResistanceBoxValue(box != 0 ? componentTable[box].resistance : 0);
}

void onResistanceBoxWindowCreated() {
    resistanceBoxWindowOpen = 1;
    boxFaceDrawn = 0;
    // The form keeps its size between openings: it opens at its content's
    // size, not at the last one. The size is the client area's, so the
    // window manager's frame, whatever its height, is not taken off it.
    resistanceBoxWindowForm().setWidth(WINDOW_WIDTH);
    resistanceBoxWindowForm().setHeight(WINDOW_HEIGHT);
    // A new window shows the bare panel before the faces are drawn on it.
    resistanceBoxCanvas().canvas().clear();
    boxDigitImages.reset(10);
    for (int i = 0; i < 10; ++i) {
        boxPictures[i] = ui::resourceBytes(BOX_DIGIT_IMAGE_PATHS[i]);
        boxDigitImages[i + 1] = ui::pictureFromBytes(boxPictures[i]);
    }
    showResistanceBox();
}

void onResistanceBoxWindowDestroyed() {
    resistanceBoxWindowOpen = 0;
    for (ui::Picture& face : boxDigitImages) face.unload();
}

void onResistanceBoxKnobPressed(int x, int y) {
    int slot = -1;
    locateBoxKnobSlot(x, y, boxPressedKnob, slot);
    boxPressedSlot = slot;
}

void onResistanceBoxKnobReleased(int x, int y) {
    if (boxPressedKnob.empty() || boxPressedSlot == -1) return;
    const long box = findComponent(resistanceBoxId);
    // A hidden value stays as it was set: its knobs show no digit to turn.
    if (box != 0 && componentTable[box].valuesHidden != 0) return;
    std::string knob;
    int slot = -1;
    locateBoxKnobSlot(x, y, knob, slot);
    if (knob.empty() || slot == -1 || slot == boxPressedSlot) return;
    if (knob != boxPressedKnob) return;

    int32_t digits[5];
    for (int k = 0; k < 5; ++k) {
        digits[k] = boxShownDigits[k];
        if (knob == BOX_KNOBS[k].name) digits[k] = turnKnobDigit(digits[k], boxPressedSlot, slot);
    }
    const double value = digits[4] * 1000.0 + digits[3] * 100.0 + digits[2] * 10.0 + digits[1] + digits[0] / 10.0;
    showResistanceBoxValue(value);

    if (selectedIndex >= 1 && componentTable[selectedIndex].id == resistanceBoxId && resistanceValueBox != nullptr) {
        resistanceValueBox->setTextColour(ui::BLACK);
        resistanceValueBox->setText(realToText(value));
    }
    if (box == 0) return;
    componentTable[box].resistance = value;
    solveCircuit();
}

}  // namespace tess
