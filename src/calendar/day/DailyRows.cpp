/*
 * Builds the rows from the shown zones and converts between minutes and row positions. Both
 * conversions rely on the rows standing in ascending order of time.
 */
#include "calendar/day/DailyRows.h"

#include "model/settings/calendar/DailyZoneParameters.h"

#include <algorithm>
#include <cmath>

DailyRows::DailyRows(const DailyZoneParameters& zones) {
    for (int32 zone = 0; zone < DailyZoneParameters::kCount; ++zone) {
        if (!zones.Show(zone))
            continue;
        // The zone's start is given in hours, possibly broken ones: 8.5 becomes minute 510.
        const auto start = static_cast<int32>(std::lround(zones.Time(zone - 1) * 60));
        const int32 minutes = zones.Resolution(zone);
        for (int32 row = 0; row < zones.Intervals(zone); ++row)
            m_rows.push_back({start + row * minutes, minutes, zones.Color(zone)});
    }
}

std::optional<float> DailyRows::PositionOf(int32 minute) const {
    for (int32 index = 0; index < Count(); ++index) {
        const Row& row = At(index);
        if (minute > row.End())
            continue;
        const float share =
            static_cast<float>(minute - row.start) / static_cast<float>(row.minutes);
        // Minutes in a hidden gap have a negative share and are held on the line: between rows
        // 8:00 to 8:30 and 18:00 to 18:30, 10:00 is at 1.
        return index == 0 ? share : static_cast<float>(index) + std::max(share, 0.0f);
    }
    return std::nullopt;
}

std::optional<float> DailyRows::MinuteAt(float position) const {
    // Written as a negation so that NaN is turned away too.
    if (m_rows.empty() || !(position <= static_cast<float>(Count())))
        return std::nullopt;
    // The foot of the last row belongs to that row and gives its end.
    const int32 index = std::clamp(static_cast<int32>(position), 0, Count() - 1);
    const Row& row = At(index);
    return static_cast<float>(row.start) +
           (position - static_cast<float>(index)) * static_cast<float>(row.minutes);
}
