/*
 * Checks calendar arithmetic against the standard library, against the switch from the Julian to
 * the Gregorian calendar, and against fixed examples of carrying and parsing. Dates are mostly
 * compared as one number made of year, month and day. The day number, which also serves as the
 * archived form, links the tests: adding days, subtracting and restoring all have to agree with
 * it.
 */
#include "foundation/time/LibDate.h"

#include "platform/app/BMessage.h"

#include <chrono>
#include <gtest/gtest.h>

namespace {

// Packs a date so that a failed check prints readable digits: 7 May 2001 gives 20010507.
int32 Digits(const LibDate& date) {
    return date.GetYear() * 10000 + date.GetMonth() * 100 + date.GetDay();
}

TEST(Date, AgreesWithTheStandardCalendarOnEveryDay) {
    using namespace std::chrono;
    const LibDate epoch(1, 1, 1970);
    // Runs from December 1583 to January 2408. The standard calendar applies Gregorian rules to
    // all dates, so an earlier start, before October 1582, would disagree.
    for (int32 count = -141000; count < 160000; ++count) {
        const sys_days day{days{count}};
        const year_month_day expected{day};
        LibDate date = epoch;
        date.AddDays(count);
        ASSERT_EQ(Digits(date), int(expected.year()) * 10000 + unsigned(expected.month()) * 100 +
                                    unsigned(expected.day()));
        ASSERT_EQ(date.GetJulian(), 2440587 + count);
        ASSERT_EQ(unsigned(date.DayOfWeek()), weekday(day).c_encoding());
    }
}

// 4 October 1582 is followed directly by 15 October. Before that every fourth year is a leap year,
// so 29 February 1500 exists. Day 0 means the last day of the previous month, hence -30 in January
// leads to 1 December.
TEST(Date, FollowsTheJulianCalendarBeforeTheReform) {
    EXPECT_EQ(LibDate(15, 10, 1582).GetJulian(), 2299160);
    EXPECT_EQ(Digits(LibDate(15, 10, 1582) - 1), 15821004);
    for (const LibDate& date : {LibDate(10, 1, 1582), LibDate(20, 12, 1580), LibDate(29, 2, 1500)})
        EXPECT_EQ(Digits(LibDate(date.GetJulian())), Digits(date));
    EXPECT_EQ(Digits(LibDate(29, 2, 1500)), 15000229);
    EXPECT_EQ(Digits(LibDate(-30, 1, 1583)), 15821201);
}

TEST(Date, ArchivesItsDayNumber) {
    BMessage message;
    LibDate(1, 1, 2000).Archive(message);
    EXPECT_EQ(message.FindInt32("date"), 2451544);
    LibDate restored;
    restored.Restore(message);
    EXPECT_EQ(Digits(restored), 20000101);
    EXPECT_EQ(restored.DayOfWeek(), kSaturday);
}

// A day that the target month lacks runs on into the next: 31 January plus a month is 31 February,
// which becomes 3 March 2001, or 2 March in a leap year. Huge amounts stop at year 32767 instead
// of overflowing.
TEST(Date, CarriesFieldsOutOfRange) {
    const struct {
        LibDate start;
        bool (LibDate::*change)(int32);
        int32 amount;
        int32 expected;
    } cases[] = {
        {{31, 1, 2001}, &LibDate::AddMonths, 1, 20010303},
        {{31, 1, 2000}, &LibDate::AddMonths, 1, 20000302},
        {{15, 1, 2001}, &LibDate::AddMonths, -13, 19991215},
        {{29, 2, 2000}, &LibDate::AddYears, 1, 20010301},
        {{9, 3, 2001}, &LibDate::SetDay, 0, 20010228},
        {{1, 1, 2001}, &LibDate::AddDays, INT32_MAX, 327671231},
        {{1, 1, 2001}, &LibDate::AddYears, INT32_MAX, 327670101},
    };
    // Copies each row, because the change is applied to the date itself.
    for (auto [date, change, amount, expected] : cases) {
        (date.*change)(amount);
        EXPECT_EQ(Digits(date), expected);
    }
}

TEST(Date, StepsToAWeekdayByOneToSevenDays) {
    LibDate date(7, 5, 2001);
    // 7 May 2001 is already a Monday, so the step is a full week and never zero.
    date.SetToNext(kMonday);
    EXPECT_EQ(Digits(date), 20010514);
    date.SetToNext(kTuesday);
    EXPECT_EQ(Digits(date), 20010515);
    date.SetToPrev(kWednesday);
    EXPECT_EQ(Digits(date), 20010509);
    date.SetToPrev(kWednesday);
    EXPECT_EQ(Digits(date), 20010502);
}

// Month comes first. A missing day becomes 1, a missing year stays 1999, and a two-digit year
// falls in the 1900s. A year of three digits is refused.
TEST(Date, ReadsLooseTextOrStaysAsItWas) {
    constexpr int32 kUnchanged = 19990615;
    const std::pair<std::string, int32> cases[] = {
        {"5/7/2001", 20010507},  {"5.7.03", 19030507},
        {"5-7", 19990507},       {"5", 19990501},
        {"5/7/201", kUnchanged}, {"123/7", kUnchanged},
        {"", kUnchanged},        {"5/7/2001" + std::string(500, '/'), 20010507},
    };
    for (const auto& [text, expected] : cases) {
        LibDate date(15, 6, 1999);
        EXPECT_EQ(date.SetUnformattedDate(text.c_str()), expected != kUnchanged) << text;
        EXPECT_EQ(Digits(date), expected) << text;
    }
}

} // namespace
