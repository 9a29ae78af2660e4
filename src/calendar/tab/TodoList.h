/*
 * Declares the variant of EventList that accepts to-dos only and has a constructor without a
 * counter argument.
 */
#pragma once

#include "calendar/tab/EventList.h"

/// The to-dos, whatever their dates.
class TodoList : public EventList {
public:
    TodoList(const WindowContext& context, BRect frame, const char* name, LibScrollView** container,
             uint32 selectionCommand, uint32 invocationCommand);

    bool IsAllowed(const pimEvent* event) const override;
    bool AcceptsType(pimEventType type) const override { return type == kEventToDo; }
};
