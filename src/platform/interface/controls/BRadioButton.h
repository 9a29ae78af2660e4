#pragma once

#include "platform/interface/controls/MarkControl.h"

/// Radio buttons with the same parent form a group: turning one on turns the others off.
class BRadioButton : public MarkControl {
public:
    BRadioButton(BRect frame, const char* name, const char* label, BMessage* message,
                 uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                 uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    void SetValue(int32 value) override;

protected:
    void Operate() override;
    void DrawMark(BRect frame) override;
};
