/*
 * Keeps a picture as SVG source or as pixels in a Content that several Artworks may share under
 * different bounds. FromFile reads a file and passes it to FromSvg or FromImage by its suffix.
 * Fitted changes the bounds without copying the picture. BestFor renders SVG and keeps recent
 * results, and Rendered scales what BestFor gives to the exact size.
 */
#include "platform/display/Artwork.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <deque>
#include <mutex>

namespace {

// When full, the rendering made first is dropped, however recently it was used.
constexpr size_t kKeptRenderings = 4;
constexpr int32 kLargestRendering = 4096;

} // namespace

struct Artwork::Content {
    // Just one of these two is filled; an empty `svg` marks a picture of pixels.
    std::string svg;
    QImage pixels;

    // Guards `renderings` alone. The source and pixels are set before the content is shared and
    // not changed afterwards, so they are read without it.
    std::mutex mutex;
    std::deque<QImage> renderings;
};

Artwork::Artwork(std::shared_ptr<Content> content, int32 width, int32 height)
    : m_content(std::move(content)), m_width(width), m_height(height) {}

std::shared_ptr<const Artwork> Artwork::FromSvg(std::string_view source) {
    auto content = std::make_shared<Content>();
    content->svg = source;
    const QSvgRenderer renderer(QByteArray::fromStdString(content->svg));
    const QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty())
        return nullptr;
    // The constructor is private, which rules out make_shared here.
    return std::shared_ptr<Artwork>(new Artwork(std::move(content), size.width(), size.height()));
}

std::shared_ptr<const Artwork> Artwork::FromFile(const char* path) {
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    if (file.fileName().endsWith(".svg", Qt::CaseInsensitive))
        return FromSvg(file.readAll().toStdString());
    QImageReader reader(&file);
    // Applies the orientation stored in the file, as cameras write it. A failed read gives a null
    // image, which FromImage turns into null.
    reader.setAutoTransform(true);
    return FromImage(reader.read());
}

std::shared_ptr<const Artwork> Artwork::FromImage(const QImage& image) {
    if (image.isNull())
        return nullptr;
    auto content = std::make_shared<Content>();
    content->pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return std::shared_ptr<Artwork>(new Artwork(std::move(content), image.width(), image.height()));
}

std::shared_ptr<const Artwork> Artwork::Fitted(std::shared_ptr<const Artwork> artwork, int32 width,
                                               int32 height) {
    // `artwork` must not be null. With equal bounds the same object is returned.
    if (artwork->m_width == width && artwork->m_height == height)
        return artwork;
    return std::shared_ptr<Artwork>(new Artwork(artwork->m_content, width, height));
}

const std::string& Artwork::Svg() const {
    return m_content->svg;
}

// BestFor may give another size: the pixels as they are, or an SVG limited to 4096 dots. For a
// width of 10000 an SVG is drawn 4096 wide and then stretched.
QImage Artwork::Rendered(int32 width, int32 height) const {
    return BestFor(width, height)
        .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Artwork::BestFor(int32 width, int32 height) const {
    if (m_content->svg.empty())
        return m_content->pixels;

    const QSize size(std::clamp(width, 1, kLargestRendering),
                     std::clamp(height, 1, kLargestRendering));
    // Held while rendering as well, so two threads that want the same new size draw it once.
    const std::scoped_lock lock(m_content->mutex);
    auto& renderings = m_content->renderings;
    if (const auto kept = std::ranges::find(renderings, size, &QImage::size);
        kept != renderings.end())
        return *kept;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painting before the image is moved into the list.
        QPainter painter(&image);
        QSvgRenderer(QByteArray::fromStdString(m_content->svg)).render(&painter);
    }
    if (renderings.size() == kKeptRenderings)
        renderings.pop_front();
    return renderings.emplace_back(std::move(image));
}
