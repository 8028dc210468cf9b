// The scales drawn on the faces whose full scale the settings panel sets:
// at every full scale the panel takes, a student reads the needle off ticks
// of round values and numbers that stand clear on their long ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "bench/bench.hpp"
#include "resources/resources.hpp"
#include "tests/bench/plain_pictures.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

using testing::gbkToUtf8;

struct Face {
    const char* kind;
    double fullScale;
};

std::string what(const Face& f, bool dial, double reading = 0) {
    std::ostringstream s;
    s << gbkToUtf8(f.kind) << (dial ? " dial" : " bench") << " full scale " << f.fullScale << " reading " << reading;
    return s.str();
}

// The scales' arcs are drawn about these centres.
struct Point {
    double x;
    double y;
};
constexpr Point BENCH_CENTRE{100, 102};
constexpr Point DIAL_CENTRE{DIAL_PIVOT_X, DIAL_PIVOT_Y};
double directionFrom(Point centre, double x, double y) { return std::atan2(y - centre.y, x - centre.x); }

FaceScale scaleOf(const Face& f, bool dial) {
    return dial ? dialFaceScale(f.kind, f.fullScale) : benchFaceScale(f.kind, f.fullScale);
}

// The ink box of a lettered text around its centre; the μ's tail reaches
// below the line.
struct Box {
    double left, top, right, bottom;
};
Box boxOf(double x, double y, const std::string& text, int size) {
    const double stroke = ui::letteringStroke(size, true);
    const double halfWidth = ui::letteredWidth(text, size, true) / 2 + stroke / 2;
    const double cap = ui::letteringCapHeight(size);
    const double tail = text.find("μ") != std::string::npos ? 0.26 * cap : 0;
    return {x - halfWidth, y - cap / 2 - stroke / 2, x + halfWidth, y + cap / 2 + tail + stroke / 2};
}
double distance(const Box& a, const Box& b) {
    const double dx = std::max({0.0, b.left - a.right, a.left - b.right});
    const double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
    return std::hypot(dx, dy);
}
// From a tick's ink (its stroke, half its width either side) to a box.
double distance(const FaceTick& t, const Box& b) {
    double nearest = INFINITY;
    for (int i = 0; i <= 40; ++i) {
        const double x = t.x1 + (t.x2 - t.x1) * i / 40;
        const double y = t.y1 + (t.y2 - t.y1) * i / 40;
        nearest = std::min(nearest, distance(Box{x, y, x, y}, b));
    }
    return nearest - t.width / 2;
}

// What a number's text says, in the unit the face names.
double valueOfText(const std::string& text, const std::string& unit) {
    const double number = std::stod(text);
    if (unit.rfind("m", 0) == 0) return number * 1e-3;
    if (unit.rfind("μ", 0) == 0) return number * 1e-6;
    return number;
}

bool multipleOf(double value, double step) { return std::fabs(value / step - std::round(value / step)) < 1e-6; }

// The round steps of printed meters' scales, m times a power of ten, and the
// minor ticks each divides into: the finer count where its ticks stand
// apart, else the coarser (a step of 1, 2 or 5 into halves where even five
// crowd).
struct StepKind {
    double mantissa;
    int fine;
    int coarse;
    bool plain() const { return mantissa == 1 || mantissa == 2 || mantissa == 5; }
};
constexpr StepKind STEP_KINDS[] = {{1, 10, 5}, {1.5, 15, 3}, {2, 10, 5}, {2.5, 5, 5}, {3, 6, 3},
                                   {4, 8, 4},  {5, 10, 5},   {6, 12, 6}, {8, 8, 4}};
const StepKind* kindOfStep(double step) {
    const double m = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    for (const StepKind& k : STEP_KINDS)
        if (std::fabs(m - k.mantissa) < 1e-9) return &k;
    return nullptr;
}
// Every round step that leaves one to ten multiples below the full scale.
std::vector<double> roundStepsBelow(double fullScale) {
    std::vector<double> steps;
    for (int power = -8; power <= 3; ++power)
        for (const StepKind& k : STEP_KINDS) {
            const double step = k.mantissa * std::pow(10.0, power);
            if (step < fullScale * (1 - 1e-9) && fullScale / step <= 11 + 1e-9) steps.push_back(step);
        }
    return steps;
}
// The middle ticks of a step of `count` minor ticks: every nth (0: none).
int middleEvery(int count) {
    switch (count) {
    case 6: return 3;
    case 8: return 4;
    case 10: return 5;
    case 12: return 6;
    case 15: return 5;
    default: return 0;
    }
}

// The least room, bench and dial, between two lettered texts, between a
// text and the face's own marks, and between a text and a tick; between
// two minor ticks along the arc of their outer ends, at that arc's radius.
const double TEXT_GAP[2] = {3.5, 7};
const double MARK_GAP[2] = {3.5, 4};
const double TICK_GAP[2] = {1, 2};
const double TICK_ROOM[2] = {2.3, 5};
const double MINOR_TICK_RADIUS[2] = {84.6, 208};

// The marks the carried faces letter themselves: the galvanometer's minus
// and plus signs and its G, the ammeter's A and the voltmeter's V.
std::vector<Box> faceMarks(const std::string& kind, bool dial) {
    if (dial) {
        const double minus = radians(dialScaleAngle(0) - 7);
        const double plus = radians(dialScaleAngle(1) + 7);
        return {boxOf(DIAL_PIVOT_X + 232 * std::cos(minus), DIAL_PIVOT_Y + 232 * std::sin(minus), "−", 22),
                boxOf(DIAL_PIVOT_X + 232 * std::cos(plus), DIAL_PIVOT_Y + 232 * std::sin(plus), "+", 22),
                boxOf(227, 150, "G", 40)};
    }
    if (kind == "单流计") return {boxOf(44, 44, "−", 12), boxOf(158, 44, "+", 12), boxOf(100, 46, "G", 13)};
    return {boxOf(100, 46, kind == "单流表" ? "A" : "V", 13)};
}

// What the face could have drawn with another step, judged as strictly as
// the faces judge it (a hair more, so that rounding never decides): its
// numbers apart along one axis by the gap, its minor ticks by their room.
class OtherSteps {
public:
    OtherSteps(const Face& f, bool dial, const FaceScale& s) : f_(f), dial_(dial), s_(s) {
        const double F = f.fullScale;
        unit_ = F >= 1 ? 1 : F >= 1e-3 ? 1e-3 : 1e-6;
        signs_ = std::string(f.kind) == "单流计" ? std::vector<double>{-1, 1} : std::vector<double>{1};
    }

    // Whether minor ticks `minor` apart stand apart from 0 to the full scale.
    bool ticksStandApart(double minor) const {
        for (double sign : signs_) {
            double previous = direction(0);
            for (int j = 1; j * minor <= f_.fullScale * (1 + 1e-9); ++j) {
                const double next = direction(sign * j * minor);
                if (std::fabs(next - previous) * MINOR_TICK_RADIUS[dial_] < TICK_ROOM[dial_] + 0.01) return false;
                previous = next;
            }
        }
        return true;
    }

    // Whether the step's ticks could stand apart, in the fewest it may be
    // divided into, and 0, its first `count` multiples and the full scale
    // numbered would stand clear of each other and of the unit.
    bool fits(double step, int count) const {
        const Box unit = boxOf(s_.unitX, s_.unitY, s_.unit, s_.unitSize);
        for (double sign : signs_) {
            std::vector<Box> row{box(0, "0")};
            for (int k = 1; k <= count; ++k) {
                std::ostringstream text;
                text << k * step / unit_;
                row.push_back(box(sign * k * step, text.str()));
            }
            row.push_back(box(sign * f_.fullScale, s_.numbers.back().text));
            for (size_t i = 0; i < row.size(); ++i)
                if ((i > 0 && !apart(row[i - 1], row[i])) || (!s_.unit.empty() && !apart(row[i], unit))) return false;
        }
        const StepKind& kind = *kindOfStep(step);
        return ticksStandApart(step / (kind.plain() ? 2 : kind.coarse));
    }

    // The first round step (as text, in the face's unit) that fits with
    // every multiple numbered: an even one, or with `uneven` any; "" where
    // none does.
    std::string everyMultipleFits(bool uneven) const {
        for (double step : roundStepsBelow(f_.fullScale)) {
            if (!uneven && !multipleOf(f_.fullScale, step)) continue;
            if (fits(step, static_cast<int>(std::ceil(f_.fullScale / step - 1e-6)) - 1)) return textOf(step);
        }
        return "";
    }

    // The room between the ticks of a value and of the full scale, along the
    // minor ticks' outer ends, on the half where it is least.
    double roomToFullScale(double value) const {
        double room = INFINITY;
        for (double sign : signs_)
            room = std::min(room, std::fabs(direction(sign * value) - direction(sign * f_.fullScale)) *
                                      MINOR_TICK_RADIUS[dial_]);
        return room;
    }

    // The first round step whose first multiple alone fits between 0 and the
    // full scale, or "".
    std::string oneNumberFits() const {
        for (double step : roundStepsBelow(f_.fullScale))
            if (fits(step, 1)) return textOf(step);
        return "";
    }

private:
    double direction(double value) const {
        const FaceNumber n = placeFaceNumber(f_.kind, f_.fullScale, dial_, value, "");
        return directionFrom(dial_ ? DIAL_CENTRE : BENCH_CENTRE, n.x, n.y);
    }
    Box box(double value, const std::string& text) const {
        const FaceNumber n = placeFaceNumber(f_.kind, f_.fullScale, dial_, value, text);
        return boxOf(n.x, n.y, text, s_.numberSize);
    }
    bool apart(const Box& a, const Box& b) const {
        const double gap = TEXT_GAP[dial_] + 0.01;
        return a.right + gap <= b.left || b.right + gap <= a.left || a.bottom + gap <= b.top || b.bottom + gap <= a.top;
    }
    std::string textOf(double step) const {
        std::ostringstream text;
        text << step / unit_;
        return text.str();
    }

    const Face& f_;
    bool dial_;
    const FaceScale& s_;
    double unit_ = 1;
    std::vector<double> signs_;
};

// The first way in which a face's scale does not read like a printed
// meter's, or "".
std::string problemOf(const Face& f, bool dial) {
    const FaceScale s = scaleOf(f, dial);
    const double F = f.fullScale;
    const double near = F * 1e-9;
    const bool galvanometer = std::string(f.kind) == "单流计";
    const Point centre = dial ? DIAL_CENTRE : BENCH_CENTRE;

    // The unit the numbers count in: a galvanometer names it; an ammeter's or
    // voltmeter's own letter does, with a prefix in front below 1.
    const std::string prefix = F >= 1 ? "" : F >= 1e-3 ? "m" : "μ";
    if (s.unit != (galvanometer ? prefix + "A" : prefix)) return "unit " + gbkToUtf8(s.unit);

    // The steps: a round numbered step divided into minor ticks of round
    // values, the finer division where its ticks stand apart.
    const OtherSteps others(f, dial, s);
    const StepKind* kind = kindOfStep(s.step);
    if (kind == nullptr) return "step " + std::to_string(s.step);
    const int minors = static_cast<int>(std::lround(s.step / s.minorStep));
    if (std::fabs(s.step / s.minorStep - minors) > 1e-9 ||
        (minors != kind->fine && minors != kind->coarse && !(minors == 2 && kind->plain())))
        return "ticks per step " + std::to_string(s.step / s.minorStep);
    if (minors == kind->coarse && kind->fine != kind->coarse && others.ticksStandApart(s.step / kind->fine))
        return "coarse ticks where finer stand apart";
    if (minors == 2 && others.ticksStandApart(s.step / kind->coarse)) return "halves where coarser ticks stand apart";

    // Numbers: from 0 (a galvanometer's -F) to F, rising from left to right,
    // each saying its value, each over a long tick at its value.
    const std::vector<FaceNumber>& n = s.numbers;
    if (n.size() < (galvanometer ? 3u : 2u)) return "too few numbers";
    if (std::fabs(n.front().value - (galvanometer ? -F : 0)) > near || std::fabs(n.back().value - F) > near)
        return "ends " + n.front().text + " " + n.back().text;
    for (size_t i = 0; i < n.size(); ++i) {
        const std::string text = gbkToUtf8(n[i].text);
        if (std::fabs(valueOfText(n[i].text, s.unit) - std::fabs(n[i].value)) > near) return "text " + text;
        if (i > 0 && (n[i].value <= n[i - 1].value ||
                      directionFrom(centre, n[i].x, n[i].y) <= directionFrom(centre, n[i - 1].x, n[i - 1].y)))
            return "order at " + text;
        const auto tick = std::find_if(s.ticks.begin(), s.ticks.end(), [&](const FaceTick& t) {
            return t.rank == 2 && std::fabs(t.value - n[i].value) <= near;
        });
        if (tick == s.ticks.end()) return "no long tick under " + text;
        // The number's centre on the tick's line, beyond its outer end.
        const double dx = tick->x2 - tick->x1;
        const double dy = tick->y2 - tick->y1;
        const double across = ((n[i].x - tick->x1) * dy - (n[i].y - tick->y1) * dx) / std::hypot(dx, dy);
        const double along = (n[i].x - tick->x2) * dx + (n[i].y - tick->y2) * dy;
        if (std::fabs(across) > 0.5 || along <= 0) return "off its tick " + text;
    }
    // On each side of 0: the multiples of the step in turn, then F. The
    // numbers step evenly to F, unless no even step fits; then every multiple
    // is numbered and F ends a shorter last step, unless no step fits so;
    // then the last multiples give way to F's number, their long ticks
    // standing unnumbered (but for one within two tick rooms of F's, whose
    // tick is a minor one or gives way to F's, below). At least one number
    // between 0 and F wherever one fits.
    const auto zero = std::find_if(n.begin(), n.end(), [&](const FaceNumber& x) { return std::fabs(x.value) <= near; });
    if (zero == n.end() || (galvanometer && zero - n.begin() != static_cast<long>(n.size()) / 2))
        return "zero not in its place";
    const std::vector<FaceNumber> side(zero + 1, n.end());
    for (size_t k = 0; k + 1 < side.size(); ++k)
        if (std::fabs(side[k].value - (k + 1) * s.step) > near) return "uneven at " + gbkToUtf8(side[k].text);
    const bool everyMultiple = side.size() == static_cast<size_t>(std::ceil(F / s.step - 1e-6));
    if (!everyMultiple || !multipleOf(F, s.step)) {
        if (const std::string even = others.everyMultipleFits(false); !even.empty())
            return "uneven where a step of " + even + " fits";
    }
    if (!everyMultiple) {
        if (const std::string any = others.everyMultipleFits(true); !any.empty())
            return "multiples unnumbered where a step of " + any + " numbers them all";
    }
    if (side.size() < 2) {
        if (const std::string room = others.oneNumberFits(); !room.empty()) return "room for " + room;
    }
    for (double v = side.size() * s.step; v < F - near; v += s.step) {
        if (others.roomToFullScale(v) < 2 * TICK_ROOM[dial] + 0.01) continue;
        if (std::none_of(s.ticks.begin(), s.ticks.end(),
                         [&](const FaceTick& t) { return t.rank == 2 && std::fabs(t.value - v) <= near; }))
            return "no long tick for the unnumbered " + std::to_string(v);
    }
    if (galvanometer)
        for (size_t i = 0; i < n.size(); ++i)
            if (n[i].text != n[n.size() - 1 - i].text || std::fabs(n[i].value + n[n.size() - 1 - i].value) > near)
                return "halves not mirrored";

    // Ticks: in order, each a whole number of minor steps (F's tick apart),
    // long on whole steps, middle on half steps of ten, standing apart; each
    // whole step between two long ticks divided evenly. Elsewhere a long or
    // middle tick has a minor tick between it and the next long one: a whole
    // or half step within two tick rooms of F's tick (on either half) has a
    // minor one, lest the two read as one doubled line. A galvanometer's
    // halves mirror tick for tick.
    const std::vector<FaceTick>& t = s.ticks;
    if (galvanometer)
        for (size_t i = 0; i < t.size(); ++i) {
            const FaceTick& mirror = t[t.size() - 1 - i];
            if (std::fabs(t[i].value + mirror.value) > near || t[i].rank != mirror.rank)
                return "halves ticked differently at " + std::to_string(t[i].value);
        }
    for (size_t i = 0; i < t.size(); ++i) {
        const bool end = std::fabs(std::fabs(t[i].value) - F) <= near;
        if (i > 0 && t[i].value <= t[i - 1].value) return "ticks out of order";
        if (end) {
            if (t[i].rank != 2) return "full scale's tick not long";
            continue;
        }
        if (!multipleOf(t[i].value, s.minorStep)) return "tick off the minor steps at " + std::to_string(t[i].value);
        const int middle = middleEvery(minors);
        int rank = 0;
        if (multipleOf(t[i].value, s.step))
            rank = 2;
        else if (middle > 0 && multipleOf(t[i].value, s.minorStep * middle))
            rank = 1;
        if (rank > 0) {
            // Judged as strictly as the faces judge, a hair either way.
            const double room = others.roomToFullScale(std::fabs(t[i].value));
            if (t[i].rank > 0 && room < 2 * TICK_ROOM[dial] - 0.01)
                return "tick doubling the full scale's at " + std::to_string(t[i].value);
            if (t[i].rank == 0 && room < 2 * TICK_ROOM[dial] + 0.01) rank = 0;
        }
        if (t[i].rank != rank) return "rank of tick " + std::to_string(t[i].value);
    }
    for (size_t i = 1; i < t.size(); ++i)
        if (std::hypot(t[i].x2 - t[i - 1].x2, t[i].y2 - t[i - 1].y2) < (dial ? 4 : 2))
            return "ticks crowd at " + std::to_string(t[i].value);
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].rank != 2) continue;
        size_t j = i + 1;
        while (j < t.size() && t[j].rank != 2) ++j;
        if (j < t.size() && std::fabs(t[j].value - t[i].value - s.step) <= near &&
            static_cast<int>(j - i) != minors)
            return "step not divided evenly after " + std::to_string(t[i].value);
    }

    // Texts: apart from each other and from every tick by a measured gap
    // (and clear of the frame, as drawn: WindowFrame).
    const double textGap = TEXT_GAP[dial];
    const double tickGap = TICK_GAP[dial];
    std::vector<std::pair<std::string, Box>> texts;
    for (const FaceNumber& x : n) texts.emplace_back(x.text, boxOf(x.x, x.y, x.text, s.numberSize));
    texts.emplace_back(s.unit, boxOf(s.unitX, s.unitY, s.unit, s.unitSize));
    if (s.unit.empty()) texts.pop_back();
    for (size_t i = 0; i < texts.size(); ++i) {
        const Box& b = texts[i].second;
        const std::string text = gbkToUtf8(texts[i].first);
        for (size_t j = i + 1; j < texts.size(); ++j)
            if (distance(b, texts[j].second) < textGap) return "touching: " + text + " " + gbkToUtf8(texts[j].first);
        for (const FaceTick& tick : t)
            if (distance(tick, b) < tickGap) return "touching a tick: " + text;
        // The unit is set beside the face's own letters; the numbers stand
        // apart from them.
        for (const Box& mark : faceMarks(f.kind, dial))
            if (i < n.size() && distance(mark, b) < MARK_GAP[dial]) return "touching the face's lettering: " + text;
    }
    return "";
}

// Every full scale of three significant digits from `low` to `high`.
std::vector<double> threeDigitScales(double low, double high) {
    std::vector<double> scales;
    for (int power = -8; power <= 3; ++power)
        for (int digits = 100; digits <= 999; ++digits) {
            const double v = power < 0 ? digits / std::pow(10.0, -power) : digits * std::pow(10.0, power);
            if (v >= low * (1 - 1e-12) && v <= high * (1 + 1e-12)) scales.push_back(v);
        }
    return scales;
}

// The panel's ranges; the galvanometer on its bench body and its dial.
const struct PanelRange {
    const char* kind;
    double low, high;
    bool dial;
    size_t count;
    const char* name;
} PANEL_RANGES[] = {
    {"单流计", 0.00001, 0.1, false, 3601, "GalvanometerBench"},
    {"单流计", 0.00001, 0.1, true, 3601, "GalvanometerDial"},
    {"单流表", 0.01, 10, false, 2701, "AmmeterBench"},
    {"单压表", 0.1, 250, false, 2851, "VoltmeterBench"},
};
// A range by its name in the tests' names, not by its bytes.
void PrintTo(const PanelRange& r, std::ostream* os) { *os << r.name; }

// The frame of a carried face's scale window, measured from the picture's
// pixels: the window's ground is every pixel reached from a point above the
// scale through neighbours at most 6 levels apart in every channel (its
// shading changes less from pixel to pixel, the edge of any ink more); the
// frame is every other pixel joined to the picture's edge (the window's
// frame, the case around it, the needle's cover), not the marks and the arc
// that stand in the window. A scale is judged by its own ink, drawn onto a
// blank canvas of the picture's size: on the frame and next to it (across
// or corner to corner) every pixel stays within 2 levels of blank in every
// channel (under 1 % of the ink's coverage), a clear pixel between the
// frame and any tick or number.
class WindowFrame {
public:
    struct Pixel {
        int x;
        int y;
    };

    WindowFrame(const std::string& kind, bool dial) {
        initResources();
        const ui::Picture picture =
            ui::loadPicture(dial ? DIAL_FACE_IMAGE_PATHS[0] : COMPONENT_IMAGE_PATHS[meterSlot(kind) - 1]);
        if (!picture.loaded()) return;
        ui::Canvas bare(picture.width(), picture.height());
        bare.drawPicture(picture, 0, 0);
        width_ = bare.width();
        height_ = bare.height();
        std::vector<char> ground(static_cast<size_t>(width_ * height_), 0);
        fill(ground, {dial ? Pixel{DIAL_PIVOT_X, 20} : Pixel{100, 12}}, [&](Pixel from, Pixel to) {
            return levelsApart(bare.pixel(from.x, from.y), bare.pixel(to.x, to.y)) <= 6;
        });
        std::vector<char> frame(ground.size(), 0);
        std::vector<Pixel> edge;
        for (int x = 0; x < width_; ++x) edge.insert(edge.end(), {{x, 0}, {x, height_ - 1}});
        for (int y = 0; y < height_; ++y) edge.insert(edge.end(), {{0, y}, {width_ - 1, y}});
        enclosed_ = std::none_of(edge.begin(), edge.end(), [&](Pixel p) { return ground[index(p)] != 0; });
        fill(frame, edge, [&](Pixel, Pixel to) { return ground[index(to)] == 0; });
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                bool next = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        next = next || (inside({x + dx, y + dy}) && frame[index({x + dx, y + dy})] != 0);
                if (next) nearFrame_.push_back({x, y});
            }
    }

    // Whether the picture shows a window closed all round by its frame.
    bool measured() const { return enclosed_; }
    // The frame's pixels and those next to it.
    const std::vector<Pixel>& nearFrame() const { return nearFrame_; }
    // A blank canvas of the picture's size.
    ui::Canvas blank() const { return ui::Canvas(width_, height_); }

    // Those of the pixels that the ink drawn on a blank canvas reaches.
    static std::vector<Pixel> inked(const ui::Canvas& ink, const std::vector<Pixel>& pixels) {
        std::vector<Pixel> reached;
        for (Pixel p : pixels)
            if (levelsApart(ink.pixel(p.x, p.y), ui::WHITE) > 2) reached.push_back(p);
        return reached;
    }

private:
    static int levelsApart(ui::Colour a, ui::Colour b) {
        return std::max({std::abs(ui::redOf(a) - ui::redOf(b)), std::abs(ui::greenOf(a) - ui::greenOf(b)),
                         std::abs(ui::blueOf(a) - ui::blueOf(b))});
    }
    bool inside(Pixel p) const { return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_; }
    size_t index(Pixel p) const { return static_cast<size_t>(p.y * width_ + p.x); }
    // Marks every pixel reached from the seeds through the four neighbours
    // that `joins` lets in.
    template <typename Joins>
    void fill(std::vector<char>& marked, std::vector<Pixel> open, Joins joins) const {
        for (Pixel p : open) marked[index(p)] = 1;
        while (!open.empty()) {
            const Pixel p = open.back();
            open.pop_back();
            for (Pixel q : {Pixel{p.x + 1, p.y}, Pixel{p.x - 1, p.y}, Pixel{p.x, p.y + 1}, Pixel{p.x, p.y - 1}})
                if (inside(q) && marked[index(q)] == 0 && joins(p, q)) {
                    marked[index(q)] = 1;
                    open.push_back(q);
                }
        }
    }

    int width_ = 0;
    int height_ = 0;
    bool enclosed_ = false;
    std::vector<Pixel> nearFrame_;
};

// One panel range a test, so that the ranges are swept side by side.
class FaceScaleSweep : public ::testing::TestWithParam<PanelRange> {
protected:
    static void SetUpTestSuite() { ui::ensureApplication(); }
};

TEST_P(FaceScaleSweep, EveryFullScaleThePanelTakesGetsAScaleThatReadsLikeAPrintedMeter) {
    const PanelRange& r = GetParam();
    const std::vector<double> scales = threeDigitScales(r.low, r.high);
    EXPECT_EQ(scales.size(), r.count);
    // Each scale is drawn onto one canvas, over the ones before: ink only
    // darkens, so a pixel clear of them all is clear of each alone, and one
    // look at the frame judges them all; where they reach it together, each
    // is judged alone there.
    const WindowFrame frame(r.kind, r.dial);
    ASSERT_TRUE(frame.measured());
    ui::Canvas together = frame.blank();
    int failures = 0;
    for (double F : scales) {
        const std::string problem = problemOf({r.kind, F}, r.dial);
        if (!problem.empty() && ++failures <= 8) ADD_FAILURE() << what({r.kind, F}, r.dial) << ": " << problem;
        drawFaceScale(together, scaleOf({r.kind, F}, r.dial), 0, 0);
    }
    const std::vector<WindowFrame::Pixel> reached = WindowFrame::inked(together, frame.nearFrame());
    if (!reached.empty())
        for (double F : scales) {
            ui::Canvas alone = frame.blank();
            drawFaceScale(alone, scaleOf({r.kind, F}, r.dial), 0, 0);
            const std::vector<WindowFrame::Pixel> ink = WindowFrame::inked(alone, reached);
            if (!ink.empty() && ++failures <= 8)
                ADD_FAILURE() << what({r.kind, F}, r.dial) << ": ink at the frame at (" << ink[0].x << ", "
                              << ink[0].y << ")";
        }
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(PanelRanges, FaceScaleSweep, ::testing::ValuesIn(PANEL_RANGES),
                         [](const ::testing::TestParamInfo<PanelRange>& info) { return std::string(info.param.name); });

std::string textsOf(const FaceScale& s) {
    std::string texts;
    for (const FaceNumber& n : s.numbers) texts += (texts.empty() ? "" : " ") + n.text;
    return texts;
}

TEST(FaceScales, RoundFullScalesAreNumberedAsPrintedMetersAre) {
    const struct {
        Face face;
        bool dial;
        const char* texts;
    } cases[] = {
        // Even steps where they stand clear: of 1, 2, 2.5 or 5 ...
        {{"单压表", 3}, false, "0 1 2 3"},
        {{"单压表", 15}, false, "0 5 10 15"},
        {{"单压表", 2.5}, false, "0 0.5 1 1.5 2 2.5"},
        {{"单压表", 10}, false, "0 2 4 6 8 10"},
        {{"单流表", 0.6}, false, "0 200 400 600"},
        {{"单流计", 0.003}, false, "3 2 1 0 1 2 3"},
        {{"单流计", 0.0001}, true, "100 80 60 40 20 0 20 40 60 80 100"},
        // ... of 1.5, 3, 4, 6 or 8 where those divide the full scale ...
        {{"单压表", 12}, false, "0 3 6 9 12"},
        {{"单压表", 1.2}, false, "0 0.3 0.6 0.9 1.2"},
        {{"单压表", 9}, false, "0 3 6 9"},
        {{"单压表", 4.5}, false, "0 1.5 3 4.5"},
        {{"单流计", 0.00003}, false, "30 15 0 15 30"},
        {{"单流计", 0.00012}, true, "120 90 60 30 0 30 60 90 120"},
        // ... and with halves of a step where five ticks would crowd.
        {{"单压表", 7}, false, "0 1 2 3 4 5 6 7"},
        // A shorter last step where no even step stands clear.
        {{"单压表", 250}, false, "0 150 250"},
        {{"单压表", 8.48}, false, "0 3 6 8.48"},
        {{"单压表", 0.37}, false, "0 200 370"},
        {{"单流计", 0.25}, true, "250 200 100 0 100 200 250"},
        // The multiples next to the full scale give way to its number where
        // no step numbers them all clear of it ...
        {{"单压表", 2.01}, false, "0 0.6 1.2 2.01"},
        {{"单流计", 0.0015}, false, "1.5 0.5 0 0.5 1.5"},
        {{"单流计", 0.000065}, false, "65 25 0 25 65"},
        {{"单流计", 0.0000848}, false, "84.8 30 0 30 84.8"},
        // ... and the ends stand alone where no number between stands clear.
        {{"单流计", 0.000279}, false, "279 0 279"},
    };
    for (const auto& c : cases) EXPECT_EQ(textsOf(scaleOf(c.face, c.dial)), c.texts) << what(c.face, c.dial);
}

// Where the needle's tip stands for a reading, on the bench body, relative
// to the picture.
Point benchTip(const std::string& kind, double fullScale, double reading) {
    Segment needle;
    EXPECT_TRUE(meterNeedle(kind, classifyMeterReading(kind, reading, fullScale).needleStep, 0, 0, needle));
    return {static_cast<double>(needle.x2), static_cast<double>(needle.y2)};
}

// Full scales as the panel takes them, round and odd.
const Face FACES[] = {
    {"单压表", 15},     {"单压表", 30},    {"单压表", 3},      {"单压表", 250},     {"单压表", 0.1},
    {"单压表", 7},      {"单压表", 2.345}, {"单压表", 1},      {"单流表", 3},       {"单流表", 0.6},
    {"单流表", 10},     {"单流表", 0.01},  {"单流表", 0.37},   {"单流表", 0.05},    {"单流表", 1.5},
    {"单流计", 0.003},  {"单流计", 0.1},   {"单流计", 0.0001}, {"单流计", 0.00001}, {"单流计", 0.00005},
    {"单流计", 0.0025}, {"单流计", 0.017},
};

TEST(FaceScales, TheNeedleAtATicksValuePointsAtThatTick) {
    for (const Face& f : FACES) {
        for (bool dial : {false, true}) {
            if (dial && std::string(f.kind) != "单流计") continue;
            for (const FaceTick& t : scaleOf(f, dial).ticks) {
                SCOPED_TRACE(what(f, dial, t.value));
                if (dial) {
                    // The dial's needle is a true line from the pivot.
                    const double needle = radians(dialNeedleAngle(f.kind, f.fullScale, t.value));
                    EXPECT_NEAR(std::remainder(needle - directionFrom(DIAL_CENTRE, t.x2, t.y2), 2 * std::numbers::pi),
                                0, 1e-9);
                } else {
                    // The bench needle stands on one of 61 steps whose tips
                    // are whole pixels, about 1.4 pixels apart: its tip
                    // within half a step and the rounding of the tick's line.
                    const Point tip = benchTip(f.kind, f.fullScale, t.value);
                    const double dx = t.x2 - t.x1;
                    const double dy = t.y2 - t.y1;
                    EXPECT_LE(std::fabs(((tip.x - t.x1) * dy - (tip.y - t.y1) * dx) / std::hypot(dx, dy)), 1.5);
                }
            }
        }
    }
}

TEST(FaceScales, TheNumberNearestTheNeedleTipIsTheReading) {
    struct Case {
        Face face;
        double reading;
        bool dial;  // the galvanometer's enlarged dial, not its bench body
    };
    const Case cases[] = {
        {{"单压表", 15}, 10, false},           {{"单压表", 15}, 15, false},         {{"单压表", 30}, 20, false},
        {{"单压表", 30}, 0, false},            {{"单压表", 250}, 150, false},       {{"单压表", 0.1}, 0.05, false},
        {{"单压表", 7}, 6, false},             {{"单压表", 7}, 7, false},           {{"单流表", 3}, 1, false},
        {{"单流表", 3}, 2, false},             {{"单流表", 0.6}, 0.4, false},       {{"单流表", 10}, 4, false},
        {{"单流表", 0.01}, 0.004, false},      {{"单流表", 0.37}, 0.2, false},      {{"单流表", 0.37}, 0.37, false},
        {{"单流计", 0.003}, -0.001, false},    {{"单流计", 0.003}, 0.002, false},   {{"单流计", 0.0001}, 0.00005, false},
        {{"单流计", 0.00001}, -0.00001, false}, {{"单流计", 0.1}, 0.05, false},     {{"单流计", 0.1}, 0, false},
        {{"单流计", 0.00005}, -0.000025, false}, {{"单流计", 0.003}, -0.001, true}, {{"单流计", 0.003}, 0.003, true},
        {{"单流计", 0.0001}, 0.00006, true},   {{"单流计", 0.0001}, -0.0001, true}, {{"单流计", 0.00001}, 0.000004, true},
        {{"单流计", 0.1}, -0.02, true},        {{"单流计", 0.00005}, 0.00003, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(what(c.face, c.dial, c.reading));
        const FaceScale scale = scaleOf(c.face, c.dial);
        Point tip = benchTip(c.face.kind, c.face.fullScale, c.reading);
        if (c.dial) {
            const double r = radians(dialNeedleAngle(c.face.kind, c.face.fullScale, c.reading));
            tip = {DIAL_PIVOT_X + DIAL_NEEDLE_LENGTH * std::cos(r), DIAL_PIVOT_Y + DIAL_NEEDLE_LENGTH * std::sin(r)};
        }
        const FaceNumber& nearest = *std::min_element(
            scale.numbers.begin(), scale.numbers.end(), [&](const FaceNumber& a, const FaceNumber& b) {
                return std::hypot(a.x - tip.x, a.y - tip.y) < std::hypot(b.x - tip.x, b.y - tip.y);
            });
        EXPECT_NEAR(nearest.value, c.reading, c.face.fullScale * 1e-9) << gbkToUtf8(nearest.text);
    }
}

TEST(FaceScales, AFullScaleOverAMillionReadsInPlainDigits) {
    const FaceScale scale = benchFaceScale("单压表", 2e6);
    ASSERT_FALSE(scale.numbers.empty());
    EXPECT_EQ(scale.numbers.back().text, "2000000");
    for (const FaceNumber& n : scale.numbers) EXPECT_EQ(n.text.find_first_not_of("0123456789."), std::string::npos);
}

TEST(FaceScales, DualRangeFacesGetNoneAndFacesWithoutAFullScaleAPlainOne) {
    for (const char* kind : {"双流表", "双压表", "多用表", "电阻"}) {
        EXPECT_EQ(benchFaceScale(kind, 3), FaceScale{}) << gbkToUtf8(kind);
        EXPECT_EQ(dialFaceScale(kind, 3), FaceScale{}) << gbkToUtf8(kind);
    }
    EXPECT_EQ(dialFaceScale("单流表", 3), FaceScale{});
    // A full scale of 0 (one the panel hides), negative or not a number: the
    // ticks of a scale, alike for them all, without numbers or unit.
    for (const char* kind : {"单流表", "单压表", "单流计"}) {
        const FaceScale plain = benchFaceScale(kind, 0);
        EXPECT_GT(plain.ticks.size(), 10u) << gbkToUtf8(kind);
        EXPECT_TRUE(plain.numbers.empty()) << gbkToUtf8(kind);
        EXPECT_TRUE(plain.unit.empty()) << gbkToUtf8(kind);
        for (double scale : {-3.0, std::nan(""), double(INFINITY)})
            EXPECT_EQ(benchFaceScale(kind, scale), plain) << gbkToUtf8(kind) << " " << scale;
    }
    const FaceScale plainDial = dialFaceScale("单流计", 0);
    EXPECT_GT(plainDial.ticks.size(), 10u);
    EXPECT_TRUE(plainDial.numbers.empty());
    EXPECT_TRUE(plainDial.unit.empty());
    EXPECT_EQ(dialFaceScale("单流计", -1), plainDial);
}

// ---------------------------------------------------------------------------
// Drawn on the faces

class FaceDrawing : public ::testing::Test {
protected:
    static constexpr ui::Colour DIAL_BACKGROUND = ui::rgb(250, 245, 230);
    static void SetUpTestSuite() { ui::ensureApplication(); }
    void SetUp() override {
        testing::loadPlainPictures();
        for (long i = 1; i <= 3; ++i) dialFaceImages[i] = testing::plainPicture(451, 232, DIAL_BACKGROUND);
    }
    static bool dark(ui::Colour c) { return ui::redOf(c) < 90 && ui::greenOf(c) < 90 && ui::blueOf(c) < 90; }
    // Whether the face's ink lies within `reach` pixels of the point.
    static bool inkNear(const ui::Canvas& canvas, double x, double y, int reach = 2) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (dark(canvas.pixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy))) return true;
        return false;
    }
    // Whether the scale has ticks and every one is inked at its middle: some
    // pixel there at least half way from the background to the face's ink
    // (a thin antialiased stroke spreads over two pixels).
    static bool ticksInked(const ui::Canvas& canvas, const FaceScale& scale, int x, int y, ui::Colour background) {
        auto sum = [](ui::Colour c) { return ui::redOf(c) + ui::greenOf(c) + ui::blueOf(c); };
        if (scale.ticks.empty()) return false;
        for (const FaceTick& t : scale.ticks) {
            bool inked = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const ui::Colour c = canvas.pixel(static_cast<int>(x + (t.x1 + t.x2) / 2) + dx,
                                                      static_cast<int>(y + (t.y1 + t.y2) / 2) + dy);
                    inked = inked || sum(background) - sum(c) >= (sum(background) - 3 * 20) / 2;
                }
            if (!inked) return false;
        }
        return true;
    }
    // How many pixels of the box differ from the colour.
    static int changedIn(const ui::Canvas& canvas, int left, int top, int right, int bottom, ui::Colour colour) {
        int changed = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) changed += canvas.pixel(x, y) != colour ? 1 : 0;
        return changed;
    }
    static ComponentRecord meterOf(const Face& f, int x, int y) {
        ComponentRecord meter;
        meter.id = std::string("理想") + f.kind;
        meter.kind = f.kind;
        meter.x = x;
        meter.y = y;
        (meter.kind == "单压表" ? meter.ratedVoltage : meter.ratedCurrent) = f.fullScale;
        return meter;
    }
};

TEST_F(FaceDrawing, BenchBodiesAreDrawnWithTheScaleOfTheirFullScale) {
    const int x = 60;
    const int y = 40;
    for (const Face& f : {Face{"单压表", 15}, Face{"单流表", 0.6}, Face{"单流计", 0.0001}}) {
        SCOPED_TRACE(what(f, false));
        ui::Canvas bench(300, 250);
        drawBenchMeter(bench, f.kind, 1000, x, y, f.fullScale);  // no needle
        const FaceScale scale = benchFaceScale(f.kind, f.fullScale);
        EXPECT_TRUE(ticksInked(bench, scale, x, y, testing::slotColour(meterSlot(f.kind))));
        for (const FaceNumber& n : scale.numbers) EXPECT_TRUE(inkNear(bench, x + n.x, y + n.y)) << gbkToUtf8(n.text);
        if (!scale.unit.empty()) {
            EXPECT_TRUE(inkNear(bench, x + scale.unitX, y + scale.unitY));
        }
        // Nothing else: below the scale window the body is plain.
        EXPECT_EQ(changedIn(bench, x, y + 60, x + 177, y + 165, testing::slotColour(meterSlot(f.kind))), 0);
    }
    // A dual-range body carries its own scale: nothing is drawn on it.
    ui::Canvas dual(300, 250);
    drawBenchMeter(dual, "双流表", 1000, x, y, 0.6);
    EXPECT_EQ(changedIn(dual, x, y, x + 177, y + 165, testing::slotColour(21)), 0);
}

TEST_F(FaceDrawing, AMeterWhoseValuesAreHiddenShowsAPlainScaleWhateverItsFullScale) {
    const int x = 60;
    const int y = 40;
    for (const char* kind : {"单压表", "单流表", "单流计"}) {
        SCOPED_TRACE(gbkToUtf8(kind));
        ui::Canvas bare(300, 250);
        drawBenchMeter(bare, kind, 0, x, y, 0);
        EXPECT_TRUE(ticksInked(bare, benchFaceScale(kind, 0), x, y, testing::slotColour(meterSlot(kind))));
        for (double fullScale : {0.00003, 0.6, 15.0}) {
            ComponentRecord meter = meterOf({kind, fullScale}, x, y);
            for (int hidden : {0, 1}) {
                meter.valuesHidden = hidden;
                ui::Canvas bench(300, 250);
                MeterTexts texts;
                drawMeter(bench, meter, 0, texts);
                // Drawn alike in this process: the same pixels as the plain
                // scale when hidden, other pixels when shown.
                int differing = 0;
                for (int py = y; py < y + 165; ++py)
                    for (int px = x; px < x + 177; ++px) differing += bench.pixel(px, py) != bare.pixel(px, py);
                if (hidden == 1)
                    EXPECT_EQ(differing, 0) << fullScale;
                else
                    EXPECT_GT(differing, 0) << fullScale;
            }
        }
    }
    drawEnlargedDial(1, "单流计", 0.00005, 0, false);
    const ui::Canvas& shown = meterWindowCanvas(1);
    EXPECT_TRUE(ticksInked(shown, dialFaceScale("单流计", 0), 0, 0, DIAL_BACKGROUND));
    const FaceScale scale = dialFaceScale("单流计", 0.00005);
    for (const FaceNumber& n : scale.numbers) EXPECT_FALSE(inkNear(shown, n.x, n.y, 5)) << gbkToUtf8(n.text);
    EXPECT_FALSE(inkNear(shown, scale.unitX, scale.unitY, 5));
}

TEST_F(FaceDrawing, TheGalvanometersDialIsDrawnWithTheScaleOfItsFullScale) {
    drawEnlargedDial(1, "单流计", 0.00005, 0, true);
    const ui::Canvas& shown = meterWindowCanvas(1);
    const FaceScale scale = dialFaceScale("单流计", 0.00005);
    EXPECT_TRUE(ticksInked(shown, scale, 0, 0, DIAL_BACKGROUND));
    for (const FaceNumber& n : scale.numbers) EXPECT_TRUE(inkNear(shown, n.x, n.y, 5)) << gbkToUtf8(n.text);
    EXPECT_TRUE(inkNear(shown, scale.unitX, scale.unitY, 5));
    // The dual-range dials carry their own scales: the face shows nothing
    // but the needle.
    drawEnlargedDial(2, "双压表", 15, 0, true);
    const ui::Canvas& dual = meterWindowCanvas(2);
    int ink = 0;
    for (int y = 0; y < 232; ++y)
        for (int x = 0; x < 451; ++x) ink += dual.pixel(x, y) != DIAL_BACKGROUND && dual.pixel(x, y) != ui::RED;
    EXPECT_EQ(ink, 0);
}

}  // namespace
}  // namespace tess
