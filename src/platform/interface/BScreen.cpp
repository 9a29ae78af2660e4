/*
 * Answers questions about the screen by passing them to the desktop and the palette, and copies a
 * part of the screen into a new bitmap.
 */
#include "platform/interface/BScreen.h"

#include "platform/display/Desktop.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/BRegion.h"
#include "platform/interface/Palette.h"

#include <QImage>

BRect BScreen::Frame() const {
    return Desktop::ScreenFrame();
}

uint8 BScreen::IndexForColor(rgb_color color) const {
    return PaletteIndexFor(color);
}

rgb_color BScreen::ColorForIndex(uint8 index) const {
    return PaletteColorAt(index);
}

status_t BScreen::GetBitmap(BBitmap** bitmap, bool, const BRect* frame) const {
    const BRect area = frame ? PixelRect(*frame) : Frame();
    if (!area.IsValid())
        return B_BAD_VALUE;
    // Scales the capture to one pixel for each unit, whatever its own resolution. Edges are
    // inclusive, hence the + 1: 0 to 99 is 100 pixels wide.
    const QImage image = Desktop::Capture(area)
                             .scaled(area.IntegerWidth() + 1, area.IntegerHeight() + 1,
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    *bitmap = new BBitmap(area.OffsetToCopy(B_ORIGIN), B_RGB32);
    (*bitmap)->SetBits(image.constBits(), static_cast<int32>(image.sizeInBytes()), 0, B_RGB32);
    return B_OK;
}
