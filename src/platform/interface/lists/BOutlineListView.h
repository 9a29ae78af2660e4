#pragma once

#include "platform/interface/lists/BListView.h"

/// A list whose items nest. The full list holds every item, each followed by its descendants; the
/// rows of the `BListView` are those whose ancestors are all expanded.
class BOutlineListView : public BListView {
public:
    BOutlineListView(BRect frame, const char* name, list_view_type type = B_SINGLE_SELECTION_LIST,
                     uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
                     uint32 flags = B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE);
    ~BOutlineListView() override;

    /// Adds the item as the last child of `superitem`.
    virtual bool AddUnder(BListItem* item, BListItem* superitem);
    // These count in the full list. An item's descendants are removed with it, and not deleted.
    bool AddItem(BListItem* item) override;
    bool AddItem(BListItem* item, int32 fullIndex) override;
    bool AddList(BList* items) override;
    bool AddList(BList* items, int32 fullIndex) override;
    bool RemoveItem(BListItem* item) override;
    BListItem* RemoveItem(int32 fullIndex) override;
    bool RemoveItems(int32 fullIndex, int32 count) override;
    void MakeEmpty() override;

    int32 FullListCountItems() const;
    BListItem* FullListItemAt(int32 fullIndex) const;
    int32 FullListIndexOf(const BListItem* item) const;
    int32 FullListCurrentSelection(int32 nth = 0) const;

    BListItem* Superitem(const BListItem* item) const;
    /// A null `superitem` stands for the top of the outline.
    int32 CountItemsUnder(const BListItem* superitem, bool oneLevelOnly) const;
    BListItem* ItemUnderAt(const BListItem* superitem, bool oneLevelOnly, int32 index) const;

    void Expand(BListItem* item);
    void Collapse(BListItem* item);
    bool IsExpanded(int32 fullIndex) const;

    /// The triangle that expands and collapses a shown row.
    BRect LatchFrame(int32 index) const;

    void MouseDown(BPoint where) override;
    void KeyDown(const char* bytes, int32 numBytes) override;

protected:
    void DrawItem(BListItem* item, BRect frame, bool complete = false) override;

private:
    bool Insert(BListItem* item, int32 fullIndex);
    bool Remove(int32 fullIndex, int32 count);
    void ShowRow(ListRow* row);
    int32 EndOfBranch(const ListRow* row) const;
    int32 ShownBefore(int32 fullIndex) const;
    bool HasChildren(const BListItem* item) const;
    ListRow* FirstUnder(const BListItem* superitem) const;
    static ListRow* NextUnder(const BListItem* superitem, const ListRow* row, bool skipDescendants);
    void Toggle(BListItem* item);

    /// A row is marked while it is shown.
    std::unique_ptr<RowSequence> m_outline;
};
