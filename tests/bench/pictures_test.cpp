// Which pictures show a part, where and how.
#include <gtest/gtest.h>

#include "bench/bench.hpp"
#include "tests/bench/test_parts.hpp"
#include "tests/support/bench_fixture.hpp"

namespace tess {
namespace {

using testing::gbkToUtf8;
using ui::DrawMode;
constexpr DrawMode OPAQUE = DrawMode::Opaque;
constexpr DrawMode CLEAR = DrawMode::WhiteTransparent;

// part places every record it makes at (300, 200), so each expected placement built from it starts
// at x 300, y 200 and the tables list only slot, size and mode. Going by the calls here, the
// argument after the kind is the state, the next one the polarity, and the fifth ends up in
// energised.
constexpr testing::PartMaker part{300, 200};

class PartPictures : public ::testing::Test {
protected:
    // componentPictures reads globals that tests here change, such as motorList, shortCircuit and
    // fireEffectOn, so every test starts from initGlobals.
    void SetUp() override { initGlobals(); }
};

// Each row expects exactly one placement at the part's corner, with a slot chosen by kind and
// state. The lamp kind maps states 0, 3 and 5 to slots 5, 8 and 10, which is 5 plus the state.
// With a fifth argument of 0, state 3 falls back to slot 5 but state 5 keeps slot 10. Power-source
// states 1 to 7 use CLEAR and their own sizes, while state 0 picks slot 1 or 2 by polarity.
TEST_F(PartPictures, SlotBoxAndModeByKindAndState) {
    const struct {
        ComponentRecord p;
        int slot;
        int width;
        int height;
        DrawMode mode;
    } cases[] = {
        {part("开关", 0), 3, 153, 80, OPAQUE},
        {part("开关", 1), 4, 153, 80, OPAQUE},
        {part("双掷", 0), 33, 206, 80, OPAQUE},
        {part("双掷", 3), 36, 206, 80, OPAQUE},
        {part("电灯", 0), 5, 153, 113, OPAQUE},
        {part("电灯", 3), 8, 153, 113, OPAQUE},
        {part("电灯", 5), 10, 153, 113, OPAQUE},
        {part("电灯", 3, 0, 0, 0), 5, 153, 113, OPAQUE},  // outside the circuit: dark
        {part("电灯", 5, 0, 0, 0), 10, 153, 113, OPAQUE},  // burnt stays burnt
        {part("电铃", 0), 37, 154, 121, OPAQUE},
        {part("电阻", 0), 11, 119, 24, OPAQUE},
        {part("电阻箱", 0), 31, 175, 112, OPAQUE},
        {part("接线柱", 0), 56, 140, 75, OPAQUE},
        {part("二极管", 0, 0, 0), 38, 100, 158, OPAQUE},
        {part("二极管", 1, 0, 0), 39, 100, 158, OPAQUE},
        {part("二极管", 0, 1, 0), 40, 100, 158, OPAQUE},
        {part("二极管", 1, 1, 0), 41, 100, 158, OPAQUE},
        {part("二极管", 1, 0, 1 + 5e-8), 43, 100, 158, OPAQUE},  // yellow within 1e-7
        {part("二极管", 0, 1, 2), 48, 100, 158, OPAQUE},
        {part("电源", 0, 0), 1, 75, 110, OPAQUE},
        {part("电源", 0, 1), 2, 75, 110, OPAQUE},
        {part("电源", 1, 0), 23, 72, 34, CLEAR},
        {part("电源", 4, 1), 30, 288, 34, CLEAR},
        {part("电源", 5, 0), 50, 220, 220, CLEAR},
        {part("电源", 7, 1), 55, 220, 220, CLEAR},
    };
    // SCOPED_TRACE tags any failure with the kind (converted from GBK to UTF-8), the state and the
    // polarity, because all rows fail on the same source line.
    for (const auto& c : cases) {
        SCOPED_TRACE(gbkToUtf8(c.p.kind) + " state " + std::to_string(c.p.state) + " polarity " +
                     std::to_string(c.p.polarity));
        // The whole PicturePlan is compared, so slot, position, size and mode must all match, and
        // any extra placement fails the row.
        EXPECT_EQ(componentPictures(c.p), (PicturePlan{{c.slot, 300, 200, c.width, c.height, c.mode}}));
    }
}

// Values just past a kind's range give an empty plan rather than a clamped slot, for example
// switch state 2, lamp state 6 and power-source state 8. The diode's fourth value of 0.5 is too
// far from a whole number to count, and the last row's kinds show nothing through this call.
TEST_F(PartPictures, ValuesOutsideTheKindsRangeShowNothing) {
    const ComponentRecord cases[] = {
        part("开关", 2),          part("开关", -1),          part("双掷", 4),
        part("电灯", 6),          part("电灯", -1),          part("电灯", 2, 0, 0, 7),
        part("二极管", 0, 2, 0),  part("二极管", 0, -1, 0), part("二极管", 0, 0, 3),
        part("二极管", 0, 0, 0.5), part("电源", 8),          part("电源", -1),
        part("单流表", 0),        part("多用表", 1),         part("导线", 0),
    };
    for (const ComponentRecord& p : cases)
        EXPECT_TRUE(componentPictures(p).empty()) << gbkToUtf8(p.kind) << " state " << p.state
                                                  << " polarity " << p.polarity;
}

// Both motors get indices 1 and 2 in componentTable and in motorList, and each part reads the
// motorList entry at its own index. Frame 3 gives slot 16 and frame 4 gives slot 17, so the slot
// is 13 plus the frame. Frame 5 gives nothing. After motorList.clear() the first motor has no
// record and also gives an empty plan.
TEST_F(PartPictures, AMotorShowsTheFrameOfItsOwnRecord) {
    testing::buildBench("电动机 x=40 y=50\n电动机 x=400 y=50\n");
    motorList[1].frame = 3;
    motorList[2].frame = 4;
    EXPECT_EQ(componentPictures(componentTable[1]), (PicturePlan{{16, 40, 50, 165, 118, OPAQUE}}));
    EXPECT_EQ(componentPictures(componentTable[2]), (PicturePlan{{17, 400, 50, 165, 118, OPAQUE}}));
    motorList[2].frame = 5;
    EXPECT_TRUE(componentPictures(componentTable[2]).empty());
    motorList.clear();
    EXPECT_TRUE(componentPictures(componentTable[1]).empty());
}

// The body at slot 12 stays fixed. The slider at slot 13 sits 36 px right of the corner plus one
// pixel per percent: 37 percent gives 300 + 36 + 37 = 373. The slider is listed after the body.
TEST_F(PartPictures, TheRheostatSliderRidesOnePixelPerPercent) {
    for (int percent : {0, 37, 100}) {
        ComponentRecord r = part("变阻器", percent);
        EXPECT_EQ(componentPictures(r), (PicturePlan{{12, 300, 200, 208, 74, OPAQUE},
                                                     {13, 336 + percent, 200, 33, 32, CLEAR}}));
    }
}

// settleLampState drops a lamp whose energised value is 0 to state 0, unless its state is 5. Any
// nonzero energised value, including 7, keeps the state. The switch at the end keeps its state 1
// while not energised, because only lamps are changed.
TEST_F(PartPictures, LampsOutsideTheCircuitGoDarkUnlessBurnt) {
    const struct {
        int energised;
        int state;
        int after;
    } cases[] = {{0, 3, 0}, {0, 5, 5}, {1, 3, 3}, {0, 0, 0}, {7, 3, 3}};
    for (const auto& c : cases) {
        ComponentRecord lamp = part("电灯", c.state, 0, 0, c.energised);
        settleLampState(lamp);
        EXPECT_EQ(lamp.state, c.after) << c.energised << " " << c.state;
    }
    ComponentRecord sw = part("开关", 1, 0, 0, 0);
    settleLampState(sw);
    EXPECT_EQ(sw.state, 1);
}

// When shortCircuit and fireEffectOn are both set, each power-source plan gains two FIRE_SLOT
// placements, 35 by 57, offset from the corner. Types 1 to 4 list the flames before the body; the
// other types list them after it. For example, type 2 with polarity 1 puts its second flame at
// (300 + 127, 200 - 38) = (427, 162).
TEST_F(PartPictures, FlamesOfAShortCircuitByTypeAndPolarity) {
    // (type, polarity): body slot, flames first?, the two flame corners
    const struct {
        int type;
        int polarity;
        int body;
        int width;
        int height;
        bool flamesFirst;
        int f1x, f1y, f2x, f2y;
    } cases[] = {
        {0, 0, 1, 75, 110, false, 4, -52, 37, -52},
        {0, 1, 2, 75, 110, false, 4, -52, 37, -52},
        {1, 0, 23, 72, 34, true, -17, -38, 55, -38},
        {2, 1, 28, 144, 34, true, -17, -38, 127, -38},
        {3, 0, 25, 216, 34, true, -17, -38, 199, -38},
        {4, 0, 26, 288, 34, true, -17, -38, 272, -38},
        {5, 0, 50, 220, 220, false, 111, 7, 26, -5},
        {5, 1, 53, 220, 220, false, 111, 11, 26, -3},
        {6, 0, 51, 220, 220, false, 111, 7, 135, -7},
        {6, 1, 54, 220, 220, false, 111, 11, 135, -5},
        {7, 0, 52, 220, 220, false, 111, 7, 77, -35},
        {7, 1, 55, 220, 220, false, 111, 11, 77, -33},
    };
    shortCircuit = 1;
    fireEffectOn = 1;
    for (const auto& c : cases) {
        // Type 0 bodies are opaque and every other type is clear, which matches the first table in
        // this file.
        const DrawMode mode = c.type == 0 ? OPAQUE : CLEAR;
        const PicturePlacement body{c.body, 300, 200, c.width, c.height, mode};
        const PicturePlacement f1{FIRE_SLOT, 300 + c.f1x, 200 + c.f1y, 35, 57, CLEAR};
        const PicturePlacement f2{FIRE_SLOT, 300 + c.f2x, 200 + c.f2y, 35, 57, CLEAR};
        // The order must match as well, because PicturePlan equality compares element by element.
        const PicturePlan expected = c.flamesFirst ? PicturePlan{f1, f2, body} : PicturePlan{body, f1, f2};
        EXPECT_EQ(componentPictures(part("电源", c.type, c.polarity)), expected)
            << "type " << c.type << " polarity " << c.polarity;
    }

    // No flames without the fire effect or without a short circuit.
    fireEffectOn = 0;
    // Turning either flag off alone leaves a single placement, the body.
    EXPECT_EQ(componentPictures(part("电源", 2, 0)).size(), 1u);
    fireEffectOn = 1;
    shortCircuit = 0;
    EXPECT_EQ(componentPictures(part("电源", 2, 0)).size(), 1u);
}

}  // namespace
}  // namespace tess
