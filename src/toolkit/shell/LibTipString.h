#pragma once

#include "platform/interface/text/BTextView.h"

/// The text of a tool tip. The first pulse of its window ends the tip.
class LibTipString : public BTextView {
public:
    explicit LibTipString(BRect frame);

    void Pulse() override;
    void FrameResized(float width, float height) override;
};
