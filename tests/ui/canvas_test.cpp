// Pixel rules of canvas drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/ui/ui_fixture.hpp"

namespace tess::ui {
namespace {

using testing::countColour;
using testing::row;

constexpr Colour GREEN = rgb(0, 255, 0);

class CanvasTest : public testing::UiTest {};

TEST_F(CanvasTest, ColoursAreWindowsColourReferences) {
    EXPECT_EQ(rgb(1, 2, 3), 0x030201u);
    Canvas canvas(4, 4);
    canvas.setPenColour(255);
    canvas.line(0, 0, 3, 0);
    const Colour drawn = canvas.pixel(0, 0);
    EXPECT_EQ(drawn, RED);
    EXPECT_EQ(redOf(drawn), 255);
    EXPECT_EQ(greenOf(drawn), 0);
    EXPECT_EQ(blueOf(drawn), 0);
    canvas.setPenColour(rgb(0, 136, 255));
    canvas.line(0, 1, 3, 1);
    EXPECT_EQ(canvas.pixel(1, 1), 0xFF8800u);
}

TEST_F(CanvasTest, NewCanvasIsWhiteAndPixelsOutsideReadBlack) {
    Canvas canvas(3, 2);
    EXPECT_EQ(canvas.width(), 3);
    EXPECT_EQ(canvas.height(), 2);
    EXPECT_EQ(canvas.pixel(2, 1), WHITE);
    EXPECT_EQ(canvas.pixel(3, 0), BLACK);
    EXPECT_EQ(canvas.pixel(-1, 0), BLACK);
}

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;
    int lastX, lastY;  // the pixel drawn just before the end
};

TEST_F(CanvasTest, LineLeavesOutItsEndPixel) {
    const LineCase cases[] = {
        {"right", 2, 5, 12, 5, 11, 5},   {"left", 12, 5, 2, 5, 3, 5},
        {"down", 5, 2, 5, 12, 5, 11},    {"up", 5, 12, 5, 2, 5, 3},
        {"diagonal", 2, 2, 10, 10, 9, 9}, {"steep", 3, 1, 5, 11, 5, 10},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int width : {0, 1}) {
            Canvas canvas(16, 16);
            canvas.setPenWidth(width);
            canvas.line(c.x1, c.y1, c.x2, c.y2);
            EXPECT_EQ(canvas.pixel(c.x1, c.y1), BLACK);
            EXPECT_EQ(canvas.pixel(c.lastX, c.lastY), BLACK);
            EXPECT_EQ(canvas.pixel(c.x2, c.y2), WHITE);
            EXPECT_EQ(countColour(canvas, WHITE, 0, 0, 16, 16), 256 - std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)));
        }
    }
}

TEST_F(CanvasTest, ZeroLengthLineWithWidePenIsARoundDot) {
    Canvas canvas(20, 20);
    canvas.setPenWidth(5);
    canvas.setPenColour(RED);
    canvas.line(10, 10, 10, 10);
    // Five pixels across, through the point, both ways.
    EXPECT_EQ(row(canvas, 10, 7, 14), (std::vector<Colour>{WHITE, RED, RED, RED, RED, RED, WHITE}));
    for (int y = 8; y <= 12; ++y) EXPECT_EQ(canvas.pixel(10, y), RED) << y;
    EXPECT_EQ(canvas.pixel(10, 7), WHITE);
    EXPECT_EQ(canvas.pixel(10, 13), WHITE);
    // Round: the corners of its 5 × 5 box stay clear.
    for (auto [x, y] : {std::pair{8, 8}, {12, 8}, {8, 12}, {12, 12}}) EXPECT_EQ(canvas.pixel(x, y), WHITE);

    // With a one-pixel pen the same line draws nothing at all.
    Canvas thin(20, 20);
    thin.line(10, 10, 10, 10);
    EXPECT_EQ(countColour(thin, WHITE, 0, 0, 20, 20), 400);
}

TEST_F(CanvasTest, WideLineCoversThePixelsWithinHalfItsWidthOfTheSegment) {
    // The segment runs between the pixel centres for odd widths and between
    // the pixel corners for even ones, like the round dot above.
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {{5, 10, 30, 10}, {10, 4, 10, 30}, {4, 5, 30, 27}, {30, 8, 6, 20}, {7, 30, 12, 3}};
    for (int width : {2, 3, 4, 5, 6}) {
        for (const Case& c : cases) {
            Canvas canvas(40, 40);
            canvas.setPenWidth(width);
            canvas.line(c.x1, c.y1, c.x2, c.y2);
            const double centre = width % 2 == 1 ? 0.5 : 0.0;
            const double ax = c.x1 + centre, ay = c.y1 + centre;
            const double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
            int wrong = 0;
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < 40; ++x) {
                    const double px = x + 0.5 - ax, py = y + 0.5 - ay;
                    const double t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0, 1.0);
                    const double ex = px - t * dx, ey = py - t * dy;
                    // Pixels right on the edge may go either way.
                    const double d2 = ex * ex + ey * ey, r2 = width * width / 4.0;
                    if (std::abs(d2 - r2) < 1e-9) continue;
                    wrong += (canvas.pixel(x, y) == BLACK) != (d2 < r2) ? 1 : 0;
                }
            }
            EXPECT_EQ(wrong, 0) << "width " << width << " from " << c.x1 << "," << c.y1;
        }
    }
}

TEST_F(CanvasTest, DashDotDotPenIsStyledOnlyWhenOnePixelWide) {
    Canvas canvas(40, 6);
    canvas.setPenStyle(PenStyle::DashDotDot);
    canvas.line(0, 1, 30, 1);
    // Dash of 9, gap 3, dot 3, gap 3, dot 3, gap 3, then again.
    std::vector<Colour> expected;
    for (int x = 0; x < 30; ++x) {
        const int p = x % 24;
        expected.push_back(p < 9 || (p >= 12 && p < 15) || (p >= 18 && p < 21) ? BLACK : WHITE);
    }
    EXPECT_EQ(row(canvas, 1, 0, 30), expected);

    canvas.setPenWidth(3);
    canvas.line(2, 4, 30, 4);
    EXPECT_EQ(row(canvas, 4, 2, 30), std::vector<Colour>(28, BLACK));
}

TEST_F(CanvasTest, EllipseFillsItsBoxLessRightAndBottom) {
    Canvas canvas(30, 30);
    canvas.setBackgroundColour(GREEN);
    canvas.ellipse(10, 10, 21, 21);
    EXPECT_EQ(canvas.pixel(15, 10), BLACK);  // top of the outline
    EXPECT_EQ(canvas.pixel(15, 20), BLACK);  // bottom row is bottom - 1
    EXPECT_EQ(canvas.pixel(10, 15), BLACK);
    EXPECT_EQ(canvas.pixel(20, 15), BLACK);
    EXPECT_EQ(canvas.pixel(15, 21), GREEN);
    EXPECT_EQ(canvas.pixel(21, 15), GREEN);
    EXPECT_EQ(canvas.pixel(15, 15), WHITE);  // filled
    EXPECT_EQ(canvas.pixel(10, 10), GREEN);  // corners outside
}

TEST_F(CanvasTest, ArcRunsCounterClockwiseFromStartToEnd) {
    // A circle of radius 20 about (20, 20); right to left over the top, or
    // left to right under the bottom.
    Canvas upper(41, 41);
    upper.arc(0, 0, 41, 41, 40, 20, 0, 20);
    Canvas lower(41, 41);
    lower.arc(0, 0, 41, 41, 0, 20, 40, 20);
    EXPECT_GT(countColour(upper, BLACK, 15, 0, 11, 3), 0);
    EXPECT_EQ(countColour(upper, BLACK, 0, 25, 41, 16), 0);
    EXPECT_GT(countColour(lower, BLACK, 15, 38, 11, 3), 0);
    EXPECT_EQ(countColour(lower, BLACK, 0, 0, 41, 16), 0);
}

TEST_F(CanvasTest, DashDotDotArcIsBrokenOnlyWhenOnePixelWide) {
    auto arcPixels = [](int width, PenStyle style) {
        Canvas canvas(80, 80);
        canvas.setPenWidth(width);
        canvas.setPenStyle(style);
        canvas.arc(10, 10, 71, 71, 70, 40, 10, 40);
        return countColour(canvas, BLACK, 0, 0, 80, 80);
    };
    const int solid = arcPixels(1, PenStyle::Solid);
    const int styled = arcPixels(1, PenStyle::DashDotDot);
    EXPECT_GT(styled, solid / 3);
    EXPECT_LT(styled, solid * 3 / 4);
    EXPECT_EQ(arcPixels(3, PenStyle::DashDotDot), arcPixels(3, PenStyle::Solid));
}

TEST_F(CanvasTest, PictureIsDrawnWhiteTransparentOpaqueOrOred) {
    // Source: white, almost white, black, a dark blue-green.
    Canvas source(4, 1);
    const Colour almostWhite = rgb(254, 255, 255);
    const Colour dark = rgb(0x01, 0x02, 0x04);
    source.setPenColour(almostWhite);
    source.line(1, 0, 2, 0);
    source.setPenColour(BLACK);
    source.line(2, 0, 3, 0);
    source.setPenColour(dark);
    source.line(3, 0, 4, 0);
    const Picture picture = source.toPicture();

    const Colour ground = rgb(0x10, 0x20, 0x40);
    struct Case {
        DrawMode mode;
        std::vector<Colour> expected;
    };
    const Case cases[] = {
        {DrawMode::Opaque, {WHITE, almostWhite, BLACK, dark}},
        {DrawMode::WhiteTransparent, {ground, almostWhite, BLACK, dark}},
        {DrawMode::Or, {WHITE, rgb(0xFE, 0xFF, 0xFF), ground, rgb(0x11, 0x22, 0x44)}},
    };
    for (const Case& c : cases) {
        Canvas canvas(6, 3);
        canvas.setBackgroundColour(ground);
        canvas.drawPicture(picture, 1, 1, c.mode);
        EXPECT_EQ(row(canvas, 1, 1, 5), c.expected) << static_cast<int>(c.mode);
        EXPECT_EQ(canvas.pixel(0, 1), ground);
        EXPECT_EQ(canvas.pixel(5, 1), ground);

        // Stretched to twice its size, each pixel becomes a 2 × 2 block.
        Canvas stretched(8, 2);
        stretched.setBackgroundColour(ground);
        stretched.drawPicture(picture, 0, 0, 8, 2, c.mode);
        std::vector<Colour> doubled;
        for (Colour colour : c.expected) doubled.insert(doubled.end(), {colour, colour});
        EXPECT_EQ(row(stretched, 1, 0, 8), doubled) << static_cast<int>(c.mode);
    }
}

TEST_F(CanvasTest, CopiesWholeCanvasAndRegions) {
    Canvas source(10, 10);
    source.setPenColour(RED);
    source.line(5, 5, 6, 5);
    source.setPenColour(GREEN);
    source.line(6, 6, 7, 6);
    source.setPenColour(BLACK);
    source.line(4, 4, 5, 4);  // outside the region

    Canvas target(40, 40);
    source.copyRegionTo(target, 5, 5, 2, 2, 20, 30);
    EXPECT_EQ(target.pixel(20, 30), RED);
    EXPECT_EQ(target.pixel(21, 31), GREEN);
    EXPECT_EQ(target.pixel(21, 30), WHITE);
    EXPECT_EQ(target.pixel(19, 29), WHITE);
    EXPECT_EQ(countColour(target, WHITE, 0, 0, 40, 40), 40 * 40 - 2);

    Canvas whole(10, 10);
    whole.setBackgroundColour(GREEN);
    source.copyTo(whole);
    for (int y = 0; y < 10; ++y) EXPECT_EQ(row(whole, y, 0, 10), row(source, y, 0, 10));
    // The copy is the target's own: drawing on the source leaves it alone.
    source.clear();
    EXPECT_EQ(whole.pixel(5, 5), RED);
}

TEST_F(CanvasTest, ClearingRestoresTheBackgroundPicture) {
    Canvas panel(4, 4);
    panel.setPenColour(RED);
    panel.line(0, 0, 4, 0);
    const Picture background = panel.toPicture();

    Canvas canvas(6, 6);
    canvas.setBackgroundColour(GREEN);
    canvas.setBackgroundPicture(background);
    EXPECT_EQ(row(canvas, 0, 0, 6), (std::vector<Colour>{RED, RED, RED, RED, GREEN, GREEN}));
    EXPECT_EQ(canvas.pixel(1, 1), WHITE);

    canvas.setPenColour(BLACK);
    for (int y = 0; y < 6; ++y) canvas.line(0, y, 6, y);
    canvas.clearRect(1, 0, 2, 2);
    EXPECT_EQ(row(canvas, 0, 0, 6), (std::vector<Colour>{BLACK, RED, RED, BLACK, BLACK, BLACK}));
    EXPECT_EQ(row(canvas, 1, 0, 6), (std::vector<Colour>{BLACK, WHITE, WHITE, BLACK, BLACK, BLACK}));
    EXPECT_EQ(canvas.pixel(1, 2), BLACK);

    canvas.clear();
    EXPECT_EQ(row(canvas, 0, 0, 6), (std::vector<Colour>{RED, RED, RED, RED, GREEN, GREEN}));
    EXPECT_EQ(canvas.pixel(5, 5), GREEN);

    // Cleared right after a copy: the same background, the copy unchanged.
    canvas.line(0, 5, 6, 5);
    Canvas copy(6, 6);
    canvas.copyTo(copy);
    canvas.clear();
    EXPECT_EQ(row(canvas, 0, 0, 6), (std::vector<Colour>{RED, RED, RED, RED, GREEN, GREEN}));
    EXPECT_EQ(row(canvas, 5, 0, 6), std::vector<Colour>(6, GREEN));
    EXPECT_EQ(row(copy, 5, 0, 6), std::vector<Colour>(6, BLACK));
}

TEST_F(CanvasTest, BmpHoldsTwentyFourBitRowsBottomUp) {
    Canvas canvas(3, 2);
    canvas.setPenColour(rgb(10, 20, 30));
    canvas.line(0, 0, 1, 0);  // top-left pixel
    const std::string bmp = canvas.toBmp();
    const int rowBytes = 12;  // 3 pixels of 3 bytes, padded to 4
    ASSERT_EQ(bmp.size(), 54u + 2 * rowBytes);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    auto word = [&](size_t at) { return static_cast<unsigned char>(bmp[at]) | static_cast<unsigned char>(bmp[at + 1]) << 8; };
    EXPECT_EQ(word(2), 54 + 2 * rowBytes);  // file size
    EXPECT_EQ(word(10), 54);                // pixel data offset
    EXPECT_EQ(word(18), 3);                 // width
    EXPECT_EQ(word(22), 2);                 // height, positive: bottom-up
    EXPECT_EQ(word(28), 24);                // bits per pixel
    // The top row comes last, blue byte first.
    EXPECT_EQ(bmp.substr(54 + rowBytes, 3), std::string("\x1e\x14\x0a", 3));
    EXPECT_EQ(bmp.substr(54, 3), std::string("\xff\xff\xff", 3));

    // And it reads back as the same picture.
    const Picture back = pictureFromBytes(bmp);
    ASSERT_TRUE(back.loaded());
    Canvas copy(3, 2);
    copy.drawPicture(back, 0, 0);
    EXPECT_EQ(copy.pixel(0, 0), rgb(10, 20, 30));
    EXPECT_EQ(copy.pixel(2, 1), WHITE);
}

TEST_F(CanvasTest, TextIsWrittenBelowAndRightOfItsCorner) {
    // "电源1" in GBK, as the bench labels its parts.
    const std::string label = "电源1";
    ASSERT_EQ(label.size(), 5u);
    Canvas canvas(120, 40);
    canvas.setTextColour(RED);
    canvas.setFontSize(9);
    canvas.drawText(20, 10, label);
    EXPECT_EQ(countColour(canvas, RED, 0, 0, 120, 10), 0);   // nothing above the corner
    EXPECT_EQ(countColour(canvas, RED, 0, 0, 20, 40), 0);    // nothing left of it
    EXPECT_GT(countColour(canvas, RED, 20, 10, 12, 14), 10);  // the first character is inked
    EXPECT_GT(countColour(canvas, RED, 32, 10, 12, 14), 10);  // so is the second

    // Size 11 is larger than size 9.
    auto inkedRows = [](int size) {
        Canvas c(120, 40);
        c.setFontSize(size);
        c.drawText(0, 0, "Wg");
        int rows = 0;
        for (int y = 0; y < 40; ++y) rows += countColour(c, BLACK, 0, y, 120, 1) > 0 ? 1 : 0;
        return rows;
    };
    EXPECT_GT(inkedRows(11), inkedRows(9));
}

TEST_F(CanvasTest, LetteringIsCentredOnItsPointInItsOwnColour) {
    // "μA" in GBK: lettered by the pictures' alphabet, the μ reaching below
    // the line.
    const std::string text = "μA";
    ASSERT_EQ(text.size(), 3u);
    const int size = 19;
    const double width = letteredWidth(text, size, true);
    const double cap = letteringCapHeight(size);
    const double stroke = letteringStroke(size, true);
    EXPECT_GT(width, cap);
    const Colour ink = rgb(20, 40, 160);
    Canvas canvas(100, 60);
    canvas.letterText(50, 30, text, size, true, ink);
    // Inked only within half a stroke of the text's box (and a pixel of
    // smoothing), the μ's tail down to 0.26 of a capital below it.
    const int left = static_cast<int>(std::floor(50 - width / 2 - stroke / 2)) - 1;
    const int right = static_cast<int>(std::ceil(50 + width / 2 + stroke / 2)) + 1;
    const int top = static_cast<int>(std::floor(30 - cap / 2 - stroke / 2)) - 1;
    const int bottom = static_cast<int>(std::ceil(30 + cap / 2 + 0.26 * cap + stroke / 2)) + 1;
    int inked = 0;
    int darkest = 255 * 3;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            const Colour c = canvas.pixel(x, y);
            if (c == WHITE) continue;
            ++inked;
            EXPECT_TRUE(x >= left && x < right && y >= top && y < bottom) << x << "," << y;
            darkest = std::min(darkest, redOf(c) + greenOf(c) + blueOf(c));
        }
    EXPECT_GT(inked, 40);
    // Its strokes are solid in the middle: the darkest pixel is the colour
    // (within the smoothing's rounding).
    EXPECT_NEAR(darkest, redOf(ink) + greenOf(ink) + blueOf(ink), 6);
    // Moved by whole pixels, the same pixels; the text colour is untouched.
    Canvas moved(100, 60);
    moved.letterText(53, 31, text, size, true, ink);
    for (int y = 0; y < 59; ++y)
        for (int x = 0; x < 97; ++x) ASSERT_EQ(moved.pixel(x + 3, y + 1), canvas.pixel(x, y)) << x << "," << y;
    moved.drawText(0, 0, "1");
    EXPECT_GT(countColour(moved, BLACK, 0, 0, 10, 14), 0);
}

TEST_F(CanvasTest, IntegerIsWrittenAsItsDigits) {
    Canvas number(60, 20);
    number.drawInteger(2, 2, -42);
    Canvas text(60, 20);
    text.drawText(2, 2, "-42");
    EXPECT_GT(countColour(number, BLACK, 0, 0, 60, 20), 0);
    for (int y = 0; y < 20; ++y) EXPECT_EQ(row(number, y, 0, 60), row(text, y, 0, 60));
}

TEST_F(CanvasTest, ResizeKeepsTheTopLeftContent) {
    Canvas canvas(4, 4);
    canvas.setBackgroundColour(GREEN);
    canvas.setPenColour(RED);
    canvas.line(3, 3, 4, 3);
    canvas.resize(6, 5);
    EXPECT_EQ(canvas.width(), 6);
    EXPECT_EQ(canvas.pixel(3, 3), RED);
    EXPECT_EQ(canvas.pixel(5, 4), GREEN);
}

}  // namespace
}  // namespace tess::ui
