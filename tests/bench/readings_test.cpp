// Needle steps, reading texts and the multimeter needle angle.
#include <gtest/gtest.h>

#include <cmath>

#include "bench/bench.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

using testing::gbkToUtf8;

// Halves go away from zero, and a value about 5e-13 short of a half also goes up: 2.4999999999995
// gives 3 and its negative gives -3. The last two rows sit just beyond that tolerance and stay at
// 0.
TEST(Rounding, StepsGoToTheNearestIntegerWithHalvesAwayFromZero) {
    const struct {
        double value;
        int step;
    } cases[] = {
        {2.5, 3},   {-2.5, -3}, {2.4999999999995, 3}, {-2.4999999999995, -3}, {2.49, 2},
        {-0.4, 0},  {0, 0},     {59.5, 60},           {60.4, 60},             {-30.5, -31},
        // just over 1e-12 short of a half: the magnitude lands on the largest
        // double below 0.5, which stays below the half
        {0.49999999999899997, 0}, {-0.49999999999899997, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(roundStep(c.value), c.step) << c.value;
}

// roundDown floors toward minus infinity, except that a value less than a billionth below an
// integer gives that integer. So 2.9999999999995 gives 3, -0.5 gives -1, and 0.999, being too far
// below 1, gives 0.
TEST(Rounding, DownGivesTheIntegerJustAboveWithinOneBillionth) {
    const struct {
        double value;
        int result;
    } cases[] = {{2.9999999999995, 3}, {2.5, 2}, {-0.5, -1}, {3, 3}, {-2.9999999999995, -3}, {0.999, 0}};
    for (const auto& c : cases) EXPECT_EQ(roundDown(c.value), c.result) << c.value;
}

TEST(MeterReadings, EachCaseGivesItsStepAndText) {
    const double NM = NOT_MEASURED;
    const struct {
        const char* kind;
        double reading;
        double fullScale;
        int step;
        const char* text;
    } cases[] = {
        // galvanometer, centre zero
        {"单流计", -NM, 0.003, -31, "实际电流超出测量范围！"},
        {"单流计", -0.003 - 2e-7, 0.003, -31, "实际电流超出测量范围！"},
        {"单流计", 0.003 + 2e-7, 0.003, 31, "实际电流超出了测量范围！"},
        {"单流计", NM, 0.003, 31, "实际电流超出了测量范围！"},
        {"单流计", -0.0015, 0.003, -15, "实际电流为-0.0015安培"},
        {"单流计", 0.003, 0.003, 30, "实际电流为0.003安培"},
        {"单流计", 0, 0.003, 0, "实际电流为0安培"},
        {"单流计", -0.0, 0.003, 0, "实际电流为0安培"},
        // ammeters
        {"双流表", -2e-7, 3, -1, "的电流方向与默认方向相反，无法测出电流值！"},
        {"双流表", -NM, 3, -1, "的电流方向与默认方向相反，无法测出电流值！"},
        {"双流表", -5e-8, 3, 0, "实际电流为-5e-008安培"},
        // the zero current of an open loop, negated, reads as a plain zero
        {"双流表", -0.0, 3, 0, "实际电流为0安培"},
        {"双流表", 3, 3, 60, "实际电流为3安培"},
        {"双流表", 3 + 1e-7, 3, 60, "实际电流为3.0000001安培"},
        {"双流表", 3 + 2e-7, 3, 61, "实际电流超出了测量范围！"},
        {"单流表", NM, 0.6, 61, "实际电流超出了测量范围！"},
        {"单流表", 0.125, 0.6, 13, "实际电流为0.125安培"},
        {"双流表", 0.15, 0.6, 15, "实际电流为0.15安培"},
        // voltmeters
        {"双压表", -2e-7, 15, -1, "负极电势大于正极电势，无法测出电压值！"},
        {"双压表", 15.5, 15, 61, "两端电压超出了测量范围！"},
        {"单压表", 1.5, 3, 30, "两端实际电压为1.5伏特"},
        {"双压表", 0.125, 3, 3, "两端实际电压为0.125伏特"},
        {"双压表", -0.0, 3, 0, "两端实际电压为0伏特"},
        // a full scale of 0 shows every reading that is not reversed as over the range
        {"双流表", 0, 0, 61, "实际电流超出了测量范围！"},
        {"双流表", -1, 0, -1, "的电流方向与默认方向相反，无法测出电流值！"},
        {"单压表", 0, 0, 61, "两端电压超出了测量范围！"},
        {"单流计", 0, 0, 31, "实际电流超出了测量范围！"},
        {"单流计", -1, 0, -31, "实际电流超出测量范围！"},
    };
    for (const auto& c : cases) {
        // The step and the text are checked separately, so one row can fail on either without
        // hiding the other.
        MeterVerdict v = classifyMeterReading(c.kind, c.reading, c.fullScale);
        SCOPED_TRACE(gbkToUtf8(c.kind) + " " + std::to_string(c.reading) + " of " +
                     std::to_string(c.fullScale));
        EXPECT_EQ(v.needleStep, c.step);
        EXPECT_TEXT_EQ(v.text, c.text);
    }
}

// The fixture replaces drawEnlargedDialRoutine with recordDial. recordDial logs the window number,
// kind, full scale, reading and numbers-shown flag of each call into the static dialCalls, so
// tests can see which enlarged dials a settle redraws.
class MeterTextsOnTheBench : public ::testing::Test {
protected:
    static inline std::vector<std::tuple<int, std::string, double, double, bool>> dialCalls;
    static void recordDial(int window, const std::string& kind, double fullScale, double reading, bool numbersShown) {
        dialCalls.emplace_back(window, kind, fullScale, reading, numbersShown);
    }
    // Both meter windows start closed with empty ids and an empty log, so no dial is drawn unless
    // a test opens one. TearDown sets the routine back to nullptr so no later test writes into
    // this log.
    void SetUp() override {
        dialCalls.clear();
        meterWindow6Open = meterWindow9Open = 0;
        meterWindow6Id.clear();
        meterWindow9Id.clear();
        drawEnlargedDialRoutine = recordDial;
    }
    void TearDown() override { drawEnlargedDialRoutine = nullptr; }
};

// With hint flag 1, settleMeter appends an energised meter's text to its group's string after
// three spaces and the meter's id. That id lacks the prefix that wire ends carry elsewhere in this
// file.
TEST_F(MeterTextsOnTheBench, EnergisedMetersJoinTheirGroupUnderTheirIdWithoutIdealPrefix) {
    testing::buildBench("双流表 label=A\n单流计\n双压表\n");
    ComponentRecord& ammeter = componentTable[1];
    ammeter.energised = 1;
    ammeter.currentReading = 0.5;
    componentTable[2].energised = 1;
    componentTable[2].currentReading = 0.004;
    ComponentRecord& voltmeter = componentTable[3];
    voltmeter.energised = 1;
    voltmeter.voltageReading = 7.5;

    MeterTexts texts;
    // 0.5 on this ammeter gives step 10 of 60, which implies a full scale of 3.
    EXPECT_EQ(settleMeter(componentTable[1], 1, texts), 10);
    // 0.004 on the galvanometer exceeds its 0.003 range, so the step is the over-range 31.
    EXPECT_EQ(settleMeter(componentTable[2], 1, texts), 31);
    EXPECT_EQ(settleMeter(componentTable[3], 1, texts), 30);
    EXPECT_TEXT_EQ(texts.ammeterTexts, "   电流表1实际电流为0.5安培");
    EXPECT_TEXT_EQ(texts.galvanometerTexts, "   电流计1实际电流超出了测量范围！");
    EXPECT_TEXT_EQ(texts.voltmeterTexts, "   电压表1两端实际电压为7.5伏特");
    EXPECT_TEXT_EQ(texts.multimeterText, "");

    // A plain redraw (hint flag 0) adds nothing.
    MeterTexts quiet;
    EXPECT_EQ(settleMeter(componentTable[1], 0, quiet), 10);
    EXPECT_TEXT_EQ(quiet.ammeterTexts, "");
}

// Readings start at 0.2 and 0.7 so the test can see settleMeter zero them: each meter that is not
// energised returns step 0. The ammeter (wired) and voltmeter 5 (on a free wire) each add a text
// to their group. The galvanometer has no wire end and adds nothing.
TEST_F(MeterTextsOnTheBench, AMeterOutsideTheCircuitRestsAtZeroAndReportsOnlyWhenWired) {
    testing::buildBench(
        "电阻\n双流表\n单流计\n单压表 id=电压表5\n"
        "wire 电阻1∧ 理想电流表1∨\n"
        "free 电压表5∧\n");
    for (ComponentRecord& meter : componentTable) {
        meter.currentReading = 0.2;
        meter.voltageReading = 0.7;
    }
    MeterTexts texts;
    EXPECT_EQ(settleMeter(componentTable[2], 1, texts), 0);
    EXPECT_EQ(settleMeter(componentTable[3], 1, texts), 0);
    EXPECT_EQ(settleMeter(componentTable[4], 1, texts), 0);
    EXPECT_TEXT_EQ(texts.ammeterTexts, "   电流表1某端空接或者与无效电路连接。");
    EXPECT_TEXT_EQ(texts.galvanometerTexts, "");
    EXPECT_TEXT_EQ(texts.voltmeterTexts, "   电压表5某端空接或者与无效电路连接。");
    EXPECT_EQ(componentTable[2].currentReading, 0);
    EXPECT_EQ(componentTable[3].currentReading, 0);
    EXPECT_EQ(componentTable[4].voltageReading, 0);
    // Only the quantity the meter kind shows is zeroed, so the voltmeter's current stays at 0.2.
    EXPECT_EQ(componentTable[4].currentReading, 0.2);  // a voltmeter's current stays
}

// Flag 0 never touches the dials. Flag 1 redraws the dial of each meter whose id matches an open
// window: window 2 for meterWindow9Id and window 1 for meterWindow6Id, called in table order. The
// third meter matches neither id and is not drawn. The ammeter's off-scale 5 is passed as it is,
// with full scale 3, and valuesHidden makes the voltmeter's last flag false.
TEST_F(MeterTextsOnTheBench, OpenDialsAreRedrawnOnlyOnASolve) {
    testing::buildBench("双流表\n双压表\n单流表\n");
    for (ComponentRecord& meter : componentTable) {
        meter.energised = 1;
        meter.currentReading = 5;  // off the scale: passed on as it is
        meter.voltageReading = 2;
    }
    componentTable[3].ratedCurrent = 3;
    componentTable[2].valuesHidden = 1;  // its dial is told to print no numbers
    meterWindow6Open = meterWindow9Open = 1;
    meterWindow6Id = "理想电压表1";
    meterWindow9Id = "理想电流表1";
    MeterTexts texts;
    for (ComponentRecord& meter : componentTable) settleMeter(meter, 0, texts);
    EXPECT_TRUE(dialCalls.empty());
    for (ComponentRecord& meter : componentTable) settleMeter(meter, 1, texts);
    ASSERT_EQ(dialCalls.size(), 2u);
    EXPECT_EQ(dialCalls[0], std::make_tuple(2, std::string("双流表"), 3.0, 5.0, true));
    EXPECT_EQ(dialCalls[1], std::make_tuple(1, std::string("双压表"), 15.0, 2.0, false));
}

TEST(MultimeterText, EachRangeAndReadingGivesItsText) {
    const double NM = NOT_MEASURED;
    const struct {
        int state;
        int energised;
        double resistance;
        double voltage;
        double current;
        const char* text;
    } cases[] = {
        {1, 1, 5, 5, 5, ""},
        {9, 1, 5, 5, 5, ""},
        {3, 1, NM, 0, 0, "   多用表1两表笔之间元件的实际电阻为无穷大"},
        {3, 1, 1500, 0, 0, "   多用表1两表笔之间元件的实际电阻为：1500欧姆"},
        {16, 1, NM, -2e-7, 0, "   多用表1负极电势大于正极电势，无法测出电压值！"},
        {16, 1, NM, 2.5 + 2e-7, 0, "   多用表1两端电压超出了当前档位测量范围！"},
        {16, 1, NM, 2.5, 0, "   多用表1两端实际电压为2.5伏特"},
        {12, 1, NM, 499, 0, "   多用表1两端实际电压为499伏特"},
        {17, 1, NM, 0, -2e-7, "   多用表1的电流方向与默认方向相反，无法测出电流值！"},
        {17, 1, NM, 0, 0.002, "   多用表1实际电流超出了当前档位测量范围！"},
        {20, 1, NM, 0, NM, "   多用表1实际电流超出了当前档位测量范围！"},
        {20, 1, NM, 0, 0.25, "   多用表1实际电流为0.25安培"},
    };
    for (const auto& c : cases) {
        ComponentRecord m;
        m.id = "多用表1";
        m.kind = "多用表";
        m.state = c.state;
        m.energised = c.energised;
        m.resistanceReading = c.resistance;
        m.voltageReading = c.voltage;
        m.currentReading = c.current;
        SCOPED_TRACE("state " + std::to_string(c.state));
        EXPECT_TEXT_EQ(multimeterReadingText(m), c.text);
    }
}

// With the multimeter not energised, states 14 and 18 give one text, state 4 gives another, and
// states 1 and 10 give none. After wireTable.clear(), state 14 gives an empty text, so that
// message depends on the probe having a wire.
TEST(MultimeterText, AProbeOnADeadCircuitReportsByRange) {
    testing::buildBench("电阻\n多用表\nwire 多用表1∧ 电阻1∧\n");
    ComponentRecord& m = componentTable[2];
    m.energised = 0;
    const struct {
        int state;
        const char* text;
    } cases[] = {{14, "   多用表1某端空接或者与无效电路连接。"},
                 {18, "   多用表1某端空接或者与无效电路连接。"},
                 {4, "   多用表1某端空接。"},
                 {1, ""},
                 {10, ""}};
    for (const auto& c : cases) {
        m.state = c.state;
        EXPECT_TEXT_EQ(multimeterReadingText(m), c.text) << c.state;
    }
    wireTable.clear();
    m.state = 14;
    EXPECT_TEXT_EQ(multimeterReadingText(m), "");
}

// componentHasWire returns 1 only for an id followed directly by its end mark in a wire or free
// wire. So the end of 电阻12 does not count for 电阻1, 电阻2 has no end, and the bare kind name matches
// nothing.
TEST(WiresOnParts, EndsAreMatchedByTheIdBeforeTheirMark) {
    testing::buildBench(
        "电阻\n电阻\n电阻 id=电阻12\n多用表\n"
        "wire 电阻1∧ 多用表1∨\n"
        "free 电阻12∨\n");
    EXPECT_EQ(componentHasWire("电阻1"), 1);
    EXPECT_EQ(componentHasWire("多用表1"), 1);
    EXPECT_EQ(componentHasWire("电阻12"), 1);
    EXPECT_EQ(componentHasWire("电阻2"), 0);
    EXPECT_EQ(componentHasWire("电阻"), 0);
}

// In these rows the record's voltage field holds the needle's rest angle and its resistance field
// holds the ohm-zero swing. With rest 225 and swing 90, 0 ohm gives 315, 20000 ohm gives half the
// swing (270), and a swing of 91.8 gives 316.8. Meter readings run from 225 to 315. Reversed
// readings clamp to 219 and overloads clamp to 321, but a rest 5e-8 below 219 is returned
// unclamped. States 1, 7 and 11 return the rest angle.
TEST(MultimeterNeedle, AngleFollowsTheRangeAndIsClamped) {
    const double NM = NOT_MEASURED;
    const struct {
        int state;
        double rest;
        double ohmZero;
        double resistance;
        double voltage;
        double current;
        double angle;
    } cases[] = {
        {1, 225, 90, 0, 100, 100, 225},       // nothing measured
        {7, 222.6, 90, 0, 100, 100, 222.6},   // nothing measured
        {11, 225, 90, 0, 100, 100, 225},      // nothing measured
        {3, 225, 90, NM, 0, 0, 225},          // open probes
        {3, 225, 90, 0, 0, 0, 315},           // 0 ohm
        {3, 225, 90, 20000, 0, 0, 270},       // the scale centre
        {6, 225, 91.8, 0, 0, 0, 316.8},       // ohm-zero overshoots
        {16, 225, 90, 0, 2.5, 0, 315},        // full scale
        {16, 225, 90, 0, -1, 0, 219},         // reversed, clamped
        {20, 225, 90, 0, 0, NM, 321},         // overload, clamped
        {20, 225, 90, 0, 0, 0.5, 270},        // 1 A range
        {17, 225, 90, 0, 0, 0.0005, 270},     // 1 mA range
        {13, 219, 90, 0, -5, 0, 219},         // rest 219 stays
        {12, 219 - 5e-8, 90, 0, 0, 0, 219 - 5e-8},  // within tolerance: not clamped
    };
    for (const auto& c : cases) {
        ComponentRecord m;
        m.kind = "多用表";
        m.state = c.state;
        m.voltage = c.rest;
        m.resistance = c.ohmZero;
        m.resistanceReading = c.resistance;
        m.voltageReading = c.voltage;
        m.currentReading = c.current;
        EXPECT_NEAR(multimeterNeedleAngle(m), c.angle, 1e-9) << "state " << c.state;
    }
}

// The start point lies on y = pivot y minus cover, along the needle line, and the tip lies one
// length from the pivot. Both are cut to whole pixels by dropping the fraction. At 315, the tip x
// is 100 + 65·cos 315° ≈ 145.96, which becomes 145, and the start x of about 111.99 becomes 111.
TEST(MultimeterNeedle, SegmentRunsFromTheCoverLineToTheTip) {
    // pivot (100, 200), length 65, cover 12: the needle starts on y 188
    const struct {
        double angle;
        Segment segment;
    } cases[] = {
        // with pi taken as 3.1415926535 the needle at 270 leans a hair left
        {270, {99, 188, 99, 135}},
        {225, {87, 188, 54, 154}},
        {315, {111, 188, 145, 154}},
        {219, {85, 188, 49, 159}},
        {321, {114, 188, 150, 159}},
    };
    for (const auto& c : cases) EXPECT_EQ(needleSegment(c.angle, 100, 200, 65, 12), c.segment) << c.angle;
}

}  // namespace
}  // namespace tess
