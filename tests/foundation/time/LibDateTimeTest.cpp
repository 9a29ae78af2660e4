/*
 * Checks the time of day alone, then the combined date and time, whose changes must carry from one
 * part into the other. Moment and Iso turn ISO text into an object and back, so most tests read as
 * text in, change, text out. Time zones are set for the tests that depend on local time.
 */
#include "foundation/time/LibDateTime.h"

#include "TimeZone.h"
#include "foundation/text/LibString.h"
#include "platform/app/BMessage.h"

#include <gtest/gtest.h>

namespace {

LibDateTime Moment(const char* iso) {
    // Starts on day 31 so that leftovers show: setting February while the day is still 31 would
    // run into March.
    LibDateTime moment(31, 1, 1999);
    EXPECT_TRUE(moment.SetIso8601(iso)) << iso;
    return moment;
}

std::string Iso(const LibDateTime& moment, int16 offset = 0) {
    LibString text;
    moment.GetIso8601(text, offset);
    return text.String();
}

TEST(Time, WrapsAroundMidnight) {
    LibTime time(0, 30, 0);
    time.AddMinutes(-60);
    EXPECT_EQ(time, LibTime(23, 30, 0));
    // 24:60:60 is 86400 + 3600 + 60 seconds; taking off the full day leaves 3660.
    time.SetTime(24, 60, 60);
    EXPECT_EQ(time.NumberOfSeconds(), 3660);
    EXPECT_EQ(LibTime(10, 0, 0) - LibTime(11, 0, 0), LibTime(23, 0, 0));
}

// A setter replaces its own field and keeps the lower ones. From 10:20:30, 125 seconds are two
// minutes and five seconds, giving 10:22:05. Hours have no field above them and wrap around, so 25
// becomes 1.
TEST(Time, EachSetterCarriesIntoTheFieldAbove) {
    const struct {
        void (LibTime::*setter)(int32);
        int32 value;
        LibTime expected;
    } cases[] = {
        {&LibTime::SetSeconds, -1, {10, 19, 59}}, {&LibTime::SetSeconds, 125, {10, 22, 5}},
        {&LibTime::SetMinutes, -1, {9, 59, 30}},  {&LibTime::SetMinutes, 61, {11, 1, 30}},
        {&LibTime::SetHours, 25, {1, 20, 30}},    {&LibTime::SetHours, -1, {23, 20, 30}},
    };
    for (const auto& [setter, value, expected] : cases) {
        LibTime time(10, 20, 30);
        (time.*setter)(value);
        EXPECT_EQ(time, expected) << value;
    }
}

TEST(Time, ReadsFractionsAndLooseText) {
    LibTime time;
    // The number is in hours, so .75 means 45 minutes.
    time.SetTime(1.75F);
    EXPECT_EQ(time, LibTime(1, 45, 0));
    EXPECT_TRUE(time.SetUnformattedTime("9"));
    EXPECT_EQ(time, LibTime(9, 0, 0));
    // The dot separates hours from minutes, giving 9:05, and "pm" has no effect. The two refused
    // texts that follow leave this value alone.
    EXPECT_TRUE(time.SetUnformattedTime("9.5 pm"));
    EXPECT_FALSE(time.SetUnformattedTime("930"));
    EXPECT_FALSE(time.SetUnformattedTime(""));
    EXPECT_EQ(time, LibTime(9, 5, 0));
}

TEST(DateTime, CarriesTimeIntoTheDate) {
    LibDateTime moment = Moment("20000301T001005");
    moment.AddHours(-1);
    EXPECT_EQ(Iso(moment), "20000229T231005");
    moment.AddMinutes(2 * 1440 + 50);
    EXPECT_EQ(Iso(moment), "20000303T000005");
    // Called through the time base on purpose: the borrow past midnight must still reach the date.
    static_cast<LibTime&>(moment).AddSeconds(-6);
    EXPECT_EQ(Iso(moment), "20000302T235959");
}

// The earlier moment has the later time of day, so comparing times before dates would get the
// order wrong.
TEST(DateTime, OrdersAndMeasuresByDateThenTime) {
    const LibDateTime early = Moment("20010501T230020");
    const LibDateTime late = Moment("20010502T010020");
    EXPECT_LT(early, late);
    EXPECT_LT(early, Moment("20010501T230021"));
    EXPECT_EQ(late.MinutesSince(early), 120);
    EXPECT_EQ(early.MinutesSince(late), -120);
}

TEST(DateTime, ReadsOnlyBasicIsoText) {
    EXPECT_EQ(Iso(Moment("20010228T103005Z")), "20010228T103005");
    EXPECT_EQ(Iso(Moment("20010228T233005"), 1), "20010228T003005Z");

    LibDateTime moment(7, 5, 2001);
    for (const char* text : {"2001-05-07T10:30:00", "20010507", "20010507T10300x", ""})
        EXPECT_FALSE(moment.SetIso8601(text)) << text;
    // Still the starting date at midnight, so a refused text leaves nothing half set.
    EXPECT_EQ(Iso(moment), "20010507T000000");
}

// These years lie outside what a signed 32-bit count of seconds from 1970 can hold, or near its
// century edges. The seconds therefore travel as int64 and must lead back to the same local
// moment.
TEST(DateTime, KeepsTheCenturyOfOldMoments) {
    const TimeZone zone(kCentralEurope);
    for (const auto& [text, expected] : {std::pair{"8 May 1945 22:30", "19450508T223000"},
                                         {"2 Jan 1899", "18990102T000000"},
                                         {"4 July 2050 9am", "20500704T090000"}}) {
        LibDateTime moment;
        ASSERT_TRUE(moment.Set(text));
        EXPECT_EQ(Iso(moment), expected);

        int64 seconds = 0;
        LibDateTime copy;
        copy.SetDateTime(moment.GetDateTime(seconds), true);
        EXPECT_EQ(Iso(copy), expected);
        EXPECT_FALSE(copy.Set("no date"));
        EXPECT_EQ(copy, moment);
    }
}

TEST(DateTime, TellsLocalTimeFromUtc) {
    // POSIX zone strings count hours west of Greenwich, so EAST-13:45 lies 13 * 60 + 45 = 825
    // minutes east.
    for (const auto& [name, minutesEast] : {std::pair{"EAST-13:45", 825}, {"WEST+11", -660}}) {
        const TimeZone zone(name);
        // Passing true gives local time and false UTC. The clock is read twice and may pass a
        // minute in between, hence the tolerance of 1.
        EXPECT_NEAR(LibDateTime(true).MinutesSince(LibDateTime(false)), minutesEast, 1);
        EXPECT_EQ(LibTime::TimeZone(LibTime::kInMinutes), minutesEast);
    }
}

TEST(DateTime, SurvivesItsArchive) {
    BMessage message;
    Moment("20010215T103005").Archive(message);
    LibDateTime restored;
    restored.Restore(message);
    EXPECT_EQ(Iso(restored), "20010215T103005");
}

} // namespace
