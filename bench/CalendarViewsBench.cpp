/*
 * Measures how long a calendar view takes to step to its next month, week or day and to paint the
 * result, with 10,000 events in the store. Each limit hands StepCost a function that makes the
 * view, so that the view comes into being only after the application, the store and the events.
 * Dividing by the time of 10,000 exchanges gives a figure that allows for the speed of the
 * machine.
 */
#include "ExchangeUnit.h"
#include "Limit.h"
#include "calendar/day/DailyView.h"
#include "calendar/views/CalendarCommands.h"
#include "calendar/views/EventMonthView.h"
#include "calendar/views/WeeklyView.h"
#include "model/settings/SharedEventList.h"
#include "support/driver/Driver.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"

namespace {

constexpr int kEvents = 10'000;
constexpr BRect kFrame(0, 0, 720, 400);

/// Spread over ten years up to the next one. A tenth repeat, fifty of them daily since 2001.
void AddEvents() {
    constexpr const char* kRules[] = {"W1 #0", "W2 MO TH #0", "MD1 15 #0", "YM1 #0"};
    const ContactData lock;
    const LibDate last = LibDate() + 365;
    for (int index = 0; index < kEvents; ++index) {
        pimEvent& event = *ContactData::data->events.Create();
        const bool daily = index % 200 == 0;
        event.SetTitle("Meeting at the harbour office");
        // Multiplying by 37 scatters neighbours over 3,653 days: event 1 falls 37 days before the
        // last date, and event 99 falls 10 before it.
        event.SetDate(daily ? LibDate(1, 1, 2001) : last - index * 37 % 3653, 0);
        event.SetStartTime(7 + index % 13, index % 4 * 15, 0);
        event.SetRepeatStart(event.StartDate());
        if (index % 10 == 0)
            event.SetRepeatCycle(daily ? "D1 #0" : kRules[index / 10 % std::size(kRules)]);
    }
}

/// One step, drawing included, in units of F(10,000).
double StepCost(CalendarView* (*make)(), uint32 command) {
    const driver::RunningApplication application;
    const RunningStore store;
    AddEvents();
    CalendarView* view = make();
    const auto window = driver::ShowInWindow(view);
    const double seconds = Seconds([&] {
        BMessage step(command);
        // Handling and painting both run here under the window's lock, so that the timed span
        // covers them; each round steps on from where the one before stopped.
        window->Lock();
        view->MessageReceived(&step);
        window->UpdateIfNeeded();
        window->Unlock();
    });
    return seconds / ExchangeSeconds(kEvents);
}

CalendarView* MakeMonth() {
    auto* month = new EventMonthView(kFrame, "monthly", 0, 0, 0, MSG_NEXT_MONTH, 0);
    month->SetDisplayEvents(true);
    return month;
}

CalendarView* MakeWeek() {
    return new WeeklyView(kFrame, "weekly");
}

CalendarView* MakeDay() {
    return new DailyView(kFrame, "daily");
}

} // namespace

LIMIT(step_a_month, 0.1) {
    return StepCost(MakeMonth, MSG_NEXT_MONTH);
}

LIMIT(step_a_week, 0.1) {
    return StepCost(MakeWeek, MSG_NEXT_WEEK);
}

LIMIT(step_a_day, 0.1) {
    return StepCost(MakeDay, MSG_NEXT_DAY);
}
