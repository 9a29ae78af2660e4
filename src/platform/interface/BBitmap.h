#pragma once

#include "platform/interface/GraphicsDefs.h"
#include "platform/support/BRect.h"

#include <memory>
#include <string_view>
#include <vector>

class Artwork;
class BMessage;
class BView;
struct PixelBuffer;

/// Pixels in rows that are padded to four bytes. A new bitmap is transparent, or black when its
/// colour space is `B_RGB32`. One made from SVG is drawn from that source, sharp at any scale,
/// until its pixels are opened for writing.
class BBitmap {
public:
    BBitmap(BRect bounds, color_space space, bool acceptsViews = false, bool contiguous = false);
    /// Copies the picture but not the views.
    BBitmap(const BBitmap& other);
    explicit BBitmap(const BBitmap* other) : BBitmap(*other) {}
    /// Not valid when the archive is damaged.
    explicit BBitmap(const BMessage* archive);
    virtual ~BBitmap();

    BBitmap& operator=(const BBitmap&) = delete;

    /// `B_RGBA32`, as large as the source's width and height. Null when it cannot be read.
    static std::unique_ptr<BBitmap> FromSvg(std::string_view source);
    /// Reads PNG, JPEG, SVG and the like. Null when the file is no picture.
    static std::unique_ptr<BBitmap> FromFile(const char* path);
    static std::unique_ptr<BBitmap> FromArtwork(std::shared_ptr<const Artwork> artwork);

    /// Pixels go into "_frame", "_cspace" and "_data". A source goes into "svg" in place of the
    /// pixels, and that string alone is enough to make a bitmap.
    status_t Archive(BMessage* archive, bool deep = true) const;

    bool IsValid() const { return m_space != B_NO_COLOR_SPACE; }
    status_t InitCheck() const { return IsValid() ? B_OK : B_BAD_VALUE; }
    BRect Bounds() const { return m_bounds; }
    color_space ColorSpace() const { return m_space; }
    int32 BytesPerRow() const;
    int32 BitsLength() const;

    void* Bits();
    const void* Bits() const;
    /// Copies rows laid out as a bitmap of this width in `space` has them. `offset` counts this
    /// bitmap's own bytes. What does not fit is left out.
    void SetBits(const void* data, int32 length, int32 offset, color_space space);
    /// Takes over another bitmap's picture, scaled to this one's bounds.
    void ImportBits(const BBitmap* source);
    /// From the top-left pixel; transparent outside.
    rgb_color ColorAt(int32 x, int32 y) const;

    /// The bitmap owns its views, and what they draw goes into its pixels at once. They keep
    /// the place they had when they were added, and have no window.
    void AddChild(BView* view);
    bool RemoveChild(BView* view);
    bool Lock();
    void Unlock();

    /// The picture as it is now, untouched by later changes. Null when the bitmap is not valid.
    std::shared_ptr<const Artwork> Snapshot() const;

private:
    class Offscreen;

    void Allocate(BRect bounds, color_space space);
    int32 PixelWidth() const { return m_bounds.IntegerWidth() + 1; }
    int32 PixelHeight() const { return m_bounds.IntegerHeight() + 1; }
    uint8 BlankByte() const;
    PixelBuffer Pixels() const;

    BRect m_bounds;
    color_space m_space = B_NO_COLOR_SPACE;
    /// With a source, filled when first asked for.
    mutable std::vector<uint8> m_bits;
    std::shared_ptr<const Artwork> m_source;
    std::unique_ptr<Offscreen> m_offscreen;
};
