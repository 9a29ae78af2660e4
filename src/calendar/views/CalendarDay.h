#pragma once

#include "calendar/views/CalendarEventList.h"

class CalendarView;

/// A cell of a calendar grid: its rectangle, its date label and its events.
class CalendarDay : public BRect {
public:
    enum CellCorner : int32 {
        kTopLeft,
        kTopCenter,
        kTopRight,
        kBottomLeft,
        kBottomCenter,
        kBottomRight,
    };

    static constexpr rgb_color kWeekendColor{203, 255, 255};
    static constexpr rgb_color kUnselectableColor{230, 230, 230};

    CalendarDay() = default;
    virtual ~CalendarDay() = default;
    CalendarDay(const CalendarDay&) = delete;
    CalendarDay& operator=(const CalendarDay&) = delete;

    /// A label of the kind that this cell shows.
    virtual std::unique_ptr<CalendarEvent> Create();
    /// The cell owns the new label. The caller holds the store lock.
    /// `colored` is a label of the same event, whose colours the new one takes.
    CalendarEvent* AddEvent(pimEvent* event, const CalendarEvent* colored = nullptr);
    CalendarEventList& Events() { return m_events; }
    const CalendarEventList& Events() const { return m_events; }
    void UpdateDisplay() { m_events.UpdateDisplay(); }

    /// A `labelSize` below 1 is a fraction of the cell's height, any other is in points.
    virtual void SetTo(BRect frame, CellCorner corner, float labelSize, CalendarView* view);
    BRect Frame() const { return *this; }
    GLabel& Label() { return m_label; }
    /// The arrows that move the rows up and down.
    BRect UpControl() const { return m_upControl; }
    BRect DownControl() const { return m_downControl; }

    void SetBackground(rgb_color color) { m_background = color; }
    rgb_color Background() const { return m_background; }
    void SetSelectable(bool selectable) { m_selectable = selectable; }
    bool IsSelectable() const { return m_selectable; }
    void SetSelected(bool selected) { m_selected = selected; }
    bool IsSelected() const { return m_selected; }

    virtual void Draw(BView* view, BRect update, rgb_color selectionColor, float listOffset,
                      bool printing);
    /// Called under the store lock, and only when there are events.
    virtual void DrawEvents(BView* view, BRect area);
    void DrawControls(BView* view, bool pressed, bool up, bool down) const;

private:
    rgb_color m_background{255, 255, 255};
    bool m_selectable = true;
    bool m_selected = false;
    GLabel m_label;
    CalendarEventList::Placement m_placement = CalendarEventList::Placement::Left;
    BRect m_upControl;
    BRect m_downControl;
    CalendarEventList m_events;
};
