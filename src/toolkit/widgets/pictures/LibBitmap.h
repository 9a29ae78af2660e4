#pragma once

#include "platform/interface/BBitmap.h"
#include "platform/interface/Icons.h"

class BEntry;

/// A bitmap that can be made from raw pixels or show a file's icon.
class LibBitmap : public BBitmap {
public:
    LibBitmap(BRect bounds, color_space space, bool acceptsViews = false, bool contiguous = false)
        : BBitmap(bounds, space, acceptsViews, contiguous) {}
    explicit LibBitmap(const BMessage* archive) : BBitmap(archive) {}
    /// `bits` holds one byte for each pixel, in rows that are padded to four bytes.
    LibBitmap(BRect bounds, const void* bits, color_space space, bool acceptsViews = false,
              bool contiguous = false);

    /// Takes the file's icon. The pixels stay as they are when there is no such file.
    void SetTo(const BNode& node, icon_size size);
    void SetTo(const BEntry& entry, icon_size size);
    void SetTo(const char* path, icon_size size);

    /// A new bitmap of at most `size` pixels a side, which the caller owns; null when nothing would
    /// be left. It is never enlarged, and a strip longer than three to one is cut to its centre.
    /// With `palette` it is dithered into `B_CMAP8`, else it is `B_RGB32`.
    [[nodiscard]] static BBitmap* Thumbnail(const BBitmap* source, int32 size, bool palette);
};
