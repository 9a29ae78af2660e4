/*
 * Compares the index of events by date with a plain walk over the whole list, which is slow but
 * simple enough to serve as the reference. Add places events by their distance in days from a
 * fixed date, Between asks both ways, and Expect also checks the titles themselves. The index is a
 * member that lives through a test, so later queries show whether it noticed changes made to the
 * events since the earlier ones.
 */
#include "model/events/EventDateIndex.h"
#include "model/events/pimEventList.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

using Titles = std::vector<std::string>;

// Days in the tests are offsets from this date, negative ones lying before it.
const LibDate kBase(1, 9, 2001);

/// The events of the list that have an occurrence in the range, as the index finds them and as a
/// walk over the whole list does; both in the order of the list. And all that the index gave.
struct Found {
    Titles indexed;
    Titles walked;
    Titles given;
};

class DateIndex : public testing::Test {
protected:
    // The days are added to the first one: day -3 with 3 days ends on day 0. An empty rule makes
    // an event that does not repeat.
    pimEvent* Add(const char* title, int32 day, int32 days = 0, const char* rule = "") {
        pimEvent* event = m_events.Create();
        event->SetTitle(title);
        event->SetDate(kBase + day, days);
        event->SetRepeatStart(kBase + day);
        event->SetRepeatCycle(rule);
        return event;
    }

    Found Between(int32 first, int32 last) {
        const LibDate from = kBase + first;
        const LibDate to = kBase + last;
        Found found;
        // The index may give events that turn out to have no occurrence in the range, so the same
        // check as in the walk is applied before comparing. An event it leaves out cannot be made
        // up for and shows as a difference.
        for (const pimEvent* event : m_index.Between(m_events, from, to)) {
            found.given.emplace_back(event->Title().String());
            if (!event->OccurrencesBetween(from, to).empty())
                found.indexed.emplace_back(event->Title().String());
        }
        for (const pimEvent* event : m_events) {
            if (!event->OccurrencesBetween(from, to).empty())
                found.walked.emplace_back(event->Title().String());
        }
        return found;
    }

    /// Holds where the index and the walk agree, and the walk finds these.
    void Expect(int32 first, int32 last, const Titles& titles) {
        const Found found = Between(first, last);
        // Agreement alone would not do, as both sides could be wrong in the same way; the second
        // check ties the walk to known titles.
        EXPECT_EQ(found.indexed, found.walked) << first << ".." << last;
        EXPECT_EQ(found.walked, titles) << first << ".." << last;
    }

    pimEventList m_events;
    EventDateIndex m_index;
};

TEST_F(DateIndex, FindsWhatAWalkFindsAtTheEdgesOfTheRange) {
    Add("before", -10);
    Add("ends on the first day", -3, 3);
    Add("first day", 0);
    Add("long", -400, 500);
    // Weekly from day -100, so it meets day 5 (15 weeks on) but not day 7.
    Add("repeats", -100, 0, "W1 #0");
    Add("last day", 6);
    Add("starts on the last day", 6, 9);
    Add("after", 7);
    // Its three days are -100 to -98. The index still gives it, because it repeats, and the check
    // of occurrences drops it.
    Add("ended", -100, 0, "D1 #3");

    Expect(0, 6,
           {"ends on the first day", "first day", "long", "repeats", "last day",
            "starts on the last day"});
    // Repeating and long events are read whatever the range; no other event is.
    EXPECT_EQ(Between(0, 6).given, (Titles{"ends on the first day", "first day", "long", "repeats",
                                           "last day", "starts on the last day", "ended"}));
    Expect(1, 5, {"long", "repeats"});
    Expect(7, 7, {"long", "starts on the last day", "after"});
    // A range that ends before it starts holds nothing.
    Expect(6, 0, {});
}

TEST_F(DateIndex, FollowsEventsThatChangeInPlaceOrLeaveTheList) {
    pimEvent* moving = Add("moving", 20);
    pimEvent* growing = Add("growing", -5);
    pimEvent* repeating = Add("repeating", -30);
    Add("staying", 2);
    pimEvent* shifted = Add("shifted", 40);
    pimEvent* edited = Add("edited", 50);
    pimEvent* restored = Add("restored", 60);
    pimEvent* set = Add("set", 70);
    // Makes the index take in the events as they are now, with only one in the range; the changes
    // below must then reach an index already in use.
    Expect(0, 6, {"staying"});

    // The copies are changed and archived beforehand, so that each entry of the table is a single
    // call on the event in the list.
    pimEvent later(*edited);
    later.SetStartDate(kBase + 4);
    BMessage archive;
    pimEvent earlier(*restored);
    earlier.SetStartDate(kBase + 3);
    earlier.Archive(archive);

    // Each brings its event into the range, which an index that missed the change would not show.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"start date", [&] { moving->SetStartDate(kBase + 1); }},
        {"days", [&] { growing->SetNumberOfDays(6); }},
        {"rule", [&] { repeating->SetRepeatCycle("D1 #0"); }},
        {"shift", [&] { shifted->ShiftStartDate(-35); }},
        {"edit", [&] { edited->ApplyEdit(later); }},
        {"restore", [&] { restored->Restore(archive); }},
        {"start",
         [&] {
             set->SetStart({kBase + 6, LibTime(9, 0, 0)});
         }},
    };
    for (const auto& [name, change] : changes) {
        change();
        // Asked after each single change, so that one which goes unnoticed is named and not hidden
        // by the next.
        const Found found = Between(0, 6);
        EXPECT_EQ(found.indexed, found.walked) << name;
    }
    Expect(0, 6,
           {"moving", "growing", "repeating", "staying", "shifted", "edited", "restored", "set"});

    m_events.RemoveByUid(growing->Uid());
    Add("added", 3);
    Expect(0, 6,
           {"moving", "repeating", "staying", "shifted", "edited", "restored", "set", "added"});
    // An index that kept its entries here would give events that are no longer in the list.
    m_events.Clear();
    Expect(0, 6, {});
}

TEST_F(DateIndex, AgreesWithAWalkOverManyEventsAndRanges) {
    // A fixed seed, so that a disagreement can be repeated.
    std::mt19937 random(7);
    const auto below = [&](int32 limit) { return static_cast<int32>(random() % limit); };
    // The empty rule stands four times among eight, so about half of the events do not repeat.
    constexpr const char* kRules[] = {"", "", "", "", "D1 #5", "W2 #0", "MD1 1", "YM1 #0"};
    for (int32 index = 0; index < 2'000; ++index) {
        const std::string title = std::to_string(index);
        // Starts lie from day -500 to 499. About one event in ten may run up to 119 days more, the
        // others two at most, so both long and short ones occur.
        Add(title.c_str(), below(1'000) - 500, below(10) == 0 ? below(120) : below(3),
            kRules[below(std::size(kRules))]);
    }
    for (int32 round = 0; round < 200; ++round) {
        // Ranges start from day -600 to 599 and span up to 45 days, so some lie before or after
        // the start of all events.
        const int32 first = below(1'200) - 600;
        const Found found = Between(first, first + below(45));
        EXPECT_EQ(found.indexed, found.walked) << first;
    }
}

} // namespace
