/*
 * A labelled control that switches between on and off when operated and then sends its message.
 */
#pragma once

#include "platform/interface/controls/MarkControl.h"

class BCheckBox : public MarkControl {
public:
    BCheckBox(BRect frame, const char* name, const char* label, BMessage* message,
              uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
              uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

protected:
    void Operate() override;
    void DrawMark(BRect frame) override;
};
