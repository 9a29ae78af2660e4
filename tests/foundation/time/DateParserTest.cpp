/*
 * Checks the date parser by giving it a fixed present moment, so that phrases such as "tomorrow"
 * have one right answer. ExpectMoments parses a text, breaks the seconds down with the function
 * the caller passes, and compares the printed fields. Local breakdown suits texts without a zone,
 * and UTC breakdown suits texts that name one. The last tests cover refusals and the two functions
 * that work on separate date fields.
 */
#include "foundation/time/DateParser.h"

#include "TimeZone.h"
#include "foundation/time/LibDate.h"

#include <gtest/gtest.h>

namespace {

/// Thursday 29 November 2001, 14:20:10 in Central Europe.
constexpr int64 kNow = 1007040010;

struct Case {
    const char* text;
    const char* expected;
};

void ExpectMoments(std::initializer_list<Case> cases, tm* (*breakDown)(const time_t*, tm*)) {
    // Has to live through the loop, since the local breakdown depends on the zone in force.
    const TimeZone zone(kCentralEurope);
    for (const Case& each : cases) {
        const time_t seconds = q_parsedate(each.text, kNow);
        tm fields{};
        char text[32];
        strftime(text, sizeof text, "%F %T", breakDown(&seconds, &fields));
        EXPECT_STREQ(text, each.expected) << each.text;
    }
}

// Slashes and dashes mean month first, unless the first number cannot be a month, as in
// "13/05/99"; dots mean day first. Day 0 falls back to the last day of the month before. A time
// without a date takes the day of kNow.
TEST(DateParser, ReadsDatesAndTimesAsLocal) {
    ExpectMoments(
        {
            {"5/7/01", "2001-05-07 00:00:00"},
            {"5-7-00", "2000-05-07 00:00:00"},
            {"13/05/99", "1999-05-13 00:00:00"},
            {"7.5.2001", "2001-05-07 00:00:00"},
            {"7.May.2001", "2001-05-07 00:00:00"},
            {"Sept.7 2001", "2001-09-07 00:00:00"},
            {"2001-05-07 23:59:58", "2001-05-07 23:59:58"},
            {"7 5 2001", "2001-07-05 00:00:00"},
            {"Tues, May 7th (a (nested) note) 1899", "1899-05-07 00:00:00"},
            {"29 February 2000", "2000-02-29 00:00:00"},
            {"0.5.2001", "2001-04-30 00:00:00"},
            {"12:15 A.M.", "2001-11-29 00:15:00"},
            {"12:15 PM", "2001-11-29 12:15:00"},
        },
        localtime_r);
}

// Offsets are subtracted to reach UTC: 10:30 at -0130 is 12:00. DST adds an hour to its zone, so
// 10:00 MET DST is 08:00.
TEST(DateParser, AppliesZonesAndOffsets) {
    ExpectMoments(
        {
            {"May 7th, 2001 10:30pm EST", "2001-05-08 03:30:00"},
            {"May 7th, 2001 10:30pm EDT", "2001-05-08 02:30:00"},
            {"Mon, 07 May 2001 10:30:00 +0200", "2001-05-07 08:30:00"},
            {"Mon, 07 May 2001 10:30:00 -0130", "2001-05-07 12:00:00"},
            {"10:00 GMT+1", "2001-11-29 09:00:00"},
            {"10:00 MET DST", "2001-11-29 08:00:00"},
        },
        gmtime_r);
}

// Day, hour and clock offsets keep the time of day, while named days and months start at midnight.
// A sign carries over to the next unit, so "-1 day 2 hours" goes back 26 hours. As kNow is a
// Thursday, plain "thursday" is today and "this thursday" a week later.
TEST(DateParser, CountsRelativePhrasesFromNow) {
    ExpectMoments(
        {
            {"tomorrow", "2001-11-30 00:00:00"},
            {"yesterday 3pm", "2001-11-28 15:00:00"},
            {"+3 days", "2001-12-02 14:20:10"},
            {"-1 day 2 hours", "2001-11-28 12:20:10"},
            {"2 months", "2002-01-29 00:00:00"},
            {"+2:30", "2001-11-29 16:50:10"},
            {"monday", "2001-12-03 00:00:00"},
            {"thursday", "2001-11-29 00:00:00"},
            {"this thursday", "2001-12-06 00:00:00"},
            {"next friday", "2001-12-07 00:00:00"},
            {"last monday", "2001-11-19 00:00:00"},
            {"-friday", "2001-11-23 00:00:00"},
        },
        localtime_r);
}

TEST(DateParser, RefusesWhatIsNoDate) {
    // The date itself is valid, so only the length can cause the refusal.
    const std::string tooLong = "5/7/01" + std::string(32768, ' ');
    for (const char* text :
         {"", "  ", "30 February 2001", "29 Feb 1900", "13:00 PM", "Jan 5 (open", "Jan 5; 2001",
          "Jan 5 blah", "99999999999999/1/1", "2147483647 years 2147483647 years", tooLong.c_str()})
        EXPECT_EQ(q_parsedate(text, kNow), kParseFailed) << text;
}

// The overload with separate fields gives today for "tomorrow", and counts its year from 1900.
TEST(DateParser, LeavesRelativeDaysOutOfTheDateFields) {
    int month = 0;
    int day = 0;
    int year = 0;
    ASSERT_EQ(q_parsedate("tomorrow", month, day, year), kParseSucceeded);
    EXPECT_EQ(LibDate(day, month, year + 1900), LibDate());
}

TEST(DateParser, NormalisesFieldsWithOffsets) {
    int year = 2000;
    int month = 2;
    int day = 28;
    int hour = 23;
    int minute = 59;
    int64 second = 59;
    // Twelve months lead to 28 February 2001, one day to 1 March, and two seconds past midnight to
    // 2 March 00:00:01. The year goes in as 2000 and comes out as 101, counted from 1900.
    normalize_date_fields(year, month, day, hour, minute, second, 0, 12, 1, 0, 0, 2);
    EXPECT_EQ(std::tuple(year, month, day, hour, minute, second), std::tuple(101, 3, 2, 0, 0, 1));
}

} // namespace
