// The scales of the faces whose full scale the settings panel sets: the
// carried pictures of the galvanometer, the single-range ammeter and
// voltmeter and the galvanometer's enlarged dial hold the scale's arc only,
// and the ticks and numbers are drawn from the full scale, as a printed
// meter's are: long ticks at evenly stepped round values with their numbers
// over them, minor ticks dividing each step into round values, in the
// pictures' own stroke alphabet, size and ink.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>

#include "bench/bench.hpp"

namespace tess {

namespace {

constexpr ui::Colour FACE_INK = ui::rgb(20, 20, 20);
constexpr int BENCH_FACE_WIDTH = 177;
constexpr int BENCH_FACE_HEIGHT = 165;

// The ink of a text lettered around its centre.
struct Box {
    double left, top, right, bottom;
};

Box textBox(double x, double y, const std::string& text, int size) {
    const double stroke = ui::letteringStroke(size, true);
    const double halfWidth = ui::letteredWidth(text, size, true) / 2 + stroke / 2;
    const double cap = ui::letteringCapHeight(size);
    // The μ's tail reaches below the line.
    const double below = text.find("μ") != std::string::npos ? 0.26 * cap : 0;
    return {x - halfWidth, y - cap / 2 - stroke / 2, x + halfWidth, y + cap / 2 + below + stroke / 2};
}

bool apart(const Box& a, const Box& b, double gap) {
    return a.right + gap <= b.left || b.right + gap <= a.left || a.bottom + gap <= b.top || b.bottom + gap <= a.top;
}

// A tick of one rank runs between two distances from the scale's centre.
struct TickStyle {
    double inner;
    double outer;
    double width;
};

// Where a share of the scale (0 at its left end, 1 at its right end) lies on
// a face, how its ticks and numbers are drawn and how much room they need.
struct FaceGeometry {
    virtual ~FaceGeometry() = default;
    // The direction of the share from the scale's centre, in radians on the
    // screen.
    virtual double direction(double share) const = 0;
    double centreX = 0;
    double centreY = 0;
    TickStyle ticks[3] = {};  // minor, middle, long
    // The numbers stand on an arc of numberRadius, or farther out where their
    // ink would come within tickGap of the ticks (of their round-ended
    // strokes, which all end within tickReach of the centre).
    double numberRadius = 0;
    int numberSize = 0;
    double tickReach = 0;
    double tickGap = 0;
    // The least room between two neighbouring ticks at the minor ticks'
    // outer ends, and between the ink of two texts.
    double tickSpacing = 0;
    double textGap = 0;

    void point(double share, double radius, double& x, double& y) const {
        const double angle = direction(share);
        x = centreX + radius * std::cos(angle);
        y = centreY + radius * std::sin(angle);
    }
    // The room between the ticks of two shares.
    double tickDistance(double a, double b) const {
        return std::fabs(direction(b) - direction(a)) * ticks[0].outer;
    }
};

// The bench bodies: the scale follows the tips of the needle segments around
// (100, 102), drawn smoothly through the tips of steps 0, 15, 30, 45 and 60
// (the others are those rounded to whole pixels); the ticks end where the
// needle's tip does, the numbers stand on the arc of radius 91.
struct BenchFace : FaceGeometry {
    BenchFace() {
        centreX = 100;
        centreY = 102;
        ticks[0] = {79, 84.6, 1.1};
        ticks[1] = {77.6, 84.6, 1.1};
        ticks[2] = {75.6, 84.6, 1.4};
        numberRadius = 91;
        numberSize = 9;
        tickReach = 84.6;
        tickGap = 1.1;
        tickSpacing = 2.3;
        textGap = 3.5;
        for (int k = 0; k < 5; ++k) {
            const Segment& row = needleSegmentTable[KNOTS[k] + 2];
            knotAngles[k] = std::atan2(row.y2 - centreY, row.x2 - centreX);
        }
    }
    static constexpr int KNOTS[5] = {0, 15, 30, 45, 60};
    double knotAngles[5] = {};
    // The polynomial through the five knots' directions.
    double direction(double share) const override {
        const double step = share * 60;
        double angle = 0;
        for (int i = 0; i < 5; ++i) {
            double weight = 1;
            for (int j = 0; j < 5; ++j)
                if (j != i) weight *= (step - KNOTS[j]) / (KNOTS[i] - KNOTS[j]);
            angle += knotAngles[i] * weight;
        }
        return angle;
    }
};

// The enlarged dial: the scale's arc of radius 200 around the needle's
// pivot, the ticks standing out from it, the numbers 232 pixels out.
struct DialFace : FaceGeometry {
    DialFace() {
        centreX = DIAL_PIVOT_X;
        centreY = DIAL_PIVOT_Y;
        ticks[0] = {200, 208, 1.2};
        ticks[1] = {200, 212, 1.2};
        ticks[2] = {200, 217, 2};
        numberRadius = 232;
        numberSize = 19;
        tickReach = 217;
        tickGap = 2.1;
        tickSpacing = 5;
        textGap = 7;
    }
    double direction(double share) const override { return radians(dialScaleAngle(share)); }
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

// A number as the face shows it, in plain digits: `decimals` places,
// trailing zeros dropped.
std::string numberText(double value, int decimals) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*f", std::clamp(decimals, 0, 9), value);
    std::string s = text;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s;
}

int decimalsOf(const std::string& text) {
    const size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// One side of a scale: its 0 stands at share `zero`, its full scale at share
// `end`; `sign` is -1 left of a galvanometer's zero.
struct Side {
    double zero;
    double end;
    double sign;
};

// The round steps between the numbers are m × 10^power with the mantissas
// of printed meters' scales. Each step divides into minor ticks of round
// values, the finer division where its ticks stand apart: a step of 1, 2 or
// 5 into ten or five (into halves where even five would crowd), 1.5 into
// fifteen or three, 2.5 into five, 3 into six or three, 4 into eight or four,
// 6 into twelve or six, 8 into eight or four.
struct Mantissa {
    double value;
    int fine;
    int coarse;
    // 1, 2 or 5: the plainest steps.
    bool plain() const { return value == 1 || value == 2 || value == 5; }
};
constexpr Mantissa MANTISSAS[] = {{1, 10, 5}, {1.5, 15, 3}, {2, 10, 5}, {2.5, 5, 5}, {3, 6, 3},
                                  {4, 8, 4},  {5, 10, 5},   {6, 12, 6}, {8, 8, 4}};

// The middle ticks of a step divided into `count`: every `middleEvery`
// minor tick (0 for none): the half of a step of six, eight, ten or twelve
// ticks, the thirds of a step of fifteen.
int middleEvery(int count) { return count == 15 ? 5 : count >= 6 && count % 2 == 0 ? count / 2 : 0; }

// A round step and how the scale comes out with it.
struct Candidate {
    double size = 0;                     // in the face's unit
    const Mantissa* mantissa = nullptr;  // of MANTISSAS
    int decimals = 0;                    // of its multiples' numbers
    bool even = false;                   // the full scale is a whole number of steps
    int minorCount = 0;                  // ticks per step; 0 when they stand too close
    int dropped = 0;                     // the last multiples, left unnumbered
    int numbered = 0;                    // numbered steps from 0 to the full scale on one side
    bool clear = false;                  // its numbers stand clear of each other
};

// The scale of one face for a full scale, worked out once.
class ScaleMaker {
public:
    ScaleMaker(const FaceGeometry& face, const std::string& kind, double fullScale)
        : face_(face), galvanometer_(kind == "单流计"), fullScale_(fullScale) {
        unit_ = unitOf(fullScale, prefix_);
        full_ = fullScale / unit_;
        fullText_ = numberText(full_, 2 - static_cast<int>(std::floor(std::log10(full_))));
        sides_ = galvanometer_ ? std::vector<Side>{{0.5, 0, -1}, {0.5, 1, 1}} : std::vector<Side>{{0, 1, 1}};
    }

    void setUnitBox(const Box& box) {
        unitBox_ = box;
        hasUnit_ = true;
    }
    const std::string& prefix() const { return prefix_; }

    // The scale of the step that makes the plainest face; where no step's
    // numbers stand clear, 0 and the full scale alone over its ticks.
    FaceScale make(bool numbered) const {
        const std::vector<Candidate> candidates = roundSteps();
        auto best = [&](bool clear) {
            const Candidate* chosen = nullptr;
            for (const Candidate& c : candidates)
                if (c.minorCount > 0 && (c.clear || !clear) && (chosen == nullptr || better(c, *chosen))) chosen = &c;
            return chosen;
        };
        const Candidate* chosen = best(true);
        const bool clear = chosen != nullptr;
        if (!clear) chosen = best(false);
        FaceScale scale;
        scale.numberSize = face_.numberSize;
        if (chosen != nullptr) {
            scale.step = chosen->size * unit_;
            scale.minorStep = chosen->size / chosen->minorCount * unit_;
            addTicks(scale, *chosen);
        } else {
            for (const Side& side : sides_) addTick(scale, side, full_, 2);
            addTick(scale, sides_[0], 0, 2);
        }
        if (numbered) addNumbers(scale, clear ? chosen : nullptr);
        std::sort(scale.ticks.begin(), scale.ticks.end(),
                  [](const FaceTick& a, const FaceTick& b) { return a.value < b.value; });
        return scale;
    }

    // Where a number for a reading (negative left of a galvanometer's zero)
    // stands on the face.
    FaceNumber numberFor(double value, const std::string& text) const {
        const Side& side = value < 0 ? sides_.front() : sides_.back();
        FaceNumber n = number(side, std::fabs(value) / unit_, text);
        n.value = value;
        return n;
    }

private:
    double shareOf(const Side& side, double value) const { return side.zero + (side.end - side.zero) * value / full_; }

    FaceNumber number(const Side& side, double value, const std::string& text) const {
        FaceNumber n{text, side.sign * value * unit_, 0, 0};
        const double share = shareOf(side, value);
        const Box ink = textBox(0, 0, text, face_.numberSize);
        auto clearOfTicks = [&](double radius) {
            double x = 0;
            double y = 0;
            face_.point(share, radius, x, y);
            const double nearestX = std::clamp(face_.centreX, x + ink.left, x + ink.right);
            const double nearestY = std::clamp(face_.centreY, y + ink.top, y + ink.bottom);
            return std::hypot(nearestX - face_.centreX, nearestY - face_.centreY) >=
                   face_.tickReach + face_.ticks[2].width / 2 + face_.tickGap;
        };
        double radius = face_.numberRadius;
        while (!clearOfTicks(radius) && radius < face_.numberRadius + 40) radius += 0.25;
        face_.point(share, radius, n.x, n.y);
        if (value == full_) n.value = side.sign * fullScale_;
        return n;
    }
    Box boxOf(const FaceNumber& n) const { return textBox(n.x, n.y, n.text, face_.numberSize); }
    bool crowd(const FaceNumber& a, const FaceNumber& b) const { return !apart(boxOf(a), boxOf(b), face_.textGap); }

    // The multiples of the step below the full scale on one side that the
    // candidate numbers: all but the last `dropped`, which stand unnumbered.
    std::vector<double> multiples(const Candidate& c) const {
        std::vector<double> values;
        for (int k = 1; k * c.size < full_ * (1 - 1e-9); ++k) values.push_back(k * c.size);
        values.resize(values.size() - std::min(values.size(), static_cast<size_t>(c.dropped)));
        return values;
    }

    // Every step that leaves one to ten multiples below the full scale, with
    // what it makes of the scale.
    std::vector<Candidate> roundSteps() const {
        std::vector<Candidate> steps;
        const int top = static_cast<int>(std::floor(std::log10(full_)));
        for (int power = top - 1; power <= top; ++power) {
            for (const Mantissa& m : MANTISSAS) {
                Candidate c;
                c.mantissa = &m;
                c.size = m.value * std::pow(10.0, power);
                const double count = full_ / c.size;
                if (c.size >= full_ * (1 - 1e-9) || count > 11 + 1e-9) continue;
                c.even = std::fabs(count - std::round(count)) < 1e-6;
                const bool fractional = m.value != std::floor(m.value);
                c.decimals = std::max(0, -power + (fractional ? 1 : 0));
                c.minorCount = minorCount(c);
                if (c.minorCount == 0) continue;
                judge(c);
                steps.push_back(c);
            }
        }
        return steps;
    }

    // The finer division where its ticks stand apart, else the coarser;
    // where even that crowds a step of 1, 2 or 5, halves; 0 where no count
    // fits.
    int minorCount(const Candidate& c) const {
        auto roomFor = [&](int count) {
            const double minor = c.size / count;
            for (const Side& side : sides_)
                for (double v = 0; v + minor < full_ * (1 + 1e-9); v += minor)
                    if (face_.tickDistance(shareOf(side, v), shareOf(side, v + minor)) < face_.tickSpacing) return false;
            return true;
        };
        if (roomFor(c.mantissa->fine)) return c.mantissa->fine;
        if (roomFor(c.mantissa->coarse)) return c.mantissa->coarse;
        return c.mantissa->plain() && roomFor(2) ? 2 : 0;
    }

    // How many multiples the candidate numbers: all of them where their
    // numbers stand clear of each other, of the unit and of the ends, else
    // the most that do, the later ones giving way to the full scale's number.
    void judge(Candidate& c) const {
        c.dropped = 0;
        const std::vector<double> values = multiples(c);
        const int count = static_cast<int>(values.size());
        // On every side 0 and every multiple, then the full scale, placed once.
        std::vector<std::vector<FaceNumber>> placed;
        std::vector<FaceNumber> ends;
        for (const Side& side : sides_) {
            placed.push_back({number(side, 0, "0")});
            for (double v : values) placed.back().push_back(number(side, v, numberText(v, c.decimals)));
            ends.push_back(number(side, full_, fullText_));
        }
        for (c.dropped = 0; c.dropped <= count; ++c.dropped) {
            c.numbered = count - c.dropped + 1;
            c.clear = true;
            for (size_t k = 0; k < sides_.size(); ++k) {
                std::vector<FaceNumber> row(placed[k].begin(), placed[k].begin() + c.numbered);
                row.push_back(ends[k]);
                for (size_t i = 0; i < row.size(); ++i) {
                    if (i > 0 && crowd(row[i - 1], row[i])) c.clear = false;
                    if (hasUnit_ && !apart(boxOf(row[i]), unitBox_, face_.textGap)) c.clear = false;
                }
            }
            if (c.clear) return;
        }
        c.dropped = count;
    }

    // Which of two workable steps makes the plainer scale. First the
    // evenness of the numbers: an even step with every multiple numbered,
    // then a step with every multiple numbered that leaves a shorter last
    // step to the full scale, then one that leaves its last multiples
    // unnumbered, then one that numbers nothing between 0 and the full scale.
    // Then ticks of a whole division before halves, fewer multiples
    // unnumbered before more, an even step before one that is not, three to
    // six numbered steps before fewer or more, no more decimals than the full
    // scale's own before more, steps of 1, 2 or 5 before 2.5 before the
    // others, and the smaller step.
    bool better(const Candidate& a, const Candidate& b) const {
        const int fullDecimals = decimalsOf(fullText_);
        auto key = [&](const Candidate& c) {
            const int evenness = c.numbered < 2 ? 3 : c.dropped > 0 ? 2 : c.even ? 0 : 1;
            const int plainness = c.mantissa->plain() ? 0 : c.mantissa->value == 2.5 ? 1 : 2;
            return std::make_tuple(evenness, c.minorCount == 2, c.dropped, !c.even, c.numbered < 3 || c.numbered > 6,
                                   c.decimals > fullDecimals, plainness, c.size);
        };
        return key(a) < key(b);
    }

    void addTick(FaceScale& scale, const Side& side, double value, int rank) const {
        FaceTick t;
        t.value = value == full_ ? side.sign * fullScale_ : side.sign * value * unit_;
        t.rank = rank;
        const TickStyle& style = face_.ticks[rank];
        const double share = shareOf(side, value);
        face_.point(share, style.inner, t.x1, t.y1);
        face_.point(share, style.outer, t.x2, t.y2);
        t.width = style.width;
        scale.ticks.push_back(t);
    }

    // The room between the tick of a value and the full scale's, on the side
    // where it is least. The two halves of the bench galvanometer's arc are
    // not alike (the needle's tips are not): the ticks of both are chosen by
    // the narrower room, so that the halves mirror tick for tick.
    double roomToFullScale(double value) const {
        double room = INFINITY;
        for (const Side& side : sides_)
            room = std::min(room, face_.tickDistance(shareOf(side, value), shareOf(side, full_)));
        return room;
    }

    // The ticks of every side: 0 once, every multiple of the minor step with
    // its rank, and the full scale. A tick that would stand closer to the
    // full scale's than ticks may is left out. Anywhere else a long or
    // middle tick has a minor tick between it and the next long one, so the
    // two stand at least two tick rooms apart; a whole or half step nearer
    // the full scale than that would read with its long tick as one doubled
    // line, and gets a minor tick.
    void addTicks(FaceScale& scale, const Candidate& c) const {
        addTick(scale, sides_[0], 0, 2);
        const double minor = c.size / c.minorCount;
        const int middle = middleEvery(c.minorCount);
        for (const Side& side : sides_) {
            for (int j = 1; j * minor < full_ * (1 - 1e-9); ++j) {
                const double v = j * minor;
                const double room = roomToFullScale(v);
                if (room < face_.tickSpacing) continue;
                int rank = j % c.minorCount == 0 ? 2 : middle > 0 && j % middle == 0 ? 1 : 0;
                if (rank > 0 && room < 2 * face_.tickSpacing) rank = 0;
                addTick(scale, side, v, rank);
            }
            addTick(scale, side, full_, 2);
        }
    }

    // 0 once, the numbered multiples and the full scale on every side, from
    // left to right.
    void addNumbers(FaceScale& scale, const Candidate* c) const {
        std::vector<std::vector<FaceNumber>> rows;
        for (const Side& side : sides_) {
            std::vector<FaceNumber> row;
            if (c != nullptr)
                for (double v : multiples(*c)) row.push_back(number(side, v, numberText(v, c->decimals)));
            row.push_back(number(side, full_, fullText_));
            rows.push_back(row);
        }
        const FaceNumber zero = number(sides_[0], 0, "0");
        if (galvanometer_) {
            scale.numbers.assign(rows[0].rbegin(), rows[0].rend());
            scale.numbers.push_back(zero);
            scale.numbers.insert(scale.numbers.end(), rows[1].begin(), rows[1].end());
        } else {
            scale.numbers.push_back(zero);
            scale.numbers.insert(scale.numbers.end(), rows[0].begin(), rows[0].end());
        }
    }

    const FaceGeometry& face_;
    bool galvanometer_;
    double fullScale_;
    std::string prefix_;
    double unit_ = 1;
    double full_ = 1;
    std::string fullText_;
    std::vector<Side> sides_;
    Box unitBox_{};
    bool hasUnit_ = false;
};

bool hasScale(double fullScale) { return fullScale > 0 && std::isfinite(fullScale); }

// A hidden or missing full scale: the ticks a full scale of 3 would get, which
// say nothing of the meter's own.
constexpr double PLAIN_SCALE = 3;

// The scale the maker makes, and where its numbers are shown and there is a
// unit to letter, the unit at (x, y), kept clear of the numbers.
FaceScale scaleWithUnit(ScaleMaker& maker, bool numbered, const std::string& unit, double x, double y, int size) {
    const bool lettered = numbered && !unit.empty();
    if (lettered) maker.setUnitBox(textBox(x, y, unit, size));
    FaceScale scale = maker.make(numbered);
    if (lettered) {
        scale.unit = unit;
        scale.unitSize = size;
        scale.unitX = x;
        scale.unitY = y;
    }
    return scale;
}

FaceScale newBenchFaceScale(const std::string& kind, double fullScale) {
    const bool numbered = hasScale(fullScale);
    const BenchFace face;
    ScaleMaker maker(face, kind, numbered ? fullScale : PLAIN_SCALE);
    if (kind == "单流计") {
        // In the window's corner beside the full scale's number.
        return scaleWithUnit(maker, numbered, maker.prefix() + "A", 160, 30, 9);
    }
    if (maker.prefix().empty()) return maker.make(numbered);
    // The prefix in front of the face's own A or V, as one word with it.
    const std::string& unit = maker.prefix();
    const double letterWidth = ui::letteredWidth(kind == "单流表" ? "A" : "V", 13, true);
    const double gap = ui::letteringCapHeight(13) * 0.16 + ui::letteringStroke(13, true);
    const double unitX = 100 - letterWidth / 2 - gap - ui::letteredWidth(unit, 13, true) / 2;
    return scaleWithUnit(maker, numbered, unit, unitX, 46, 13);
}

FaceScale newDialFaceScale(const std::string& kind, double fullScale) {
    const bool numbered = hasScale(fullScale);
    const DialFace face;
    ScaleMaker maker(face, kind, numbered ? fullScale : PLAIN_SCALE);
    // Where the other faces name their ranges.
    return scaleWithUnit(maker, numbered, maker.prefix() + "A", 404, 40, 15);
}

// The faces are drawn on every redraw with the few full scales in use: their
// scales are worked out once. Every full scale that is not a positive number
// shares the plain scale.
const FaceScale& remembered(const std::string& kind, double fullScale, bool dial) {
    static std::map<std::tuple<std::string, double, bool>, FaceScale> scales;
    const auto key = std::make_tuple(kind, hasScale(fullScale) ? fullScale : 0.0, dial);
    auto found = scales.find(key);
    if (found == scales.end()) {
        if (scales.size() > 256) scales.clear();
        const FaceScale made = dial ? newDialFaceScale(kind, fullScale) : newBenchFaceScale(kind, fullScale);
        found = scales.emplace(key, made).first;
    }
    return found->second;
}

// A face composed of its picture and its scale, kept with the picture it was
// composed from (so that a picture loaded later is never mistaken for it).
struct ComposedFace {
    ui::Picture from;
    ui::Picture face;
};

const ui::Picture& composed(const ui::Picture& picture, const std::string& kind, double fullScale, bool dial) {
    static std::map<std::tuple<const void*, std::string, double, bool>, ComposedFace> faces;
    const auto key = std::make_tuple(static_cast<const void*>(picture.impl.get()), kind,
                                     hasScale(fullScale) ? fullScale : 0.0, dial);
    auto found = faces.find(key);
    if (found == faces.end()) {
        if (faces.size() > 64) faces.clear();
        const int width = dial ? DIAL_FACE_WIDTH : BENCH_FACE_WIDTH;
        const int height = dial ? DIAL_FACE_HEIGHT : BENCH_FACE_HEIGHT;
        ui::Canvas canvas(width, height);
        canvas.drawPicture(picture, 0, 0, width, height, ui::DrawMode::Opaque);
        drawFaceScale(canvas, remembered(kind, fullScale, dial), 0, 0);
        found = faces.emplace(key, ComposedFace{picture, canvas.toPicture()}).first;
    }
    return found->second.face;
}

}  // namespace

bool hasLetteredFace(const std::string& kind) { return kind == "单流计" || kind == "单流表" || kind == "单压表"; }

FaceScale benchFaceScale(const std::string& kind, double fullScale) {
    if (!hasLetteredFace(kind)) return {};
    return remembered(kind, fullScale, false);
}

FaceScale dialFaceScale(const std::string& kind, double fullScale) {
    if (kind != "单流计") return {};
    return remembered(kind, fullScale, true);
}

FaceNumber placeFaceNumber(const std::string& kind, double fullScale, bool dial, double value,
                           const std::string& text) {
    const BenchFace bench;
    const DialFace enlarged;
    const ScaleMaker maker(dial ? static_cast<const FaceGeometry&>(enlarged) : bench, kind, fullScale);
    return maker.numberFor(value, text);
}

void drawFaceScale(ui::Canvas& canvas, const FaceScale& scale, int x, int y) {
    for (const FaceTick& t : scale.ticks) canvas.strokeLine(x + t.x1, y + t.y1, x + t.x2, y + t.y2, t.width, FACE_INK);
    for (const FaceNumber& n : scale.numbers)
        canvas.letterText(x + n.x, y + n.y, n.text, scale.numberSize, true, FACE_INK);
    if (!scale.unit.empty())
        canvas.letterText(x + scale.unitX, y + scale.unitY, scale.unit, scale.unitSize, true, FACE_INK);
}

const ui::Picture& benchFacePicture(const ui::Picture& body, const std::string& kind, double fullScale) {
    if (!hasLetteredFace(kind)) return body;
    return composed(body, kind, fullScale, false);
}

const ui::Picture& dialFacePicture(const ui::Picture& face, double fullScale) {
    return composed(face, "单流计", fullScale, true);
}

}  // namespace tess
