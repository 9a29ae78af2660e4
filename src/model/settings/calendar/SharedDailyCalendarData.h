#pragma once

#include "model/settings/SharedData.h"
#include "model/settings/calendar/DailyZoneParameters.h"

/// The look of the day view.
class SharedDailyCalendarData : public SharedData {
public:
    /// The grid style whose row lines take the colour of their zone.
    static constexpr int32 kZoneColorGrid = 2;

    /// A scratch copy, with a new set of zones.
    SharedDailyCalendarData();
    explicit SharedDailyCalendarData(uint32 notifyCode);

    const DailyZoneParameters& Zones() const { return m_zones; }
    DailyZoneParameters& Zones() { return m_zones; }
    /// Whether rows keep a fixed height and scroll, or are fitted into the view.
    bool Scroll() const { return m_scroll; }
    void SetScroll(bool scroll) { m_scroll = scroll; }
    int32 Grid() const { return m_grid; }
    void SetGrid(int32 style) { m_grid = style; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    /// Of the zones it resets only where they end.
    void SetDefault() override;

private:
    DailyZoneParameters m_zones;
    bool m_scroll = true;
    int32 m_grid = kZoneColorGrid;
};
