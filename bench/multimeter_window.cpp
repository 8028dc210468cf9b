// The multimeter window: the instrument's face at full size, with its range
// switch, ohm-zero knob and zero screw worked by the mouse.
#include "bench/bench.hpp"
#include "resources/resources.hpp"
#include "solver/solver.hpp"

namespace tess {

ui::Picture multimeterWindowFaceImage;
Table<ui::Picture> multimeterWindowSwitchImages("multimeterWindowSwitchImages");
Table<ui::Picture> multimeterWindowScrewImages("multimeterWindowScrewImages");
int32_t multimeterWindowSwitchPosition = 0;
int32_t multimeterWindowScrewStep = 0;
double multimeterWindowNeedleRestAngle = 0;
double multimeterWindowOhmZeroAngle = 0;
int32_t multimeterWindowNeedleGeometry[3] = {256, 200, 209};
int32_t multimeterWindowHoverFlags[6] = {0, 0, 0, 0, 0, 0};
const double ohmZeroOffsets[8] = {1.8, -3, 1.2, -2.4, 2.4, -1.8, -1.2, 0.6};

namespace {

constexpr int FACE_WIDTH = 420;
constexpr int FACE_HEIGHT = 612;
constexpr int STATUS_HEIGHT = 20;
// The window's client area: the face and the status line under it.
constexpr int WINDOW_WIDTH = FACE_WIDTH;
constexpr int WINDOW_HEIGHT = FACE_HEIGHT + STATUS_HEIGHT;

// The carried switch and screw pictures, copied when the window is created.
std::string multimeterWindowSwitchPictures[20];
std::string multimeterWindowScrewPictures[10];

struct MultimeterWindow {
    MultimeterWindow() {
        // The user cannot drag the window smaller than its face and status
        // line.
        window.setMinimumSize(WINDOW_WIDTH, WINDOW_HEIGHT);
        window.onCreated(onMultimeterWindowCreated);
        window.onDestroying(onMultimeterWindowDestroyed);
        face.onMouseMove([](int x, int y, int) { onMultimeterFaceMouseMoved(x, y); });
        face.onLeftDown([](int x, int y, int) { onMultimeterFacePressed(x, y); });
    }
    ui::Window window{WINDOW_WIDTH, WINDOW_HEIGHT};
    ui::Canvas base{FACE_WIDTH, FACE_HEIGHT};                         // 多用表底画板
    ui::CanvasView& face = window.addCanvas(0, 0, FACE_WIDTH, FACE_HEIGHT);  // 多用表面画板
    ui::StatusBar& statusBar = window.addStatusBar(STATUS_HEIGHT);   // 状态条1
};

MultimeterWindow& form() {
    // Kept to the end of the program, past the application object.
    static MultimeterWindow* const window = [] {
        initResources();
        return new MultimeterWindow;
    }();
    return *window;
}

// ---------------------------------------------------------------------------
// The controls

enum Control { RANGE_SWITCH, OHM_ZERO_KNOB, ZERO_SCREW, NO_CONTROL };

struct ControlPlace {
    int centreX;
    int centreY;
    int radius;
    int upperBelow;  // rows above this one are the upper half
    int hoverFlag;   // index of its hovered flag; the upper-lit flag follows
};
constexpr ControlPlace CONTROLS[3] = {
    {210, 476, 93, 477, 4},  // range switch: its centre row is in the upper half
    {335, 371, 35, 371, 0},  // ohm-zero knob
    {207, 287, 23, 287, 2},  // zero screw
};

Control controlAt(int x, int y) {
    for (int c = RANGE_SWITCH; c < NO_CONTROL; ++c) {
        const ControlPlace& p = CONTROLS[c];
        const long dx = x - p.centreX;
        const long dy = y - p.centreY;
        if (dx * dx + dy * dy - static_cast<long>(p.radius) * p.radius <= 0) return static_cast<Control>(c);
    }
    return NO_CONTROL;
}

bool inUpperHalf(Control c, int y) { return y < CONTROLS[c].upperBelow; }
int32_t& hovered(Control c) { return multimeterWindowHoverFlags[CONTROLS[c].hoverFlag]; }
int32_t& upperLit(Control c) { return multimeterWindowHoverFlags[CONTROLS[c].hoverFlag + 1]; }

// ---------------------------------------------------------------------------
// The turn arrows

struct Point {
    int x;
    int y;
};
struct ArrowForm {
    ui::Rect box;
    Point from;
    Point to;
    Point strokes[2][2];
};
// Per control, upper then lower arrow, each lit then unlit.
constexpr ArrowForm ARROWS[3][2][2] = {
    {// range switch
     {{{142, 409, 278, 544}, {271, 446}, {150, 446}, {{{271, 446}, {271, 430}}, {{271, 447}, {255, 440}}}},
      {{142, 409, 278, 544}, {271, 446}, {150, 446}, {{{271, 446}, {271, 430}}, {{271, 447}, {255, 440}}}}},
     {{{142, 409, 278, 544}, {150, 507}, {271, 507}, {{{271, 507}, {271, 523}}, {{271, 506}, {255, 513}}}},
      {{142, 409, 278, 544}, {150, 507}, {271, 507}, {{{271, 507}, {271, 523}}, {{271, 506}, {255, 513}}}}}},
    {// ohm-zero knob
     {{{310, 346, 360, 396}, {358, 361}, {312, 361}, {{{358, 361}, {358, 351}}, {{358, 361}, {348, 358}}}},
      {{310, 346, 360, 396}, {358, 361}, {312, 361}, {{{357, 361}, {357, 351}}, {{358, 361}, {348, 358}}}}},
     {{{310, 346, 360, 396}, {312, 381}, {358, 381}, {{{357, 381}, {357, 391}}, {{357, 381}, {348, 384}}}},
      {{310, 346, 358, 396}, {312, 381}, {358, 381}, {{{357, 380}, {357, 390}}, {{357, 380}, {348, 383}}}}}},
    {// zero screw
     {{{189, 270, 224, 304}, {221, 277}, {193, 277}, {{{220, 278}, {220, 272}}, {{220, 277}, {215, 277}}}},
      {{189, 270, 224, 304}, {221, 277}, {193, 277}, {{{220, 278}, {220, 272}}, {{221, 277}, {215, 277}}}}},
     {{{189, 270, 224, 304}, {193, 297}, {221, 297}, {{{220, 297}, {220, 302}}, {{221, 296}, {214, 296}}}},
      {{189, 270, 224, 304}, {193, 297}, {221, 297}, {{{220, 297}, {220, 302}}, {{221, 296}, {214, 296}}}}}},
};

constexpr ui::Colour LIT_ARROW = ui::rgb(0, 136, 255);
constexpr ui::Colour UNLIT_ARROW = ui::rgb(0, 96, 192);

void drawArrow(ui::Canvas& canvas, const ArrowForm& a, bool lit) {
    canvas.setPenColour(lit ? LIT_ARROW : UNLIT_ARROW);
    canvas.setPenWidth(lit ? 3 : 1);
    canvas.arc(a.box.left, a.box.top, a.box.right, a.box.bottom, a.from.x, a.from.y, a.to.x, a.to.y);
    for (const auto& stroke : a.strokes) canvas.line(stroke[0].x, stroke[0].y, stroke[1].x, stroke[1].y);
}

// Both arrows of a control on the shown face, one of them lit. The pen
// stays dash-dot-dot: the one-pixel unlit arrow shows it, the lit one is too
// wide and draws solid.
void drawArrows(Control c, bool upperIsLit) {
    ui::Canvas& canvas = form().face.canvas();
    canvas.setPenStyle(ui::PenStyle::DashDotDot);
    drawArrow(canvas, ARROWS[c][0][upperIsLit ? 0 : 1], upperIsLit);
    drawArrow(canvas, ARROWS[c][1][upperIsLit ? 1 : 0], !upperIsLit);
}

// ---------------------------------------------------------------------------
// Turning the controls

ComponentRecord* multimeterRecord() {
    return multimeterIndex >= 1 && multimeterIndex <= componentTable.size() ? &componentTable[multimeterIndex]
                                                                              : nullptr;
}

// One step of a cycle from first to last, wrapping at either end.
int32_t stepAround(int32_t value, bool up, int32_t first, int32_t last) {
    if (up) return value >= last ? first : value + 1;
    return value <= first ? last : value - 1;
}

// One step of 0.6 degrees from low to high, wrapping at either end.
double angleAround(double angle, bool up, double low, double high) {
    if (up) return angle - high < -REAL_TOLERANCE ? angle + 0.6 : low;
    return angle - low > REAL_TOLERANCE ? angle - 0.6 : high;
}

void turnRangeSwitch(ComponentRecord& m, bool clockwise) {
    multimeterWindowSwitchPosition = stepAround(multimeterWindowSwitchPosition, clockwise, 1, 20);
    m.state = multimeterWindowSwitchPosition;
    if (m.state >= 2 && m.state <= 6) {
        // A new ohm range is not zeroed.
        m.resistance = 90 + ohmZeroOffsets[randomBetween(0, 7)];
        multimeterWindowOhmZeroAngle = m.resistance;
    }
}

void turnOhmZeroKnob(ComponentRecord& m, bool clockwise) {
    multimeterWindowOhmZeroAngle = angleAround(multimeterWindowOhmZeroAngle, clockwise, 84, 96);
    m.resistance = multimeterWindowOhmZeroAngle;
}

void turnZeroScrew(ComponentRecord& m, bool clockwise) {
    multimeterWindowScrewStep = stepAround(multimeterWindowScrewStep, clockwise, 1, 10);
    multimeterWindowNeedleRestAngle = angleAround(multimeterWindowNeedleRestAngle, clockwise, 219, 231);
    m.voltage = multimeterWindowNeedleRestAngle;
    m.polarity = multimeterWindowScrewStep;
}

// Off every control: the arrows, if any are shown, are wiped once.
void leaveControls() {
    const int* flags = multimeterWindowHoverFlags;
    if (flags[0] == 1 || flags[2] == 1 || flags[4] == 1) drawMultimeterWindow();
    for (int32_t& flag : multimeterWindowHoverFlags) flag = 0;
}

// Only the flags of the given control may stay set.
void forgetOtherControls(Control keep) {
    for (int c = RANGE_SWITCH; c < NO_CONTROL; ++c)
        if (c != keep) hovered(static_cast<Control>(c)) = upperLit(static_cast<Control>(c)) = 0;
}

template <size_t N>
void loadPictures(std::string (&bytes)[N], Table<ui::Picture>& images, const char* const (&paths)[N]) {
    images.reset(static_cast<long>(N));
    for (size_t i = 0; i < N; ++i) {
        bytes[i] = ui::resourceBytes(paths[i]);
        images[static_cast<long>(i) + 1] = ui::pictureFromBytes(bytes[i]);
    }
}

}  // namespace

ui::Window& multimeterWindowForm() {
    multimeterWindow = &form().window;
    return form().window;
}

ui::CanvasView& multimeterFaceCanvas() { return form().face; }

void drawMultimeterWindowNeedle() {
    const ComponentRecord* m = multimeterRecord();
    if (m == nullptr) return;
    const auto [pivotY, length, pivotX] = multimeterWindowNeedleGeometry;
    const Segment needle = needleSegment(multimeterNeedleAngle(*m), pivotX, pivotY, length, 38);
    ui::Canvas& base = form().base;
    base.setPenStyle(ui::PenStyle::Solid);
    base.setPenWidth(1);
    base.setPenColour(ui::RED);
    base.line(needle.x1, needle.y1, needle.x2, needle.y2);
}

void drawMultimeterWindow() {
    ui::Canvas& base = form().base;
    base.drawPicture(multimeterWindowFaceImage, 0, 0, ui::DrawMode::Opaque);
    if (const ui::Picture* screw = slotPicture(multimeterWindowScrewImages, multimeterWindowScrewStep))
        base.drawPicture(*screw, 182, 262, ui::DrawMode::Opaque);
    if (const ui::Picture* knob = slotPicture(multimeterWindowSwitchImages, multimeterWindowSwitchPosition))
        base.drawPicture(*knob, 117, 384, 186, 186, ui::DrawMode::Opaque);
    drawMultimeterWindowNeedle();
    base.copyTo(form().face.canvas());
}

void onMultimeterWindowCreated() {
    multimeterWindowOpen = 1;
    // The form keeps its size between openings: it opens at its content's
    // size, not at the last one. The size is the client area's, so the
    // window manager's frame, whatever its height, is not taken off it.
    multimeterWindowForm().setWidth(WINDOW_WIDTH);
    multimeterWindowForm().setHeight(WINDOW_HEIGHT);
    drawMultimeterWindowRoutine = drawMultimeterWindow;

    loadPictures(multimeterWindowSwitchPictures, multimeterWindowSwitchImages, MULTIMETER_WINDOW_SWITCH_IMAGE_PATHS);
    loadPictures(multimeterWindowScrewPictures, multimeterWindowScrewImages, MULTIMETER_WINDOW_SCREW_IMAGE_PATHS);
    multimeterWindowFaceImage = ui::loadPicture(MULTIMETER_WINDOW_FACE_PATH);

    if (const ComponentRecord* m = multimeterRecord()) {
        multimeterWindowSwitchPosition = m->state;
        multimeterWindowScrewStep = m->polarity;
        multimeterWindowNeedleRestAngle = m->voltage;
        multimeterWindowOhmZeroAngle = m->resistance;
    }
    multimeterWindowNeedleGeometry[0] = 256;
    multimeterWindowNeedleGeometry[1] = 200;
    multimeterWindowNeedleGeometry[2] = 209;
    drawMultimeterWindow();
}

void onMultimeterWindowDestroyed() {
    multimeterWindowOpen = 0;
    multimeterWindowFaceImage.unload();
    for (ui::Picture& p : multimeterWindowSwitchImages) p.unload();
    for (ui::Picture& p : multimeterWindowScrewImages) p.unload();
}

void onMultimeterFacePressed(int x, int y) {
    const Control c = controlAt(x, y);
    ComponentRecord* m = multimeterRecord();
    if (c == NO_CONTROL || m == nullptr) {
        leaveControls();
        return;
    }
    const bool clockwise = inUpperHalf(c, y);
    forgetOtherControls(c);
    hovered(c) = 1;
    upperLit(c) = clockwise ? 1 : 0;
    switch (c) {
    case RANGE_SWITCH:
        turnRangeSwitch(*m, clockwise);
        // The solve redraws the bench and this window; the arrows go on top.
        solveCircuit();
        break;
    case OHM_ZERO_KNOB:
        turnOhmZeroKnob(*m, clockwise);
        redrawBench(0);
        drawMultimeterWindow();
        break;
    case ZERO_SCREW:
        turnZeroScrew(*m, clockwise);
        redrawBench(0);
        drawMultimeterWindow();
        break;
    case NO_CONTROL:
        break;
    }
    drawArrows(c, clockwise);
}

void onMultimeterFaceMouseMoved(int x, int y) {
    const Control c = controlAt(x, y);
    if (c == NO_CONTROL) {
        leaveControls();
        return;
    }
    forgetOtherControls(c);
    const bool upper = inUpperHalf(c, y);
    if (hovered(c) == 0 || (upperLit(c) == 1) != upper) {
        drawMultimeterWindow();
        drawArrows(c, upper);
    }
    upperLit(c) = upper ? 1 : 0;
    hovered(c) = 1;
}

}  // namespace tess
