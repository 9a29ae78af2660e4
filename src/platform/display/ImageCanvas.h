#pragma once

#include "platform/interface/Canvas.h"
#include "platform/support/Color.h"

#include <functional>
#include <memory>

class QImage;

/// A window's pixels. One thread may paint while another shows them: each call locks for itself.
class ImageCanvas : public Canvas {
public:
    /// Told on the painting thread what has just changed, with no lock of the canvas held.
    using DamageHandler = std::function<void(BRect)>;

    explicit ImageCanvas(DamageHandler damaged = {});
    ~ImageCanvas() override;

    /// Keeps what was painted, and fills what is new with `background`. The image gets `scale`
    /// dots for each pixel, and has that as its device pixel ratio.
    void Resize(int32 width, int32 height, float scale, rgb_color background);

    void Paint(const DrawCommand& command, BPoint origin, const BRegion& clip) override;
    bool MovePixels(const BRegion& area, BPoint offset) override;

    /// Painting waits while `reader` runs.
    void Read(const std::function<void(const QImage&)>& reader) const;
    rgb_color ColorAt(BPoint point) const;

private:
    struct Private;

    std::unique_ptr<Private> m_private;
};
