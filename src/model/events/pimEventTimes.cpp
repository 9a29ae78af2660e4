/*
 * Sets an event's times, words its start for display and works out when its reminder is due. Each
 * time setter stores the value first and then runs a check that may replace it or move the other
 * end, depending on whether the event is all day or a launch. The reminder moment is not stored
 * but derived from the start, so it follows a change of time.
 */
#include "foundation/time/LibLocaleDate.h"
#include "foundation/time/LibLocaleTime.h"
#include "foundation/time/TimeUnits.h"
#include "model/events/pimEvent.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Within six days either way the weekday is enough, as "This" or "Last" and its name. From seven
// days on, the full date is given.
LibString DescribeDay(const LibDate& date, const LibLocaleDate& format) {
    const int32 distance = date - LibDate();
    if (distance == 0)
        return "Today,";
    if (std::abs(distance) >= time_units::kDaysPerWeek)
        return format.Format(date);
    LibString text = distance < 0 ? "Last " : "This ";
    text += format.AddWeekDay(date);
    return text;
}

} // namespace

void pimEvent::SetDate(const LibDate& date, int32 days) {
    SetStartDate(date);
    SetNumberOfDays(days);
}

void pimEvent::SetStartTime(const LibTime& time) {
    m_start = time;
    CheckStartTime();
}

void pimEvent::SetStartTime(int32 hours, int32 minutes, int32 seconds) {
    SetStartTime(LibTime(hours, minutes, seconds));
}

void pimEvent::SetEndTime(const LibTime& time) {
    m_endTime = time;
    CheckEndTime();
}

void pimEvent::SetEndTime(int32 hours, int32 minutes, int32 seconds) {
    SetEndTime(LibTime(hours, minutes, seconds));
}

void pimEvent::CheckStartTime() {
    if (IsAllDay())
        m_start = LibTime(0, 0, 0);
    else if (m_type == kEventLaunch)
        m_endTime = StartTime();
}

// A launch that starts at 10:00 and gets the end 9:00 now starts at 9:00 too. A later end leaves
// the start alone.
void pimEvent::CheckEndTime() {
    if (IsAllDay())
        m_endTime = LibTime(23, 59, 59);
    else if (m_type == kEventLaunch && m_endTime < StartTime())
        m_start = m_endTime;
}

bool pimEvent::AllowEndTime() const {
    return m_type == kEventAppointment || m_type == kEventCall || IsAllDay();
}

LibString pimEvent::StartDateTime(const LibLocaleDate& dateFormat, const LibLocaleTime& timeFormat,
                                  const LibDateTime* moment) const {
    const LibDateTime& shown = moment ? *moment : m_start;
    if (IsAllDay())
        return dateFormat.Format(shown.Date()) += "; all day";

    LibString text = DescribeDay(shown.Date(), dateFormat);
    if (m_type != kEventToDo) {
        text += " at ";
        text += timeFormat.Format(shown.Time());
    }
    return text;
}

bool pimEvent::Reminds() const {
    // A to-do counts even with no active destination.
    return m_reminder.AnyActive() || m_type == kEventToDo;
}

LibDateTime pimEvent::ReminderMoment() const {
    LibDateTime moment = m_start;
    // The lowest int32 has no positive counterpart, so it is raised by one before the sign is
    // turned.
    moment.AddMinutes(-std::max(m_reminder.NotifyMinutes(), -std::numeric_limits<int32>::max()));
    return moment;
}

bool pimEvent::TriggerReminder(const LibDateTime& now) const {
    return Reminds() && ReminderMoment() <= now;
}

// Also 0 for an event that does not remind, so 0 alone does not mean that one is due.
int32 pimEvent::RemainderTime(const LibDateTime& now) const {
    return Reminds() ? ReminderMoment().MinutesSince(now) : 0;
}
