/*
 * Keeps an outline in two sequences: `m_outline` holds every item, each followed by its
 * descendants, and the base class holds the rows that are shown. A mark in `m_outline` means that
 * the row is also in the base class, so the number of marks before a row is its index there.
 * Adding, removing, expanding and collapsing must therefore change both together. A `fullIndex`
 * counts in the outline, a plain `index` in the shown rows.
 */
#include "platform/interface/lists/BOutlineListView.h"

#include "platform/interface/Theme.h"
#include "platform/interface/lists/RowSequence.h"
#include "platform/support/BList.h"

namespace {

constexpr float kLevelIndent = 10;
constexpr float kLatchWidth = 12;

// The parent is the nearest earlier row of a lower level. With levels 0, 1, 2, 1 the last row's
// parent is the first.
ListRow* ParentOf(const ListRow* row) {
    return row && row->level > 0 ? RowSequence::PreviousUpToLevel(row, row->level - 1) : nullptr;
}

ListRow* FirstChildOf(const ListRow* row) {
    ListRow* next = row ? RowSequence::Next(row) : nullptr;
    return next && next->level > row->level ? next : nullptr;
}

// Without `Changed`, the totals would still count the old mark and shown indexes would be off.
void SetMarked(ListRow* row, bool marked) {
    row->marked = marked;
    RowSequence::Changed(row);
}

} // namespace

// The outline links items by a field of its own, so an item can have a row here and a shown row at
// the same time.
BOutlineListView::BOutlineListView(BRect frame, const char* name, list_view_type type,
                                   uint32 resizingMode, uint32 flags)
    : BListView(frame, name, type, resizingMode, flags),
      m_outline(std::make_unique<RowSequence>(&BListItem::m_outlineRow)) {}

BOutlineListView::~BOutlineListView() = default;

bool BOutlineListView::AddUnder(BListItem* item, BListItem* superitem) {
    if (!superitem)
        return Insert(item, FullListCountItems());
    const ListRow* parent = m_outline->Find(superitem);
    if (!parent || !item || item->m_outlineRow)
        return false;
    // Set before `Insert`, as the new row copies its level from the item.
    item->m_level = parent->level + 1;
    return Insert(item, EndOfBranch(parent));
}

bool BOutlineListView::AddItem(BListItem* item) {
    return Insert(item, FullListCountItems());
}

bool BOutlineListView::AddItem(BListItem* item, int32 fullIndex) {
    return Insert(item, fullIndex);
}

bool BOutlineListView::AddList(BList* items) {
    // Qualified, so that an override of the other `AddList` is not called.
    return BOutlineListView::AddList(items, FullListCountItems());
}

bool BOutlineListView::AddList(BList* items, int32 fullIndex) {
    // Stops at the first item that is refused; those before it stay in the list.
    for (int32 offset = 0; offset < items->CountItems(); ++offset) {
        if (!Insert(static_cast<BListItem*>(items->ItemAt(offset)), fullIndex + offset))
            return false;
    }
    return true;
}

bool BOutlineListView::RemoveItem(BListItem* item) {
    return Remove(FullListIndexOf(item), 1);
}

BListItem* BOutlineListView::RemoveItem(int32 fullIndex) {
    BListItem* item = FullListItemAt(fullIndex);
    Remove(fullIndex, 1);
    return item;
}

bool BOutlineListView::RemoveItems(int32 fullIndex, int32 count) {
    return Remove(fullIndex, count);
}

void BOutlineListView::MakeEmpty() {
    // The outline goes first, so a `SelectionChanged` called by the base class finds the full list
    // empty too.
    m_outline->Clear();
    BListView::MakeEmpty();
}

int32 BOutlineListView::FullListCountItems() const {
    return m_outline->Totals().rows;
}

BListItem* BOutlineListView::FullListItemAt(int32 fullIndex) const {
    const ListRow* row = m_outline->At(fullIndex);
    return row ? row->item : nullptr;
}

int32 BOutlineListView::FullListIndexOf(const BListItem* item) const {
    return RowSequence::IndexOf(m_outline->Find(item));
}

int32 BOutlineListView::FullListCurrentSelection(int32 nth) const {
    return FullListIndexOf(ItemAt(CurrentSelection(nth)));
}

BListItem* BOutlineListView::Superitem(const BListItem* item) const {
    const ListRow* parent = ParentOf(m_outline->Find(item));
    return parent ? parent->item : nullptr;
}

int32 BOutlineListView::CountItemsUnder(const BListItem* superitem, bool oneLevelOnly) const {
    int32 count = 0;
    for (const ListRow* row = FirstUnder(superitem); row; ++count)
        row = NextUnder(superitem, row, oneLevelOnly);
    return count;
}

BListItem* BOutlineListView::ItemUnderAt(const BListItem* superitem, bool oneLevelOnly,
                                         int32 index) const {
    const ListRow* row = index < 0 ? nullptr : FirstUnder(superitem);
    for (; row && index > 0; --index)
        row = NextUnder(superitem, row, oneLevelOnly);
    return row ? row->item : nullptr;
}

void BOutlineListView::Expand(BListItem* item) {
    if (!item)
        return;
    // Set even while the item is hidden, so that its children appear once its ancestors are
    // expanded.
    item->SetExpanded(true);
    const ListRow* branch = m_outline->Find(item);
    if (!branch || !branch->marked)
        return;
    // Steps over what lies under a collapsed row, which stays hidden until that row is expanded
    // itself.
    for (ListRow* row = FirstUnder(item); row; row = NextUnder(item, row, !row->item->IsExpanded()))
        ShowRow(row);
    InvalidateItem(IndexOf(item));
}

void BOutlineListView::Collapse(BListItem* item) {
    if (!item)
        return;
    item->SetExpanded(false);
    const ListRow* branch = m_outline->Find(item);
    if (!branch || !branch->marked)
        return;
    // The shown descendants directly follow the branch. If it is at 2 and six rows are shown
    // before the end of the branch, rows 3 to 5 go.
    const int32 first = IndexOf(item) + 1;
    const int32 count = ShownBefore(EndOfBranch(branch)) - first;
    for (int32 hidden = 0; hidden < count; ++hidden)
        SetMarked(m_outline->Marked(first), false);
    InvalidateItem(first - 1);
    BListView::RemoveItems(first, count);
}

bool BOutlineListView::IsExpanded(int32 fullIndex) const {
    const BListItem* item = FullListItemAt(fullIndex);
    return item && item->IsExpanded();
}

BRect BOutlineListView::LatchFrame(int32 index) const {
    const BListItem* item = ItemAt(index);
    if (!HasChildren(item))
        return {};
    BRect frame = ItemFrame(index);
    frame.left = kLevelIndent * static_cast<float>(item->OutlineLevel());
    // The right edge is part of the frame: at level 2 the latch runs from 20 to 31, which is 12
    // pixels.
    frame.right = frame.left + kLatchWidth - 1;
    return frame;
}

void BOutlineListView::MouseDown(BPoint where) {
    const int32 index = IndexOf(where);
    // A press on the latch does not reach the base class, so it takes no focus and starts no drag.
    if (LatchFrame(index).Contains(where))
        Toggle(ItemAt(index));
    else
        BListView::MouseDown(where);
}

void BOutlineListView::KeyDown(const char* bytes, int32 numBytes) {
    BListItem* item = ItemAt(LeadIndex());
    const bool opens = bytes[0] == B_RIGHT_ARROW;
    if (!item || (!opens && bytes[0] != B_LEFT_ARROW)) {
        BListView::KeyDown(bytes, numBytes);
        return;
    }

    // Right opens a closed branch and moves to the first child of an open one. Left closes an open
    // branch and otherwise moves to the superitem.
    if (HasChildren(item) && item->IsExpanded() != opens)
        Toggle(item);
    else if (const BListItem* next = opens ? ItemUnderAt(item, true, 0) : Superitem(item))
        Select(IndexOf(next));
    ScrollToSelection();
}

void BOutlineListView::DrawItem(BListItem* item, BRect frame, bool complete) {
    if (HasChildren(item)) {
        theme::DrawArrow(this, LatchFrame(IndexOf(item)),
                         item->IsExpanded() ? theme::Direction::Down : theme::Direction::Right);
    }
    // Rows without a latch leave room for one too, so that siblings line up.
    frame.left += kLevelIndent * static_cast<float>(item->OutlineLevel()) + kLatchWidth;
    item->DrawItem(this, frame, complete);
}

bool BOutlineListView::Insert(BListItem* item, int32 fullIndex) {
    if (!item || item->m_outlineRow || item->m_shownRow || fullIndex < 0 ||
        fullIndex > FullListCountItems())
        return false;
    ListRow* row = m_outline->Insert(fullIndex, item);
    const ListRow* parent = ParentOf(row);
    // Only the parent needs a look, as its mark already tells that all its own ancestors are
    // expanded.
    if (!parent || (parent->marked && parent->item->IsExpanded()))
        ShowRow(row);
    // The parent may have just got its first child, and with it a latch.
    if (parent)
        InvalidateItem(IndexOf(parent->item));
    return true;
}

bool BOutlineListView::Remove(int32 fullIndex, int32 count) {
    const ListRow* first = m_outline->At(fullIndex);
    if (!first || count < 0)
        return false;
    // Looked up now, because `first` is gone once the rows are removed.
    if (const ListRow* parent = ParentOf(first))
        InvalidateItem(IndexOf(parent->item));

    int32 end = fullIndex;
    // Grows by whole branches until `count` rows are covered: with levels 0, 1, 1, 0, removing one
    // or two rows from index 0 takes three.
    while (end - fullIndex < count && end < FullListCountItems())
        end = EndOfBranch(m_outline->At(end));
    // Counted while the rows still carry their marks.
    const int32 firstShown = ShownBefore(fullIndex);
    const int32 shownCount = ShownBefore(end) - firstShown;
    while (end > fullIndex)
        m_outline->Remove(m_outline->At(--end));
    BListView::RemoveItems(firstShown, shownCount);
    return true;
}

void BOutlineListView::ShowRow(ListRow* row) {
    if (!row->marked && BListView::AddItem(row->item, RowSequence::Before(row).marks))
        SetMarked(row, true);
}

// One past the last descendant: with levels 0, 1, 2, 1, 0 the branch of row 1 ends at 3 and that
// of row 0 at 4.
int32 BOutlineListView::EndOfBranch(const ListRow* row) const {
    const ListRow* next = RowSequence::NextUpToLevel(row, row->level);
    return next ? RowSequence::IndexOf(next) : FullListCountItems();
}

// An index at the end has no row, and then all shown rows lie before it.
int32 BOutlineListView::ShownBefore(int32 fullIndex) const {
    const ListRow* row = m_outline->At(fullIndex);
    return (row ? RowSequence::Before(row) : m_outline->Totals()).marks;
}

bool BOutlineListView::HasChildren(const BListItem* item) const {
    return FirstChildOf(m_outline->Find(item)) != nullptr;
}

ListRow* BOutlineListView::FirstUnder(const BListItem* superitem) const {
    return superitem ? FirstChildOf(m_outline->Find(superitem)) : m_outline->At(0);
}

// Ends at the first row that is not deeper than `superitem`; with none given, it runs to the end
// of the outline.
ListRow* BOutlineListView::NextUnder(const BListItem* superitem, const ListRow* row,
                                     bool skipDescendants) {
    ListRow* next =
        skipDescendants ? RowSequence::NextUpToLevel(row, row->level) : RowSequence::Next(row);
    return next && (!superitem || next->level > superitem->OutlineLevel()) ? next : nullptr;
}

void BOutlineListView::Toggle(BListItem* item) {
    if (!item->IsExpanded()) {
        Expand(item);
        return;
    }
    // A selection that is about to be hidden moves up to the branch.
    const int32 selected = FullListCurrentSelection();
    // Must come before `Collapse`, while the selected row is still shown. With nothing selected
    // the index is -1, which never lies inside the branch.
    if (selected > FullListIndexOf(item) && selected < EndOfBranch(m_outline->Find(item)))
        Select(IndexOf(item));
    Collapse(item);
}
