#pragma once

#include "platform/interface/BRegion.h"

class BView;
class Canvas;
struct DrawCommand;

/// Where a view's drawing goes.
struct PaintTarget {
    /// Null when there is nowhere to draw.
    Canvas* canvas = nullptr;
    /// Where the view's point (0, 0) lies on the canvas.
    BPoint origin;
    /// What may be painted, in the canvas's coordinates.
    BRegion clip;
};

/// Something to draw on: a window's image (`ImageCanvas`), a bitmap, a picture or a printed page.
/// Its unit is the views' pixel, however many dots the device has for it.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void Paint(const DrawCommand& command, BPoint origin, const BRegion& clip) = 0;

    /// Moves the pixels of `area` by `offset`. False when this canvas has none to move.
    virtual bool MovePixels(const BRegion& area, BPoint offset) { return false; }
};

/// Told of each call that a view makes while a window paints it, for those that read what the
/// screen shows rather than its pixels.
class PaintWatcher {
public:
    virtual ~PaintWatcher() = default;

    /// In the view's coordinates: `shown` is what the window shows of the view, and `clip` the
    /// part of it where this call could paint, once the view's own clipping is applied.
    virtual void Painted(const BView& view, const DrawCommand& command, const BRegion& shown,
                         const BRegion& clip) = 0;
};
