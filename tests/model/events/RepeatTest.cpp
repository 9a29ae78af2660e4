/*
 * Checks the dates that repeat rules give, as walked by the iterator and as asked for by range or
 * by single date. Most cases are rows of rule, start and expected dates, run by ExpectDates
 * through Repeating and FirstDates. Walked steps through a series from its start and serves as the
 * reference for range queries. Several tests ask the same event or rule repeatedly, so results
 * kept from an earlier question would show if they no longer fit.
 */
#include "codes/Codes.h"
#include "model/events/pimEvent.h"
#include "model/events/pimEventIterator.h"
#include "model/events/pimRepeat.h"
#include "model/settings/calendar/SharedRepeatData.h"

#include <gtest/gtest.h>

namespace {

/// From a number such as 20010305.
LibDate Day(int32 date) {
    // The date takes day, month and year in that order: 20010305 splits into 5, 3 and 2001.
    return {date % 100, date / 100 % 100, date / 10000};
}

pimEvent Repeating(const std::string& rule, const LibDate& start) {
    pimEvent event;
    event.SetRepeatCycle(rule.c_str());
    event.SetRepeatStart(start);
    return event;
}

// Takes the iterator by value, so the caller's own keeps its place. The limit is tested before the
// next step, which keeps endless rules finite.
std::vector<int32> FirstDates(pimEventIterator walk, size_t limit) {
    std::vector<int32> dates;
    for (LibDate date; dates.size() < limit && walk.GetNextDate(date);)
        dates.push_back(date.GetYear() * 10000 + date.GetMonth() * 100 + date.GetDay());
    return dates;
}

// The index counts from the start of the series, not of the range, so dates before the range are
// counted but not kept. Stopping at the first date past the range relies on dates that ascend, and
// is what ends the walk of an endless rule.
std::vector<pimOccurrence> Walked(const pimEvent& event, const LibDate& first,
                                  const LibDate& last) {
    std::vector<pimOccurrence> found;
    pimEventIterator walk(event);
    LibDate date;
    for (int32 index = 0; walk.GetNextDate(date) && date <= last; ++index) {
        if (date >= first)
            found.push_back({date, index});
    }
    return found;
}

struct Series {
    const char* rule;
    int32 start;
    std::vector<int32> dates;
};

/// Each rule gives its dates first; with a limit, no further ones up to it.
template <size_t Count>
void ExpectDates(const Series (&cases)[Count], size_t limit = 0) {
    for (const auto& [rule, start, dates] : cases) {
        const pimEventIterator walk(Repeating(rule, Day(start)));
        // Without a limit only as many dates are asked for as the row lists, so a row with no
        // dates would pass unchecked. To show that a series ends, the limit must be greater than
        // the number of its dates.
        EXPECT_EQ(FirstDates(walk, limit ? limit : dates.size()), dates) << rule;
    }
}

} // namespace

TEST(Repeat, EndlessRulesYieldTheirDates) {
    // A minus counts from the end: MD1 1- is the last day of each month, 29 February in 2004. Day
    // 60 of the year is 1 March in 2003 but 29 February in 2004. An unknown word such as xx ends
    // the list of days, so the WE after it is ignored.
    const Series cases[] = {
        {"W1 MO WE FR #0", 20010103, {20010103, 20010105, 20010108}},
        {"W1 MO WE FR #0", 20010106, {20010108, 20010110, 20010112, 20010115}},
        {"W3 #0", 20010103, {20010103, 20010124}},
        {"MP1 1- FR #0", 20010101, {20010126, 20010223}},
        {"MP12 2+ SU #0", 20010501, {20010513, 20020512}},
        {"MP1 1+ MO 1+ WE #0", 20010201, {20010205, 20010207, 20010305, 20010307}},
        {"MD1 1- #0", 20040115, {20040131, 20040229, 20040331}},
        {"MD2 10 2- #0", 20011101, {20011110, 20011129, 20020110}},
        {"YD1 1- #0", 20010601, {20011231, 20021231}},
        {"YD1 60 #0", 20030101, {20030301, 20040229}},
        {"W1 MO xx WE", 20010101, {20010101, 20010108}},
        // Odd, but stored statuses go by these indexes.
        {"MP1 #0", 20010131, {20010131, 20010303, 20010403}},
        {"MP1 1+ MO #0", 20010110, {20010101, 20010205}},
        {"W1 SA SU #0", 20010107, {20010113, 20010114}},
        {"YM1 3 9 #0", 20010110, {20010310, 20010910, 20020310}},
    };
    ExpectDates(cases);
}

// As other calendars read the same rules, weeks beginning on Monday.
TEST(Repeat, WeeksApartCountFromTheWeekOfTheStart) {
    // 3 January 2001 is a Wednesday, so the Monday of its week has passed and W2 MO first falls on
    // the 15th, not the 8th. A Sunday still belongs to the week before: from Sunday 7 January
    // 2024, W3 goes on in the week of the 22nd. Days named out of order or twice come once each,
    // in order.
    const Series cases[] = {
        {"W2 TU #4", 20240102, {20240102, 20240116, 20240130, 20240213}},
        {"W2 MO #0", 20010101, {20010101, 20010115, 20010129}},
        {"W2 MO WE FR #0", 20010103, {20010103, 20010105, 20010115, 20010117, 20010119, 20010129}},
        {"W2 MO #0", 20010103, {20010115, 20010129, 20010212}},
        {"W3 SU MO #0", 20240107, {20240107, 20240122, 20240128, 20240212, 20240218, 20240304}},
        {"W2 SA SU #0", 20240107, {20240107, 20240120, 20240121, 20240203, 20240204, 20240217}},
        {"W4 TH TU TH #0", 20240101, {20240102, 20240104, 20240130, 20240201, 20240227, 20240229}},
        {"W2 #0", 20240103, {20240103, 20240117, 20240131}},
    };
    ExpectDates(cases);
}

TEST(Repeat, MonthsAndYearsApart) {
    // The interval skips whole months or years, and all days named within one that counts are
    // given: MD2 1 15 takes both days of January, then both of March. Day 100 is 9 April in 2024,
    // a leap year, and 10 April in 2025.
    const Series cases[] = {
        {"MD2 15 #4", 20240115, {20240115, 20240315, 20240515, 20240715}},
        {"MD2 1- #4", 20240131, {20240131, 20240331, 20240531, 20240731}},
        {"MD2 1 15 #6", 20240101, {20240101, 20240115, 20240301, 20240315, 20240501, 20240515}},
        {"MP2 2+ TU #3", 20240109, {20240109, 20240312, 20240514}},
        {"MP2 1- FR #3", 20240126, {20240126, 20240329, 20240531}},
        {"YM2 6 #3", 20240610, {20240610, 20260610, 20280610}},
        {"YM1 6 7 #4", 20010610, {20010610, 20010710, 20020610, 20020710}},
        {"YM2 3 9 #4", 20240310, {20240310, 20240910, 20260310, 20260910}},
        {"YD2 1 #3", 20240101, {20240101, 20260101, 20280101}},
        {"YD1 1 100 #4", 20240101, {20240101, 20240409, 20250101, 20250410}},
        {"MD2 31 #4", 20240131, {20240131, 20240331, 20240531, 20240731}},
        {"MP1 5+ MO #4", 20240129, {20240129, 20240429, 20240729, 20240930}},
    };
    ExpectDates(cases);
}

TEST(Repeat, MonthsWithoutTheDayArePassedOver) {
    // 31- is the 31st day from the end, so it exists only in months of 31 days and is then the
    // first. Months passed over do not use up the count: #5 still gives five dates. MD12 31 from
    // April meets only Aprils, so the search must give up without a date.
    const Series cases[] = {
        {"MD1 31 #0", 20010101, {20010131, 20010331, 20010531, 20010731, 20010831, 20011031}},
        {"MP1 5+ MO #0", 20010101, {20010129, 20010430, 20010730, 20011029, 20011231, 20020429}},
        {"MD1 31- #0", 20010101, {20010101, 20010301, 20010501, 20010701, 20010801, 20011001}},
        {"MP1 5- MO #0", 20010101, {20010101, 20010402, 20010702, 20011001, 20011203, 20020401}},
        {"MD1 15 31 #5", 20010401, {20010415, 20010515, 20010531, 20010615, 20010715}},
        {"MD12 31 #0", 20010401, {}},
    };
    ExpectDates(cases, 6);
}

TEST(Repeat, SeriesEnd) {
    const Series cases[] = {
        {"D1 #3", 20010305, {20010305, 20010306, 20010307}},
        {"D1 20011231T000000", 20011230, {20011230, 20011231}},
        {"YM1 13 #0", 20010101, {}},
        // These would otherwise stand still for ever.
        {"D0 #0", 20010305, {20010305}},
        {"D-2 #0", 20010305, {20010305}},
        {"W MO #0", 20010305, {20010305}},
        {"FREQ=WEEKLY;BYDAY=MO", 20010305, {20010305}},
        {"M", 20010305, {20010305}},
        {"YD1 366- #0", 20040101, {20040101}},
        {"YM2147483647 #0", 20010305, {20010305}},
        {"MP1 2147483647+ MO #0", 20010305, {}},
    };
    // Ten is more than any row lists, so each series must come to its end by itself.
    ExpectDates(cases, 10);
}

TEST(Repeat, AnEventWithoutRuleYieldsItsDays) {
    pimEvent event;
    event.SetDate(Day(20010228), 2);
    EXPECT_EQ(FirstDates(pimEventIterator(event), 9), (std::vector{20010228, 20010301, 20010302}));
    // The number beside each date is its place in the whole event: 1 March is the second day, so
    // it has index 1 although it comes first in the range.
    EXPECT_EQ(event.OccurrencesBetween(Day(20010301), Day(20010331)),
              (std::vector<pimOccurrence>{{Day(20010301), 1}, {Day(20010302), 2}}));
    EXPECT_TRUE(event.OccursBetween(Day(20010302), Day(20010331)));
    EXPECT_FALSE(event.OccursBetween(Day(20010303), Day(20010331)));
    EXPECT_FALSE(event.HasRepeatDuring(Day(20010101), Day(20010331)));

    // The false given here outlasts the assignment of another event: only the first of its three
    // days is walked.
    pimEventIterator reused(Repeating("D1 #0", Day(20000101)), false);
    reused = event;
    EXPECT_EQ(FirstDates(reused, 9), std::vector{20010228});
}

TEST(Repeat, ARangeHoldsWhatTheWalkMeets) {
    std::vector<std::string> cycles = {"W1 FR MO", "W2 MO MO", "W5 SU SA WE", "MD1 20 5", "MD1 31",
                                       "YM1 9 3",  "YD2 100",  "D0",          "D400"};
    const SharedRepeatData repeat(NOTIFY_REPEAT);
    for (const pimRepeatContext* preset : repeat.Presets()) {
        // A preset without a rule has no series to walk.
        if (!preset->Rule().IsEmpty())
            cycles.emplace_back(preset->Rule().View());
    }

    int32 round = 0;
    for (const std::string& cycle : cycles) {
        for (const char* end : {" #0", " #2", " #40", " 20020310T000000"}) {
            // The start moves on by one day per round, through nine days, so the rules meet
            // different weekdays.
            const LibDate start = Day(20010125) + round++ % 9;
            const pimEvent event = Repeating(cycle + end, start);
            // The offsets jump forwards and back, so whatever an event keeps from one range must
            // not spoil the answer for an earlier one. With -40 the range begins before the series
            // and reaches one day past its start.
            for (const int32 offset : {400, -40, 0, 1100, 33, 270}) {
                const LibDate first = start + offset;
                const LibDate last = first + 41;
                const auto expected = Walked(event, first, last);
                ASSERT_EQ(event.OccurrencesBetween(first, last), expected)
                    << cycle << end << offset;
                ASSERT_EQ(event.OccursBetween(first, last), !expected.empty()) << cycle << end;
            }
        }
    }
}

TEST(Repeat, OccurrencesFollowEveryChangeOfTheRule) {
    const LibDate date = Day(20010113);
    pimEvent event = Repeating("D2 #0", Day(20010101));
    // From 1 to 13 January are 12 days, so a step of two gives index 6. Each change below follows
    // a question already answered, and must make that answer void.
    EXPECT_EQ(event.Occurance(date), 6);
    event.SetRepeatCyclePart("D3");
    EXPECT_EQ(event.Occurance(date), 4);
    event.SetRepeatStart(Day(20010104));
    EXPECT_EQ(event.Occurance(date), 3);
    event.SetRepeatEndPart("#3");
    // Three occurrences have the indexes 0 to 2, so the date that had index 3 is no longer part of
    // the series.
    EXPECT_EQ(event.Occurance(date), -1);
    event = Repeating("D1 #0", Day(20010101));
    EXPECT_EQ(event.Occurance(date), 12);
}

TEST(Repeat, LookingForADateOutsideAnEndlessRuleEnds) {
    pimRepeat repeat(Repeating("W1 MO #0", Day(20010101)));
    // 16 January is a Tuesday, and the rule has no end, so the search must stop once it has passed
    // the date.
    EXPECT_EQ(repeat.Occurance(Day(20010116)), -1);
    // An earlier date than the last one asked for must still be found: 1, 8 and 15 January give
    // index 2.
    EXPECT_EQ(repeat.Occurance(Day(20010115)), 2);
}

TEST(Repeat, ADayNamedThousandsOfTimesCostsFewSteps) {
    std::string rule = "MD1 ";
    for (int count = 0; count < 2000; ++count)
        rule += "1 ";
    EXPECT_EQ(Repeating(rule + "#0", Day(20010101)).Occurance(Day(20010201)), 70);
}

TEST(Repeat, ReadsBackTheRuleItWrote) {
    pimRepeat repeat;
    // Neither endless nor with a count, so the date given becomes the end of the rule.
    repeat.SetCycle(pimRepeat::kMonthly, pimRepeat::kByPosition, 2, false, 0, Day(20020304));
    repeat.Reset();
    EXPECT_EQ(repeat.Interval(), 2);
    EXPECT_TRUE(repeat.IsMonthlyRelative() && repeat.HasMaxDate());
    EXPECT_EQ(repeat.MaxDate().Date(), Day(20020304));

    repeat.SetCycle(pimRepeat::kDaily, pimRepeat::kPlain, 3, true, 7, {});
    // Here the count is the end, and a plain cycle names no days after its interval.
    EXPECT_EQ(repeat.Rule(), "D3 #7");
}

TEST(Repeat, HolidaysStartOnADayOrInAYear) {
    pimRepeat repeat;
    // The number after the month is a day in "December 25" but a year in "March 2002". A missing
    // day means the first of the month, and a missing year the current one.
    repeat.SetStartDate("December 25");
    EXPECT_EQ(repeat.StartDate(), LibDate(25, 12, LibDate().GetYear()));
    repeat.SetStartDate("March 2002");
    EXPECT_EQ(repeat.StartDate(), Day(20020301));
    repeat.SetStartDate("May");
    EXPECT_EQ(repeat.StartDate(), LibDate(1, 5, LibDate().GetYear()));
}

TEST(Repeat, FindsAnEntryOfTheDayListByIndex) {
    pimRepeat repeat;
    repeat.SetDays(kMonday, 1);
    repeat.SetDays(kFriday, -1);
    // Asked from the back, so a lookup that could only move forwards would fail. The addresses are
    // compared, as the entry itself is wanted and not a copy.
    for (int32 index : {1, 0}) {
        const pimDay* day = repeat.WeekDayAtIndex(index);
        ASSERT_NE(day, nullptr) << index;
        EXPECT_EQ(day, &repeat.Days()[index]);
    }
    for (int32 index : {-1, 2})
        EXPECT_EQ(repeat.WeekDayAtIndex(index), nullptr) << index;
}
