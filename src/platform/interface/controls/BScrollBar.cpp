/*
 * Keeps a thumb and the scroll position of a target view in step. Dragging, paging and range
 * changes end in SetValue, which rounds, clamps and stores the value, then calls ValueChanged to
 * scroll the target. ThumbFrame turns the value into pixels and MouseMoved does the reverse, both
 * with the same track and thumb lengths. The bar and its target point at each other, and SetTarget
 * keeps the two links matched.
 */
#include "platform/interface/controls/BScrollBar.h"

#include <algorithm>
#include <cmath>

#include "platform/app/BMessage.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/ControlSupport.h"
#include "platform/support/Clock.h"
#include "platform/support/Threads.h"

namespace {

constexpr float kTrackInset = 3;
constexpr float kThumbInset = 4;
constexpr float kShortestThumb = 20;
// In microseconds: held paging waits 0.4 s before it repeats, then 0.06 s between steps.
constexpr bigtime_t kFirstRepeatDelay = 400'000;
constexpr bigtime_t kRepeatDelay = 60'000;

} // namespace

BScrollBar::BScrollBar(BRect frame, const char* name, BView* target, float min, float max,
                       orientation direction)
    : BView(frame, name,
            direction == B_VERTICAL ? B_FOLLOW_TOP_BOTTOM | B_FOLLOW_RIGHT
                                    : B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM,
            B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE),
      m_orientation(direction) {
    SetViewColor(theme::kMenuBar);
    // The range has to come before the target. SetTarget clamps the target's position, and the
    // initial range of 0 to 0 would scroll the target back to 0.
    SetRange(min, max);
    SetTarget(target);
}

BScrollBar::~BScrollBar() {
    SetTarget(nullptr);
}

void BScrollBar::SetTarget(BView* target) {
    if (m_target && m_target->ScrollBar(m_orientation) == this)
        m_target->SetScrollBar(m_orientation, nullptr);
    m_target = target;
    if (!target)
        return;
    // The bar that served this target before lets go of it, so it no longer scrolls a view that
    // now belongs to this bar.
    if (BScrollBar* former = target->ScrollBar(m_orientation))
        former->m_target = nullptr;
    target->SetScrollBar(m_orientation, this);
    // Taking over the target's position first means that SetValue scrolls only if that position is
    // fractional or out of range.
    m_value = Along(target->LeftTop());
    SetValue(m_value);
}

void BScrollBar::SetValue(float value) {
    value = std::clamp(std::round(value), m_min, m_max);
    // NaN passes through clamp and is caught here. The test for an unchanged value also ends the
    // call should scrolling the target lead back to this method.
    if (value == m_value || std::isnan(value))
        return;
    m_value = value;
    Invalidate();
    ValueChanged(value);
}

void BScrollBar::ValueChanged(float value) {
    if (!m_target)
        return;
    BPoint position = m_target->LeftTop();
    (m_orientation == B_VERTICAL ? position.y : position.x) = value;
    if (position != m_target->LeftTop())
        m_target->ScrollTo(position);
}

void BScrollBar::SetRange(float min, float max) {
    min = std::round(min);
    // Clamping needs ordered limits, so a maximum below the minimum is raised to it: 10 and 4 give
    // 10 to 10.
    max = std::max(std::round(max), min);
    if (min == m_min && max == m_max)
        return;
    m_min = min;
    m_max = max;
    Invalidate();
    // Fits the value to the new limits: 80 in a range cut to 0 to 50 becomes 50, and the target
    // scrolls along.
    SetValue(m_value);
}

void BScrollBar::GetRange(float* min, float* max) const {
    *min = m_min;
    *max = m_max;
}

void BScrollBar::SetProportion(float proportion) {
    proportion = std::isnan(proportion) ? 1 : std::clamp(proportion, 0.0f, 1.0f);
    if (proportion == m_proportion)
        return;
    m_proportion = proportion;
    Invalidate();
}

void BScrollBar::SetSteps(float smallStep, float largeStep) {
    m_smallStep = smallStep;
    m_largeStep = largeStep;
    m_stepsChosen = true;
}

void BScrollBar::SuggestSteps(float smallStep, float largeStep) {
    if (m_stepsChosen)
        return;
    m_smallStep = smallStep;
    m_largeStep = largeStep;
}

void BScrollBar::GetSteps(float* smallStep, float* largeStep) const {
    if (smallStep)
        *smallStep = m_smallStep;
    if (largeStep)
        *largeStep = m_largeStep;
}

// With a track of 200, a thumb of 80 and a range of 0 to 300, the value 150 is a share of 0.5. The
// start is 3 + 0.5 * 120 = 63, and the thumb covers 63 to 142.
BRect BScrollBar::ThumbFrame() const {
    if (m_max <= m_min)
        return {};
    const float share = (m_value - m_min) / (m_max - m_min);
    const float start = kTrackInset + std::round(share * (TrackLength() - ThumbLength()));
    return Stretch(start, start + ThumbLength() - 1);
}

BRect BScrollBar::WholeTrack() const {
    return Stretch(kTrackInset, kTrackInset + TrackLength() - 1);
}

BRect BScrollBar::Stretch(float start, float end) const {
    const BRect across = Bounds().InsetByCopy(kThumbInset, kThumbInset);
    return m_orientation == B_VERTICAL ? BRect(across.left, start, across.right, end)
                                       : BRect(start, across.top, end, across.bottom);
}

void BScrollBar::Draw(BRect) {
    BRect edge = Bounds();
    if (m_orientation == B_VERTICAL)
        edge.right = edge.left;
    else
        edge.bottom = edge.top;
    EraseRect(edge, theme::kTrack);
    if (const BRect thumb = ThumbFrame(); thumb.IsValid()) {
        theme::DrawPlate(this, thumb, m_grip ? theme::kThumbPressed : theme::kThumb,
                         B_TRANSPARENT_COLOR);
    } else {
        // A bar with nothing to scroll would otherwise be an empty band beside its target.
        theme::DrawPlate(this, WholeTrack(), theme::kThumbAtRest, B_TRANSPARENT_COLOR);
    }
}

void BScrollBar::MouseDown(BPoint where) {
    if (!ThumbFrame().IsValid())
        return;
    // With Shift or the middle button the thumb jumps to the pointer.
    const bool jumps = (InputField(*this, "modifiers") & B_SHIFT_KEY) ||
                       (InputField(*this, "buttons") & B_TERTIARY_MOUSE_BUTTON);
    if (!jumps && SideOfThumb(where) != 0) {
        PageWhileHeld(where);
        return;
    }
    SetMouseEventMask(B_POINTER_EVENTS);
    // A jump holds the thumb by its middle, and the MouseMoved call below centres it on the
    // pointer at once, as far as the track allows.
    m_grip = jumps ? ThumbLength() / 2 : Along(where - ThumbFrame().LeftTop());
    if (jumps)
        MouseMoved(where, B_INSIDE_VIEW, nullptr);
    Invalidate();
}

void BScrollBar::MouseMoved(BPoint where, uint32, const BMessage*) {
    const float travel = TrackLength() - ThumbLength();
    // Reverses ThumbFrame: on the bar of its example, a pointer at 83 that holds the thumb at 20
    // gives (83 - 20 - 3) / 120 * 300 = 150.
    if (m_grip && travel > 0)
        SetValue(m_min + (Along(where) - *m_grip - kTrackInset) / travel * (m_max - m_min));
}

void BScrollBar::MouseUp(BPoint) {
    m_grip.reset();
    Invalidate();
}

void BScrollBar::MessageReceived(BMessage* message) {
    if (message->what == B_MOUSE_WHEEL_CHANGED && m_target)
        m_target->MessageReceived(message);
    else
        BView::MessageReceived(message);
}

float BScrollBar::Along(BPoint point) const {
    return m_orientation == B_VERTICAL ? point.y : point.x;
}

float BScrollBar::TrackLength() const {
    return std::max(Along(Bounds().RightBottom()) + 1 - 2 * kTrackInset, 1.0f);
}

float BScrollBar::ThumbLength() const {
    const float track = TrackLength();
    // A proportion of 0 counts as not given. The track then stands for the visible part: 200 /
    // (200 + 300) is 0.4, a thumb of 80.
    const float share = m_proportion > 0 ? m_proportion : track / (track + m_max - m_min);
    return std::max(std::floor(share * track), std::min(kShortestThumb, std::ceil(track / 2)));
}

int32 BScrollBar::SideOfThumb(BPoint point) const {
    const BRect thumb = ThumbFrame();
    if (Along(point) < Along(thumb.LeftTop()))
        return -1;
    return Along(point) > Along(thumb.RightBottom()) ? 1 : 0;
}

// Does not return until the buttons are up. The direction is fixed by the press, so paging pauses
// once the thumb reaches or passes the pointer.
void BScrollBar::PageWhileHeld(BPoint where) {
    const int32 side = SideOfThumb(where);
    const float step = static_cast<float>(side) * m_largeStep;
    SetValue(m_value + step);
    bigtime_t due = system_time() + kFirstRepeatDelay;
    uint32 buttons = 0;
    for (GetMouse(&where, &buttons); buttons != 0; GetMouse(&where, &buttons)) {
        if (system_time() >= due && SideOfThumb(where) == side) {
            SetValue(m_value + step);
            due = system_time() + kRepeatDelay;
        }
        snooze(kMousePollInterval);
    }
}
