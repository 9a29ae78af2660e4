#include "platform/app/FieldTable.h"

#include "platform/app/FlatFormat.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

constexpr size_t kFirstByteCapacity = 128;
constexpr size_t kGarbageAllowance = 4096;

/// What a field takes up flattened, without its items and their count.
size_t HeadSize(const FieldTable::Field& field) {
    return FlatFormat::CountSize(field.nameLength) + field.nameLength + 1 + 1 +
           (field.tag == 0 ? sizeof field.type : 0);
}

/// What one item of the field takes up flattened.
size_t FlatItemSize(const FieldTable::Field& field, uint32 size) {
    return FlatFormat::kKnownTypes[field.tag].size != 0 ? size : FlatFormat::CountSize(size) + size;
}

/// Null for no bytes.
std::unique_ptr<char[]> CopyOf(const char* bytes, size_t size) {
    if (size == 0)
        return nullptr;
    auto copy = std::make_unique_for_overwrite<char[]>(size);
    std::memcpy(copy.get(), bytes, size);
    return copy;
}

} // namespace

FieldTable::FieldTable(const FieldTable& other)
    : m_bytes(CopyOf(other.m_bytes.get(), other.m_used)), m_room(other.m_used),
      m_used(other.m_used), m_fields(other.m_fields), m_items(other.m_items),
      m_buckets(other.m_buckets), m_discarded(other.m_discarded), m_fieldsSize(other.m_fieldsSize),
      m_nesting(other.m_nesting), m_linked(other.m_linked) {}

FieldTable::FieldTable(FieldTable&& other) noexcept {
    *this = std::move(other);
}

FieldTable& FieldTable::operator=(const FieldTable& other) {
    if (this != &other)
        *this = FieldTable(other);
    return *this;
}

FieldTable& FieldTable::operator=(FieldTable&& other) noexcept {
    if (this == &other)
        return *this;
    m_bytes = std::move(other.m_bytes);
    m_room = std::exchange(other.m_room, 0);
    m_used = other.m_used;
    m_fields = std::move(other.m_fields);
    m_items = std::move(other.m_items);
    m_buckets = std::move(other.m_buckets);
    m_discarded = other.m_discarded;
    m_fieldsSize = other.m_fieldsSize;
    m_nesting = other.m_nesting;
    m_linked = other.m_linked;
    m_nextGuess.store(0, std::memory_order_relaxed);
    other.Clear();
    return *this;
}

inline int32 FieldTable::IndexOf(std::string_view name, uint32 hash) const {
    if (m_buckets.empty())
        return -1;
    int32 index = m_buckets[hash & (m_buckets.size() - 1)];
    while (index >= 0) {
        const Field& field = m_fields[index];
        if (field.hash == hash && std::string_view(NameOf(field), field.nameLength) == name)
            break;
        index = field.nextInBucket;
    }
    return index;
}

int32 FieldTable::IndexOf(const char* name) const {
    return name ? IndexOfName(name) : -1;
}

int32 FieldTable::IndexOfName(std::string_view name) const {
    return m_linked ? IndexOf(name, Hash(name)) : Scan(name);
}

const FieldTable::Field* FieldTable::FindByHash(const char* name) const {
    const int32 index = IndexOf(name);
    if (index < 0)
        return nullptr;
    m_nextGuess.store(index + 1, std::memory_order_relaxed);
    return &m_fields[index];
}

const FieldTable::Field* FieldTable::FindByHash(std::string_view name) const {
    const int32 index = IndexOfName(name);
    if (index < 0)
        return nullptr;
    m_nextGuess.store(index + 1, std::memory_order_relaxed);
    return &m_fields[index];
}

const FieldTable::Field* FieldTable::Peek(const char* name) const {
    const int32 guess = m_nextGuess.load(std::memory_order_relaxed);
    const int32 index = name && guess < Count() && HasName(guess, name) ? guess : IndexOf(name);
    return index < 0 ? nullptr : &m_fields[index];
}

const FieldTable::Field* FieldTable::Peek(std::string_view name) const {
    const int32 guess = m_nextGuess.load(std::memory_order_relaxed);
    const int32 index = guess < Count() && HasName(guess, name) ? guess : IndexOfName(name);
    return index < 0 ? nullptr : &m_fields[index];
}

status_t FieldTable::Add(const char* name, type_code type, const void* data, size_t size) {
    return Append(name, type, {static_cast<const char*>(data), size}, false);
}

status_t FieldTable::AddText(const char* name, type_code type, std::string_view text) {
    return Append(name, type, text, true);
}

status_t FieldTable::AddMessage(const char* name, const FieldTable& message, uint32 what) {
    const size_t size = message.FlattenedSize();
    if (size > FlatFormat::kMaxSize)
        return B_BAD_VALUE;
    const auto flatten = [&](char* at) { message.Flatten(what, at, size); };
    if (&message != this && message.m_nesting < FlatFormat::kMaxDepth)
        return AppendItem(name, B_MESSAGE_TYPE, size, false, message.m_nesting, flatten);

    // Only a walk tells how deep a message nests that may be too deep.
    std::string flat(size, '\0');
    flatten(flat.data());
    uint32 nesting = 0;
    if (!IsSoundNested(flat, &nesting))
        return B_BAD_VALUE;
    return Append(name, B_MESSAGE_TYPE, flat, false, nesting);
}

status_t FieldTable::Append(const char* name, type_code type, std::string_view data, bool terminate,
                            uint32 nesting) {
    return AppendItem(name, type, data.size(), terminate, nesting,
                      [&](char* at) { CopyBytes(at, data.data(), data.size()); });
}

// The item is written once there is room for it. What it is copied from may lie in the old block,
// which is kept until then.
template <typename Write>
status_t FieldTable::AppendItem(const char* name, type_code type, size_t size, bool terminate,
                                uint32 nesting, const Write& write) {
    if (!name)
        return B_BAD_VALUE;
    const std::string_view key = name;
    uint32 hash = 0;
    HashName(key, &hash);
    LinkAll();
    const int32 index = IndexOf(key, hash);
    if (index >= 0 && m_fields[index].type != type)
        return B_BAD_TYPE;
    const size_t needed = key.size() + size + 2;
    if (m_used + needed > FlatFormat::kMaxSize)
        return B_NO_MEMORY;

    const std::unique_ptr<char[]> outgrown = ReserveBytes(needed);
    // A new name is stored with its zero, as it came.
    const auto nameOffset = static_cast<uint32>(m_used);
    if (index < 0) {
        CopyBytes(m_bytes.get() + m_used, name, key.size() + 1);
        m_used += key.size() + 1;
    }
    const Item item{static_cast<uint32>(m_used), static_cast<uint32>(size + terminate)};
    write(m_bytes.get() + item.offset);
    if (terminate)
        m_bytes[item.offset + size] = '\0';
    m_used += item.size;
    if (index < 0)
        AddField(nameOffset, static_cast<uint32>(key.size()), hash, type, item);
    else
        AddItem(m_fields[index], item);
    if (type == B_MESSAGE_TYPE)
        m_nesting = static_cast<uint16>(
            std::max<uint32>(m_nesting, std::min(nesting + 1, kUnknownNesting)));
    return B_OK;
}

status_t FieldTable::ReadMessage(std::string_view flat, FieldTable& message, uint32* what) const {
    // Read before `message` is overwritten, since it may be this table.
    const uint32 bound = std::max<uint32>(m_nesting - 1, 1);
    // Many parts of a record are empty lists: a sound header and a count of no fields.
    if (flat.size() == FlatFormat::kHeaderSize + 1 && flat.back() == '\0' &&
        FlatFormat::ClaimedSize(flat.data()) == flat.size()) {
        *what = FlatFormat::Load32(flat.data() + FlatFormat::kWhatOffset);
        message.Clear();
        return B_OK;
    }
    if (!message.Unflatten(flat, Origin::Checked, what))
        return B_BAD_DATA;
    message.m_nesting = static_cast<uint16>(std::min<uint32>(message.m_nesting, bound));
    return B_OK;
}

status_t FieldTable::Replace(const char* name, type_code type, int32 index, const void* data,
                             size_t size) {
    const Field* field = nullptr;
    if (const status_t status = Locate(name, type, index, &field); status != B_OK)
        return status;
    Item& item = m_items[field->firstItem + index];
    if (size == item.size) {
        if (size > 0)
            std::memmove(m_bytes.get() + item.offset, data, size);
        return B_OK;
    }
    if (m_used + size > FlatFormat::kMaxSize)
        return B_NO_MEMORY;

    const std::unique_ptr<char[]> outgrown = ReserveBytes(size);
    const size_t oldSize = item.size;
    m_fieldsSize +=
        FlatItemSize(*field, static_cast<uint32>(size)) - FlatItemSize(*field, item.size);
    item = {Store({static_cast<const char*>(data), size}, false), static_cast<uint32>(size)};
    if (type == B_MESSAGE_TYPE)
        m_nesting = kUnknownNesting;
    Discard(oldSize);
    return B_OK;
}

status_t FieldTable::RemoveItem(const char* name, int32 index) {
    const Field* found = nullptr;
    if (const status_t status = Locate(name, B_ANY_TYPE, index, &found); status != B_OK)
        return status;
    if (found->count == 1)
        return RemoveField(name);

    Field& field = m_fields[found - m_fields.data()];
    const auto items = m_items.begin() + field.firstItem;
    const size_t size = items[index].size;
    m_fieldsSize -= FlatItemSize(field, items[index].size) + FlatFormat::CountSize(field.count) -
                    FlatFormat::CountSize(field.count - 1);
    std::copy(items + index + 1, items + field.count, items + index);
    --field.count;
    Discard(size);
    return B_OK;
}

status_t FieldTable::RemoveField(const char* name) {
    const Field* field = Find(name);
    if (!field)
        return B_NAME_NOT_FOUND;
    size_t size = field->nameLength + 1;
    m_fieldsSize -= HeadSize(*field) + FlatFormat::CountSize(field->count);
    for (uint32 index = 0; index < field->count; ++index) {
        size += ItemOf(*field, index).size();
        m_fieldsSize -= FlatItemSize(*field, m_items[field->firstItem + index].size);
    }
    m_fields.erase(m_fields.begin() + (field - m_fields.data()));
    Rehash(m_fields.size());
    Discard(size);
    return B_OK;
}

// The index keeps its room, as the other tables do, for a message that is filled again and again.
void FieldTable::Clear() {
    if (m_linked) {
        const size_t mask = m_buckets.size() - 1;
        for (const Field& field : m_fields)
            m_buckets[field.hash & mask] = -1;
    }
    m_linked = true;
    m_used = 0;
    m_fields.clear();
    m_items.clear();
    m_discarded = 0;
    m_fieldsSize = 0;
    m_nesting = 1;
    m_nextGuess.store(0, std::memory_order_relaxed);
}

std::unique_ptr<char[]> FieldTable::Grow(size_t more) {
    m_room = std::max({m_used + more, 2 * m_used, kFirstByteCapacity});
    std::unique_ptr<char[]> block = std::make_unique_for_overwrite<char[]>(m_room);
    if (m_used > 0)
        std::memcpy(block.get(), m_bytes.get(), m_used);
    block.swap(m_bytes);
    return block;
}

uint32 FieldTable::Store(std::string_view data, bool terminate) {
    const uint32 offset = Extend(data.size() + terminate);
    data.copy(m_bytes.get() + offset, data.size());
    if (terminate)
        m_bytes[offset + data.size()] = '\0';
    return offset;
}

// Only into room that was reserved.
uint32 FieldTable::Extend(size_t size) {
    const size_t offset = m_used;
    m_used += size;
    return static_cast<uint32>(offset);
}

inline void FieldTable::AddField(uint32 nameOffset, uint32 nameLength, uint32 hash, type_code type,
                                 Item item) {
    if (2 * m_fields.size() >= m_buckets.size())
        Rehash(m_fields.size() * 4);
    m_fields.push_back({.nameOffset = nameOffset,
                        .nameLength = nameLength,
                        .hash = hash,
                        .tag = FlatFormat::TagOf(type),
                        .nextInBucket = -1,
                        .type = type,
                        .firstItem = static_cast<uint32>(m_items.size()),
                        .count = 1,
                        .capacity = 1});
    m_items.push_back(item);
    const Field& field = m_fields.back();
    m_fieldsSize += HeadSize(field) + FlatFormat::CountSize(1) + FlatItemSize(field, item.size);
    // Known to be new, since it was not found.
    Link(Count() - 1, hash);
}

bool FieldTable::HasSameName(const Field& one, const Field& other) const {
    return one.nameLength == other.nameLength &&
           std::memcmp(NameOf(one), NameOf(other), one.nameLength) == 0;
}

// A field's items lie side by side. When another field's are in the way, they move to the end and
// take twice the room, so that filling parallel arrays stays linear.
void FieldTable::AddItem(Field& field, Item item) {
    m_fieldsSize += FlatItemSize(field, item.size) + FlatFormat::CountSize(field.count + 1) -
                    FlatFormat::CountSize(field.count);
    if (field.count < field.capacity) {
        m_items[field.firstItem + field.count] = item;
    } else if (field.firstItem + field.count == m_items.size()) {
        m_items.push_back(item);
        ++field.capacity;
    } else {
        const size_t first = m_items.size();
        field.capacity = 2 * field.count + 2;
        m_items.resize(first + field.capacity);
        std::copy_n(m_items.begin() + field.firstItem, field.count, m_items.begin() + first);
        field.firstItem = static_cast<uint32>(first);
        m_items[first + field.count] = item;
    }
    ++field.count;
}

void FieldTable::Rehash(size_t fieldCount, bool cleared) {
    fieldCount = std::max(fieldCount, kFirstFieldCapacity);
    m_fields.reserve(fieldCount);
    m_items.reserve(fieldCount);
    // At most half of the buckets are taken, so that most names have one of their own.
    const size_t bucketCount = std::bit_ceil(2 * fieldCount);
    if (!m_linked) {
        for (Field& field : m_fields)
            field.hash = Hash({NameOf(field), field.nameLength});
        m_linked = true;
        // Every bucket is empty, and may be filled as it is.
        cleared = true;
    }
    if (!cleared || m_buckets.size() < bucketCount)
        m_buckets.assign(bucketCount, -1);
    for (int32 index = 0; index < Count(); ++index) {
        int32& bucket = m_buckets[m_fields[index].hash & (m_buckets.size() - 1)];
        m_fields[index].nextInBucket = bucket;
        bucket = index;
    }
}

// Replaced and removed bytes stay where they are until they outweigh the rest.
void FieldTable::Discard(size_t size) {
    m_discarded += size;
    if (m_discarded < kGarbageAllowance || m_discarded < m_used / 2)
        return;
    FieldTable compact;
    for (const Field& field : m_fields) {
        for (uint32 index = 0; index < field.count; ++index)
            compact.Append(NameOf(field), field.type, ItemOf(field, index), false);
    }
    compact.m_nesting = m_nesting;
    *this = std::move(compact);
}
