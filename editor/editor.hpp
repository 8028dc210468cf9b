// Bench editing: the services the rest of the program uses of it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/records.hpp"
#include "ui/ui.hpp"

namespace tess {

struct ProbeTips;  // solver/solver.hpp

// The settings panel's controls that a new experiment resets; the main
// window points them at its controls. Controls left empty are skipped.
struct SettingsPanel {
    ui::Label* voltageCaption = nullptr;       // "电压(Ⅴ)：" for a new experiment
    ui::Label* sliderCaption = nullptr;        // "触点位置(%)："
    ui::Label* ratedCurrentCaption = nullptr;  // "额定电流(A)："
    std::vector<ui::EditBox*> boxes;           // the value boxes, emptied
    ui::EditBox* resistanceBox = nullptr;      // 电阻值编辑框, also among the boxes
    ui::Label* categoryLabel = nullptr;        // the selected part's category text
    ui::EditBox* nameBox = nullptr;            // its label
    ui::EditBox* voltageBox = nullptr;         // the value under the voltage caption
    ui::EditBox* sliderBox = nullptr;          // under the slider caption
    ui::EditBox* ratedCurrentBox = nullptr;    // under the rated-current caption
    ui::ComboBox* colourBox = nullptr;         // the diode's colour, in the voltage box's place
    ui::Label* polarityCaption = nullptr;      // "极性：" for the source and the diode
    ui::Button* polarityButton = nullptr;      // "┼" for polarity 0, "─" for 1
    ui::Button* hideButton = nullptr;          // pressed while the part's values are hidden
};
extern SettingsPanel settingsPanel;

// ---------------------------------------------------------------------------
// Tools

// The tools besides the kinds of kindNameTable, which place their kind.
inline const std::string SELECT_TOOL = "";
inline const std::string WIRE_TOOL = "导线";
inline const std::string DELETE_TOOL = "删除元件及导线";

// Makes a tool the current one, ends a wire in progress and shows the
// tool's hint.
void chooseTool(const std::string& tool);
// The select tool, chosen.
void switchToSelectTool();
// Told after every change of currentTool (the tool box shows which button is
// pressed); empty until the main window sets it.
void setToolChangedHook(std::function<void()> hook);
void toolChanged();

// The hints of the select, wire and delete tools.
extern const std::string SELECT_HINT;
extern const std::string WIRE_HINT;
extern const std::string DELETE_HINT;

// ---------------------------------------------------------------------------
// Posts: where a wire can end on a part

// One post of a part on the bench: its terminal name, its position among the
// part's posts (1 first, in the order of postMarks: left to right, the
// rheostat's lower left, upper left, upper right, lower right), the point a
// wire ends at, and the box around it that takes a press.
struct PostSpot {
    std::string terminal;
    int position = 0;
    WirePoint anchor;
    int left = 0;
    int top = 0;
    int right = 0;   // just outside the box
    int bottom = 0;  // just outside the box
    bool operator==(const PostSpot&) const = default;
};

// The posts of a part by position, where its picture (by kind, source type
// and polarity) shows them, with the marks of its kind; none for the
// multimeter and for a state its pictures do not show.
std::vector<PostSpot> postSpots(const ComponentRecord& part);

// The post under a bench point: the parts are searched last placed first
// (the one on top); the part with index `skip` is passed over. Returns the
// part's index (0 when no post is there) and fills the post.
long postAt(int x, int y, PostSpot& post, long skip = 0);

// ---------------------------------------------------------------------------
// The bench mouse handlers. Points are bench pixels as the platform gives
// them (a point left of or above the bench while a button is held arrives as
// 65535 and down). Each can be called without a mouse.

void onBenchLeftButtonDown(int x, int y, int keys = 0);
void onBenchMouseMove(int x, int y, int keys = 0);
void onBenchLeftButtonUp(int x, int y, int keys = 0);
void onBenchRightButtonDown(int x, int y, int keys = 0);
void onBenchDoubleClick(int x, int y, int keys = 0);

// The messages that refuse a second power source, multimeter or diode.
std::string oneOnlyMessage(const std::string& kind);

// Which multimeter probe the user carries: 1 the red (probe 1), 2 the black.
extern int32_t probeCarried;

// 1 from a right press on the bench that stopped placing to the release of
// that press: the click only stops placing and opens no instrument window.
extern int32_t rightPressStoppedPlacing;

// Drops the gesture under way (a probe or slider carried, a wire's start).
void resetBenchGestures();

// Rewrites the multimeter's probe contacts in wireTable from where its tips
// are: a tip on a post touches that terminal; two tips on each other touch
// each other. The dual-range meters then settle their ranges
// (settleMeterRanges), with or without a multimeter. Does not solve.
void rewriteProbeContacts();

// A dual-range meter follows its wires: wiring its small-range post (post 2)
// gives state 1 and the small full scale, the large post (post 3) state 2
// and the large one. `position` is the post's position among the meter's.
// The settings panel shows the new range when it shows the meter.
void wireMeterRange(ComponentRecord& meter, int position);
// Every dual-range meter with no wire left on its positive terminal goes
// back to state 0 and its large range (shown as above).
void settleMeterRanges();
// A refused resistance measurement lifted the multimeter's probes off a
// live circuit, the `lift`-th time in one solve, the tips standing at
// `refusedAt` at the first: each probe is set down straight up or down from
// there, at the lift-th row of its list: 25 px higher at each lift while the
// whole probe shows, then from 25 px below down at each lift while it shows
// (a probe reaching past a side of the bench moves across into sight). Past
// the end of its list a probe goes to the row nearest where it was refused
// at which its tip touches no post. The contacts are written again from
// where the tips then stand (rewriteProbeContacts). True when both tips
// touch posts, so that the measurement may be refused again; false at the
// latest once the shorter list is through.
bool onProbesLifted(int lift, const ProbeTips& refusedAt);

// The part under a bench point, last placed first; 0 for none.
long componentAt(int x, int y);
// The wire of wireTable under a bench point (its probe contacts have no
// points and are never hit), last made first; 0 for none.
long wireAt(int x, int y);

// Removes a part with every wire and probe contact on its terminals, its
// motor or bell record, and keeps the counters and indexes in step; closes
// its instrument window first. Marks the experiment modified and solves.
void deleteComponent(long index);
// Removes a wire of wireTable; marks the experiment modified and solves.
void deleteWire(long index);

// Shows a part's category text, name and values in the settings panel, each
// value box as its row of the panel's table says; with valuesHidden its
// values read "未知" and their boxes are disabled. A box whose value the
// user cannot set is read-only.
void showPartSettings(const ComponentRecord& part);
// The settings panel with no part: every box empty and read-only, the
// polarity, colour and hide controls hidden.
void showNoPartSettings();

// ---------------------------------------------------------------------------
// Setting a part's values in the settings panel

// The settings panel's value boxes.
enum class PanelBox { Voltage, Resistance, Slider, RatedCurrent };

// What a value box shows and sets: one field of a part, with the range a
// typed value must lie in.
enum class Setting {
    None,                // nothing
    Emf,                 // the source's voltage (setting it sets sourceEmf)
    InternalResistance,  // the source's resistance (sets sourceInternalResistance)
    Resistance,          // a part's resistance
    RatedVoltage,        // a lamp's, bell's or motor's rated voltage
    RatedPower,          // the motor's rated power
    SliderPosition,      // the rheostat's state, a whole percentage
    GalvanometerScale,   // the galvanometer's full-scale current
    AmmeterScale,        // an ammeter's full-scale current
    VoltmeterScale,      // a voltmeter's full-scale voltage
};

// What a value box of the settings panel shows for a part: its caption
// (nullptr keeps the box's own), the setting whose field it shows (None:
// the box stays empty), and whether the user may type a value into it.
struct PanelRow {
    const char* kind;  // "" for every kind
    PanelBox box;
    int32_t state;     // the part's state the row is for; -1 for every state
    const char* caption;
    Setting setting;
    bool readOnly;
};
// The row for a part's box, from the one table that says, kind by kind,
// what each box shows and sets.
const PanelRow& panelRow(const ComponentRecord& part, PanelBox box);
// What a person can set in a box: its row's setting, or None for a
// read-only one.
Setting settingOf(const ComponentRecord& part, PanelBox box);

// The values a setting takes, both ends included, and how its messages name
// it.
struct SettingRange {
    double low;
    double high;
    const char* lowText;
    const char* highText;
    const char* name;  // "电压", "电阻", ...
    const char* unit;  // "伏", "欧", ...
    bool whole;        // only whole numbers
};
const SettingRange& settingRange(Setting setting);

// The longest name, in bytes (ten Chinese characters).
inline constexpr size_t NAME_MAX_BYTES = 20;

// Reads a typed value for a setting. Returns "" and sets `value` when the
// text is a number in the setting's range; otherwise the message that says
// what is wrong and names the range. Blanks around the number and
// full-width digits, point and signs are taken.
std::string checkSettingText(Setting setting, const std::string& text, double& value);
// The message refusing a name, or "" for a good one. `fitsGbk` is false
// when the typed name had characters GBK cannot write.
std::string checkNameText(const std::string& text, bool fitsGbk = true);
// The message refusing a value that lies in its setting's range but would
// take a value that follows it out of its own range: the motor's
// resistance, its rated voltage squared over its rated power, must stay a
// resistance the panel takes. "" when the value can be set.
std::string checkSettingValue(const ComponentRecord& part, Setting setting, double value);
// Sets the value into the part and its mirrors (sourceEmf,
// sourceInternalResistance; a motor's resistance follows its rated values).
void applySetting(ComponentRecord& part, Setting setting, double value);
// The value a box shows for the setting.
std::string settingText(const ComponentRecord& part, Setting setting);

// The selected part's value typed into a box and accepted (Return or leaving
// the box). A good value is set, the experiment marked modified and the
// circuit solved; a bad one changes nothing (the box shows the kept value
// again) and gets a message box once the event being handled has returned.
// A text equal to the shown value changes nothing. Returns true when the
// part changed.
bool acceptPanelValue(PanelBox box, const std::string& text);
// The selected part's name typed and accepted, likewise; labelIsAscii
// follows the new name.
bool acceptPanelName(const std::string& text, bool fitsGbk = true);
// The diode's colour chosen in the panel (0 "红色", 1 "黄色", 2 "蓝色").
void chooseDiodeColour(int colour);
// The hide control: shows or hides the selected part's values.
void toggleValuesHidden();
// The polarity row clicked: the selected source or diode turns its polarity.
// Its wires and the probe tips on it stay on their posts, whose marks
// exchange; the edit is finished (partChanged).
void turnPolarity();

// The diode's colours by the value kept in its voltage.
inline const std::vector<std::string> DIODE_COLOURS = {"红色", "黄色", "蓝色"};
// The polarity row's texts for polarity 0 and 1.
inline const std::string POLARITY_PLUS = "┼";
inline const std::string POLARITY_MINUS = "─";

// The last voltage the general source (type 0) had, which it gets back when
// its type comes round to 0 again; 0 while there is none (it then gets 6 V).
extern double generalSourceVoltage;

// The source's next type: 0 → 1 → … → 7 → 0, with its voltage (dry cells
// 1.5 V each, storage cells 2 V each, the general source its last voltage),
// polarity 0 and internal resistance 0; the mirrors and copies follow.
// Wires and the probe tips on its posts keep their terminals and move to
// where the new picture's posts are.
void stepSourceType(ComponentRecord& source);
// True for the ammeters and voltmeters, which come in a dual-range and a
// single-range kind (the galvanometer has one range only).
bool hasRangeKinds(const ComponentRecord& part);
// True for the dual-range ammeter and voltmeter.
bool isDualRangeMeter(const ComponentRecord& part);
// Gives a dual-range meter its small full scale (0.6 A, 3 V) or its large
// one (3 A, 15 V).
void setDualRange(ComponentRecord& meter, bool small);
// A dual-range ammeter or voltmeter becomes single-range and back. A meter
// with a wire (or a probe on a post) keeps its kind, and any other part is
// left as it is: returns false.
bool switchMeterKind(ComponentRecord& meter);
// The hint that says why a wired meter keeps its kind.
std::string meterKindRefusal(const ComponentRecord& meter);

// Moves a wire's end point to `to`, the other points following by their share
// of the length from the end that stays, so the wire bends without a kink.
void moveWireEnd(WireRecord& wire, bool endA, WirePoint to);

// Wires with an end on a part whose picture changed (`before` to `after`)
// follow its posts: with `keepPosts` an end stays on the post it was on and
// takes that post's new terminal name, otherwise it keeps its terminal and
// moves to where that terminal's post now is. A probe tip touching one of
// the part's posts goes with that post likewise, its contact renamed; the
// edit's end writes the contacts again from where the tips then are.
void followPosts(const ComponentRecord& before, const ComponentRecord& after, bool keepPosts);
// The category text of a part ("通用直流电源", "干电池", ...).
std::string categoryText(const ComponentRecord& part);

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
// The box a part takes on the bench as drawn: its picture, its label above
// it and, for the multimeter, its probes and their leads.
ui::Rect benchBox(const ComponentRecord& part);
// The box the picture of a multimeter's probe takes on the bench (1 the red,
// 2 the black).
ui::Rect probeBox(const ComponentRecord& multimeter, int probe);

// The main window 窗口; the multimeter window opens level with its top. The
// main window points it at itself; while it is empty the top is 0.
extern ui::Window* mainWindow;

// Selects the part at this index of componentTable (selectedIndex) and
// shows it in the settings panel: the resistance value box shows the part's
// resistance, or is disabled and shows "未知" when the part's values are
// hidden.
void selectComponent(int32_t index);

// Every edit of the bench ends here: the probe contacts are written again
// from where the tips now are (the edit may have put a post under a resting
// tip, or taken one away from under it) and the circuit is solved, so that
// every reading, lamp, diode, bell, motor and the hint show the bench as it
// now stands. A probe move, a slider move, a wire made or deleted, a part
// placed, changed, operated or deleted: each ends with this.
void finishEdit();

// A person changed, placed or stepped the part at this index: the experiment
// is marked modified, the settings panel shows the part again when it is the
// selected one, and the edit is finished (finishEdit).
void partChanged(long index);

// The right button let go on the bench at (x, y): with the select tool and
// no wire in progress, the first-placed resistance box, galvanometer,
// dual-range ammeter, dual-range voltmeter or multimeter under the point is
// selected and its instrument window opened (or brought forward). The
// release of a right press that stopped placing does nothing.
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
