/*
 * Paints one event label and tells which part of it a point hits. DrawItem() stores the frame
 * before drawing, and PartAt() tests against the stored frame, so hits follow the last drawing or
 * SetFrame().
 */
#include "calendar/views/CalendarEvent.h"

#include "model/events/pimEvent.h"
#include "platform/interface/BView.h"
#include "platform/interface/Theme.h"
#include "toolkit/Colors.h"

#include <cinttypes>
#include <cstdio>

namespace {

constexpr float kEdgeHeight = 4;
constexpr float kScreenFontSize = 10;
constexpr float kPrintedFontSize = 9;

} // namespace

// The event must not be null. Uid and start second are copies, so a changed start time takes
// effect only when this is called again, as CalendarEventList::SortAscend() does.
void CalendarEvent::SetEvent(pimEvent* event) {
    m_event = event;
    m_uid = event->Uid();
    m_startSecond = event->StartTime().NumberOfSeconds();
}

void CalendarEvent::SetColor(rgb_color color) {
    m_fillColor = color;
    m_outlineColor = tint_color(color, B_DARKEN_2_TINT);
}

CalendarEvent::HitPart CalendarEvent::PartAt(BPoint where) const {
    if (!m_frame.Contains(where))
        return kNoPart;
    // For a frame from 100 to 112, y up to 104 is the top edge, from 108 the bottom edge, and the
    // rest the body. In a very low frame the top edge wins.
    if (where.y <= m_frame.top + kEdgeHeight)
        return kTopEdge;
    return where.y >= m_frame.bottom - kEdgeHeight ? kBottomEdge : kBody;
}

void CalendarEvent::DrawItem(BView* view, BRect frame) {
    m_frame = frame;
    if (m_showBoundary) {
        view->SetHighColor(m_fillColor);
        view->FillRect(frame);
        view->SetHighColor(m_outlineColor);
        view->StrokeRect(frame);
    }
    // Drawn after the boundary, so that the black outline replaces the coloured one.
    if (m_selected) {
        view->SetHighColor(black_color);
        view->StrokeRect(frame);
    }
    DrawInterior(view, frame);
}

void CalendarEvent::DrawInterior(BView* view, BRect frame) {
    // The same label is drawn on the screen again after a page.
    m_label.SetSize(view->IsRedirected() ? kPrintedFontSize : kScreenFontSize);
    DrawTitle(view, {frame.left + 2, frame.bottom - 2}, frame.Width() - 2);
}

void CalendarEvent::DrawTitle(BView* view, BPoint origin, float width) {
    // To the label, a width below 1 would mean no limit.
    if (width < 1)
        return;
    // The cast drops the fraction: a width of 57.8 gives a limit of 57.
    m_label.SetText(m_event->Title(), static_cast<int32>(width));
    m_label.SetOrigin(origin);
    m_label.Draw(view);
}

void CalendarEvent::PrintToStream() const {
    std::fprintf(stderr, "CalendarEvent %" PRIu32 ") <%s>\n", m_uid,
                 m_event ? m_event->Title().String() : "");
}
