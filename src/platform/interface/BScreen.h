#pragma once

#include "platform/interface/GraphicsDefs.h"
#include "platform/support/BRect.h"
#include "platform/support/Color.h"

class BBitmap;
class BWindow;

enum screen_id { B_MAIN_SCREEN_ID };

/// The main screen, in the units that windows are placed in.
class BScreen {
public:
    explicit BScreen(screen_id id = B_MAIN_SCREEN_ID) {}
    explicit BScreen(const BWindow* window) {}

    bool IsValid() const { return true; }
    BRect Frame() const;
    color_space ColorSpace() const { return B_RGB32; }

    /// The nearest entry of the 256-colour palette, and back.
    uint8 IndexForColor(rgb_color color) const;
    rgb_color ColorForIndex(uint8 index) const;

    /// A new bitmap, which the caller owns, of what the screen shows in `frame`, or in all of it.
    status_t GetBitmap(BBitmap** bitmap, bool drawCursor = true,
                       const BRect* frame = nullptr) const;
};
