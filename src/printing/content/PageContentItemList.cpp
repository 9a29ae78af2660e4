/*
 * Writes the items of a page into its layout message, one nested message each, and rebuilds, draws
 * and looks them up. The nested message's what code holds the kind, which tells Restore which
 * class to create before the item reads its own fields.
 */
#include "printing/content/PageContentItemList.h"

#include "platform/app/BMessage.h"
#include "printing/content/PageItemKinds.h"

namespace {

constexpr char kContentKey[] = "content";

} // namespace

void PageContentItemList::Archive(BMessage& layout) const {
    for (const PageContentItem* item : *this) {
        BMessage content(item->Kind());
        item->Archive(content);
        layout.AddMessage(kContentKey, &content);
    }
}

void PageContentItemList::Restore(const BMessage& layout) {
    Clear();
    BMessage content;
    for (int32 index = 0; layout.FindMessage(kContentKey, index, &content) == B_OK; ++index) {
        const PageItemKind* kind = FindPageItemKind(static_cast<int32>(content.what));
        if (!kind)
            continue;
        // Items are cast by their kind, so a damaged file must not make it differ from the class.
        content.RemoveName(PageContentItem::kKindKey);
        // AddInt32 appends to the values already under a name and FindInt32 reads the first, so
        // the old value has to be gone by now.
        content.AddInt32(PageContentItem::kKindKey, kind->kind);

        std::unique_ptr<PageContentItem> item = kind->create();
        item->Restore(content);
        // A cell from 2 to 2, or one that ends at 7, is dropped and its item deleted; otherwise
        // the list takes ownership.
        if (item->Cell().IsValid())
            Insert(item.release());
    }
}

void PageContentItemList::Draw(BView* view) const {
    for (const PageContentItem* item : *this)
        item->Draw(view);
}

PageContentItem* PageContentItemList::Find(BPoint where, float amount) const {
    for (PageContentItem* item : *this) {
        // A positive amount shrinks the target and a negative one widens it. Where items overlap,
        // the first inserted is found.
        if (item->InsetByCopy(amount, amount).Contains(where))
            return item;
    }
    return nullptr;
}

void PageContentItemList::Delete(const PageContentItem* item) {
    // Compares addresses, not contents. A pointer that is null or not in the list deletes nothing.
    if (FindIf([item](const PageContentItem& candidate) { return &candidate == item; }))
        Remove();
}
