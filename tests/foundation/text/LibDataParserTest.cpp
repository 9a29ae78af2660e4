/*
 * Searches a short text and cuts pieces from it, checking the position after each step.
 */
#include "foundation/text/LibDataParser.h"

#include <gtest/gtest.h>

TEST(LibDataParser, FindsWithLineAndColumnButNoTextAtTheVeryEnd) {
    LibDataParser parser;
    parser.SetTo("a\nbcd");
    LibParsePoint found;
    // The c has index 3; line and column count from 1.
    ASSERT_TRUE(parser.FindNoCase({}, "C", found));
    EXPECT_EQ(std::tuple(found.Index(), found.LineNumber(), found.LineIndex()),
              std::tuple(3, 2, 2));
    EXPECT_TRUE(parser.Find(found, 'd', found));
    EXPECT_FALSE(parser.Find({}, "cd", found));
    EXPECT_EQ(found.Index(), 0);
}

TEST(LibDataParser, ReadsUpToADelimiter) {
    LibDataParser parser;
    parser.SetTo("-->a-->xyz");
    LibParsePoint position;
    LibString out;
    // A delimiter right at the start does not end the piece. The position is then 7 of 10: three
    // characters would touch the end and fail, one works, and the missing '>' yields the rest with
    // false.
    EXPECT_TRUE(parser.GetUntilAndIncluding(position, "-->", out));
    EXPECT_STREQ(out, "-->a-->");
    EXPECT_FALSE(parser.Get(position, 3, out));
    EXPECT_TRUE(parser.Get(position, 1, out));
    EXPECT_FALSE(parser.GetUntilAndIncluding(position, '>', out));
    EXPECT_STREQ(out, "yz");
    EXPECT_EQ(position.Index(), 10);
}
