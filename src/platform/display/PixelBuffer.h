#pragma once

#include "platform/interface/BRegion.h"
#include "platform/interface/GraphicsDefs.h"

#include <memory>

class Artwork;
class QImage;
struct DrawCommand;

/// A bitmap's memory, borrowed, and the ways into and out of it.
struct PixelBuffer {
    static int32 BytesPerRow(int32 width, color_space space);

    rgb_color ColorAt(int32 x, int32 y) const;
    std::shared_ptr<const Artwork> Snapshot() const;
    /// Replaces every pixel.
    void Import(const Artwork& artwork) const;
    void Paint(const DrawCommand& command, BPoint origin, const BRegion& clip) const;

    uint8* bits;
    int32 width;
    int32 height;
    color_space space;

private:
    QImage Load(BRect area) const;
    void Store(const QImage& image, BPoint leftTop) const;
    uint8* Row(int32 y) const { return bits + y * BytesPerRow(width, space); }
};
