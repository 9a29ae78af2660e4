#pragma once

#include "platform/support/BRect.h"

#include <memory>
#include <string>
#include <string_view>

class QImage;

/// A picture that never changes, shared by bitmaps and recorded drawing on any thread.
class Artwork {
public:
    /// Both give null for what cannot be read.
    static std::shared_ptr<const Artwork> FromSvg(std::string_view source);
    static std::shared_ptr<const Artwork> FromFile(const char* path);
    static std::shared_ptr<const Artwork> FromImage(const QImage& image);
    /// The same picture with other bounds.
    static std::shared_ptr<const Artwork> Fitted(std::shared_ptr<const Artwork> artwork,
                                                 int32 width, int32 height);

    BRect Bounds() const { return BRect(0, 0, m_width - 1, m_height - 1); }
    /// Empty for a picture of pixels.
    const std::string& Svg() const;

    /// Premultiplied, with so many dots across and down.
    QImage Rendered(int32 width, int32 height) const;
    /// What to stretch over so many dots: an SVG rendered to fit, or the pixels as they are.
    QImage BestFor(int32 width, int32 height) const;

private:
    struct Content;

    Artwork(std::shared_ptr<Content> content, int32 width, int32 height);

    std::shared_ptr<Content> m_content;
    int32 m_width;
    int32 m_height;
};
