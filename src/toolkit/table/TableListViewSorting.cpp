#include <algorithm>
#include <cstring>
#include <utility>

#include "toolkit/table/TableColumnLabelView.h"
#include "toolkit/table/TableListView.h"

namespace {

/// Turns a comparison's answer into -1, 0 or 1 in the key's direction.
int Directed(const TableColumn& key, int order) {
    order = std::clamp(order, -1, 1);
    return key.SortMode() == TABLE_SORT_DESCENDING ? -order : order;
}

/// The first answer other than 0 that `compare` gives for one of the keys.
int CompareByKeys(const std::vector<TableColumn*>& keys, const auto& compare) {
    for (const TableColumn* key : keys) {
        if (const int order = Directed(*key, compare(*key)))
            return order;
    }
    return 0;
}

} // namespace

void TableListView::SetSortKey(int32 index) {
    TableColumn* column = SortableColumn(index);
    if (index >= 0 && !column)
        return;
    if (!column || column != FirstSortKey()) {
        ClearSortKeys();
        if (column)
            AppendSortKey(column);
    }
    SortingChanged();
}

void TableListView::AddSortKey(int32 index) {
    TableColumn* column = SortableColumn(index);
    if (index >= 0 && !column)
        return;
    if (column && !IsSortKey(column))
        AppendSortKey(column);
    SortingChanged();
}

void TableListView::SetSortMode(int32 index, TableSortMode mode) {
    TableColumn* column = SortableColumn(index);
    if (!column)
        return;
    if (column->SortMode() != mode) {
        column->SetSortMode(mode, false);
        if (mode == TABLE_SORT_NONE)
            std::erase(m_sortKeys, column);
        SortItems();
        m_header->InvalidateColumn(*column);
    }
    SortingChanged();
}

void TableListView::ReverseSortMode(int32 index) {
    constexpr TableSortMode kNext[] = {TABLE_SORT_DESCENDING, TABLE_SORT_NONE,
                                       TABLE_SORT_ASCENDING};
    if (const TableColumn* column = SortableColumn(index))
        SetSortMode(index, kNext[column->SortMode()]);
}

void TableListView::SetSorting(int32 count, const int32* keys, const TableSortMode* modes) {
    SortAfter([&] {
        ClearSortKeys();
        for (int32 rank = 0; rank < count; ++rank) {
            if (rank == 0)
                SetSortKey(keys[rank]);
            else
                AddSortKey(keys[rank]);
            SetSortMode(keys[rank], modes[rank]);
        }
    });
    ColumnChanged(-1, TABLE_CHANGE_SORTING);
    SortingChanged();
}

int32 TableListView::Sorting(int32* keys, TableSortMode* modes) const {
    for (const TableColumn* key : m_sortKeys) {
        *keys++ = key->Index();
        *modes++ = key->SortMode();
    }
    return static_cast<int32>(m_sortKeys.size());
}

bool TableListView::IsSortKey(const TableColumn* column) const {
    return std::ranges::count(m_sortKeys, column) > 0;
}

void TableListView::SortItems() {
    m_sortOwed = m_sortDeferred;
    if (m_sortDeferred)
        return;
    ClearCurrentEdit(true);
    BeginSortItems();
    const TableListItem* selected = GetSelectedAtOccurance(0);
    if (m_hierarchical)
        SortOutline();
    else if (!m_sortKeys.empty())
        SortPlainRows();
    if (selected)
        Select(IndexOf(selected));
    EndSortItems();
}

TableColumn* TableListView::SortableColumn(int32 index) const {
    TableColumn* column = ColumnAt(index);
    return column && column->HasFlag(TABLE_COLUMN_SORTABLE) ? column : nullptr;
}

void TableListView::ClearSortKeys() {
    for (const TableColumn* key : std::exchange(m_sortKeys, {}))
        m_header->InvalidateColumn(*key);
}

void TableListView::AppendSortKey(TableColumn* column) {
    m_sortKeys.push_back(column);
    m_header->InvalidateColumn(*column);
    if (column->SortMode() == TABLE_SORT_NONE)
        SetSortMode(column->Index(), TABLE_SORT_ASCENDING);
    else
        SortItems();
}

void TableListView::SortAfter(const std::function<void()>& changes) {
    const bool nested = std::exchange(m_sortDeferred, true);
    changes();
    m_sortDeferred = nested;
    if (m_sortOwed)
        SortItems();
}

int TableListView::PlainBListSortFunc(BListItem** a, BListItem** b) {
    const auto* first = static_cast<const TableListItem*>(*a);
    const auto* second = static_cast<const TableListItem*>(*b);
    return CompareByKeys(first->m_holder->m_sortKeys,
                         [&](const TableColumn& key) { return key.Compare(first, second); });
}

namespace {

/// A sort value with the first eight bytes of its text in one number that orders as the text does,
/// so that most comparisons read neither text.
struct SortEntry {
    SortEntry(const TableSortValue& value, BListItem* row)
        : text(value.text), number(value.number), row(row) {
        for (int place = 0; place < 8 && text[place] != '\0'; ++place)
            prefix |= uint64(static_cast<unsigned char>(text[place])) << (56 - 8 * place);
    }

    /// -1, 0 or 1, as `TableSortValue::Compare` gives for the two values.
    int Compare(const SortEntry& other) const {
        if (number != other.number)
            return number < other.number ? -1 : 1;
        if (prefix != other.prefix)
            return prefix < other.prefix ? -1 : 1;
        // The same eight bytes: both texts end within them, or both go on.
        if ((prefix & 0xff) == 0)
            return 0;
        return std::clamp(std::strcmp(text + 8, other.text + 8), -1, 1);
    }

    uint64 prefix = 0;
    const char* text;
    int32 number;
    BListItem* row;
};

} // namespace

void TableListView::SortPlainRows() {
    // The first key decides nearly every comparison, so its values are fetched only once.
    const TableColumn& key = *FirstSortKey();
    std::vector<SortEntry> entries;
    entries.reserve(CountItems());
    for (int32 index = 0; TableListItem* row = ItemAt(index); ++index)
        entries.emplace_back(key.SortValue(row), row);

    const bool moreKeys = m_sortKeys.size() > 1;
    std::stable_sort(entries.begin(), entries.end(), [&](const SortEntry& a, const SortEntry& b) {
        const int order = Directed(key, a.Compare(b));
        if (order != 0 || !moreKeys)
            return order < 0;
        BListItem* first = a.row;
        BListItem* second = b.row;
        return PlainBListSortFunc(&first, &second) < 0;
    });

    std::vector<BListItem*> sorted(entries.size());
    std::ranges::transform(entries, sorted.begin(), &SortEntry::row);
    ReorderItems(sorted.data(), static_cast<int32>(sorted.size()));
}

void TableListView::SortOutline() {
    if (!m_sortFunction)
        return;
    Rows sorted;
    SortFullListSegment(0, FullListCountItems(), sorted);
    m_fullList = std::move(sorted);

    std::vector<BListItem*> shown(m_fullList.begin(), m_fullList.end());
    std::erase_if(shown, [this](const BListItem* row) { return !HasItem(row); });
    ReorderItems(shown.data(), static_cast<int32>(shown.size()));
}

void TableListView::SortFullListSegment(int32 start, int32 end, Rows& sorted) const {
    for (const int32 sibling : SortItemsInThisLevel(start, end)) {
        sorted.push_back(m_fullList[sibling]);
        SortFullListSegment(sibling + 1, EndOfSubtree(sibling), sorted);
    }
}

/// The indexes of the segment's topmost rows, in sorted order.
std::vector<int32> TableListView::SortItemsInThisLevel(int32 start, int32 end) const {
    std::vector<int32> siblings;
    for (int32 index = start; index < end; index = EndOfSubtree(index))
        siblings.push_back(index);
    std::ranges::stable_sort(siblings, [this](int32 a, int32 b) {
        const auto compare = [&](const TableColumn& key) {
            return m_sortFunction(m_fullList[a], m_fullList[b], key.Index());
        };
        return CompareByKeys(m_sortKeys, compare) < 0;
    });
    return siblings;
}
