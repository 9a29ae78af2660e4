#include "toolkit/table/RowsByUid.h"

#include <algorithm>
#include <bit>
#include <utility>

size_t RowsByUid::IndexOf(int32 uid) const {
    if (m_count == 0)
        return m_slots.size();
    for (size_t index = Home(uid);; index = (index + 1) & Mask()) {
        const Slot& slot = m_slots[index];
        if (!slot.row)
            return m_slots.size();
        if (slot.uid == uid)
            return index;
    }
}

void RowsByUid::Insert(int32 uid, TableListItem* row) {
    if (IndexOf(uid) < m_slots.size()) {
        m_more.emplace(uid, row);
        return;
    }
    if (5 * (m_count + 1) > 4 * m_slots.size())
        Grow();
    Place({uid, row});
    ++m_count;
}

void RowsByUid::Erase(int32 uid, const TableListItem* row) {
    const size_t index = IndexOf(uid);
    if (index == m_slots.size())
        return;
    Slot& slot = m_slots[index];
    if (slot.row != row) {
        auto entry = m_more.equal_range(uid).first;
        while (entry->second != row)
            ++entry;
        m_more.erase(entry);
        return;
    }
    // Another row with the uid takes the slot.
    if (const auto other = m_more.find(uid); other != m_more.end()) {
        slot.row = other->second;
        m_more.erase(other);
        return;
    }
    EmptySlot(index);
    --m_count;
}

void RowsByUid::Clear() {
    m_slots = {};
    m_shift = 32;
    m_count = 0;
    m_more.clear();
}

void RowsByUid::Grow() {
    const size_t size = std::max<size_t>(16, 2 * m_slots.size());
    const std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(size));
    m_shift = 32 - std::countr_zero(size);
    for (const Slot& slot : old) {
        if (slot.row)
            Place(slot);
    }
}

void RowsByUid::Place(const Slot& slot) {
    size_t index = Home(slot.uid);
    while (m_slots[index].row)
        index = (index + 1) & Mask();
    m_slots[index] = slot;
}

// Each later slot of the run moves back into the hole unless that would put it before its home.
void RowsByUid::EmptySlot(size_t hole) {
    for (size_t next = (hole + 1) & Mask(); m_slots[next].row; next = (next + 1) & Mask()) {
        const size_t fromHome = (next - Home(m_slots[next].uid)) & Mask();
        const size_t fromHole = (next - hole) & Mask();
        if (fromHome >= fromHole) {
            m_slots[hole] = m_slots[next];
            hole = next;
        }
    }
    m_slots[hole] = {};
}
