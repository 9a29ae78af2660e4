#pragma once

#include "foundation/time/LibDate.h"

#include <span>

/// Both ends are included.
struct DateRange {
    LibDate first;
    LibDate last;
};

/// An entry of the "Display" menu: whole periods, counted from the one that today lies in.
struct DateRangePreset {
    enum class Period { Day, Week, Month, Quarter, Year };

    /// Null for a separator, which stands for today.
    const char* label = nullptr;
    Period period = Period::Day;
    int32 firstPeriod = 0;
    int32 lastPeriod = 0;

    /// Weeks run from Sunday to Saturday.
    DateRange SeenFrom(const LibDate& today) const;
};

/// In the order of the menu.
std::span<const DateRangePreset> DateRangePresets();
constexpr int32 kThisYearPreset = 4;
