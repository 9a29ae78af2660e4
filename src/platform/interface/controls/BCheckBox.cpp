/*
 * Flips the value when operated and leaves the drawing of the mark to the theme.
 */
#include "platform/interface/controls/BCheckBox.h"

BCheckBox::BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
                     uint32 resizingMode, uint32 flags)
    : MarkControl(frame, name, label, message, resizingMode, flags | B_WILL_DRAW) {}

void BCheckBox::Operate() {
    // Set before `Invoke`, so that the message carries the new value.
    SetValue(Value() ? B_CONTROL_OFF : B_CONTROL_ON);
    Invoke();
}

void BCheckBox::DrawMark(BRect frame) {
    theme::DrawCheckBox(this, frame, Value() != B_CONTROL_OFF, LookState());
}
