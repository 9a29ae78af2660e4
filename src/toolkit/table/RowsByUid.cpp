#include "toolkit/table/RowsByUid.h"

void RowsByUid::Insert(int32 uid, TableListItem* row) {
    if (!m_first.Add(static_cast<uint32>(uid), row))
        m_more.emplace(uid, row);
}

void RowsByUid::Erase(int32 uid, const TableListItem* row) {
    TableListItem** first = m_first.Find(static_cast<uint32>(uid));
    if (!first)
        return;
    if (*first != row) {
        auto entry = m_more.equal_range(uid).first;
        while (entry->second != row)
            ++entry;
        m_more.erase(entry);
        return;
    }
    // Another row with the uid takes the slot.
    if (const auto other = m_more.find(uid); other != m_more.end()) {
        *first = other->second;
        m_more.erase(other);
        return;
    }
    m_first.Erase(static_cast<uint32>(uid));
}

void RowsByUid::Clear() {
    m_first.Clear();
    m_more.clear();
}
