// The hit test of a part: its picture's rectangle on the bench.
#include <gtest/gtest.h>

#include "editor/editor.hpp"
#include "tests/support/gbk_printer.hpp"

namespace tess {
namespace {

// Every test part has its top-left corner at (100, 50).
ComponentRecord partAt(const char* kind, int state = 0) {
    ComponentRecord p;
    p.kind = kind;
    p.state = state;
    p.x = 100;
    p.y = 50;
    return p;
}

TEST(ComponentHit, TheCornersOfThePictureBoxAreInsideAndTheNextPixelsOutside) {
    struct Case {
        const char* kind;
        int state;
        int width;
        int height;
    };
    // The picture size depends on the kind and, for 电源, on the state: state 0 is 75 by 110, state
    // 4 is 288 by 34 and state 7 is 220 by 220.
    const Case cases[] = {
        {"电阻箱", 0, 175, 112}, {"单流计", 0, 177, 165}, {"双压表", 0, 177, 165},
        {"多用表", 1, 140, 251}, {"电阻", 0, 119, 24},    {"变阻器", 50, 208, 74},
        {"电源", 0, 75, 110},    {"电源", 4, 288, 34},    {"电源", 7, 220, 220},
    };
    for (const Case& c : cases) {
        const ComponentRecord p = partAt(c.kind, c.state);
        // The box is inclusive. For 电阻, which is 119 by 24, the last pixel hit is (218, 73), while
        // (219, 73) and (218, 74) miss.
        const int right = 100 + c.width - 1;
        const int bottom = 50 + c.height - 1;
        const std::string what = testing::gbkToUtf8(c.kind) + " state " + std::to_string(c.state);
        EXPECT_TRUE(componentHit(p, 100, 50)) << what;
        EXPECT_TRUE(componentHit(p, right, bottom)) << what;
        EXPECT_FALSE(componentHit(p, 99, 50)) << what;
        EXPECT_FALSE(componentHit(p, 100, 49)) << what;
        EXPECT_FALSE(componentHit(p, right + 1, bottom)) << what;
        EXPECT_FALSE(componentHit(p, right, bottom + 1)) << what;
    }
}

TEST(ComponentHit, ASourceTypeOrKindWithoutAPictureIsNeverHit) {
    // States 8 and -1 of 电源 have no picture, and neither does 导线, so nothing at these points is
    // hit.
    EXPECT_FALSE(componentHit(partAt("电源", 8), 100, 50));
    EXPECT_FALSE(componentHit(partAt("电源", -1), 100, 50));
    EXPECT_FALSE(componentHit(partAt("导线"), 100, 50));
}

}  // namespace
}  // namespace tess
