// The carried symbol pictures, read from their BMP bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "diagram/drawing/drawing.hpp"
#include "resources/resources.hpp"

namespace tess {
namespace {

// A 24-bit bottom-up BMP read straight from its bytes. Width, height and bitsPerPixel stay 0 when
// the header is rejected.
struct Bmp {
    int width = 0, height = 0, bitsPerPixel = 0;
    std::string bytes;
    // Reads size bytes at offset as an unsigned little-endian number, so the bytes 0x22 0 0 0 at
    // offset 18 give a width of 34.
    uint32_t at(size_t offset, int size) const {
        uint32_t v = 0;
        for (int i = size - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
        return v;
    }
    // 0xRRGGBB of column c, row r (row 0 at the top).
    uint32_t pixel(int c, int r) const {
        // Rows are padded to a multiple of 4 bytes, so 34 × 3 = 102 rounds up to 104.
        const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
        // The pixel-data offset comes from header byte 10. Rows are stored bottom row first, hence
        // height − 1 − r.
        const size_t offset = at(10, 4) + static_cast<size_t>(height - 1 - r) * rowBytes + c * 3;
        // Read little-endian, the stored blue, green and red bytes come out as 0xRRGGBB.
        return at(offset, 3);
    }
    bool black(int c, int r) const { return pixel(c, r) == 0; }
};

// Picture numbers start at 1 and the path table at 0. A file under 54 bytes, or one not starting
// with BM, keeps zero sizes, which the size asserts then report.
Bmp carried(int number) {
    initResources();
    Bmp bmp;
    bmp.bytes = ui::resourceBytes(SYMBOL_IMAGE_PATHS[number - 1]);
    if (bmp.bytes.size() < 54 || bmp.bytes.compare(0, 2, "BM") != 0) return bmp;
    bmp.width = static_cast<int>(bmp.at(18, 4));
    bmp.height = static_cast<int>(bmp.at(22, 4));
    bmp.bitsPerPixel = static_cast<int>(bmp.at(28, 2));
    return bmp;
}

TEST(SymbolPictures, SixtyThreeBlackOnWhiteBitmapsOf34By24) {
    ui::ensureApplication();
    // The path table must hold exactly 63 entries, one per picture number.
    ASSERT_EQ(sizeof(SYMBOL_IMAGE_PATHS) / sizeof(SYMBOL_IMAGE_PATHS[0]), 63u);
    for (int n = 1; n <= 63; ++n) {
        SCOPED_TRACE(n);
        const Bmp bmp = carried(n);
        ASSERT_EQ(bmp.width, 34);
        ASSERT_EQ(bmp.height, 24);
        ASSERT_EQ(bmp.bitsPerPixel, 24);
        // The 54-byte header plus 24 rows of 104 bytes, so every pixel read stays inside bytes.
        ASSERT_GE(bmp.bytes.size(), 54u + 24 * 104);
        std::set<uint32_t> colours;
        for (int r = 0; r < 24; ++r)
            for (int c = 0; c < 34; ++c) colours.insert(bmp.pixel(c, r));
        EXPECT_EQ(colours, (std::set<uint32_t>{0x000000, 0xFFFFFF}));
    }
}

TEST(SymbolPictures, LeadsOnTheCentreRowMeetTheDiagramsLeads) {
    ui::ensureApplication();
    for (int n = 1; n <= 63; ++n) {
        SCOPED_TRACE(n);
        const Bmp bmp = carried(n);
        // Row 12 is the centre row. Columns 1, 2 and 31, 32 are where the canvas test finds leads,
        // at CX − 16, CX − 15, CX + 14 and CX + 15.
        EXPECT_TRUE(bmp.black(1, 12) || bmp.black(2, 12));
        // The pivot-only double-throw switch has no lead on the right.
        if (n != 53 && n != 54) EXPECT_TRUE(bmp.black(31, 12) || bmp.black(32, 12));
        else EXPECT_FALSE(bmp.black(31, 12) || bmp.black(32, 12));
    }
}

TEST(SymbolPictures, PostsWiredFromAboveTopOnRowTwoFromBelowBottomOnRow22) {
    ui::ensureApplication();
    // Column 17 is the middle column. The first four pictures start their post wire on row 2, and
    // the next four end it on row 22.
    for (int n : {28, 29, 30, 55}) {
        const Bmp bmp = carried(n);
        EXPECT_TRUE(bmp.black(17, 2)) << n;
        EXPECT_FALSE(bmp.black(17, 1)) << n;
    }
    for (int n : {31, 32, 33, 56}) {
        const Bmp bmp = carried(n);
        EXPECT_TRUE(bmp.black(17, 22)) << n;
        EXPECT_FALSE(bmp.black(17, 23)) << n;
    }
}

TEST(SymbolPictures, LoadAndUnloadFillAndEmptyAllSlots) {
    ui::ensureApplication();
    loadSymbolPictures();
    ASSERT_EQ(symbolPictures.size(), 63);
    for (const ui::Picture& p : symbolPictures) {
        EXPECT_EQ(p.width(), 34);
        EXPECT_EQ(p.height(), 24);
    }
    unloadSymbolPictures();
    // Unloading keeps all 63 slots but leaves each one empty.
    ASSERT_EQ(symbolPictures.size(), 63);
    for (const ui::Picture& p : symbolPictures) EXPECT_FALSE(p.loaded());
}

}  // namespace
}  // namespace tess
