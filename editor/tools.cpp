// The tool box: which tool the bench mouse handlers work with.
#include "bench/renderer.hpp"
#include "editor/editor.hpp"
#include "model/globals.hpp"
#include "model/kinds.hpp"

namespace tess {

const std::string SELECT_HINT =
    " 选择工具： 单击元件可选中它，在设置面板中查看它的参数； 拖动多用表的表笔可用表笔接触接线柱； "
    "拖动变阻器的滑片可改变触点位置； 双击开关、双掷开关可操作它，双击烧坏的电灯可换上新灯泡， "
    "双击电源可改变电源类型，双击没有接导线的电流表、电压表可切换单量程和双量程； "
    "在设置面板中输入数值后按回车键即可修改元件参数； "
    "右击电阻箱、电流计、电流表、电压表或多用表可打开它的设置面板。";
const std::string WIRE_HINT =
    " 连接导线： 在一个接线柱上按下鼠标左键，拖到另一个接线柱上松开，即可连接一根导线。";
const std::string DELETE_HINT = " 删除： 单击元件可删除它和它上面的导线，单击导线可只删除这根导线。";

namespace {

// Function-local static, so the hook exists before its first use; it stays empty until
// setToolChangedHook stores one.
std::function<void()>& toolChangedHook() {
    static std::function<void()> hook;
    return hook;
}

// Any tool other than the three named ones, such as a part being placed, gets PLACING_HINT.
const std::string& hintOfTool(const std::string& tool) {
    if (tool == SELECT_TOOL) return SELECT_HINT;
    if (tool == WIRE_TOOL) return WIRE_HINT;
    if (tool == DELETE_TOOL) return DELETE_HINT;
    return PLACING_HINT;
}

}  // namespace

void setToolChangedHook(std::function<void()> hook) { toolChangedHook() = std::move(hook); }

// Does nothing while no hook has been set.
void toolChanged() {
    if (toolChangedHook()) toolChangedHook()();
}

// A wire being drawn and a probe in hand are dropped first. The bench is redrawn only when a wire
// was being drawn, after its path is cleared. The hook runs last, once currentTool and the hint
// are set.
void chooseTool(const std::string& tool) {
    const bool wireDropped = wiringActive == 1;
    wiringActive = 0;
    wiringPath.clear();
    probeInHand = 0;
    currentTool = tool;
    if (wireDropped) redrawBench(0);
    showHint(hintOfTool(tool));
    toolChanged();
}

void switchToSelectTool() { chooseTool(SELECT_TOOL); }

}  // namespace tess
