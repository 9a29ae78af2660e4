/*
 * Adds, removes, deletes and looks up rows while keeping three records in step: the list view's
 * shown rows, m_fullList in a hierarchical table, and m_rowsByUid with the held rows, where
 * several may share a uid. Additions end in AddItemPrivate or the batch path of AddListPrivate,
 * and removals pass through RemoveItems, which leaves the rows undeleted. An index counts in
 * m_fullList when the table is hierarchical and in the list view otherwise.
 */
#include <algorithm>

#include "platform/support/BList.h"
#include "toolkit/table/TableListView.h"

bool TableListView::AddItem(TableListItem* row) {
    return AddItemPrivate(row, CountHeldRows());
}

bool TableListView::AddItem(TableListItem* row, int32 index) {
    return AddItemPrivate(row, index);
}

// Items of another class are refused, which the plain cast in ItemAt relies on.
bool TableListView::AddItem(BListItem* item) {
    auto* row = dynamic_cast<TableListItem*>(item);
    return row && AddItem(row);
}

bool TableListView::AddItem(BListItem* item, int32 index) {
    auto* row = dynamic_cast<TableListItem*>(item);
    return row && AddItem(row, index);
}

bool TableListView::AddList(BList* rows) {
    return AddListPrivate(rows, CountHeldRows());
}

bool TableListView::AddList(BList* rows, int32 index) {
    return AddListPrivate(rows, index);
}

// The list's pointers are cast without a check, so they must point to TableListItem objects.
bool TableListView::AddListPrivate(BList* rows, int32 index) {
    const auto isFree = [this](void* row) {
        return row && static_cast<TableListItem*>(row)->IsFreeFor(*this);
    };
    if (m_hierarchical || !std::ranges::all_of(*rows, isFree)) {
        // Goes row by row when an outline needs a place for each, or when some row is null or not
        // free. It stops at the first failure, and the rows added before that stay.
        return std::ranges::all_of(*rows, [&](void* row) {
            return AddItemPrivate(static_cast<TableListItem*>(row), index++);
        });
    }

    // In one step, so that the scroll range changes once.
    const int32 before = CountItems();
    m_rowsByUid.Reserve(m_rowsByUid.Size() + rows->CountItems());
    const bool complete = BListView::AddList(rows, index);
    // Registers as many rows as the list view has gained, so a partial add does not mark the
    // others as held.
    for (int32 offset = 0; offset < CountItems() - before; ++offset) {
        auto* row = static_cast<TableListItem*>(rows->ItemAt(offset));
        row->m_held = true;
        m_rowsByUid.Insert(row->Uid(), row);
    }
    PlaceEditView();
    return complete;
}

bool TableListView::AddItemPrivate(TableListItem* row, int32 index) {
    if (!row || !row->IsFreeFor(*this))
        return false;
    if (!(m_hierarchical ? InsertIntoOutline(row, index) : BListView::AddItem(row, index)))
        return false;
    // Marked and registered only after a list has accepted the row, so a refused row remains as it
    // was.
    row->m_held = true;
    m_rowsByUid.Insert(row->Uid(), row);
    PlaceEditView();
    return true;
}

bool TableListView::RemoveItem(TableListItem* row) {
    return RemoveItems(m_hierarchical ? FullListIndexOf(row) : IndexOf(row), 1);
}

bool TableListView::RemoveItem(BListItem* item) {
    auto* row = dynamic_cast<TableListItem*>(item);
    return row && RemoveItem(row);
}

// The row is handed back undeleted. In an outline its descendants are taken out with it.
TableListItem* TableListView::RemoveItem(int32 index) {
    TableListItem* row = HeldRowAt(index);
    RemoveItems(index, 1);
    return row;
}

bool TableListView::RemoveItems(int32 index, int32 count) {
    if (index < 0 || index >= CountHeldRows() || count < 0)
        return false;
    ClearCurrentEdit(true);
    // Cuts the range at the end: with 5 rows, index 3 and count 10 remove 2.
    count = std::min(count, CountHeldRows() - index);
    if (m_hierarchical) {
        RemoveFromOutline(index, count);
        return true;
    }
    // Has to run before the rows leave the list view, since ItemAt finds them there.
    for (int32 offset = 0; offset < count; ++offset)
        Release(ItemAt(index + offset));
    return BListView::RemoveItems(index, count);
}

// Lets go of the rows without deleting them.
void TableListView::MakeEmptyPrivate() {
    ClearCurrentEdit(true);
    m_rowsByUid.ForEach([](int32, TableListItem* row) { row->m_held = false; });
    m_rowsByUid.Clear();
    m_fullList.clear();
    BListView::MakeEmpty();
}

bool TableListView::DeleteItem(TableListItem* row) {
    if (!row || !row->m_held || row->m_owner != this)
        return false;
    Rows doomed = {row};
    // The subtree is noted before the removal, after which its extent could no longer be read from
    // m_fullList. In a flat table the row is not found there and goes alone.
    if (const int32 index = FullListIndexOf(row); index >= 0)
        doomed.assign(m_fullList.begin() + index, m_fullList.begin() + EndOfSubtree(index));
    if (!RemoveItem(row))
        return false;
    for (TableListItem* removed : doomed)
        delete removed;
    return true;
}

void TableListView::RemoveCurrentSelection() {
    DeleteItem(GetSelectedAtOccurance(0));
}

void TableListView::DeleteAllItems() {
    std::vector<std::unique_ptr<TableListItem>> doomed;
    doomed.reserve(m_rowsByUid.Size());
    // The uid table also covers rows under collapsed parents, which the list view would miss.
    m_rowsByUid.ForEach([&](int32, TableListItem* row) { doomed.emplace_back(row); });
    // Freed in the hash table's order, they would scatter the next rows all over the heap.
    std::ranges::sort(doomed);
    // The table drops its pointers first; the rows are freed when doomed goes out of scope.
    MakeEmptyPrivate();
}

TableListItem* TableListView::HeldRowAt(int32 index) const {
    return m_hierarchical ? FullListItemAt(index) : ItemAt(index);
}

void TableListView::Release(TableListItem* row) {
    if (!row)
        return;
    row->m_held = false;
    // The row is passed along with the uid because other rows may share that uid.
    m_rowsByUid.Erase(row->Uid(), row);
}

// Like the list view, the table keeps the row's place, so that its owner can delete row after row
// by index and then empty it.
void TableListView::ForgetDeletedRow(TableListItem* row) {
    // The editor closes without storing its value, since the row is going away.
    if (row == m_editRow)
        CloseEditView();
    Release(row);
    if (const int32 index = FullListIndexOf(row); index >= 0)
        m_fullList[index] = nullptr;
}

TableListItem* TableListView::ItemAt(int32 index) const {
    return static_cast<TableListItem*>(BListView::ItemAt(index));
}

// Among rows that share the uid, the topmost shown one wins: at places 4 and 2, the row at 2 is
// returned. SelectByUid picks the last one instead.
TableListItem* TableListView::ItemAtUid(int32 uid) const {
    TableListItem* first = nullptr;
    m_rowsByUid.ForEachWith(uid, [&](TableListItem* row) {
        if ((!m_hierarchical || HasItem(row)) && (!first || IndexOf(row) < IndexOf(first)))
            first = row;
    });
    return first;
}

// Counting starts at 0, so an empty table gives 1, and uids 3 and 8 give 9.
int32 TableListView::NextUid() const {
    int32 largest = 0;
    m_rowsByUid.ForEach([&](int32 uid, const TableListItem* row) {
        if (uid > largest && HasItem(row))
            largest = uid;
    });
    return largest + 1;
}

void TableListView::SelectByUid(int32 uid) {
    // Each row with the uid would replace the one before it in the selection.
    int32 last = -1;
    m_rowsByUid.ForEachWith(uid, [&](TableListItem* row) { last = std::max(last, IndexOf(row)); });
    // Stays -1 when no row with the uid is shown, and the selection is then left alone.
    if (last >= 0)
        Select(last);
}

void TableListView::SelectAll() {
    if (ListType() == B_MULTIPLE_SELECTION_LIST)
        Select(0, CountItems() - 1);
}

int32 TableListView::CurrentSelectionUid() const {
    const TableListItem* row = GetSelectedAtOccurance(0);
    return row ? row->Uid() : -1;
}
