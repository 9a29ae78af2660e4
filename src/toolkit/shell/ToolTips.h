#pragma once

#include "platform/support/BPoint.h"
#include "platform/support/BRect.h"
#include "platform/support/Types.h"

struct TipOptions {
    /// The width at which the text wraps; 0 keeps it on one line.
    int32 width = 0;
    /// Seconds until the tip appears, and from then until it goes.
    int16 startDelay = 1;
    int16 endDelay = 4;
};

/// Asks the application for a tool tip with its top-left corner at a point of the screen.
void LibShowTip(const char* text, BPoint screenPoint, const TipOptions& options = {});
/// Takes away the tip that is shown or about to be.
void LibHideTip();

/// Where a tip with these bounds goes: at `wanted`, or at the screen's edge a little below or
/// above it, clear of the pointer.
BPoint LibTipPlace(BPoint wanted, BRect bounds);
