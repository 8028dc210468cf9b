// The bench as the user sees it: the whole bench redrawn off-screen and
// copied to the screen after every change, the hint box, the instrument
// windows' open state, and the 100 ms timer that rings the bells and turns
// the motors.
//
// The main window owns the canvases and the hint box; the program's start-up
// (or a test) points the handles below at them. A handle left empty is
// skipped: without a back canvas nothing is drawn.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/ui.hpp"

namespace tess {

// ---------------------------------------------------------------------------
// The main window's objects the bench draws into

extern ui::Canvas* benchBackCanvas;  // 后台画板: every redraw draws here first
extern ui::CanvasView* benchView;    // 显示画板: the bench shown in the main window
extern ui::RichEdit* hintBox;        // 提示编辑框: the circuit messages and readings
// 电阻值编辑框, the settings panel's resistance value box: the resistance-box
// window reads its value when it opens and writes a turned value into it
// (not while the box's values are hidden).
// The bench editor points it at its panel's box when it opens that window.
extern ui::EditBox* resistanceValueBox;

// Sets the hint box's text, only when it differs from what the box holds
// (read from the box, not from a copy of what it was given), so that repeated
// redraws neither flicker nor move the box's caret.
void showHint(const std::string& text);

// ---------------------------------------------------------------------------
// Instrument windows

// The windows that show one instrument each. The enlarged dial windows'
// flags and ids (meterWindow6Open, meterWindow6Id, ...) are with the meter
// drawing; these are the rest.
extern int32_t resistanceBoxWindowOpen;
extern int32_t multimeterWindowOpen;
extern std::string resistanceBoxId;  // id of the box the resistance-box window shows
extern int32_t meterWindowLayout;    // 0 no dial window, 1 or 2: which dial window was used last

// The windows themselves, made by their openers; nullptr until then.
extern ui::Window* meterWindow6;
extern ui::Window* meterWindow9;
extern ui::Window* resistanceBoxWindow;
extern ui::Window* multimeterWindow;

// Redraws the open multimeter window from the multimeter's record; the
// window sets it. While it is empty the window is not redrawn.
using MultimeterWindowRoutine = void (*)();
extern MultimeterWindowRoutine drawMultimeterWindowRoutine;

// Destroys whichever instrument windows exist (their destroying handlers
// run), then sets the four open flags to 0, the three window ids to "" and
// meterWindowLayout to 0.
void closeInstrumentWindows();

// ---------------------------------------------------------------------------
// The bench redraw

// Draws every part with its label, the wires, the free wires, the multimeter
// and the wire in progress on the back canvas, copies it onto the shown
// canvas and writes hintText into the hint box. With hintFlag 1 (the end of
// a solve) the meters' reading texts are first appended to hintText and the
// open multimeter and dial windows redrawn. An empty bench is handed to the
// clear-experiment routine instead.
void redrawBench(int hintFlag);

// The routine that clears the experiment (the editor's clearExperiment),
// called by redrawBench when no part is left on the bench. Set at start-up.
void setClearExperimentHook(std::function<void()> hook);

// ---------------------------------------------------------------------------
// The motor and bell timer

// The interval of the main window's timer 电机时钟.
inline constexpr int MOTOR_TIMER_PERIOD = 100;

// The bell sound the program carries (the bytes of a WAV file), set at
// start-up.
extern std::string bellSound;

// One tick of 电机时钟: nothing while a solve runs; otherwise lets pending
// events run, starts or stops the looped bell sound, steps the turning
// motors' frames and redraws the bench when a frame moved.
void onMotorTimer();

// Stops the bell sound and sets bellSoundPlaying to 0.
void stopBellSound();

}  // namespace tess
