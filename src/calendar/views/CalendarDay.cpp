/*
 * Lays out and paints one cell of a calendar grid. SetTo() turns a frame and a corner into the
 * places of the date label and the scroll arrows, and into the side that the event rows keep clear
 * of. Draw() uses these stored results, so SetTo() has to run again when the frame, the corner or
 * the label size changes. The events are painted last and under the store lock.
 */
#include "calendar/views/CalendarDay.h"

#include "calendar/views/CalendarView.h"
#include "model/store/ContactData.h"
#include "platform/interface/Theme.h"
#include "toolkit/Colors.h"
#include "toolkit/shell/LibLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kSmallestLabelSize = 8;
constexpr float kNarrowWidth = 20;
constexpr float kControlSize = 8;

struct CornerLayout {
    BPoint labelOrigin;
    alignment labelAlignment;
    CalendarEventList::Placement placement;
    BPoint upControl;
    BPoint downControl;
};

CornerLayout LayOutCorner(BRect cell, CalendarDay::CellCorner corner, float ascent) {
    using enum CalendarEventList::Placement;
    const float margin = cell.Width() < kNarrowWidth ? 1 : 2;
    const float textLeft = cell.left + margin;
    const float textCenter = cell.left + cell.Width() / 2;
    const float textRight = cell.right - margin;
    const float textTop = cell.top + ascent;
    const float textBottom = cell.bottom - 2;

    const float left = cell.left + 2;
    const float right = cell.right - kControlSize - 2;
    const float top = cell.top + 2;
    const float bottom = cell.bottom - kControlSize - 2;

    // The rows follow the order of CalendarDay::CellCorner, whose value is the index below, so a
    // new corner needs its row at the same position. Beside a left or right date the arrows stand
    // one above the other, and the one at the date's end is moved by the ascent to make room. With
    // a centred date they stand at both ends of its line.
    const CornerLayout layouts[] = {
        {{textLeft, textTop}, B_ALIGN_LEFT, Left, {left, top + ascent}, {left, bottom}},
        {{textCenter, textTop}, B_ALIGN_CENTER, TopCenter, {left, top}, {right, top}},
        {{textRight, textTop}, B_ALIGN_RIGHT, Right, {right, top + ascent}, {right, bottom}},
        {{textLeft, textBottom}, B_ALIGN_LEFT, Left, {left, top}, {left, bottom - ascent + 4}},
        {{textCenter, textBottom}, B_ALIGN_CENTER, BottomCenter, {left, bottom}, {right, bottom}},
        {{textRight, textBottom}, B_ALIGN_RIGHT, Right, {right, top}, {right, bottom - ascent}},
    };
    return layouts[corner];
}

BRect ControlAt(BPoint leftTop) {
    return LibRect(leftTop.x, leftTop.y, kControlSize, kControlSize);
}

// The arrow points up when `tipY` is less than `baseY` and down otherwise. The outline comes after
// the filling, which would cover part of it.
void DrawArrow(BView* view, BRect control, float baseY, float tipY, bool pressed) {
    const float tint = pressed ? B_DARKEN_2_TINT : B_NO_TINT;
    const BPoint left(control.left, baseY);
    const BPoint tip(control.left + control.Width() / 2, tipY);
    const BPoint right(control.right, baseY);
    view->SetHighColor(tint_color(Q_GREY_COLOR, tint));
    view->FillTriangle(left, tip, right);
    view->SetHighColor(tint_color(Q_DARK_GREY_COLOR, tint));
    view->StrokeTriangle(left, tip, right);
}

} // namespace

std::unique_ptr<CalendarEvent> CalendarDay::Create() {
    return std::make_unique<CalendarEvent>();
}

// The event is set before Add(), which needs its type for the colour and its start second for the
// place in the list.
CalendarEvent* CalendarDay::AddEvent(pimEvent* event, const CalendarEvent* colored) {
    std::unique_ptr<CalendarEvent> label = Create();
    label->SetEvent(event);
    return m_events.Add(std::move(label), colored);
}

void CalendarDay::SetTo(BRect frame, CellCorner corner, float labelSize, CalendarView* view) {
    BRect::operator=(frame);
    // A fraction is taken of the height just assigned. With 0.15, a cell 100 high gets size 15,
    // while one 40 high would get 6 and is raised to 8.
    const float size =
        std::max(labelSize < 1 ? labelSize * Height() : labelSize, kSmallestLabelSize);
    BFont font = view->Font();
    font.SetSize(size);
    font_height height;
    font.GetHeight(&height);

    // Rows begin at fractions of a pixel. A whole ascent rounds as their lines do.
    const CornerLayout layout = LayOutCorner(frame, corner, std::round(height.ascent));
    m_label.SetSize(size);
    m_label.SetAlignment(layout.labelAlignment);
    m_label.SetOrigin(layout.labelOrigin);
    m_placement = layout.placement;
    m_upControl = ControlAt(layout.upControl);
    m_downControl = ControlAt(layout.downControl);
}

void CalendarDay::Draw(BView* view, BRect, rgb_color selectionColor, float listOffset,
                       bool printing) {
    // A background that differs from the view's colour wins over the grey of an unselectable cell.
    // If neither applies, nothing is erased.
    if (m_background != view->ViewColor())
        view->EraseRect(Frame(), m_background);
    else if (!m_selectable)
        view->EraseRect(Frame(), kUnselectableColor);
    m_label.Draw(view);

    // The frame and the arrows are left out on paper. They are drawn before the rows, which
    // therefore cover them where they overlap.
    if (m_selected && !printing) {
        view->SetHighColor(selectionColor);
        view->StrokeRect(Frame());
        if (!m_events.IsEmpty())
            DrawControls(view, false, true, true);
    }

    if (!m_events.IsEmpty()) {
        // An empty cell takes no lock. The labels read their titles from the events, so the lock
        // must last until the rows are drawn.
        const ContactData lock;
        DrawEvents(view, BRect(left, top + listOffset, right, bottom));
    }
}

void CalendarDay::DrawEvents(BView* view, BRect area) {
    m_events.Draw(view, area, m_placement, m_label.Size());
}

// `pressed` darkens whichever arrows are drawn, so showing a single one as pressed means passing
// false for the other.
void CalendarDay::DrawControls(BView* view, bool pressed, bool up, bool down) const {
    if (up)
        DrawArrow(view, m_upControl, m_upControl.bottom - 1, m_upControl.top, pressed);
    if (down)
        DrawArrow(view, m_downControl, m_downControl.top + 1, m_downControl.bottom, pressed);
}
