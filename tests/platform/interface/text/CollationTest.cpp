/*
 * Checks that texts sort by the rules of a language, both through sort keys compared as plain
 * bytes and through direct comparison. The same expected order is used for the two ways, so they
 * must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/interface/text/Collation.h"

namespace {

using Texts = std::vector<std::string>;

Texts SortedByKeys(const Collation& collation, Texts texts) {
    std::vector<std::pair<std::string, std::string>> keyed;
    for (const std::string& text : texts) {
        std::string key;
        collation.AppendSortKey(text, key);
        // The one zero byte in a key is its last, so it marks where the key ends.
        EXPECT_EQ(key.find('\0'), key.size() - 1) << text;
        keyed.emplace_back(key, text);
    }
    // Texts with equal keys would stay in the order they came in.
    std::ranges::stable_sort(keyed, {}, &std::pair<std::string, std::string>::first);
    std::ranges::transform(keyed, texts.begin(), &std::pair<std::string, std::string>::second);
    return texts;
}

} // namespace

TEST(Collation, PutsAccentedLettersWithTheirBaseLetterAndLetsCaseOnlyBreakTies) {
    const Texts texts = {"Żak",   "Dubois", "Zimmer", "Østby", "perez", "Pérez",
                         "Oberg", "Çelik",  "Perez",  "",      "Ozil",  "Cole"};
    // An accent counts for more than case: "perez" and "Perez" come together, and "Pérez" follows
    // both.
    const Texts expected = {"",     "Çelik", "Cole",  "Dubois", "Oberg", "Østby",
                            "Ozil", "perez", "Perez", "Pérez",  "Żak",   "Zimmer"};
    for (const char* locale : {"en_US", "fr_FR", "C"}) {
        const Collation collation(locale);
        EXPECT_EQ(SortedByKeys(collation, texts), expected) << locale;
        // Neighbours are compared in both directions, and the result must be exactly -1 or 1.
        for (size_t index = 1; index < expected.size(); ++index) {
            EXPECT_EQ(collation.Compare(expected[index - 1], expected[index]), -1)
                << locale << ' ' << expected[index];
            EXPECT_EQ(collation.Compare(expected[index], expected[index - 1]), 1) << locale;
        }
        EXPECT_EQ(collation.Compare("Pérez", "Pérez"), 0) << locale;
    }
}

TEST(Collation, FollowsTheLanguageOfTheLocale) {
    // Danish and Norwegian readers look for Ø after Z.
    EXPECT_EQ(SortedByKeys(Collation("da_DK"), {"Østby", "Zimmer", "Ozil"}),
              (Texts{"Ozil", "Zimmer", "Østby"}));
    EXPECT_EQ(Collation("da_DK").LocaleName(), "da_DK");
    // The "C" locale has no language of its own, so the collation reports the one it uses instead.
    EXPECT_EQ(Collation("C").LocaleName(), "en_US");
}

TEST(Collation, ReadsTextThatIsNotUtf8AndLongTexts) {
    const Collation collation("en_US");
    // The bytes FF and FE occur in no valid UTF-8, yet they must still count, so that this text
    // differs from "Ab" and sorts after it.
    const std::string bad = "Ab\xff\xfe";
    const std::string longText(5000, 'x');
    EXPECT_EQ(SortedByKeys(collation, {longText, bad, "Ab"}), (Texts{"Ab", bad, longText}));
    EXPECT_EQ(collation.Compare("Ab", bad), -1);
}
