#pragma once

#include "calendar/day/DailyBusyList.h"
#include "calendar/day/DailyRows.h"
#include "calendar/views/CalendarView.h"

class DailyCellRect;
class DailyEvent;

/// One day as a grid of times, on which events are moved, stretched and created with the pointer.
class DailyInsetView : public CalendarView {
public:
    /// The style of the row lines.
    enum GridMode : int32 { kTicks, kGreyLines, kZoneLines };

    static constexpr float kFixedSpacing = 14;

    DailyInsetView(BRect frame, const char* name);

    /// Also refills the day.
    void SetZones(const DailyZoneParameters& zones);
    int32 CountRows() const { return m_rows.Count(); }
    /// The width of the column of labels, which `SetTimeFormat` fits to the format.
    void SetTimeSeperation(float width) { m_timeSeparation = width; }
    float TimeSeperation() const { return m_timeSeparation; }
    void SetGridMode(int32 mode) { m_gridMode = mode; }
    /// Otherwise the rows share the view's height.
    void SetFixedSpacing(bool fixed) { m_fixedSpacing = fixed; }
    /// A grid that shows its bounds has a frame, and its local bounds follow its height.
    void SetShowBounds(bool show);
    /// What the day is laid out in: more than what shows while the grid scrolls.
    void SetLocalBounds(BRect bounds);
    BRect LocalBounds() const { return m_localBounds; }

    /// The height of a row.
    float Spacing() const;
    /// Just above the local bottom for a time after the last row.
    float TimeLocale(int32 minutes) const override;
    float TimeLocale(const LibTime& time) const;
    /// Cut to five minutes; midnight below the last row.
    LibTime TimeLocation(float y) const { return TimeOf(MinuteAt(y)); }

    DailyCellRect& Day() const;
    const DailyBusyList& BusyList() const { return m_busyList; }
    void ResizeEvents();

    void SetDate(const LibDate& date, bool notify) override;
    void SetTimeFormat(const LibLocaleTime& format) override;
    void Update() override;
    void SizeCells() override;
    /// The block is placed by the next `EventChange`.
    void AddEvent(pimEvent* event, bool redraw) override { CalendarView::AddEvent(event, false); }
    void ClearEvents() override;
    void EndUpdateEvents() override { EventChange(); }
    void EventChange() override;

    void DetachedFromWindow() override;
    void Draw(BRect update) override;
    void FrameResized(float width, float height) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;

protected:
    bool DragEvent(BPoint where, CalendarDay* from, CalendarEvent* label,
                   CalendarEvent::HitPart part) override;
    bool MouseDownNoSelection(BPoint where) override;
    bool ProcessPopup(BPoint where) override { return ShowEventPopup(where); }

private:
    static constexpr int32 kMinuteStep = 5;

    /// Minutes of the day. A repeating event is stored within one day even when it runs past
    /// midnight, and its end is then the lesser.
    struct Span {
        int32 start;
        int32 end;

        bool IsOvernight() const { return end < start; }
    };

    static LibTime TimeOf(int32 minute) { return {minute / 60 % 24, minute % 60, 0}; }
    static int32 MinuteOf(const LibTime& time) {
        return static_cast<int32>(time.NumberOfMinutes());
    }
    int32 MinuteAt(float y) const;
    void DrawRows(BRect update);
    void DrawTimeLabel(int32 minute, float y);

    // DailyInsetViewMouse.cpp
    bool LiesInDay(const pimEvent& event) const;
    void HideTips(const CalendarEvent* except);
    void UpdateCursor(const CalendarEvent* block, CalendarEvent::HitPart part) const;
    bool WaitForMove(BPoint press, BPoint slack);
    /// Follows the pointer until the release, and returns the minute that the edge ends on.
    int32 TrackOutline(BPoint press, BRect block, CalendarEvent::HitPart part, Span span);
    /// Moves the outline's edge towards the pointer, as far as the grid and the event allow.
    int32 MoveOutline(BRect& outline, float y, CalendarEvent::HitPart part, Span span) const;
    int32 HeldMinuteAt(float y, int32 room) const;
    void SetOutline(BRect outline);
    void ShowTimeTip(BPoint where, const LibTime& time);
    void FinishDrag(CalendarEvent* block, bool changed);

    DailyRows m_rows;
    DailyBusyList m_busyList;
    BRect m_localBounds;
    float m_timeSeparation = 70;
    int32 m_gridMode = kZoneLines;
    bool m_showBounds = true;
    bool m_fixedSpacing = false;
    /// Invalid between drags.
    BRect m_outline;
};
