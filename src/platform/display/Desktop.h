#pragma once

#include "platform/support/BRect.h"

#include <optional>
#include <string>

class QImage;
class QPoint;
class QRect;

/// What all windows share. Screen coordinates start at the main screen's top-left corner.
namespace Desktop {

// For any thread.
BRect ScreenFrame();
/// Dots for each pixel.
float Scale();
bigtime_t ClickSpeed();
std::optional<std::string> ClipboardText();
void SetClipboardText(const std::optional<std::string>& text);
/// What shows in that part of the screen, at the screen's scale.
QImage Capture(BRect area);

// For the display thread.
void Connect();
/// There is no window manager then, so placing and activating windows is left to us.
bool IsOffscreen();
BPoint FromNative(QPoint point);
BRect FromNative(QRect rect);
QPoint ToNative(BPoint point);
QRect ToNative(BRect rect);

} // namespace Desktop
