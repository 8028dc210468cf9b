// Drawing the parts of the bench: every part's picture by kind and state, the
// meters with their needles and reading texts, and the bench multimeter with
// its switch, screw, needle and probe leads.
//
// The plain functions (picture plans, needle steps, reading texts, needle
// angles, lead points) say what is drawn where; the draw functions put it on
// a canvas of the ui layer from the picture slots loaded at the main window's
// first activation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/dial_scale.hpp"
#include "bench/renderer.hpp"
#include "model/globals.hpp"
#include "model/records.hpp"
#include "model/text.hpp"
#include "ui/ui.hpp"

namespace tess {

// ---------------------------------------------------------------------------
// Pictures of the parts

// The picture slots, loaded at the main window's first activation and drawn
// from by the bench: componentImages 1 to 56, the flame, the bench
// multimeter's range switch (20) and zero screw (10) pictures, its two probes
// (black, red) and the three enlarged dial faces (galvanometer, ammeter,
// voltmeter). Every slot exists, empty, before it is loaded.
extern Table<ui::Picture> componentImages;
extern ui::Picture fireImage;
extern Table<ui::Picture> benchSwitchImages;
extern Table<ui::Picture> benchScrewImages;
extern Table<ui::Picture> benchMultimeterImages;
extern Table<ui::Picture> dialFaceImages;

// The picture in a slot, or nullptr for a slot the table does not have (a
// state or position out of range then draws nothing).
const ui::Picture* slotPicture(const Table<ui::Picture>& pictures, long slot);

// Loads every picture slot above from the pictures carried in the program,
// fills probeLead1Path and probeLead2Path with their counts, and fills
// kindNameTable.
void onMainWindowFirstActivated();

// Slot number that stands for fireImage, the flame of a short circuit.
inline constexpr int FIRE_SLOT = 0;

// One picture drawn into a box: slot of componentImages (or FIRE_SLOT).
struct PicturePlacement {
    int slot = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    ui::DrawMode mode = ui::DrawMode::Opaque;
    bool operator==(const PicturePlacement&) const = default;
};
using PicturePlan = std::vector<PicturePlacement>;

// The pictures that show a part of the kinds 电源, 开关, 双掷, 电灯, 电铃, 电阻,
// 电阻箱, 变阻器, 电动机, 二极管 and 接线柱, in drawing order. A short-circuited
// source adds its two flames (when fireEffectOn is 1) before or after its
// body. A state, polarity, colour or motor frame outside what the kind knows
// gives no picture, as do the meters, the multimeter and unknown kinds.
PicturePlan componentPictures(const ComponentRecord& part);

// The rheostat: its body stretched into (x, y, 208, 74), then the slider at
// x + offset + 36.
PicturePlan rheostatPictures(int x, int y, int offset);

// A lamp outside the powered circuit that is not burnt goes dark: its state
// becomes 0. Every drawing of a part applies this first.
void settleLampState(ComponentRecord& part);

// ---------------------------------------------------------------------------
// Meters

// A needle step rounded to the nearest integer, halves away from zero, after
// 1e-12 has been added to the value's magnitude.
int roundStep(double value);

// The largest integer not above the value; a value less than 1e-12 below an
// integer gives that integer.
int roundDown(double value);

// Which hint group a meter's texts join.
enum class MeterGroup { none, voltmeter, galvanometer, ammeter };
MeterGroup meterGroupOf(const std::string& kind);

// A meter's reading classified: its needle step and its text (without the
// leading blanks and name).
struct MeterVerdict {
    int needleStep = 0;
    std::string text;
    bool operator==(const MeterVerdict&) const = default;
};

// Classifies a reading of an energised galvanometer, ammeter or voltmeter
// against its full scale. A full scale of 0 counts every reading that is not
// reversed or below the scale as over the range.
MeterVerdict classifyMeterReading(const std::string& kind, double reading, double fullScale);

// The name under which a meter reports: its id without "理想".
std::string meterName(const std::string& id);

// The reading texts of one redraw, each group the concatenation of its
// meters' texts in placing order.
struct MeterTexts {
    std::string voltmeterTexts;
    std::string galvanometerTexts;
    std::string ammeterTexts;
    std::string multimeterText;
};

// 1 when some wire or free wire ends on a terminal of the part with this id
// (a probe contact counts for "多用表1"); wireTable is searched first.
int componentHasWire(const std::string& id);

// Window numbers and ids of the open enlarged dial windows, and the routine
// that redraws one (window 1 or 2, the meter's kind, full scale and reading).
// The dial windows set these; while the routine is empty no dial is drawn.
extern int32_t meterWindow6Open;
extern int32_t meterWindow9Open;
extern std::string meterWindow6Id;
extern std::string meterWindow9Id;
// The open flag and the shown meter's id of dial window 1 (meterWindow6Open,
// meterWindow6Id) or 2 (meterWindow9Open, meterWindow9Id).
int32_t& meterWindowOpenFlag(int window);
std::string& meterWindowShownId(int window);
using EnlargedDialRoutine = void (*)(int window, const std::string& kind, double fullScale,
                                     double reading, bool numbersShown);
extern EnlargedDialRoutine drawEnlargedDialRoutine;

// The meter's part of a redraw, without the drawing: classifies an energised
// meter, zeroes the reading of one that is not energised, appends its text to
// its group (hintFlag 1 only) and redraws its enlarged dial (hintFlag 1
// only). Returns the needle step to draw.
int settleMeter(ComponentRecord& meter, int hintFlag, MeterTexts& texts);

// The multimeter's reading text, with its leading blanks; "" when it has none.
std::string multimeterReadingText(const ComponentRecord& multimeter);

// Slot of componentImages that shows a meter of this kind; 0 for no meter.
int meterSlot(const std::string& kind);

// A line from (x1, y1) to (x2, y2): a needle's visible part.
struct Segment {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const Segment&) const = default;
};

// The needle of a bench meter: row step + 2 of needleSegmentTable, moved to
// the meter at (x, y). The galvanometer's step is first moved by 30. Returns
// false when the step lies off the table (no needle).
bool meterNeedle(const std::string& kind, int step, int x, int y, Segment& needle);

// The 63 needle segments of the bench meters, one per step -1 to 61 (row 1
// is step -1), relative to the meter picture's top-left corner.
extern const Table<Segment> needleSegmentTable;

// ---------------------------------------------------------------------------
// The scales of the faces whose full scale the settings panel sets

// One number lettered on a face: its text, the reading it stands for (A or
// V; negative left of a galvanometer's zero, whose numbers carry no sign)
// and the centre of its lettering from the face's top-left corner.
struct FaceNumber {
    std::string text;
    double value = 0;
    double x = 0;
    double y = 0;
    bool operator==(const FaceNumber&) const = default;
};

// One tick of such a scale: the reading it marks (as FaceNumber's value),
// its rank (0 a minor tick, 1 a middle one: the half of a step of six,
// eight, ten or twelve ticks, the thirds of a step of fifteen; 2 a long tick:
// every numbered value and every whole step; but a whole or half step so
// near the full scale's tick that the two would read as one doubled line is
// a minor tick), and the stroke from its inner to its outer end, `width`
// wide. A galvanometer's halves mirror tick for tick.
struct FaceTick {
    double value = 0;
    int rank = 0;
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
    double width = 0;
    bool operator==(const FaceTick&) const = default;
};

// The scale drawn on such a face, in the face's own ink, from left to right:
// the ticks of round values; the numbers, bold at `numberSize` pixels, each
// standing over a long tick (0 and the full scale at the ends of the scale,
// or at both ends of a galvanometer's, and evenly stepped round values
// between); and the unit they count in where the face's own letter does not
// say it ("mA", "μA" beside a galvanometer's G; "m" in front of an ammeter's
// A or a voltmeter's V) at `unitSize`. `step` is the numbered step and
// `minorStep` the step between ticks, both in A or V. A full scale that is
// not a positive number (or one that is hidden) gets the ticks of a plain
// scale that says nothing of it, and no numbers.
struct FaceScale {
    std::vector<FaceTick> ticks;
    std::vector<FaceNumber> numbers;
    int numberSize = 0;
    double step = 0;
    double minorStep = 0;
    std::string unit;
    double unitX = 0;
    double unitY = 0;
    int unitSize = 0;
    bool operator==(const FaceScale&) const = default;
};

// True for the kinds whose bench face gets its scale from the full scale:
// 单流计, 单流表, 单压表. The dual-range faces carry theirs.
bool hasLetteredFace(const std::string& kind);
// The scale of such a bench face, relative to the 177 x 165 body; nothing
// for other kinds.
FaceScale benchFaceScale(const std::string& kind, double fullScale);
// The scale of the enlarged dial of 单流计, relative to the 451 x 232 face;
// nothing for other kinds.
FaceScale dialFaceScale(const std::string& kind, double fullScale);
// Where such a face (the bench body's, or with `dial` the enlarged dial's)
// of a positive full scale letters a number `text` standing for the reading
// `value`, as it letters its own: over the value's place on the scale, out
// of the ticks' way.
FaceNumber placeFaceNumber(const std::string& kind, double fullScale, bool dial, double value,
                           const std::string& text);
// Draws it on a canvas with the face's top-left corner at (x, y).
void drawFaceScale(ui::Canvas& canvas, const FaceScale& scale, int x, int y);
// The face of a meter of this kind: its body picture (any kind) with the
// scale of benchFaceScale on it, composed once per body picture, kind and
// full scale and kept.
const ui::Picture& benchFacePicture(const ui::Picture& body, const std::string& kind, double fullScale);
// The galvanometer's dial face with the scale of dialFaceScale on it, kept
// likewise.
const ui::Picture& dialFacePicture(const ui::Picture& face, double fullScale);

// ---------------------------------------------------------------------------
// The bench multimeter

// The needle angle in degrees (219 to 321) from the multimeter's range,
// readings, rest angle and ohm-zero angle.
double multimeterNeedleAngle(const ComponentRecord& multimeter);

// The visible part of a needle at this angle around the pivot (px, py) with
// length L: from where it crosses the line h pixels above the pivot to its tip.
Segment needleSegment(double angle, int px, int py, int length, int cover);

// The points of a probe lead (1 the red lead of probe 1, 2 the black lead of
// probe 2): the stored shape leaving its socket on the body, sheared evenly so
// that its last point reaches the probe's handle.
std::vector<WirePoint> probeLeadPoints(const ComponentRecord& multimeter, int lead);

// ---------------------------------------------------------------------------
// Drawing on the bench canvas

// Joins the points in order with the current pen; one point or none draws
// nothing.
void drawPath(ui::Canvas& canvas, const std::vector<WirePoint>& points);

// Where the bench writes a part's label: the text's top-left corner, by the
// part's kind.
WirePoint labelPosition(const ComponentRecord& part);

// Puts the pictures of a plan on the canvas, in order.
void drawPictures(ui::Canvas& canvas, const PicturePlan& plan);

// The rheostat's body and its slider offset pixels along the bar.
void drawRheostat(ui::Canvas& canvas, int x, int y, int offset);

// A part of the kinds of componentPictures, after settling a lamp's state.
void drawComponent(ui::Canvas& canvas, ComponentRecord& part);

// A meter body of this kind at (x, y), with its scale drawn from its full
// scale where the face takes one (benchFacePicture; a full scale of 0 gives
// a plain scale without numbers), and its needle at the step (pen width 2,
// red); a step off the table draws no needle.
void drawBenchMeter(ui::Canvas& canvas, const std::string& kind, int needleStep, int x, int y, double fullScale);

// A galvanometer, ammeter or voltmeter: settleMeter, then drawBenchMeter.
void drawMeter(ui::Canvas& canvas, ComponentRecord& meter, int hintFlag, MeterTexts& texts);

// One part as the bench shows it in its placing-order pass: the pictures of
// its kind or the meter drawing; the multimeter and unknown kinds draw
// nothing here.
void drawBenchPart(ui::Canvas& canvas, ComponentRecord& part, int hintFlag, MeterTexts& texts);

// The multimeter at multimeterIndex (which must be 1 or more): body, range
// switch, zero screw, needle, and the black then the red probe on its lead.
// Leaves the pen solid, red, wireWidth wide.
void drawBenchMultimeter(ui::Canvas& canvas);

// ---------------------------------------------------------------------------
// Enlarged dial windows

// The face of the dial drawn last.
extern ui::Picture dialFaceImage;

// The needle angle of an enlarged dial in screen degrees (270 straight up):
// the scale runs from 220.6 to 319.6, the galvanometer's zero in its middle;
// a reading off the scale rests 5 degrees beyond the nearer end.
double dialNeedleAngle(const std::string& kind, double fullScale, double reading);

// The dial window 1 (meterWindow6) or 2 (meterWindow9), made on first use
// with its created handler and, for window 2, its destroying handler; sets
// meterWindow6 or meterWindow9 to it. Its shown canvas is its only control.
ui::Window& meterWindowForm(int window);
ui::Canvas& meterWindowCanvas(int window);

// Redraws dial window 1 or 2 for a meter of this kind (单流计, 双流表, 双压表)
// with its full scale and reading; any other window number draws nothing.
// Without numbersShown (the meter's values are hidden) the galvanometer's
// face shows a plain scale without numbers.
void drawEnlargedDial(int window, const std::string& kind, double fullScale, double reading, bool numbersShown);

// Places the dial windows with this one (1 or 2) in front: on the left of
// the pair when the other is open, 12 pixels apart and centred on the
// screen; alone, centred. Both at the top of the screen; the places follow
// from the windows' widths.
void placeMeterWindows(int window);

void onMeterWindow6Created();
void onMeterWindow9Created();
void onMeterWindow9Destroyed();

// Dial window 1 or 2 is going away: its flag and id are cleared; the other
// window, if open, is centred and counts as the one used last.
void onMeterWindowDestroyed(int window);

// ---------------------------------------------------------------------------
// Resistance-box window

// The five knobs in the order they are hit-tested: name, ring centre and the
// top-left corner of its 100 x 100 face.
struct BoxKnob {
    const char* name;
    int centreX;
    int centreY;
    int faceX;
    int faceY;
};
extern const BoxKnob BOX_KNOBS[5];  // tenths, units, tens, hundreds, thousands

extern int32_t boxFaceDrawn;
extern Table<ui::Picture> boxDigitImages;  // entry d + 1 shows digit d
extern int32_t boxShownDigits[5];          // tenths, units, tens, hundreds, thousands
extern std::string boxPressedKnob;
extern int32_t boxPressedSlot;

// The window with its canvas 电阻箱画板 (the box panel as background) and its
// status bar, made on first use; sets resistanceBoxWindow to it.
ui::Window& resistanceBoxWindowForm();
ui::CanvasView& resistanceBoxCanvas();
ui::StatusBar& resistanceBoxStatusBar();

// The knob ring (33 to 56 pixels from a knob's centre) under a canvas point
// and the slot 0 to 9 on it, counted counter-clockwise from straight below;
// "" and -1 off every ring.
void locateBoxKnobSlot(int x, int y, std::string& knob, int& slot);

// The digit a knob shows after the digit at pressSlot was dragged to
// releaseSlot: (digit + pressSlot - releaseSlot) mod 10, from 0 to 9.
int turnKnobDigit(int digit, int pressSlot, int releaseSlot);

// Shows a value on the five knob faces (only the changed faces once all
// were drawn) and in the status bar.
void showResistanceBoxValue(double value);
// While the window is open, shows its box (resistanceBoxId) as the part is
// now: its resistance, or, while the box's values are hidden, bare knobs and
// no number.
void showResistanceBox();

void onResistanceBoxWindowCreated();
void onResistanceBoxWindowDestroyed();
void onResistanceBoxKnobPressed(int x, int y);
// A press and a release on two slots of one knob turn it: the box at
// resistanceBoxId gets the knobs' value and the circuit is solved. Nothing
// turns while the box's values are hidden.
void onResistanceBoxKnobReleased(int x, int y);

// ---------------------------------------------------------------------------
// Multimeter window

// The face and the range switch (per position) and zero screw (per step)
// pictures, loaded while the window exists.
extern ui::Picture multimeterWindowFaceImage;
extern Table<ui::Picture> multimeterWindowSwitchImages;
extern Table<ui::Picture> multimeterWindowScrewImages;

// Working copies of the multimeter's state (range-switch position),
// polarity (zero-screw step), voltage (needle rest angle) and resistance
// (ohm-zero angle); every change is written back into the record at once.
extern int32_t multimeterWindowSwitchPosition;
extern int32_t multimeterWindowScrewStep;
extern double multimeterWindowNeedleRestAngle;
extern double multimeterWindowOhmZeroAngle;
extern int32_t multimeterWindowNeedleGeometry[3];  // pivot y, length, pivot x

// Which control the pointer is over and which of its arrows is lit: ohm-zero
// knob hovered, its upper arrow lit; zero screw hovered, upper lit; range
// switch hovered, upper lit.
extern int32_t multimeterWindowHoverFlags[6];

// The ohm-zero angle lands on 90 plus one of these, picked at random, when
// the range switch turns onto an ohm range.
extern const double ohmZeroOffsets[8];

// The window with its face canvas 多用表面画板 (shown, clicked, with the turn
// arrows) over the canvas the face is composed on, made on first use; sets
// multimeterWindow to it.
ui::Window& multimeterWindowForm();
ui::CanvasView& multimeterFaceCanvas();

// Composes the face with the screw, the switch and the needle and shows it.
void drawMultimeterWindow();
// The needle of the multimeter's record on the composing canvas.
void drawMultimeterWindowNeedle();

void onMultimeterWindowCreated();
void onMultimeterWindowDestroyed();
// The pointer over the face: entering a control, crossing into its other
// half or leaving every control redraws the face with the control's arrows.
void onMultimeterFaceMouseMoved(int x, int y);
// A left press on a control turns it: the upper half clockwise, the lower
// half counter-clockwise. A new range solves the circuit; the zero knob and
// screw only redraw.
void onMultimeterFacePressed(int x, int y);

}  // namespace tess
