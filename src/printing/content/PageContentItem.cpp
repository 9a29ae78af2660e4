/*
 * Stores and draws one item of a page in the editor, and gives subclasses shared helpers for menus
 * and labels. The base archive holds the kind and the four cell boundaries, to which a subclass
 * adds its own fields. Draw paints the body, adds the handles if the item is selected, and passes
 * a shortened name to the virtual DrawLabel, so a subclass can move the label without repeating
 * the rest.
 */
#include "printing/content/PageContentItem.h"

#include "foundation/text/LibString.h"
#include "platform/interface/menus/BMenu.h"
#include "platform/interface/menus/BMenuItem.h"
#include "printing/content/PageItemKinds.h"
#include "toolkit/Colors.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr float kHandleRadius = 2;
constexpr float kLabelMargins = 9;

// Archive and Restore both walk this table, so their keys cannot drift apart. The keys are stored
// in templates, and changing one loses that boundary in existing files.
constexpr struct {
    const char* key;
    int32 PageCell::*boundary;
} kBoundaries[] = {
    {"hfrom", &PageCell::hfrom},
    {"hto", &PageCell::hto},
    {"vfrom", &PageCell::vfrom},
    {"vto", &PageCell::vto},
};

LibString Shortened(const char* name, const BView& view, float width) {
    LibString label(name);
    if (view.StringWidth(label) <= width)
        return label;
    // The name is measured without the dots, which are added afterwards. The test on the count
    // ends the loop even when the width is tiny or negative, as it is for an item narrower than
    // the margins.
    while (view.StringWidth(label) > width && label.CharCount() > 1)
        label.CharToIndex(label.CharCount() - 2);
    label += "...";
    return label;
}

} // namespace

void PageContentItem::Archive(BMessage& archive) const {
    archive.AddInt32(kKindKey, m_kind);
    for (const auto& [key, boundary] : kBoundaries)
        archive.AddInt32(key, m_cell.*boundary);
}

void PageContentItem::Restore(const BMessage& archive) {
    m_kind = archive.FindInt32(kKindKey);
    for (const auto& [key, boundary] : kBoundaries)
        m_cell.*boundary = archive.FindInt32(key);
}

const char* PageContentItem::Name() const {
    const PageItemKind* kind = FindPageItemKind(m_kind);
    return kind ? kind->name : "Un-named";
}

void PageContentItem::Draw(BView* view) const {
    // An unknown kind is painted in whatever colour the view has at the time.
    if (const PageItemKind* kind = FindPageItemKind(m_kind))
        view->SetHighColor(kind->color);
    // With a transparent low colour, what lies beneath shows between the dots of the pattern.
    view->SetLowColor(B_TRANSPARENT_COLOR);
    view->FillRect(*this, B_MIXED_COLORS);
    if (m_selected) {
        view->StrokeRect(*this);
        for (int handle = kTopHandle; handle <= kRightHandle; ++handle)
            view->FillRect(HandleRect(handle));
    }
    view->SetHighColor(black_color);
    DrawLabel(view, Shortened(Name(), *view, Width() - kLabelMargins));
}

void PageContentItem::DrawLabel(BView* view, const char* label) const {
    DrawLabelAt(view, label, BPoint(left + 3, top + 10));
}

void PageContentItem::DrawLabelAt(BView* view, const char* label, BPoint start) {
    // The patch is relative to the baseline, 8 above and 2 below, and is moved by whole pixels. A
    // label 30.2 wide at (10.4, 20.6) gets a patch from 9 to 41 across and from 13 to 23 down.
    const BRect patch(-1, -8, std::ceil(view->StringWidth(label)), 2);
    view->EraseRect(patch.OffsetByCopy(std::round(start.x), std::round(start.y)), white_color);
    view->DrawString(label, start);
}

void PageContentItem::PrintToStream() const {
    fprintf(stderr, "hz %" PRId32 "-%" PRId32 ", vt %" PRId32 "-%" PRId32 "\n", m_cell.hfrom,
            m_cell.hto, m_cell.vfrom, m_cell.vto);
}

BRect PageContentItem::HandleRect(int handle) const {
    if (handle < kTopHandle || handle > kRightHandle)
        return {};
    const float x = left + Width() * 0.5f;
    const float y = top + Height() * 0.5f;
    // In the order of the Handle values, since the handle is the index. For an item from (0, 0) to
    // (100, 40) the right handle is centred on (100, 20) and reaches 2 to each side.
    const BPoint centers[] = {{x, top}, {x, bottom}, {left, y}, {right, y}};
    const BPoint center = centers[handle - kTopHandle];
    return BRect(center, center).InsetByCopy(-kHandleRadius, -kHandleRadius);
}

int PageContentItem::HandleSelected(BPoint where) const {
    for (int handle = kTopHandle; handle <= kRightHandle; ++handle) {
        // On a small item the handles can overlap; the first in the order top, bottom, left, right
        // is taken.
        if (HandleRect(handle).Contains(where))
            return handle;
    }
    return kNoHandle;
}

void PageContentItem::AddToggle(BMenu* menu, const char* label, bool on) {
    auto* item = new BMenuItem(label, nullptr);
    menu->AddItem(item);
    item->SetMarked(on);
}

bool PageContentItem::Toggle(const BMenuItem* chosen, const char* label, bool& flag) {
    // Entries are told apart by their text alone, so the label must be the one given to AddToggle.
    if (strcmp(chosen->Label(), label) != 0)
        return false;
    flag = !flag;
    return true;
}
