/*
 * Shows a colour as three ramps, stacked from top to bottom, and lets the mouse or the arrow keys
 * change one channel at a time. The colour is packed into the control's integer value, and drawing
 * and picking unpack it from there. `RampFrame` gives both the same geometry. User input passes
 * through `Pick`, which limits the level, stores the colour and sends the message; `m_channel`
 * names the ramp that drags and keys act on.
 */
#include "platform/interface/controls/BColorControl.h"

#include <algorithm>
#include <cmath>

namespace {

struct Channel {
    const char* label;
    // A pointer to a member, so that the same code can read and write whichever channel is chosen.
    uint8 rgb_color::*level;
};

constexpr Channel kChannels[] = {
    {"Red", &rgb_color::red}, {"Green", &rgb_color::green}, {"Blue", &rgb_color::blue}};
constexpr int32 kChannelCount = std::size(kChannels);
constexpr int32 kFullLevel = 255;
constexpr int32 kCellCount = 256;
constexpr float kReadoutWidth = 66;
constexpr float kMargin = 4;

// With 32 columns and a cell size of 8 there are 8 rows, which gives a `Width()` of 330 and a
// `Height()` of 67.
BRect FrameFor(BPoint leftTop, color_control_layout layout, float cellSize) {
    const int32 columns = layout;
    const int32 rows = kCellCount / columns;
    return BRect(0, 0, columns * cellSize + 2 * kMargin + kReadoutWidth, rows * cellSize + 3)
        .OffsetToCopy(leftTop);
}

} // namespace

BColorControl::BColorControl(BPoint leftTop, color_control_layout layout, float cellSize,
                             const char* name, BMessage* message)
    : BControl(FrameFor(leftTop, layout, cellSize), name, nullptr, message,
               B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE) {}

void BColorControl::SetValue(rgb_color color) {
    // Red is widened to unsigned first, since a level of 128 or more shifted by 24 does not fit a
    // signed int.
    SetValue(static_cast<int32>(uint32{color.red} << 24 | color.green << 16 | color.blue << 8));
}

rgb_color BColorControl::ValueAsColor() const {
    const auto value = static_cast<uint32>(Value());
    return {static_cast<uint8>(value >> 24), static_cast<uint8>(value >> 16),
            static_cast<uint8>(value >> 8)};
}

BRect BColorControl::RampFrame(int32 channel) const {
    const BRect bounds = Bounds();
    // A `Height()` of 67 gives a pitch of 22, so the second ramp runs from 26 to 39.
    const float pitch = std::floor((bounds.Height() + 1) / kChannelCount);
    const float top = pitch * static_cast<float>(channel);
    return {kMargin, top + kMargin, bounds.right - kReadoutWidth - kMargin - 1,
            top + pitch - kMargin - 1};
}

void BColorControl::Draw(BRect) {
    for (int32 channel = 0; channel < kChannelCount; ++channel)
        DrawRamp(channel);
}

void BColorControl::MouseDown(BPoint where) {
    for (int32 channel = 0; channel < kChannelCount && IsEnabled(); ++channel) {
        // Grown by the margin, neighbouring ramps meet without overlapping: 0 to 21, then 22 to 43
        // at a pitch of 22.
        if (!RampFrame(channel).InsetByCopy(-kMargin, -kMargin).Contains(where))
            continue;
        m_channel = channel;
        m_dragging = true;
        SetMouseEventMask(B_POINTER_EVENTS);
        MakeFocus();
        PickAt(where);
    }
}

void BColorControl::MouseMoved(BPoint where, uint32, const BMessage*) {
    if (m_dragging)
        PickAt(where);
}

void BColorControl::MouseUp(BPoint) {
    m_dragging = false;
}

void BColorControl::KeyDown(const char* bytes, int32 numBytes) {
    const char key = bytes[0];
    if (key == B_LEFT_ARROW || key == B_RIGHT_ARROW) {
        // May step to -1 or 256, which `Pick` brings back into range.
        Pick(ValueAsColor().*kChannels[m_channel].level + (key == B_LEFT_ARROW ? -1 : 1));
    } else if (key == B_UP_ARROW || key == B_DOWN_ARROW) {
        m_channel = std::clamp(m_channel + (key == B_UP_ARROW ? -1 : 1), 0, kChannelCount - 1);
        Invalidate();
    } else {
        // The space bar picks nothing here, so the control's own key handling is passed over.
        BView::KeyDown(bytes, numBytes); // NOLINT(bugprone-parent-virtual-call)
    }
}

void BColorControl::DrawRamp(int32 channel) {
    const BRect ramp = RampFrame(channel);
    rgb_color shade = ValueAsColor();
    uint8& level = shade.*kChannels[channel].level;
    // Copied now, because `level` refers into `shade` and the loop overwrites it.
    const int32 chosen = level;
    for (float x = ramp.left; x <= ramp.right; ++x) {
        level = static_cast<uint8>((x - ramp.left) * kFullLevel / ramp.Width());
        EraseRect(BRect(x, ramp.top, x, ramp.bottom), shade);
    }
    theme::DrawPlate(this, ramp.InsetByCopy(-1, -1), B_TRANSPARENT_COLOR, theme::kBorder, 1);

    theme::State state = LookState();
    // The focus shows on the thumb that the arrow keys would move.
    state.focused &= channel == m_channel;
    const float x = std::round(ramp.left + ramp.Width() * static_cast<float>(chosen) / kFullLevel);
    theme::DrawButtonFace(this, BRect(x, ramp.top, x, ramp.bottom).InsetByCopy(-3, -3), state);

    const float baseline = theme::CenteredBaseline(this, ramp);
    const std::string number = std::to_string(chosen);
    SetHighColor(theme::LabelColor(IsEnabled()));
    DrawString(kChannels[channel].label, BPoint(ramp.right + 3 * kMargin, baseline));
    DrawString(number.c_str(), BPoint(Bounds().right - StringWidth(number.c_str()), baseline));
}

void BColorControl::PickAt(BPoint where) {
    const BRect ramp = RampFrame(m_channel);
    // A drag beyond the ends gives levels below 0 or above 255, which `Pick` limits.
    Pick(static_cast<int32>(std::lround((where.x - ramp.left) * kFullLevel / ramp.Width())));
}

void BColorControl::Pick(int32 level) {
    rgb_color color = ValueAsColor();
    color.*kChannels[m_channel].level = static_cast<uint8>(std::clamp(level, 0, kFullLevel));
    // Dragging within one level, or pushing against an end, sends no message.
    if (color == ValueAsColor())
        return;
    SetValue(color);
    Invoke();
}
