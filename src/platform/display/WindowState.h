#pragma once

#include "platform/interface/BPolygon.h"
#include "platform/interface/InterfaceConstants.h"
#include "platform/support/BRect.h"

#include <string>

/// How a window wishes to appear on the desktop.
struct WindowState {
    static constexpr float kLargestSide = 16383;

    BRect frame;
    /// Counts the program's own changes of the frame. A report from the desktop names the count it
    /// has seen, so that it cannot undo a later change.
    int32 frameSerial = 0;
    BPoint minimumSize;
    BPoint maximumSize{kLargestSide, kLargestSide};
    std::string title;
    window_look look = B_TITLED_WINDOW_LOOK;
    window_feel feel = B_NORMAL_WINDOW_FEEL;
    uint32 flags = 0;
    bool visible = false;
    std::vector<BPolygon> shape;

    bool TakesFocus() const { return !(flags & B_AVOID_FOCUS) && feel != B_MENU_WINDOW_FEEL; }
    bool HasTitleBar() const {
        return look != B_BORDERED_WINDOW_LOOK && look != B_NO_BORDER_WINDOW_LOOK;
    }
    float BorderWidth() const { return look == B_BORDERED_WINDOW_LOOK ? 1 : 0; }
};

// From the display to a window, beside the input messages.
/// "frame" and "serial".
constexpr uint32 kFrameReported = '_FRM';
constexpr uint32 kScreenChanged = '_SCH';
/// "screen_where" and "dragged" (message), which a mouse-moved message also has during a drag.
constexpr uint32 kDropped = '_DRP';
/// The pointer went on to another window.
constexpr uint32 kPointerLeft = '_PLF';
