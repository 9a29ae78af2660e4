#include "foundation/time/DateParser.h"
#include "foundation/time/LocalClock.h"
#include "foundation/time/TimeUnits.h"

using namespace time_units;

namespace {

constexpr int kLastYearOfThisCentury = 37;
constexpr int kFirstFourDigitYear = 1000;
constexpr int kLargestZone = 90000;

/// Fields out of range carry.
int64 SecondsAsUtc(int64 calendarYear, int64 month, int day, int hour, int minute, int64 second) {
    CarryMonths(month, calendarYear);
    tm fields{};
    fields.tm_year = static_cast<int>(calendarYear - kTmBaseYear);
    fields.tm_mon = static_cast<int>(month - 1);
    fields.tm_mday = day;
    return timegm(&fields) + int64{hour} * kSecondsPerHour + int64{minute} * kSecondsPerMinute +
           second;
}

int64 LocalToUtc(int64 localSeconds) {
    const tm now = LibLocalNow();
    const int64 standardOffset = now.tm_gmtoff - (now.tm_isdst > 0 ? kSecondsPerHour : 0);
    // The offset in force then covers daylight saving and zones that have moved since.
    return localSeconds - LibBreakDownTime(localSeconds - standardOffset, true).tm_gmtoff;
}

} // namespace

int date_written_year(int year) {
    return year >= 0 && year <= kLastYearOfThisCentury ? year + 2000 : year;
}

int64 date_calendar_year(int64 year) {
    return year >= kFirstFourDigitYear ? year : year + kTmBaseYear;
}

int check_date_fields(int day, int month, int year, int hour, int minute, int64 second,
                      int meridian) {
    const int lastHour = meridian == kNoMeridian ? 23 : kNoon;
    const bool validTime = hour <= lastHour && minute <= 59 && second <= 59;
    const bool validDate = month >= 1 && month <= kMonthsPerYear && year >= -1 &&
                           day <= MonthLength(month, IsGregorianLeapYear(date_calendar_year(year)));
    return validTime && validDate ? 1 : 0;
}

int64 date_fields_to_time(int day, int month, int year, int hour, int minute, int64 second,
                          int meridian, int zone, int offset) {
    if (meridian != kNoMeridian)
        hour = (hour == kNoon ? 0 : hour) + meridian;
    const int64 seconds = SecondsAsUtc(date_calendar_year(year), month, day, hour, minute, second);

    const bool hasZone = zone <= kLargestZone;
    const bool hasOffset = offset <= kLargestZone;
    if (!hasZone && !hasOffset)
        return LocalToUtc(seconds);
    return seconds + (int64{hasZone ? zone : 0} - (hasOffset ? offset : 0)) * kSecondsPerMinute;
}

void normalize_date_fields(int& year, int& month, int& day, int& hour, int& minute, int64& second,
                           int yearOffset, int monthOffset, int dayOffset, int hourOffset,
                           int minuteOffset, int64 secondOffset) {
    const tm fields = LibBreakDownTime(SecondsAsUtc(date_calendar_year(year) + yearOffset,
                                                    int64{month} + monthOffset, day + dayOffset,
                                                    hour + hourOffset, minute + minuteOffset,
                                                    second + secondOffset),
                                       false);
    year = fields.tm_year;
    month = fields.tm_mon + 1;
    day = fields.tm_mday;
    hour = fields.tm_hour;
    minute = fields.tm_min;
    second = fields.tm_sec;
}
