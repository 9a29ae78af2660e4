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

} // namespace event_field
