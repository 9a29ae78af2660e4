/*
 * Makes a mark control one choice of a group by switching off its radio button siblings when it is
 * switched on.
 */
#include "platform/interface/controls/BRadioButton.h"

BRadioButton::BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
                           uint32 resizingMode, uint32 flags)
    : MarkControl(frame, name, label, message, resizingMode, flags | B_WILL_DRAW) {}

void BRadioButton::SetValue(int32 value) {
    BControl::SetValue(value);
    // Ends the recursion: the siblings are set to off below and must not walk the group in turn.
    if (value == B_CONTROL_OFF)
        return;
    for (const auto step : {&BView::PreviousSibling, &BView::NextSibling}) {
        for (BView* view = (this->*step)(); view; view = (view->*step)()) {
            if (auto* other = dynamic_cast<BRadioButton*>(view))
                other->SetValue(B_CONTROL_OFF);
        }
    }
}

void BRadioButton::Operate() {
    // Operating the button that is already on changes nothing and posts nothing.
    if (Value() != B_CONTROL_OFF)
        return;
    SetValue(B_CONTROL_ON);
    Invoke();
}

void BRadioButton::DrawMark(BRect frame) {
    theme::DrawRadioButton(this, frame, Value() != B_CONTROL_OFF, LookState());
}
