// Tests of the UI layer run on the offscreen platform with one application
// object for the whole test program.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/ui_drivers.hpp"
#include "ui/ui.hpp"

namespace tess::ui::testing {

class UiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

// The colour of every pixel of a canvas row from x0 up to x1 (excluded).
inline std::vector<Colour> row(const Canvas& canvas, int y, int x0, int x1) {
    std::vector<Colour> pixels;
    for (int x = x0; x < x1; ++x) pixels.push_back(canvas.pixel(x, y));
    return pixels;
}

// How many pixels of the box (x, y, width, height) have the colour.
inline int countColour(const Canvas& canvas, Colour colour, int x, int y, int width, int height) {
    int count = 0;
    for (int j = y; j < y + height; ++j) {
        for (int i = x; i < x + width; ++i) count += canvas.pixel(i, j) == colour ? 1 : 0;
    }
    return count;
}

}  // namespace tess::ui::testing
