/*
 * Joins a date and a time of day into one moment by inheriting both halves. Clock readings and
 * counts of seconds are broken down into a tm and go through SetCalendarMoment, which fills both
 * halves. Arithmetic goes through Advance: the time half wraps within its day and reports how many
 * days it passed, and the date half moves by that many. The methods that parse text check it first
 * and only then change the object, so a refused text leaves the old moment in place.
 */
#include "foundation/time/LibDateTime.h"

#include "foundation/text/LibString.h"
#include "foundation/time/DateParser.h"
#include "foundation/time/DateText.h"
#include "foundation/time/LocalClock.h"
#include "foundation/time/TimeUnits.h"

#include <cstdio>

using namespace date_text;
using namespace time_units;

namespace {

constexpr size_t kIsoDateLength = 8;
constexpr size_t kIsoTimeStart = 9;
constexpr size_t kIsoTimeLength = 6;
constexpr size_t kIsoLength = kIsoTimeStart + kIsoTimeLength;

} // namespace

// Both bases are told not to read the clock. SetNow then fills them from a single reading.
LibDateTime::LibDateTime(bool local) : LibDate(false, local), LibTime(false, local) {
    LibDateTime::SetNow(local);
}

LibDateTime::LibDateTime(int32 day, int32 month, int32 year)
    : LibDate(day, month, year), LibTime(0, 0, 0) {}

LibDateTime& LibDateTime::operator=(const LibDate& date) {
    LibDate::operator=(date);
    return *this;
}

LibDateTime& LibDateTime::operator=(const LibTime& time) {
    LibTime::operator=(time);
    return *this;
}

void LibDateTime::Archive(BMessage& message) const {
    LibDate::Archive(message);
    LibTime::Archive(message);
}

void LibDateTime::Restore(const BMessage& message) {
    LibDate::Restore(message);
    LibTime::Restore(message);
}

// The shift is made on a plain LibTime copy, whose AddHours wraps without a carry: 31 January 2024
// 23:15:00 with offset 2 is written 20240131T011500Z.
void LibDateTime::GetIso8601(LibString& out, int16 offset) const {
    LibTime time = Time();
    if (offset != 0)
        time.AddHours(offset);
    out.Formatted("%d%2.2d%2.2dT%2.2d%2.2d%2.2d%s", GetYear(), GetMonth(), GetDay(),
                  time.GetHours(), time.GetMinutes(), time.GetSeconds(), offset != 0 ? "Z" : "");
}

// Fields are taken by position: eight date digits from index 0 and six time digits from index 9.
// Both runs are checked before anything is set.
bool LibDateTime::SetIso8601(const LibString& text, int16 offset) {
    const std::string_view iso = View(text);
    const std::string_view date = Slice(iso, 0, kIsoDateLength);
    const std::string_view time = Slice(iso, kIsoTimeStart, kIsoTimeLength);
    if (CountLeadingDigits(date) != kIsoDateLength || CountLeadingDigits(time) != kIsoTimeLength)
        return false;

    SetDate(ReadNumber(date.substr(6)), ReadNumber(date.substr(4, 2)),
            ReadNumber(date.substr(0, 4)));
    SetTime(ReadNumber(time.substr(0, 2)), ReadNumber(time.substr(2, 2)),
            ReadNumber(time.substr(4)));
    // The offset counts only if exactly one character follows the time and it is Z or z. AddHours
    // carries here, so 20240131T230000Z with offset 2 becomes 01:00 on the following day.
    if (iso.size() == kIsoLength + 1 && ToUpper(iso.back()) == 'Z')
        AddHours(offset);
    return true;
}

bool LibDateTime::Set(const LibString& text) {
    const int64 seconds = q_parsedate(text, kParseFromNow);
    if (seconds == kParseFailed) {
        fputs("Error with date time value\n", stderr);
        return false;
    }
    SetDateTime(seconds, true);
    return true;
}

void LibDateTime::SetNow(bool local) {
    SetCalendarMoment(LibNow(local));
}

void LibDateTime::SetDateTime(int64 seconds, bool local) {
    SetCalendarMoment(LibBreakDownTime(seconds, local));
}

void LibDateTime::SetDateTime(const tm* fields) {
    SetDate(fields);
    SetTime(fields);
}

void LibDateTime::GetDateTime(tm* fields) const {
    GetDate(fields);
    GetTime(*fields);
}

int64 LibDateTime::GetDateTime(int64& seconds) const {
    tm fields{};
    GetDateTime(&fields);
    // Minus one lets mktime work out whether daylight saving applies to this date. With 0, a
    // summer moment would be taken as standard time and the count would be off by the daylight
    // saving shift.
    fields.tm_isdst = -1;
    seconds = mktime(&fields);
    return seconds;
}

// Overrides the LibTime version, which drops the day count. The factor is widened first, since
// more than 596523 hours no longer fit an int32 as seconds.
void LibDateTime::AddHours(int32 hours) {
    Advance(int64{hours} * kSecondsPerHour);
}

void LibDateTime::AddMinutes(int32 minutes) {
    Advance(int64{minutes} * kSecondsPerMinute);
}

void LibDateTime::AddSeconds(int32 seconds) {
    Advance(seconds);
}

int32 LibDateTime::MinutesSince(const LibDateTime& other) const {
    // In whole seconds, so that two times with the same seconds are whole minutes apart.
    const int32 minutes = (NumberOfSeconds() - other.NumberOfSeconds()) / kSecondsPerMinute;
    // The time part may be negative while the days are positive: from 23:50 to 00:10 on the next
    // day is 1440 - 1420 = 20. The sum is clamped because an int32 of minutes spans only about
    // 4083 years, and the lower bound is chosen so that any result can be negated.
    return static_cast<int32>(std::clamp<int64>(int64{DaysSince(other)} * kMinutesPerDay + minutes,
                                                -std::numeric_limits<int32>::max(),
                                                std::numeric_limits<int32>::max()));
}

void LibDateTime::PrintToStream() const {
    LibDate::PrintToStream();
    LibTime::PrintToStream();
}

// The date goes in by SetCalendarDate, not by the SetDate that the public tm overload uses. That
// overload counts a tm_year below 51 from 2000, so 1930, with tm_year 30, would turn into 2030.
void LibDateTime::SetCalendarMoment(const tm& fields) {
    SetCalendarDate(fields);
    SetTime(&fields);
}

// Wrap stores the new time of day and returns whole days, negative when going back. 23:30 plus two
// hours is 91800 seconds, which gives 01:30 and 1 day; 00:30 minus one hour gives 23:30 and -1.
void LibDateTime::Advance(int64 seconds) {
    if (const int32 days = Wrap(NumberOfSeconds() + seconds); days != 0)
        AddDays(days);
}
