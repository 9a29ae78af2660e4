/*
 * Keeps the tree of a hierarchical table as a flat list, m_fullList, in which a row's descendants
 * follow it directly with higher outline levels. The list view holds just the rows that are shown,
 * those with no collapsed row above them in the tree. Expand and Collapse change only the shown
 * rows, while inserting, removing and moving keep both lists in step. Parents and subtree ends are
 * not stored but found by scanning levels.
 */
#include <algorithm>

#include "toolkit/table/TableListView.h"

namespace {

/// A row that was deleted while it was listed leaves a null, which belongs to the row above it.
uint32 LevelOf(const TableListItem* row) {
    return row ? row->OutlineLevel() : UINT32_MAX;
}

} // namespace

// Makes the row the last child of parent. The level has to be set before the insertion, which
// finds the parent by it.
bool TableListView::AddUnder(TableListItem* row, TableListItem* parent) {
    const int32 index = FullListIndexOf(parent);
    if (index < 0 || !row || !row->IsFreeFor(*this))
        return false;
    row->SetOutlineLevel(parent->OutlineLevel() + 1);
    return AddItemPrivate(row, EndOfSubtree(index));
}

bool TableListView::InsertIntoOutline(TableListItem* row, int32 index) {
    if (index < 0 || index > FullListCountItems())
        return false;
    // The parent is the nearest row above with a lower level; a row of level 0 has none and is
    // always shown. Under a collapsed or unshown parent the row goes into m_fullList only.
    const TableListItem* parent = FullListItemAt(PreviousBelowLevel(index, row->OutlineLevel()));
    if (!parent || (parent->IsExpanded() && HasItem(parent))) {
        int32 shownAbove = -1;
        for (int32 above = index - 1; above >= 0 && shownAbove < 0; --above)
            shownAbove = IndexOf(m_fullList[above]);
        // The list view comes first, so that if it refuses, m_fullList is still unchanged.
        if (!BListView::AddItem(row, shownAbove + 1))
            return false;
    }
    m_fullList.insert(m_fullList.begin() + index, row);
    return true;
}

void TableListView::RemoveFromOutline(int32 index, int32 count) {
    const auto first = m_fullList.begin() + index;
    uint32 lowest = UINT32_MAX;
    for (int32 offset = 0; offset < count; ++offset)
        lowest = std::min(lowest, LevelOf(first[offset]));
    // Descendants of the removed rows go with them. In levels 0 1 2 1 2 0, removing 2 rows from
    // index 2 has a lowest level of 1, so the end moves on to index 5 and the row at 4 goes too.
    const auto end = m_fullList.begin() + NextUpToLevel(index + count - 1, lowest);

    const Rows removed(first, end);
    m_fullList.erase(first, end);
    for (TableListItem* row : removed) {
        Release(row);
        BListView::RemoveItem(row);
    }
    // The places that deleted rows left behind can no longer be told apart, so all of them go.
    if (std::ranges::count(removed, nullptr) == 0)
        return;
    // Goes backwards, so that a removal does not shift the places still to be looked at.
    for (int32 shown = CountItems() - 1; shown >= 0; --shown) {
        if (!ItemAt(shown))
            BListView::RemoveItems(shown, 1);
    }
}

void TableListView::Expand(TableListItem* row) {
    if (!SetRowExpanded(row, true))
        return;
    int32 shown = IndexOf(row);
    const int32 start = FullListIndexOf(row);
    const int32 end = EndOfSubtree(start);
    for (int32 index = start + 1; index < end;) {
        TableListItem* below = m_fullList[index];
        if (BListView::AddItem(below, shown + 1))
            ++shown;
        // Below a collapsed row the whole subtree is skipped: with A collapsed over a1, followed
        // by its sibling B, A and B are added and a1 stays hidden.
        index = !below || below->IsExpanded() ? index + 1 : EndOfSubtree(index);
    }
    PlaceEditView();
}

void TableListView::Collapse(TableListItem* row) {
    if (!SetRowExpanded(row, false))
        return;
    // The edited row may be among those about to leave the list view.
    ClearCurrentEdit(true);
    const int32 first = IndexOf(row) + 1;
    int32 end = first;
    while (end < CountItems() && LevelOf(ItemAt(end)) > row->OutlineLevel())
        ++end;
    // The rows stay in m_fullList with their own expanded state, so the next Expand brings back
    // the same picture.
    BListView::RemoveItems(first, end - first);
}

/// True when the shown rows have to follow.
bool TableListView::SetRowExpanded(TableListItem* row, bool expanded) {
    row->SetSuperItem(true);
    InvalidateItem(IndexOf(row));
    if (row->IsExpanded() == expanded)
        return false;
    // The state is kept even for a row that is not shown; it counts once an Expand further up
    // reaches the row.
    row->SetExpanded(expanded);
    return m_hierarchical && HasItem(row);
}

bool TableListView::MoveRow(int32 from, int32 to) {
    TableListItem* row = ItemAt(from);
    const TableListItem* target = ItemAt(to);
    if (!row || !target || row == target)
        return false;
    if (m_hierarchical) {
        // Any other move would give some row another parent.
        if (Superitem(row) != Superitem(target) || FullListNumberOfSubitems(row) > 0 ||
            FullListNumberOfSubitems(target) > 0)
            return false;
        // Taken before the row is erased, so the row ends up where the target was. In a b c,
        // moving a onto c gives place 2 and b c a; moving c onto a gives place 0 and c a b.
        const int32 place = FullListIndexOf(target);
        std::erase(m_fullList, row);
        m_fullList.insert(m_fullList.begin() + place, row);
    }
    return MoveItem(from, to);
}

bool TableListView::IsExpanded(int32 fullListIndex) const {
    const TableListItem* row = FullListItemAt(fullListIndex);
    return row && row->IsExpanded();
}

TableListItem* TableListView::Superitem(const TableListItem* row) const {
    return FullListItemAt(PreviousBelowLevel(FullListIndexOf(row), LevelOf(row)));
}

// Counts descendants of all depths, not just children.
int32 TableListView::FullListNumberOfSubitems(const TableListItem* row) const {
    const int32 index = FullListIndexOf(row);
    return index < 0 ? 0 : EndOfSubtree(index) - index - 1;
}

TableListItem* TableListView::FullListItemAt(int32 index) const {
    return index >= 0 && index < FullListCountItems() ? m_fullList[index] : nullptr;
}

int32 TableListView::FullListIndexOf(const TableListItem* row) const {
    // From the end, where the parent of the row being added usually is.
    int32 index = row ? FullListCountItems() - 1 : -1;
    while (index >= 0 && m_fullList[index] != row)
        --index;
    return index;
}

int32 TableListView::FullListCurrentSelection(int32 nth) const {
    return FullListIndexOf(GetSelectedAtOccurance(nth));
}

// Works on a copy, so the function may change m_fullList, and stops at the first call that returns
// true.
bool TableListView::FullListDoForEach(bool (*function)(TableListItem*)) {
    return std::ranges::any_of(Rows(m_fullList), function);
}

bool TableListView::FullListDoForEach(bool (*function)(TableListItem*, void*), void* argument) {
    return std::ranges::any_of(Rows(m_fullList),
                               [&](TableListItem* row) { return function(row, argument); });
}

int32 TableListView::NextUpToLevel(int32 index, uint32 level) const {
    do
        ++index;
    while (index < FullListCountItems() && LevelOf(m_fullList[index]) > level);
    return index;
}

// Nothing is below level 0, so that case ends at once with -1.
int32 TableListView::PreviousBelowLevel(int32 index, uint32 level) const {
    while (level > 0 && --index >= 0) {
        if (LevelOf(m_fullList[index]) < level)
            return index;
    }
    return -1;
}

// The index must be valid. The result is one past the last descendant, or index + 1 for a row
// without any.
int32 TableListView::EndOfSubtree(int32 index) const {
    return NextUpToLevel(index, LevelOf(m_fullList[index]));
}

float TableListView::Indent(const TableListItem& row) const {
    return static_cast<float>(row.OutlineLevel()) * static_cast<float>(m_stagger);
}
