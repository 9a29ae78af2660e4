#include "EventsTabFixture.h"
#include "calendar/tab/DateRange.h"
#include "calendar/views/CalendarView.h"
#include "model/settings/calendar/SharedEventFilterData.h"
#include "support/Eventually.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/table/TableColumn.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <algorithm>
#include <array>

using namespace driver;

namespace {

using Titles = std::vector<std::string>;

class EventsTab : public EventsTabFixture {
protected:
    // The titles are copied while the window is held, in the order the table shows them, so a
    // comparison covers both the content and the sorting.
    Titles Rows(const EventList* table) {
        return Read([&] {
            Titles titles;
            for (int32 index = 0; index < table->CountItems(); ++index)
                titles.push_back(table->ItemAt(index)->CellAt("name").FindString());
            return titles;
        });
    }

    // Finds the middle of a cell in the table's own coordinates. The frame holds only until the
    // table changes, so ask for the spot right before the click.
    Spot Cell(EventList* table, int32 row, const char* key) {
        const BRect cell = Read(
            [&] { return table->ItemAt(row)->ItemColumnFrame(table->IndexOfColumn(key), table); });
        return {table, cell.LeftTop() + BPoint(cell.Width() / 2, cell.Height() / 2)};
    }

    /// Edits a cell of the upper table, under a row index that is out of date.
    uint32 Edit(const pimEvent* event, const char* key,
                const std::function<void(TableCell&)>& change) {
        uint32 answer = 0;
        Change([&] {
            // The new value goes into the cell first and the message after it, because IncellEdit
            // is told just the row, the uid and the column, not the value.
            change(*tab->EventTable()->ItemAtUid(event->Uid())->FindCell(key));
            BMessage edit(MSG_TABLE_CELL_EDITED);
            edit.AddInt32("item", 0);
            edit.AddInt32("uid", event->Uid());
            edit.AddString("column", key);
            answer = tab->EventTable()->IncellEdit(&edit);
        });
        return answer;
    }

    /// How many of the three calendars show the event, each looked at in turn.
    int Calendars(uint32 uid) {
        int count = 0;
        for (const auto& [name, command] : {std::pair{"monthly", MSG_SHOW_MONTH_VIEW},
                                            {"weekly", MSG_SHOW_WEEK_VIEW},
                                            {"daily", MSG_SHOW_DAY_VIEW}}) {
            // The view is brought to the front before it is searched, so a calendar that catches
            // up only when shown has had its chance.
            Change([&] { tab->ShowTaskView(command); });
            const auto* view = Get<CalendarView>(window.get(), name);
            // The reader answers with a bool, so a calendar adds at most 1 even when several of
            // its cells hold the event. A result of 3 means that all of them show it.
            count += Read([&] {
                for (int32 index = 0; const CalendarDay* cell = view->GetCell(index); ++index) {
                    if (cell->Events().Find(uid))
                        return true;
                }
                return false;
            });
        }
        return count;
    }
};

TEST(DateRangePresets, CoverWholePeriods) {
    // Each seen from a day that shows its period's edge: the last day of a long month, a leap
    // year, the turn of the year, a Sunday or a Saturday.
    const struct {
        // Weeks run from Sunday to Saturday: seen from 8 September 2001, a Saturday, this week
        // began on the 2nd. A month is never carried over its end, so the last month seen from 31
        // March is 1 to 28 February.
        std::string label;
        // The spans of several months include the current one in full. "Last 6 Months" from 15
        // August runs from 1 February to 31 August, which is seven calendar months, and the spans
        // of twelve cover thirteen.
        LibDate today, first, last;
    } cases[] = {
        {"Today", {29, 2, 2004}, {29, 2, 2004}, {29, 2, 2004}},
        {"This Week", {2, 9, 2001}, {2, 9, 2001}, {8, 9, 2001}},
        {"This Week", {8, 9, 2001}, {2, 9, 2001}, {8, 9, 2001}},
        {"This Month", {15, 2, 2004}, {1, 2, 2004}, {29, 2, 2004}},
        {"This Quater", {31, 5, 2001}, {1, 4, 2001}, {30, 6, 2001}},
        {"This Year", {15, 8, 2001}, {1, 1, 2001}, {31, 12, 2001}},
        {"Yesterday", {1, 1, 2001}, {31, 12, 2000}, {31, 12, 2000}},
        {"Last Week", {3, 1, 2001}, {24, 12, 2000}, {30, 12, 2000}},
        {"Last Month", {31, 3, 2001}, {1, 2, 2001}, {28, 2, 2001}},
        {"Last Quater", {10, 2, 2001}, {1, 10, 2000}, {31, 12, 2000}},
        {"Last Year", {1, 1, 2001}, {1, 1, 2000}, {31, 12, 2000}},
        {"Last 6 Months", {15, 8, 2001}, {1, 2, 2001}, {31, 8, 2001}},
        {"Last 12 Months", {31, 3, 2001}, {1, 3, 2000}, {31, 3, 2001}},
        {"Tomorrow", {31, 12, 2000}, {1, 1, 2001}, {1, 1, 2001}},
        {"Next Week", {8, 9, 2001}, {9, 9, 2001}, {15, 9, 2001}},
        {"Next Month", {31, 1, 2004}, {1, 2, 2004}, {29, 2, 2004}},
        {"Next Quater", {15, 11, 2001}, {1, 1, 2002}, {31, 3, 2002}},
        {"Next Year", {15, 8, 2001}, {1, 1, 2002}, {31, 12, 2002}},
        {"Next 6 Months", {15, 8, 2001}, {1, 8, 2001}, {28, 2, 2002}},
        {"Next 12 Months", {31, 8, 2003}, {1, 8, 2003}, {31, 8, 2004}},
    };
    const auto presets = DateRangePresets();
    // Nineteen labelled presets and two separators. This has to be an ASSERT, since the fixed
    // indices below would otherwise reach past a shorter list.
    ASSERT_EQ(presets.size(), 21U);
    for (const size_t separator : {5, 13}) {
        EXPECT_EQ(presets[separator].label, nullptr);
        // A separator has no label, but its function can still be called and gives just the day it
        // is seen from.
        const DateRange range = presets[separator].SeenFrom({8, 9, 2001});
        EXPECT_EQ(std::pair(range.first, range.last),
                  std::pair(LibDate(8, 9, 2001), LibDate(8, 9, 2001)));
    }
    for (const auto& expected : cases) {
        const auto preset = std::ranges::find_if(presets, [&](const auto& entry) {
            // Separators have a null label, which must be ruled out before the comparison with a
            // string.
            return entry.label && entry.label == expected.label;
        });
        ASSERT_NE(preset, presets.end()) << expected.label;
        const DateRange range = preset->SeenFrom(expected.today);
        EXPECT_EQ(range.first, expected.first) << expected.label;
        EXPECT_EQ(range.last, expected.last) << expected.label;
    }
}

TEST_F(EventsTab, ListsTodosBelowAndTheRangeAbove) {
    CreateEvent("Now", today, 900, 1000);
    CreateEvent("Next", today + 1, 900, 1000);
    CreateEvent("Gone", today + 1, 900, 1000)->SetFlags(pimObject::kDeleted);
    // It starts tomorrow but ends a day later, so it does not fit into the chosen range, and
    // overlapping the range is not enough to be listed.
    CreateEvent("Overlong", today + 1, 900, 1000)->SetNumberOfDays(1);
    CreateEvent("Chore", today + 1, 900, 1000, kEventToDo);
    Load();
    PickFromField(window.get(), "date_ranges", "Tomorrow");
    EXPECT_EQ(Rows(tab->EventTable()), Titles{"Next"});
    EXPECT_EQ(Rows(tab->TodoTable()), Titles{"Chore"});
}

TEST_F(EventsTab, ListsAndAddsInTheOrderOfTheMarkedDate) {
    // Created out of order, so that the sorted result cannot come from the order of creation.
    for (const int32 days : {3, 1, 2})
        CreateEvent(("In " + std::to_string(days)).c_str(), today + days, 900, 1000);
    Load();
    PickFromField(window.get(), "date_ranges", "Next 6 Months");
    EventList* table = tab->EventTable();
    Change([&] { table->SetSortKey(table->IndexOfColumn("start_date")); });
    EXPECT_EQ(Rows(table), (Titles{"In 1", "In 2", "In 3"}));

    // Switching to another range and back fills the table anew, and the sort column must outlast
    // that.
    PickFromField(window.get(), "date_ranges", "Next Year");
    PickFromField(window.get(), "date_ranges", "Next 6 Months");
    EXPECT_EQ(Rows(table), (Titles{"In 1", "In 2", "In 3"}));
    // A single added event must go to its sorted place rather than to the end. Today lies in the
    // chosen range, which begins with the first of the current month.
    Change([&] { tab->AddEvent(CreateEvent("Today", today, 900, 1000)); });
    EXPECT_EQ(Rows(table), (Titles{"Today", "In 1", "In 2", "In 3"}));
}

TEST_F(EventsTab, CompletedTodoLeavesItsFilterAndIsSaved) {
    const uint32 uid = CreateEvent("Chore", today, 900, 1000, kEventToDo)->Uid();
    EventList* todos = tab->TodoTable();
    Load();
    PickFromField(window.get(), "event_filter", "Needs Action");
    // The first click selects the row, the second one ticks the box in it.
    Click(Cell(todos, 0, "name"));
    Click(Cell(todos, 0, "complete"));
    EXPECT_EQ(Stored(uid).Status(), kStatusCompleted);
    EXPECT_EQ(Rows(todos), Titles{});

    PickFromField(window.get(), "event_filter", "All");
    // Must hold before the next line, which reads a cell of row 0.
    ASSERT_EQ(Rows(todos), Titles{"Chore"});
    EXPECT_TRUE(Read([&] { return todos->GetCell(0, "complete")->FindBool(); }));
}

TEST_F(EventsTab, TabbingThroughCellsSavesNothing) {
    for (const pimEventType type : {kEventAppointment, kEventToDo}) {
        // One event for each table, with values that an editor could shorten or replace if it
        // wrote back what it shows: a long title, a rule of 17 days, a category named "Unlisted".
        pimEvent* event = CreateEvent(std::string(80, 'x').c_str(), today, 900, 1000, type);
        event->SetRepeatCycle("D17 #5");
        event->SetStatus(kStatusInProgress);
        event->SetPriority(40);
        event->SetCategory("Unlisted");
    }
    Load();
    for (EventList* table : {tab->EventTable(), tab->TodoTable()}) {
        Change([&] {
            table->Select(0);
            table->EditCell("name", table->ItemAt(0));
        });
        Type(std::string(13, '\t'));
        // Proves that an edit is still going on after thirteen tabs, so the tabs really went
        // through cells and did not fall on a table that had stopped editing.
        EXPECT_TRUE(Read([&] { return table->EditItem() != nullptr; }));
        Change([&] { table->ClearCurrentEdit(); });
    }
    store.Flush();
    // The two events are the first of this store and have the uids 1 and 2. CreateEvent alone
    // writes nothing to the file, so an empty record means that no edit has saved them.
    EXPECT_TRUE(store.Stored(KIND_EVENT, 1).IsEmpty());
    EXPECT_TRUE(store.Stored(KIND_EVENT, 2).IsEmpty());
}

TEST_F(EventsTab, KeepsATypedDateWhoseRowIsRefreshedBeforeItIsApplied) {
    const LibDate day(10, 6, today.GetYear());
    const pimEvent* event = CreateEvent("Trip", day, 900, 1000);
    Load();
    EventList* table = tab->EventTable();
    // Everything happens in one Change. The window therefore handles no message between the end of
    // the edit and Refresh, which renews the row while the typed date may still be waiting to be
    // applied.
    Change([&] {
        table->Select(0);
        table->EditCell("start_date", table->ItemAt(0));
        static_cast<LibEditDate*>(table->EditColumn()->EditView())->SetDate(day + 3);
        table->ClearCurrentEdit(true);
        table->Refresh();
    });
    EXPECT_EQ(event->StartDate(), day + 3);
}

TEST_F(EventsTab, CellEditsReachTheEventOfTheirUid) {
    const LibDate day(10, 6, today.GetYear());
    const pimEvent* other = CreateEvent("Other", day, 900, 1000);
    pimEvent* event = CreateEvent("Trip", day, 900, 1000);
    // The event runs from 10 to 12 June, and the start of its series is set a hundred days
    // earlier, although it does not repeat yet.
    event->SetNumberOfDays(2);
    event->SetRepeatStart(day - 100);
    Load();
    const auto text = [](const char* value) {
        return [=](TableCell& cell) { cell.SetString(value); };
    };
    const auto date = [](const LibDate& value) {
        return [=](TableCell& cell) { cell.SetDate(value, {}); };
    };
    const auto flag = [](bool value) { return [=](TableCell& cell) { cell.SetBool(value); }; };

    // The first preset turns a single event into a series, which must begin on the day of the
    // event and not on the old date left over from before.
    EXPECT_EQ(Edit(event, "repeat", text("2nd Day")), event->Uid());
    EXPECT_EQ(event->RepeatCyclePart(), "D2");
    EXPECT_EQ(event->RepeatStart(), day);
    // A series that the user counts from a later date keeps that date under another preset.
    Change([&] { event->SetRepeatStart(day + 3); });
    Edit(event, "repeat", text("3rd Day"));
    EXPECT_EQ(event->RepeatCyclePart(), "D3");
    EXPECT_EQ(event->RepeatStart(), day + 3);
    Change([&] { event->SetRepeatStart(day); });
    // The start moves by five days and takes the start of the series and the end with it. The
    // event keeps its length of two days, so it ends on day + 7.
    Edit(event, "start_date", date(day + 5));
    EXPECT_EQ(event->RepeatStart(), day + 5);
    EXPECT_EQ(event->EndDate(), day + 7);
    // This end lies before the new start of day + 5 and is therefore raised to it.
    Edit(event, "end_time", date(day));
    EXPECT_EQ(event->EndDate(), day + 5);
    // One step for each of the four edits so far. The direct calls to SetRepeatStart in between do
    // not count.
    EXPECT_EQ(event->Revision(), 4);

    // The two flags are tied together: switching the sound on also switches the alert on, and
    // switching the alert off silences both.
    Edit(event, "alertaudio", flag(true));
    EXPECT_TRUE(event->Reminder().Alert().IsActive());
    Edit(event, "alertwindow", flag(false));
    EXPECT_FALSE(event->Reminder().AnyActive());

    // Only a name of the list changes the access.
    for (const auto& [typed, access] : {std::pair{"Private", "Private"},
                                        {"Public", "Public"},
                                        {"Secret", "Public"},
                                        {"Protected", "Protected"}}) {
        // Each pass starts from the access of the one before. "Secret" is refused, so the event
        // stays "Public".
        Edit(event, "access", text(typed));
        EXPECT_STREQ(event->AccessName().String(), access) << typed;
    }

    EXPECT_EQ(Edit(event, "type", text("To Do")), event->Uid());
    EXPECT_EQ(Rows(tab->EventTable()), Titles{"Other"});
    EXPECT_FALSE(other->HasRepeat());
}

TEST_F(EventsTab, NoneEndsASeriesWhoseRuleNoPresetNames) {
    pimEvent* event = CreateEvent("Trip", today, 900, 1000);
    event->SetRepeatCycle("W2 MO TH #0");
    Load();
    EventList* table = tab->EventTable();
    // Starts a new edit each time, since the one before was ended with ClearCurrentEdit.
    const auto editRepeat = [&] {
        Change([&] {
            table->Select(0);
            table->EditCell("repeat", table->ItemAt(0));
        });
    };
    const auto repeats = [&] {
        const ContactData lock;
        return event->HasRepeat();
    };

    // The cell shows "None" for this rule, which tabbing through must keep.
    editRepeat();
    Type("\t");
    Change([&] { table->ClearCurrentEdit(true); });
    store.Flush();
    EXPECT_TRUE(repeats());

    editRepeat();
    // Here the user picks an entry, even though the cell showed "None" from the start. It is the
    // choice that ends the series, so comparing the shown text before and after would not be
    // enough.
    PressKey(B_DOWN_ARROW);
    PressKey(B_ENTER);
    Change([&] { table->ClearCurrentEdit(true); });
    // The edit may reach the event only after a later message, so the result is waited for rather
    // than read at once.
    EXPECT_TRUE(Eventually([&] { return !repeats(); }));
}

TEST_F(EventsTab, MenusAndButtonsActOnTheirOwnTable) {
    const uint32 event = CreateEvent("Call", today, 900, 1000)->Uid();
    const uint32 todo = CreateEvent("Chore", today, 900, 1000, kEventToDo)->Uid();
    Load();
    // Both tables send the same command for a new event, and the type in the message tells from
    // which one it came.
    PickFromContextMenu(Cell(tab->TodoTable(), 0, "name"), {"New…"});
    EXPECT_EQ(RecordingApplication::Last(MSG_NEW_EVENT).FindInt32("type"), kEventToDo);
    PickFromContextMenu(Cell(tab->EventTable(), 0, "name"), {"New…"});
    EXPECT_EQ(RecordingApplication::Last(MSG_NEW_EVENT).FindInt32("type"), kEventAppointment);
    PickFromContextMenu(Cell(tab->EventTable(), 0, "name"), {"Edit…"});
    EXPECT_EQ(RecordingApplication::Last(MSG_EDIT_EVENT).FindInt32("uid"), event);

    // Both tables have been used by now. Each button must name the event of its own table,
    // whichever was clicked last.
    Click(window.get(), "remove_todo_button");
    EXPECT_EQ(Read([&] { return window->uidToDelete; }), todo);
    Click(window.get(), "remove_event_button");
    EXPECT_EQ(Read([&] { return window->uidToDelete; }), event);
}

TEST_F(EventsTab, StoresFiltersOnlyIntoALoadedFileAndNeedsNone) {
    const uint32 uid = CreateEvent("Call", today, 900, 1000)->Uid();
    // Counts the filters in the data file, not those in memory, by restoring the stored record
    // into a fresh object.
    const auto storedFilters = [&] {
        SharedEventFilterData filters;
        filters.Restore(store.Stored(NOTIFY_EVENT_FILTERS));
        return filters.Filters().Size();
    };
    // The filters are cleared in memory before the tab has loaded. Updating the menu must not
    // write this empty list over the stored one, so the file still has its filters.
    store.Locked([&] { store->eventFilters.Filters().Clear(); });
    Change([&] { tab->UpdateFilterMenu(); });
    EXPECT_GT(storedFilters(), 0);

    Load();
    // With no filter at all, events are listed and drawn as if everything matched.
    EXPECT_EQ(Rows(tab->EventTable()), Titles{"Call"});
    EXPECT_EQ(Calendars(uid), 3);
    // The same call as before, but after Load, and now the empty list does go into the file.
    Change([&] { tab->UpdateFilterMenu(); });
    EXPECT_EQ(storedFilters(), 0);
}

TEST_F(EventsTab, CalendarsFollowChangesAlsoBehindAnotherTab) {
    Load();
    std::vector<uint32> uids;
    while (uids.size() < 8)
        uids.push_back(CreateEvent("Call", today, 900, 1000)->Uid());
    // The tab is not told directly here; it has to learn of the saved events by itself.
    store.Save(KIND_EVENT, uids);
    WaitForQuiet();
    EXPECT_EQ(Calendars(uids.back()), 3);

    pimEvent* late = CreateEvent("Late", today, 900, 1000);
    Change([&] {
        // Off the window, as it is behind another tab, the view is told of one removal and one
        // addition. Both must show once it is attached again.
        tab->RemoveSelf();
        store.Locked(
            [&] { store->events.FindByUid(uids[0], false)->SetFlags(pimObject::kDeleted); });
        tab->RemoveEvent(uids[0]);
        tab->AddEvent(late);
        window->AddChild(tab);
    });
    EXPECT_EQ(Calendars(uids[0]), 0);
    EXPECT_EQ(Calendars(late->Uid()), 3);

    Change([&] {
        // The tab lets go of its events before the store clears them.
        tab->MakeEmpty();
        store.Locked([&] { store->events.Clear(); });
    });
    EXPECT_EQ(Calendars(uids.back()), 0);
    EXPECT_EQ(Rows(tab->EventTable()), Titles{});
}

TEST_F(EventsTab, CalendarsFollowABatchOfChangesAndTheChangeAfterIt) {
    Load();
    std::vector<pimEvent*> events;
    while (events.size() < 6)
        events.push_back(CreateEvent("Call", today, 900, 1000));
    // Moves the event and the start of its series together and then tells the tab. A distance of
    // 400 days takes an event out of all calendars that show today.
    const auto moveTo = [&](pimEvent* event, const LibDate& date) {
        event->SetDate(date, 0);
        event->SetRepeatStart(date);
        tab->ModifyEvent(event);
    };
    // As an import changes them: all under one store lock, the last one removed meanwhile.
    Change([&] {
        store.Locked([&] {
            for (pimEvent* event : events)
                tab->AddEvent(event);
            // The bound leaves out the last event, which is marked as deleted instead of moved.
            // The tab hears of that removal after the store's lock is released.
            for (size_t index = 0; index + 1 < events.size(); ++index)
                moveTo(events[index], today + 400);
            events.back()->SetFlags(pimObject::kDeleted);
        });
        tab->RemoveEvent(events.back()->Uid());
    });
    for (const pimEvent* event : events)
        EXPECT_EQ(Calendars(event->Uid()), 0) << event->Uid();
    EXPECT_EQ(Rows(tab->EventTable()), Titles{});

    // After the batch a single change must still get through: the first event returns to all three
    // calendars, while the second stays away.
    Change([&] { store.Locked([&] { moveTo(events[0], today); }); });
    EXPECT_EQ(Calendars(events[0]->Uid()), 3);
    EXPECT_EQ(Calendars(events[1]->Uid()), 0);
}

TEST_F(EventsTab, CarriesTheDateFromCalendarToCalendar) {
    const LibDate day(12, 9, 2001);
    Click(window.get(), "monthly_button");
    auto* month = Get<CalendarView>(window.get(), "monthly");
    Change([&] { month->SetDate(day, true); });
    Click(window.get(), "daily_button");
    // In the daily view this button moves by a single day. Arriving at day + 1 shows both that
    // step and that the date came over from the monthly view.
    Click(window.get(), "daily/header/next_week_button");
    EXPECT_EQ(Read([&] { return tab->CurrentView(); }), MSG_SHOW_DAY_VIEW);
    EXPECT_EQ(Read([&] { return tab->CurrentViewDate(); }), day + 1);
    Click(window.get(), "table_button");
    // The table has no date of its own to carry, so it answers with today.
    EXPECT_EQ(Read([&] { return tab->CurrentViewDate(); }), today);
}

TEST_F(EventsTab, NavigationMovesTheThreeCalendarsTogether) {
    const LibDate day(12, 9, 2001);
    using Dates = std::array<LibDate, 3>;
    // The day, week and month views; the month view moves by whole months only.
    const struct {
        uint32 command;
        // From 12 September 2001 a step by month or year lands on the first of the month in all
        // three views, for example 1 August 2001 or 1 September 2000, not on the 12th.
        Dates dates;
    } cases[] = {
        {MSG_GOTO_TODAY, {today, today, today}},
        {MSG_PREV_DAY, {day - 1, day - 1, day}},
        {MSG_PREV_WEEK, {day - 7, day - 7, day}},
        {MSG_PREV_MONTH, {{{1, 8, 2001}, {1, 8, 2001}, {1, 8, 2001}}}},
        {MSG_PREV_YEAR, {{{1, 9, 2000}, {1, 9, 2000}, {1, 9, 2000}}}},
        {MSG_NEXT_DAY, {day + 1, day + 1, day}},
        {MSG_NEXT_WEEK, {day + 7, day + 7, day}},
        {MSG_NEXT_MONTH, {{{1, 10, 2001}, {1, 10, 2001}, {1, 10, 2001}}}},
        {MSG_NEXT_YEAR, {{{1, 9, 2002}, {1, 9, 2002}, {1, 9, 2002}}}},
    };
    Load(MSG_SHOW_MONTH_VIEW);
    const std::array<CalendarView*, 3> views{Get<CalendarView>(window.get(), "daily"),
                                             Get<CalendarView>(window.get(), "weekly"),
                                             Get<CalendarView>(window.get(), "monthly")};
    for (const auto& expected : cases) {
        // Each case begins from the same date, so an earlier step cannot leak into it. Both
        // messages are queued to the window, which handles them in the order they were posted.
        BMessage start(MSG_GOTO_DATE);
        start.AddInt32("date", day.GetJulian());
        window->PostMessage(&start);
        window->PostMessage(expected.command);
        WaitForQuiet();
        // The three dates are read in one go, so they belong to the same moment and not to
        // different stages of a move.
        const Dates dates = Read([&] {
            Dates shown;
            std::ranges::transform(views, shown.begin(), [](const CalendarView* view) {
                return view->CurrentSelection();
            });
            return shown;
        });
        EXPECT_EQ(dates, expected.dates) << expected.command;
    }
}

} // namespace
