#pragma once

#include "platform/interface/controls/BControl.h"

/// What check boxes and radio buttons share: a small mark with the label to its right.
class MarkControl : public BControl {
public:
    using BControl::BControl;

    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;
    void GetPreferredSize(float* width, float* height) override;

protected:
    virtual void DrawMark(BRect frame) = 0;
};
