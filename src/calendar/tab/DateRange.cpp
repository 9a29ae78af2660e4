/*
 * Turns the relative entries of a menu, such as last week or next year, into actual first and last
 * days. Each preset gives a first and last period as distances from the current one, and SeenFrom
 * resolves both with StartOfPeriod.
 */
#include "calendar/tab/DateRange.h"

#include "foundation/time/TimeUnits.h"

namespace {

using enum DateRangePreset::Period;

constexpr int32 kMonthsPerQuarter = 3;

// The order matters beyond the menu: kThisYearPreset is an index into this table. Entries without
// a label keep the default values and so yield today.
constexpr DateRangePreset kPresets[] = {
    {"Today", Day, 0, 0},
    {"This Week", Week, 0, 0},
    {"This Month", Month, 0, 0},
    {"This Quater", Quarter, 0, 0},
    {"This Year", Year, 0, 0},
    {},
    {"Yesterday", Day, -1, -1},
    {"Last Week", Week, -1, -1},
    {"Last Month", Month, -1, -1},
    {"Last Quater", Quarter, -1, -1},
    {"Last Year", Year, -1, -1},
    {"Last 6 Months", Month, -6, 0},
    {"Last 12 Months", Month, -12, 0},
    {},
    {"Tomorrow", Day, 1, 1},
    {"Next Week", Week, 1, 1},
    {"Next Month", Month, 1, 1},
    {"Next Quater", Quarter, 1, 1},
    {"Next Year", Year, 1, 1},
    {"Next 6 Months", Month, 0, 6},
    {"Next 12 Months", Month, 0, 12},
};

/// The first day of the period that lies so many periods after today's.
LibDate StartOfPeriod(DateRangePreset::Period period, const LibDate& today, int32 distance) {
    if (period == Day)
        return today + distance;
    // Stepping back by the weekday reaches Sunday. On a Wednesday, weekday 3, a distance of 1
    // gives today + 4, the next Sunday.
    if (period == Week)
        return today + (distance * time_units::kDaysPerWeek - today.DayOfWeek());

    const int32 months = period == Month     ? 1
                         : period == Quarter ? kMonthsPerQuarter
                                             : time_units::kMonthsPerYear;
    // Integer division rounds the month down to the start of its block: August in quarters gives
    // (8 - 1) / 3 * 3 + 1 = 7, July. For years the division gives 0, hence January.
    LibDate start(1, (today.GetMonth() - 1) / months * months + 1, today.GetYear());
    start.AddMonths(distance * months);
    return start;
}

} // namespace

DateRange DateRangePreset::SeenFrom(const LibDate& today) const {
    // The end is the day before the following period starts, so month lengths need no table. On 15
    // August the last quarter runs from 1 April to 1 July - 1, which is 30 June.
    return {StartOfPeriod(period, today, firstPeriod),
            StartOfPeriod(period, today, lastPeriod + 1) - 1};
}

std::span<const DateRangePreset> DateRangePresets() {
    return kPresets;
}
