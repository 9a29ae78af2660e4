/*
 * Places views, scrolls them, and converts points between view, parent, window and screen. Moves
 * and resizes end in SetFrame, which redraws, lets the children follow and then calls the frame
 * hooks; the children pass their own change down the same way. Positions in the window aren't
 * stored: Place works them out from the ancestors on demand.
 */
#include "platform/interface/BView.h"

#include "platform/interface/BWindow.h"
#include "platform/interface/controls/BScrollBar.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace {

constexpr float kStepsPerNotch = 3;

struct EdgeShift {
    float start;
    float end;
};

// Growth of 10 moves both edges by 5 when centred, and both by 10 when only the end is followed.
// Following both edges keeps the start and moves the end, so the view stretches.
EdgeShift ShiftFor(float growth, bool followsStart, bool followsEnd, bool followsCenter) {
    if (followsCenter)
        return {growth / 2, growth / 2};
    if (followsEnd)
        return {followsStart ? 0 : growth, growth};
    return {0, 0};
}

float WithinRange(float value, const BScrollBar* bar) {
    if (!bar)
        return value;
    float min = 0;
    float max = 0;
    bar->GetRange(&min, &max);
    // The lower limit is applied last, so it wins when the maximum lies below the minimum.
    return std::max(min, std::min(value, max));
}

bool Turn(BScrollBar* bar, float notches) {
    if (!bar || notches == 0)
        return false;
    float smallStep = 0;
    float largeStep = 0;
    bar->GetSteps(&smallStep, &largeStep);
    const float before = bar->Value();
    bar->SetValue(before + notches * kStepsPerNotch * smallStep);
    // Reading the value back tells whether the bar moved; a turn that changed nothing counts as
    // unused.
    return bar->Value() != before;
}

} // namespace

void BView::MoveTo(BPoint where) {
    if (where != m_frame.LeftTop())
        SetFrame(m_frame.OffsetToCopy(where));
}

void BView::ResizeTo(float width, float height) {
    SetFrame(BRect(m_frame.LeftTop(), m_frame.LeftTop() + BPoint(width, height)));
}

void BView::SetFrame(BRect frame) {
    if (frame == m_frame)
        return;
    const BRect old = m_frame;
    // Invalidated before and after the change, so that both the area left behind and the new one
    // are redrawn.
    Invalidate();
    m_frame = frame;
    Invalidate();

    // Moving a frame with fractional edges can change its size by a rounding error.
    constexpr float kNoise = 0.01f;
    const BPoint growth(frame.Width() - old.Width(), frame.Height() - old.Height());
    const bool resized = std::abs(growth.x) > kNoise || std::abs(growth.y) > kNoise;
    // The count is read anew each round, since a child's frame hooks run inside this loop and may
    // change the list.
    for (size_t i = 0; resized && i < m_children.size(); ++i)
        m_children[i]->FollowParent(growth);

    if (!(m_flags & B_FRAME_EVENTS))
        return;
    if (frame.LeftTop() != old.LeftTop())
        FrameMoved(m_frame.LeftTop());
    if (resized)
        FrameResized(m_frame.Width(), m_frame.Height());
}

void BView::FollowParent(BPoint growth) {
    const uint32 mode = m_resizingMode;
    const EdgeShift x =
        ShiftFor(growth.x, mode & B_FOLLOW_LEFT, mode & B_FOLLOW_RIGHT, mode & B_FOLLOW_H_CENTER);
    const EdgeShift y =
        ShiftFor(growth.y, mode & B_FOLLOW_TOP, mode & B_FOLLOW_BOTTOM, mode & B_FOLLOW_V_CENTER);
    SetFrame(BRect(m_frame.LeftTop() + BPoint(x.start, y.start),
                   m_frame.RightBottom() + BPoint(x.end, y.end)));
}

void BView::GetPreferredSize(float* width, float* height) {
    if (width)
        *width = m_frame.Width();
    if (height)
        *height = m_frame.Height();
}

void BView::ResizeToPreferred() {
    float width = 0;
    float height = 0;
    GetPreferredSize(&width, &height);
    ResizeTo(width, height);
}

BPoint BView::ConvertToParent(BPoint point) const {
    // With the frame at (10, 10) and scrolled to (0, 20), the point (5, 30) becomes (15, 20).
    return point - m_scrollPosition + m_frame.LeftTop();
}

BPoint BView::ConvertFromParent(BPoint point) const {
    return point - ConvertToParent(B_ORIGIN);
}

BPoint BView::ConvertToWindow(BPoint point) const {
    return point + Place().origin;
}

BPoint BView::ConvertFromWindow(BPoint point) const {
    return point - Place().origin;
}

BPoint BView::ConvertToScreen(BPoint point) const {
    return m_window ? m_window->ConvertToScreen(ConvertToWindow(point)) : ConvertToWindow(point);
}

BPoint BView::ConvertFromScreen(BPoint point) const {
    return point - ConvertToScreen(B_ORIGIN);
}

BView::Placement BView::Place() const {
    return PlaceWithin(m_parent ? m_parent->Place() : Placement{B_ORIGIN, PixelRect(m_frame)});
}

BView::Placement BView::PlaceWithin(const Placement& parent) const {
    const BRect frame = PixelRect(m_frame).OffsetByCopy(parent.origin);

    const bool shows = m_hideLevel == 0 && m_frame.IsValid() && parent.visible.IsValid();
    // The origin is where the view's own (0, 0) lands: a frame at (15, 15) in the window, scrolled
    // down by 20, has it at (15, -5). A hidden view gets an invalid area, which makes those of its
    // descendants invalid too.
    return {frame.LeftTop() - m_scrollPosition, shows ? frame & parent.visible : BRect()};
}

BView* BView::ViewAt(BPoint windowPoint, const Placement& placement) {
    if (!placement.visible.Contains(windowPoint))
        return nullptr;
    // Last child first: where siblings overlap, the later one gets the point.
    for (BView* child : m_children | std::views::reverse) {
        if (BView* found = child->ViewAt(windowPoint, child->PlaceWithin(placement)))
            return found;
    }
    return this;
}

void BView::ScrollTo(BPoint where) {
    where.Set(std::round(WithinRange(where.x, m_scrollBars[B_HORIZONTAL])),
              std::round(WithinRange(where.y, m_scrollBars[B_VERTICAL])));
    if (where == m_scrollPosition)
        return;
    // Stored before the bars are set, so a bar that calls back with this position ends at the
    // comparison above.
    m_scrollPosition = where;
    Invalidate();
    if (BScrollBar* bar = m_scrollBars[B_HORIZONTAL])
        bar->SetValue(where.x);
    if (BScrollBar* bar = m_scrollBars[B_VERTICAL])
        bar->SetValue(where.y);
}

bool BView::ScrollByWheel(const BMessage& message) {
    // Both bars are turned before the results are combined, so a diagonal turn moves both.
    const bool across = Turn(m_scrollBars[B_HORIZONTAL], message.FindFloat("delta_x"));
    return Turn(m_scrollBars[B_VERTICAL], message.FindFloat("delta_y")) || across;
}
