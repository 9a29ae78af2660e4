/*
 * Shows stored pictures as a button and turns a click into a posted message. The setters pass
 * through Keep, which copies a picture and asks for a redraw, and Draw chooses among the copies. A
 * click goes from TrackClick to Operate.
 */
#include "platform/interface/controls/BPictureButton.h"

#include "platform/interface/BPicture.h"

BPictureButton::BPictureButton(BRect frame, const char* name, const BPicture* off,
                               const BPicture* on, BMessage* message, uint32 behavior,
                               uint32 resizingMode, uint32 flags)
    : BControl(frame, name, nullptr, message, resizingMode, flags | B_WILL_DRAW),
      m_behavior(behavior) {
    SetEnabledOff(off);
    SetEnabledOn(on);
}

// Defined where BPicture is complete, because the unique_ptr members need its destructor.
BPictureButton::~BPictureButton() = default;

void BPictureButton::SetEnabledOff(const BPicture* picture) {
    Keep(m_enabledOff, picture);
}

void BPictureButton::SetEnabledOn(const BPicture* picture) {
    Keep(m_enabledOn, picture);
}

void BPictureButton::SetDisabledOff(const BPicture* picture) {
    Keep(m_disabledOff, picture);
}

void BPictureButton::SetDisabledOn(const BPicture* picture) {
    Keep(m_disabledOn, picture);
}

void BPictureButton::Draw(BRect) {
    const theme::State state = LookState();
    const bool on = state.pressed || Value() != B_CONTROL_OFF;
    const BPicture* picture = on ? EnabledOn() : EnabledOff();
    const BPicture* disabled = on ? DisabledOn() : DisabledOff();
    // Without a disabled picture, the enabled one for the same on or off state is drawn.
    DrawPicture(!state.enabled && disabled ? disabled : picture, B_ORIGIN);
    // A face that is on often has a border of the focus colour already, so the ring of a button
    // that is on goes inside it, where the keyboard's place can still be seen.
    if (state.focused)
        theme::DrawFocusRing(this, on ? Bounds().InsetByCopy(2, 2) : Bounds());
}

void BPictureButton::MouseDown(BPoint) {
    TrackClick();
}

void BPictureButton::Operate() {
    // The flip comes before Invoke so that the message carries the new value.
    if (m_behavior == B_TWO_STATE_BUTTON)
        SetValue(Value() ? B_CONTROL_OFF : B_CONTROL_ON);
    Invoke();
}

// Null empties the slot. The new copy is made before the old picture is released, so a slot may be
// given its own picture.
void BPictureButton::Keep(std::unique_ptr<BPicture>& slot, const BPicture* picture) {
    slot = picture ? std::make_unique<BPicture>(*picture) : nullptr;
    Invalidate();
}
