/*
 * Draws one made-up set of events in the month view and in the week view, and saves pictures of
 * both with their menus and a box open. The events are placed relative to the Monday of the
 * current week, so the views look busy whenever the scenes run. Each scene fills the store first,
 * then shows its view and asks the grid where Wednesday's first event lies, to have a place to
 * click.
 */
#include "Gallery.h"
#include "calendar/views/CalendarCommands.h"
#include "calendar/views/EventMonthView.h"
#include "calendar/views/WeeklyView.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"

namespace {

constexpr BRect kFrame(0, 0, 720, 400);

// Day 0 is Monday, so -6 with two further days is a boat show from Tuesday to Thursday of last
// week. The stand-up begins three weeks back and repeats every week on Monday, Wednesday and
// Friday. At 9 o'clock it comes before Wednesday's other events, and the month scene's drag relies
// on that.
constexpr struct {
    /// After Monday of this week.
    int32 day;
    int32 hour;
    pimEventType type;
    const char* title;
    // An empty rule means that the event does not repeat.
    const char* rule = "";
    int32 furtherDays = 0;
} kBusyWeeks[] = {
    {-21, 9, kEventAppointment, "Stand-up", "W1 MO WE FR #0"},
    {-17, 18, kEventAppointment, "Sailing club", "W2 FR #0"},
    {-12, 0, kEventHoliday, "Harbour Day"},
    {-6, 8, kEventAppointment, "Boat show", "", 2},
    {0, 11, kEventCall, "Call Priya about the survey"},
    {0, 14, kEventAppointment, "Budget review"},
    {1, 0, kEventSpecial, "Margaret's birthday"},
    {1, 12, kEventAppointment, "Lunch with José"},
    {2, 10, kEventAppointment, "Design meeting, second floor, with the whole team"},
    {2, 11, kEventCall, "Insurance"},
    {2, 13, kEventAppointment, "Dentist"},
    {2, 15, kEventAppointment, "Interview"},
    {2, 17, kEventLaunch, "Weekly report"},
    {3, 16, kEventCall, "Ring the boatyard"},
    {5, 10, kEventAppointment, "Farmers' market"},
    {6, 19, kEventAppointment, "Dinner at the Quay"},
    {9, 10, kEventAppointment, "Board meeting"},
};

LibDate ThisMonday() {
    // Starting from tomorrow makes today count when it is a Monday: the Monday before Tuesday is
    // today. On a Sunday the search starts from Monday and goes back to the one six days ago.
    LibDate monday = LibDate() + 1;
    monday.SetToPrev(kMonday);
    return monday;
}

void AddBusyWeeks() {
    const ContactData lock;
    for (const auto& [day, hour, type, title, rule, furtherDays] : kBusyWeeks) {
        pimEvent& event = *ContactData::data->events.Create();
        event.SetType(type);
        event.SetTitle(title);
        event.SetDate(ThisMonday() + day, furtherDays);
        event.SetStartTime(hour, 0, 0);
        event.SetEndTime(hour, 45, 0);
        event.SetRepeatCycle(rule);
        // Takes the date set above, so it has to come after SetDate.
        event.SetRepeatStart(event.StartDate());
    }
}

driver::Spot FirstRowOfWednesday(BWindow* window, CalendarView* grid) {
    BRect row;
    // Moves the grid to that Wednesday first, as it may lie outside the month shown. The day found
    // below must hold an event, which the repeating stand-up ensures.
    driver::Change(window, [&] { grid->SetDate(ThisMonday() + 2, false); });
    driver::Inspect(window,
                    [&] { row = grid->FindDay(ThisMonday() + 2)->Events().Get(0)->Frame(); });
    // A little inside the row, so that the click lands on the event and not on its edge.
    return {grid, row.LeftTop() + BPoint(60, 6)};
}

} // namespace

SCENE(month_view) {
    const driver::RunningApplication application;
    const RunningStore store;
    // The events are in the store before the view is made, so the first picture already shows
    // them.
    AddBusyWeeks();
    auto* month = new EventMonthView(kFrame, "monthly", MSG_GOTO_TODAY, MSG_PREV_YEAR,
                                     MSG_PREV_MONTH, MSG_NEXT_MONTH, MSG_NEXT_YEAR);
    month->SetDisplayEvents(true);
    const auto window = driver::ShowInWindow(month);
    const driver::Spot row = FirstRowOfWednesday(window.get(), month);
    gallery::Save(window.get());

    driver::PickFromContextMenu(row, {"Label Placement"});
    gallery::Save(window.get(), "menu");
    // Picks from the menu that the step before left open for its picture.
    driver::PickFromOpenMenu({"Top Center"});
    gallery::Save(window.get(), "centred");

    // Left of the month's name its banner offers the months, from there on the years.
    for (const auto& [x, state] : {std::pair{300.f, "months"}, {370.f, "years"}}) {
        driver::Click({month, BPoint(x, 10)});
        gallery::Save(window.get(), state);
        // A menu still open would be added to the next state's description, since saving includes
        // every pop-up shown.
        driver::CloseMenus();
    }

    // Over a day of this month that holds no event.
    driver::Click({month, BPoint(660, 135)}, B_SECONDARY_MOUSE_BUTTON);
    gallery::Save(window.get(), "empty-menu");
    driver::CloseMenus();

    // Each date at the foot of its cell, under its events, and sized by the cell's height.
    driver::PickFromContextMenu(row, {"Label Placement", "Bottom Right"});
    driver::PickFromContextMenu(row, {"Label Size", "30%"});
    gallery::Save(window.get(), "bottom-right");

    // The stand-up repeats, and a repeating event is not dragged to another day.
    const driver::Spot standUp = FirstRowOfWednesday(window.get(), month);
    gallery::SaveBox(
        [&] {
            // Drops the event on the day without events that was clicked above, which raises the
            // box; "Cancel" then closes it.
            driver::Drag(standUp, {month, BPoint(660, 135)});
        },
        "drag-repeating", "Cancel");
}

SCENE(week_view) {
    const driver::RunningApplication application;
    const RunningStore store;
    AddBusyWeeks();
    const auto window = driver::ShowInWindow(new WeeklyView(kFrame, "weekly"));
    // The week view keeps its grid in a child view, and that child is what can be asked for days
    // and rows.
    auto* grid = driver::Get<CalendarView>(window.get(), "weekly_inset");
    const driver::Spot row = FirstRowOfWednesday(window.get(), grid);
    driver::Click(row);
    gallery::Save(window.get());
    driver::Click(row, B_SECONDARY_MOUSE_BUTTON);
    gallery::Save(window.get(), "menu");
    // Closed before the next right click, so that the side menu is saved alone.
    driver::CloseMenus();
    // The small months beside the week offer their colours.
    driver::Click({driver::Get(window.get(), "side_month0"), BPoint(42, 55)},
                  B_SECONDARY_MOUSE_BUTTON);
    gallery::Save(window.get(), "side-menu");
    driver::CloseMenus();
}
