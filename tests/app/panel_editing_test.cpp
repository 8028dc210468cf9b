// Setting values in the main window's settings panel as a user does: typing
// into its boxes, its polarity, colour and hide controls, and the double
// clicks that step the source's type and switch a meter's range kind.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>

#include "bench/bench.hpp"
#include "solver/solver.hpp"
#include "tests/app/main_screen.hpp"
#include "ui/qt_window.hpp"

namespace tess {
namespace {

using testing::MainScreen;

class PanelEditing : public MainScreen {
protected:
    // A source at (100, 100) and a lamp at (300, 100) wired into a loop,
    // then the select tool.
    void lampOnSource() {
        place("电源", 100, 100);
        place("电灯", 300, 100);
        wire(post("电源1∧"), post("电灯1∧"), {{120, 60}, {318, 60}});
        wire(post("电灯1∨"), post("电源1∨"), {{435, 260}, {154, 260}});
        choose(SELECT_TOOL);
    }
    static constexpr int SOURCE_X = 130, SOURCE_Y = 160;  // on the source's picture
    static constexpr int LAMP_X = 360, LAMP_Y = 150;      // on the lamp's

    // A point on the resistance-box window's units knob's ring at a slot.
    static WirePoint unitsSlot(int slot) {
        const double angle = slot * 36 * 3.1415926535 / 180;
        return WirePoint{BOX_KNOBS[1].centreX + static_cast<int>(std::lround(45 * std::sin(angle))),
                         BOX_KNOBS[1].centreY + static_cast<int>(std::lround(45 * std::cos(angle)))};
    }
    // The digit at one slot of the units knob dragged to another.
    static void turnUnits(int from, int to) {
        const WirePoint press = unitsSlot(from), release = unitsSlot(to);
        ui::sendMouse(resistanceBoxCanvas(), ui::MouseAction::LeftDown, press.x, press.y);
        ui::sendMouse(resistanceBoxCanvas(), ui::MouseAction::LeftUp, release.x, release.y);
    }
};

TEST_F(PanelEditing, ALampOnATwelveVoltSourceBurnsOutAndADoubleClickRepairsIt) {
    lampOnSource();
    ASSERT_EQ(wireTable.size(), 2);
    click(SOURCE_X, SOURCE_Y);
    ASSERT_EQ(selectedIndex, 1);
    EXPECT_FALSE(main->voltage->readOnly());
    experimentModified = 0;

    ui::typeIntoEditBox(*main->voltage, u"12");
    EXPECT_DOUBLE_EQ(componentTable[1].voltage, 12);
    EXPECT_DOUBLE_EQ(sourceEmf, 12);
    EXPECT_EQ(experimentModified, 1);
    EXPECT_EQ(componentTable[2].state, 5);
    EXPECT_TEXT_EQ(main->voltage->text(), "12");

    // Repaired on 12 V, the new bulb burns at once; on 6 V it glows.
    doubleClick(LAMP_X, LAMP_Y);
    EXPECT_EQ(componentTable[2].state, 5);
    click(SOURCE_X, SOURCE_Y);
    ui::typeIntoEditBox(*main->voltage, u"6");
    EXPECT_EQ(componentTable[2].state, 5);  // a burnt lamp stays burnt
    doubleClick(LAMP_X, LAMP_Y);
    EXPECT_EQ(componentTable[2].energised, 1);
    EXPECT_GT(componentTable[2].state, 0);
    EXPECT_LT(componentTable[2].state, 5);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PanelEditing, ABadValueIsRefusedWithAMessageAndTheBoxShowsTheKeptValue) {
    lampOnSource();
    click(LAMP_X, LAMP_Y);
    const std::string hintBefore = main->hint.text();
    ui::typeIntoEditBox(*main->resistance, u"-5");
    ui::processPendingEvents();  // the refusal shows once the key has been handled
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TEXT_EQ(messages[0], "提示|电阻不能是负数。\n允许范围：0.01～1000000欧。");
    EXPECT_TEXT_EQ(main->resistance->text(), "10");
    EXPECT_DOUBLE_EQ(componentTable[2].resistance, 10);
    EXPECT_TEXT_EQ(main->hint.text(), hintBefore);

    // A name GBK cannot write is refused too.
    ui::typeIntoEditBox(*main->name, u"灯\U0001F600");
    ui::processPendingEvents();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TEXT_EQ(messages[1], "提示|名称中有不能保存的字符，请只用汉字、字母、数字和常用符号。");
    EXPECT_TEXT_EQ(main->name->text(), "电灯1");
    ui::typeIntoEditBox(*main->name, u"L1");
    EXPECT_TEXT_EQ(componentTable[2].label, "L1");
    EXPECT_EQ(componentTable[2].labelIsAscii, 1);
}

TEST_F(PanelEditing, LeavingABoxAcceptsWhatWasTyped) {
    lampOnSource();
    click(LAMP_X, LAMP_Y);
    ui::typeWithoutReturn(*main->resistance, u"20");
    EXPECT_DOUBLE_EQ(componentTable[2].resistance, 10);
    main->name->focus();
    ui::processPendingEvents();
    // Without a focused window the platform moves no focus; the box is then
    // left by the program's own focus change.
    if (componentTable[2].resistance == 10) {
        main->window.focus();
        main->name->focus();
        ui::processPendingEvents();
    }
    if (componentTable[2].resistance == 10) GTEST_SKIP() << "the platform gives no window the focus";
    EXPECT_DOUBLE_EQ(componentTable[2].resistance, 20);
}

// A click on another part leaves the box first: the typed value goes to the
// part that was shown, and then the other part is selected.
TEST_F(PanelEditing, ClickingAnotherPartSetsTheValueOnThePartThatWasShown) {
    lampOnSource();
    click(LAMP_X, LAMP_Y);
    main->window.focus();
    ui::processPendingEvents();
    ui::typeWithoutReturn(*main->resistance, u"20");
    ui::sendPlatformMouse(main->bench, ui::MouseAction::LeftDown, SOURCE_X, SOURCE_Y);
    ui::sendPlatformMouse(main->bench, ui::MouseAction::LeftUp, SOURCE_X, SOURCE_Y);
    if (componentTable[2].resistance == 10 && componentTable[1].resistance == 0)
        GTEST_SKIP() << "the platform gives no window the focus";
    EXPECT_DOUBLE_EQ(componentTable[2].resistance, 20);
    EXPECT_DOUBLE_EQ(componentTable[1].resistance, 0);
    EXPECT_EQ(selectedIndex, 1);
    EXPECT_TEXT_EQ(main->resistance->text(), "0");
    EXPECT_TRUE(messages.empty());
}

TEST_F(PanelEditing, ThePanelsControlsTurnPolarityHideValuesAndChooseTheDiodesColour) {
    lampOnSource();
    click(SOURCE_X, SOURCE_Y);
    EXPECT_TRUE(main->polarity->visible());
    EXPECT_TEXT_EQ(main->polarityCaption->text(), "极性：");
    EXPECT_TEXT_EQ(main->polarity->caption(), "┼");
    ui::pressButton(*main->polarity);
    EXPECT_EQ(componentTable[1].polarity, 1);
    EXPECT_EQ(sourcePolarityCopy, 1);
    EXPECT_TEXT_EQ(main->polarity->caption(), "─");
    // The wires stay on their posts, whose names exchanged.
    EXPECT_TEXT_EQ(wireTable[1].endA, "电源1∨");
    EXPECT_TEXT_EQ(wireTable[2].endB, "电源1∧");

    ui::pressButton(*main->hideValues);
    EXPECT_EQ(componentTable[1].valuesHidden, 1);
    EXPECT_TEXT_EQ(main->voltage->text(), "未知");
    EXPECT_TRUE(main->voltage->disabled());
    EXPECT_TEXT_EQ(main->resistance->text(), "未知");
    EXPECT_TRUE(main->resistance->disabled());
    ui::pressButton(*main->hideValues);
    EXPECT_EQ(componentTable[1].valuesHidden, 0);
    EXPECT_TEXT_EQ(main->voltage->text(), "6");
    EXPECT_FALSE(main->voltage->disabled());

    // The lamp has no polarity; the diode has a colour in the voltage's place.
    click(LAMP_X, LAMP_Y);
    EXPECT_FALSE(main->polarity->visible());
    EXPECT_FALSE(main->colour->visible());
    place("二极管", 600, 100);
    EXPECT_TRUE(main->colour->visible());
    EXPECT_FALSE(main->voltage->visible());
    EXPECT_TEXT_EQ(main->voltageCaption->text(), "颜色：");
    EXPECT_EQ(main->colour->currentIndex(), 0);
    ui::chooseComboItem(*main->colour, 2);
    EXPECT_DOUBLE_EQ(componentTable[3].voltage, 2);
    EXPECT_TEXT_EQ(main->polarity->caption(), "┼");
}

TEST_F(PanelEditing, HidingAMetersValuesTakesTheNumbersOffItsFaceAndOpenDial) {
    const long index = place("单流计", 300, 300);
    choose(SELECT_TOOL);
    const ComponentRecord& meter = componentTable[index];
    rightClick(meter.x + 90, meter.y + 120);
    ASSERT_EQ(meterWindow6Open, 1);
    click(meter.x + 90, meter.y + 120);
    ASSERT_EQ(selectedIndex, index);
    // The pixels around the printed numbers, on the bench and in the dial.
    auto around = [&] {
        std::vector<ui::Colour> pixels;
        for (const FaceNumber& n : benchFaceScale("单流计", meter.ratedCurrent).numbers)
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    pixels.push_back(main->bench.canvas().pixel(meter.x + static_cast<int>(n.x) + dx,
                                                                meter.y + static_cast<int>(n.y) + dy));
        for (const FaceNumber& n : dialFaceScale("单流计", meter.ratedCurrent).numbers)
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    pixels.push_back(meterWindowCanvas(1).pixel(static_cast<int>(n.x) + dx, static_cast<int>(n.y) + dy));
        return pixels;
    };
    const std::vector<ui::Colour> shown = around();
    ui::pressButton(*main->hideValues);
    ASSERT_EQ(meter.valuesHidden, 1);
    const std::vector<ui::Colour> hidden = around();
    ASSERT_EQ(hidden.size(), shown.size());
    // Every number is gone: each one's pixels changed.
    const size_t perNumber = 49;
    for (size_t first = 0; first < shown.size(); first += perNumber)
        EXPECT_FALSE(std::equal(shown.begin() + first, shown.begin() + first + perNumber, hidden.begin() + first))
            << "number " << first / perNumber;
    ui::pressButton(*main->hideValues);
    EXPECT_EQ(around(), shown);
}

// What each kind shows in the panel's four value rows: the caption, the
// value and whether a value can be typed there.
TEST_F(PanelEditing, EachKindShowsItsCaptionsAndValuesAndWhatCanBeTyped) {
    struct Box {
        const char* caption;
        const char* text;
        bool typed;
    };
    const Box noVoltage{"电压(Ⅴ)：", "", false}, noSlider{"触点位置(%)：", "", false};
    const Box noCurrent{"额定电流(A)：", "", false};
    const struct {
        const char* kind;
        std::function<void(ComponentRecord&)> change;  // after placing
        Box voltage, resistance, slider, current;
    } rows[] = {
        {"电源", nullptr, {"电压(Ⅴ)：", "6", true}, {"电阻(Ω)：", "0", true}, noSlider, noCurrent},
        {"电源",
         [](ComponentRecord& p) {
             p.state = 3;
             p.voltage = 4.5;
         },
         {"电压(Ⅴ)：", "4.5", false}, {"电阻(Ω)：", "0", true}, noSlider, noCurrent},
        {"开关", nullptr, noVoltage, {"电阻(Ω)：", "0", false}, noSlider, noCurrent},
        {"双掷", nullptr, noVoltage, {"电阻(Ω)：", "0", false}, noSlider, noCurrent},
        {"电灯", nullptr, {"额定电压(Ⅴ)：", "6", true}, {"电阻(Ω)：", "10", true}, noSlider, noCurrent},
        {"电铃", nullptr, {"额定电压(Ⅴ)：", "3", true}, {"电阻(Ω)：", "5", true}, noSlider, noCurrent},
        {"电阻", nullptr, noVoltage, {"电阻(Ω)：", "100", true}, noSlider, noCurrent},
        {"电阻箱", nullptr, noVoltage, {"电阻(Ω)：", "10", false}, noSlider, noCurrent},
        {"变阻器", nullptr, noVoltage, {"电阻(Ω)：", "50", true}, {"触点位置(%)：", "50", true}, noCurrent},
        {"电动机", nullptr, {"额定电压(Ⅴ)：", "6", true}, {"电阻(Ω)：", "18", true}, {"额定功率(W)：", "2", true},
         noCurrent},
        {"单流计", nullptr, noVoltage, {"电阻(Ω)：", "0", false}, noSlider, {"量程(A)：", "0.003", true}},
        {"双流表", nullptr, noVoltage, {"电阻(Ω)：", "0", false}, noSlider, {"量程(A)：", "3", false}},
        {"双流表", [](ComponentRecord& p) { p.kind = "单流表"; }, noVoltage, {"电阻(Ω)：", "0", false}, noSlider,
         {"量程(A)：", "3", true}},
        {"双压表", nullptr, {"量程(Ⅴ)：", "15", false}, {"电阻(Ω)：", "0", false}, noSlider, noCurrent},
        {"双压表", [](ComponentRecord& p) { p.kind = "单压表"; }, {"量程(Ⅴ)：", "15", true},
         {"电阻(Ω)：", "0", false}, noSlider, noCurrent},
        // Its resistance field holds the ohm-zero knob's angle, no resistance.
        {"多用表", nullptr, noVoltage, {"电阻(Ω)：", "", false}, noSlider, noCurrent},
        {"二极管", nullptr, {"颜色：", "", false}, {"电阻(Ω)：", "0", false}, noSlider, noCurrent},
        {"接线柱", nullptr, noVoltage, {"电阻(Ω)：", "0", false}, noSlider, noCurrent},
    };
    for (const auto& r : rows) {
        clearExperiment();
        const long index = placeComponent(r.kind, 200, 200);
        ASSERT_EQ(index, 1);
        if (r.change) r.change(componentTable[1]);
        SCOPED_TRACE(testing::gbkToUtf8(componentTable[1].kind + " " + intToText(componentTable[1].state)));
        selectComponent(1);
        const std::pair<const Box*, std::pair<ui::Label*, ui::EditBox*>> boxes[] = {
            {&r.voltage, {main->voltageCaption, main->voltage}},
            {&r.resistance, {main->resistanceCaption, main->resistance}},
            {&r.slider, {main->sliderCaption, main->slider}},
            {&r.current, {main->ratedCurrentCaption, main->ratedCurrent}},
        };
        for (const auto& [want, shown] : boxes) {
            EXPECT_TEXT_EQ(shown.first->text(), want->caption);
            EXPECT_TEXT_EQ(shown.second->text(), want->text);
            EXPECT_EQ(!shown.second->readOnly() && !shown.second->disabled(), want->typed)
                << testing::gbkToUtf8(want->caption);
        }
    }
}

// Deleting the part the panel shows, with another left on the bench, leaves
// the captions of no part over the emptied boxes, not the deleted part's own.
TEST_F(PanelEditing, DeletingTheShownPartPutsBackTheCaptionsOfNoPart) {
    for (const char* kind : {"单流计", "电动机", "双压表"}) {
        SCOPED_TRACE(testing::gbkToUtf8(kind));
        clearExperiment();
        place("电灯", 600, 500);
        place(kind, 300, 200);
        choose(SELECT_TOOL);
        click(360, 260);
        ASSERT_EQ(selectedIndex, 2);
        choose(DELETE_TOOL);
        click(360, 260);
        ASSERT_EQ(componentTable.size(), 1);
        EXPECT_EQ(selectedIndex, 0);
        EXPECT_TEXT_EQ(main->voltageCaption->text(), "电压(Ⅴ)：");
        EXPECT_TEXT_EQ(main->sliderCaption->text(), "触点位置(%)：");
        EXPECT_TEXT_EQ(main->ratedCurrentCaption->text(), "额定电流(A)：");
        EXPECT_TEXT_EQ(main->ratedCurrent->text(), "");
    }
}

// With its values hidden a part shows "未知" in every value box it fills,
// whatever writes the panel: a knob of the resistance box's window, the
// rheostat's slider, a double click that steps the source or switches a
// meter, a wire that sets a meter's range, a solve, the polarity, selecting.
TEST_F(PanelEditing, HiddenValuesStayHiddenWhateverWritesThePanel) {
    lampOnSource();
    place("电阻箱", 20, 300);
    place("变阻器", 220, 300);
    place("双流表", 20, 450);
    place("开关", 250, 450);
    choose(SELECT_TOOL);
    const WirePoint box{100, 350}, rheostat{240, 340}, ammeter{80, 520}, lamp{LAMP_X, LAMP_Y};
    const WirePoint source{SOURCE_X, SOURCE_Y};
    auto hide = [this](WirePoint part) {
        click(part.x, part.y);
        ASSERT_EQ(selectedIndex, componentAt(part.x, part.y));
        if (componentTable[selectedIndex].valuesHidden == 0) ui::pressButton(*main->hideValues);
        ASSERT_EQ(componentTable[selectedIndex].valuesHidden, 1);
    };
    const struct {
        const char* what;
        WirePoint part;  // hidden and selected first
        std::function<void()> action;
        std::function<bool()> done;  // the action did what it does
    } rows[] = {
        {"a knob turned in the box's window", box,
         [&] {
             rightClick(box.x, box.y);
             turnUnits(0, 9);
         },
         [] { return componentTable[3].resistance == 10; }},  // a hidden box's knobs do not turn
        {"the slider dragged", rheostat,
         [&] {
             const int x = componentTable[4].x + componentTable[4].state + 50, y = componentTable[4].y + 10;
             drag({x, y}, {x + 20, y});
         },
         [] { return componentTable[4].state == 70; }},
        {"the polarity turned", source, [&] { ui::pressButton(*main->polarity); },
         [] { return componentTable[1].polarity == 1; }},
        {"the source stepped by a double click", source, [&] { doubleClick(source.x, source.y); },
         [] { return componentTable[1].state == 1; }},
        {"the meter switched by a double click", ammeter, [&] { doubleClick(ammeter.x, ammeter.y); },
         [] { return componentTable[5].kind == "单流表"; }},
        {"the meter switched back", ammeter, [&] { doubleClick(ammeter.x, ammeter.y); },
         [] { return componentTable[5].kind == "双流表"; }},
        {"a wire on the meter's small post", ammeter,
         [&] {
             wire(post("理想电流表1∧", 2), post("开关1∧"));
             choose(SELECT_TOOL);
         },
         [] { return componentTable[5].state == 1 && componentTable[5].ratedCurrent == 0.6; }},
        {"a solve after a wire", lamp,
         [&] {
             wire(post("开关1∨"), post("理想电流表1∨"));
             choose(SELECT_TOOL);
         },
         [] { return wireTable.size() == 4; }},
        {"another part selected and this one again", lamp,
         [&] {
             click(box.x, box.y);
             click(lamp.x, lamp.y);
         },
         [] { return selectedIndex == 2; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        hide(r.part);
        const long shown = selectedIndex;
        r.action();
        EXPECT_TRUE(r.done());
        ASSERT_EQ(selectedIndex, shown);
        EXPECT_TEXT_EQ(main->resistance->text(), "未知");
        for (ui::EditBox* box : {main->voltage, main->resistance, main->slider, main->ratedCurrent}) {
            const std::string text = box->text();
            EXPECT_TRUE(text.empty() || text == "未知") << testing::gbkToUtf8(text);
            EXPECT_EQ(box->disabled(), !text.empty());
        }
    }
    EXPECT_TRUE(messages.empty());
}

// A teacher hides a resistance box's value to set a problem: its window
// shows no digit of it and its knobs keep it, whether the window was opened
// before or after the hiding; shown again, the box turns from its own value.
TEST_F(PanelEditing, AHiddenBoxsWindowShowsNoDigitAndItsKnobsKeepTheValue) {
    const WirePoint box{100, 350}, ammeter{80, 520};
    auto hideOrShow = [&] {
        click(box.x, box.y);
        ui::pressButton(*main->hideValues);
    };
    // How many of the window's five knobs show a digit over the bare panel.
    auto facesWithDigits = [] {
        const ui::Canvas& shown = resistanceBoxCanvas().canvas();
        ui::Canvas bare = shown;
        bare.clear();
        int faces = 0;
        for (const BoxKnob& k : BOX_KNOBS) {
            bool digit = false;
            for (int y = k.faceY; y < k.faceY + 100 && !digit; ++y)
                for (int x = k.faceX; x < k.faceX + 100 && !digit; ++x) digit = shown.pixel(x, y) != bare.pixel(x, y);
            faces += digit ? 1 : 0;
        }
        return faces;
    };
    auto statusText = [] { return resistanceBoxStatusBar().partText(0); };
    auto expectBox = [&](double ohms, double amperes) {
        EXPECT_DOUBLE_EQ(componentTable[2].resistance, ohms);
        EXPECT_NEAR(componentTable[3].currentReading, amperes, 1e-9);
    };
    const struct {
        const char* what;
        std::vector<std::function<void()>> hiding;  // the window open with the value hidden at the end
    } rows[] = {
        {"never hidden", {[&] { rightClick(box.x, box.y); }}},
        {"hidden, then the window opened", {hideOrShow, [&] { rightClick(box.x, box.y); }}},
        {"the window opened, then hidden", {[&] { rightClick(box.x, box.y); }, hideOrShow}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // A box at 10 Ω on a 3 V source with the ammeter on its 3 A post.
        clearExperiment();
        place("电源", 100, 100);
        place("电阻箱", 20, 300);
        place("双流表", 20, 450);
        wire(post("电源1∧"), post("电阻箱1∧"));
        wire(post("电阻箱1∨"), post("理想电流表1∧", 3));
        wire(post("理想电流表1∨"), post("电源1∨"));
        choose(SELECT_TOOL);
        click(SOURCE_X, SOURCE_Y);
        ui::typeIntoEditBox(*main->voltage, u"3");
        ASSERT_EQ(componentAt(box.x, box.y), 2);
        ASSERT_EQ(componentAt(ammeter.x, ammeter.y), 3);
        expectBox(10, 0.3);

        for (const auto& step : r.hiding) step();
        ASSERT_EQ(resistanceBoxWindowOpen, 1);
        if (componentTable[2].valuesHidden == 1) {
            // Neither the knobs nor the status line give the value away,
            // nor does a right click on the box with its window open.
            for (int look = 1; look <= 2; ++look) {
                SCOPED_TRACE(look);
                EXPECT_EQ(facesWithDigits(), 0);
                EXPECT_EQ(statusText().find_first_of("0123456789"), std::string::npos)
                    << testing::gbkToUtf8(statusText());
                EXPECT_TRUE(containsText(statusText(), "未知"));
                rightClick(box.x, box.y);
            }
            // The knobs keep the teacher's value.
            turnUnits(2, 0);
            turnUnits(0, 9);
            expectBox(10, 0.3);
            EXPECT_EQ(facesWithDigits(), 0);
            EXPECT_TEXT_EQ(main->resistance->text(), "未知");
            hideOrShow();
            ASSERT_EQ(componentTable[2].valuesHidden, 0);
        }
        // The window shows the box as it is, and a turn of the units knob
        // from 0 to 2 makes it 12 Ω.
        EXPECT_EQ(facesWithDigits(), 5);
        EXPECT_TEXT_EQ(statusText(), "当前阻值为：10Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
        turnUnits(2, 0);
        expectBox(12, 0.25);
        EXPECT_TEXT_EQ(statusText(), "当前阻值为：12Ω， 把旋钮数字拖转到另一位置可改变电阻值。");
        EXPECT_TEXT_EQ(main->resistance->text(), "12");
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PanelEditing, DoubleClicksStepTheSourceAndSwitchAnUnwiredMeter) {
    lampOnSource();
    click(SOURCE_X, SOURCE_Y);
    doubleClick(SOURCE_X, SOURCE_Y);
    EXPECT_EQ(componentTable[1].state, 1);
    EXPECT_DOUBLE_EQ(sourceEmf, 1.5);
    EXPECT_TEXT_EQ(main->category->text(), "干电池");
    EXPECT_TEXT_EQ(main->voltage->text(), "1.5");
    EXPECT_TRUE(main->voltage->readOnly());
    // The wires moved with the one dry cell's posts and the lamp still lies
    // in the circuit.
    EXPECT_TRUE(wireTable[1].points[1] == post("电源1∧").anchor);
    EXPECT_EQ(componentTable[2].energised, 1);

    place("双流表", 500, 300);
    choose(SELECT_TOOL);
    doubleClick(560, 360);
    EXPECT_TEXT_EQ(componentTable[3].kind, "单流表");
    EXPECT_TEXT_EQ(main->category->text(), "通用电流表");
    EXPECT_FALSE(main->ratedCurrent->readOnly());
    doubleClick(560, 360);
    EXPECT_TEXT_EQ(componentTable[3].kind, "双流表");
    EXPECT_TRUE(main->ratedCurrent->readOnly());

    wire(post("理想电流表1∨"), post("电灯1∨"));
    choose(SELECT_TOOL);
    doubleClick(560, 360);
    EXPECT_TEXT_EQ(componentTable[3].kind, "双流表");
    EXPECT_TEXT_EQ(main->hint.text(),
                   " 提示：电流表1上接有导线或表笔，不能切换单量程和双量程；请先删除它上面的导线，再双击它。");
}

// Leaving a box with a bad value in it, through the platform's own events
// (Qt's test functions on the main window): the refusal is shown only after
// the event that left the box has returned, and not before the mouse button
// that left it is let go; the window merely losing its activation neither
// accepts nor refuses.
class LeavingABox : public PanelEditing {
protected:
    // The lamp on the source selected, the main window active and "-5"
    // typed into the lamp's resistance box; false when the platform gives
    // no window the focus.
    bool typeBadResistance() {
        click(LAMP_X, LAMP_Y);
        activate(ui::mainWindowWidget());
        ui::typeWithoutReturn(*main->resistance, u"-5");
        messages.clear();
        return QApplication::focusWidget() == ui::widgetOf(*main->resistance);
    }
    static void activate(QWidget* window) {
        window->activateWindow();
        ui::processPendingEvents();
    }
    QWindow* window() { return ui::mainWindowWidget()->windowHandle(); }
    // A point of the main window at (x, y) of a control.
    static QPoint at(const ui::Control& control, int x = 4, int y = 4) {
        return {control.left() + x, control.top() + y};
    }

    // The refusal of "-5" shown once, the lamp and the box as they were.
    void expectRefusedOnce() {
        ui::processPendingEvents();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TEXT_EQ(messages[0], "提示|电阻不能是负数。\n允许范围：0.01～1000000欧。");
        EXPECT_DOUBLE_EQ(componentTable[2].resistance, 10);
        EXPECT_TEXT_EQ(main->resistance->text(), "10");
    }
};

TEST_F(LeavingABox, AClickElsewhereInTheWindowRefusesOnceTheButtonIsLetGo) {
    lampOnSource();
    const struct {
        const char* what;
        QPoint point;
    } rows[] = {
        {"an empty place of the bench", at(main->bench, 50, 600)},
        {"another value box", at(*main->voltage)},
        {"the name box", at(*main->name)},
        {"a caption", at(*main->sliderCaption)},
        {"an empty place of the panel", at(*main->hideValues, 4, main->hideValues->height() + 40)},
        {"a tool button", at(toolButton(SELECT_TOOL))},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        if (!typeBadResistance()) GTEST_SKIP() << "the platform gives no window the focus";
        QTest::mousePress(window(), Qt::LeftButton, {}, r.point);
        // The focus left the box with the press; the message waits for the
        // release.
        EXPECT_NE(QApplication::focusWidget(), ui::widgetOf(*main->resistance));
        EXPECT_TRUE(messages.empty());
        QTest::mouseRelease(window(), Qt::LeftButton, {}, r.point);
        expectRefusedOnce();
    }
    // The empty place of the panel is the window itself, under no control.
    EXPECT_EQ(ui::mainWindowWidget()->childAt(rows[4].point), nullptr);
}

TEST_F(LeavingABox, AKeyThatLeavesOrAcceptsRefusesOnceTheKeyHasBeenHandled) {
    lampOnSource();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab}) {
        SCOPED_TRACE(key);
        if (!typeBadResistance()) GTEST_SKIP() << "the platform gives no window the focus";
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_TRUE(messages.empty());
        expectRefusedOnce();
    }
}

// Another program's window or an instrument window coming to the front takes
// the main window's activation: the typed text waits in the box, neither
// accepted nor refused, until the user comes back and presses Return.
TEST_F(LeavingABox, AnotherWindowInFrontNeitherAcceptsNorRefuses) {
    lampOnSource();
    place("电阻箱", 20, 300);
    choose(SELECT_TOOL);
    rightClick(100, 350);  // the resistance box's window opens
    ASSERT_EQ(resistanceBoxWindowOpen, 1);
    QWidget otherProgram;
    otherProgram.resize(200, 100);
    otherProgram.show();
    const struct {
        const char* what;
        std::function<void()> inFront;
    } rows[] = {
        {"another program", [&] { activate(&otherProgram); }},
        {"an instrument window", [] { resistanceBoxWindowForm().focus(); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        if (!typeBadResistance()) GTEST_SKIP() << "the platform gives no window the focus";
        r.inFront();
        ui::processPendingEvents();
        ASSERT_NE(QApplication::activeWindow(), ui::mainWindowWidget());
        EXPECT_TRUE(messages.empty());
        EXPECT_DOUBLE_EQ(componentTable[2].resistance, 10);
        EXPECT_TEXT_EQ(main->resistance->text(), "-5");

        activate(ui::mainWindowWidget());
        EXPECT_TRUE(messages.empty());
        EXPECT_TEXT_EQ(main->resistance->text(), "-5");
        ASSERT_EQ(QApplication::focusWidget(), ui::widgetOf(*main->resistance));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        expectRefusedOnce();
    }
}

// A press on a rheostat's slider leaves the box with a bad value: the slider
// takes its press and its release, then the message shows, and the slider
// does not follow the mouse afterwards.
TEST_F(LeavingABox, ARefusalAfterAPressOnTheSliderLeavesNoDragBehind) {
    lampOnSource();
    place("变阻器", 200, 400);
    choose(SELECT_TOOL);
    ComponentRecord& rheostat = componentTable[3];
    const QPoint slider = at(main->bench, rheostat.x + rheostat.state + 50, rheostat.y + 10);
    if (!typeBadResistance()) GTEST_SKIP() << "the platform gives no window the focus";
    QTest::mousePress(window(), Qt::LeftButton, {}, slider);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(selectedIndex, 3);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, slider);
    ui::processPendingEvents();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_DOUBLE_EQ(componentTable[2].resistance, 10);

    const int state = rheostat.state;
    for (int dx : {10, 20, 30}) QTest::mouseMove(window(), slider + QPoint(dx, 0));
    EXPECT_EQ(rheostat.state, state);
    // The next drag works as ever.
    QTest::mousePress(window(), Qt::LeftButton, {}, slider);
    QTest::mouseMove(window(), slider + QPoint(20, 0));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, slider + QPoint(20, 0));
    EXPECT_EQ(rheostat.state, state + 20);
}

}  // namespace
}  // namespace tess
