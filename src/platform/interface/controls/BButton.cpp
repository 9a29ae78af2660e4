/*
 * Draws a push button and runs its action on a click or on Enter, both of which end in `Operate`.
 * While the button is in a window, that window's record decides whether it is the default; outside
 * one, a flag of its own stands in, and attaching and detaching carry the state between the two.
 */
#include "platform/interface/controls/BButton.h"

#include <algorithm>
#include <cmath>

#include "platform/interface/BWindow.h"
#include "platform/interface/controls/ControlSupport.h"

namespace {

constexpr float kSmallestPreferredWidth = 74;
constexpr BPoint kPadding(12, 5);

} // namespace

BButton::BButton(BRect frame, const char* name, const char* label, BMessage* message,
                 uint32 resizingMode, uint32 flags)
    : BControl(frame, name, label, message, resizingMode, flags | B_WILL_DRAW) {}

void BButton::MakeDefault(bool isDefault) {
    if (!Window())
        m_defaultWhenAttached = isDefault;
    else if (isDefault != IsDefault())
        Window()->SetDefaultButton(isDefault ? this : nullptr);
}

bool BButton::IsDefault() const {
    return Window() ? Window()->DefaultButton() == this : m_defaultWhenAttached;
}

void BButton::AttachedToWindow() {
    BControl::AttachedToWindow();
    if (m_defaultWhenAttached)
        MakeDefault(true);
}

void BButton::DetachedFromWindow() {
    // Read before the next call clears it, so that the button becomes the default again when it is
    // attached anew.
    m_defaultWhenAttached = IsDefault();
    MakeDefault(false);
}

void BButton::Draw(BRect) {
    theme::State state = LookState();
    // A value of on keeps the button looking pressed without the mouse.
    state.pressed |= Value() == B_CONTROL_ON;
    state.isDefault = IsDefault();
    const BRect bounds = Bounds();
    theme::DrawButtonFace(this, bounds, state);

    const std::string label = Font().Truncated(Label(), bounds.Width() - 2);
    // `Width()` is one less than the pixel count: for 80 pixels and a label 50 wide, (79 + 1 - 50)
    // / 2 gives 15.
    const float left = bounds.left + (bounds.Width() + 1 - StringWidth(label.c_str())) / 2;
    SetHighColor(theme::ButtonLabelColor(state));
    DrawString(label.c_str(), BPoint(std::round(left), theme::CenteredBaseline(this, bounds)));
}

void BButton::MouseDown(BPoint) {
    TrackClick();
}

void BButton::KeyDown(const char* bytes, int32 numBytes) {
    if (bytes[0] != B_ENTER)
        BControl::KeyDown(bytes, numBytes);
    else if (IsEnabled())
        Operate();
}

void BButton::GetPreferredSize(float* width, float* height) {
    *width = std::max(std::ceil(StringWidth(Label())) + 2 * kPadding.x, kSmallestPreferredWidth);
    *height = LineHeight(*this) + 2 * kPadding.y;
}
