/*
 * Keeps a time of day as hours, minutes and seconds. The setters that take whole units and the Add
 * methods turn their input into a count of seconds for Wrap, which reduces it to one day and
 * returns the days that were left over. A plain LibTime drops that number, while LibDateTime
 * passes it on to its date. Restore and the setter for fractional hours store their fields
 * directly through SetFields, without wrapping; CorrectTime brings such fields back into range.
 */
#include "foundation/time/LibTime.h"

#include "foundation/time/DateText.h"
#include "foundation/time/LocalClock.h"
#include "foundation/time/TimeUnits.h"
#include "platform/app/BMessage.h"

#include <cstdio>

using namespace date_text;
using namespace time_units;

LibTime::LibTime(bool set, bool local) {
    if (set)
        LibTime::SetNow(local);
}

LibTime::LibTime(int32 hours, int32 minutes, int32 seconds) {
    SetTime(hours, minutes, seconds);
}

void LibTime::Archive(BMessage& message) const {
    message.AddInt32("hours", m_hours);
    message.AddInt32("minutes", m_minutes);
    message.AddInt32("seconds", m_seconds);
}

// The fields are read in the order they were archived, which finds each one at the first try.
void LibTime::Restore(const BMessage& message) {
    // Separate statements fix the order of reading, which C++ leaves open among the arguments of a
    // call.
    const int32 hours = message.FindInt32("hours");
    const int32 minutes = message.FindInt32("minutes");
    SetFields(hours, minutes, message.FindInt32("seconds"));
}

void LibTime::SetNow(bool local) {
    const tm now = LibNow(local);
    SetTime(&now);
}

// Values out of range carry over: 1 hour 75 minutes is stored as 02:15:00, and -1 second as
// 23:59:59. The sum is made in int64 so that large hours do not overflow.
void LibTime::SetTime(int32 hours, int32 minutes, int32 seconds) {
    Wrap(int64{hours} * kSecondsPerHour + int64{minutes} * kSecondsPerMinute + seconds);
}

void LibTime::SetTime(const tm* fields) {
    SetTime(fields->tm_hour, fields->tm_min, fields->tm_sec);
}

void LibTime::SetTime(int64 seconds, bool local) {
    const tm fields = LibBreakDownTime(seconds, true);
    SetTime(&fields);
    // The fields were broken down as local time, so UTC is reached by taking the zone's offset off
    // again. With 7200 seconds east of UTC, 01:30 becomes 23:30.
    if (!local)
        AddSeconds(static_cast<int32>(-fields.tm_gmtoff));
}

// Splits off the whole part twice and drops what is left below a second: 1.5 gives 1 hour, then
// 0.5 * 60 = 30 minutes and 0 seconds.
void LibTime::SetTime(float hours) {
    const auto wholeHours = static_cast<int32>(hours);
    const float minutes = (hours - static_cast<float>(wholeHours)) * 60;
    const auto wholeMinutes = static_cast<int32>(minutes);
    SetFields(wholeHours, wholeMinutes,
              static_cast<int32>((minutes - static_cast<float>(wholeMinutes)) * 60));
}

void LibTime::SetTime(const char* text) {
    // Reads two characters at each of the fixed positions 0, 3 and 6, as in "09:05:30". What
    // stands between them is not looked at.
    const auto fieldAt = [text](size_t from) { return ReadNumber(Slice(View(text), from, 2)); };
    SetTime(fieldAt(0), fieldAt(3), fieldAt(6));
}

bool LibTime::SetUnformattedTime(const char* text) {
    // The added colon makes the loop run even for an empty text, which then fails on its empty
    // first run.
    const std::string terminated = std::string(View(text)) + ':';
    std::string_view rest = terminated;

    int32 fields[2] = {};
    for (size_t index = 0; !rest.empty(); ++index) {
        const std::string_view run = TakeDigitRun(rest);
        // The length is checked before later runs are skipped, so a run of three digits is refused
        // wherever it stands. Runs after the second are otherwise ignored.
        if (run.size() > 2)
            return false;
        if (index >= std::size(fields))
            continue;
        if (run.empty())
            return false;
        fields[index] = ReadNumber(run);
    }
    // Set only after the whole text has passed, so a refusal changes nothing. Minutes above 59
    // carry, and "9:75" becomes 10:15.
    SetTime(fields[0], fields[1], 0);
    return true;
}

void LibTime::SetHours(int32 hours) {
    SetTime(hours, m_minutes, m_seconds);
}

void LibTime::SetMinutes(int32 minutes) {
    SetTime(m_hours, minutes, m_seconds);
}

void LibTime::SetSeconds(int32 seconds) {
    SetTime(m_hours, m_minutes, seconds);
}

void LibTime::CorrectTime() {
    Wrap(NumberOfSeconds());
}

void LibTime::AddHours(int32 hours) {
    Wrap(NumberOfSeconds() + int64{hours} * kSecondsPerHour);
}

void LibTime::AddMinutes(int32 minutes) {
    Wrap(NumberOfSeconds() + int64{minutes} * kSecondsPerMinute);
}

void LibTime::AddSeconds(int32 seconds) {
    Wrap(NumberOfSeconds() + int64{seconds});
}

void LibTime::GetTime(tm& fields) const {
    fields.tm_hour = m_hours;
    fields.tm_min = m_minutes;
    fields.tm_sec = m_seconds;
}

double LibTime::TimeZone(int32 unit) {
    // This is the offset in force now, positive east of UTC, so it can change with daylight
    // saving.
    const auto seconds = static_cast<double>(LibLocalNow().tm_gmtoff);
    if (unit == kInMinutes)
        return seconds / kSecondsPerMinute;
    return unit == kInHours ? seconds / kSecondsPerHour : seconds;
}

// A negative difference wraps into the day: 01:00 minus 23:00 is -79200 seconds and gives 02:00.
LibTime LibTime::operator-(const LibTime& other) const {
    return {0, 0, NumberOfSeconds() - other.NumberOfSeconds()};
}

void LibTime::PrintToStream() const {
    fprintf(stderr, "Time: %2.2d:%2.2d:%2.2d\n", m_hours, m_minutes, m_seconds);
}

// Both divisions round down, so the fields never turn negative: -1 second gives 23:59:59 and -1
// day, and 90000 seconds give 01:00:00 and 1 day.
int32 LibTime::Wrap(int64 seconds) {
    const auto ofDay = static_cast<int32>(FloorModulo(seconds, kSecondsPerDay));
    SetFields(ofDay / kSecondsPerHour, ofDay % kSecondsPerHour / kSecondsPerMinute,
              ofDay % kSecondsPerMinute);
    return static_cast<int32>(FloorDivide(seconds, kSecondsPerDay));
}

// Narrows to int16 without a check, so callers answer for the range.
void LibTime::SetFields(int32 hours, int32 minutes, int32 seconds) {
    m_hours = static_cast<int16>(hours);
    m_minutes = static_cast<int16>(minutes);
    m_seconds = static_cast<int16>(seconds);
}
