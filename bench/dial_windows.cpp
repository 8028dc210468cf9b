// The enlarged dial windows: a galvanometer, dual-range ammeter or
// dual-range voltmeter watched on a large face, two at a time at the top of
// the screen.
#include <cmath>

#include "bench/bench.hpp"

namespace tess {

ui::Picture dialFaceImage;

namespace {

// The window's client area: the face with a 4-pixel margin all round.
constexpr int WINDOW_WIDTH = DIAL_FACE_WIDTH + 8;
constexpr int WINDOW_HEIGHT = DIAL_FACE_HEIGHT + 8;
// The room between the two windows of a pair.
constexpr int PAIR_GAP = 12;

// One dial window: the shown canvas in the window, and two off-screen
// canvases behind it. The dial is drawn on the back one, whose pivot lies
// below the shown rows; its top is copied to the middle one and that to the
// front, so the window never shows a half-drawn dial.
struct DialWindow {
    // The user cannot drag the window smaller than its face with the margin
    // around it; it opens at that size again.
    DialWindow() { window.setMinimumSize(WINDOW_WIDTH, WINDOW_HEIGHT); }
    ui::Window window{WINDOW_WIDTH, WINDOW_HEIGHT};
    ui::CanvasView& front = window.addCanvas(4, 4, DIAL_FACE_WIDTH, DIAL_FACE_HEIGHT);
    ui::Canvas middle{DIAL_FACE_WIDTH, DIAL_FACE_HEIGHT};
    ui::Canvas back{DIAL_FACE_WIDTH, DIAL_FACE_WIDTH};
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
    if (galvanometer ? I + F < -REAL_TOLERANCE : I < -REAL_TOLERANCE) return dialScaleAngle(0) - DIAL_OFF_SCALE;
    if (I - F > REAL_TOLERANCE) return dialScaleAngle(1) + DIAL_OFF_SCALE;
    // A full scale of 0 leaves no scale: the needle stays at the zero.
    const double share = F == 0 ? 0 : I / F;
    return dialScaleAngle(galvanometer ? share / 2 + 0.5 : share);
}

void drawEnlargedDial(int window, const std::string& kind, double fullScale, double reading, bool numbersShown) {
    const double r = radians(dialNeedleAngle(kind, fullScale, reading));
    const int tipX = static_cast<int>(std::cos(r) * DIAL_NEEDLE_LENGTH + DIAL_PIVOT_X);
    const int tipY = static_cast<int>(std::sin(r) * DIAL_NEEDLE_LENGTH + DIAL_PIVOT_Y);

    if (kind == "单流计") dialFaceImage = dialFaceImages[1];
    if (kind == "双流表") dialFaceImage = dialFaceImages[2];
    if (kind == "双压表") dialFaceImage = dialFaceImages[3];
    if (window != 1 && window != 2) return;

    DialWindow& dial = dialWindow(window);
    dial.back.clear();
    // The galvanometer's face gets its scale from the full scale (a bare one
    // while the values are hidden); the others carry theirs.
    dial.back.drawPicture(kind == "单流计" ? dialFacePicture(dialFaceImage, numbersShown ? fullScale : 0)
                                            : dialFaceImage,
                          0, 0, ui::DrawMode::Opaque);
    dial.back.setPenWidth(2);
    dial.back.setPenColour(ui::RED);
    dial.back.line(DIAL_PIVOT_X, DIAL_PIVOT_Y, tipX, tipY);
    dial.back.copyRegionTo(dial.middle, 0, 0, DIAL_FACE_WIDTH, DIAL_FACE_HEIGHT, 0, 0);
    dial.middle.copyTo(dial.front.canvas());
}

void placeMeterWindows(int window) {
    const int other = window == 1 ? 2 : 1;
    const int middle = ui::screenWidth() / 2;
    ui::Window& front = meterWindowForm(window);
    front.setTop(0);
    if (meterWindowOpenFlag(other) == 1) {
        // The pair stands PAIR_GAP apart, the gap in the screen's middle.
        ui::Window& beside = meterWindowForm(other);
        beside.setTop(0);
        front.setLeft(middle - PAIR_GAP / 2 - front.width());
        beside.setLeft(middle + PAIR_GAP / 2);
    } else {
        front.setLeft(middle - front.width() / 2);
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
