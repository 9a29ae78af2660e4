/*
 * Checks font lookup, text measuring and truncation through the global plain, bold and fixed
 * fonts. Expected widths are mostly built from other measured widths, so a test compares the font
 * with itself. Learnt letters are shared by all threads while kept cuts belong to one thread,
 * which is why several tests measure on threads of their own. Where the order of work matters, a
 * thread is joined before the next step starts.
 */
#include "platform/interface/BFont.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Font, TheDefaultFamilyIsListedFirstAndUnknownOnesChangeNothing) {
    font_family first, family;
    font_style style;
    ASSERT_EQ(get_font_family(0, &first), B_OK);
    EXPECT_STREQ(first, "Liberation Sans");

    // The copy starts out equal to be_fixed_font, so the comparison after the failed call shows
    // that a refused family leaves the font as it was.
    BFont font(be_fixed_font);
    EXPECT_EQ(font.StringWidth("iii"), font.StringWidth("WWW"));
    EXPECT_NE(font.SetFamilyAndStyle("No Such Family", "Bold"), B_OK);
    EXPECT_EQ(font, *be_fixed_font);

    // Index 1 of the default family is its bold style. Setting family and style turns the fixed
    // copy into the equal of be_bold_font, so nothing of the old family may linger.
    ASSERT_EQ(get_font_style(first, 1, &style), B_OK);
    ASSERT_EQ(font.SetFamilyAndStyle(first, style), B_OK);
    EXPECT_EQ(font, *be_bold_font);
    font.GetFamilyAndStyle(&family, &style);
    EXPECT_STREQ(style, "Bold");
}

TEST(Font, WidthsAddUpOnAnyThread) {
    // Leaving the test destroys the vector, and a jthread joins when it is destroyed, so all
    // expectations have run by then. Both fonts are listed twice to have two threads measure the
    // same object at once.
    std::vector<std::jthread> threads;
    for (const BFont* font : {be_plain_font, be_plain_font, be_bold_font, be_bold_font}) {
        threads.emplace_back([font] {
            // The length 1 stops the measuring after "V", so "xx" adds nothing and the sum is that
            // of "A", "V" and "é".
            EXPECT_NEAR(font->StringWidth("AVé"),
                        font->StringWidth("A") + font->StringWidth("Vxx", 1) +
                            font->StringWidth("é"),
                        0.001);
            EXPECT_NEAR(font->StringWidth("0"), 5.56, 0.01);
            // A lone \xe9 byte is not valid UTF-8, yet it must still take up some width.
            EXPECT_GT(font->StringWidth("caf\xe9"), font->StringWidth("caf"));
        });
    }
}

// Learnt letters are measured for all threads at once. Each letter of the fixed family is as wide
// as any other, and a text that is shaped, or not even UTF-8, must not upset the widths.
TEST(Font, LettersLearntOnOneThreadMeasureTheSameOnAnother) {
    BFont font(be_fixed_font);
    font.SetFace(B_BOLD_FACE);
    struct Case {
        std::string text;
        int letters;
    };
    const Case fixed[] = {
        {"\u0420\u0443\u0442 \u00c5berg", 9},
        {"\u017bak", 3},
        {std::string(200, 'y') + "\u017c", 201},
    };
    const std::string others[] = {"Nguy\u1ec5n", "caf\xe9", "\u0645\u0631\u062d\u0628\u0627"};
    // Cut short, or beyond the first plane.
    const std::string odd[] = {"\xc3", "a\xe2\x82", "\xf0\x9f\x98", "\U0001f600", "\xff\xfe"};
    // Joining at once means that all learning is over before the second thread starts, and that
    // thread has measured nothing itself.
    std::jthread([&] {
        font.LearnLetters("");
        for (const Case& learnt : fixed)
            font.LearnLetters(learnt.text);
        for (const std::string& text : others)
            font.LearnLetters(text);
        for (const std::string& text : odd)
            font.LearnLetters(text);
    }).join();
    std::jthread([&] {
        const float letter = font.StringWidth("x");
        for (const Case& learnt : fixed) {
            EXPECT_NEAR(font.StringWidth(learnt.text.c_str()), learnt.letters * letter, 0.01)
                << learnt.text;
        }
        // These texts need not keep to the fixed cell, so they are just held to be wider than two
        // letters.
        for (const std::string& text : others)
            EXPECT_GT(font.StringWidth(text.c_str()), 2 * letter) << text;
        // For broken input no width is promised except that it is not negative.
        for (const std::string& text : odd)
            EXPECT_GE(font.StringWidth(text.c_str()), 0) << text;
    }).join();
}

TEST(Font, TruncatesBetweenCharacters) {
    const BFont& font = *be_fixed_font;
    // The extra 0.01 keeps rounding from pushing a text of exactly n cells over a limit of n
    // cells.
    const float cell = font.StringWidth("x") + 0.01f;
    EXPECT_EQ(font.Truncated("àéîõüç", 6 * cell), "àéîõüç");
    // Four cells hold three letters and the ellipsis. The letters take two bytes each, so a cut
    // counted in bytes could split one. In the middle mode the larger half stays in front, and a
    // width of 1 has no room even for the ellipsis.
    EXPECT_EQ(font.Truncated("àéîõüç", 4 * cell), "àéî…");
    EXPECT_EQ(font.Truncated("àéîõüç", 4 * cell, B_TRUNCATE_BEGINNING), "…õüç");
    EXPECT_EQ(font.Truncated("àéîõüç", 4 * cell, B_TRUNCATE_MIDDLE), "àé…ç");
    EXPECT_EQ(font.Truncated("àéîõüç", 1), "");
}

// A cut once made is kept, and must not be handed out for another font, width or mode.
TEST(Font, AKeptCutServesOnlyItsOwnFontWidthAndMode) {
    const std::string title = "Weekly planning with everybody from the office";
    BFont larger(be_plain_font);
    larger.SetSize(12);
    struct Case {
        const BFont* font;
        float width;
        uint32 mode;
    };
    // Every later case differs from the first in one thing: width, size, style, family or mode. A
    // cut kept without regard to that one thing would be handed out wrongly below.
    const Case cases[] = {
        {be_plain_font, 60, B_TRUNCATE_END}, {be_plain_font, 90, B_TRUNCATE_END},
        {&larger, 60, B_TRUNCATE_END},       {be_bold_font, 60, B_TRUNCATE_END},
        {be_fixed_font, 60, B_TRUNCATE_END}, {be_plain_font, 60, B_TRUNCATE_MIDDLE},
    };

    // Each thread keeps its own cuts, so a new one makes every cut afresh.
    std::vector<std::string> fresh;
    for (const Case& cut : cases) {
        // The join before the next round keeps the results in the order of the cases and lets the
        // threads share the vector without a lock.
        std::jthread([&] {
            fresh.push_back(cut.font->Truncated(title, cut.width, cut.mode));
        }).join();
    }
    // All six cuts must differ, or a mix-up between two cases would go unnoticed.
    EXPECT_EQ(std::set(fresh.begin(), fresh.end()).size(), std::size(cases));

    // Both rounds run on the test's own thread. The first makes the cuts one after another, and
    // the second asks again once all the other cases have come in between.
    for (int round = 0; round < 2; ++round) {
        for (size_t index = 0; index < std::size(cases); ++index) {
            const Case& cut = cases[index];
            EXPECT_EQ(cut.font->Truncated(title, cut.width, cut.mode), fresh[index]) << index;
            EXPECT_LE(cut.font->StringWidth(fresh[index].c_str()), cut.width);
        }
    }
    EXPECT_EQ(be_plain_font->Truncated(title, 1000), title);
}

} // namespace
