#pragma once

#include "platform/support/Types.h"

/// Constants and helpers shared by the sources of this folder.
namespace time_units {

constexpr int32 kSecondsPerMinute = 60;
constexpr int32 kSecondsPerHour = 3600;
constexpr int32 kSecondsPerDay = 86400;
constexpr int32 kMinutesPerDay = 1440;
constexpr int32 kDaysPerWeek = 7;
constexpr int32 kMonthsPerYear = 12;
constexpr int32 kNoon = 12;
/// The year from which `tm_year` counts.
constexpr int32 kTmBaseYear = 1900;

/// The quotient rounded down; `divisor` is positive.
constexpr int64 FloorDivide(int64 value, int64 divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

/// The remainder of FloorDivide, never negative.
constexpr int64 FloorModulo(int64 value, int64 divisor) {
    return value - FloorDivide(value, divisor) * divisor;
}

/// Brings the month into 1..12 and carries into the year.
constexpr void CarryMonths(int64& month, int64& year) {
    year += FloorDivide(month - 1, kMonthsPerYear);
    month = FloorModulo(month - 1, kMonthsPerYear) + 1;
}

constexpr bool IsGregorianLeapYear(int64 year) {
    return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

/// 31 for a month outside 1..12.
constexpr int32 MonthLength(int64 month, bool leapYear) {
    if (month == 2)
        return leapYear ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

} // namespace time_units
