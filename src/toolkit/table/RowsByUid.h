#pragma once

#include <unordered_map>

#include "foundation/OpenTable.h"
#include "platform/support/Types.h"

class TableListItem;

/// The rows of a table by their uids. Each uid's first row lies in one open table, so that finding
/// a row reads one slot however many rows there are; further rows with the same uid, which few
/// tables have, are kept beside it.
class RowsByUid {
public:
    void Insert(int32 uid, TableListItem* row);
    /// The row must be in the index.
    void Erase(int32 uid, const TableListItem* row);
    void Clear();
    size_t Size() const { return m_first.Size() + m_more.size(); }

    /// Calls `visit(row)` for each row with the uid.
    template <typename Visit>
    void ForEachWith(int32 uid, Visit visit) const {
        TableListItem* const* first = m_first.Find(static_cast<uint32>(uid));
        if (!first)
            return;
        visit(*first);
        if (!m_more.empty()) {
            for (auto [entry, end] = m_more.equal_range(uid); entry != end; ++entry)
                visit(entry->second);
        }
    }

    /// Calls `visit(uid, row)` for each row, in no order.
    template <typename Visit>
    void ForEach(Visit visit) const {
        m_first.ForEach(
            [&](uint32 uid, TableListItem* row) { visit(static_cast<int32>(uid), row); });
        for (const auto& [uid, row] : m_more)
            visit(uid, row);
    }

private:
    /// Uids are mostly consecutive, which the table spreads evenly, and a long table has a slot for
    /// each row.
    OpenTable<uint32, TableListItem*> m_first;
    std::unordered_multimap<int32, TableListItem*> m_more;
};
