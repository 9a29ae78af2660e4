#pragma once

#include "platform/support/Types.h"

// What the event window's controls post to it. Those of the reminder are in EventRemindView.h.
constexpr uint32 MSG_EVENT_PANE_NOTES = 5000;
constexpr uint32 MSG_EVENT_PANE_CONTACTS = 5001;
constexpr uint32 MSG_EVENT_PANE_REPEAT = 5002;
constexpr uint32 MSG_EVENT_PANE_REMINDER = 5003;
constexpr uint32 MSG_EVENT_PANE_FILES = 5004;
constexpr uint32 MSG_EVENT_TOGGLE_PANES = 5005;

constexpr uint32 MSG_EVENT_START_TIME = 5015;
constexpr uint32 MSG_EVENT_START_DATE = 5016;
constexpr uint32 MSG_EVENT_END_TIME = 5017;
constexpr uint32 MSG_EVENT_END_DATE = 5018;
constexpr uint32 MSG_EVENT_DURATION = 5019;
constexpr uint32 MSG_EVENT_TYPE = 5020;

constexpr uint32 MSG_REPEAT_PRESET = 5030;
constexpr uint32 MSG_REPEAT_END_KIND = 5031;
constexpr uint32 MSG_REPEAT_START = 5032;
constexpr uint32 MSG_REPEAT_REFRESH = 5033;

constexpr uint32 MSG_FILES_SELECTED = 5100;
constexpr uint32 MSG_FILES_ADD = 5101;
constexpr uint32 MSG_FILES_REMOVE = 5102;
constexpr uint32 MSG_FILES_OPEN = 5103;

constexpr uint32 MSG_ATTENDEE_SELECTED = 5200;
constexpr uint32 MSG_ATTENDEE_ADD = 5201;
constexpr uint32 MSG_ATTENDEE_REMOVE = 5202;
constexpr uint32 MSG_ATTENDEE_INFO = 5203;

/// With "focus" (bool). The card has a `MSG_NOTES_FOCUS` of its own.
constexpr uint32 MSG_EVENT_NOTES_FOCUS = 5250;

constexpr uint32 MSG_EVENT_OK = 'eokb';
constexpr uint32 MSG_EVENT_CANCEL = 'eclb';
/// An Escape that no field of the window took.
constexpr uint32 MSG_EVENT_ESCAPE = 'eesc';
