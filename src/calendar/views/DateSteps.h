#pragma once

#include "foundation/time/LibDate.h"

/// The first day of the month that lies so many months after the date's.
inline LibDate FirstOfMonth(const LibDate& date, int32 monthsLater = 0) {
    LibDate first(1, date.GetMonth(), date.GetYear());
    first.AddMonths(monthsLater);
    return first;
}

inline LibDate LastOfMonth(const LibDate& date) {
    return FirstOfMonth(date, 1) - 1;
}
