#pragma once

#include "platform/support/Types.h"

/// The data fields of an event in delimited text. Templates store these numbers.
namespace event_field {

/// Only the last two have several fields, which the uid tells apart.
enum Category : int32 {
    kTitle = 100,
    kStartDate = 200,
    kStartTime = 260,
    kEndDate = 300,
    kEndTime = 360,
    kType = 400,
    kCategory = 500,
    kAccess = 600,
    kLocation = 700,
    kNotes = 800,
    kPriority = 900,
    kStatus = 1000,
    kUnavailable = 1100,
    kRepeat = 1200,
    kReminder = 3000,
};

// The uids within `kRepeat` and within `kReminder`.
constexpr int32 kRepeatLabel = 1;
constexpr int32 kRepeatStart = 2;
constexpr int32 kRepeatDuration = 3;
constexpr int32 kAlert = 1;
constexpr int32 kAudio = 2;
constexpr int32 kAudioFile = 3;
constexpr int32 kNotify = 4;
constexpr int32 kAutoForward = 5;

/// The category of a field's code; its uid is the rest.
constexpr int32 CategoryOf(int32 code) {
    if (code >= kReminder)
        return kReminder;
    return code >= kRepeat ? kRepeat : code;
}

struct Choice {
    int32 code;
    const char* name;
};

/// What an export can write, in the order of a new data file, which writes all of them. Each name
/// is also the label of its column.
inline constexpr Choice kExportChoices[] = {
    {kTitle, "Title"},
    {kStartDate, "Start Date"},
    {kStartTime, "Start Time"},
    {kEndDate, "End Date"},
    {kEndTime, "End Time"},
    {kStatus, "Status"},
    {kUnavailable, "Unavailable"},
    {kType, "Type"},
    {kCategory, "Category"},
    {kAccess, "Access"},
    {kLocation, "Location"},
    {kNotes, "Notes"},
    {kPriority, "Priority"},
    {kReminder + kAlert, "Reminder Alert"},
    {kReminder + kAudio, "Reminder Audio"},
    {kReminder + kAudioFile, "Reminder Audio File"},
    {kReminder + kNotify, "Reminder Notify"},
    {kReminder + kAutoForward, "Reminder Auto Forward"},
    {kRepeat + kRepeatLabel, "Repeat Label"},
    {kRepeat + kRepeatStart, "Repeat Start Date"},
    {kRepeat + kRepeatDuration, "Repeat Duration"},
};

} // namespace event_field
