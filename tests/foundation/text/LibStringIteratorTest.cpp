/*
 * Splits text into fields and words while the iterator keeps its position between calls. The
 * separator forms end differently, which decides how a loop over them must be written.
 */
#include "foundation/text/LibStringIterator.h"

#include <gtest/gtest.h>

TEST(LibStringIterator, SplitsAtASeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"a,,b", "[a][][b]"}, {"a,b,", "[a][b]"}, {"a", "[a]"}, {",", "[]"}, {"", ""}};
    LibStringIterator text;
    for (const auto& [input, expected] : cases) {
        text = input;
        LibString field;
        std::string fields;
        while (text.GetNextField(',', field))
            fields += "[" + std::string(field) + "]";
        EXPECT_EQ(fields, expected);
        // The call that finds nothing more also clears the field.
        EXPECT_STREQ(field, "");
    }
}

TEST(LibStringIterator, DeliversTheRestAfterASetOfSeparatorsWithFalse) {
    LibStringIterator text("x y");
    LibString field;
    EXPECT_TRUE(text.GetNextField(" ,", field));
    for (int again = 0; again < 2; ++again) {
        // The last field arrives together with false, again on each further call; a loop testing
        // only the result would miss it.
        EXPECT_FALSE(text.GetNextField(" ,", field));
        EXPECT_STREQ(field, "y");
    }
}

TEST(LibStringIterator, GoesOnBehindAnIndexedField) {
    LibStringIterator text("a,b, c  d");
    LibString field;
    // Indexes start at 0 and the fields end at 2. This failure does not disturb the next call.
    EXPECT_FALSE(text.GetIndexField(',', 3, field));
    EXPECT_TRUE(text.GetIndexField(',', 1, field));
    EXPECT_STREQ(field, "b");
    // Words continue behind "b", and the double space yields no empty word.
    EXPECT_TRUE(text.GetNextWord(field) && text.GetNextWord(field));
    EXPECT_STREQ(field, "d");
    text.Reset(99);
    EXPECT_FALSE(text.GetNextField(',', field));
}

TEST(LibStringIterator, PrintsItsPositionBesideTheText) {
    LibStringIterator text("first,second part of it");
    LibString field;
    EXPECT_TRUE(text.GetNextField(',', field));
    testing::internal::CaptureStderr();
    text.PrintToStream();
    field.PrintToStream();
    // Position 6 lies just behind the comma; 24 is 23 characters and the ending zero.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "LibString:: <first,second part of it>, buffer 24\nposition 6\n"
              "LibString:: <first>, buffer 15\n");
}
