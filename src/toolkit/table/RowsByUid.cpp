#include "toolkit/table/RowsByUid.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "toolkit/table/TableListItem.h"

namespace {

constexpr size_t kFirstSlots = 16;
constexpr uint32 kGoldenRatio = 0x9e3779b9u;

} // namespace

int32 RowsByUid::UidOf(const TableListItem* row) {
    return row->Uid();
}

size_t RowsByUid::Home(int32 uid) const {
    return static_cast<uint32>(static_cast<uint32>(uid) * kGoldenRatio) >> m_shift;
}

size_t RowsByUid::SlotOf(int32 uid) const {
    const size_t mask = m_first.size() - 1;
    size_t index = Home(uid);
    while (m_first[index] && UidOf(m_first[index]) != uid)
        index = (index + 1) & mask;
    return index;
}

TableListItem* RowsByUid::FindFirst(int32 uid) const {
    return m_count == 0 ? nullptr : m_first[SlotOf(uid)];
}

// One probe finds both the uid's first row and the slot for a new one: a long table takes its
// rows one after another.
void RowsByUid::Insert(int32 uid, TableListItem* row) {
    if (m_first.empty())
        Grow(kFirstSlots);
    size_t slot = SlotOf(uid);
    if (m_first[slot]) {
        m_more.emplace(uid, row);
        return;
    }
    if (5 * (m_count + 1) > 4 * m_first.size()) {
        Grow(2 * m_first.size());
        slot = SlotOf(uid);
    }
    m_first[slot] = row;
    ++m_count;
}

void RowsByUid::Erase(int32 uid, const TableListItem* row) {
    if (m_count == 0)
        return;
    size_t hole = SlotOf(uid);
    TableListItem*& first = m_first[hole];
    if (!first)
        return;
    if (first != row) {
        auto entry = m_more.equal_range(uid).first;
        while (entry->second != row)
            ++entry;
        m_more.erase(entry);
        return;
    }
    // Another row with the uid takes the slot.
    if (const auto other = m_more.find(uid); other != m_more.end()) {
        first = other->second;
        m_more.erase(other);
        return;
    }
    // Each later slot of the run moves back into the hole unless that would put it before its
    // home, so that no slot is ever marked as deleted and a search stops at the first free one.
    --m_count;
    const size_t mask = m_first.size() - 1;
    for (size_t next = (hole + 1) & mask; m_first[next]; next = (next + 1) & mask) {
        const size_t fromHome = (next - Home(UidOf(m_first[next]))) & mask;
        const size_t fromHole = (next - hole) & mask;
        if (fromHome >= fromHole) {
            m_first[hole] = m_first[next];
            hole = next;
        }
    }
    m_first[hole] = nullptr;
}

void RowsByUid::Clear() {
    m_first = {};
    m_shift = 32;
    m_count = 0;
    m_more.clear();
}

void RowsByUid::Reserve(size_t rows) {
    size_t size = std::max(kFirstSlots, m_first.size());
    while (5 * rows > 4 * size)
        size *= 2;
    if (size > m_first.size())
        Grow(size);
}

void RowsByUid::Grow(size_t size) {
    const std::vector<TableListItem*> old =
        std::exchange(m_first, std::vector<TableListItem*>(size));
    m_shift = 32 - std::countr_zero(size);
    for (TableListItem* row : old) {
        if (row)
            Place(row);
    }
}

void RowsByUid::Place(TableListItem* row) {
    const size_t mask = m_first.size() - 1;
    size_t index = Home(UidOf(row));
    while (m_first[index])
        index = (index + 1) & mask;
    m_first[index] = row;
}
