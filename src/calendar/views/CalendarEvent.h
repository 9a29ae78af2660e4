#pragma once

#include "platform/support/BRect.h"
#include "toolkit/widgets/labels/GLabel.h"

class pimEvent;

/// One occurrence of an event in a day cell. The event belongs to the master list, so whoever sets
/// or draws the label holds the store lock.
class CalendarEvent {
public:
    /// Where a point lies in the label's frame.
    enum HitPart : int32 { kNoPart, kBody, kTopEdge, kBottomEdge };

    CalendarEvent() = default;
    explicit CalendarEvent(pimEvent* event) { SetEvent(event); }
    virtual ~CalendarEvent() = default;
    CalendarEvent(const CalendarEvent&) = delete;
    CalendarEvent& operator=(const CalendarEvent&) = delete;

    /// Also notes the time of day by which the label is sorted.
    void SetEvent(pimEvent* event);
    pimEvent* Event() const { return m_event; }
    uint32 Uid() const { return m_uid; }

    /// The outline is a darker shade of it.
    void SetColor(rgb_color color);
    /// Takes both colours of another label.
    void TakeColors(const CalendarEvent& other) {
        m_fillColor = other.m_fillColor;
        m_outlineColor = other.m_outlineColor;
    }
    rgb_color Color() const { return m_fillColor; }
    void SetSelected(bool selected) { m_selected = selected; }
    bool IsSelected() const { return m_selected; }
    void SetShowBoundary(bool show) { m_showBoundary = show; }
    void SetFontSize(float size) { m_label.SetSize(size); }
    /// Of the title as last drawn.
    float FontSize() const { return m_label.Size(); }

    /// Where it was last drawn or laid out; invalid while it is out of sight.
    BRect Frame() const { return m_frame; }
    void SetFrame(BRect frame) { m_frame = frame; }
    HitPart PartAt(BPoint where) const;

    virtual void DrawItem(BView* view, BRect frame);
    virtual void DrawInterior(BView* view, BRect frame);
    virtual void PrintToStream() const;

    bool operator==(const CalendarEvent& other) const { return m_uid == other.m_uid; }
    /// Starts later in the day.
    bool operator>(const CalendarEvent& other) const { return m_startSecond > other.m_startSecond; }

protected:
    /// Draws the event's title from a point of its baseline, cut to `width`.
    void DrawTitle(BView* view, BPoint origin, float width);

    GLabel m_label;

private:
    rgb_color m_fillColor{255, 255, 255};
    rgb_color m_outlineColor{180, 180, 180};
    bool m_showBoundary = true;
    bool m_selected = false;
    BRect m_frame;
    pimEvent* m_event = nullptr;
    uint32 m_uid = 0;
    int32 m_startSecond = 0;
};
