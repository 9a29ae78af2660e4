#pragma once

#include "platform/interface/controls/BBox.h"

/// One of the card's right-hand panels: a box whose `Show` and `Hide` do not count.
class RightView : public BBox {
public:
    RightView(BRect frame, const char* name) : BBox(frame, name) {}

    void Show() override {
        if (IsHidden(this))
            BBox::Show();
    }

    void Hide() override {
        if (!IsHidden(this))
            BBox::Hide();
    }
};
