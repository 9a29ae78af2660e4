/*
 * Fills a store with a week of events around today and saves the events tab in its list, monthly,
 * weekly and daily views, with a drag and the context menus. A second scene edits a repeat cell in
 * the table and then opens the same event in the editor, to show what was kept. Events are created
 * under the data lock before the tab loads them. Positions in the day grid are worked out from
 * times of day, so they have to be asked for again when the grid's style changes.
 */
#include "Gallery.h"
#include "calendar/day/DailyInsetView.h"
#include "calendar/editor/EventWindow.h"
#include "model/Commands.h"
#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "platform/app/BApplication.h"
#include "platform/interface/Theme.h"
#include "support/EventsTabWindow.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"

#include <cstdio>

using namespace driver;

namespace {

/// Its busiest day is today.
void CreateBusyWeek() {
    const LibDate today;
    const ContactData lock;
    // Steps back to the Monday of this week, with days counted from Sunday as 0: a Wednesday gives
    // (3 + 6) % 7 = 2 days back, a Sunday 6 and a Monday 0.
    const LibDate monday = today - (today.DayOfWeek() + 6) % 7;
    // Times are hours and minutes written as one number: 830 is half past eight and 1215 a quarter
    // past twelve.
    CreateEvent("Stand-up", monday, 800, 830)->SetRepeatCycle("W1 MO TU WE TH FR #0");
    CreateEvent("Dentist", monday, 1400, 1500)->SetCategory("Personal");
    CreateEvent("Boat show", monday + 1, 1000, 1700)->SetNumberOfDays(1);
    CreateEvent("Maya's birthday", monday + 3, 0, 0, kEventSpecial);
    CreateEvent("Harbour Day", monday + 6, 0, 0, kEventHoliday);
    CreateEvent("Choir", monday + 4, 1900, 2100)->SetStatus(kStatusTentative);

    // Today's events overlap in a chain: the review runs from 9:00 to 10:00, the budget from 9:30
    // to 11:00 and the call from 10:30 to 11:30. The calendars so have to place events side by
    // side.
    pimEvent* review = CreateEvent("Design review", today, 900, 1000);
    review->SetUnavailable(true);
    review->SetDescription("Bring the drawings.");
    review->Reminder().Alert().SetActive(true);
    pimEvent* budget = CreateEvent("Budget for the new pier", today, 930, 1100);
    budget->SetUnavailable(true);
    budget->Files().Add("/budget.txt");
    budget->Attendees().Add(1, "", "", false);
    CreateEvent("Ring the printer", today, 1030, 1130, kEventCall);
    CreateEvent("Lunch with Ana", today, 1215, 1315)->SetRepeatCycle("W2 #0");

    CreateEvent("Renew passport", today + 5, 900, 900, kEventToDo)->SetPriority(1);
    CreateEvent("Send the invoices", today, 900, 900, kEventToDo)->SetStatus(kStatusCompleted);
    CreateEvent("Water the plants", today, 900, 900, kEventToDo)->SetRepeatCycle("D3 #0");

    // The rest have the priority that the event window offers first.
    for (pimEvent* event : ContactData::data->events) {
        if (event->Priority() == 0)
            event->SetPriority(ContactData::data->priorities.DefaultIndex());
    }
    // Has to follow the loop, which would replace the 0 with the default. This leaves the budget
    // as the one event here without a priority.
    budget->SetPriority(0);
}

} // namespace

SCENE(events_tab) {
    const RunningApplication application;
    const RunningStore store;
    CreateBusyWeek();
    const auto window = Show(new EventsTabWindow);
    Change(window.get(), [&] { window->tab->LoadEvents(); });
    gallery::Save(window.get(), "list");
    for (const std::string view : {"monthly", "weekly"}) {
        Click(window.get(), view + "_button");
        gallery::Save(window.get(), view);
    }

    Click(window.get(), "daily_button");
    auto* grid = Get<DailyInsetView>(window.get(), "daily_inset");
    // TimeLocale() turns minutes since midnight into a height in the grid: 7 * 60 + 30 is 450, for
    // 7:30. Scrolling there brings the morning's events into view.
    Change(window.get(), [&] { grid->ScrollTo(0, grid->TimeLocale(7 * 60 + 30)); });
    gallery::Save(window.get(), "daily");

    // The review begins at 9:00, so a press at 9:30 holds it 30 minutes below its top. With the
    // pointer at 8:45, the top belongs at 8:15, where the colour is looked for.
    PressMouse({grid, BPoint(150, grid->TimeLocale(9 * 60 + 30))});
    MoveMouse({grid, BPoint(150, grid->TimeLocale(8 * 60 + 45))});
    // The view follows the pointer on its own time; the block held at half past moves to 8:15.
    const Spot outlineTop(grid, BPoint(150, grid->TimeLocale(8 * 60 + 15)));
    // A timeout is only reported: the scene goes on, and the picture is saved without the outline.
    if (!WaitUntil([&] { return ColorAt(outlineTop) == theme::kAccent; }))
        std::fputs("The outline of the dragged event did not show\n", stderr);
    gallery::Save(window.get(), "dragging");
    ReleaseMouse();

    // Without scrolling the day is laid out anew, so heights found before this no longer hold.
    Change(window.get(), [&] {
        SharedDailyCalendarData style;
        style.SetScroll(false);
        window->tab->SetDailyStyle(style);
    });
    gallery::Save(window.get(), "whole-day");

    // Over an early hour that holds no event.
    Click({grid, BPoint(150, grid->TimeLocale(6 * 60))}, B_SECONDARY_MOUSE_BUTTON);
    gallery::Save(window.get(), "daily-menu");
    CloseMenus();

    // Below the rows, with none of them selected.
    Click(window.get(), "table_button");
    Click({Get(window.get(), "task_list"), BPoint(60, 300)}, B_SECONDARY_MOUSE_BUTTON);
    gallery::Save(window.get(), "list-menu");
    CloseMenus();

    // An event chosen in a calendar can be removed with the button, as one chosen in the table.
    Click(window.get(), "monthly_button");
    auto* month = Get<CalendarView>(window.get(), "monthly");
    BRect label;
    // Index 1 is the second event in today's cell. Its frame is read once the monthly view is
    // showing, and the click goes to the middle of it.
    Inspect(window.get(), [&] { label = month->FindDay(LibDate())->Events().Get(1)->Frame(); });
    Click({month, label.LeftTop() + BPoint(label.Width() / 2, label.Height() / 2)});
    gallery::Save(window.get(), "monthly-chosen");
}

/// A series counted from a later date gets another preset in its Repeat cell, and keeps that date.
SCENE(events_repeat_cell) {
    const RunningApplication application;
    const RunningStore store;
    const LibDate today;
    pimEvent* event = nullptr;
    {
        // The lock ends with this block, before the window opens and its tab loads the event.
        const ContactData lock;
        event = CreateEvent("Rowing club", today, 1800, 1930);
        event->SetRepeatCycle("W1 #0");
        // Two weeks after the event's own date, so that a change of preset that reset the start
        // would show in the last picture.
        event->SetRepeatStart(today + 14);
    }
    const auto window = Show(new EventsTabWindow);
    Change(window.get(), [&] { window->tab->LoadEvents(); });
    EventList* table = window->tab->EventTable();
    Change(window.get(), [&] {
        table->Select(0);
        table->EditCell("repeat", table->ItemAt(0));
    });
    // From "Week" to "Mon", the next preset.
    PressKey(B_DOWN_ARROW);
    PressKey(B_DOWN_ARROW);
    gallery::Save(window.get(), "repeat-choosing");
    PressKey(B_ENTER);
    Change(window.get(), [&] { table->ClearCurrentEdit(true); });
    WaitForQuiet();
    gallery::Save(window.get(), "repeat-chosen");

    BMessage data;
    {
        // Archived only after the edit has ended and things are quiet, so the editor receives the
        // event as the table left it.
        const ContactData lock;
        event->Archive(data);
    }
    const auto editor = Show(new EventWindow(store.Context(), be_app));
    BMessage request(MSG_EDIT_EVENT);
    request.AddMessage("data", &data);
    editor->PostMessage(&request);
    WaitForQuiet();
    Click(editor.get(), "low_tabs_toggle");
    Click(editor.get(), "repeat_button");
    gallery::Save(editor.get(), "repeat-after");
}
