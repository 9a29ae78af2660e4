/*
 * Passes calendar settings through archives and checks the built-in entries, the choice of a
 * current or default one, and what missing keys do. Most tests change an object, transfer it into
 * a default-constructed copy and look at the copy, so that a value that was not archived shows up
 * as a difference. The daily zone tests also check the row counts that follow from a zone's
 * settings, and how hidden zones are skipped.
 */
#include "codes/Codes.h"
#include "model/settings/calendar/SharedCalendarData.h"
#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "model/settings/calendar/SharedEventFilterData.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/calendar/SharedRepeatData.h"
#include "model/settings/calendar/SharedSnoozeData.h"
#include "model/settings/defaults/SharedEventDefaultsData.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The target is not cleared first: whatever the archive lacks is left to the target's own Restore,
// which keeps or resets it depending on the class.
void Transfer(const SharedData& from, SharedData& to) {
    BMessage archive;
    from.Archive(archive);
    to.Restore(archive);
}

// Hidden zones are counted too, so the result has one entry per zone whatever is shown.
std::vector<int32> Rows(const DailyZoneParameters& zones) {
    std::vector<int32> rows;
    rows.reserve(DailyZoneParameters::kCount);
    for (int32 index = 0; index < DailyZoneParameters::kCount; ++index)
        rows.push_back(zones.Intervals(index));
    return rows;
}

} // namespace

TEST(CalendarSettings, TheRepeatMenuIsComplete) {
    const SharedRepeatData repeat(NOTIFY_REPEAT);
    std::vector<std::string> rows;
    // A row reads as name=rule. A separator is named "-" and has an empty rule, which makes it
    // "-=".
    for (const pimRepeatContext* preset : repeat.Presets())
        rows.push_back(preset->Name().String() + ("=" + std::string(preset->Rule().View())));

    ASSERT_EQ(rows.size(), 170u);
    EXPECT_EQ(std::ranges::count(rows, "-="), 18);
    const std::pair<size_t, const char*> samples[] = {
        {0, "None="},
        {9, "Week=W1"},
        {18, "Tue Thu=W1 TU TH"},
        {33, "2nd Thu Fri=W2 TH FR"},
        {67, "4th Mon Tue Wed Thu Fri=W4 MO TU WE TH FR"},
        {78, "1st Mon Of Month=MP1 1+ MO"},
        {114, "Last Fri Of Month=MP1 1- FR"},
        {128, "11 Months=MP11"},
        {131, "Year, on the 1st Mon=MP12 1+ MO"},
        {169, "Year, last Sun=MP12 1- SU"},
    };
    for (const auto& [index, row] : samples)
        EXPECT_EQ(rows[index], row);
    // Separators have an empty rule as well, so this lookup depends on None coming before them at
    // index 0.
    EXPECT_EQ(repeat.Presets().FindByCycle("")->Name(), "None");
    EXPECT_EQ(repeat.Presets().Find("2nd Mon")->Rule(), "W2 MO");
}

TEST(CalendarSettings, EveryNewFileHasFourPriorities) {
    SharedPriorityData priorities(NOTIFY_PRIORITY);
    // The second argument makes the new entry the default. It lands at index 4 because the four
    // built-in ones take 0 to 3; SetDefault then drops it and makes Medium the default again.
    priorities.Add("Some day", true);
    EXPECT_EQ(priorities.DefaultIndex(), 4);
    priorities.SetDefault();

    SharedPriorityData copy;
    Transfer(priorities, copy);
    EXPECT_EQ(copy.Priorities().Size(), 4);
    EXPECT_EQ(copy.LabelAt(copy.DefaultIndex()), "Medium");
    EXPECT_EQ(copy.FindIndex("Low"), 3);
    EXPECT_EQ(copy.FindIndex("low"), -1);
}

TEST(CalendarSettings, TheCurrentFilterGoesByTheFirstOccurrence) {
    SharedEventFilterData filters(NOTIFY_EVENT_FILTERS);
    EXPECT_EQ(filters.Current()->Name(), "All");
    // The current filter is given as a pointer into the object's own list, yet the copy must end
    // up with the matching filter of its own list.
    filters.SetCurrent(filters.Filters().Find("Completed"));
    SharedEventFilterData copy;
    Transfer(filters, copy);
    ASSERT_EQ(copy.Filters().Size(), 6);

    pimEvent event;
    event.SetStatus(kStatusCompleted, 1);
    EXPECT_TRUE(copy.Current()->IsFiltered(&event));
    event.SetStatus(kStatusCompleted, 0);
    EXPECT_FALSE(copy.Current()->IsFiltered(&event));

    // This archives the bare list, without a note of which filter is current. Restoring it must
    // therefore clear the choice made by the transfer.
    BMessage archive;
    filters.Filters().Archive(archive);
    copy.Restore(archive);
    EXPECT_EQ(copy.Current(), nullptr);
}

TEST(CalendarSettings, EachTypeKeepsItsOwnDefaults) {
    SharedEventDefaultsData defaults(NOTIFY_EVENT_DEFAULTS);
    // Find returns the entry inside the list, so the setters below change the defaults themselves.
    // Later the same pointer is aimed at the copy's entry.
    pimEventDefault* call = defaults.Defaults().Find(kEventCall);
    call->SetDuration(10);
    call->SetDefaultStartTime({7, 45, 0});
    call->SetColor(1, 2, 250);
    call->Reminder().SetNotifyMinutes(3);

    SharedEventDefaultsData copy;
    Transfer(defaults, copy);
    call = copy.Defaults().Find(kEventCall);
    EXPECT_EQ(call->Duration(), 10);
    EXPECT_EQ(call->DefaultStartTime(), LibTime(7, 45, 0));
    EXPECT_EQ(call->Color(), (rgb_color{1, 2, 250}));
    EXPECT_EQ(call->Reminder().NotifyMinutes(), 3);
    EXPECT_EQ(copy.Defaults().Find(kEventHoliday)->Color(), (rgb_color{203, 255, 203}));
    EXPECT_EQ(copy.Defaults().Find(kEventHoliday)->Duration(), 60);
}

TEST(CalendarSettings, MissingKeysResetTheSnoozeButKeepTheWeekday) {
    // The archive has neither a delay nor a weekday. The snooze falls back from 20 to 5, while the
    // calendar keeps the Monday it got from the transfer.
    BMessage archive;
    archive.AddBool("snooze_default", false);
    SharedSnoozeData snooze;
    snooze.Snooze().SetDelay(20);
    snooze.Restore(archive);
    EXPECT_EQ(snooze.Snooze().Delay(), 5);
    EXPECT_EQ(snooze.Snooze().Action(), pimSnooze::kDismiss);

    SharedCalendarData calendar;
    calendar.SetStartOn(kMonday);
    SharedCalendarData copy;
    Transfer(calendar, copy);
    copy.Restore(archive);
    EXPECT_EQ(copy.StartOn(), kMonday);
}

TEST(DailyZones, CountRowsOfShownZones) {
    EXPECT_EQ(Rows(SharedDailyCalendarData(NOTIFY_DAILY).Zones()), (std::vector{7, 20, 20, 6, 4}));
    DailyZoneParameters zones;
    EXPECT_EQ(Rows(zones), (std::vector{7, 20, 20, 9, 2}));

    // Zones 1 and 2 remain shown, which makes them the first and the last.
    for (const int32 hidden : {0, 3, 4})
        zones.SetShow(hidden, false);
    EXPECT_EQ(zones.FirstShown(), 1);
    EXPECT_EQ(zones.LastShown(), 2);
    // The index is passed by reference and moves on to a shown zone: from 0 it skips the hidden
    // zone and returns the 20 rows of zone 1. From 3 nothing shown is left, so the result is 0 and
    // the index stops at the count, where a loop over the zones can end.
    int32 index = 0;
    EXPECT_EQ(zones.NextShownIntervals(index), 20);
    index = 3;
    EXPECT_EQ(zones.NextShownIntervals(index), 0);
    EXPECT_EQ(index, DailyZoneParameters::kCount);
}

TEST(DailyZones, RestoringKeepsWhatIsMissingOrUnusable) {
    SharedDailyCalendarData daily(NOTIFY_DAILY);
    daily.SetScroll(false);
    // The coarser step halves the rows of zone 1 from 20 to 10.
    daily.Zones().SetResolution(1, 30);
    daily.Zones().SetShow(4, false);
    daily.Zones().SetColor(4, {9, 8, 200, 7});
    BMessage archive;
    daily.Archive(archive);
    // A step of 0 for zone 2 is unusable, so the copy keeps its own and still has 20 rows. The
    // other zones are read as usual, so one bad value does not spoil the rest.
    archive.ReplaceInt32("res", 2, 0);
    archive.RemoveName("grid");

    SharedDailyCalendarData copy;
    copy.Restore(archive);
    // An empty archive must change nothing that the first one brought.
    copy.Restore(BMessage());
    EXPECT_EQ(Rows(copy.Zones()), (std::vector{7, 10, 20, 6, 4}));
    EXPECT_EQ(copy.Zones().Color(4), (rgb_color{9, 8, 200, 7}));
    EXPECT_EQ(copy.Zones().LastShown(), 3);
    EXPECT_FALSE(copy.Scroll());
    EXPECT_EQ(copy.Grid(), SharedDailyCalendarData::kZoneColorGrid);
}
