/*
 * Sets up the event table for to-dos, with its own columns and a filter that compares no dates.
 * AcceptsType() holds the type rule and IsAllowed() asks it first, so the rule stands in one
 * place.
 */
#include "calendar/tab/TodoList.h"

#include "calendar/tab/EventColumn.h"
#include "model/events/pimEvent.h"

namespace {

using enum EventColumn::Kind;

constexpr EventColumn kColumns[] = {
    {"complete", "Complete", kTick, 30, EventColumn::kCheck | EventColumn::kAlwaysShown, 20,
     "QF:CHECKMARK_BOX_IMAGE"},
    {"name", "To Do", kText, 179, EventColumn::kAlwaysShown, 80},
    kPriorityColumn,
    {"end_time", "Due Date", kDate, 90, EventColumn::kPlain, 80},
    kRepeatColumn,
    kAlertColumn,
    kAudioColumn,
};

} // namespace

TodoList::TodoList(const WindowContext& context, BRect frame, const char* name,
                   LibScrollView** container, uint32 selectionCommand, uint32 invocationCommand)
    : EventList(context, frame, name, container, B_FOLLOW_ALL_SIDES, selectionCommand,
                invocationCommand, true) {
    AddColumns(kColumns);
}

// The base filter is asked only about to-dos, and its refusal still keeps one out.
bool TodoList::IsAllowed(const pimEvent* event) const {
    return AcceptsType(event->Type()) && EventList::IsAllowed(event);
}
