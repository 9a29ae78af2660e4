#pragma once

#include "calendar/day/DailyEvent.h"
#include "calendar/views/CalendarDay.h"
#include "foundation/time/LibDate.h"

class DailyInsetView;

/// The one cell of the day view, whose events stand at their times, side by side where they
/// overlap.
class DailyCellRect : public CalendarDay {
public:
    explicit DailyCellRect(const DailyInsetView* grid) : m_grid(grid) {}

    void SetDate(const LibDate& date) { m_date = date; }
    /// Null when the index is out of range.
    DailyEvent* BlockAt(int32 index) const { return static_cast<DailyEvent*>(Events().Get(index)); }

    /// Under the store lock.
    void ResizeEvents();
    /// How many blocks, but for the one at the index, overlap this one.
    int32 TotalConflicts(const DailyEvent* block, int32 index) const;
    /// Under the store lock. A repeat counts as lying wholly in its day.
    bool StartsHere(const pimEvent& event) const;
    bool EndsHere(const pimEvent& event) const;

    std::unique_ptr<CalendarEvent> Create() override { return std::make_unique<DailyEvent>(); }
    void SetTo(BRect frame, CellCorner corner, float labelSize, CalendarView* view) override;
    void DrawEvents(BView* view, BRect area) override;

private:
    BRect FullWidthFrame(const pimEvent& event) const;
    /// Returns how many there are.
    int32 AssignColumns();

    const DailyInsetView* m_grid;
    LibDate m_date;
};
