#pragma once

#include <unordered_map>
#include <vector>

#include "platform/support/Types.h"

class TableListItem;

/// The rows of a table by their uids. Each uid's first row lies in one open table, so that finding
/// a row reads one slot however many rows there are; further rows with the same uid, which few
/// tables have, are kept beside it.
class RowsByUid {
public:
    /// `uid` is the row's own.
    void Insert(int32 uid, TableListItem* row);
    /// The row must be in the index.
    void Erase(int32 uid, const TableListItem* row);
    void Clear();
    /// Makes room for this many rows of distinct uids in all, so that adding a long run of rows
    /// leaves no smaller tables behind on the heap.
    void Reserve(size_t rows);
    size_t Size() const { return m_count + m_more.size(); }

    /// Calls `visit(row)` for each row with the uid.
    template <typename Visit>
    void ForEachWith(int32 uid, Visit visit) const {
        TableListItem* first = FindFirst(uid);
        if (!first)
            return;
        visit(first);
        if (!m_more.empty()) {
            for (auto [entry, end] = m_more.equal_range(uid); entry != end; ++entry)
                visit(entry->second);
        }
    }

    /// Calls `visit(uid, row)` for each row, in no order.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (TableListItem* row : m_first) {
            if (row)
                visit(UidOf(row), row);
        }
        for (const auto& [uid, row] : m_more)
            visit(uid, row);
    }

private:
    static int32 UidOf(const TableListItem* row);

    TableListItem* FindFirst(int32 uid) const;
    /// Where the uid's first row is, or the free slot where it would go.
    size_t SlotOf(int32 uid) const;
    size_t Home(int32 uid) const;
    void Grow(size_t size);
    void Place(TableListItem* row);

    /// A power of two of slots, at most four fifths full, found by probing those that follow a
    /// uid's home. A slot holds only the row, which knows its uid: a long table has a slot for each
    /// of its rows. Uids are mostly consecutive, which the multiplier spreads evenly.
    std::vector<TableListItem*> m_first;
    int m_shift = 32;
    size_t m_count = 0;
    std::unordered_multimap<int32, TableListItem*> m_more;
};
