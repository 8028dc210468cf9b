// The numbers on the faces whose full scale the settings panel sets: the
// carried pictures of the galvanometer, the single-range ammeter and
// voltmeter and the galvanometer's enlarged dial hold the scale and its
// ticks only, and the numbers are lettered from the full scale on every
// drawing, in the pictures' own stroke alphabet, size and colour.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "bench/bench.hpp"

namespace tess {

namespace {

constexpr ui::Colour FACE_INK = ui::rgb(20, 20, 20);

// Where a share of the scale (0 at its left end, 1 at its right end) lies
// on a face, and how big its numbers are.
struct FaceGeometry {
    virtual ~FaceGeometry() = default;
    virtual void place(double share, double& x, double& y) const = 0;
    int numberSize = 0;
};

// The bench bodies: the numbers stand on the arc of radius 91 around
// (100, 102), in the directions of the needle tips.
struct BenchFace : FaceGeometry {
    BenchFace() { numberSize = 9; }
    static double tipAngle(int step) {
        const Segment& row = needleSegmentTable[step + 2];
        return std::atan2(row.y2 - 102.0, row.x2 - 100.0);
    }
    void place(double share, double& x, double& y) const override {
        const double step = std::clamp(share, 0.0, 1.0) * 60;
        const int below = std::min(59, static_cast<int>(std::floor(step)));
        const double angle = tipAngle(below) + (tipAngle(below + 1) - tipAngle(below)) * (step - below);
        x = 100 + 91 * std::cos(angle);
        y = 102 + 91 * std::sin(angle);
    }
};

// The enlarged dial: the numbers stand 232 pixels from the needle's pivot
// (227, 273), the scale running from 220.6 to 319.6 degrees.
struct DialFace : FaceGeometry {
    DialFace() { numberSize = 19; }
    void place(double share, double& x, double& y) const override {
        const double angle = (220.6 + 99 * share) * 3.1415926535 / 180;
        x = 227 + 232 * std::cos(angle);
        y = 273 + 232 * std::sin(angle);
    }
};

// The unit the numbers count in: the one in which the full scale is 1 or
// more and below 1000, so that small full scales read in whole numbers of
// milli- or microamperes; never above the base unit.
double unitOf(double fullScale, std::string& prefix) {
    if (fullScale >= 1) {
        prefix = "";
        return 1;
    }
    if (fullScale >= 1e-3) {
        prefix = "m";
        return 1e-3;
    }
    prefix = "μ";
    return 1e-6;
}

// A number as the face shows it: `decimals` places, trailing zeros dropped.
std::string numberText(double value, int decimals) {
    char text[64];
    if (value >= 1e6)
        std::snprintf(text, sizeof text, "%.3g", value);
    else
        std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 9), value);
    std::string s = text;
    if (s.find('.') != std::string::npos && s.find('e') == std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

int decimalsForDigits(double value, int significant) {
    return significant - 1 - static_cast<int>(std::floor(std::log10(value)));
}

// Whether two numbers' lettering comes closer than 0.4 of their size.
bool collide(const FaceNumber& a, const FaceNumber& b, int size) {
    const double stroke = ui::letteringStroke(size, true);
    const double height = ui::letteringCapHeight(size) + stroke;
    const double gap = 0.4 * size;
    const double halfWidths =
        (ui::letteredWidth(a.text, size, true) + ui::letteredWidth(b.text, size, true)) / 2 + stroke;
    return std::fabs(a.x - b.x) < halfWidths + gap && std::fabs(a.y - b.y) < height + gap;
}

// A round step between the numbers: 1, 2, 2.5 or 5 times a power of ten.
struct Step {
    double size;
    int decimals;  // of its multiples' numbers
    bool even;     // the full scale is a whole number of steps
};

// The steps that leave one to six steps to the full scale. A step of 2.5
// only where it divides the full scale. Tried in this order: steps that
// divide the full scale before the others, whole numbers before fractions,
// small steps before large ones.
std::vector<Step> roundSteps(double full) {
    std::vector<Step> steps;
    const int top = static_cast<int>(std::floor(std::log10(full)));
    for (int power = top - 2; power <= top; ++power) {
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const double size = m * std::pow(10.0, power);
            if (full / size > 6 || size >= full * (1 - 1e-9)) continue;
            const bool even = std::fabs(full / size - std::round(full / size)) < 1e-6;
            if (m == 2.5 && !even) continue;
            steps.push_back({size, std::max(0, -power) + (m == 2.5 && power <= 0 ? 1 : 0), even});
        }
    }
    std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        return std::make_tuple(!a.even, a.decimals > 0, a.size) < std::make_tuple(!b.even, b.decimals > 0, b.size);
    });
    return steps;
}

// One side of a scale: its 0 stands at share `zero`, its full scale at share
// `end`; `sign` is -1 left of a galvanometer's zero.
struct Side {
    double zero;
    double end;
    double sign;
};

// The numbers of each side of the scale after its 0: the multiples of the
// first round step whose numbers stand clear of each other, of the 0 and of
// the full scale's number. Where the full scale is no multiple of the step,
// a multiple that would crowd its number is left out. Every side takes the
// same step and the same multiples, so that a galvanometer's two sides
// mirror each other. With no such step, the full scale alone.
std::vector<std::vector<FaceNumber>> sideNumbers(const FaceGeometry& face, double fullScale, double unit,
                                                 const std::vector<Side>& sides) {
    const double full = fullScale / unit;
    const std::string fullText = numberText(full, decimalsForDigits(full, 3));
    auto number = [&](const Side& side, double value, const std::string& text) {
        FaceNumber n{text, side.sign * value * unit, 0, 0};
        face.place(side.zero + (side.end - side.zero) * value / full, n.x, n.y);
        return n;
    };
    for (const Step& step : roundSteps(full)) {
        std::vector<std::vector<FaceNumber>> numbers;
        for (const Side& side : sides) numbers.push_back({number(side, 0, "0")});
        for (int k = 1; k * step.size < full * (1 - 1e-9); ++k) {
            const double value = k * step.size;
            const std::string text = numberText(value, step.decimals);
            bool keep = step.even || text != fullText;
            for (const Side& side : sides)
                keep = keep && (step.even || !collide(number(side, value, text), number(side, full, fullText),
                                                      face.numberSize));
            if (!keep) continue;
            for (size_t s = 0; s < sides.size(); ++s) numbers[s].push_back(number(sides[s], value, text));
        }
        bool clear = true;
        for (size_t s = 0; s < sides.size(); ++s) {
            numbers[s].push_back(number(sides[s], full, fullText));
            for (size_t i = 1; i < numbers[s].size(); ++i)
                clear = clear && !collide(numbers[s][i - 1], numbers[s][i], face.numberSize);
            numbers[s].erase(numbers[s].begin());
        }
        if (clear) return numbers;
    }
    std::vector<std::vector<FaceNumber>> alone;
    for (const Side& side : sides) alone.push_back({number(side, full, fullText)});
    return alone;
}

bool hasScale(double fullScale) { return fullScale > 0 && std::isfinite(fullScale); }

FaceLettering numbersFor(const std::string& kind, double fullScale, const FaceGeometry& face) {
    FaceLettering lettering;
    lettering.numberSize = face.numberSize;
    std::string prefix;
    const double unit = unitOf(fullScale, prefix);
    FaceNumber zero{"0", 0, 0, 0};
    if (kind == "单流计") {
        face.place(0.5, zero.x, zero.y);
        const auto sides = sideNumbers(face, fullScale, unit, {{0.5, 0, -1}, {0.5, 1, 1}});
        lettering.numbers.assign(sides[0].rbegin(), sides[0].rend());
        lettering.numbers.push_back(zero);
        for (const FaceNumber& n : sides[1]) lettering.numbers.push_back(n);
        lettering.unit = prefix + "A";
    } else {
        face.place(0, zero.x, zero.y);
        lettering.numbers.push_back(zero);
        const auto sides = sideNumbers(face, fullScale, unit, {{0, 1, 1}});
        for (const FaceNumber& n : sides[0]) lettering.numbers.push_back(n);
        lettering.unit = prefix;
    }
    return lettering;
}

FaceLettering newBenchFaceLettering(const std::string& kind, double fullScale) {
    FaceLettering lettering = numbersFor(kind, fullScale, BenchFace());
    if (lettering.unit.empty()) return lettering;
    if (kind == "单流计") {
        // In the window's corner beside the full scale's number.
        lettering.unitSize = 9;
        lettering.unitX = 160;
        lettering.unitY = 30;
    } else {
        // The prefix in front of the face's own A or V, as one word with it.
        lettering.unitSize = 13;
        const double letterWidth = ui::letteredWidth(kind == "单流表" ? "A" : "V", 13, true);
        const double gap = ui::letteringCapHeight(13) * 0.16 + ui::letteringStroke(13, true);
        lettering.unitX = 100 - letterWidth / 2 - gap - ui::letteredWidth(lettering.unit, 13, true) / 2;
        lettering.unitY = 46;
    }
    return lettering;
}

FaceLettering newDialFaceLettering(const std::string& kind, double fullScale) {
    FaceLettering lettering = numbersFor(kind, fullScale, DialFace());
    if (!lettering.unit.empty()) {
        // Where the other faces name their ranges.
        lettering.unitSize = 15;
        lettering.unitX = 404;
        lettering.unitY = 40;
    }
    return lettering;
}

// The faces are drawn on every redraw with the few full scales in use: their
// lettering is worked out once.
const FaceLettering& remembered(const std::string& kind, double fullScale, bool dial) {
    static std::map<std::tuple<std::string, double, bool>, FaceLettering> letterings;
    const auto key = std::make_tuple(kind, fullScale, dial);
    auto found = letterings.find(key);
    if (found == letterings.end()) {
        if (letterings.size() > 256) letterings.clear();
        const FaceLettering made = dial ? newDialFaceLettering(kind, fullScale) : newBenchFaceLettering(kind, fullScale);
        found = letterings.emplace(key, made).first;
    }
    return found->second;
}

}  // namespace

bool hasLetteredFace(const std::string& kind) { return kind == "单流计" || kind == "单流表" || kind == "单压表"; }

FaceLettering benchFaceLettering(const std::string& kind, double fullScale) {
    if (!hasLetteredFace(kind) || !hasScale(fullScale)) return {};
    return remembered(kind, fullScale, false);
}

FaceLettering dialFaceLettering(const std::string& kind, double fullScale) {
    if (kind != "单流计" || !hasScale(fullScale)) return {};
    return remembered(kind, fullScale, true);
}

void drawFaceLettering(ui::Canvas& canvas, const FaceLettering& lettering, int x, int y) {
    for (const FaceNumber& n : lettering.numbers)
        canvas.letterText(x + n.x, y + n.y, n.text, lettering.numberSize, true, FACE_INK);
    if (!lettering.unit.empty())
        canvas.letterText(x + lettering.unitX, y + lettering.unitY, lettering.unit, lettering.unitSize, true, FACE_INK);
}

}  // namespace tess
