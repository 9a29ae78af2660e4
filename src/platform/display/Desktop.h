#pragma once

#include "platform/support/BRect.h"

#include <optional>
#include <string>

class QImage;
class QPoint;
class QRect;

/// What all windows share. Screen coordinates start at the main screen's top-left corner.
namespace Desktop {

/// How far a window manager's frame reaches past a window's content on each side.
struct FrameMargins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// For any thread.
BRect ScreenFrame();
/// The part of the screen that the window manager leaves to windows, their frames included.
BRect WorkArea();
/// The thickest that framed windows have shown; a generous guess before the first, and none on
/// the offscreen display.
FrameMargins TitledFrameMargins();
/// Dots for each pixel.
float Scale();
bigtime_t ClickSpeed();
std::optional<std::string> ClipboardText();
void SetClipboardText(const std::optional<std::string>& text);
/// What shows in that part of the screen, at the screen's scale.
QImage Capture(BRect area);

// For the display thread.
void Connect();
void NoteFrameMargins(const FrameMargins& margins);
/// There is no window manager then, so placing and activating windows is left to us.
bool IsOffscreen();
BPoint FromNative(QPoint point);
BRect FromNative(QRect rect);
QPoint ToNative(BPoint point);
QRect ToNative(BRect rect);

} // namespace Desktop
