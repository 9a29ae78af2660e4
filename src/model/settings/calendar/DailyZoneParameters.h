#pragma once

#include "model/settings/calendar/DailyZoneParameter.h"

#include <array>

/// The zones of the day view, in time order. Indexes run from 0 to `kCount` - 1.
class DailyZoneParameters {
public:
    static constexpr int32 kCount = 5;

    DailyZoneParameters();

    const DailyZoneParameter& ZoneAt(int32 index) const { return m_zones[index]; }
    DailyZoneParameter& ZoneAt(int32 index) { return m_zones[index]; }

    bool Show(int32 index) const { return ZoneAt(index).Show(); }
    void SetShow(int32 index, bool show) { ZoneAt(index).SetShow(show); }
    /// The hour at which the zone ends; 0 for a negative index, so `Time(index - 1)` is its start.
    float Time(int32 index) const { return index < 0 ? 0 : ZoneAt(index).Time(); }
    void SetTime(int32 index, float until) { ZoneAt(index).SetTime(until); }
    int32 Resolution(int32 index) const { return ZoneAt(index).Resolution(); }
    void SetResolution(int32 index, int32 minutes) { ZoneAt(index).SetTimeResolution(minutes); }
    rgb_color Color(int32 index) const { return ZoneAt(index).Color(); }
    void SetColor(int32 index, const rgb_color& color) { ZoneAt(index).SetColor(color); }

    /// The whole rows that fit into the zone.
    int32 Intervals(int32 index) const;
    /// Moves `index` on to a shown zone and returns its rows; 0 with `kCount` when none is left.
    int32 NextShownIntervals(int32& index) const;
    /// `kCount` and -1 when no zone is shown.
    int32 FirstShown() const;
    int32 LastShown() const;

    void Archive(BMessage& archive) const;
    void Restore(const BMessage& archive);

private:
    std::array<DailyZoneParameter, kCount> m_zones;
};
