/*
 * Checks the palette, drawing into bitmaps, archives, SVG images and file icons. Bitmaps are
 * filled through a view, raw bytes, an import or an archive, and then read back pixel by pixel.
 * Exact colours can be compared even in B_CMAP8, because the colours used are themselves in the
 * palette.
 */
#include "platform/app/BMessage.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/BView.h"
#include "platform/interface/Icons.h"
#include "platform/interface/Palette.h"
#include "platform/storage/BNode.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

constexpr rgb_color kRed = {255, 0, 0};
constexpr rgb_color kBlue = {0, 0, 255};

// Two pixels, of which the red covers a half.
constexpr char kSvg[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1"
    viewBox="0 0 2 1"><rect width="2" height="1" fill="#00f"/>
    <rect width=".5" height="1" fill="#f00"/></svg>)";

BView* AddView(BBitmap& bitmap) {
    auto* view = new BView(bitmap.Bounds(), "", 0, B_WILL_DRAW);
    // The bitmap owns the view from here on, so callers do not delete it.
    bitmap.AddChild(view);
    return view;
}

TEST(Palette, HoldsTheNamedColoursExactly) {
    const rgb_color colors[] = {{0, 0, 0},       {255, 255, 255}, {216, 216, 216},
                                {242, 242, 242}, {255, 255, 203}, {140, 179, 240},
                                {255, 175, 19},  {51, 203, 255},  B_TRANSPARENT_COLOR};
    for (const rgb_color color : colors)
        EXPECT_EQ(PaletteColorAt(PaletteIndexFor(color)), color);
    EXPECT_EQ(PaletteIndexFor({1, 0, 1}), 0);
    // The map is indexed by five bits each of red, green and blue. 31 << 10 is full red with
    // nothing of the others.
    EXPECT_EQ(PaletteColorAt(system_colors()->index_map[31 << 10]), kRed);
}

TEST(Bitmap, ItsViewsDrawIntoItsPixels) {
    for (const color_space space : {B_CMAP8, B_RGB32, B_RGBA32}) {
        BBitmap bitmap({0, 0, 4, 2}, space, true);
        // Taken before drawing, as the colour a bitmap starts with need not be the same in each
        // colour space.
        const rgb_color blank = bitmap.ColorAt(0, 0);
        ASSERT_TRUE(bitmap.Lock());
        // The rectangle runs to column 9 and must be cut at the bitmap's last column, 4.
        AddView(bitmap)->EraseRect({3, 1, 9, 1}, kRed);
        bitmap.Unlock();
        EXPECT_EQ(bitmap.ColorAt(4, 1), kRed);
        EXPECT_EQ(bitmap.ColorAt(2, 1), blank);
        EXPECT_EQ(bitmap.ColorAt(3, 2), blank);
        if (space != B_CMAP8) {
            // Row 1, pixel 3, at four bytes a pixel. The bytes are stored as blue, green, red, so
            // the third one is red.
            EXPECT_EQ(static_cast<uint8*>(bitmap.Bits())[bitmap.BytesPerRow() + 4 * 3 + 2], 255);
        }
    }
}

TEST(Bitmap, AnSvgStaysSharpThroughArchivesAndImports) {
    BMessage archive;
    ASSERT_EQ(BBitmap::FromSvg(kSvg)->Archive(&archive), B_OK);
    const BBitmap restored(&archive);
    BBitmap icon({0, 0, 1, 0}, B_CMAP8);
    icon.ImportBits(&restored);

    BBitmap enlarged({0, 0, 3, 1}, B_RGB32, true);
    AddView(enlarged)->DrawBitmap(&icon, enlarged.Bounds());
    // Twice as large, the red half pixel fills just the first column. Had the two pixels of the
    // icon been stretched instead, columns 0 and 1 would look alike.
    EXPECT_EQ(enlarged.ColorAt(0, 0), kRed);
    EXPECT_EQ(enlarged.ColorAt(1, 0), kBlue);
}

TEST(Bitmap, ArchivesKeepPixelsAndDamagedOnesAreRefused) {
    BBitmap bitmap({0, 0, 2, 1}, B_RGBA32);
    // Rows in B_CMAP8 are padded to four bytes. The sixth byte is therefore row 1, column 1, and
    // the fourth and eighth are padding.
    const uint8 rows[] = {0, 0, 0, 0, 0, PaletteIndexFor(kRed), 0, 0};
    bitmap.SetBits(rows, sizeof rows, 0, B_CMAP8);
    BMessage archive;
    ASSERT_EQ(bitmap.Archive(&archive), B_OK);
    EXPECT_EQ(BBitmap(&archive).ColorAt(1, 1), kRed);

    // The first frame asks for more pixels than the archive holds, the second for more than can be
    // counted in 32 bits, and the third is a single pixel far from the origin.
    for (const BRect frame : {BRect(0, 0, 9, 9), BRect(0, 0, 1e9, 1e9), BRect(1e9, 0, 1e9, 0)}) {
        archive.ReplaceRect("_frame", frame);
        EXPECT_FALSE(BBitmap(&archive).IsValid());
    }
}

TEST(Bitmap, FilesHaveIconsAndMissingOnesDoNot) {
    WriteFile(HomePath("folder/picture.svg"), kSvg);
    // The red ends halfway through the first pixel, so the second is pure blue.
    EXPECT_EQ(BBitmap::FromFile(HomePath("folder/picture.svg").c_str())->ColorAt(1, 0), kBlue);

    const auto middleOfIcon = [](const char* name) {
        BBitmap icon({0, 0, 15, 15}, B_CMAP8);
        // The result of the call is not looked at. A pixel that is still transparent tells that no
        // icon was drawn.
        GetFileIcon(BNode(HomePath(name).c_str()), &icon, B_MINI_ICON);
        return icon.ColorAt(8, 10);
    };
    EXPECT_EQ(middleOfIcon("missing"), B_TRANSPARENT_COLOR);
    EXPECT_NE(middleOfIcon("folder/picture.svg"), B_TRANSPARENT_COLOR);
    EXPECT_NE(middleOfIcon("folder"), middleOfIcon("folder/picture.svg"));
}

} // namespace
