#pragma once

#include "calendar/views/CalendarEvent.h"

#include <array>

class BBitmap;

/// An event as a block of the day view: its times, its title and icons for what it has.
class DailyEvent : public CalendarEvent {
public:
    /// The "type" of `MSG_EVENT_TIP`.
    enum Icon : int32 {
        kNoIcon,
        kUnavailable,
        kReminder,
        kRepeat,
        kAttachments,
        kAttendees,
        kNotes
    };

    static constexpr float kMinimumHeight = 28;

    ~DailyEvent() override;

    /// Among the blocks that stand side by side.
    int32 Column() const { return m_column; }
    void SetColumn(int32 column) { m_column = column; }
    /// Invalid for an icon that was not drawn.
    BRect IconFrame(Icon icon) const { return m_iconFrames[icon]; }

    void DrawInterior(BView* view, BRect frame) override;
    /// Has the application show the tip of the icon under the point, or hide the last one.
    void MouseMoved(BView* view, BPoint where);

private:
    void DrawIcons(BView* view, BRect frame);
    /// Moves `place`, the top left corner of the icon before, on to this one.
    static BRect DrawThumbnail(BView* view, BRect frame, BPoint& place, const BBitmap* image);
    float TextWidth(BRect frame, float baseline) const;
    void Hover(Icon icon, BPoint screenPoint);

    int32 m_column = 0;
    GLabel m_timeLabel;
    std::array<BRect, kNotes + 1> m_iconFrames;
    Icon m_hoveredIcon = kNoIcon;
};
