// Setting a part's values in the settings panel, stepping the source's
// type, turning polarities and switching the meters' range kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "bench/bench.hpp"
#include "solver/solver.hpp"
#include "tests/bench/bench_screen.hpp"

namespace tess {
namespace {

using testing::BenchScreen;

class PanelValues : public BenchScreen {
protected:
    void SetUp() override {
        BenchScreen::SetUp();
        ui::setMessageBoxHandler(
            [this](const std::string& text, const std::string& title, ui::MessageButtons, ui::MessageIcon) {
                messages.push_back(title + "|" + text);
                return ui::MessageAnswer::Ok;
            });
        currentTool = "";
        setRedrawBenchHook(redrawBench);
    }
    void TearDown() override {
        setRedrawBenchHook(nullptr);
        ui::setMessageBoxHandler(nullptr);
        settingsPanel = SettingsPanel{};
        BenchScreen::TearDown();
    }

    // A bench, solved, with one part selected and nothing marked modified.
    void buildSelected(const std::string& description, long selected) {
        build(description);
        solveCircuit();
        selectComponent(static_cast<int32_t>(selected));
        experimentModified = 0;
        messages.clear();
    }

    // The reading of the first meter (current, or voltage for a voltmeter).
    static double meterReading() {
        for (const ComponentRecord& part : componentTable) {
            if (part.kind == "双压表" || part.kind == "单压表") return part.voltageReading;
            if (part.kind == "双流表" || part.kind == "单流表" || part.kind == "单流计") return part.currentReading;
        }
        return -1;
    }

    // The settings panel's value boxes, hide button and colour list, shown
    // by a window of the test's own.
    void usePanelControls() {
        settingsPanel.voltageBox = &voltageBox;
        settingsPanel.resistanceBox = &resistanceBox;
        settingsPanel.sliderBox = &sliderBox;
        settingsPanel.hideButton = &hideButton;
        settingsPanel.colourBox = &colourBox;
        colourBox.setItems(DIODE_COLOURS);
    }
    ui::EditBox& panelBox(PanelBox box) {
        return box == PanelBox::Voltage ? voltageBox : box == PanelBox::Slider ? sliderBox : resistanceBox;
    }

    std::vector<std::string> messages;
    ui::Window panel{300, 200};
    ui::EditBox& voltageBox = panel.addEditBox(0, 0, 100, 20);
    ui::EditBox& resistanceBox = panel.addEditBox(0, 20, 100, 20);
    ui::EditBox& sliderBox = panel.addEditBox(0, 40, 100, 20);
    ui::Button& hideButton = panel.addButton(0, 60, 100, 20);
    ui::ComboBox& colourBox = panel.addComboBox(0, 80, 100, 20);
};

// A series loop of the source, the part under test and an ideal ammeter.
std::string loopWith(const std::string& part, const std::string& first, const std::string& second) {
    return "电源\n" + part + "\n双流表\nwire 电源1∧ " + first + "\nwire " + second +
           " 理想电流表1∧\nwire 理想电流表1∨ 电源1∨\n";
}

using Field = std::function<double(const ComponentRecord&)>;

// A value box of the part at this index of componentTable.
struct PartBox {
    long part;
    PanelBox box;
};

TEST_F(PanelValues, EveryFieldTakesAGoodValueAndTheCircuitIsSolved) {
    const Field voltage = [](const ComponentRecord& p) { return p.voltage; };
    const Field resistance = [](const ComponentRecord& p) { return p.resistance; };
    const Field ratedVoltage = [](const ComponentRecord& p) { return p.ratedVoltage; };
    const Field ratedCurrent = [](const ComponentRecord& p) { return p.ratedCurrent; };
    const Field state = [](const ComponentRecord& p) { return p.state; };
    const std::string resistor = loopWith("电阻 resistance=10", "电阻1∧", "电阻1∨");
    const std::string lamp = loopWith("电灯", "电灯1∧", "电灯1∨");
    const std::string motor = loopWith("电动机", "电动机1∧", "电动机1∨");
    // The rheostat is wired at its left coil end and the slider bar: the
    // part of the coil left of the slider.
    const std::string rheostat = loopWith("变阻器", "变阻器1左∧", "变阻器1左∨");
    const std::string galvanometer = "电源\n电阻 resistance=10\n单流计\nwire 电源1∧ 电阻1∧\n"
                                     "wire 电阻1∨ 理想电流计1∧\nwire 理想电流计1∨ 电源1∨\n";
    const std::string voltmeter = "电源\n电阻\n双压表\nwire 电源1∧ 电阻1∧\nwire 电阻1∨ 电源1∨\n"
                                  "wire 理想电压表1∧ 电阻1∧\nwire 理想电压表1∨ 电阻1∨\n";
    const struct {
        const char* what;
        std::string bench;
        long part;
        const char* kindAfterBuild;  // "" keeps the placed kind
        PanelBox box;
        const char* typed;
        Field field;
        double value;
        double reading;
        const char* hint;
    } rows[] = {
        {"general source's voltage", resistor, 1, "", PanelBox::Voltage, "12", voltage, 12, 1.2, "实际电流为1.2安培"},
        {"full-width digits", resistor, 1, "", PanelBox::Voltage, "　１２．５ ", voltage, 12.5, 1.25, "1.25安培"},
        {"source's internal resistance", resistor, 1, "", PanelBox::Resistance, "2", resistance, 2, 0.5, "0.5安培"},
        {"resistor", resistor, 2, "", PanelBox::Resistance, "20", resistance, 20, 0.3, "0.3安培"},
        {"lamp's resistance", lamp, 2, "", PanelBox::Resistance, "20", resistance, 20, 0.3, "0.3安培"},
        {"lamp's rated voltage: it burns", lamp, 2, "", PanelBox::Voltage, "3", ratedVoltage, 3, 0, "电源没有形成回路"},
        {"bell's resistance", loopWith("电铃", "电铃1∧", "电铃1∨"), 2, "", PanelBox::Resistance, "12", resistance, 12,
         0.5, "0.5安培"},
        {"bell's rated voltage", loopWith("电铃", "电铃1∧", "电铃1∨"), 2, "", PanelBox::Voltage, "6", ratedVoltage, 6,
         1.2, "1.2安培"},
        {"motor's resistance", motor, 2, "", PanelBox::Resistance, "30", resistance, 30, 0.2, "0.2安培"},
        {"motor's rated voltage sets its resistance", motor, 2, "", PanelBox::Voltage, "12", resistance, 72,
         6.0 / 72, "安培"},
        {"motor's rated power sets its resistance", motor, 2, "", PanelBox::Slider, "4", resistance, 9, 6.0 / 9,
         "安培"},
        {"rheostat's slider", rheostat, 2, "", PanelBox::Slider, "20", state, 20, 0.6, "0.6安培"},
        {"rheostat's whole coil", rheostat, 2, "", PanelBox::Resistance, "100", resistance, 100, 0.12, "0.12安培"},
        {"galvanometer's full scale", galvanometer, 3, "", PanelBox::RatedCurrent, "0.05", ratedCurrent, 0.05,
         0.6, "电流计1实际电流超出了测量范围！"},
        {"single-range ammeter's full scale", resistor, 3, "单流表", PanelBox::RatedCurrent, "0.5", ratedCurrent, 0.5,
         0.6, "电流表1实际电流超出了测量范围！"},
        {"single-range voltmeter's full scale", voltmeter, 3, "单压表", PanelBox::Voltage, "10", ratedVoltage, 10, 6,
         "电压表1两端实际电压为6伏特"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        build(r.bench);
        if (*r.kindAfterBuild != '\0') componentTable[r.part].kind = r.kindAfterBuild;
        solveCircuit();
        selectComponent(static_cast<int32_t>(r.part));
        experimentModified = 0;

        EXPECT_TRUE(acceptPanelValue(r.box, r.typed));
        ui::processPendingEvents();  // a refusal shows once the event has returned
        EXPECT_NEAR(r.field(componentTable[r.part]), r.value, 1e-9);
        EXPECT_EQ(experimentModified, 1);
        EXPECT_NEAR(meterReading(), r.reading, 1e-9);
        EXPECT_NE(hintText.find(r.hint), std::string::npos) << testing::gbkToUtf8(hintText);
        EXPECT_TRUE(messages.empty());
    }
    // The mirrors follow the source's record.
    buildSelected(resistor, 1);
    acceptPanelValue(PanelBox::Voltage, "9");
    acceptPanelValue(PanelBox::Resistance, "1.5");
    EXPECT_DOUBLE_EQ(sourceEmf, 9);
    EXPECT_DOUBLE_EQ(sourceInternalResistance, 1.5);
    // The same value written another way changes nothing.
    experimentModified = 0;
    EXPECT_FALSE(acceptPanelValue(PanelBox::Voltage, "9.00"));
    ui::processPendingEvents();  // a refusal shows once the event has returned
    EXPECT_EQ(experimentModified, 0);
    EXPECT_TRUE(messages.empty());
}

TEST_F(PanelValues, BadValuesGetAMessageAndChangeNothing) {
    const struct {
        const char* what;
        PanelBox box;
        long part;
        const char* typed;
        const char* message;
    } rows[] = {
        {"empty", PanelBox::Voltage, 1, "", "请输入电压。\n允许范围：0.1～220伏。"},
        {"blanks", PanelBox::Voltage, 1, "  ", "请输入电压。\n允许范围：0.1～220伏。"},
        {"not a number", PanelBox::Voltage, 1, "12V", "“12V”不是一个有效的数。\n允许范围：0.1～220伏。"},
        {"NaN", PanelBox::Resistance, 2, "nan", "“nan”不是一个有效的数。\n允许范围：0.01～1000000欧。"},
        {"infinity", PanelBox::Resistance, 2, "inf", "“inf”不是一个有效的数。\n允许范围：0.01～1000000欧。"},
        {"negative infinity", PanelBox::Resistance, 2, "-inf", "“-inf”不是一个有效的数。\n允许范围：0.01～1000000欧。"},
        {"a comma", PanelBox::Resistance, 2, "1,5", "“1,5”不是一个有效的数。\n允许范围：0.01～1000000欧。"},
        {"negative", PanelBox::Voltage, 1, "-6", "电压不能是负数。\n允许范围：0.1～220伏。"},
        {"negative internal resistance", PanelBox::Resistance, 1, "-1", "内阻不能是负数。\n允许范围：0～1000欧。"},
        {"zero resistance", PanelBox::Resistance, 2, "0", "电阻不能为零，请重新输入。\n允许范围：0.01～1000000欧。"},
        {"zero voltage", PanelBox::Voltage, 1, "0", "电压不能为零。\n允许范围：0.1～220伏。"},
        {"too large", PanelBox::Resistance, 2, "5e162", "电阻超出了允许的范围。\n允许范围：0.01～1000000欧。"},
        {"beyond a double", PanelBox::Resistance, 2, "1e999", "电阻超出了允许的范围。\n允许范围：0.01～1000000欧。"},
        {"too small", PanelBox::Resistance, 2, "0.001", "电阻超出了允许的范围。\n允许范围：0.01～1000000欧。"},
        {"over the source's limit", PanelBox::Voltage, 1, "221", "电压超出了允许的范围。\n允许范围：0.1～220伏。"},
        {"internal resistance too large", PanelBox::Resistance, 1, "1001",
         "内阻超出了允许的范围。\n允许范围：0～1000欧。"},
        {"slider past its end", PanelBox::Slider, 3, "101", "触点位置超出了允许的范围。\n允许范围：0～100，只能是整数。"},
        {"slider between steps", PanelBox::Slider, 3, "50.5", "触点位置只能是整数。\n允许范围：0～100，只能是整数。"},
    };
    const std::string bench = "电源\n电阻\n变阻器\nwire 电源1∧ 电阻1∧\nwire 电阻1∨ 变阻器1左∧\nwire 变阻器1右∨ 电源1∨\n";
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        buildSelected(bench, r.part);
        const ComponentRecord before = componentTable[r.part];
        const std::string hintBefore = hintText;
        usePanelControls();
        ui::EditBox& box = panelBox(r.box);
        box.setText(r.typed);

        EXPECT_FALSE(acceptPanelValue(r.box, r.typed));
        ui::processPendingEvents();  // a refusal shows once the event has returned
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TEXT_EQ(messages[0], std::string("提示|") + r.message);
        EXPECT_TRUE(componentTable[r.part] == before);
        EXPECT_EQ(experimentModified, 0);
        EXPECT_TEXT_EQ(hintText, hintBefore);
        // The box shows the kept value again.
        EXPECT_TEXT_EQ(box.text(), settingText(before, settingOf(before, r.box)));
    }
}

// The motor's resistance follows its rated voltage squared over its rated
// power; a rated value that would take it out of 0.01 to 1000000 Ω is
// refused with a message that says why and which values fit.
TEST_F(PanelValues, TheMotorsRatedValuesKeepItsResistanceInRange) {
    const struct {
        const char* what;
        const char* motor;
        PanelBox box;
        const char* typed;
        const char* message;  // nullptr: taken
        double resistance;    // afterwards
    } rows[] = {
        {"a small voltage at a large power", "电动机 ratedVoltage=6 ratedPower=1000 resistance=0.036", PanelBox::Voltage,
         "0.1",
         "电动机的电阻等于额定电压的平方除以额定功率；额定电压为0.1伏、额定功率为1000瓦时，电阻为0.00001欧，"
         "小于允许的最小值0.01欧。\n额定功率为1000瓦时，额定电压的允许范围：3.163～220伏。",
         0.036},
        {"just below the floor", "电动机 ratedVoltage=6 ratedPower=1000 resistance=0.036", PanelBox::Voltage, "3.162",
         "电动机的电阻等于额定电压的平方除以额定功率；额定电压为3.162伏、额定功率为1000瓦时，电阻为0.009998244欧，"
         "小于允许的最小值0.01欧。\n额定功率为1000瓦时，额定电压的允许范围：3.163～220伏。",
         0.036},
        {"the least voltage the message names", "电动机 ratedVoltage=6 ratedPower=1000 resistance=0.036",
         PanelBox::Voltage, "3.163", nullptr, 3.163 * 3.163 / 1000},
        {"a large power at a small voltage", "电动机 ratedVoltage=0.1 ratedPower=0.1 resistance=0.1", PanelBox::Slider,
         "2",
         "电动机的电阻等于额定电压的平方除以额定功率；额定电压为0.1伏、额定功率为2瓦时，电阻为0.005欧，"
         "小于允许的最小值0.01欧。\n额定电压为0.1伏时，额定功率的允许范围：0.1～1瓦。",
         0.1},
        {"the floor itself", "电动机 ratedVoltage=0.1 ratedPower=0.1 resistance=0.1", PanelBox::Slider, "1", nullptr,
         0.01},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        buildSelected(r.motor, 1);
        const ComponentRecord before = componentTable[1];
        EXPECT_EQ(acceptPanelValue(r.box, r.typed), r.message == nullptr);
        ui::processPendingEvents();  // a refusal shows once the event has returned
        EXPECT_NEAR(componentTable[1].resistance, r.resistance, 1e-12);
        if (r.message == nullptr) {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TEXT_EQ(messages[0], std::string("提示|") + r.message);
        EXPECT_TRUE(componentTable[1] == before);
        EXPECT_EQ(experimentModified, 0);
    }
}

TEST_F(PanelValues, WhatWiringOrAnotherControlSetsStaysReadOnly) {
    buildSelected("电源 state=3 voltage=4.5\n双流表\n双压表\n电阻箱\n多用表\n开关\n接线柱\n二极管\n", 1);
    const PartBox rows[] = {
        {1, PanelBox::Voltage},      {2, PanelBox::RatedCurrent}, {3, PanelBox::Voltage}, {4, PanelBox::Resistance},
        {5, PanelBox::Resistance},   {5, PanelBox::Slider},       {6, PanelBox::Resistance}, {7, PanelBox::Voltage},
        {8, PanelBox::Voltage},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::gbkToUtf8(componentTable[r.part].kind));
        EXPECT_EQ(settingOf(componentTable[r.part], r.box), Setting::None);
        selectComponent(static_cast<int32_t>(r.part));
        const ComponentRecord before = componentTable[r.part];
        EXPECT_FALSE(acceptPanelValue(r.box, "7"));
        ui::processPendingEvents();  // a refusal shows once the event has returned
        EXPECT_TRUE(componentTable[r.part] == before);
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(experimentModified, 0);
}

TEST_F(PanelValues, NamesAreCheckedAndSetWithTheirFontFlag) {
    const struct {
        const char* typed;
        bool fitsGbk;
        const char* label;  // nullptr: refused with the message
        int ascii;
        const char* message;
    } rows[] = {
        {"L1", true, "L1", 1, nullptr},
        {"小灯泡", true, "小灯泡", 0, nullptr},
        {"12345678901234567890", true, "12345678901234567890", 1, nullptr},
        {"", true, nullptr, 0, "名称不能为空。"},
        {"   ", true, nullptr, 0, "名称不能为空。"},
        {"123456789012345678901", true, nullptr, 0, "名称太长：最多20个字节（10个汉字）。"},
        {"一二三四五六七八九十一", true, nullptr, 0, "名称太长：最多20个字节（10个汉字）。"},
        {"灯?", false, nullptr, 0, "名称中有不能保存的字符，请只用汉字、字母、数字和常用符号。"},
        {"灯■1", true, nullptr, 0, "名称中不能有“■”、“⊙”、“◎”或“‖”，请重新输入。"},
        {"⊙", true, nullptr, 0, "名称中不能有“■”、“⊙”、“◎”或“‖”，请重新输入。"},
        {"L◎", true, nullptr, 0, "名称中不能有“■”、“⊙”、“◎”或“‖”，请重新输入。"},
        {"啊‖呀", true, nullptr, 0, "名称中不能有“■”、“⊙”、“◎”或“‖”，请重新输入。"},
        // A character ending in the byte A1 followed by one starting with
        // the second byte of a sign: the pair across them is not the sign.
        {"啊呀", true, "啊呀", 0, nullptr},      // B0A1 D1BD: A1D1 is "⊙"
        {"丁瞿", true, "丁瞿", 0, nullptr},      // B6A1 F6C4: A1F6 is "■"
        {"1啊虔", true, "1啊虔", 0, nullptr},    // ... A1 F2..: A1F2 is "◎"
        {"啊珹灯", true, "啊珹灯", 0, nullptr},  // ... A1 AC..: A1AC is "‖"
        {"a\tb", true, nullptr, 0, "名称中不能有控制字符，请重新输入。"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::gbkToUtf8(r.typed));
        buildSelected("电源\n电灯\nwire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n", 2);
        EXPECT_EQ(acceptPanelName(r.typed, r.fitsGbk), r.label != nullptr);
        ui::processPendingEvents();  // a refusal shows once the event has returned
        const ComponentRecord& lamp = componentTable[2];
        if (r.label != nullptr) {
            EXPECT_TEXT_EQ(lamp.label, r.label);
            EXPECT_EQ(lamp.labelIsAscii, r.ascii);
            EXPECT_EQ(experimentModified, 1);
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_TEXT_EQ(lamp.label, "电灯1");
            EXPECT_EQ(experimentModified, 0);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TEXT_EQ(messages[0], std::string("提示|") + r.message);
        }
        EXPECT_TEXT_EQ(lamp.id, "电灯1");
    }
}

TEST_F(PanelValues, HiddenValuesShowUnknownAndRefuseEditing) {
    usePanelControls();
    ui::EditBox& voltage = voltageBox;
    ui::EditBox& resistance = resistanceBox;
    ui::EditBox& slider = sliderBox;
    ui::Button& hide = hideButton;
    buildSelected("电动机\n", 1);

    toggleValuesHidden();
    EXPECT_EQ(componentTable[1].valuesHidden, 1);
    EXPECT_EQ(experimentModified, 1);
    EXPECT_TRUE(hide.pressed());
    for (ui::EditBox* box : {&voltage, &resistance, &slider}) {
        EXPECT_TEXT_EQ(box->text(), "未知");
        EXPECT_TRUE(box->disabled());
    }
    EXPECT_FALSE(acceptPanelValue(PanelBox::Voltage, "12"));
    EXPECT_DOUBLE_EQ(componentTable[1].ratedVoltage, 6);

    toggleValuesHidden();
    EXPECT_EQ(componentTable[1].valuesHidden, 0);
    EXPECT_FALSE(hide.pressed());
    EXPECT_TEXT_EQ(voltage.text(), "6");
    EXPECT_TEXT_EQ(resistance.text(), "18");
    EXPECT_TEXT_EQ(slider.text(), "2");
    for (ui::EditBox* box : {&voltage, &resistance, &slider}) EXPECT_FALSE(box->disabled());
    EXPECT_TRUE(acceptPanelValue(PanelBox::Voltage, "12"));
    EXPECT_DOUBLE_EQ(componentTable[1].resistance, 72);
}

// The marks of a part's posts, left to right, joined.
std::string markedPosts(const ComponentRecord& part) {
    std::string marks;
    for (const PostSpot& spot : postSpots(part)) marks += spot.terminal + " ";
    return marks;
}

TEST_F(PanelValues, TheSourceStepsThroughItsTypes) {
    build("电源 voltage=12 resistance=2 polarity=1\n电灯 ratedVoltage=20\n"
          "wire 电源1∧ 电灯1∧\nwire 电灯1∨ 电源1∨\n");
    ComponentRecord& source = componentTable[1];
    // Wire the bench as the editor would: the wire ends on the posts.
    for (WireRecord& wire : wireTable) {
        wire.points.clear();
        for (const PostSpot& spot : postSpots(source))
            if (spot.terminal == wire.endA) wire.points.append(spot.anchor);
        wire.points.append({400, 400});
        for (const PostSpot& spot : postSpots(source))
            if (spot.terminal == wire.endB) wire.points.append(spot.anchor);
    }
    sourceEmf = 12;
    const struct {
        int state;
        double volts;
        const char* category;
        int slot;
        const char* posts;
    } rows[] = {
        {1, 1.5, "干电池", 23, "电源1∧ 电源1∨ "},  {2, 3, "干电池", 24, "电源1∧ 电源1∨ "},
        {3, 4.5, "干电池", 25, "电源1∧ 电源1∨ "},  {4, 6, "干电池", 26, "电源1∧ 电源1∨ "},
        {5, 2, "蓄电池", 50, "电源1∨ 电源1∧ "},    {6, 4, "蓄电池", 51, "电源1∧ 电源1∨ "},
        {7, 6, "蓄电池", 52, "电源1∨ 电源1∧ "},    {0, 12, "通用直流电源", 1, "电源1∧ 电源1∨ "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.state);
        stepSourceType(source);
        solveCircuit();
        EXPECT_EQ(source.state, r.state);
        EXPECT_DOUBLE_EQ(source.voltage, r.volts);
        EXPECT_DOUBLE_EQ(sourceEmf, r.volts);
        EXPECT_EQ(source.polarity, 0);
        EXPECT_DOUBLE_EQ(sourceInternalResistance, 0);
        EXPECT_EQ(sourceTypeCopy, r.state);
        EXPECT_EQ(sourcePolarityCopy, 0);
        EXPECT_TEXT_EQ(categoryText(source), r.category);
        ASSERT_FALSE(componentPictures(source).empty());
        EXPECT_EQ(componentPictures(source)[0].slot, r.slot);
        EXPECT_TEXT_EQ(markedPosts(source), r.posts);
        // The wires keep their terminals and end where those posts now are.
        for (const WireRecord& wire : wireTable) {
            EXPECT_TRUE(wire.endA == "电源1∧" || wire.endA == "电灯1∨");
            for (const PostSpot& spot : postSpots(source)) {
                if (wire.endA == spot.terminal) {
                    EXPECT_TRUE(wire.points[1] == spot.anchor);
                }
                if (wire.endB == spot.terminal) {
                    EXPECT_TRUE(wire.points[wire.points.size()] == spot.anchor);
                }
            }
        }
        // The lamp of 10 Ω carries the type's voltage.
        EXPECT_EQ(componentTable[2].energised, 1);
        EXPECT_NE(hintText.find(HINT_CIRCUIT_CLOSED), std::string::npos);
    }
    // A source whose type was never 0 here comes back at 6 V.
    generalSourceVoltage = 0;
    source.state = 7;
    stepSourceType(source);
    EXPECT_DOUBLE_EQ(source.voltage, 6);
}

// A wire whose end follows a moved post bends along its whole length: each
// point shifts by its share of the length from the end that stays.
TEST(MoveWireEnd, TheWireBendsAlongItsLengthAndItsOtherEndStays) {
    const auto straight = [](int count) {
        WireRecord wire;
        for (int k = 0; k < count; ++k) wire.points.append({10 * k, 0});
        return wire;
    };
    const struct {
        const char* what;
        WireRecord wire;
        bool endA;
        WirePoint to;
        std::function<WirePoint(int)> expected;  // point k, counted from 0 at endA
    } rows[] = {
        {"end B moved down", straight(11), false, {100, 50}, [](int k) { return WirePoint{10 * k, 5 * k}; }},
        {"end A moved up", straight(11), true, {0, -20}, [](int k) { return WirePoint{10 * k, -2 * (10 - k)}; }},
        {"end B moved onto the line", straight(11), false, {120, 0}, [](int k) { return WirePoint{12 * k, 0}; }},
        {"two points", straight(2), false, {10, 30}, [](int k) { return WirePoint{10 * k, 30 * k}; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        WireRecord wire = r.wire;
        moveWireEnd(wire, r.endA, r.to);
        ASSERT_EQ(wire.points.size(), r.wire.points.size());
        for (long i = 1; i <= wire.points.size(); ++i) {
            const WirePoint want = r.expected(static_cast<int>(i - 1));
            EXPECT_EQ(wire.points[i].x, want.x) << "point " << i;
            EXPECT_EQ(wire.points[i].y, want.y) << "point " << i;
        }
    }
    // A wire of no length moves only its end.
    WireRecord still;
    for (int k = 0; k < 3; ++k) still.points.append({5, 5});
    moveWireEnd(still, false, {9, 9});
    EXPECT_TRUE(still.points[1] == (WirePoint{5, 5}));
    EXPECT_TRUE(still.points[2] == (WirePoint{5, 5}));
    EXPECT_TRUE(still.points[3] == (WirePoint{9, 9}));
}

TEST_F(PanelValues, BothPolaritiesOfTheSourceAndTheDiode) {
    const std::string bench = "电源\n电阻\n二极管\n双流表\nwire 电源1∧ 二极管1∧\nwire 二极管1∨ 电阻1∧\n"
                              "wire 电阻1∨ 理想电流表1∧\nwire 理想电流表1∨ 电源1∨\n";
    build(bench);
    // Every wire end on the source and the diode lies on its post.
    for (WireRecord& wire : wireTable) {
        PostSpot post;
        auto anchorOf = [](const std::string& terminal) {
            for (const ComponentRecord& part : componentTable)
                for (const PostSpot& spot : postSpots(part))
                    if (spot.terminal == terminal) return spot.anchor;
            return WirePoint{};
        };
        wire.points.clear();
        wire.points.append(anchorOf(wire.endA));
        wire.points.append(anchorOf(wire.endB));
    }
    solveCircuit();
    EXPECT_EQ(componentTable[3].state, 1);  // the diode conducts
    EXPECT_NEAR(componentTable[4].currentReading, 0.06, 1e-9);

    const struct {
        long part;
        int polarity;
        const char* leftPost;
        int slot;
        int diodeState;
        const char* readingHint;
    } rows[] = {
        // The source turned: the diode blocks.
        {1, 1, "电源1∨", 2, 0, "电源没有形成回路"},
        // The diode turned as well: it conducts again, the current reversed
        // through the ammeter.
        {3, 1, "二极管1∨", 40 + 1, 1, "的电流方向与默认方向相反"},
        {1, 0, "电源1∧", 1, 0, "电源没有形成回路"},
        {3, 0, "二极管1∧", 38 + 1, 1, "实际电流为0.06安培"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::gbkToUtf8(componentTable[r.part].id) + " " + std::to_string(r.polarity));
        selectComponent(static_cast<int32_t>(r.part));
        const WirePoint leftAnchor = postSpots(componentTable[r.part])[0].anchor;
        turnPolarity();
        const ComponentRecord& part = componentTable[r.part];
        EXPECT_EQ(part.polarity, r.polarity);
        EXPECT_TEXT_EQ(postSpots(part)[0].terminal, r.leftPost);
        EXPECT_EQ(componentPictures(part)[0].slot, r.slot);
        // The wire on the left post stays there under the post's new name.
        int onLeft = 0;
        for (const WireRecord& wire : wireTable)
            if ((wire.endA == r.leftPost && wire.points[1] == leftAnchor) ||
                (wire.endB == r.leftPost && wire.points[wire.points.size()] == leftAnchor))
                ++onLeft;
        EXPECT_EQ(onLeft, 1);
        EXPECT_EQ(componentTable[3].state, r.diodeState);
        EXPECT_NE(hintText.find(r.readingHint), std::string::npos) << testing::gbkToUtf8(hintText);
    }
    EXPECT_EQ(sourcePolarityCopy, 0);
}

TEST_F(PanelValues, TheDiodesThreeColours) {
    usePanelControls();
    ui::ComboBox& colours = colourBox;
    const struct {
        int colour;
        int polarity;
        int slot;
    } rows[] = {
        {1, 0, 43}, {2, 0, 47}, {0, 0, 39}, {1, 1, 45}, {2, 1, 49}, {0, 1, 41},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.colour) + " " + std::to_string(r.polarity));
        buildSelected("电源\n电阻\n二极管 polarity=" + std::to_string(r.polarity) +
                          "\nwire 电源1∧ 二极管1∧\nwire 二极管1∨ 电阻1∧\nwire 电阻1∨ 电源1∨\n",
                      3);
        if (r.colour == 0) chooseDiodeColour(1);  // from another colour
        experimentModified = 0;
        chooseDiodeColour(r.colour);
        const ComponentRecord& diode = componentTable[3];
        EXPECT_DOUBLE_EQ(diode.voltage, r.colour);
        EXPECT_EQ(experimentModified, 1);
        EXPECT_EQ(colours.currentIndex(), r.colour);
        EXPECT_EQ(diode.state, 1);  // solved: wired forward, it is lit
        EXPECT_EQ(componentPictures(diode)[0].slot, r.slot);
        EXPECT_TEXT_EQ(postSpots(diode)[0].terminal, r.polarity == 0 ? "二极管1∧" : "二极管1∨");
    }
}

TEST_F(PanelValues, UnwiredMetersSwitchTheirRangeKindAndWiredOnesRefuse) {
    build("双流表\n双压表\n电源\n开关 state=1\nwire 电源1∧ 理想电压表1∧\n");
    const struct {
        long part;
        const char* kind;
        const char* category;
        double scale;
    } rows[] = {
        {1, "单流表", "通用电流表", 3},
        {1, "双流表", "双量程电流表", 3},
    };
    for (const auto& r : rows) {
        EXPECT_TRUE(switchMeterKind(componentTable[r.part]));
        EXPECT_TEXT_EQ(componentTable[r.part].kind, r.kind);
        EXPECT_TEXT_EQ(categoryText(componentTable[r.part]), r.category);
        EXPECT_DOUBLE_EQ(componentTable[r.part].ratedCurrent, r.scale);
        EXPECT_EQ(componentTable[r.part].state, 0);
    }
    // A single-range ammeter set to 0.5 A comes back with the large range.
    componentTable[1].kind = "单流表";
    componentTable[1].ratedCurrent = 0.5;
    EXPECT_TRUE(switchMeterKind(componentTable[1]));
    EXPECT_DOUBLE_EQ(componentTable[1].ratedCurrent, 3);

    ComponentRecord& voltmeter = componentTable[2];
    EXPECT_FALSE(switchMeterKind(voltmeter));
    EXPECT_TEXT_EQ(voltmeter.kind, "双压表");
    EXPECT_TEXT_EQ(meterKindRefusal(voltmeter),
                   " 提示：电压表1上接有导线或表笔，不能切换单量程和双量程；请先删除它上面的导线，再双击它。");
    wireTable.clear();
    EXPECT_TRUE(switchMeterKind(voltmeter));
    EXPECT_TEXT_EQ(voltmeter.kind, "单压表");
    EXPECT_TRUE(switchMeterKind(voltmeter));
    EXPECT_TEXT_EQ(voltmeter.kind, "双压表");
    EXPECT_DOUBLE_EQ(voltmeter.ratedVoltage, 15);

    // A part that is no such meter is left as it is (the closed switch stays closed).
    const ComponentRecord unwiredSwitch = componentTable[4];
    EXPECT_FALSE(switchMeterKind(componentTable[4]));
    EXPECT_TRUE(componentTable[4] == unwiredSwitch);
}

// Every field at either end of its range, in series, parallel and bridge
// circuits of every kind of part the panel sets: every solved value is a
// number.
TEST_F(PanelValues, EveryFieldAtItsLimitsSolvesToFiniteValues) {
    const char* circuits[] = {
        // Series: every kind in one loop, with the meters.
        "电源\n电灯\n电铃\n电动机\n电阻\n变阻器\n单流计\n双流表\n双压表\n"
        "wire 电源1∧ 电灯1∧\nwire 电灯1∨ 电铃1∧\nwire 电铃1∨ 电动机1∧\nwire 电动机1∨ 电阻1∧\n"
        "wire 电阻1∨ 变阻器1左∧\nwire 变阻器1左∨ 理想电流计1∧\nwire 理想电流计1∨ 理想电流表1∧\n"
        "wire 理想电流表1∨ 电源1∨\nwire 理想电压表1∧ 电灯1∧\nwire 理想电压表1∨ 电阻1∨\n",
        // Parallel branches across the source, one through the ammeter.
        "电源\n电灯\n电铃\n电动机\n电阻\n变阻器\n单流计\n双流表\n双压表\n"
        "wire 电源1∧ 电灯1∧\nwire 电源1∧ 电铃1∧\nwire 电源1∧ 电动机1∧\nwire 电源1∧ 电阻1∧\n"
        "wire 电源1∧ 变阻器1左∧\nwire 电灯1∨ 理想电流表1∧\nwire 电铃1∨ 理想电流表1∧\n"
        "wire 电动机1∨ 理想电流计1∧\nwire 理想电流计1∨ 理想电流表1∧\nwire 电阻1∨ 理想电流表1∧\n"
        "wire 变阻器1右∨ 理想电流表1∧\nwire 理想电流表1∨ 电源1∨\nwire 理想电压表1∧ 电源1∧\n"
        "wire 理想电压表1∨ 电源1∨\n",
        // A bridge: lamp and bell on the left, motor and resistor on the
        // right, the rheostat across, a voltmeter over the middle.
        "电源\n电灯\n电铃\n电动机\n电阻\n变阻器\n单流计\n双流表\n双压表\n"
        "wire 电源1∧ 理想电流表1∧\nwire 理想电流表1∨ 电灯1∧\nwire 理想电流表1∨ 电动机1∧\n"
        "wire 电灯1∨ 电铃1∧\nwire 电动机1∨ 电阻1∧\nwire 电灯1∨ 变阻器1左∧\nwire 变阻器1右∨ 电阻1∧\n"
        "wire 电铃1∨ 理想电流计1∧\nwire 电阻1∨ 理想电流计1∧\nwire 理想电流计1∨ 电源1∨\n"
        "wire 理想电压表1∧ 电灯1∨\nwire 理想电压表1∨ 电阻1∧\n",
    };
    // The field of each part (by table index) the panel sets; a pattern's
    // bits pick the low or the high end of each.
    const PartBox fields[] = {
        {1, PanelBox::Voltage},    {1, PanelBox::Resistance}, {2, PanelBox::Resistance},
        {2, PanelBox::Voltage},    {3, PanelBox::Resistance}, {4, PanelBox::Voltage},
        {4, PanelBox::Slider},     {4, PanelBox::Resistance}, {5, PanelBox::Resistance},
        {6, PanelBox::Resistance}, {6, PanelBox::Slider},     {7, PanelBox::RatedCurrent},
    };
    constexpr int FIELD_COUNT = sizeof fields / sizeof fields[0];
    // The orders the fields are set in. Only the motor's order matters: its
    // resistance (field 7) set after its rated values (5 and 6), or before
    // them and then following them, either of them set last.
    const std::vector<int> orders[] = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        {0, 1, 2, 3, 4, 7, 5, 6, 8, 9, 10, 11},
        {0, 1, 2, 3, 4, 7, 6, 5, 8, 9, 10, 11},
    };
    const SettingRange& resistances = settingRange(Setting::Resistance);
    // Every choice of the low or the high end for every field in the first
    // order. The other orders change only the motor's outcome, so there the
    // motor's three fields take every choice and the rest are all low or all
    // high. A value the panel would refuse is not set.
    constexpr unsigned ALL = (1u << FIELD_COUNT) - 1;
    constexpr unsigned MOTOR = (1u << 5) | (1u << 6) | (1u << 7);
    for (const std::vector<int>& order : orders) {
        for (const char* circuit : circuits) {
            for (unsigned pattern = 0; pattern <= ALL; ++pattern) {
                const unsigned rest = pattern & ~MOTOR;
                if (&order != orders && rest != 0 && rest != (ALL & ~MOTOR)) continue;
                build(circuit);
                for (int f : order) {
                    ComponentRecord& part = componentTable[fields[f].part];
                    const Setting setting = settingOf(part, fields[f].box);
                    ASSERT_NE(setting, Setting::None);
                    const SettingRange& range = settingRange(setting);
                    const double value = (pattern >> f) & 1u ? range.high : range.low;
                    if (checkSettingValue(part, setting, value).empty()) applySetting(part, setting, value);
                }
                solveCircuit();
                for (const ComponentRecord& part : componentTable) {
                    SCOPED_TRACE(testing::gbkToUtf8(part.id) + " pattern " + std::to_string(pattern) + " order " +
                                 std::to_string(&order - orders));
                    EXPECT_TRUE(std::isfinite(part.currentReading));
                    EXPECT_TRUE(std::isfinite(part.voltageReading));
                    EXPECT_TRUE(std::isfinite(part.resistanceReading));
                    EXPECT_TRUE(std::isfinite(part.resistance));
                    if (settingOf(part, PanelBox::Resistance) == Setting::Resistance) {
                        EXPECT_FALSE(exceeds(resistances.low, part.resistance)) << part.resistance;
                        EXPECT_FALSE(exceeds(part.resistance, resistances.high)) << part.resistance;
                    }
                }
                for (const char* bad : {"nan", "inf"})
                    EXPECT_EQ(hintText.find(bad), std::string::npos) << testing::gbkToUtf8(hintText);
            }
        }
    }
}

}  // namespace
}  // namespace tess
