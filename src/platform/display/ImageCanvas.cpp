#include "platform/display/ImageCanvas.h"

#include "platform/display/Renderer.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

struct ImageCanvas::Private {
    /// A second view of the same memory, without the ratio that a painter would scale by. It is
    /// kept, since each new one would build a paint engine of its own. Asking the image for its
    /// memory gives it a copy of its own when a reader still shares it, and the view follows.
    QImage& Dots() {
        // The painter lets go of the memory before a reader's copy may take it away.
        if (!image.isDetached())
            painter.reset();
        uchar* memory = image.bits();
        if (dots.constBits() != memory) {
            painter.reset();
            dots =
                QImage(memory, image.width(), image.height(), image.bytesPerLine(), image.format());
        }
        return dots;
    }

    /// Stays open from one drawing to the next, since opening one costs more than most drawings.
    /// Each drawing leaves its state as it found it.
    QPainter& Painter() {
        QImage& target = Dots();
        if (!painter)
            painter.emplace(&target);
        return *painter;
    }

    void Report(const BRegion& changed) const {
        if (damaged && !changed.IsEmpty())
            damaged(changed.Frame());
    }

    DamageHandler damaged;
    std::mutex mutex;
    QImage image;
    QImage dots;
    /// Open on `dots`, or none.
    std::optional<QPainter> painter;
    BRect bounds;
    float scale = 1;
};

ImageCanvas::ImageCanvas(DamageHandler damaged) : m_private(std::make_unique<Private>()) {
    m_private->damaged = std::move(damaged);
}

ImageCanvas::~ImageCanvas() = default;

void ImageCanvas::Resize(int32 width, int32 height, float scale, rgb_color background) {
    const std::scoped_lock lock(m_private->mutex);
    const BRect bounds(0, 0, std::max(width, 1) - 1, std::max(height, 1) - 1);
    if (bounds == m_private->bounds && scale == m_private->scale)
        return;
    m_private->painter.reset();

    QImage image(Renderer::Dots(bounds, scale).size(), QImage::Format_RGB32);
    image.fill(QColor(background.red, background.green, background.blue));
    if (!image.isNull() && !m_private->image.isNull())
        QPainter(&image).drawImage(Renderer::Dots(m_private->bounds, scale), m_private->Dots());
    image.setDevicePixelRatio(scale);
    // The new image may be given the old one's memory.
    m_private->dots = QImage();
    m_private->bounds = image.isNull() ? BRect() : bounds;
    m_private->image = std::move(image);
    m_private->scale = scale;
}

void ImageCanvas::Paint(const DrawCommand& command, BPoint origin, const BRegion& clip) {
    const BRect extent = Renderer::Extent(command);
    if (!extent.IsValid())
        return;
    BRegion reached = clip;
    reached.IntersectWith(extent.OffsetByCopy(origin));
    {
        const std::scoped_lock lock(m_private->mutex);
        reached.IntersectWith(m_private->bounds);
        if (reached.IsEmpty())
            return;
        Renderer(m_private->Painter(), m_private->scale, Renderer::Medium::Pixels)
            .Paint(command, origin, reached);
    }
    m_private->Report(reached);
}

bool ImageCanvas::MovePixels(const BRegion& area, BPoint offset) {
    BRegion destination = area;
    destination.OffsetBy(offset);
    {
        const std::scoped_lock lock(m_private->mutex);
        const float scale = m_private->scale;
        // At a fractional scale pixels differ in size, and moved ones would not join up.
        if (scale != std::floor(scale) || m_private->image.isNull())
            return false;
        if (area.IsEmpty())
            return true;
        QImage& dots = m_private->Dots();
        m_private->painter.reset(); // A device takes one painter at a time.
        const QImage moved = dots.copy(Renderer::Dots(area.Frame(), scale));
        const QPoint corner = Renderer::Dots(destination.Frame(), scale).topLeft();
        QPainter painter(&dots);
        for (BRect rect : destination.Rects()) {
            const QRect to = Renderer::Dots(rect, scale);
            painter.drawImage(to.topLeft(), moved, to.translated(-corner));
        }
    }
    m_private->Report(destination);
    return true;
}

void ImageCanvas::Read(const std::function<void(const QImage&)>& reader) const {
    const std::scoped_lock lock(m_private->mutex);
    reader(m_private->image);
}

rgb_color ImageCanvas::ColorAt(BPoint point) const {
    const std::scoped_lock lock(m_private->mutex);
    const BRect pixel = PixelRect(BRect(point, point));
    if (!m_private->bounds.Contains(pixel))
        return B_TRANSPARENT_COLOR;
    const QRgb dot = m_private->image.pixel(Renderer::Dots(pixel, m_private->scale).topLeft());
    return {static_cast<uint8>(qRed(dot)), static_cast<uint8>(qGreen(dot)),
            static_cast<uint8>(qBlue(dot))};
}
