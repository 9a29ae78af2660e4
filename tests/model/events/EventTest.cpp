/*
 * Checks a single event: that its parts survive copying and archiving, how its setters affect one
 * another, and how it reports ranges, reminders and its start. FillEveryPart and ExpectFilled form
 * a pair, the first setting the values that the second expects, so a new part of an event needs a
 * line in both. The last test uses a list, for what depends on several events.
 */
#include "SampleEvent.h"
#include "foundation/time/LibLocaleDate.h"
#include "foundation/time/LibLocaleTime.h"
#include "model/events/pimEventList.h"
#include "support/StoredBytes.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace {

// The values are those set by FillEveryPart and must change together with it.
void ExpectFilled(pimEvent& event) {
    EXPECT_EQ(event.Uid(), 7u);
    EXPECT_EQ(event.Type(), kEventCall);
    EXPECT_EQ(event.Title(), "Harbour office");
    EXPECT_EQ(event.Category(), "Work");
    EXPECT_EQ(event.Location(), "Pier 4");
    EXPECT_EQ(event.Priority(), 2);
    EXPECT_TRUE(event.IsUnavailable());
    EXPECT_EQ(event.ParentUid(), 3u);
    EXPECT_EQ(event.Start(), LibDateTime({5, 3, 2001}, {9, 30, 0}));
    EXPECT_EQ(event.End(), LibDateTime({6, 3, 2001}, {10, 15, 0}));
    EXPECT_EQ(event.GetRepeatCycle(), "W1 MO WE #10");
    EXPECT_EQ(event.RepeatStart(), LibDate(1, 3, 2001));
    EXPECT_EQ(event.Statuses().Size(), 4);
    EXPECT_EQ(event.Status(3), kStatusCompleted);
    EXPECT_EQ(event.Address().City(), "Halifax");
    // The size is asserted, not just expected, because the lines below index into the list. A
    // failed assertion leaves this function only; the calling test goes on.
    ASSERT_EQ(event.Attendees().Size(), 2);
    EXPECT_EQ(event.Attendees()[0]->Role(), pimAttendee::kChair);
    EXPECT_EQ(event.Attendees()[0]->StatusName(), "Declined");
    EXPECT_FALSE(event.Attendees()[0]->Rsvp());
    EXPECT_EQ(event.Attendees()[1]->Contact(), 12u);
    EXPECT_EQ(event.Attendees()[1]->RoleName(), "Required Attendee");
    EXPECT_EQ(event.Attendees()[1]->Status(), pimAttendee::kNone);
    EXPECT_TRUE(event.Reminder().Sound().IsActive() && !event.Reminder().Alert().IsActive());
    EXPECT_EQ(event.Reminder().Sound().Location(), "bell");
    EXPECT_EQ(event.Reminder().NotifyMinutes(), 45);
    ASSERT_EQ(event.Files().Size(), 2);
    EXPECT_EQ(*event.Files()[1], "/b");
    EXPECT_EQ(event.Revision(), 5);
}

} // namespace

TEST(Event, EveryPartSurvivesCopyingAndArchiving) {
    pimEvent event;
    FillEveryPart(event);
    pimEvent copy(event);
    ExpectFilled(copy);

    BMessage archive;
    event.Archive(archive);
    pimEvent restored(archive);
    ExpectFilled(restored);
    // Restores into an event that is already full. The old lists must be replaced: if they were
    // added to, there would be four attendees and four files.
    restored.Restore(archive);
    ExpectFilled(restored);
}

// Files written by earlier versions hold exactly these bytes, which an event read from them must
// archive again.
TEST(Event, IsArchivedToTheBytesOfStoredFiles) {
    pimEvent event;
    FillEveryPart(event);
    ExpectStoredBytes("tests/model/events/data/every-part.archive", ArchivedBytes(event),
                      [](const BMessage& archive) {
                          pimEvent restored(archive);
                          // Checked before archiving again, so a part that was read wrongly is
                          // named and not just seen as differing bytes.
                          ExpectFilled(restored);
                          return ArchivedBytes(restored);
                      });
}

TEST(Event, TimesFollowTheType) {
    pimEvent holiday(kEventHoliday);
    // A holiday lasts the whole day, whatever times are set.
    holiday.SetStartTime(10, 30, 0);
    holiday.SetEndTime(12, 0, 0);
    EXPECT_EQ(holiday.StartTime(), LibTime(0, 0, 0));
    EXPECT_EQ(holiday.EndTime(), LibTime(23, 59, 59));

    pimEvent launch(kEventLaunch);
    launch.SetStartTime(9, 0, 0);
    // For this type the end has followed the start to 9:00 without being set.
    EXPECT_EQ(launch.EndTime(), LibTime(9, 0, 0));
    launch.SetEndTime(10, 0, 0);
    EXPECT_EQ(launch.StartTime(), LibTime(9, 0, 0));
    launch.SetEndTime(8, 0, 0);
    // An end before the start pulls the start back with it, while the end at 10:00 above left the
    // start alone.
    EXPECT_EQ(launch.StartTime(), LibTime(8, 0, 0));
}

TEST(Event, SplitsARuleIntoCycleAndEnd) {
    const struct {
        const char* rule;
        const char* cycle;
        const char* end;
        pimEvent::RepeatEnd duration;
    } cases[] = {
        {"W1 MO WE  #10", "W1 MO WE", "#10", pimEvent::kRepeatsForCount},
        {"D1", "D1", "#0", pimEvent::kRepeatsForever},
        {" D2 20011231T000000 ", "D2", "20011231T000000", pimEvent::kRepeatsUntilDate},
        {"", "", "#0", pimEvent::kNoRepeat},
    };
    // One event takes all the rules in turn, so each must fully replace the one before.
    pimEvent event;
    for (const auto& [rule, cycle, end, duration] : cases) {
        event.SetRepeatCycle(rule);
        EXPECT_EQ(event.RepeatCyclePart(), cycle);
        EXPECT_EQ(event.RepeatEndPart(), end);
        EXPECT_EQ(event.RepeatDuration(), duration) << rule;
    }
    EXPECT_EQ(event.GetRepeatCycle(), "");
    event.SetRepeatCycle("D1 #12");
    EXPECT_EQ(event.GetRepeatFor(), 12);
}

TEST(Event, IsInsideARangeWhenItStartsAndEndsThere) {
    const LibDate first(1, 3, 2001);
    const LibDate last(31, 3, 2001);
    pimEvent event;
    // The one further day ends the event on 31 March, just inside. The range of 31 March alone
    // fails, since the start on the 30th lies before it.
    event.SetDate(LibDate(30, 3, 2001), 1);
    EXPECT_TRUE(event.IsInside(first, last));
    EXPECT_FALSE(event.IsInside(last, last));
    event.SetNumberOfDays(2);
    EXPECT_FALSE(event.IsInside(first, last));
    // The event still has its two further days and would end on 1 April. With a rule, the end of
    // the rule decides instead: endless passes, noon on 31 March passes, and 1 April is too late.
    for (const auto& [rule, inside] :
         {std::pair{"D1 #0", true}, {"D1 20010331T120000", true}, {"D1 20010401T000000", false}}) {
        event.SetRepeatCycle(rule);
        EXPECT_EQ(event.IsInside(first, last), inside) << rule;
    }
}

TEST(Event, OnlySettingARealStatusChangesTheList) {
    pimEvent event;
    // Neither the negative index nor the name in lower case counts, so both calls leave the list
    // as it was.
    event.SetStatus(kStatusCompleted, -1);
    event.SetStatus("completed", 0);
    EXPECT_EQ(event.Status(-1), kStatusNeedsAction);
    // Reading far past the end gives the status for a start, and must not lengthen the list
    // either, as the check below shows.
    EXPECT_EQ(event.StatusName(9000), "Needs Action");
    EXPECT_EQ(std::vector(event.Statuses().begin(), event.Statuses().end()),
              std::vector{kStatusNeedsAction});
}

TEST(Event, AnEditRaisesTheStoredCounterOnlyForWhenAndWhere) {
    // The counter starts at 5. Index 8 lies past the four stored statuses and already reads as
    // needing action, so setting that is no change, but cancelling is. The location differs from
    // "Pier 4" only in case and still counts.
    const struct {
        void (*edit)(pimEvent&);
        int32 counter;
    } cases[] = {
        {[](pimEvent& event) { event.SetTitle("Other"); }, 5},
        {[](pimEvent& event) { event.SetStatus(kStatusNeedsAction, 8); }, 5},
        {[](pimEvent& event) { event.SetStatus(kStatusCancelled, 8); }, 6},
        {[](pimEvent& event) { event.SetLocation("pier 4"); }, 6},
        {[](pimEvent& event) { event.ShiftStartDate(1); }, 6},
        {[](pimEvent& event) { event.SetNumberOfDays(-2); }, 6},
        {[](pimEvent& event) { event.SetEndTime(11, 0, 0); }, 6},
        {[](pimEvent& event) { event.SetRepeatCyclePart("D1"); }, 6},
        {[](pimEvent& event) { event.SetRepeatEndPart("#0"); }, 6},
    };
    for (const auto& entry : cases) {
        pimEvent stored;
        FillEveryPart(stored);
        pimEvent edited(stored);
        // Shows whose counter is raised: the stored 5 becomes 6, whatever the edited copy carries.
        edited.SetRevision(0);
        entry.edit(edited);
        stored.ApplyEdit(edited);
        // The difference of the addresses is the number of the row, as the edits have no name to
        // print.
        EXPECT_EQ(stored.Revision(), entry.counter) << &entry - cases;
        EXPECT_FALSE(stored.NeedsIncrementRevision(edited));
    }
}

TEST(Event, DescribesItsStartAsSeenFromToday) {
    const LibLocaleDate dates;
    const LibLocaleTime times;
    // Made without arguments, the date is today; the cases are offsets from it, so they hold on
    // whatever day the tests run.
    const LibDate today;
    const auto describe = [&](pimEventType type, int32 days) {
        pimEvent event(type);
        event.SetStart({today + days, LibTime(14, 0, 0)});
        return std::string(event.StartDateTime(dates, times).View());
    };
    const auto weekday = [&](int32 days) {
        return std::string(dates.AddWeekDay(today + days).View());
    };
    const auto date = [&](int32 days) { return std::string(dates.Format(today + days).View()); };

    EXPECT_EQ(describe(kEventToDo, 0), "Today,");
    EXPECT_EQ(describe(kEventCall, 6), "This " + weekday(6) + " at 2:00 PM");
    EXPECT_EQ(describe(kEventToDo, -6), "Last " + weekday(-6));
    // Seven days on falls on the same weekday as today, so the date is given in place of a
    // weekday. Six days either way still have a name of their own.
    EXPECT_EQ(describe(kEventToDo, 7), date(7));
    EXPECT_EQ(describe(kEventSpecial, 0), date(0) + "; all day");
}

TEST(Event, RemindsAheadOfItsStart) {
    pimEvent event;
    // Ten minutes past midnight, so the reminder falls on the day before: 15 minutes ahead is
    // 23:55 on 1 March.
    event.SetStart({LibDate(2, 3, 2001), LibTime(0, 10, 0)});
    const LibDateTime due({1, 3, 2001}, {23, 55, 0});
    const LibDateTime earlier({1, 3, 2001}, {23, 0, 0});
    // With neither sound nor alert active, nothing is due and no time remains, even at the right
    // minute.
    EXPECT_FALSE(event.TriggerReminder(due));
    EXPECT_EQ(event.RemainderTime(earlier), 0);

    event.Reminder().Alert().SetActive(true);
    EXPECT_TRUE(event.TriggerReminder(due));
    EXPECT_FALSE(event.TriggerReminder(earlier));
    // From 23:00 to 0:10 is 70 minutes; less the 15 of the reminder, 55 remain. At the start
    // itself the reminder is 15 minutes past, hence -15 below.
    EXPECT_EQ(event.RemainderTime(earlier), 55);
    EXPECT_EQ(event.RemainderTime(event.Start()), -15);
}

TEST(EventList, SortsByStartAndFindsWhatASourceKnows) {
    pimEventList list;
    BMessage source('hand');
    source.AddInt32("uid", 40);
    for (const pimEventType type : {kEventCall, kEventToDo}) {
        pimEvent* event = list.Create();
        event->SetType(type);
        // The size has already grown by the new event, so the first moves back one day and the
        // second two. The event with uid 2 is therefore the earlier one, and sorting must bring it
        // to the front.
        event->ShiftStartDate(-list.Size());
        event->AddSyncSource(source);
    }
    // Both events carry the same source and uid, so only the type can pick the second. The next
    // two lines change the uid and then the kind of source, and find nothing.
    EXPECT_EQ(list.FindSync('hand', 40, kEventToDo), list.FindByUid(2));
    EXPECT_EQ(list.FindSync('hand', 41, kEventToDo), nullptr);
    EXPECT_EQ(list.FindSync('vcal', 40, kEventToDo), nullptr);

    list.SortAscend();
    EXPECT_EQ(list.First()->Uid(), 2u);
}
