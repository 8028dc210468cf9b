// The main window 窗口: its controls, their layout, and start-up.
#include <algorithm>

#include "app/shell.hpp"
#include "bench/bench.hpp"
#include "editor/editor.hpp"
#include "model/globals.hpp"
#include "model/kinds.hpp"
#include "resources/resources.hpp"
#include "solver/solver.hpp"

namespace tess {

namespace {

// The carried picture on each component-box button, by kind.
struct ButtonPicture {
    const char* kind;
    int slot;
};
// The fifteen component kinds in the order of their buttons: toolBoxTools appends them after the
// three tools, and onFirstActivated gives the button whose tool equals kind the picture in
// componentImages at slot.
constexpr ButtonPicture BUTTON_PICTURES[] = {
    {"电源", 1},    {"开关", 4},    {"双掷", 34},   {"电灯", 7},    {"电铃", 37},
    {"电阻", 11},   {"电阻箱", 31}, {"变阻器", 12}, {"电动机", 14}, {"单流计", 18},
    {"双流表", 21}, {"双压表", 22}, {"多用表", 32}, {"二极管", 39}, {"接线柱", 56},
};

// The tool buttons' captions and the names the component box shows.
struct ToolName {
    const char* tool;
    const char* caption;
};
// Read by toolName only; a tool without an entry keeps its own name as caption and hint.
constexpr ToolName TOOL_NAMES[] = {
    {"", "选择"},         {"导线", "导线"},         {"删除元件及导线", "删除"},
    {"电源", "电源"},     {"开关", "开关"},         {"双掷", "双掷开关"},
    {"电灯", "电灯"},     {"电铃", "电铃"},         {"电阻", "电阻"},
    {"电阻箱", "电阻箱"}, {"变阻器", "滑动变阻器"}, {"电动机", "电动机"},
    {"单流计", "电流计"}, {"双流表", "电流表"},     {"双压表", "电压表"},
    {"多用表", "多用表"}, {"二极管", "发光二极管"}, {"接线柱", "接线柱"},
};

// Linear search by tool; for example "变阻器" gives "滑动变阻器", and a tool found nowhere is returned
// unchanged.
std::string toolName(const std::string& tool) {
    for (const ToolName& t : TOOL_NAMES)
        if (tool == t.tool) return t.caption;
    return tool;
}

// A settings-panel row is ROW_HEIGHT high and its controls ROW_HEIGHT - 4, leaving a 4-pixel gap;
// CAPTION_WIDTH is the caption column, so a row's box starts that far right of the panel's left
// edge.
constexpr int ROW_HEIGHT = 28;
constexpr int CAPTION_WIDTH = 104;
constexpr int BOX_WIDTH = 110;

// What the main window does when it is created: the settings and their
// checks, the power-source tool, the caption, and the window shown
// maximised.
void onMainWindowCreated(MainWindow& main) {
    // Settings are read before showSettingChecks because the checks are taken from the globals
    // that readSettings fills.
    readSettings();
    showSettingChecks(main);
    currentTool = "电源";
    showCurrentTool(main);
    main.window.setCaption("Tessarine V4.3");
    main.window.showMaximized();
}

// Loads what the bench draws and the component box's pictures.
void onFirstActivated(MainWindow& main) {
    // The pictures are set only after onMainWindowFirstActivated has loaded componentImages;
    // before that every slot is empty.
    onMainWindowFirstActivated();
    for (size_t i = 0; i < main.toolButtons.size(); ++i)
        for (const ButtonPicture& p : BUTTON_PICTURES)
            if (main.buttonTools[i] == p.kind) main.toolButtons[i]->setPicture(componentImages[p.slot]);
}

}  // namespace

// Three tools, then the fifteen kinds: eighteen entries, so nine rows of two buttons.
std::vector<std::string> toolBoxTools() {
    std::vector<std::string> tools = {SELECT_TOOL, WIRE_TOOL, DELETE_TOOL};
    for (const ButtonPicture& p : BUTTON_PICTURES) tools.push_back(p.kind);
    return tools;
}

MainWindow::MainWindow() {
    // Settings menu.
    const int settings = menu.addMenu("设置(&S)");
    const char* const widths[4] = {"细导线", "中导线", "粗导线", "特粗导线"};
    for (int i = 0; i < 4; ++i) {
        // Item i stands for width 3 + i: thin 3 up to extra thick 6, the widths WIDTH_SETTINGS
        // knows.
        const int width = 3 + i;
        wireWidthItems[i] = menu.addItem(settings, widths[i], [this, width] { chooseWireWidth(*this, width); });
    }
    menu.addSeparator(settings);
    labelItems[0] = menu.addItem(settings, "显示元件名称", [this] { chooseLabelsShown(*this, true); });
    labelItems[1] = menu.addItem(settings, "隐藏元件名称", [this] { chooseLabelsShown(*this, false); });
    menu.addSeparator(settings);
    fireItems[0] = menu.addItem(settings, "短路时显示火焰", [this] { chooseFireEffect(*this, true); });
    fireItems[1] = menu.addItem(settings, "短路时不显示火焰", [this] { chooseFireEffect(*this, false); });
    // Records this window as the diagram commands' owner; the destructor's dropDiagramCommands
    // forgets it again.
    addDiagramCommands(*this);

    // 工具条1: the way out.
    exitButton.setCaption("退出");
    exitButton.setHint("退出实验室");
    // Destroying the window runs its destroying handler below, which closes the diagram window,
    // stops the motor timer and leaves the event loop.
    exitButton.onClick([this] { window.destroy(); });

    // Tool box and component box: two buttons a row.
    buttonTools = toolBoxTools();
    for (size_t i = 0; i < buttonTools.size(); ++i) {
        // Two buttons a row from BENCH_TOP: button 5, for example, stands at left 4 + 52 = 56 and
        // top 60 + 2 × 52 = 164.
        const int left = 4 + static_cast<int>(i % 2) * BUTTON_SIZE;
        const int top = BENCH_TOP + static_cast<int>(i / 2) * BUTTON_SIZE;
        ui::Button& button = window.addButton(left, top, BUTTON_SIZE, BUTTON_SIZE);
        const std::string tool = buttonTools[i];
        const std::string name = toolName(tool);
        // Only the three tool buttons carry a caption; the component buttons get their pictures at
        // first activation, and every button keeps the name as its hint.
        if (i < 3) button.setCaption(name);
        button.setHint(name);
        button.onClick([tool] { chooseTool(tool); });
        toolButtons.push_back(&button);
    }

    // The settings panel: a caption and a box on each row.
    auto row = [this](ui::Label*& caption, const char* text, auto*& value, auto adder) {
        caption = &window.addLabel(0, 0, CAPTION_WIDTH, ROW_HEIGHT - 4);
        caption->setText(text);
        value = &(window.*adder)(0, 0, BOX_WIDTH, ROW_HEIGHT - 4);
    };
    row(categoryCaption, "类型：", category, &ui::Window::addLabel);
    row(nameCaption, "名称：", name, &ui::Window::addEditBox);
    row(voltageCaption, "电压(Ⅴ)：", voltage, &ui::Window::addEditBox);
    row(resistanceCaption, "电阻(Ω)：", resistance, &ui::Window::addEditBox);
    row(sliderCaption, "触点位置(%)：", slider, &ui::Window::addEditBox);
    row(ratedCurrentCaption, "额定电流(A)：", ratedCurrent, &ui::Window::addEditBox);
    resistance->onClick(editSelectedResistance);
    // The diode colour box has no caption row; layOutMainWindow lays it over the voltage box.
    colour = &window.addComboBox(0, 0, BOX_WIDTH, ROW_HEIGHT - 4);
    colour->setItems(DIODE_COLOURS);
    colour->onChosen(chooseDiodeColour);
    row(polarityCaption, "", polarity, &ui::Window::addButton);
    polarity->onClick(turnPolarity);
    hideValues = &window.addButton(0, 0, CAPTION_WIDTH + BOX_WIDTH, ROW_HEIGHT - 4);
    hideValues->setCaption("隐藏数值（出题用）");
    hideValues->setHint("按下后设置面板对这个元件只显示“未知”，再按一次恢复显示");
    hideValues->onClick(toggleValuesHidden);
    // Return, or leaving a box, accepts what was typed into it.
    name->onAccepted([this] { acceptPanelName(name->text(), name->textFitsGbk()); });
    const std::pair<ui::EditBox*, PanelBox> valueBoxes[] = {
        {voltage, PanelBox::Voltage}, {resistance, PanelBox::Resistance},
        {slider, PanelBox::Slider},   {ratedCurrent, PanelBox::RatedCurrent},
    };
    // Init-captures copy the box pointer and its PanelBox, since a structured binding cannot be
    // captured by name before C++20.
    for (const auto& [box, which] : valueBoxes)
        box->onAccepted([box = box, which = which] { acceptPanelValue(which, box->text()); });

    // The bench and its events.
    bench.onLeftDown(onBenchLeftButtonDown);
    bench.onLeftUp(onBenchLeftButtonUp);
    bench.onMouseMove(onBenchMouseMove);
    bench.onRightDown(onBenchRightButtonDown);
    bench.onRightUp([](int x, int y, int) { onBenchRightButtonUp(x, y); });
    bench.onDoubleClick(onBenchDoubleClick);

    window.onCreated([this] { onMainWindowCreated(*this); });
    window.onSizeChanged([this](int width, int height) {
        layOutMainWindow(*this, width, height);
        redrawBench(0);
    });
    window.onDestroying([this] {
        closeDiagramWindow();
        motorTimer.stop();
        ui::quitEventLoop();
    });
    motorTimer.setPeriod(MOTOR_TIMER_PERIOD);
    motorTimer.onTick(onMotorTimer);

    // The bench draws into this window's canvases and hint box.
    benchBackCanvas = &back;
    benchView = &bench;
    hintBox = &hint;
    mainWindow = &window;
    ui::setMainWindow(&window);
    window.setMinimumSize(minimumMainWindowWidth(), minimumMainWindowHeight());
    // Cleared first so that every panel field not assigned below keeps its default.
    settingsPanel = SettingsPanel{};
    settingsPanel.voltageCaption = voltageCaption;
    settingsPanel.sliderCaption = sliderCaption;
    settingsPanel.ratedCurrentCaption = ratedCurrentCaption;
    settingsPanel.boxes = {name, voltage, resistance, slider, ratedCurrent};
    settingsPanel.resistanceBox = resistance;
    settingsPanel.categoryLabel = category;
    settingsPanel.nameBox = name;
    settingsPanel.voltageBox = voltage;
    settingsPanel.sliderBox = slider;
    settingsPanel.ratedCurrentBox = ratedCurrent;
    settingsPanel.colourBox = colour;
    settingsPanel.polarityCaption = polarityCaption;
    settingsPanel.polarityButton = polarity;
    settingsPanel.hideButton = hideValues;
    showNoPartSettings();
    setRedrawBenchHook(redrawBench);
    setProbesLiftedHook(onProbesLifted);
    setClearExperimentHook(clearExperiment);
    setToolChangedHook([this] { showCurrentTool(*this); });
    // Lays out once for the window's initial size, before it is created; later sizes arrive
    // through onSizeChanged.
    layOutMainWindow(*this, window.width(), window.height());
}

// Undoes the constructor's registrations: the timer is stopped first so that no tick runs during
// teardown, then the diagram window closes and the hooks and globals are cleared.
MainWindow::~MainWindow() {
    motorTimer.stop();
    dropDiagramCommands(*this);
    setToolChangedHook(nullptr);
    setClearExperimentHook(nullptr);
    setProbesLiftedHook(nullptr);
    setRedrawBenchHook(nullptr);
    settingsPanel = SettingsPanel{};
    benchBackCanvas = nullptr;
    benchView = nullptr;
    hintBox = nullptr;
    mainWindow = nullptr;
    ui::setMainWindow(nullptr);
}

// Tool box, smallest bench and settings panel side by side: 112 + 440 + 230 = 782.
int minimumMainWindowWidth() {
    return MainWindow::BOX_WIDTH + MainWindow::MIN_BENCH_WIDTH + MainWindow::PANEL_WIDTH;
}

int minimumMainWindowHeight() {
    // Rows are rounded up for an odd count. With 18 tools, 9 rows end at 60 + 9 × 52 = 528, below
    // 60 + 400 + 80 = 540, so the height is 540.
    const int rows = (static_cast<int>(toolBoxTools().size()) + 1) / 2;
    const int toolBoxBottom = MainWindow::BENCH_TOP + rows * MainWindow::BUTTON_SIZE;
    return std::max(toolBoxBottom, MainWindow::BENCH_TOP + MainWindow::MIN_BENCH_HEIGHT + MainWindow::HINT_HEIGHT);
}

void layOutMainWindow(MainWindow& main, int width, int height) {
    constexpr int top = MainWindow::BENCH_TOP;
    // The bench takes what the tool box and panel leave, at least 1 pixel: a client width of 1024
    // gives 1024 − 112 − 230 = 682.
    const int benchWidth = std::max(1, width - MainWindow::BOX_WIDTH - MainWindow::PANEL_WIDTH);
    const int benchHeight = std::max(1, height - top - MainWindow::HINT_HEIGHT);
    main.bench.setWidth(benchWidth);
    main.bench.setHeight(benchHeight);
    main.back.resize(benchWidth, benchHeight);
    main.hint.setTop(top + benchHeight);
    main.hint.setWidth(std::max(1, width - MainWindow::BOX_WIDTH));

    // The panel starts 8 pixels right of the bench: 112 + 682 + 8 = 802 in the example above.
    const int panelLeft = MainWindow::BOX_WIDTH + benchWidth + 8;
    ui::Control* rows[][2] = {
        {main.categoryCaption, main.category}, {main.nameCaption, main.name},
        {main.voltageCaption, main.voltage},   {main.resistanceCaption, main.resistance},
        {main.sliderCaption, main.slider},     {main.ratedCurrentCaption, main.ratedCurrent},
        {main.polarityCaption, main.polarity},
    };
    int rowTop = top + 8;
    for (auto& r : rows) {
        r[0]->setLeft(panelLeft);
        // Captions sit 2 pixels lower than their boxes; rows start 8 pixels under BENCH_TOP and
        // step by ROW_HEIGHT.
        r[0]->setTop(rowTop + 2);
        r[1]->setLeft(panelLeft + CAPTION_WIDTH);
        r[1]->setTop(rowTop);
        rowTop += ROW_HEIGHT;
    }
    // The colour box lies exactly over the voltage box, so it is placed only after the voltage row
    // has its position.
    main.colour->setLeft(main.voltage->left());
    main.colour->setTop(main.voltage->top());
    main.hideValues->setLeft(panelLeft);
    main.hideValues->setTop(rowTop);
}

void showCurrentTool(MainWindow& main) {
    for (size_t i = 0; i < main.toolButtons.size(); ++i)
        main.toolButtons[i]->setPressed(main.buttonTools[i] == currentTool);
}

void startMainWindow(MainWindow& main) {
    main.window.create();
    onFirstActivated(main);
    bellSound = ui::resourceBytes(BELL_SOUND_PATH);
    clearExperiment();
    main.motorTimer.start();
}

}  // namespace tess
