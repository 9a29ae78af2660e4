#pragma once

#include "foundation/LinkList.h"
#include "printing/content/PageContentItem.h"

/// The items of one page. Where two overlap, the earlier one counts.
class PageContentItemList : public LinkList<PageContentItem> {
public:
    PageContentItemList() = default;
    PageContentItemList(const PageContentItemList&) = delete;
    PageContentItemList& operator=(const PageContentItemList&) = delete;

    void Archive(BMessage& layout) const;
    /// Every item that results has a valid cell and is of the class that its `Kind` names.
    void Restore(const BMessage& layout);

    void Draw(BView* view) const;
    /// The first item whose rectangle, inset by `amount`, contains the point.
    PageContentItem* Find(BPoint where, float amount) const;
    /// Deletes this very item.
    void Delete(const PageContentItem* item);
};
