/*
 * Checks the drawing of a label, the arithmetic of a colour and the layout of the colour menu, all
 * on objects that are in no window.
 */
#include "platform/interface/BView.h"
#include "platform/interface/Palette.h"
#include "toolkit/widgets/colours/ColorMenuItem.h"
#include "toolkit/widgets/colours/GColor.h"
#include "toolkit/widgets/colours/LibColorMenu.h"
#include "toolkit/widgets/labels/GLabel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(GLabel, AlignsWhatItDraws) {
    BView view(BRect(0, 0, 200, 100), "view", B_FOLLOW_NONE, B_WILL_DRAW);
    GLabel label({100, 50}, 14);
    label.SetAlignment(B_ALIGN_RIGHT);
    // A width of 0 means no limit, so the full word has to come out wider than 40. With 40 the
    // text is shortened until it fits, and Text() returns the shortened form that the position is
    // worked out from.
    for (int32 maxWidth : {0, 40}) {
        label.SetText("Wednesday", maxWidth);
        label.Draw(&view);
        EXPECT_EQ(view.Font().Size(), 14);
        const float width = std::round(view.StringWidth(label.Text()));
        EXPECT_EQ(width <= 40, maxWidth == 40);
        EXPECT_EQ(label.Position(), BPoint(100 - width, 50));
    }
}

TEST(GColor, PacksAndScales) {
    const GColor color(200, 100, 11, 4);
    // Red takes the highest byte and alpha the lowest: 200, 100, 11 and 4 are C8, 64, 0B and 04.
    EXPECT_EQ(static_cast<uint32>(color.Pack()), 0xC8640B04);
    EXPECT_EQ(GColor(color.Pack()), color);

    GColor scaled = color;
    // Brightening divides by the factor and stops at 255, so 200 / 0.5 = 400 becomes 255.
    // Lightening multiplies and drops the fraction, so 11 becomes 5. Alpha stays as it is in both.
    scaled.Brighten(0.5f);
    EXPECT_EQ(scaled, GColor(255, 200, 22, 4));
    scaled = color;
    scaled.Lighten(0.5f);
    EXPECT_EQ(scaled, GColor(100, 50, 5, 4));
}

TEST(LibColorMenu, HoldsThePaletteRowByRow) {
    const LibColorMenu menu("colors");
    ASSERT_EQ(menu.CountItems(), 256);
    const auto* item = static_cast<ColorMenuItem*>(menu.ItemAt(33));
    // With 32 colours to a row, item 33 is the second of the second row. Cells are 10 pixels wide
    // but start 9 apart, so neighbours share an edge.
    EXPECT_EQ(item->Frame(), BRect(9, 9, 18, 18));
    EXPECT_EQ(item->Color(), PaletteColorAt(33));
}

} // namespace
