// The numbers lettered on the faces whose full scale the settings panel sets:
// a student who reads the needle against them reads the meter's reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bench/bench.hpp"
#include "tests/bench/plain_pictures.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

using testing::gbkToUtf8;

// The reading one tick of a scale stands for: the bench scales and the dial
// have 30 ticks, across the whole scale or, on a galvanometer, across both
// of its sides.
double tickOf(const std::string& kind, double fullScale) {
    return (kind == "单流计" ? 2 * fullScale : fullScale) / 30;
}

// Where the needle's tip stands for a reading, on the bench body or on the
// enlarged dial, relative to the picture.
struct Tip {
    double x;
    double y;
};
Tip benchTip(const std::string& kind, double fullScale, double reading) {
    Segment needle;
    EXPECT_TRUE(meterNeedle(kind, classifyMeterReading(kind, reading, fullScale).needleStep, 0, 0, needle));
    return {static_cast<double>(needle.x2), static_cast<double>(needle.y2)};
}
Tip dialTip(const std::string& kind, double fullScale, double reading) {
    const double r = dialNeedleAngle(kind, fullScale, reading) * 3.1415926535 / 180;
    return {227 + 220 * std::cos(r), 273 + 220 * std::sin(r)};
}

// The scales' arcs are drawn about these centres: the direction from there
// orders the numbers and the tip along the scale.
constexpr Tip BENCH_CENTRE{100, 102};
constexpr Tip DIAL_CENTRE{227, 273};
double directionFrom(Tip centre, double x, double y) { return std::atan2(y - centre.y, x - centre.x); }

const FaceNumber& nearestNumber(const FaceLettering& lettering, Tip tip) {
    return *std::min_element(lettering.numbers.begin(), lettering.numbers.end(),
                             [&](const FaceNumber& a, const FaceNumber& b) {
                                 return std::hypot(a.x - tip.x, a.y - tip.y) < std::hypot(b.x - tip.x, b.y - tip.y);
                             });
}

// The reading a student takes: between the two numbers on either side of the
// tip, in proportion to where the tip stands between them.
double readingBetweenNumbers(const FaceLettering& lettering, Tip centre, Tip tip) {
    const double at = directionFrom(centre, tip.x, tip.y);
    const std::vector<FaceNumber>& n = lettering.numbers;
    for (size_t i = 1; i < n.size(); ++i) {
        const double from = directionFrom(centre, n[i - 1].x, n[i - 1].y);
        const double to = directionFrom(centre, n[i].x, n[i].y);
        if (at >= from - 1e-9 && at <= to + 1e-9)
            return n[i - 1].value + (n[i].value - n[i - 1].value) * (at - from) / (to - from);
    }
    ADD_FAILURE() << "the tip stands beyond the numbers";
    return NOT_MEASURED;
}

struct Face {
    const char* kind;
    double fullScale;
};

std::string what(const Face& f, double reading = 0) {
    return gbkToUtf8(f.kind) + " full scale " + std::to_string(f.fullScale) + " reading " + std::to_string(reading);
}

TEST(FaceNumbers, TheNumberNearestTheNeedleTipIsTheReading) {
    struct Case {
        Face face;
        double reading;
        bool dial;  // the galvanometer's enlarged dial, not its bench body
    };
    // A voltmeter at 15 and 30 V, the ammeter at its usual
    // and smallest ranges, the galvanometer from 10 μA to 0.1 A, both sides.
    const Case cases[] = {
        {{"单压表", 15}, 10, false},         {{"单压表", 15}, 15, false},       {{"单压表", 30}, 20, false},
        {{"单压表", 30}, 0, false},          {{"单压表", 250}, 100, false},     {{"单压表", 0.1}, 0.05, false},
        {{"单压表", 7}, 6, false},           {{"单压表", 7}, 7, false},         {{"单流表", 3}, 1, false},
        {{"单流表", 3}, 2, false},           {{"单流表", 0.6}, 0.4, false},     {{"单流表", 10}, 4, false},
        {{"单流表", 0.01}, 0.004, false},    {{"单流表", 0.37}, 0.2, false},    {{"单流表", 0.37}, 0.37, false},
        {{"单流计", 0.003}, -0.001, false},  {{"单流计", 0.003}, 0.002, false}, {{"单流计", 0.0001}, 0.00005, false},
        {{"单流计", 0.00001}, -0.00001, false}, {{"单流计", 0.1}, 0.05, false},  {{"单流计", 0.1}, 0, false},
        {{"单流计", 0.00005}, -0.000025, false}, {{"单流计", 0.003}, -0.001, true}, {{"单流计", 0.003}, 0.003, true},
        {{"单流计", 0.0001}, 0.00006, true}, {{"单流计", 0.0001}, -0.0001, true}, {{"单流计", 0.00001}, 0.000004, true},
        {{"单流计", 0.1}, -0.02, true},      {{"单流计", 0.00005}, 0.00003, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(what(c.face, c.reading) + (c.dial ? " dial" : " bench"));
        const FaceLettering lettering = c.dial ? dialFaceLettering(c.face.kind, c.face.fullScale)
                                               : benchFaceLettering(c.face.kind, c.face.fullScale);
        const Tip tip = c.dial ? dialTip(c.face.kind, c.face.fullScale, c.reading)
                               : benchTip(c.face.kind, c.face.fullScale, c.reading);
        const FaceNumber& nearest = nearestNumber(lettering, tip);
        EXPECT_NEAR(nearest.value, c.reading, tickOf(c.face.kind, c.face.fullScale)) << gbkToUtf8(nearest.text);
    }
}

// Full scales as the panel takes them, round and odd, from the smallest to
// the largest of each kind.
const Face FACES[] = {
    {"单压表", 15},   {"单压表", 30},    {"单压表", 3},     {"单压表", 250},     {"单压表", 0.1},
    {"单压表", 7},    {"单压表", 2.345}, {"单压表", 1},     {"单流表", 3},       {"单流表", 0.6},
    {"单流表", 10},   {"单流表", 0.01},  {"单流表", 0.37},  {"单流表", 0.05},    {"单流表", 1.5},
    {"单流计", 0.003}, {"单流计", 0.1},   {"单流计", 0.0001}, {"单流计", 0.00001}, {"单流计", 0.00005},
    {"单流计", 0.0025}, {"单流计", 0.017},
};

std::vector<std::pair<FaceLettering, Tip>> faceViews(const Face& f) {
    std::vector<std::pair<FaceLettering, Tip>> views{{benchFaceLettering(f.kind, f.fullScale), BENCH_CENTRE}};
    if (std::string(f.kind) == "单流计") views.emplace_back(dialFaceLettering(f.kind, f.fullScale), DIAL_CENTRE);
    return views;
}

TEST(FaceNumbers, EveryReadingOnTheScaleReadsTrueBetweenTheNumbers) {
    for (const Face& f : FACES) {
        const double tick = tickOf(f.kind, f.fullScale);
        const double low = std::string(f.kind) == "单流计" ? -f.fullScale : 0;
        for (int k = 0; low + k * tick <= f.fullScale * (1 + 1e-9); ++k) {
            const double reading = low + k * tick;
            SCOPED_TRACE(what(f, reading));
            const auto views = faceViews(f);
            EXPECT_NEAR(readingBetweenNumbers(views[0].first, BENCH_CENTRE, benchTip(f.kind, f.fullScale, reading)),
                        reading, tick);
            if (views.size() > 1) {
                EXPECT_NEAR(readingBetweenNumbers(views[1].first, DIAL_CENTRE, dialTip(f.kind, f.fullScale, reading)),
                            reading, tick);
            }
        }
    }
}

// What the number's text says, in the unit the face names.
double valueOfText(const std::string& text, const std::string& unit) {
    const double number = std::stod(text);
    if (unit.rfind("m", 0) == 0) return number * 1e-3;
    if (unit.rfind("μ", 0) == 0) return number * 1e-6;
    return number;
}

TEST(FaceNumbers, NumbersSayWhatTheyStandForInOrderFromZeroToTheFullScale) {
    for (const Face& f : FACES) {
        for (const auto& [lettering, centre] : faceViews(f)) {
            SCOPED_TRACE(what(f) + (centre.x == DIAL_CENTRE.x ? " dial" : " bench"));
            const std::vector<FaceNumber>& n = lettering.numbers;
            ASSERT_GE(n.size(), 2u);
            const bool galvanometer = std::string(f.kind) == "单流计";
            // A galvanometer names its unit; an ammeter's or voltmeter's own
            // letter does, with a prefix in front below one ampere or volt.
            if (galvanometer) {
                EXPECT_TRUE(lettering.unit == "mA" || lettering.unit == "μA") << gbkToUtf8(lettering.unit);
            } else {
                EXPECT_EQ(lettering.unit, f.fullScale < 1 ? "m" : "");
            }
            // 0 and the full scale at the ends (a galvanometer's 0 in the
            // middle), the numbers rising from left to right between them.
            EXPECT_NEAR(n.front().value, galvanometer ? -f.fullScale : 0, f.fullScale * 0.005);
            EXPECT_NEAR(n.back().value, f.fullScale, f.fullScale * 0.005);
            for (size_t i = 0; i < n.size(); ++i) {
                SCOPED_TRACE(gbkToUtf8(n[i].text));
                EXPECT_NEAR(std::fabs(n[i].value), valueOfText(n[i].text, lettering.unit), f.fullScale * 0.005);
                if (i == 0) continue;
                EXPECT_GT(n[i].value, n[i - 1].value);
                EXPECT_GT(directionFrom(centre, n[i].x, n[i].y), directionFrom(centre, n[i - 1].x, n[i - 1].y));
            }
            EXPECT_LE(n.size(), 13u);  // a few round steps, not a crowd
        }
    }
}

// The ink box of a lettered text around its centre.
struct Box {
    double left, top, right, bottom;
};
Box boxOf(double x, double y, const std::string& text, int size) {
    const double halfWidth = ui::letteredWidth(text, size, true) / 2 + ui::letteringStroke(size, true) / 2;
    const double halfHeight = (ui::letteringCapHeight(size) + ui::letteringStroke(size, true)) / 2;
    return {x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight};
}
bool apart(const Box& a, const Box& b, double gap) {
    return a.right + gap <= b.left || b.right + gap <= a.left || a.bottom + gap <= b.top || b.bottom + gap <= a.top;
}

TEST(FaceNumbers, NumbersFitTheFaceWithoutTouching) {
    // The scale window of a bench body, and the dial face inside its rim.
    const Box benchWindow{31, 7, 169, 54};
    const Box dialFace{6, 6, 445, 226};
    for (const Face& f : FACES) {
        for (const auto& [lettering, centre] : faceViews(f)) {
            const bool dial = centre.x == DIAL_CENTRE.x;
            SCOPED_TRACE(what(f) + (dial ? " dial" : " bench"));
            const Box inside = dial ? dialFace : benchWindow;
            std::vector<Box> boxes;
            for (const FaceNumber& n : lettering.numbers) boxes.push_back(boxOf(n.x, n.y, n.text, lettering.numberSize));
            if (!lettering.unit.empty())
                boxes.push_back(boxOf(lettering.unitX, lettering.unitY, lettering.unit, lettering.unitSize));
            for (size_t i = 0; i < boxes.size(); ++i) {
                EXPECT_TRUE(boxes[i].left >= inside.left && boxes[i].right <= inside.right && boxes[i].top >= inside.top &&
                            boxes[i].bottom <= inside.bottom)
                    << "text " << i;
                for (size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_TRUE(apart(boxes[i], boxes[j], 2)) << "texts " << i << " and " << j;
            }
        }
    }
}

// The bench body's zero stands a little right of the middle of its arc, so
// the right side is the shorter: its numbers must still be the left side's.
TEST(FaceNumbers, AGalvanometersTwoSidesMirrorEachOther) {
    for (double fullScale : {0.00001, 0.000015, 0.00003, 0.00008, 0.0002, 0.0005, 0.0015, 0.003, 0.005, 0.0075,
                             0.009, 0.015, 0.03, 0.06, 0.1}) {
        for (const auto& [lettering, centre] : faceViews({"单流计", fullScale})) {
            SCOPED_TRACE(what({"单流计", fullScale}) + (centre.x == DIAL_CENTRE.x ? " dial" : " bench"));
            const std::vector<FaceNumber>& n = lettering.numbers;
            std::vector<std::string> texts, mirrored;
            for (const FaceNumber& number : n) texts.push_back(number.text);
            mirrored.assign(texts.rbegin(), texts.rend());
            ASSERT_EQ(texts, mirrored);
            for (size_t i = 0; i < n.size(); ++i) EXPECT_NEAR(n[i].value, -n[n.size() - 1 - i].value, fullScale * 1e-9);
        }
    }
}

TEST(FaceNumbers, DualRangeFacesAndFacesWithoutAScaleGetNone) {
    for (const char* kind : {"双流表", "双压表", "多用表", "电阻"}) {
        EXPECT_EQ(benchFaceLettering(kind, 3), FaceLettering{}) << gbkToUtf8(kind);
        EXPECT_EQ(dialFaceLettering(kind, 3), FaceLettering{}) << gbkToUtf8(kind);
    }
    EXPECT_EQ(dialFaceLettering("单流表", 3), FaceLettering{});
    for (double scale : {0.0, -3.0, std::nan(""), double(INFINITY)}) {
        EXPECT_TRUE(benchFaceLettering("单流表", scale).numbers.empty()) << scale;
        EXPECT_TRUE(dialFaceLettering("单流计", scale).numbers.empty()) << scale;
    }
}

// ---------------------------------------------------------------------------
// Drawn on the faces

class FaceDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::ensureApplication(); }
    void SetUp() override {
        testing::loadPlainPictures();
        for (long i = 1; i <= 3; ++i) dialFaceImages[i] = testing::plainPicture(451, 232, ui::rgb(250, 245, 230));
    }
    // Whether the face's ink lies within `reach` pixels of the point.
    static bool inkNear(const ui::Canvas& canvas, double x, double y, int reach = 2) {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const ui::Colour c = canvas.pixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
                if (ui::redOf(c) < 90 && ui::greenOf(c) < 90 && ui::blueOf(c) < 90) return true;
            }
        return false;
    }
    // How many pixels of the box differ from the colour.
    static int changedIn(const ui::Canvas& canvas, int left, int top, int right, int bottom, ui::Colour colour) {
        int changed = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) changed += canvas.pixel(x, y) != colour ? 1 : 0;
        return changed;
    }
};

TEST_F(FaceDrawing, BenchBodiesAreLetteredFromTheirFullScale) {
    const int x = 60;
    const int y = 40;
    for (const Face& f : {Face{"单压表", 15}, Face{"单流表", 0.6}, Face{"单流计", 0.0001}}) {
        SCOPED_TRACE(what(f));
        ui::Canvas bench(300, 250);
        drawBenchMeter(bench, f.kind, 1000, x, y, f.fullScale);  // no needle
        const FaceLettering lettering = benchFaceLettering(f.kind, f.fullScale);
        for (const FaceNumber& n : lettering.numbers) EXPECT_TRUE(inkNear(bench, x + n.x, y + n.y)) << gbkToUtf8(n.text);
        if (!lettering.unit.empty()) {
            EXPECT_TRUE(inkNear(bench, x + lettering.unitX, y + lettering.unitY));
        }
        // Nothing else: below the scale window the body is plain.
        EXPECT_EQ(changedIn(bench, x, y + 60, x + 177, y + 165, testing::slotColour(meterSlot(f.kind))), 0);
    }
    // A dual-range body carries its own numbers: nothing is lettered on it.
    ui::Canvas dual(300, 250);
    drawBenchMeter(dual, "双流表", 1000, x, y, 0.6);
    EXPECT_EQ(changedIn(dual, x, y, x + 177, y + 165, testing::slotColour(21)), 0);
}

TEST_F(FaceDrawing, AMeterWhoseValuesAreHiddenPrintsNoNumbers) {
    const int x = 60;
    const int y = 40;
    for (const Face& f : {Face{"单压表", 15}, Face{"单流表", 0.6}, Face{"单流计", 0.0001}}) {
        SCOPED_TRACE(what(f));
        ComponentRecord meter;
        meter.id = std::string("理想") + f.kind;
        meter.kind = f.kind;
        meter.x = x;
        meter.y = y;
        (meter.kind == "单压表" ? meter.ratedVoltage : meter.ratedCurrent) = f.fullScale;
        ui::Canvas bare(300, 250);
        drawBenchMeter(bare, f.kind, 0, x, y, 0);
        for (int hidden : {0, 1}) {
            meter.valuesHidden = hidden;
            ui::Canvas bench(300, 250);
            MeterTexts texts;
            drawMeter(bench, meter, 0, texts);
            // Drawn alike in this process: the same pixels wherever nothing
            // was lettered.
            int differing = 0;
            for (int py = y; py < y + 165; ++py)
                for (int px = x; px < x + 177; ++px) differing += bench.pixel(px, py) != bare.pixel(px, py);
            if (hidden == 1)
                EXPECT_EQ(differing, 0);
            else
                EXPECT_GT(differing, 0);
        }
    }
    drawEnlargedDial(1, "单流计", 0.00005, 0, false);
    const ui::Canvas& shown = meterWindowCanvas(1);
    const FaceLettering lettering = dialFaceLettering("单流计", 0.00005);
    for (const FaceNumber& n : lettering.numbers) EXPECT_FALSE(inkNear(shown, n.x, n.y, 5)) << gbkToUtf8(n.text);
    EXPECT_FALSE(inkNear(shown, lettering.unitX, lettering.unitY, 5));
}

TEST_F(FaceDrawing, TheGalvanometersDialIsLetteredFromItsFullScale) {
    drawEnlargedDial(1, "单流计", 0.00005, 0, true);
    const ui::Canvas& shown = meterWindowCanvas(1);
    const FaceLettering lettering = dialFaceLettering("单流计", 0.00005);
    for (const FaceNumber& n : lettering.numbers) EXPECT_TRUE(inkNear(shown, n.x, n.y, 5)) << gbkToUtf8(n.text);
    EXPECT_TRUE(inkNear(shown, lettering.unitX, lettering.unitY, 5));
    // The dual-range dials carry their own numbers: the face shows nothing
    // but the needle.
    drawEnlargedDial(2, "双压表", 15, 0, true);
    const ui::Canvas& dual = meterWindowCanvas(2);
    int ink = 0;
    for (int y = 0; y < 232; ++y)
        for (int x = 0; x < 451; ++x) ink += dual.pixel(x, y) != ui::rgb(250, 245, 230) && dual.pixel(x, y) != ui::RED;
    EXPECT_EQ(ink, 0);
}

}  // namespace
}  // namespace tess
