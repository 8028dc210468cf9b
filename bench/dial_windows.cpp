// The enlarged dial windows: a galvanometer, dual-range ammeter or
// dual-range voltmeter watched on a large face, two at a time at the top of
// the screen.
#include <cmath>

#include "bench/bench.hpp"

namespace tess {

ui::Picture dialFaceImage;

namespace {

constexpr int PIVOT_X = 227;
constexpr int PIVOT_Y = 273;
constexpr int NEEDLE_LENGTH = 220;
constexpr int FACE_WIDTH = 451;
constexpr int FACE_HEIGHT = 232;
// The window's client area: the face with a 4-pixel margin all round.
constexpr int WINDOW_WIDTH = FACE_WIDTH + 8;
constexpr int WINDOW_HEIGHT = FACE_HEIGHT + 8;

// One dial window: the shown canvas in the window, and two off-screen
// canvases behind it. The dial is drawn on the back one, whose pivot lies
// below the shown rows; its top is copied to the middle one and that to the
// front, so the window never shows a half-drawn dial.
struct DialWindow {
    // The user cannot drag the window smaller than its face with the margin
    // around it; it opens at that size again.
    DialWindow() { window.setMinimumSize(WINDOW_WIDTH, WINDOW_HEIGHT); }
    ui::Window window{WINDOW_WIDTH, WINDOW_HEIGHT};
    ui::CanvasView& front = window.addCanvas(4, 4, FACE_WIDTH, FACE_HEIGHT);
    ui::Canvas middle{FACE_WIDTH, FACE_HEIGHT};
    ui::Canvas back{FACE_WIDTH, FACE_WIDTH};
};

DialWindow& dialWindow(int n) {
    // Made once and kept to the end of the program, past the application
    // object, so they are never destroyed.
    static DialWindow* const windows[2] = {new DialWindow, new DialWindow};
    static const bool handled = [] {
        windows[0]->window.onCreated(onMeterWindow6Created);
        windows[1]->window.onCreated(onMeterWindow9Created);
        windows[1]->window.onDestroying(onMeterWindow9Destroyed);
        return true;
    }();
    (void)handled;
    return *windows[n == 2 ? 1 : 0];
}

void onMeterWindowCreated(int n) {
    drawEnlargedDialRoutine = drawEnlargedDial;
    meterWindowForm(n).setWidth(WINDOW_WIDTH);
    meterWindowForm(n).setHeight(WINDOW_HEIGHT);
    placeMeterWindows(n);
    meterWindowOpenFlag(n) = 1;
    if (const long shown = findComponent(meterWindowShownId(n)))
        meterWindowForm(n).setCaption(componentTable[shown].label);
}

}  // namespace

int32_t& meterWindowOpenFlag(int window) { return window == 1 ? meterWindow6Open : meterWindow9Open; }
std::string& meterWindowShownId(int window) { return window == 1 ? meterWindow6Id : meterWindow9Id; }

ui::Window& meterWindowForm(int window) {
    ui::Window& form = dialWindow(window).window;
    (window == 2 ? meterWindow9 : meterWindow6) = &form;
    return form;
}

ui::Canvas& meterWindowCanvas(int window) { return dialWindow(window).front.canvas(); }

double dialNeedleAngle(const std::string& kind, double fullScale, double reading) {
    const double F = fullScale;
    const double I = reading;
    const bool galvanometer = kind == "单流计";
    if (galvanometer ? I + F < -REAL_TOLERANCE : I < -REAL_TOLERANCE) return 215.6;
    if (I - F > REAL_TOLERANCE) return 324.6;
    // A full scale of 0 leaves no scale: the needle stays at the zero.
    const double share = F == 0 ? 0 : I / F;
    return galvanometer ? 220.6 + 99 * (share / 2) + 49.5 : 220.6 + 99 * share;
}

void drawEnlargedDial(int window, const std::string& kind, double fullScale, double reading, bool numbersShown) {
    const double r = dialNeedleAngle(kind, fullScale, reading) * 3.1415926535 / 180;
    const int tipX = static_cast<int>(std::cos(r) * NEEDLE_LENGTH + PIVOT_X);
    const int tipY = static_cast<int>(std::sin(r) * NEEDLE_LENGTH + PIVOT_Y);

    if (kind == "单流计") dialFaceImage = dialFaceImages[1];
    if (kind == "双流表") dialFaceImage = dialFaceImages[2];
    if (kind == "双压表") dialFaceImage = dialFaceImages[3];
    if (window != 1 && window != 2) return;

    DialWindow& dial = dialWindow(window);
    dial.back.clear();
    dial.back.drawPicture(dialFaceImage, 0, 0, ui::DrawMode::Opaque);
    if (numbersShown) drawFaceLettering(dial.back, dialFaceLettering(kind, fullScale), 0, 0);
    dial.back.setPenWidth(2);
    dial.back.setPenColour(ui::RED);
    dial.back.line(PIVOT_X, PIVOT_Y, tipX, tipY);
    dial.back.copyRegionTo(dial.middle, 0, 0, FACE_WIDTH, FACE_HEIGHT, 0, 0);
    dial.middle.copyTo(dial.front.canvas());
}

void placeMeterWindows(int window) {
    const int other = window == 1 ? 2 : 1;
    const int halfScreen = ui::screenWidth() / 2;
    ui::Window& front = meterWindowForm(window);
    front.setTop(0);
    if (meterWindowOpenFlag(other) == 1) {
        ui::Window& beside = meterWindowForm(other);
        beside.setTop(0);
        front.setLeft(halfScreen - 472);
        beside.setLeft(halfScreen + 6);
    } else {
        front.setLeft(halfScreen - 233);
    }
}

void onMeterWindow6Created() { onMeterWindowCreated(1); }
void onMeterWindow9Created() { onMeterWindowCreated(2); }

void onMeterWindowDestroyed(int window) {
    const int other = window == 1 ? 2 : 1;
    meterWindowOpenFlag(window) = 0;
    meterWindowShownId(window).clear();
    if (meterWindowOpenFlag(other) == 1) {
        placeMeterWindows(other);
        if (meterWindowLayout == window) meterWindowLayout = other;
    } else {
        meterWindowLayout = 0;
    }
}

void onMeterWindow9Destroyed() { onMeterWindowDestroyed(2); }

}  // namespace tess
