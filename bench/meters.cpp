// Needle steps and reading texts of the bench meters and the multimeter.
#include <cmath>

#include "bench/bench.hpp"

namespace tess {

int32_t meterWindow6Open = 0;
int32_t meterWindow9Open = 0;
std::string meterWindow6Id;
std::string meterWindow9Id;
EnlargedDialRoutine drawEnlargedDialRoutine = nullptr;

namespace {

const std::string BLANKS = "   ";
const std::string MULTIMETER_ID = "多用表1";

bool nearNotMeasured(double value) { return nearlyEqual(value, NOT_MEASURED); }

}  // namespace

int roundStep(double value) {
    int magnitude = static_cast<int>(std::floor(std::fabs(value) + 1e-12 + 0.5));
    return value < 0 ? -magnitude : magnitude;
}

int roundDown(double value) { return static_cast<int>(std::floor(value + 1e-12)); }

MeterGroup meterGroupOf(const std::string& kind) {
    if (kind == "单流计") return MeterGroup::galvanometer;
    if (kind == "单流表" || kind == "双流表") return MeterGroup::ammeter;
    if (kind == "单压表" || kind == "双压表") return MeterGroup::voltmeter;
    return MeterGroup::none;
}

std::string meterName(const std::string& id) { return removeAll(id, "理想"); }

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
    size_t last = 0;
    for (size_t i = 0; i < name.size(); i += charLength(name, i)) last = i;
    return name.substr(0, last);
}

}  // namespace

int componentHasWire(const std::string& id) {
    for (const Table<WireRecord>* table : {&wireTable, &freeWireTable})
        for (const WireRecord& wire : *table)
            if (withoutLastChar(wire.endA) == id || withoutLastChar(wire.endB) == id) return 1;
    return 0;
}

int settleMeter(ComponentRecord& meter, int hintFlag, MeterTexts& texts) {
    const MeterGroup group = meterGroupOf(meter.kind);
    if (group == MeterGroup::none) return 0;
    const bool measuresVoltage = group == MeterGroup::voltmeter;
    double& reading = measuresVoltage ? meter.voltageReading : meter.currentReading;
    const double fullScale = measuresVoltage ? meter.ratedVoltage : meter.ratedCurrent;
    std::string& groupTexts = group == MeterGroup::voltmeter      ? texts.voltmeterTexts
                              : group == MeterGroup::galvanometer ? texts.galvanometerTexts
                                                                  : texts.ammeterTexts;
    const std::string name = meterName(meter.id);

    int step = 0;
    if (meter.energised == 1) {
        MeterVerdict verdict = classifyMeterReading(meter.kind, reading, fullScale);
        step = verdict.needleStep;
        if (hintFlag == 1) groupTexts += BLANKS + name + verdict.text;
    } else {
        reading = 0;
        if (hintFlag == 1 && componentHasWire(meter.id) == 1)
            groupTexts += BLANKS + name + "某端空接或者与无效电路连接。";
    }

    const bool hasDial = meter.kind == "单流计" || meter.kind == "双流表" || meter.kind == "双压表";
    if (hasDial && hintFlag == 1 && drawEnlargedDialRoutine != nullptr) {
        if (meterWindow6Open == 1 && meterWindow6Id == meter.id)
            drawEnlargedDialRoutine(1, meter.kind, fullScale, reading);
        else if (meterWindow9Open == 1 && meterWindow9Id == meter.id)
            drawEnlargedDialRoutine(2, meter.kind, fullScale, reading);
    }
    return step;
}

namespace {

// What the multimeter measures at a range-switch position, and the full
// scale of the voltage and current ranges.
enum class Measures { nothing, resistance, voltage, current };

Measures measuresAt(int state) {
    if (state >= 2 && state <= 6) return Measures::resistance;
    if (state >= 12 && state <= 16) return Measures::voltage;
    if (state >= 17 && state <= 20) return Measures::current;
    return Measures::nothing;
}

double fullScaleAt(int state) {
    static const double VOLTS[] = {500, 250, 50, 10, 2.5};
    static const double AMPERES[] = {0.001, 0.01, 0.1, 1};
    if (state >= 12 && state <= 16) return VOLTS[state - 12];
    if (state >= 17 && state <= 20) return AMPERES[state - 17];
    return 0;
}

// Scale centre of the ohm ranges 2 to 6.
double scaleCentreAt(int state) {
    static const double OHMS[] = {200000, 20000, 2000, 200, 20};
    return OHMS[state - 2];
}

}  // namespace

std::string multimeterReadingText(const ComponentRecord& m) {
    const Measures measures = measuresAt(m.state);
    if (m.energised == 1) {
        const double F = fullScaleAt(m.state);
        switch (measures) {
        case Measures::nothing:
            return "";
        case Measures::resistance:
            if (nearNotMeasured(m.resistanceReading))
                return "   多用表1两表笔之间元件的实际电阻为无穷大";
            return "   多用表1两表笔之间元件的实际电阻为：" + realToText(m.resistanceReading) + "欧姆";
        case Measures::voltage:
            if (m.voltageReading < -REAL_TOLERANCE)
                return "   多用表1负极电势大于正极电势，无法测出电压值！";
            if (exceeds(m.voltageReading, F)) return "   多用表1两端电压超出了当前档位测量范围！";
            return "   多用表1两端实际电压为" + realToText(m.voltageReading) + "伏特";
        case Measures::current:
            if (m.currentReading < -REAL_TOLERANCE)
                return "   多用表1的电流方向与默认方向相反，无法测出电流值！";
            if (exceeds(m.currentReading, F) || nearNotMeasured(m.currentReading))
                return "   多用表1实际电流超出了当前档位测量范围！";
            return "   多用表1实际电流为" + realToText(m.currentReading) + "安培";
        }
    }
    if (m.energised == 0 && componentHasWire(MULTIMETER_ID) == 1) {
        if (measures == Measures::voltage || measures == Measures::current)
            return "   多用表1某端空接或者与无效电路连接。";
        if (measures == Measures::resistance) return "   多用表1某端空接。";
    }
    return "";
}

int meterSlot(const std::string& kind) {
    if (kind == "单流计") return 18;
    if (kind == "单流表") return 19;
    if (kind == "单压表") return 20;
    if (kind == "双流表") return 21;
    if (kind == "双压表") return 22;
    return 0;
}

double multimeterNeedleAngle(const ComponentRecord& m) {
    double deflection = 0;
    switch (measuresAt(m.state)) {
    case Measures::resistance: {
        const double centre = scaleCentreAt(m.state);
        const double fraction =
            nearNotMeasured(m.resistanceReading) ? 0 : centre / (m.resistanceReading + centre);
        deflection = m.resistance * fraction;
        break;
    }
    case Measures::voltage:
        deflection = m.voltageReading / fullScaleAt(m.state) * 90;
        break;
    case Measures::current:
        deflection = m.currentReading / fullScaleAt(m.state) * 90;
        break;
    case Measures::nothing:
        break;
    }
    double angle = m.voltage + deflection;
    if (angle - 219 < -REAL_TOLERANCE)
        angle = 219;
    else if (angle - 321 > REAL_TOLERANCE)
        angle = 321;
    return angle;
}

Segment needleSegment(double angle, int px, int py, int length, int cover) {
    const double r = angle * 3.1415926535 / 180;
    Segment s;
    s.x2 = static_cast<int>(std::cos(r) * length + px);
    s.y2 = static_cast<int>(std::sin(r) * length + py);
    s.x1 = static_cast<int>(px - cover / std::tan(r));
    s.y1 = py - cover;
    return s;
}

}  // namespace tess
