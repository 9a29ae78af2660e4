#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/interface/text/Collation.h"
#include "platform/support/Heap.h"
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

int32 TableListView::SortedIndexOf(const TableListItem* row) const {
    int32 low = 0;
    int32 high = CountItems();
    if (m_hierarchical || m_sortKeys.empty())
        return high;
    while (low < high) {
        const int32 middle = low + (high - low) / 2;
        if (CompareRows(row, ItemAt(middle)) < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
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
    return first->m_owner->CompareRows(first, static_cast<const TableListItem*>(*b));
}

int TableListView::CompareRows(const TableListItem* a, const TableListItem* b) const {
    return CompareByKeys(m_sortKeys, [&](const TableColumn& key) { return key.Compare(a, b); });
}

namespace {

/// A cell's sort value with the first eight bytes of its collation key in one number that orders
/// as the key does, so that most comparisons read no key.
struct SortValue {
    /// The offset of a value not yet made.
    static constexpr uint32 kNotMade = UINT32_MAX;

    /// -1, 0 or 1, as the values order.
    int Compare(const SortValue& other, const std::pmr::string& keys) const {
        if (number != other.number)
            return number < other.number ? -1 : 1;
        if (prefix != other.prefix)
            return prefix < other.prefix ? -1 : 1;
        // The same eight bytes: both keys end within them, or both go on. Equal texts share a key.
        if ((prefix & 0xff) == 0 || offset == other.offset)
            return 0;
        const int order = std::strcmp(keys.data() + offset + 8, keys.data() + other.offset + 8);
        return std::clamp(order, -1, 1);
    }

    uint64 prefix = 0;
    /// Of the key in the keys of its column.
    uint32 offset = kNotMade;
    int32 number = 0;
};

/// The sort keys' values of the rows. The first key's are made once each, for the entries that the
/// sort moves; those of the keys after it when a comparison first needs one, since most
/// comparisons never reach them. They live in scratch memory, so that a sort leaves the heap as it
/// found it.
class SortValues {
public:
    SortValues(const std::vector<TableColumn*>& keys, std::span<BListItem* const> rows,
               std::pmr::memory_resource* memory)
        : m_keys(keys), m_rows(rows), m_columns(memory) {
        m_columns.reserve(keys.size());
        for (size_t key = 0; key < keys.size(); ++key)
            m_columns.emplace_back(key == 0 ? 0 : rows.size(), memory);
    }

    /// The first key's value, made now.
    SortValue First(int32 place) { return Made(0, place); }
    /// -1, 0 or 1 for two values of the first key, in its direction.
    int CompareFirst(const SortValue& a, const SortValue& b) const {
        return Directed(*m_keys.front(), a.Compare(b, m_columns.front().keys));
    }
    /// -1, 0 or 1 for the rows at these places, in the directions of the keys after the first.
    int CompareOthers(int32 a, int32 b) {
        for (size_t key = 1; key < m_keys.size(); ++key) {
            const int order = At(key, a).Compare(At(key, b), m_columns[key].keys);
            if (const int directed = Directed(*m_keys[key], order))
                return directed;
        }
        return 0;
    }

private:
    struct Column {
        Column(size_t rows, std::pmr::memory_resource* memory)
            : values(rows, memory), keys(memory), offsets(memory) {}

        /// Made as they are needed; none for the first key.
        std::pmr::vector<SortValue> values;
        /// One after the other, each with its NUL.
        std::pmr::string keys;
        /// Where the key of a text lies that came before. Names, cities and kinds repeat, and a
        /// key costs far more than a look-up; a column whose texts hardly repeat stops looking.
        std::pmr::unordered_map<std::pmr::string, uint32> offsets;
        int32 lookups = 0;
        int32 repeats = 0;
    };

    /// Enough texts to tell whether a column's texts repeat.
    static constexpr int32 kTrialLookups = 1024;

    /// The offset of the key of the text in `m_cell`, which is made when it is new.
    uint32 KeyOffset(Column& column) {
        const bool remembers =
            column.lookups < kTrialLookups || 8 * column.repeats >= column.lookups;
        if (!remembers) {
            if (!column.offsets.empty())
                column.offsets.clear();
            return AppendKey(column);
        }
        ++column.lookups;
        const auto [entry, added] = column.offsets.try_emplace(
            std::pmr::string(m_cell.text, column.offsets.get_allocator()), 0);
        if (added)
            entry->second = AppendKey(column);
        else
            ++column.repeats;
        return entry->second;
    }

    uint32 AppendKey(Column& column) {
        const auto offset = static_cast<uint32>(column.keys.size());
        m_collation.AppendSortKey(m_cell.text, column.keys);
        return offset;
    }

    const SortValue& At(size_t key, int32 place) {
        SortValue& value = m_columns[key].values[place];
        if (value.offset == SortValue::kNotMade)
            value = Made(key, place);
        return value;
    }

    SortValue Made(size_t key, int32 place) {
        Column& column = m_columns[key];
        m_keys[key]->SortValue(static_cast<const TableListItem*>(m_rows[place]), m_cell);
        SortValue value;
        value.offset = KeyOffset(column);
        // Every key ends with its NUL; what follows it belongs to the next.
        for (int byte = 0; byte < 8; ++byte) {
            const auto part = static_cast<unsigned char>(column.keys[value.offset + byte]);
            value.prefix |= uint64{part} << (56 - 8 * byte);
            if (part == 0)
                break;
        }
        value.number = m_cell.number;
        return value;
    }

    const Collation& m_collation = Collation::User();
    const std::vector<TableColumn*>& m_keys;
    std::span<BListItem* const> m_rows;
    std::pmr::vector<Column> m_columns;
    TableSortValue m_cell;
};

/// Merges the sorted runs [first, middle) and [middle, last) in place, the first by way of
/// `aside`, which has room for it. Of equal entries, those of the first run come first.
template <typename Iterator, typename Less>
void MergeRuns(Iterator first, Iterator middle, Iterator last, Iterator aside, Less less) {
    const Iterator asideEnd = std::move(first, middle, aside);
    Iterator left = aside;
    Iterator right = middle;
    Iterator out = first;
    // What is written never passes the second run's next entry, since the first run's entries
    // left aside come before it.
    while (left != asideEnd && right != last) {
        if (less(*right, *left))
            *out++ = std::move(*right++);
        else
            *out++ = std::move(*left++);
    }
    std::move(left, asideEnd, out);
}

/// As `std::stable_sort`, but with its buffer in `memory` rather than on the heap: runs of at most
/// 16 sorted by insertion, then merged in pairs of runs twice as long each time. The runs are of
/// one length, so that the last merge joins halves, and each merge sets aside only its first run:
/// the buffer holds about half the entries.
template <typename Entry, typename Less>
void StableSort(std::pmr::vector<Entry>& entries, std::pmr::memory_resource* memory, Less less) {
    constexpr size_t kLongestRun = 16;
    const size_t size = entries.size();
    size_t run = size;
    while (run > kLongestRun)
        run = (run + 1) / 2;
    const auto at = [&](size_t offset) {
        return entries.begin() + static_cast<std::ptrdiff_t>(std::min(offset, size));
    };
    for (size_t start = 0; start < size; start += run) {
        const auto first = at(start);
        const auto last = at(start + run);
        for (auto next = first + 1; next < last; ++next) {
            Entry entry = std::move(*next);
            auto hole = next;
            for (; hole != first && less(entry, *(hole - 1)); --hole)
                *hole = std::move(*(hole - 1));
            *hole = std::move(entry);
        }
    }
    if (size <= run)
        return;
    size_t widest = run;
    while (2 * widest < size)
        widest *= 2;
    std::pmr::vector<Entry> aside(widest, memory);
    for (size_t width = run; width < size; width *= 2) {
        for (size_t start = 0; start + width < size; start += 2 * width)
            MergeRuns(at(start), at(start + width), at(start + 2 * width), aside.begin(), less);
    }
}

} // namespace

void TableListView::SortPlainRows() {
    ScratchMemory memory;
    std::pmr::vector<BListItem*> rows(CountItems(), &memory);
    for (int32 index = 0; index < CountItems(); ++index)
        rows[index] = ItemAt(index);
    SortValues values(m_sortKeys, rows, &memory);
    // The first key decides nearly every comparison, so its values sort along with the places.
    struct Entry {
        SortValue first;
        int32 place;
    };
    std::pmr::vector<Entry> entries(rows.size(), &memory);
    for (int32 place = 0; place < std::ssize(rows); ++place)
        entries[place] = {values.First(place), place};
    StableSort(entries, &memory, [&](const Entry& a, const Entry& b) {
        if (const int order = values.CompareFirst(a.first, b.first))
            return order < 0;
        return values.CompareOthers(a.place, b.place) < 0;
    });

    std::pmr::vector<BListItem*> sorted(rows.size(), &memory);
    std::ranges::transform(entries, sorted.begin(),
                           [&](const Entry& entry) { return rows[entry.place]; });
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
