/*
 * Keeps a calendar date in two forms, a day number and the day, month and year fields, and
 * converts between them. Input by fields mostly goes through Normalise, which carries days and
 * months that are out of range; input by number goes through SetDayNumber, which derives the
 * fields. Dates from a tm go straight to SetFields and are stored as given, so CorrectDate can
 * carry them afterwards. Differences and archiving rest on the number, the weekday and the
 * validity check on the fields.
 */
#include "foundation/time/LibDate.h"

#include "foundation/time/DateLabels.h"
#include "foundation/time/DateText.h"
#include "foundation/time/LocalClock.h"
#include "foundation/time/TimeUnits.h"
#include "platform/app/BMessage.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>

using namespace date_text;
using namespace time_units;

namespace {

constexpr int32 kReformYear = 1582;
// Year, month and day as decimal digits, so that dates compare as plain numbers.
constexpr int64 kFirstGregorianDate = 15821015;
constexpr int64 kFirstGregorianDayNumber = 2299160;
constexpr int64 kFirstDayNumberOfYearOne = 1721423;
constexpr int64 kYearLimit = 32767;
/// A `tm_year` below this counts from 2000.
constexpr int32 kCenturyPivot = 51;

constexpr int64 Truncate(double value) {
    return static_cast<int64>(value);
}

// January and February count as months 13 and 14 of the year before, which puts the leap day last.
// For 1 January 2000 that is month 13 of 1999: 730134 + 428 + 1 + 1720994 - 13 = 2451544.
constexpr int64 DateToJulian(int64 day, int64 month, int64 year) {
    // There is no year 0: year -1 comes right before year 1, so negative years move up by one for
    // the arithmetic.
    if (year < 0)
        ++year;
    if (month <= 2) {
        --year;
        month += kMonthsPerYear;
    }
    int64 skippedLeapDays = 0;
    if (year * 10000 + month * 100 + day >= kFirstGregorianDate)
        skippedLeapDays = 2 - year / 100 + year / 400;
    // The 0.0001 in 30.6001 keeps rounding from pushing a product such as 30.6 * 5 just below the
    // whole number 153.
    return Truncate(365.25 * static_cast<double>(year)) +
           Truncate(30.6001 * static_cast<double>(month + 1)) + day + 1720994 + skippedLeapDays;
}

constexpr int64 kFirstDayAfterReformYear = DateToJulian(1, 1, kReformYear + 1);
constexpr int64 kLastDayNumber = DateToJulian(31, 12, kYearLimit);

struct DateFields {
    int64 day;
    int64 month;
    int64 year;
};

// The inverse of DateToJulian. Number 2451544 gives z 2451545, 13 days of century correction,
// years 6715, dayInYear 429 and months 14, hence 1 January 2000.
DateFields JulianToDate(int64 julian) {
    int64 z = julian + 1;
    if (z > kFirstGregorianDayNumber) {
        const int64 centuries = Truncate((static_cast<double>(z) - 1867216.25) / 36524.25);
        z += 1 + centuries - centuries / 4;
    }
    // The smaller shift skips the missing year 0: number 1721422, the day before 1 January of year
    // 1, becomes 31 December of year -1.
    const int64 days = z + (z > kFirstDayNumberOfYearOne ? 1524 : 1158);
    const int64 years = Truncate((static_cast<double>(days) - 122.1) / 365.25);
    const int64 dayInYear = days - Truncate(365.25 * static_cast<double>(years));
    const int64 months = Truncate(static_cast<double>(dayInYear) / 30.6001);
    // The count runs from 4 for March to 15 for February, so 14 and 15 belong to the following
    // calendar year.
    const int64 month = months <= 13 ? months - 1 : months - 13;
    return {dayInYear - Truncate(30.6001 * static_cast<double>(months)), month,
            years - (month > 2 ? 4716 : 4715)};
}

} // namespace

LibDate::LibDate(bool set, bool local) {
    if (set)
        SetToday(local);
}

LibDate::LibDate(int32 day, int32 month, int32 year) {
    Normalise(day, month, year);
}

LibDate::LibDate(int32 julian) {
    SetDayNumber(julian);
}

void LibDate::Archive(BMessage& message) const {
    message.AddInt32("date", m_julian);
}

void LibDate::Restore(const BMessage& message) {
    SetDayNumber(message.FindInt32("date"));
}

bool LibDate::SetDate(int32 julian) {
    SetDayNumber(julian);
    return true;
}

bool LibDate::SetDate(int32 day, int32 month, int32 year) {
    Normalise(day, month, year);
    return true;
}

// Pieces behind the end of a short or null text read as 0, and Normalise carries them instead of
// failing.
bool LibDate::SetDate(const char* text) {
    const std::string_view view = View(text);
    return SetDate(ReadNumber(Slice(view, 3, 2)), ReadNumber(Slice(view, 0, 2)),
                   ReadNumber(Slice(view, 6)));
}

bool LibDate::SetDate(const tm* fields) {
    // A `tm_year` of 50 gives 2050, 51 gives 1951 and 101 gives 2001.
    const int64 base = fields->tm_year < kCenturyPivot ? 2000 : kTmBaseYear;
    SetFields(fields->tm_mday, fields->tm_mon + 1, base + fields->tm_year);
    return true;
}

bool LibDate::SetUnformattedDate(const char* text) {
    // The added slash makes an empty text fail on its empty month run; without it the loop would
    // stop at once and accept 1 January.
    const std::string terminated = std::string(View(text)) + '/';
    std::string_view rest = terminated;

    int32 month = 1;
    int32 day = 1;
    for (int32* field : {&month, &day}) {
        if (rest.empty())
            break;
        const std::string_view run = TakeDigitRun(rest);
        if (run.empty() || run.size() > 2)
            return false;
        *field = ReadNumber(run);
    }

    const std::string_view year = TakeDigitRun(rest);
    switch (year.size()) {
    case 0:
        return SetDate(day, month, m_year);
    case 2:
        // Two digits keep the century of the date held so far: with 2024 stored, "99" means 2099.
        return SetDate(day, month, m_year - m_year % 100 + ReadNumber(year));
    case 4:
        return SetDate(day, month, ReadNumber(year));
    default:
        return false;
    }
}

bool LibDate::SetToday(bool local) {
    SetCalendarDate(LibNow(local));
    return true;
}

// The single-field setters carry as well: 31 January 2001 set to month 2 becomes 3 March. To
// change several fields, pass them together, or an earlier step may shift a later one.
bool LibDate::SetDay(int32 day) {
    return SetDate(day, m_month, m_year);
}

bool LibDate::SetMonth(int32 month) {
    return SetDate(m_day, month, m_year);
}

bool LibDate::SetMonth(const char* name) {
    int32 month = 1;
    for (std::string_view label : MonthLabels(kEnglishLabels)) {
        // The comparison is case-sensitive, and a null or empty name matches the first label.
        if (label.starts_with(View(name)))
            return SetMonth(month);
        ++month;
    }
    return false;
}

bool LibDate::SetYear(int32 year) {
    return SetDate(m_day, m_month, year);
}

bool LibDate::CorrectDate() {
    return SetDate(m_day, m_month, m_year);
}

void LibDate::GetDate(tm* fields) const {
    fields->tm_mday = m_day;
    fields->tm_mon = m_month - 1;
    // Subtracting 2000 lets SetDate restore small years: 30 becomes -1970, which is below the
    // pivot and gets 2000 added again.
    fields->tm_year = m_year - (m_year < kCenturyPivot ? 2000 : kTmBaseYear);
}

void LibDate::GetDate(tm& fields) const {
    fields.tm_mday = m_day;
    fields.tm_mon = m_month - 1;
    fields.tm_year = m_year - kTmBaseYear;
    fields.tm_wday = DayOfWeek();
    fields.tm_yday = 0;
    fields.tm_isdst = IsLeapYear(m_year) ? 1 : 0;
}

int32 LibDate::GetDayOfYear() const {
    // Follows the day numbers, so 15 October 1582 is day 278, right after 4 October as day 277.
    return static_cast<int32>(m_julian - DateToJulian(1, 1, m_year) + 1);
}

LibWeekDay LibDate::DayOfWeek(int32 day) const {
    // Counting from March puts the leap day at the end of the year.
    const int32 month = m_month < 3 ? m_month + 10 : m_month - 2;
    const int32 year = m_month < 3 ? m_year - 1 : m_year;
    const int32 century = year / 100;
    const int32 yearInCentury = year % 100;
    // For 1 January 2000 the month is 11 of 1999: 1 + 28 + 99 + 24 + 4 - 38 = 118, which leaves 6,
    // Saturday.
    const int64 sum = int64{day != 0 ? day : m_day} + (26 * month - 2) / 10 + yearInCentury +
                      yearInCentury / 4 + century / 4 - 2 * century;
    // The sum can be negative: 1 March 2000 gives -32, which has to become 3, Wednesday, where %
    // would give -4.
    return static_cast<LibWeekDay>(FloorModulo(sum, kDaysPerWeek));
}

LibWeekDay LibDate::DayOfWeek(const char* name) {
    const std::string_view text = View(name);
    const bool secondIsU = text.size() > 1 && ToUpper(text[1]) == 'U';
    switch (text.empty() ? '\0' : ToUpper(text[0])) {
    case 'M':
        return kMonday;
    case 'T':
        // A lone "T" counts as Thursday and, below, a lone "S" as Saturday.
        return secondIsU ? kTuesday : kThursday;
    case 'W':
        return kWednesday;
    case 'F':
        return kFriday;
    case 'S':
        return secondIsU ? kSunday : kSaturday;
    default:
        return kSunday;
    }
}

bool LibDate::IsWeekEnd(int32 day) const {
    const LibWeekDay weekday = DayOfWeek(day);
    return weekday == kSaturday || weekday == kSunday;
}

bool LibDate::IsLeapYear(int32 year) {
    // By the older rule 1500 is a leap year; by the Gregorian one 1700 is not.
    return year >= kReformYear ? IsGregorianLeapYear(year) : year % 4 == 0;
}

int32 LibDate::DaysInYear(int32 year) const {
    return IsLeapYear(year != 0 ? year : m_year) ? 366 : 365;
}

int32 LibDate::DaysInMonth(int32 month, int32 year) {
    return MonthLength(month, IsLeapYear(year));
}

bool LibDate::IsValidDate() const {
    // The month is tested first, so the month length is asked for months 1 to 12 only.
    return m_month >= 1 && m_month <= kMonthsPerYear && m_day >= 1 && m_day <= DaysInMonth();
}

int32 LibDate::DaysSince(const LibDate& other) const {
    return m_julian - other.m_julian;
}

bool LibDate::AddDays(int32 days) {
    Normalise(int64{m_day} + days, m_month, m_year);
    return true;
}

bool LibDate::AddMonths(int32 months) {
    Normalise(m_day, int64{m_month} + months, m_year);
    return true;
}

bool LibDate::AddYears(int32 years) {
    Normalise(m_day, m_month, int64{m_year} + years);
    return true;
}

void LibDate::SetToNext(LibWeekDay weekday) {
    // Taking 1 off before the modulo and adding it after turns a distance of 0 into 7. From
    // Wednesday to Monday, 1 - 3 - 1 = -3 wraps to 4, so the date moves 5 days.
    AddDays(static_cast<int32>(FloorModulo(int64{weekday} - DayOfWeek() - 1, kDaysPerWeek)) + 1);
}

void LibDate::SetToPrev(LibWeekDay weekday) {
    AddDays(-static_cast<int32>(FloorModulo(int64{DayOfWeek()} - weekday - 1, kDaysPerWeek)) - 1);
}

LibDate& LibDate::operator+=(int32 days) {
    SetDayNumber(int64{m_julian} + days);
    return *this;
}

LibDate& LibDate::operator-=(int32 days) {
    SetDayNumber(int64{m_julian} - days);
    return *this;
}

void LibDate::PrintToStream() const {
    fprintf(stderr, "LibDate: %d/%d/%d (%" PRId32 ")\n", m_month, m_day, m_year, m_julian);
}

void LibDate::SetCalendarDate(const tm& fields) {
    SetFields(fields.tm_mday, fields.tm_mon + 1, int64{fields.tm_year} + kTmBaseYear);
}

// Carries months into the year, then days into months. The length is read afresh on each use
// because the loop changes month and year.
void LibDate::Normalise(int64 day, int64 month, int64 year) {
    CarryMonths(month, year);
    year = std::clamp(year, -kYearLimit, kYearLimit);
    const auto length = [&] {
        return DaysInMonth(static_cast<int32>(month), static_cast<int32>(year));
    };

    while (day < 1 || day > length()) {
        // Behind the reform, days of the month and day numbers run in step.
        if (year > kReformYear) {
            // One jump replaces the walk if the result is in 1583 or later. Earlier results go
            // month by month, since the day numbers skip the ten dates dropped in October 1582
            // while the month length doesn't.
            const int64 julian = DateToJulian(1, month, year) + day - 1;
            if (julian >= kFirstDayAfterReformYear)
                return SetDayNumber(julian);
        }
        // Ends the walk for a hugely negative day count at the earliest date.
        if (year < -kYearLimit)
            return SetFields(1, 1, -kYearLimit);

        if (day < 1) {
            // Going back, the month changes first and its own length is added; going forward, the
            // length of the month being left is subtracted before the step.
            CarryMonths(--month, year);
            day += length();
        } else {
            day -= length();
            CarryMonths(++month, year);
        }
    }
    SetFields(day, month, year);
}

void LibDate::SetFields(int64 day, int64 month, int64 year) {
    m_day = static_cast<int8>(day);
    m_month = static_cast<int8>(month);
    m_year = static_cast<int16>(std::clamp(year, -kYearLimit, kYearLimit));
    // Year 0 has no day number, so m_julian keeps its earlier value.
    if (m_year != 0)
        m_julian = static_cast<int32>(DateToJulian(m_day, m_month, m_year));
}

void LibDate::SetDayNumber(int64 julian) {
    m_julian = static_cast<int32>(std::clamp(julian, -kLastDayNumber, kLastDayNumber));
    // Below 0 the number goes on counting while the fields stay at 1 January of year -4713, the
    // date of number 0.
    const DateFields fields = JulianToDate(std::max<int64>(m_julian, 0));
    m_day = static_cast<int8>(fields.day);
    m_month = static_cast<int8>(fields.month);
    m_year = static_cast<int16>(fields.year);
}
