// Pictures carried in the program: formats, transparency, unloading.
#include <gtest/gtest.h>

#include "tests/ui/ui_fixture.hpp"

namespace tess::ui {
namespace {

// A background colour that none of the probe pictures uses, so any pixel left undrawn shows up as
// GREEN.
constexpr Colour GREEN = rgb(0, 255, 0);

class PictureTest : public testing::UiTest {};

TEST_F(PictureTest, LoadsEveryCarriedFormatByResourcePath) {
    struct Case {
        const char* path;
        int width, height;
    };
    // Each probe resource paired with its expected pixel size; the loop checks loading by resource
    // path and loading from the same raw bytes.
    const Case cases[] = {
        {":/test/pictures/probe.gif", 2, 1},
        {":/test/pictures/probe.jpg", 8, 8},
        {":/test/pictures/probe.bmp", 3, 2},
        {":/test/pictures/probe.png", 4, 2},
    };
    for (const Case& c : cases) {
        const Picture picture = loadPicture(c.path);
        // ASSERT rather than EXPECT ends the test at the first picture that fails to load, so its
        // zero sizes are never compared.
        ASSERT_TRUE(picture.loaded()) << c.path;
        EXPECT_EQ(picture.width(), c.width) << c.path;
        EXPECT_EQ(picture.height(), c.height) << c.path;
        // The same bytes load the same way.
        EXPECT_EQ(pictureFromBytes(resourceBytes(c.path)).width(), c.width) << c.path;
    }
}

TEST_F(PictureTest, LoadedColoursArriveUnchanged) {
    Canvas canvas(10, 10);
    canvas.drawPicture(loadPicture(":/test/pictures/probe.bmp"), 0, 0);
    EXPECT_EQ(canvas.pixel(0, 0), rgb(0, 0, 255));
    EXPECT_EQ(canvas.pixel(2, 1), rgb(10, 20, 30));

    // The 8x8 JPEG drawn at (0, 2) covers canvas rows 2 to 9, so canvas pixel (4, 6) is picture
    // pixel (4, 4).
    canvas.drawPicture(loadPicture(":/test/pictures/probe.jpg"), 0, 2);
    const Colour jpeg = canvas.pixel(4, 6);  // lossy: close to red
    // JPEG compression shifts colours slightly, so each channel is checked against a margin
    // instead of an exact value.
    EXPECT_GT(redOf(jpeg), 240);
    EXPECT_LT(greenOf(jpeg), 16);
    EXPECT_LT(blueOf(jpeg), 16);
}

TEST_F(PictureTest, OpaqueDrawingHonoursThePicturesOwnTransparency) {
    // The GIF's first pixel is its transparent colour, the second red; the
    // PNG's second pixel is transparent, the first red, the rest white.
    Canvas canvas(6, 4);
    canvas.setBackgroundColour(GREEN);
    canvas.drawPicture(loadPicture(":/test/pictures/probe.gif"), 0, 0);
    // The 4x2 PNG at (0, 1) covers rows 1 and 2 only, so it does not cover the 2x1 GIF in row 0.
    canvas.drawPicture(loadPicture(":/test/pictures/probe.png"), 0, 1);
    EXPECT_EQ(canvas.pixel(0, 0), GREEN);
    EXPECT_EQ(canvas.pixel(1, 0), RED);
    EXPECT_EQ(canvas.pixel(0, 1), RED);
    EXPECT_EQ(canvas.pixel(1, 1), GREEN);
    EXPECT_EQ(canvas.pixel(2, 1), WHITE);

    // White-transparent drawing skips white and keeps the own transparency.
    Canvas keyed(6, 4);
    keyed.setBackgroundColour(GREEN);
    // The PNG at (0, 0) spans x 0 to 3; its two white pixels at x 2 and 3 are skipped and its own
    // transparent pixel at x 1 stays skipped.
    keyed.drawPicture(loadPicture(":/test/pictures/probe.png"), 0, 0, DrawMode::WhiteTransparent);
    // x 4 lies past the PNG's width of 4, so it shows the background the same way the skipped
    // pixels do.
    EXPECT_EQ(testing::row(keyed, 0, 0, 5), (std::vector<Colour>{RED, GREEN, GREEN, GREEN, GREEN}));
}

TEST_F(PictureTest, MissingOrBrokenPicturesAreEmptyAndDrawNothing) {
    // Three empty pictures: a resource that does not exist, bytes that start with a GIF signature
    // but hold no picture, and a default-constructed Picture.
    for (const Picture& picture : {loadPicture(":/test/pictures/none.gif"), pictureFromBytes("GIF89a broken"), Picture()}) {
        EXPECT_FALSE(picture.loaded());
        EXPECT_EQ(picture.width(), 0);
        Canvas canvas(4, 4);
        // Drawing an empty picture, even with an explicit 4x4 size and Or mode, must leave every
        // one of the 16 pixels of the fresh white canvas untouched.
        canvas.drawPicture(picture, 0, 0, 4, 4, DrawMode::Or);
        EXPECT_EQ(testing::countColour(canvas, WHITE, 0, 0, 4, 4), 16);
    }
    // Reading the bytes of a resource that does not exist gives an empty string.
    EXPECT_EQ(resourceBytes(":/test/pictures/none.gif"), "");
}

TEST_F(PictureTest, UnloadEmptiesOnlyThatPicture) {
    Picture picture = loadPicture(":/test/pictures/probe.bmp");
    // The copy is taken before unload, so it shows whether unloading one Picture reaches the
    // copies made from it.
    const Picture kept = picture;
    picture.unload();
    EXPECT_FALSE(picture.loaded());
    EXPECT_EQ(picture.height(), 0);
    EXPECT_TRUE(kept.loaded());
    EXPECT_EQ(kept.height(), 2);
}

}  // namespace
}  // namespace tess::ui
