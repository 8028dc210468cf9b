// The bench multimeter: its reading text, needle angle, probe leads and
// drawing.
#include <algorithm>
#include <cmath>

#include "bench/bench.hpp"

namespace tess {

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

const std::string MULTIMETER_ID = "多用表1";

bool nearNotMeasured(double value) { return nearlyEqual(value, NOT_MEASURED); }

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

// π is taken as 3.1415926535, not the more precise std::numbers::pi: with
// that a needle standing exactly at 225, 270 or 315 degrees (the multimeter
// at rest, at mid-scale, at full scale) would start or end a pixel over.
Segment needleSegment(double angle, int px, int py, int length, int cover) {
    const double r = angle * 3.1415926535 / 180;
    Segment s;
    s.x2 = static_cast<int>(std::cos(r) * length + px);
    s.y2 = static_cast<int>(std::sin(r) * length + py);
    s.x1 = static_cast<int>(px - cover / std::tan(r));
    s.y1 = py - cover;
    return s;
}

std::vector<WirePoint> probeLeadPoints(const ComponentRecord& m, int lead) {
    // Lead 1 (red) leaves its socket at (x + 98, y + 211) and is stored for a
    // tip at (x - 1, y + 373); lead 2 (black) leaves at (x + 41, y + 211) and
    // is stored for a tip at (x + 77, y + 370).
    const bool red = lead == 1;
    const Table<int32_t>& path = red ? probeLead1Path : probeLead2Path;
    const int n = red ? probeLead1Count : probeLead2Count;
    const int socketX = m.x + (red ? 98 : 41);
    const int socketY = m.y + 211;
    const int shiftX = red ? m.probe1X - (m.x - 1) : m.probe2X - (m.x + 77);
    const int shiftY = red ? m.probe1Y - (m.y + 373) : m.probe2Y - (m.y + 370);

    // Point i moves by the share (i - 1) / (n - 1) of the tip's shift.
    auto share = [n](int i, int shift) {
        return n > 1 ? roundDown((i - 1) * static_cast<double>(shift) / (n - 1)) : 0;
    };
    std::vector<WirePoint> points;
    points.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 1; i <= n; ++i)
        points.push_back({socketX + path[2 * i - 1] + share(i, shiftX),
                          socketY + path[2 * i] + share(i, shiftY)});
    return points;
}

void drawBenchMultimeter(ui::Canvas& canvas) {
    const ComponentRecord& m = componentTable[multimeterIndex];
    const int x = m.x;
    const int y = m.y;
    if (const ui::Picture* body = slotPicture(componentImages, 32))
        canvas.drawPicture(*body, x, y, 140, 251, ui::DrawMode::Opaque);
    if (const ui::Picture* knob = slotPicture(benchSwitchImages, m.state))
        canvas.drawPicture(*knob, x + 37, y + 126, ui::DrawMode::Opaque);
    if (const ui::Picture* screw = slotPicture(benchScrewImages, m.polarity))
        canvas.drawPicture(*screw, x + 61, y + 88, ui::DrawMode::Opaque);

    canvas.setPenStyle(ui::PenStyle::Solid);
    canvas.setPenWidth(1);
    canvas.setPenColour(ui::RED);
    const Segment needle = needleSegment(multimeterNeedleAngle(m), x + 69, y + 85, 65, 12);
    canvas.line(needle.x1, needle.y1, needle.x2, needle.y2);

    canvas.setPenColour(ui::BLACK);
    canvas.setPenWidth(wireWidth);
    drawPath(canvas, probeLeadPoints(m, 2));
    if (const ui::Picture* black = slotPicture(benchMultimeterImages, 1))
        canvas.drawPicture(*black, m.probe2X - 80, m.probe2Y - 80, ui::DrawMode::WhiteTransparent);

    canvas.setPenColour(ui::RED);
    canvas.setPenWidth(wireWidth);
    drawPath(canvas, probeLeadPoints(m, 1));
    if (const ui::Picture* red = slotPicture(benchMultimeterImages, 2))
        canvas.drawPicture(*red, m.probe1X, m.probe1Y - 80, ui::DrawMode::WhiteTransparent);
}

}  // namespace tess
