/*
 * Checks how pictures are reduced to thumbnails: the size, the part of the source that is shown,
 * the averaging and the dithering. Most of it can be read off one pixel, because the test pictures
 * carry their own coordinates as colours or are filled with a single colour.
 */
#include "toolkit/widgets/pictures/LibBitmap.h"

#include "platform/interface/Palette.h"

#include <gtest/gtest.h>

namespace {

// A BRect includes its last pixel, so a width of 100 ends at 99.
BRect BoundsOf(int32 width, int32 height) {
    return {0, 0, static_cast<float>(width - 1), static_cast<float>(height - 1)};
}

/// Red is the pixel's column and green its row, modulo 256.
BBitmap Ramp(int32 width, int32 height) {
    BBitmap bitmap(BoundsOf(width, height), B_RGB32);
    auto* pixel = static_cast<uint32*>(bitmap.Bits());
    for (int32 y = 0; y < height; ++y) {
        for (int32 x = 0; x < width; ++x)
            *pixel++ = 0xff000000 | (x & 255) << 16 | (y & 255) << 8;
    }
    return bitmap;
}

// The caller owns the result, which is null for a size of 0. With the palette flag it has 8-bit
// palette pixels.
std::unique_ptr<BBitmap> Thumbnail(const BBitmap& source, int32 size, bool palette = false) {
    return std::unique_ptr<BBitmap>(LibBitmap::Thumbnail(&source, size, palette));
}

} // namespace

TEST(LibBitmap, ThumbnailsAreScaledOrCutToTheirCentre) {
    // A picture is never enlarged: 100 by 50 stays as it is for size 200. Reducing 50 by 100 to
    // size 10 averages blocks of 10 by 10, and the mean of 0 to 9 is 4.5, stored as 4. Very long
    // pictures lose their ends: 300 by 50 shows 64 columns from (300 - 64) / 2 = 118, and 400 by
    // 100 starts at (400 - 100) / 2 = 150.
    const struct {
        int32 sourceWidth, sourceHeight, size, width, height;
        /// The mean column and row that the top-left pixel shows.
        uint8 column, row;
    } cases[] = {
        {100, 50, 64, 64, 32, 0, 0},    {100, 50, 200, 100, 50, 0, 0},
        {30, 10, 64, 30, 10, 0, 0},     {50, 100, 10, 5, 10, 4, 4},
        {400, 100, 64, 64, 64, 150, 0}, {300, 50, 64, 64, 50, 118, 0},
        {50, 300, 64, 50, 64, 0, 118},  {3, 1, 1, 1, 1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sourceWidth << " by " << c.sourceHeight);
        const auto thumbnail = Thumbnail(Ramp(c.sourceWidth, c.sourceHeight), c.size);
        EXPECT_EQ(thumbnail->Bounds(), BoundsOf(c.width, c.height));
        EXPECT_EQ(thumbnail->ColorAt(0, 0), (rgb_color{c.column, c.row, 0}));
    }
    EXPECT_EQ(Thumbnail(Ramp(10, 10), 0), nullptr);
}

TEST(LibBitmap, RawRowsArePaddedAndCanBeReduced) {
    const uint8 red = PaletteIndexFor({255, 0, 0});
    // Rows of two pixels are padded to four bytes, and the 9s must not be read as pixels. Two of
    // the four real pixels are red, so the mean is 510 / 4 = 127.5, cut to 127.
    const uint8 bits[] = {red, 0, 9, 9, 0, red, 9, 9};
    const LibBitmap bitmap(BoundsOf(2, 2), bits, B_CMAP8);
    EXPECT_EQ(Thumbnail(bitmap, 1)->ColorAt(0, 0), (rgb_color{127, 0, 0}));
}

TEST(LibBitmap, DitheringStartsAtTheRightEnd) {
    BBitmap source(BoundsOf(8, 8), B_RGB32);
    std::fill_n(static_cast<uint32*>(source.Bits()), 64, 0xff'7a'b4'1e);
    const auto thumbnail = Thumbnail(source, 8, true);
    ASSERT_EQ(thumbnail->ColorSpace(), B_CMAP8);
    // The map is indexed by five bits for each of red, green and blue, here 15, 22 and 3.
    const rgb_color nearest =
        PaletteColorAt(system_colors()->index_map[0x7a >> 3 << 10 | 0xb4 >> 3 << 5 | 0x1e >> 3]);
    // The source has one colour throughout, so differences come from the carried error alone. The
    // pixel at the right end has received none yet and gets the nearest colour, while the left end
    // has.
    EXPECT_EQ(thumbnail->ColorAt(7, 0), nearest);
    EXPECT_NE(thumbnail->ColorAt(0, 0), nearest);
}
