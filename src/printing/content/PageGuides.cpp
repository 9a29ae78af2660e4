#include "printing/content/PageGuides.h"

#include "platform/app/BMessage.h"

namespace {

constexpr char kHorizontalKey[] = "horz_guide";
constexpr char kVerticalKey[] = "vert_guide";

float BoundaryAt(const PageGuides::Bars& bars, int32 boundary, float start, float end) {
    if (boundary <= 0)
        return start;
    if (boundary >= PageCell::kFarEdge)
        return end;
    return start + bars[boundary - 1] * (end - start);
}

/// A damaged file must not put a bar off the page, or make the bars unsortable.
float ReadBar(const BMessage& layout, const char* key, int32 index) {
    const float position = layout.FindFloat(key, index);
    return position >= 0 && position < PageGuides::kFree ? position : PageGuides::kFree;
}

} // namespace

void PageGuides::Archive(BMessage& layout) const {
    for (int32 index = 0; index < kCount; ++index) {
        layout.AddFloat(kHorizontalKey, horizontal[index]);
        layout.AddFloat(kVerticalKey, vertical[index]);
    }
}

void PageGuides::Restore(const BMessage& layout) {
    for (int32 index = 0; index < kCount; ++index) {
        horizontal[index] = ReadBar(layout, kHorizontalKey, index);
        vertical[index] = ReadBar(layout, kVerticalKey, index);
    }
}

BRect PageGuides::CellRect(const PageCell& cell, BRect area) const {
    return {BoundaryAt(vertical, cell.vfrom, area.left, area.right),
            BoundaryAt(horizontal, cell.hfrom, area.top, area.bottom),
            BoundaryAt(vertical, cell.vto, area.left, area.right),
            BoundaryAt(horizontal, cell.hto, area.top, area.bottom)};
}
