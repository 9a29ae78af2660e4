#pragma once

#include "model/events/CodeNames.h"
#include "model/events/pimEvent.h"

#include <optional>

// The values of a vCalendar entry's properties.

/// A code is written with the first of its names.
inline constexpr CodeName<pimStatus> kCalendarStatuses[] = {
    {kStatusNeedsAction, "needs-action"}, {kStatusNeedsAction, "needs action"},
    {kStatusTentative, "tentative"},      {kStatusInProgress, "confirmed"},
    {kStatusInProgress, "in-process"},    {kStatusCompleted, "completed"},
    {kStatusCancelled, "cancelled"},
};

inline constexpr CodeName<pimAccess> kCalendarClasses[] = {
    {kAccessPublic, "public"},
    {kAccessPrivate, "private"},
    {kAccessProtected, "confidential"},
};

struct CalendarMoment {
    /// The start of the day when the text is a bare date.
    LibDateTime local;
    bool isBareDate;
};

/// YYYYMMDD, or YYYYMMDDTHHMMSS in local time or, with a closing Z, in UTC.
std::optional<CalendarMoment> ParseCalendarMoment(std::string_view text);

/// Gives the event this rule, counted from its start date. Anything but a single rule of the basic
/// grammar with an interval of at least 1 leaves the event as it is.
void ApplyCalendarRule(std::string_view rule, pimEvent& event);
