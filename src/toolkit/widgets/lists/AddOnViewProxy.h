#pragma once

#include "platform/support/BRect.h"

class BView;

/// An element of a scroll view's strip: a frame in the strip's coordinates that draws itself there.
class AddOnViewProxy : public BRect {
public:
    explicit AddOnViewProxy(BRect frame) : BRect(frame) {}
    virtual ~AddOnViewProxy() = default;

    virtual void MouseDown(BView* strip, BPoint where) {}
    virtual void Draw(BView* strip) {}
};
