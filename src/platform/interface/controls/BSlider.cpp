/*
 * Maps a whole number within limits to a thumb on a horizontal bar, and back. BarFrame is the
 * common geometry: PointForValue, ValueForPoint and the drawing methods all start from it. A drag
 * changes the value as it goes but posts one message at most, on release, while a key posts after
 * each step that changed something. Both compare with the value from before.
 */
#include "platform/interface/controls/BSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/interface/controls/ControlSupport.h"

namespace {

constexpr float kThumbRadius = 6;
constexpr float kBarHeight = 5;
/// From the bar's top and bottom to the texts, which leaves room for the thumb and the hash marks.
constexpr float kGapAbove = 7;
// The thumb reaches 4 below the bar and the hash marks fill 6 to 8, so the limit texts at 11 clear
// both.
constexpr float kGapBelow = 11;

} // namespace

BSlider::BSlider(BRect frame, const char* name, const char* label, BMessage* message,
                 int32 minValue, int32 maxValue, thumb_style thumb, uint32 resizingMode,
                 uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags | B_WILL_DRAW), m_min(minValue),
      m_max(std::max(minValue, maxValue)), m_thumb(thumb), m_barColor(theme::kTrack) {
    // Starts at the minimum, as the control's initial 0 may lie outside the limits.
    BSlider::SetValue(minValue);
}

void BSlider::SetValue(int32 value) {
    BControl::SetValue(std::clamp(value, m_min, m_max));
}

void BSlider::SetLimitLabels(const char* minLabel, const char* maxLabel) {
    m_minLabel = minLabel ? minLabel : "";
    m_maxLabel = maxLabel ? maxLabel : "";
    Invalidate();
}

void BSlider::SetHashMarks(hash_mark_location location) {
    m_hashMarks = location;
    Invalidate();
}

void BSlider::SetHashMarkCount(int32 count) {
    m_hashMarkCount = count;
    Invalidate();
}

void BSlider::SetBarColor(rgb_color color) {
    m_barColor = color;
    Invalidate();
}

BPoint BSlider::PointForValue(int32 value) const {
    const BRect bar = BarFrame();
    // The divisor of at least 1 puts the thumb at the left end when both limits are equal. On a
    // bar from 7 to 107 with limits 0 and 10, the value 3 lands at 37.
    const float share = static_cast<float>(value - m_min) / std::max(m_max - m_min, 1);
    return {std::round(bar.left + share * bar.Width()), (bar.top + bar.bottom) / 2};
}

void BSlider::Draw(BRect) {
    const BRect bar = BarFrame();
    const float line = LineHeight(*this);
    SetHighColor(theme::LabelColor(IsEnabled()));
    DrawString(Label(), BPoint(1, theme::CenteredBaseline(this, BRect(0, 0, 0, line))));

    const float limitsTop = bar.bottom + kGapBelow;
    const float baseline = theme::CenteredBaseline(this, BRect(0, limitsTop, 0, limitsTop + line));
    SetHighColor(IsEnabled() ? theme::kTextSecondary : theme::kTextDisabled);
    DrawString(MinLimitLabel(), BPoint(1, baseline));
    DrawString(MaxLimitLabel(), BPoint(Bounds().right - StringWidth(MaxLimitLabel()), baseline));

    theme::DrawPlate(this, bar.InsetByCopy(-2, 0), IsEnabled() ? m_barColor : theme::kTrack,
                     B_TRANSPARENT_COLOR, kBarHeight / 2);
    // The thumb is drawn after the marks and the bar so that it lies on top.
    DrawHashMarks();
    DrawThumb();
}

void BSlider::MouseDown(BPoint where) {
    if (!IsEnabled())
        return;
    m_valueBeforeDrag = Value();
    SetMouseEventMask(B_POINTER_EVENTS);
    SetValue(ValueForPoint(where));
    // The thumb has to be redrawn as pressed even when the click leaves the value as it was.
    Invalidate();
}

void BSlider::MouseMoved(BPoint where, uint32, const BMessage*) {
    if (m_valueBeforeDrag)
        SetValue(ValueForPoint(where));
}

void BSlider::MouseUp(BPoint where) {
    if (!m_valueBeforeDrag)
        return;
    SetValue(ValueForPoint(where));
    // A drag from 3 to 7 and back to 3 posts nothing. The old value must not be reset before this
    // comparison.
    if (Value() != m_valueBeforeDrag)
        Invoke();
    m_valueBeforeDrag.reset();
    Invalidate();
}

void BSlider::KeyDown(const char* bytes, int32 numBytes) {
    const int32 before = Value();
    switch (bytes[0]) {
    case B_LEFT_ARROW:
    case B_DOWN_ARROW:
        SetValue(before - 1);
        break;
    case B_RIGHT_ARROW:
    case B_UP_ARROW:
        SetValue(before + 1);
        break;
    case B_HOME:
        SetValue(m_min);
        break;
    case B_END:
        SetValue(m_max);
        break;
    default:
        // The space bar moves nothing, so the control's own key handling is passed over.
        BView::KeyDown(bytes, numBytes); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    // At a limit SetValue clamps the step away, so the arrow key posts nothing.
    if (Value() != before)
        Invoke();
}

BRect BSlider::BarFrame() const {
    // An empty label takes no line, and the bar moves up to 7 from the top.
    const float top = (*Label() ? LineHeight(*this) : 0) + kGapAbove;
    return {kThumbRadius + 1, top, Bounds().right - kThumbRadius - 1, top + kBarHeight - 1};
}

int32 BSlider::ValueForPoint(BPoint point) const {
    const BRect bar = BarFrame();
    // A pointer beyond either end gives that end's limit. On the bar from 7 to 107 with limits 0
    // and 10, x = 41 is a share of 0.34, which rounds to 3.
    const float share = std::clamp((point.x - bar.left) / std::max(bar.Width(), 1.0f), 0.0f, 1.0f);
    return m_min + static_cast<int32>(std::lround(share * static_cast<float>(m_max - m_min)));
}

void BSlider::DrawHashMarks() {
    // Fewer than two marks would make the divisor below zero or negative. Five marks on a bar from
    // 7 to 107 stand at 7, 32, 57, 82 and 107.
    if (m_hashMarks == B_HASH_MARKS_NONE || m_hashMarkCount < 2)
        return;
    const BRect bar = BarFrame();
    for (int32 mark = 0; mark < m_hashMarkCount; ++mark) {
        const float x = std::round(bar.left + bar.Width() * mark / (m_hashMarkCount - 1));
        EraseRect(BRect(x, bar.bottom + 6, x, bar.bottom + 8), theme::kBorder);
    }
}

void BSlider::DrawThumb() {
    const BPoint middle = PointForValue(Value());
    const BRect thumb = BRect(middle, middle).InsetByCopy(-kThumbRadius, -kThumbRadius);
    theme::State state = LookState();
    // The slider handles the mouse without TrackClick, so the pressed look comes from its own drag
    // state.
    state.pressed = m_valueBeforeDrag.has_value();
    if (m_thumb == B_BLOCK_THUMB)
        theme::DrawButtonFace(this, thumb, state);
    else
        theme::DrawPointerThumb(this, thumb, state);
}
