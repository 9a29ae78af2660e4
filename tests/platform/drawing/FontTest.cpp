/*
 * Checks the lookup of families and styles, the measuring of text and its shortening, all on the
 * shared plain, bold and fixed fonts. Changes are made to a copy, so the shared fonts stay as they
 * are for the tests that follow.
 */
#include "platform/interface/BFont.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(Font, TheDefaultFamilyIsListedFirstAndUnknownOnesChangeNothing) {
    font_family first, family;
    font_style style;
    ASSERT_EQ(get_font_family(0, &first), B_OK);
    EXPECT_STREQ(first, "Liberation Sans");

    BFont font(be_fixed_font);
    // Narrow and wide letters measure the same only in a font of fixed width.
    EXPECT_EQ(font.StringWidth("iii"), font.StringWidth("WWW"));
    EXPECT_NE(font.SetFamilyAndStyle("No Such Family", "Bold"), B_OK);
    EXPECT_EQ(font, *be_fixed_font);

    ASSERT_EQ(get_font_style(first, 1, &style), B_OK);
    ASSERT_EQ(font.SetFamilyAndStyle(first, style), B_OK);
    EXPECT_EQ(font, *be_bold_font);
    font.GetFamilyAndStyle(&family, &style);
    EXPECT_STREQ(style, "Bold");
}

TEST(Font, WidthsAddUpOnAnyThread) {
    // The threads are joined when the vector goes, before the test ends.
    std::vector<std::jthread> threads;
    for (const BFont* font : {be_plain_font, be_plain_font, be_bold_font, be_bold_font}) {
        threads.emplace_back([font] {
            EXPECT_NEAR(font->StringWidth("AVé"),
                        font->StringWidth("A") + font->StringWidth("Vxx", 1) +
                            font->StringWidth("é"),
                        0.001);
            EXPECT_NEAR(font->StringWidth("0"), 5.56, 0.01);
            // A lone 0xE9 is not valid UTF-8, yet it must still take up room.
            EXPECT_GT(font->StringWidth("caf\xe9"), font->StringWidth("caf"));
        });
    }
}

TEST(Font, TruncatesBetweenCharacters) {
    const BFont& font = *be_fixed_font;
    const float cell = font.StringWidth("x") + 0.01f;
    EXPECT_EQ(font.Truncated("àéîõüç", 6 * cell), "àéîõüç");
    // Four cells hold three letters and the ellipsis. The letters take two bytes each in UTF-8, so
    // a cut that counted bytes would split one.
    EXPECT_EQ(font.Truncated("àéîõüç", 4 * cell), "àéî…");
    EXPECT_EQ(font.Truncated("àéîõüç", 4 * cell, B_TRUNCATE_BEGINNING), "…õüç");
    EXPECT_EQ(font.Truncated("àéîõüç", 4 * cell, B_TRUNCATE_MIDDLE), "àé…ç");
    EXPECT_EQ(font.Truncated("àéîõüç", 1), "");
}

} // namespace
