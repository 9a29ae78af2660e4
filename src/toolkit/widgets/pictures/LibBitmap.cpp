/*
 * Fills a bitmap from raw pixels or from a file's icon. The path and entry forms of SetTo build a
 * BNode and pass it to the node form.
 */
#include "toolkit/widgets/pictures/LibBitmap.h"

#include "platform/storage/BEntry.h"
#include "platform/storage/BNode.h"

LibBitmap::LibBitmap(BRect bounds, const void* bits, color_space space, bool acceptsViews,
                     bool contiguous)
    : BBitmap(bounds, space, acceptsViews, contiguous) {
    // Rounds the row up to a multiple of four: 10 pixels take 12 bytes.
    const int32 paddedWidth = (bounds.IntegerWidth() + 1 + 3) / 4 * 4;
    SetBits(bits, paddedWidth * (bounds.IntegerHeight() + 1), 0, space);
}

void LibBitmap::SetTo(const BNode& node, icon_size size) {
    GetFileIcon(node, this, size);
}

void LibBitmap::SetTo(const BEntry& entry, icon_size size) {
    SetTo(BNode(&entry), size);
}

void LibBitmap::SetTo(const char* path, icon_size size) {
    SetTo(BNode(path), size);
}
