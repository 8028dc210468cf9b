// The program as a whole: the main window 窗口 with its menus, toolbar, tool
// box, component box, bench, hint box and settings panel, the stored
// settings, and what happens at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bench/renderer.hpp"
#include "ui/ui.hpp"

namespace tess {

// ---------------------------------------------------------------------------
// Settings

// The names of the stored settings.
inline const std::string WIRE_WIDTH_SETTING = "V4.3DXCX";
inline const std::string LABELS_SETTING = "V4.3XSYJBQ";
inline const std::string FIRE_SETTING = "V4.3XSZH";
inline const std::string POLARITY_SETTING = "V4.3DLDY";

// The wire width a stored value stands for ("X" 3, "" 4, "C" 5, "T" 6;
// anything else 4) and the value stored for a width.
int wireWidthOfSetting(const std::string& value);
std::string settingOfWireWidth(int width);

// Reads the four settings into wireWidth, labelsShown, fireEffectOn and
// diagramPolarity ("0", "1", "2"; anything else 2).
void readSettings();

// ---------------------------------------------------------------------------
// The main window

// The tools of the tool box and the component box, one button each, in the
// order of their buttons: select, wire, delete, then kindNameTable's kinds.
std::vector<std::string> toolBoxTools();

struct MainWindow {
    ui::Window window{1024, 720};  // 窗口
    ui::MenuBar& menu = window.addMenuBar(MENU_HEIGHT);
    ui::Button& exitButton = window.addButton(4, MENU_HEIGHT + 4, 64, TOOLBAR_HEIGHT - 8);  // on 工具条1
    ui::CanvasView& bench = window.addCanvas(BOX_WIDTH, BENCH_TOP, 600, 500);                // 显示画板
    ui::RichEdit& hint = window.addRichEdit(BOX_WIDTH, 620, 800, HINT_HEIGHT);             // 提示编辑框
    ui::Canvas back;                                                                       // 后台画板
    ui::Timer motorTimer;                                                                  // 电机时钟

    // The tool box and component box, one button per entry of toolBoxTools.
    std::vector<ui::Button*> toolButtons;
    std::vector<std::string> buttonTools;

    // The settings panel.
    ui::Label* categoryCaption = nullptr;
    ui::Label* category = nullptr;
    ui::Label* nameCaption = nullptr;
    ui::EditBox* name = nullptr;
    ui::Label* voltageCaption = nullptr;
    ui::EditBox* voltage = nullptr;
    ui::Label* resistanceCaption = nullptr;
    ui::EditBox* resistance = nullptr;  // 电阻值编辑框
    ui::Label* sliderCaption = nullptr;
    ui::EditBox* slider = nullptr;
    ui::Label* ratedCurrentCaption = nullptr;
    ui::EditBox* ratedCurrent = nullptr;
    ui::ComboBox* colour = nullptr;  // the diode's colour, in the voltage box's place
    ui::Label* polarityCaption = nullptr;
    ui::Button* polarity = nullptr;
    ui::Button* hideValues = nullptr;

    // The settings menu's items: four wire widths (thin to extra thick),
    // labels shown and hidden, fire effect on and off.
    int wireWidthItems[4] = {};
    int labelItems[2] = {};
    int fireItems[2] = {};

    // The diagram's menu items and toolbar button.
    int diagramItem = -1;
    int polarityItems[3] = {};
    ui::Button* diagramButton = nullptr;

    static constexpr int MENU_HEIGHT = 24;
    static constexpr int TOOLBAR_HEIGHT = 36;
    static constexpr int BENCH_TOP = MENU_HEIGHT + TOOLBAR_HEIGHT;
    static constexpr int BUTTON_SIZE = 52;
    static constexpr int BOX_WIDTH = 2 * BUTTON_SIZE + 8;
    static constexpr int PANEL_WIDTH = 230;
    static constexpr int HINT_HEIGHT = 80;
    // The smallest bench the window keeps room for: the multimeter with its
    // probes and a small circuit beside it.
    static constexpr int MIN_BENCH_WIDTH = 440;
    static constexpr int MIN_BENCH_HEIGHT = 400;

    MainWindow();
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;
};

// Starts the program in the main window: creates it (reading the settings,
// setting the menu checks, the power-source tool and the caption, and
// showing it maximised), measures the frame allowance once the window is on
// the screen, loads the pictures and the component box at its first
// activation, clears the experiment so that the placing
// hint shows, and starts the motor timer. The window's handlers route its
// mouse events, buttons and menu items to the editor and the settings.
void startMainWindow(MainWindow& main);

// Lays the controls out for a client size: the bench canvas and the hint box
// take the room the tool box, the toolbar and the settings panel leave.
void layOutMainWindow(MainWindow& main, int width, int height);
// The smallest client size at which the tool box, the settings panel, the
// hint box and a bench of at least MIN_BENCH_WIDTH × MIN_BENCH_HEIGHT all
// show without lying over one another.
int minimumMainWindowWidth();
int minimumMainWindowHeight();

// The settings menu's items: each stores its setting, sets the check marks
// and redraws the bench.
void chooseWireWidth(MainWindow& main, int width);
void chooseLabelsShown(MainWindow& main, bool shown);
void chooseFireEffect(MainWindow& main, bool on);

// The settings menu's check marks set from the settings.
void showSettingChecks(MainWindow& main);

// ---------------------------------------------------------------------------
// The circuit diagram window 电路图

inline const std::string DIAGRAM_SAVE_TITLE = "保存电路图：";
inline const std::string DIAGRAM_SAVE_FILTER = "位图文件(*.bmp)";
inline const std::string DIAGRAM_SAVE_FAILED = "电路图没有保存：文件写不进去。";

// The finished drawing of the diagram window, which restores its canvas after
// the window was minimised; empty while the window is closed.
extern ui::Picture diagramPicture;

// "画出电路图": opens the window "电路图" (loading the symbol pictures) and
// draws the diagram, or draws the open one again and brings it to the front.
// A diagram the driver refuses shows its message and leaves no window open.
void openDiagramWindow();
bool diagramWindowOpen();
// The window's canvas 电路图画板; nullptr while the window is closed.
const ui::Canvas* diagramWindowCanvas();
// Closes the window and unloads the symbol pictures.
void closeDiagramWindow();
// The window's polarity choice: sets diagramPolarity and draws again.
void chooseDiagramPolarity(int polarity);
// Copies diagramPicture back onto the canvas (after the window is restored).
void restoreDiagramCanvas();
// Saves the canvas as a 24-bit BMP under the name the save dialog gives
// ("" cancels; ".bmp" is added to a name without an extension).
void saveDiagramPicture();
// Tests answer the save dialog (title, filter) -> GBK file name; an empty
// function restores the real dialog.
using DiagramSaveDialog = std::function<std::string(const std::string& title, const std::string& filter)>;
void setDiagramSaveDialog(DiagramSaveDialog dialog);
// Writes what the screen shows of the open window into a PNG file; false
// when it is closed or the file cannot be written.
bool saveDiagramWindowScreenshot(const std::string& path);

// The main window's diagram menu ("画出电路图" and the three polarity items,
// which store "V4.3DLDY") and toolbar button.
void addDiagramCommands(MainWindow& main);
// The main window goes: the diagram window closes and no longer reaches it.
void dropDiagramCommands(const MainWindow& main);
// The polarity menu's checks and the window's choice set from diagramPolarity.
void showDiagramPolarityChecks();

// Shows the current tool's button pressed and the others released.
void showCurrentTool(MainWindow& main);

}  // namespace tess
