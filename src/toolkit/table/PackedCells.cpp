#include "toolkit/table/PackedCells.h"

#include <algorithm>
#include <cstring>

#include "foundation/BlockPool.h"

namespace {

/// An entry is its head and a byte, and a text has its bytes after those, without an end mark. The
/// head holds the column, whether the entry is a flag, and whether it has become a cell; the byte
/// is a flag's value or a text's length. A row of a long table holds little more than a name, and
/// every byte of an entry is paid once for each row.
enum EntryByte { kHead, kLength, kText };
constexpr uint8 kIndexBits = 0x3f;
constexpr uint8 kMovedBit = 0x40;
constexpr uint8 kFlagBit = 0x80;

constexpr size_t kLongestText = 255;
/// Entries that became cells keep their room, so a row whose columns come and go often could
/// otherwise outgrow the sizes kept.
constexpr size_t kMostRoom = 32 * 1024;
/// Until it is drawn, a row holds little more than a name, so the block starts small, and comes
/// from a pool of blocks of that size: there is one for each row of a long table. Later blocks are
/// sized to fill those of the heap, which keeps a word of its own beside each and hands out
/// multiples of two words.
constexpr size_t kFirstBlock = 40;
constexpr size_t kHeapWord = 8;
using FirstBlocks = BlockPool<kFirstBlock, alignof(void*)>;

uint8 Head(const char* entry) {
    return static_cast<uint8>(entry[kHead]);
}

} // namespace

PackedCells::~PackedCells() {
    if (m_entries)
        FirstBlocks::Release(m_entries, m_capacity);
}

bool PackedCells::SetString(int32 index, std::string_view text) {
    return Set(index, false, text);
}

bool PackedCells::SetBool(int32 index, bool value) {
    return Set(index, true, value ? "1" : "");
}

void PackedCells::MakeEmpty(int32 index) {
    Set(index, (Head(&m_entries[Find(index)]) & kFlagBit) != 0, "");
}

std::string_view PackedCells::FindString(int32 index) const {
    const char* entry = &m_entries[Find(index)];
    if ((Head(entry) & kFlagBit) != 0)
        return {};
    return {entry + kText, static_cast<uint8>(entry[kLength])};
}

// The entry keeps its room, so that no later entry moves.
void PackedCells::MoveInto(int32 index, TableCell& cell) {
    char* entry = &m_entries[Find(index)];
    if ((Head(entry) & kFlagBit) != 0)
        cell.SetBool(entry[kLength] != 0);
    else
        cell.SetString(std::string(entry + kText, static_cast<uint8>(entry[kLength])).c_str());
    entry[kHead] = static_cast<char>(Head(entry) | kMovedBit);
    m_held &= ~(uint64{1} << index);
}

void PackedCells::RemoveColumn(int32 index) {
    Erase(index);
    m_held = 0;
    for (size_t entry = 0; entry < m_size; entry += SizeAt(entry)) {
        const uint8 head = Head(&m_entries[entry]);
        if ((head & kMovedBit) != 0)
            continue;
        int32 column = head & kIndexBits;
        if (column > index)
            m_entries[entry + kHead] = static_cast<char>(head - 1);
        m_held |= uint64{1} << (column > index ? column - 1 : column);
    }
}

bool PackedCells::Set(int32 index, bool flag, std::string_view text) {
    Erase(index);
    const size_t offset = m_size;
    const size_t size = kText + (flag ? 0 : text.size());
    if (!IsInRange(index) || text.size() > kLongestText || offset + size > kMostRoom)
        return false;
    Reserve(offset + size);
    m_size += size;
    char* entry = &m_entries[offset];
    entry[kHead] = static_cast<char>(index | (flag ? kFlagBit : 0));
    entry[kLength] = static_cast<char>(text.size());
    if (!flag)
        text.copy(entry + kText, text.size());
    m_held |= uint64{1} << index;
    return true;
}

size_t PackedCells::Find(int32 index) const {
    size_t entry = 0;
    while ((Head(&m_entries[entry]) & (kIndexBits | kMovedBit)) != index)
        entry += SizeAt(entry);
    return entry;
}

size_t PackedCells::SizeAt(size_t entry) const {
    if ((Head(&m_entries[entry]) & kFlagBit) != 0)
        return size_t{kText};
    return kText + static_cast<uint8>(m_entries[entry + kLength]);
}

std::string_view PackedCells::TextAt(size_t entry) const {
    const char* bytes = &m_entries[entry];
    if ((Head(bytes) & (kFlagBit | kMovedBit)) != 0)
        return {};
    return {bytes + kText, static_cast<uint8>(bytes[kLength])};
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
    // A row that outgrows the first block when it is filled takes no more than it needs; one that
    // grows again, as when it is drawn, doubles.
    const size_t wanted = m_capacity > kFirstBlock ? std::max(size, 2 * size_t{m_capacity}) : size;
    constexpr size_t kHeapUnit = 2 * kHeapWord;
    const size_t heapBlock = (wanted + kHeapWord + kHeapUnit - 1) / kHeapUnit * kHeapUnit;
    const size_t capacity = std::max(kFirstBlock, heapBlock - kHeapWord);
    // Blocks of any other size go to the heap.
    auto* entries = static_cast<char*>(FirstBlocks::Allocate(capacity));
    if (m_size > 0)
        std::memcpy(entries, m_entries, m_size);
    if (m_entries)
        FirstBlocks::Release(m_entries, m_capacity);
    m_entries = entries;
    m_capacity = static_cast<uint16>(capacity);
}
