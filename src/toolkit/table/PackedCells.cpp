#include "toolkit/table/PackedCells.h"

#include <algorithm>
#include <cstring>

#include "foundation/BlockPool.h"

namespace {

/// The bytes of an entry. The text ends with a NUL; that of a flag is empty for false.
enum EntryByte { kIndex, kType, kLength, kText };

/// In place of the index of an entry that has become a cell.
constexpr char kMoved = 127;
constexpr size_t kLongestText = 255;
/// Until it is drawn, a row holds little more than a name, so the block starts small, and comes
/// from a pool of blocks of that size: there is one for each row of a long table. Later blocks are
/// sized to fill those of the heap, which keeps a word of its own beside each.
constexpr size_t kFirstBlock = 56;
constexpr size_t kHeapWord = 8;
using FirstBlocks = BlockPool<kFirstBlock, alignof(void*)>;

} // namespace

PackedCells::~PackedCells() {
    if (m_entries)
        FirstBlocks::Release(m_entries, m_capacity);
}

bool PackedCells::SetString(int32 index, std::string_view text) {
    return Set(index, TABLE_CELL_STRING, text);
}

bool PackedCells::SetBool(int32 index, bool value) {
    return Set(index, TABLE_CELL_BOOL, value ? "1" : "");
}

void PackedCells::MakeEmpty(int32 index) {
    Set(index, static_cast<TableCellType>(m_entries[Find(index) + kType]), "");
}

std::string_view PackedCells::FindString(int32 index) const {
    const char* entry = &m_entries[Find(index)];
    if (entry[kType] != TABLE_CELL_STRING)
        return {};
    return {entry + kText, static_cast<uint8>(entry[kLength])};
}

// The entry keeps its room, so that no later entry moves.
void PackedCells::MoveInto(int32 index, TableCell& cell) {
    char* entry = &m_entries[Find(index)];
    if (entry[kType] == TABLE_CELL_BOOL)
        cell.SetBool(entry[kLength] != 0);
    else
        cell.SetString(entry + kText);
    entry[kIndex] = kMoved;
    m_held &= ~(uint64{1} << index);
}

void PackedCells::RemoveColumn(int32 index) {
    Erase(index);
    m_held = 0;
    for (size_t entry = 0; entry < m_size; entry += SizeAt(entry)) {
        char& column = m_entries[entry + kIndex];
        if (column == kMoved)
            continue;
        if (column > index)
            --column;
        m_held |= uint64{1} << column;
    }
}

bool PackedCells::Set(int32 index, TableCellType type, std::string_view text) {
    Erase(index);
    if (!IsInRange(index) || text.size() > kLongestText)
        return false;
    const size_t offset = m_size;
    const size_t size = kText + text.size() + 1;
    Reserve(offset + size);
    m_size += size;
    char* entry = &m_entries[offset];
    entry[kIndex] = static_cast<char>(index);
    entry[kType] = static_cast<char>(type);
    entry[kLength] = static_cast<char>(text.size());
    text.copy(entry + kText, text.size());
    entry[kText + text.size()] = '\0';
    m_held |= uint64{1} << index;
    return true;
}

size_t PackedCells::Find(int32 index) const {
    size_t entry = 0;
    while (m_entries[entry + kIndex] != index)
        entry += SizeAt(entry);
    return entry;
}

size_t PackedCells::SizeAt(size_t entry) const {
    return kText + static_cast<uint8>(m_entries[entry + kLength]) + 1;
}

void PackedCells::Erase(int32 index) {
    if (!Has(index))
        return;
    const size_t entry = Find(index);
    const size_t size = SizeAt(entry);
    std::memmove(&m_entries[entry], &m_entries[entry + size], m_size - entry - size);
    m_size -= size;
    m_held &= ~(uint64{1} << index);
}

void PackedCells::Reserve(size_t size) {
    if (size <= m_capacity)
        return;
    const size_t capacity = std::max({size, kFirstBlock, 2 * size_t{m_capacity} + kHeapWord});
    // Blocks of any other size go to the heap.
    auto* entries = static_cast<char*>(FirstBlocks::Allocate(capacity));
    if (m_size > 0)
        std::memcpy(entries, m_entries, m_size);
    if (m_entries)
        FirstBlocks::Release(m_entries, m_capacity);
    m_entries = entries;
    m_capacity = static_cast<uint32>(capacity);
}
