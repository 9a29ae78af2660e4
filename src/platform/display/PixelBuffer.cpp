/*
 * Gives access to a borrowed bitmap by way of 32-bit images, so that drawing need not know the
 * bitmap's own format. `Paint` loads only the rectangle that a command can reach, draws on that
 * copy and stores it back; `Snapshot` and `Import` move the whole bitmap one way each. `Store`
 * checks no bounds and relies on its callers to stay inside.
 */
#include "platform/display/PixelBuffer.h"

#include "platform/display/Artwork.h"
#include "platform/display/Renderer.h"
#include "platform/interface/Palette.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr int kHalfOpaque = 128;

uint8 IndexFor(QRgb pixel) {
    // An index has no room for partial opacity: an alpha of 127 becomes the transparent index,
    // while 128 is treated as fully opaque.
    if (qAlpha(pixel) < kHalfOpaque)
        return B_TRANSPARENT_MAGIC_CMAP8;
    return PaletteIndexFor({static_cast<uint8>(qRed(pixel)), static_cast<uint8>(qGreen(pixel)),
                            static_cast<uint8>(qBlue(pixel))});
}

} // namespace

int32 PixelBuffer::BytesPerRow(int32 width, color_space space) {
    // Rows of indexes are padded to a multiple of four bytes, so a width of 5 takes 8.
    return space == B_CMAP8 ? (width + 3) / 4 * 4 : width * 4;
}

rgb_color PixelBuffer::ColorAt(int32 x, int32 y) const {
    if (x < 0 || x >= width || y < 0 || y >= height)
        return B_TRANSPARENT_COLOR;
    if (space == B_CMAP8)
        return PaletteColorAt(Row(y)[x]);
    const uint8* pixel = Row(y) + 4 * x;
    // Bytes lie in memory as blue, green, red, alpha. Only `B_RGBA32` gives the fourth a meaning;
    // other spaces read as opaque.
    return {pixel[2], pixel[1], pixel[0], space == B_RGBA32 ? pixel[3] : uint8{255}};
}

QImage PixelBuffer::Load(BRect area) const {
    QImage image(area.IntegerWidth() + 1, area.IntegerHeight() + 1, QImage::Format_ARGB32);
    const auto left = static_cast<int32>(area.left);
    const auto top = static_cast<int32>(area.top);
    for (int32 y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int32 x = 0, end = image.width(); x < end; ++x) {
            const rgb_color color = ColorAt(left + x, top + y);
            line[x] = qRgba(color.red, color.green, color.blue, color.alpha);
        }
    }
    return image;
}

void PixelBuffer::Store(const QImage& image, BPoint leftTop) const {
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    const auto left = static_cast<int32>(leftTop.x);
    for (int32 y = 0; y < plain.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(plain.scanLine(y));
        uint8* row = Row(static_cast<int32>(leftTop.y) + y);
        for (int32 x = 0, end = plain.width(); x < end; ++x) {
            if (space == B_CMAP8) {
                row[left + x] = IndexFor(line[x]);
                continue;
            }
            uint8* pixel = row + 4 * (left + x);
            pixel[0] = qBlue(line[x]);
            pixel[1] = qGreen(line[x]);
            pixel[2] = qRed(line[x]);
            pixel[3] = qAlpha(line[x]);
        }
    }
}

std::shared_ptr<const Artwork> PixelBuffer::Snapshot() const {
    // The edges are inclusive: a width of 10 gives 0 to 9, which `Load` turns back into 10
    // columns.
    return Artwork::FromImage(Load(BRect(0, 0, width - 1, height - 1)));
}

void PixelBuffer::Import(const Artwork& artwork) const {
    Store(artwork.Rendered(width, height), B_ORIGIN);
}

void PixelBuffer::Paint(const DrawCommand& command, BPoint origin, const BRegion& clip) const {
    BRegion reached = clip;
    reached.IntersectWith(BRect(0, 0, width - 1, height - 1));
    reached.IntersectWith(Renderer::Extent(command).OffsetByCopy(origin));
    if (reached.IsEmpty())
        return;

    const BPoint corner = reached.Frame().LeftTop();
    QImage image = Load(reached.Frame());
    // The copy has its own origin, so clip and drawing both shift. With the corner at (20, 30), an
    // origin of (25, 30) becomes (5, 0).
    reached.OffsetBy(-corner);
    {
        // The painter must be gone before `Store` reads the image, hence the inner scope.
        QPainter painter(&image);
        Renderer(painter, 1, Renderer::Medium::Pixels).Paint(command, origin - corner, reached);
    }
    Store(image, corner);
}
