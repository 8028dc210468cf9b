// Parts, meters and the multimeter drawn on off-screen canvases with the
// pictures the program carries.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "bench/bench.hpp"
#include "model/model.hpp"
#include "tests/bench/test_parts.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

using testing::gbkToUtf8;
using ui::Canvas;
using ui::Colour;

// Size of the test bench canvas.
constexpr int BENCH_WIDTH = 900;
// Big enough for every placement these tests use: the red probe picture, 81 pixels wide from x
// 600, ends by x 681, inside the 900 width.
constexpr int BENCH_HEIGHT = 700;

// Each test starts from reset globals, and the first window activation then fills the picture
// slots that the drawing calls read. The first test checks what that activation loads.
class Drawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::ensureApplication(); }
    void SetUp() override {
        initGlobals();
        onMainWindowFirstActivated();
    }

    // A slot's picture drawn alone, opaque, at the size of its box.
    static const Canvas& reference(int slot, int width, int height) {
        // Keyed by slot alone and static, so the cache outlives each test. A slot asked for again
        // at another size returns the canvas first built, so each caller must ask for a slot at
        // one size. References stay valid because std::map never moves its nodes.
        static std::map<int, Canvas> cache;
        auto found = cache.find(slot);
        if (found != cache.end()) return found->second;
        Canvas& c = cache[slot];
        c.resize(width, height);
        // The fire slot's picture lives in fireImage, not in componentImages, so that slot is
        // chosen here rather than indexed.
        const ui::Picture& picture = slot == FIRE_SLOT ? fireImage : componentImages[slot];
        // Opaque keeps the white pixels too, so that every pixel of the box can be compared with
        // what the bench drew.
        c.drawPicture(picture, 0, 0, width, height, ui::DrawMode::Opaque);
        return c;
    }
};

TEST_F(Drawing, FirstActivationFillsEverySlotTheBenchDrawsFrom) {
    // Sizes of componentImages 1 to 56 as the bench draws them.
    const int sizes[56][2] = {
        {75, 110},  {75, 110},  {153, 80},  {153, 80},  {153, 113}, {153, 113}, {153, 113}, {153, 113},
        {153, 113}, {153, 113}, {119, 24},  {208, 73},  {33, 32},   {165, 118}, {165, 118}, {165, 118},
        {165, 118}, {177, 165}, {177, 165}, {177, 165}, {177, 165}, {177, 165}, {72, 34},   {144, 34},
        {216, 34},  {288, 34},  {72, 34},   {144, 34},  {216, 34},  {288, 34},  {175, 112}, {140, 251},
        {206, 80},  {206, 80},  {206, 80},  {206, 80},  {154, 121}, {100, 158}, {100, 158}, {100, 158},
        {100, 158}, {100, 158}, {100, 158}, {100, 158}, {100, 158}, {100, 158}, {100, 158}, {100, 158},
        {100, 158}, {220, 220}, {220, 220}, {220, 220}, {220, 220}, {220, 220}, {220, 220}, {140, 75},
    };
    // The table counts 56 pictures, addressed as slots 1 to 56, so slot n's expected size is row n
    // - 1 of sizes.
    ASSERT_EQ(componentImages.size(), 56);
    for (int slot = 1; slot <= 56; ++slot) {
        EXPECT_EQ(componentImages[slot].width(), sizes[slot - 1][0]) << slot;
        EXPECT_EQ(componentImages[slot].height(), sizes[slot - 1][1]) << slot;
    }
    EXPECT_EQ(fireImage.width(), 35);
    EXPECT_EQ(fireImage.height(), 57);
    ASSERT_EQ(benchSwitchImages.size(), 20);
    for (const ui::Picture& p : benchSwitchImages) EXPECT_TRUE(p.loaded());
    ASSERT_EQ(benchScrewImages.size(), 10);
    for (const ui::Picture& p : benchScrewImages) EXPECT_TRUE(p.loaded());
    ASSERT_EQ(benchMultimeterImages.size(), 2);
    for (const ui::Picture& p : benchMultimeterImages) EXPECT_EQ(p.width(), 81);
    ASSERT_EQ(dialFaceImages.size(), 3);
    for (const ui::Picture& p : dialFaceImages) EXPECT_EQ(p.width(), 451);
    // Each path holds two numbers per lead point, so 570 and 590 are twice the counts 285 and 295.
    // The lead test reads x at 2n - 1 and y at 2n for point n counted from 1.
    EXPECT_EQ(probeLead1Path.size(), 570);
    EXPECT_EQ(probeLead2Path.size(), 590);
    EXPECT_EQ(probeLead1Count, 285);
    EXPECT_EQ(probeLead2Count, 295);
    EXPECT_TEXT_EQ(kindNameTable[1], "电源");
    EXPECT_TEXT_EQ(kindNameTable[15], "接线柱");
}

// Up to `wanted` points of the box where the expected picture differs from
// every other picture of its kind (and is not white, so that it shows when
// drawn white-transparent).
std::vector<std::pair<int, int>> tellingPixels(const Canvas& expected, const std::vector<const Canvas*>& others,
                                               int wanted = 6) {
    // Scanning stops as soon as `wanted` points are found. A picture with no pixel of its own
    // returns fewer, and an empty `others` makes every non-white grid point count.
    std::vector<std::pair<int, int>> found;
    const int w = expected.width();
    const int h = expected.height();
    // Walk the box on a coarse grid that moves every pass so that the points
    // spread over the picture.
    for (int pass = 0; pass < 7 && static_cast<int>(found.size()) < wanted; ++pass)
        for (int y = pass; y < h && static_cast<int>(found.size()) < wanted; y += 7)
            for (int x = (pass * 3) % 7; x < w && static_cast<int>(found.size()) < wanted; x += 7) {
                const Colour c = expected.pixel(x, y);
                // White is skipped because a white-transparent drawing lets whatever lies beneath
                // show there, so such a pixel proves nothing.
                if (c == ui::WHITE) continue;
                bool unique = true;
                for (const Canvas* other : others)
                    if (other->pixel(x, y) == c) unique = false;
                if (unique) found.emplace_back(x, y);
            }
    return found;
}

// One drawing case: the record to draw, the picture it must show, and the pictures of the same box
// size that this picture must be told apart from.
struct KindCase {
    ComponentRecord part;
    int slot;                // the picture that must show
    std::vector<int> group;  // every picture of that kind
    int width;
    // Width and height are the box the slot's picture is scaled to, both for the reference
    // canvases and in the comparison.
    int height;
};

constexpr testing::PartMaker part{40, 90};

// Both ends are included, so range(38, 49) gives twelve slots; if first is above last the result
// is empty.
std::vector<int> range(int first, int last) {
    std::vector<int> v;
    for (int i = first; i <= last; ++i) v.push_back(i);
    return v;
}

TEST_F(Drawing, EachKindAndStateShowsItsOwnPicture) {
    const std::vector<int> diodes = range(38, 49);
    const std::vector<int> sources = {1, 2};
    // As an example, the lamp kind's states 0, 2, 4 and 5 expect slots 5, 7, 9 and 10 out of the
    // group 5 to 10.
    const KindCase cases[] = {
        {part("开关", 0), 3, {3, 4}, 153, 80},
        {part("开关", 1), 4, {3, 4}, 153, 80},
        {part("双掷", 0), 33, range(33, 36), 206, 80},
        {part("双掷", 1), 34, range(33, 36), 206, 80},
        {part("双掷", 2), 35, range(33, 36), 206, 80},
        {part("双掷", 3), 36, range(33, 36), 206, 80},
        {part("电灯", 0), 5, range(5, 10), 153, 113},
        {part("电灯", 2), 7, range(5, 10), 153, 113},
        {part("电灯", 4), 9, range(5, 10), 153, 113},
        {part("电灯", 5), 10, range(5, 10), 153, 113},
        {part("电灯", 3, 0, 0, 0), 5, range(5, 10), 153, 113},
        {part("电灯", 5, 0, 0, 0), 10, range(5, 10), 153, 113},
        {part("二极管", 0, 0, 0), 38, diodes, 100, 158},
        {part("二极管", 1, 0, 0), 39, diodes, 100, 158},
        {part("二极管", 1, 1, 0), 41, diodes, 100, 158},
        {part("二极管", 1, 0, 1), 43, diodes, 100, 158},
        {part("二极管", 0, 1, 1), 44, diodes, 100, 158},
        {part("二极管", 1, 1, 2), 49, diodes, 100, 158},
        {part("电源", 0, 0), 1, sources, 75, 110},
        {part("电源", 0, 1), 2, sources, 75, 110},
        {part("电源", 5, 0), 50, {50, 53}, 220, 220},
        {part("电源", 5, 1), 53, {50, 53}, 220, 220},
        {part("电源", 7, 0), 52, {52, 55}, 220, 220},
        {part("电源", 3, 1), 29, {25, 29}, 216, 34},
        {part("电铃", 0), 37, {37, 11}, 154, 121},
        {part("电阻箱", 0), 31, {31, 37}, 175, 112},
        {part("接线柱", 0), 56, {56, 31}, 140, 75},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(gbkToUtf8(c.part.kind) + " state " + std::to_string(c.part.state) + " polarity " +
                     std::to_string(c.part.polarity) + " colour " + std::to_string(c.part.voltage));
        // Every picture in the group is built at the expected one's size, so that pixel (x, y)
        // means the same spot in all of them.
        const Canvas& expected = reference(c.slot, c.width, c.height);
        std::vector<const Canvas*> others;
        for (int slot : c.group)
            if (slot != c.slot) others.push_back(&reference(slot, c.width, c.height));
        const auto pixels = tellingPixels(expected, others);
        // With fewer than three distinguishing points, a wrong picture of the same kind could pass
        // unnoticed, so the case stops here.
        ASSERT_GE(pixels.size(), 3u) << "picture " << c.slot << " is not told apart from its kind";

        Canvas bench(BENCH_WIDTH, BENCH_HEIGHT);
        // The record is copied because drawComponent takes it by non-const reference; the lamp
        // test shows that drawing can change a record's state.
        ComponentRecord p = c.part;
        drawComponent(bench, p);
        for (auto [x, y] : pixels)
            EXPECT_EQ(bench.pixel(c.part.x + x, c.part.y + y), expected.pixel(x, y)) << "at " << x << ", " << y;
    }
}

// States past either end of each kind's range, and a diode polarity of 3, must leave the canvas
// byte for byte as blank as a new one.
TEST_F(Drawing, OutOfRangeStatesDrawNothing) {
    const ComponentRecord cases[] = {part("开关", 2), part("双掷", -1), part("电灯", 9), part("二极管", 1, 3, 0),
                                     part("电源", 8)};
    Canvas blank(BENCH_WIDTH, BENCH_HEIGHT);
    for (ComponentRecord p : cases) {
        Canvas bench(BENCH_WIDTH, BENCH_HEIGHT);
        drawComponent(bench, p);
        // Comparing the serialised BMPs catches any changed pixel anywhere on the canvas.
        EXPECT_EQ(bench.toBmp(), blank.toBmp()) << gbkToUtf8(p.kind);
    }
}

// Both lamps are drawn with 0 as the third argument of drawBenchPart. The record in state 4 is
// expected to fall to 0, while the one in state 5 keeps its state.
TEST_F(Drawing, DrawingALampOutsideTheCircuitDarkensItsState) {
    testing::buildBench("电灯\n电灯\n");
    componentTable[1].state = 4;
    componentTable[2].state = 5;
    Canvas bench(BENCH_WIDTH, BENCH_HEIGHT);
    MeterTexts texts;
    drawBenchPart(bench, componentTable[1], 0, texts);
    drawBenchPart(bench, componentTable[2], 0, texts);
    EXPECT_EQ(componentTable[1].state, 0);
    EXPECT_EQ(componentTable[2].state, 5);
}

// Slot 13 at 33 by 32 is the slider and slot 12 the body. The slider's left edge is expected at 40
// + 36 + percent, for example x 126 at 50 percent.
TEST_F(Drawing, TheRheostatSliderLiesOnTheBodyAtItsPercent) {
    const Canvas& slider = reference(13, 33, 32);
    // A dark pixel of the slider that the body does not have at any of the
    // three positions.
    for (int percent : {0, 50, 100}) {
        Canvas alone(BENCH_WIDTH, BENCH_HEIGHT);
        // The body alone is drawn at the same place, so that a matching slider pixel can be
        // checked not to be the body's own.
        drawPictures(alone, {{12, 40, 90, 208, 74, ui::DrawMode::Opaque}});
        Canvas bench(BENCH_WIDTH, BENCH_HEIGHT);
        drawRheostat(bench, 40, 90, percent);
        int matched = 0;
        int differing = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 33; ++x) {
                const Colour s = slider.pixel(x, y);
                if (s == ui::WHITE) continue;
                const int bx = 40 + 36 + percent + x;
                const int by = 90 + y;
                matched += bench.pixel(bx, by) == s;
                differing += alone.pixel(bx, by) != s;
            }
        // Over 100 slider pixels must show, and over 50 of them must differ from the body alone,
        // so the match cannot come from the body by chance.
        EXPECT_GT(matched, 100) << percent;
        EXPECT_GT(differing, 50) << percent;
        // White slider pixels let the body show through.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 33; ++x)
                if (slider.pixel(x, y) == ui::WHITE) {
                    ASSERT_EQ(bench.pixel(76 + percent + x, 90 + y), alone.pixel(76 + percent + x, 90 + y));
                }
    }
}

// Flames of a short circuit: for every source type, a flame pixel clear of the
// body shows; where flame and body overlap, the later drawn one shows.
TEST_F(Drawing, FlamesOfEachSourceTypeLieWhereAndAsOrdered) {
    const Canvas& fire = reference(FIRE_SLOT, 35, 57);
    // Flames are expected only with both a short circuit and the fire effect on; the next test
    // covers the other cases.
    shortCircuit = 1;
    fireEffectOn = 1;
    for (int type = 0; type <= 7; ++type)
        for (int polarity : {0, 1}) {
            SCOPED_TRACE("type " + std::to_string(type) + " polarity " + std::to_string(polarity));
            ComponentRecord source = part("电源", type, polarity);
            source.x = 300;
            source.y = 300;
            const PicturePlan plan = componentPictures(source);
            // Each plan has three placements: one body and two flames, with the body first or
            // last.
            ASSERT_EQ(plan.size(), 3u);
            // The dry cells lie over their flames; the other bodies under them.
            const bool flamesFirst = type >= 1 && type <= 4;
            const PicturePlacement& body = flamesFirst ? plan[2] : plan[0];
            const Canvas& bodyPicture = reference(body.slot, body.width, body.height);

            Canvas bench(BENCH_WIDTH, BENCH_HEIGHT);
            ComponentRecord drawn = source;
            drawComponent(bench, drawn);

            // A flame pixel that a later flame covers (the two overlap on
            // some storage cells) shows the later one.
            auto coveredLater = [&](size_t k, int bx, int by) {
                for (size_t later = k + 1; later < plan.size(); ++later) {
                    const PicturePlacement& f = plan[later];
                    if (f.slot == FIRE_SLOT && bx >= f.x && by >= f.y && bx < f.x + 35 && by < f.y + 57 &&
                        fire.pixel(bx - f.x, by - f.y) != ui::WHITE)
                        return true;
                }
                return false;
            };
            for (size_t k = 0; k < plan.size(); ++k) {
                const PicturePlacement& flame = plan[k];
                if (flame.slot != FIRE_SLOT) continue;
                int clear = 0;
                int overlapChecked = 0;
                for (int y = 0; y < 57; ++y)
                    for (int x = 0; x < 35; ++x) {
                        const Colour f = fire.pixel(x, y);
                        const int bx = flame.x + x;
                        const int by = flame.y + y;
                        if (f == ui::WHITE || coveredLater(k, bx, by)) continue;
                        const int ix = bx - body.x;
                        const int iy = by - body.y;
                        // An opaque body covers its whole box. A white-transparent body covers
                        // only its non-white pixels, and elsewhere the flame beneath still shows.
                        const bool onBody = ix >= 0 && iy >= 0 && ix < body.width && iy < body.height &&
                                            (body.mode == ui::DrawMode::Opaque ||
                                             bodyPicture.pixel(ix, iy) != ui::WHITE);
                        if (!onBody) {
                            EXPECT_EQ(bench.pixel(bx, by), f);
                            ++clear;
                        } else {
                            EXPECT_EQ(bench.pixel(bx, by), flamesFirst ? bodyPicture.pixel(ix, iy) : f);
                            ++overlapChecked;
                        }
                    }
                // More than 20 pixels clear of the body are required for each flame, so no flame
                // may hide entirely under the body.
                EXPECT_GT(clear, 20);
                // Only a body drawn after the flames must be seen covering some flame pixels; for
                // the others, overlap is checked but not required.
                if (flamesFirst) {
                    EXPECT_GT(overlapChecked, 0);
                }
            }
        }
}

TEST_F(Drawing, NoFlamesWithoutTheFireEffect) {
    shortCircuit = 1;
    fireEffectOn = 0;
    Canvas withFire(BENCH_WIDTH, BENCH_HEIGHT);
    Canvas without(BENCH_WIDTH, BENCH_HEIGHT);
    ComponentRecord source = part("电源", 2);
    // The fire effect is off here while the short circuit is on.
    drawComponent(without, source);
    fireEffectOn = 1;
    drawComponent(withFire, source);
    EXPECT_NE(withFire.toBmp(), without.toBmp());
    shortCircuit = 0;
    Canvas noShort(BENCH_WIDTH, BENCH_HEIGHT);
    // The fire effect is still on, but with no short circuit the canvas must match the flame-free
    // drawing.
    drawComponent(noShort, source);
    EXPECT_EQ(noShort.toBmp(), without.toBmp());
}

// ---------------------------------------------------------------------------
// Meters

TEST_F(Drawing, NeedleSegmentsKeepTheTellingRows) {
    // Each row is checked twice: as a step of the first kind at the origin, and as that step minus
    // 30 of the second kind shifted by (10, 20). For example, step 30 gives {93, 54, 103, 18}, so
    // the second kind's step 0 gives {103, 74, 113, 38}.
    const struct {
        int step;
        Segment s;
    } rows[] = {
        {-1, {68, 54, 57, 30}},   {0, {71, 54, 62, 27}},    {15, {83, 54, 83, 20}}, {30, {93, 54, 103, 18}},
        {45, {103, 54, 121, 21}}, {60, {112, 54, 138, 27}}, {61, {118, 54, 143, 30}},
    };
    for (const auto& r : rows) {
        Segment s;
        ASSERT_TRUE(meterNeedle("双流表", r.step, 0, 0, s));
        EXPECT_EQ(s, r.s) << r.step;
        ASSERT_TRUE(meterNeedle("单流计", r.step - 30, 10, 20, s));
        EXPECT_EQ(s, (Segment{r.s.x1 + 10, r.s.y1 + 20, r.s.x2 + 10, r.s.y2 + 20})) << r.step;
    }
    Segment s;
    // The rows cover steps -1 to 61, which is -31 to 31 for the second kind, so one step past
    // either end must be refused.
    EXPECT_FALSE(meterNeedle("双压表", 62, 0, 0, s));
    EXPECT_FALSE(meterNeedle("双压表", -2, 0, 0, s));
    EXPECT_FALSE(meterNeedle("单流计", 32, 0, 0, s));
    EXPECT_FALSE(meterNeedle("单流计", -32, 0, 0, s));
}

// The needle's pixels: a red pixel at or next to the point (a line's
// pixels lie within half a pixel of the ideal line).
bool redAt(const Canvas& c, std::pair<int, int> point) {
    // The whole 3 by 3 block around the point is searched, so a needle pixel that rounds into a
    // neighbour still counts.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (c.pixel(point.first + dx, point.second + dy) == ui::RED) return true;
    return false;
}

// A point a share of the way along a segment.
std::pair<int, int> along(const Segment& s, double share) {
    // Rounding uses lround, with halves going away from zero. Half way along {71, 54, 62, 27} lies
    // (66.5, 40.5), which becomes (67, 41).
    return {static_cast<int>(std::lround(s.x1 + (s.x2 - s.x1) * share)),
            static_cast<int>(std::lround(s.y1 + (s.y2 - s.y1) * share))};
}

TEST_F(Drawing, TheMeterNeedleStandsAtItsRowOnTheBody) {
    const struct {
        const char* kind;
        int step;
        Segment s;  // the row, relative to the meter
    } cases[] = {
        {"双流表", 0, {71, 54, 62, 27}},   {"双流表", 60, {112, 54, 138, 27}}, {"单压表", 15, {83, 54, 83, 20}},
        {"双压表", -1, {68, 54, 57, 30}},  {"单流表", 61, {118, 54, 143, 30}}, {"单流计", 0, {93, 54, 103, 18}},
        {"单流计", -31, {68, 54, 57, 30}}, {"单流计", 15, {103, 54, 121, 21}},
    };
    const int x = 200;
    const int y = 150;
    for (const auto& c : cases) {
        SCOPED_TRACE(gbkToUtf8(c.kind) + " step " + std::to_string(c.step));
        Canvas bench(BENCH_WIDTH, BENCH_HEIGHT);
        drawBenchMeter(bench, c.kind, c.step, x, y, 3);
        Canvas bare(BENCH_WIDTH, BENCH_HEIGHT);
        // Step 1000 lies outside every row, so this canvas is the same body without a needle; the
        // red test must fail on it.
        drawBenchMeter(bare, c.kind, 1000, x, y, 3);  // no needle
        const Segment s{x + c.s.x1, y + c.s.y1, x + c.s.x2, y + c.s.y2};
        for (double share : {0.1, 0.5, 0.85}) {
            EXPECT_TRUE(redAt(bench, along(s, share))) << share;
            EXPECT_FALSE(redAt(bare, along(s, share))) << share;
        }
        // The body itself is the meter's picture.
        const Canvas& body = reference(meterSlot(c.kind), 177, 165);
        EXPECT_EQ(bare.pixel(x + 5, y + 150), body.pixel(5, 150));
        EXPECT_EQ(bare.pixel(x + 170, y + 10), body.pixel(170, 10));
    }
}

TEST_F(Drawing, MetersOnTheBenchFollowTheirReadings) {
    testing::buildBench("双流表 x=100 y=100\n单流计 x=400 y=100\n");
    ComponentRecord& ammeter = componentTable[1];
    ammeter.energised = 1;
    // The second kind's reading of 0.002 is set while the meter is not energised, and the test
    // expects it to read 0 after drawing.
    ammeter.currentReading = 3;  // full scale: step 60
    ComponentRecord& galvanometer = componentTable[2];
    galvanometer.energised = 0;
    galvanometer.currentReading = 0.002;
    Canvas bench(BENCH_WIDTH, BENCH_HEIGHT);
    MeterTexts texts;
    // Every record is drawn with 1 as the third argument, and the meters' texts are gathered into
    // texts.
    for (ComponentRecord& meter : componentTable) drawBenchPart(bench, meter, 1, texts);
    // The ammeter at full scale (step 60), the galvanometer at rest in the
    // middle of its scale (row 30).
    EXPECT_TRUE(redAt(bench, along({100 + 112, 100 + 54, 100 + 138, 100 + 27}, 0.5)));
    EXPECT_TRUE(redAt(bench, along({400 + 93, 100 + 54, 400 + 103, 100 + 18}, 0.5)));
    EXPECT_EQ(galvanometer.currentReading, 0);
    // The ammeter's text is compared through EXPECT_TEXT_EQ, which is given the literal as
    // written.
    EXPECT_TEXT_EQ(texts.ammeterTexts, "   电流表1实际电流为3安培");
}

// ---------------------------------------------------------------------------
// The multimeter

class MultimeterDrawing : public Drawing {
protected:
    void SetUp() override {
        Drawing::SetUp();
        wireWidth = 3;
        // Slot 32's body is 140 by 251, which the switch test redraws at m.x, m.y.
        placeComponent("多用表", 300, 200);  // body at (230, 74)
        ComponentRecord& m = multimeter();
        m.voltage = 225;
        m.resistance = 90;
        m.state = 16;  // 2.5 V
        m.polarity = 4;
    }
    // The record is returned by reference from the table, because drawBenchMultimeter takes no
    // record and draws from the table's state.
    static ComponentRecord& multimeter() { return componentTable[multimeterIndex]; }
};

TEST_F(MultimeterDrawing, TheNeedleStandsAtItsAngle) {
    const struct {
        double volts;
        double angle;
    } cases[] = {{-1, 219}, {0, 225}, {1.25, 270}, {5, 321}};
    for (const auto& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle));
        ComponentRecord& m = multimeter();
        m.voltageReading = c.volts;
        ASSERT_NEAR(multimeterNeedleAngle(m), c.angle, 1e-9);
        Canvas bench(BENCH_WIDTH, BENCH_HEIGHT);
        drawBenchMultimeter(bench);
        const Segment s = needleSegment(c.angle, m.x + 69, m.y + 85, 65, 12);
        // Whatever the angle, the needle starts on the row 12 above the pivot at y + 85.
        EXPECT_EQ(s.y1, m.y + 73);
        for (double share : {0.15, 0.5, 0.9}) EXPECT_TRUE(redAt(bench, along(s, share))) << share;
        // The needle runs from the cover line out to its tip at length 65.
        const double r = c.angle * 3.1415926535 / 180;
        // The expected tip is truncated toward zero with pi to ten decimals, because EXPECT_EQ
        // needs the exact pixel.
        EXPECT_EQ(s.x2, static_cast<int>(std::cos(r) * 65 + m.x + 69));
        EXPECT_EQ(s.y2, static_cast<int>(std::sin(r) * 65 + m.y + 85));
    }
}

TEST_F(MultimeterDrawing, SwitchAndScrewShowTheirPositions) {
    ComponentRecord& m = multimeter();
    // Copying a box into a canvas of its own and serialising it lets two areas be compared byte
    // for byte.
    auto region = [](const Canvas& c, int x, int y, int w, int h) {
        Canvas part(w, h);
        c.copyRegionTo(part, x, y, w, h, 0, 0);
        return part.toBmp();
    };
    auto own = [](const ui::Picture& p) {
        Canvas c(p.width(), p.height());
        c.drawPicture(p, 0, 0);
        return c.toBmp();
    };
    for (int state : {1, 5, 20}) {
        m.state = state;
        // The screw follows state % 10 + 1, so states 1, 5 and 20 show screws 2, 6 and 1.
        m.polarity = state % 10 + 1;
        Canvas bench(BENCH_WIDTH, BENCH_HEIGHT);
        drawBenchMultimeter(bench);
        ASSERT_EQ(benchSwitchImages[state].width(), 65);
        ASSERT_EQ(benchScrewImages[m.polarity].width(), 17);
        EXPECT_EQ(region(bench, m.x + 37, m.y + 126, 65, 64), own(benchSwitchImages[state])) << state;
        EXPECT_EQ(region(bench, m.x + 61, m.y + 88, 17, 16), own(benchScrewImages[m.polarity])) << state;
    }
    // A position the switch or screw does not have draws neither; the body
    // shows there.
    m.state = 21;
    m.polarity = 0;
    Canvas bench(BENCH_WIDTH, BENCH_HEIGHT);
    drawBenchMultimeter(bench);
    Canvas body(BENCH_WIDTH, BENCH_HEIGHT);
    body.drawPicture(componentImages[32], m.x, m.y, 140, 251);
    EXPECT_EQ(region(bench, m.x + 37, m.y + 126, 65, 64), region(body, m.x + 37, m.y + 126, 65, 64));
    EXPECT_EQ(region(bench, m.x + 61, m.y + 88, 17, 16), region(body, m.x + 61, m.y + 88, 17, 16));
}

TEST_F(MultimeterDrawing, LeadsRunFromTheSocketsToTheProbeHandles) {
    ASSERT_EQ(probeLead1Count, 285);
    ASSERT_EQ(probeLead2Count, 295);
    ComponentRecord& m = multimeter();
    const struct {
        int shiftX;
        int shiftY;
    } tips[] = {{0, 0}, {100, 0}, {-150, 60}, {37, -11}};
    for (const auto& t : tips) {
        // The four shifts move both probes by one offset from their rest positions, so the socket
        // end must stay fixed while the handle end follows.
        m.probe1X = m.x - 1 + t.shiftX;
        m.probe1Y = m.y + 373 + t.shiftY;
        m.probe2X = m.x + 77 + t.shiftX;
        m.probe2Y = m.y + 370 + t.shiftY;
        const auto red = probeLeadPoints(m, 1);
        const auto black = probeLeadPoints(m, 2);
        ASSERT_EQ(red.size(), 285u);
        ASSERT_EQ(black.size(), 295u);
        EXPECT_EQ(red.front(), (WirePoint{m.x + 98, m.y + 211}));
        EXPECT_EQ(black.front(), (WirePoint{m.x + 41, m.y + 211}));
        EXPECT_EQ(red.back(), (WirePoint{m.probe1X + 76, m.probe1Y - 76}));
        EXPECT_EQ(black.back(), (WirePoint{m.probe2X - 76, m.probe2Y - 76}));
        // Point i moves by the share (i - 1) / (n - 1) of the shift.
        EXPECT_EQ(red[120].x - (m.x + 98 + probeLead1Path[241]), roundDown(120.0 * t.shiftX / 284));
        EXPECT_EQ(black[135].y - (m.y + 211 + probeLead2Path[272]), roundDown(135.0 * t.shiftY / 294));
    }
}

TEST_F(MultimeterDrawing, TheRedLeadAndProbeLieOverTheBlackOnes) {
    ComponentRecord& m = multimeter();
    // Both probes at one place: the red probe covers the black one.
    m.probe1X = 600;
    m.probe1Y = 500;
    m.probe2X = 680;
    // The red probe picture is sought with its top-left at (600, 420), 80 above probe1Y.
    m.probe2Y = 500;  // the black picture spans 600..680, the red one 600..680
    Canvas bench(BENCH_WIDTH, BENCH_HEIGHT);
    drawBenchMultimeter(bench);
    Canvas red(81, 81);
    red.drawPicture(benchMultimeterImages[2], 0, 0);
    int shown = 0;
    for (int y = 0; y < 81; ++y)
        for (int x = 0; x < 81; ++x)
            if (red.pixel(x, y) != ui::WHITE) {
                EXPECT_EQ(bench.pixel(600 + x, 420 + y), red.pixel(x, y));
                ++shown;
            }
    EXPECT_GT(shown, 50);

    // Leads are drawn in their colours, wireWidth wide, outside the probes.
    const auto blackLead = probeLeadPoints(m, 2);
    const auto redLead = probeLeadPoints(m, 1);
    int blackSeen = 0;
    // Every 20th point from the 10th is sampled, which gives 14 points on the red lead. The last
    // point is left out, where the lead meets the probe picture.
    for (size_t i = 10; i + 1 < blackLead.size(); i += 20)
        blackSeen += bench.pixel(blackLead[i].x, blackLead[i].y) == ui::BLACK;
    int redSeen = 0;
    for (size_t i = 10; i + 1 < redLead.size(); i += 20)
        redSeen += bench.pixel(redLead[i].x, redLead[i].y) == ui::RED;
    EXPECT_GT(blackSeen, 5);
    EXPECT_GT(redSeen, 5);
}

}  // namespace
}  // namespace tess
