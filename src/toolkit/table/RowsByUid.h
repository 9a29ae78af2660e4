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
    void Insert(int32 uid, TableListItem* row);
    /// The row must be in the index.
    void Erase(int32 uid, const TableListItem* row);
    void Clear();
    size_t Size() const { return m_count + m_more.size(); }

    /// Calls `visit(row)` for each row with the uid.
    template <typename Visit>
    void ForEachWith(int32 uid, Visit visit) const {
        const size_t index = IndexOf(uid);
        if (index == m_slots.size())
            return;
        visit(m_slots[index].row);
        if (!m_more.empty()) {
            for (auto [entry, end] = m_more.equal_range(uid); entry != end; ++entry)
                visit(entry->second);
        }
    }

    /// Calls `visit(uid, row)` for each row, in no order.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (const Slot& slot : m_slots) {
            if (slot.row)
                visit(slot.uid, slot.row);
        }
        for (const auto& [uid, row] : m_more)
            visit(uid, row);
    }

private:
    struct Slot {
        int32 uid = 0;
        TableListItem* row = nullptr; ///< None in an empty slot.
    };

    size_t Home(int32 uid) const { return (static_cast<uint32>(uid) * 0x9e3779b9u) >> m_shift; }
    size_t Mask() const { return m_slots.size() - 1; }
    /// The size when there is none.
    size_t IndexOf(int32 uid) const;
    void Grow();
    void Place(const Slot& slot);
    void EmptySlot(size_t hole);

    /// A power of two of them, at most four fifths full: uids are mostly consecutive, which the
    /// hash spreads evenly, and a long table has a slot for each row.
    std::vector<Slot> m_slots;
    int m_shift = 32;
    size_t m_count = 0;
    std::unordered_multimap<int32, TableListItem*> m_more;
};
