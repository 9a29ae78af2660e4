#pragma once

#include "calendar/views/CalendarCommands.h"

// What the controls of the Events tab post to the window, which hands it back to the tab.
constexpr uint32 kFirstEventsTabCommand = 3000;
constexpr uint32 kLastEventsTabCommand = 3999;

constexpr uint32 MSG_EDIT_FILTERS = 3010;
constexpr uint32 MSG_FILTER_CHOSEN = 3011;
constexpr uint32 MSG_TODO_SELECTION = 3151;
constexpr uint32 MSG_REMOVE_EVENT = 3161;
constexpr uint32 MSG_REMOVE_TODO = 3162;
constexpr uint32 MSG_APPLY_RANGE = 3163;
constexpr uint32 MSG_RANGE_CHOSEN = 3164;
/// From the tab itself, to come after all the changes of events that are queued.
constexpr uint32 MSG_UPDATE_CALENDARS = 3170;
