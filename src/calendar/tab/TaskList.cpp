/*
 * Sets up the event table that is limited by dates: it names the columns and adds a type and range
 * test to the filter of the base class. The range lives in m_range, which SetDates() replaces and
 * IsAllowed() reads for each event.
 */
#include "calendar/tab/TaskList.h"

#include "calendar/tab/EventColumn.h"
#include "model/events/pimEvent.h"

namespace {

using enum EventColumn::Kind;

constexpr EventColumn kColumns[] = {
    {"name", "Title", kText, 180, EventColumn::kPlain | EventColumn::kAlwaysShown, 80},
    {"type", "Type", kChoice, 80, EventColumn::kPlain, 50},
    {"status", "Status", kChoice, 75, EventColumn::kAlwaysShown, 60},
    kPriorityColumn,
    {"start_date", "Start Date", kDate, 90, EventColumn::kPlain, 80},
    {"end_time", "End Date", kDate, 90, EventColumn::kPlain, 80},
    {"access", "Access", kChoice, 60, EventColumn::kPlain, 60},
    {"category", "Category", kChoice, 80, EventColumn::kPlain, 70},
    {"unavail", "Unavailable", kCross, 30, EventColumn::kCheck, 20, "QF:UNAVAILABLE_IMAGE"},
    kRepeatColumn,
    kAlertColumn,
    kAudioColumn,
};

} // namespace

TaskList::TaskList(const WindowContext& context, BRect frame, const char* name,
                   LibScrollView** container, uint32 selectionCommand, uint32 invocationCommand,
                   bool counter)
    : EventList(context, frame, name, container, B_FOLLOW_ALL_SIDES, selectionCommand,
                invocationCommand, counter),
      m_range(DateRangePresets()[kThisYearPreset].SeenFrom(LibDate())) {
    AddColumns(kColumns);
}

// The range is stored before Update(), so that the new listing is filtered by the new dates.
void TaskList::SetDates(const LibDate& first, const LibDate& last) {
    m_range = {first, last};
    Update();
}

// Both ends of the range count as inside. With a range from 1 January to 31 December, an event
// from 30 December to 2 January is left out.
bool TaskList::IsAllowed(const pimEvent* event) const {
    return event->Type() != kEventToDo && event->StartDate() >= m_range.first &&
           event->EndDate() <= m_range.last && EventList::IsAllowed(event);
}
