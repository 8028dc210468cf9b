// The bench meters: needle steps, reading texts and drawing.
#include <cmath>

#include "bench/bench.hpp"

namespace tess {

// 1 while the first enlarged dial window is open; settleMeter draws into it only the meter whose
// id equals meterWindow6Id.
int32_t meterWindow6Open = 0;
int32_t meterWindow9Open = 0;
std::string meterWindow6Id;
std::string meterWindow9Id;
// Called by settleMeter with window 1 or 2; while it is null no enlarged dial is drawn.
EnlargedDialRoutine drawEnlargedDialRoutine = nullptr;

namespace {

const std::string BLANKS = "   ";

bool nearNotMeasured(double value) { return nearlyEqual(value, NOT_MEASURED); }

// Voltmeters read against their rated voltage, every other kind against its rated current.
double fullScaleOf(const ComponentRecord& meter) {
    return meterGroupOf(meter.kind) == MeterGroup::voltmeter ? meter.ratedVoltage : meter.ratedCurrent;
}

}  // namespace

// Rounds halves away from zero, e.g. 2.5 to 3 and -2.5 to -3; the 1e-12 lifts a value left just
// under a half by division error over it.
int roundStep(double value) {
    // std::round takes halves away from zero without the extra rounding of
    // floor(x + 0.5), which lifts the largest double below a half to 1.
    int magnitude = static_cast<int>(std::round(std::fabs(value) + 1e-12));
    return value < 0 ? -magnitude : magnitude;
}

// Floor with the same 1e-12 lift, so 2.9999999999999 gives 3 while -0.5 gives -1.
int roundDown(double value) { return static_cast<int>(std::floor(value + 1e-12)); }

MeterGroup meterGroupOf(const std::string& kind) {
    if (kind == "单流计") return MeterGroup::galvanometer;
    if (kind == "单流表" || kind == "双流表") return MeterGroup::ammeter;
    if (kind == "单压表" || kind == "双压表") return MeterGroup::voltmeter;
    return MeterGroup::none;
}

std::string meterName(const std::string& id) { return removeAll(id, "理想"); }

// A galvanometer steps from -30 to 30, e.g. I = -0.5 and F = 1 give -15, with -31 or 31 beyond its
// scale. An ammeter or voltmeter steps from 0 to 60, e.g. I = 0.3 and F = 0.6 give 30, with 61
// over range and -1 for a reversed reading. Other kinds get the default verdict.
MeterVerdict classifyMeterReading(const std::string& kind, double reading, double fullScale) {
    // A full scale of 0 has no scale to stand on: such a meter shows every
    // reading it can take as over its range.
    const bool noScale = nearlyEqual(fullScale, 0);
    const double I = reading;
    const double F = fullScale;
    switch (meterGroupOf(kind)) {
    case MeterGroup::galvanometer:
        if (nearlyEqual(I, -NOT_MEASURED) || I + F < -REAL_TOLERANCE)
            return {-31, "实际电流超出测量范围！"};
        if (exceeds(I, F) || nearNotMeasured(I) || noScale) return {31, "实际电流超出了测量范围！"};
        return {roundStep(I * 30 / F), "实际电流为" + realToText(I) + "安培"};
    case MeterGroup::ammeter:
        if (I < -REAL_TOLERANCE) return {-1, "的电流方向与默认方向相反，无法测出电流值！"};
        // For current meters a reading equal to NOT_MEASURED counts as over range; the voltmeter
        // branch does not test for it.
        if (exceeds(I, F) || nearNotMeasured(I) || noScale) return {61, "实际电流超出了测量范围！"};
        return {roundStep(I * 60 / F), "实际电流为" + realToText(I) + "安培"};
    case MeterGroup::voltmeter:
        if (I < -REAL_TOLERANCE) return {-1, "负极电势大于正极电势，无法测出电压值！"};
        if (exceeds(I, F) || noScale) return {61, "两端电压超出了测量范围！"};
        return {roundStep(I * 60 / F), "两端实际电压为" + realToText(I) + "伏特"};
    case MeterGroup::none:
        break;
    }
    return {};
}

namespace {

// A terminal name less its last character.
std::string withoutLastChar(const std::string& name) {
    // Steps by charLength so a multi-byte character is cut whole; last ends at the start of the
    // final character, and an empty name gives an empty string.
    size_t last = 0;
    for (size_t i = 0; i < name.size(); i += charLength(name, i)) last = i;
    return name.substr(0, last);
}

}  // namespace

// Returns 1 when either end of any wire, in either table, is this id plus one character, that is,
// one of its terminals; otherwise 0.
int componentHasWire(const std::string& id) {
    for (const Table<WireRecord>* table : {&wireTable, &freeWireTable})
        for (const WireRecord& wire : *table)
            if (withoutLastChar(wire.endA) == id || withoutLastChar(wire.endB) == id) return 1;
    return 0;
}

// Returns the needle step and, when hintFlag is 1, appends the hint to the text of the meter's
// group. Kinds outside the three groups return 0 and touch nothing.
int settleMeter(ComponentRecord& meter, int hintFlag, MeterTexts& texts) {
    const MeterGroup group = meterGroupOf(meter.kind);
    if (group == MeterGroup::none) return 0;
    const bool measuresVoltage = group == MeterGroup::voltmeter;
    double& reading = measuresVoltage ? meter.voltageReading : meter.currentReading;
    const double fullScale = fullScaleOf(meter);
    std::string& groupTexts = group == MeterGroup::voltmeter      ? texts.voltmeterTexts
                              : group == MeterGroup::galvanometer ? texts.galvanometerTexts
                                                                  : texts.ammeterTexts;

    int step = 0;
    if (meter.energised == 1) {
        MeterVerdict verdict = classifyMeterReading(meter.kind, reading, fullScale);
        step = verdict.needleStep;
        if (hintFlag == 1) groupTexts += BLANKS + meterName(meter.id) + verdict.text;
    } else {
        // Written through the reference into the record, so a meter that is not energised reads 0
        // from here on.
        reading = 0;
        if (hintFlag == 1 && componentHasWire(meter.id) == 1)
            groupTexts += BLANKS + meterName(meter.id) + "某端空接或者与无效电路连接。";
    }

    // Only these three kinds have an enlarged dial. Window 1 is tested first, so a meter shown in
    // both is drawn only there. The last argument is true when its values are not hidden.
    const bool hasDial = meter.kind == "单流计" || meter.kind == "双流表" || meter.kind == "双压表";
    if (hasDial && hintFlag == 1 && drawEnlargedDialRoutine != nullptr) {
        if (meterWindow6Open == 1 && meterWindow6Id == meter.id)
            drawEnlargedDialRoutine(1, meter.kind, fullScale, reading, meter.valuesHidden == 0);
        else if (meterWindow9Open == 1 && meterWindow9Id == meter.id)
            drawEnlargedDialRoutine(2, meter.kind, fullScale, reading, meter.valuesHidden == 0);
    }
    return step;
}

int meterSlot(const std::string& kind) {
    if (kind == "单流计") return 18;
    if (kind == "单流表") return 19;
    if (kind == "单压表") return 20;
    if (kind == "双流表") return 21;
    if (kind == "双压表") return 22;
    return 0;
}

// The galvanometer's -30 to 30 is shifted to 0 to 60 so every kind shares one table. Steps -1 to
// 61 read rows 1 to 63, e.g. an ammeter's 61 reads row 63; outside that no needle is drawn.
bool meterNeedle(const std::string& kind, int step, int x, int y, Segment& needle) {
    if (kind == "单流计") step += 30;
    if (step < -1 || step > 61) return false;
    const Segment& row = needleSegmentTable[step + 2];
    needle = {x + row.x1, y + row.y1, x + row.x2, y + row.y2};
    return true;
}

void drawBenchMeter(ui::Canvas& canvas, const std::string& kind, int needleStep, int x, int y, double fullScale) {
    if (const ui::Picture* body = slotPicture(componentImages, meterSlot(kind)))
        canvas.drawPicture(benchFacePicture(*body, kind, fullScale), x, y, 177, 165, ui::DrawMode::Opaque);
    canvas.setPenWidth(2);
    canvas.setPenColour(ui::RED);
    Segment needle;
    if (meterNeedle(kind, needleStep, x, y, needle)) canvas.line(needle.x1, needle.y1, needle.x2, needle.y2);
}

void drawMeter(ui::Canvas& canvas, ComponentRecord& meter, int hintFlag, MeterTexts& texts) {
    // Settled first: it yields the step and may zero the reading before the face is drawn.
    const int step = settleMeter(meter, hintFlag, texts);
    // A full scale hidden in the settings panel is not printed on the face.
    drawBenchMeter(canvas, meter.kind, step, meter.x, meter.y, meter.valuesHidden == 0 ? fullScaleOf(meter) : 0);
}

}  // namespace tess
