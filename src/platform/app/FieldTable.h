#pragma once

#include "platform/support/Types.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

/// The fields of a `BMessage`.
///
/// Names and items lie in one block of bytes that the tables point into by offset. A message of any
/// size is therefore four allocations, and unflattening is one copy and one pass over it.
class FieldTable {
public:
    static constexpr int kHashBits = 24;

    /// Of 32 bytes, so that finding one by its place takes no division.
    struct Field {
        uint32 nameOffset;
        uint32 nameLength;
        uint32 hash : kHashBits;
        /// The type's tag in the flattened form.
        uint32 tag : 32 - kHashBits;
        int32 nextInBucket;
        type_code type;
        uint32 firstItem;
        uint32 count;
        uint32 capacity;
    };

    FieldTable() = default;
    /// Takes only the bytes in use, not the room around them.
    FieldTable(const FieldTable& other);
    FieldTable(FieldTable&& other) noexcept;
    FieldTable& operator=(const FieldTable& other);
    FieldTable& operator=(FieldTable&& other) noexcept;

    int32 Count() const { return static_cast<int32>(m_fields.size()); }
    const Field& At(int32 index) const { return m_fields[index]; }
    const Field* Find(const char* name) const;
    /// The same for a name whose length is known already, such as a key from a table, which is then
    /// compared without a call. It is followed by a zero, as a literal is, and holds none.
    const Field* Find(std::string_view name) const;
    /// Like `Find`, but the field after it is not guessed to be read next: for a question about a
    /// field, such as its count, which mostly comes before reading the fields in order.
    const Field* Peek(const char* name) const;
    const Field* Peek(std::string_view name) const;
    const char* NameOf(const Field& field) const { return m_bytes.get() + field.nameOffset; }
    std::string_view ItemOf(const Field& field, uint32 index) const;

    /// `Name` is `const char*` or `std::string_view`, as for `Find`.
    template <typename Name>
    status_t Get(Name name, type_code type, int32 index, std::string_view* item) const;
    /// For types of a fixed size, which `Value` must have. Defined here, so that a read of a
    /// number comes down to a few instructions in its caller.
    template <typename Value>
    status_t Read(const char* name, type_code type, int32 index, Value* value) const;
    /// Reads an item of `B_MESSAGE_TYPE` into `message`, which may be this table.
    template <typename Name>
    status_t FindMessage(Name name, int32 index, FieldTable& message, uint32* what) const;
    /// The same for one of this table's items of `B_MESSAGE_TYPE`, found already.
    status_t ReadMessage(std::string_view flat, FieldTable& message, uint32* what) const;

    /// These trust that the data is well formed for its type. It may lie within this table.
    status_t Add(const char* name, type_code type, const void* data, size_t size);
    /// Flattens `message` straight into place, as an item of `B_MESSAGE_TYPE`. `B_BAD_VALUE` when
    /// it would nest too deep to be read back.
    status_t AddMessage(const char* name, const FieldTable& message, uint32 what);
    status_t AddText(const char* name, type_code type, std::string_view text);
    status_t Replace(const char* name, type_code type, int32 index, const void* data, size_t size);

    /// Makes room for this many more bytes of names and items, so that adding them moves none.
    void Reserve(size_t bytes) { static_cast<void>(ReserveBytes(bytes)); }

    status_t RemoveItem(const char* name, int32 index);
    status_t RemoveField(const char* name);
    void Clear();

    size_t FlattenedSize() const;
    void Flatten(uint32 what, char* buffer, size_t size) const;

    enum class Origin { Checked, Unchecked, OtherProcess };
    /// Leaves the table empty on failure. Nested messages of a `Checked` origin are not walked
    /// again.
    [[nodiscard]] bool Unflatten(std::string_view flat, Origin origin, uint32* what);
    /// The two halves of `Unflatten`, for a message that one thread takes in and another reads:
    /// `Take` copies the bytes without reading them, and the table counts as empty until
    /// `IndexTaken` has read them.
    void Take(std::string_view flat);
    [[nodiscard]] bool IndexTaken(Origin origin, uint32* what);
    /// Empties the table and gives room for a flattened message of this size at the front of its
    /// block, for the message to be written there and then taken from there.
    char* RoomFor(size_t size);

    /// Gives the hash of a name; false when it holds a zero byte, as no stored name may. Reading a
    /// name, which is mostly short, once for both is cheaper than a search and a hash.
    [[gnu::always_inline]] static bool HashName(std::string_view name, uint32* hash);

private:
    struct Item {
        uint32 offset;
        uint32 size;
    };
    /// Leaves what it makes room for as it was, for fields that are filled in by place as soon as
    /// they are made.
    template <typename Value>
    struct UnfilledAllocator : std::allocator<Value> {
        template <typename Other>
        struct rebind {
            using other = UnfilledAllocator<Other>;
        };
        template <typename Made>
        void construct(Made* at) noexcept {
            ::new (static_cast<void*>(at)) Made;
        }
        template <typename Made, typename... Arguments>
        void construct(Made* at, Arguments&&... arguments) {
            std::construct_at(at, std::forward<Arguments>(arguments)...);
        }
    };
    class Indexer;

    static constexpr size_t kFirstFieldCapacity = 8;
    /// For a table whose nesting is not known, nor how little it is.
    static constexpr uint32 kUnknownNesting = 0xffff;
    /// A table of checked bytes with no more fields than this is read without an index of names
    /// until it is written to. Most of them are read once and in order, and the few fields are
    /// searched one by one when a name is not the one after the last found.
    static constexpr uint32 kMostUnlinked = 32;

    static uint32 Hash(std::string_view name) {
        uint32 hash = 0;
        HashName(name, &hash);
        return hash;
    }
    int32 IndexOf(std::string_view name, uint32 hash) const;
    bool HasName(int32 index, const char* name) const;
    bool HasName(int32 index, std::string_view name) const;
    const Field* FindByHash(const char* name) const;
    const Field* FindByHash(std::string_view name) const;
    /// -1 when there is no such field.
    int32 IndexOf(const char* name) const;
    int32 IndexOfName(std::string_view name) const;
    /// The same by going through the fields of a table that is not linked. The name is followed
    /// by a zero.
    int32 Scan(std::string_view name) const;
    /// Puts every field into the index of names, before a name is added or one is removed.
    void LinkAll() {
        if (!m_linked)
            Rehash(m_fields.size());
    }
    template <typename Name>
    status_t Locate(Name name, type_code type, int32 index, const Field** field) const;
    /// `nesting` is how deep an item of `B_MESSAGE_TYPE` nests, when that is known.
    status_t Append(const char* name, type_code type, std::string_view data, bool terminate,
                    uint32 nesting = kUnknownNesting);
    template <typename Write>
    status_t AppendItem(const char* name, type_code type, size_t size, bool terminate,
                        uint32 nesting, const Write& write);
    /// Build the tables over the bytes in place. The first trusts that they were checked.
    [[gnu::noinline]] bool IndexChecked();
    /// For checked bytes of a message of no more than `kMostUnlinked` fields, from just after the
    /// count of fields. A name given twice is still refused.
    bool IndexUnlinked(uint32 fieldCount, const char* at);
    [[gnu::noinline]] bool Index(Origin origin, int* deepest);
    /// Checks a flattened message to be nested in this one, and gives how deep it nests.
    static bool IsSoundNested(std::string_view flat, uint32* nesting);
    /// Gives the old block when it had to grow, for the caller to keep while it may still be
    /// copying from it.
    [[nodiscard]] std::unique_ptr<char[]> ReserveBytes(size_t more) {
        return m_used + more <= m_room ? nullptr : Grow(more);
    }
    std::unique_ptr<char[]> Grow(size_t more);
    uint32 Store(std::string_view data, bool terminate);
    uint32 Extend(size_t size);
    /// With its first item. The name must be new.
    void AddField(uint32 nameOffset, uint32 nameLength, uint32 hash, type_code type, Item item);
    /// Puts the field at `index`, whose name has this hash, into the index of names. False, and
    /// nothing changed, when a field there has the same name already.
    bool Link(int32 index, uint32 hash);
    /// Out of line, since hashes are seldom equal.
    bool HasSameName(const Field& one, const Field& other) const;
    void AddItem(Field& field, Item item);
    /// `cleared` when `Clear` has just emptied every bucket, which need not be filled again. Links
    /// a table that was not linked.
    void Rehash(size_t fieldCount, bool cleared = false);
    /// Whether an empty table holds as many fields as `Rehash` would make room for.
    bool HasRoomFor(size_t fieldCount) const {
        fieldCount = std::max(fieldCount, kFirstFieldCapacity);
        // There is always a power of two of buckets.
        return m_fields.capacity() >= fieldCount && m_items.capacity() >= fieldCount &&
               m_buckets.size() >= 2 * fieldCount;
    }
    void Discard(size_t size);

    /// Of `m_room` bytes, of which the first `m_used` are taken. The rest is not filled in.
    std::unique_ptr<char[]> m_bytes;
    size_t m_room = 0;
    size_t m_used = 0;
    std::vector<Field, UnfilledAllocator<Field>> m_fields;
    std::vector<Item> m_items;
    std::vector<int32> m_buckets;
    size_t m_discarded = 0;
    /// What the fields take up flattened, which saves going through them for the size.
    size_t m_fieldsSize = 0;
    /// No message nests deeper in this one, which counts as 1. It stays as it was when a nested
    /// message is removed or replaced, so it may be more than the truth.
    uint16 m_nesting = 1;
    /// Whether every field is in the index of names and has its hash. When not, each bucket is
    /// empty and each field's hash is only a mark of its name, as `IndexUnlinked` takes it.
    bool m_linked = true;
    /// The field after the last one found. Fields are mostly read in the order they were added, so
    /// it is tried before the name is hashed. Readers on several threads may share a table.
    mutable std::atomic<int32> m_nextGuess = 0;
};

static_assert(sizeof(FieldTable::Field) == 32);

// What a read of a message comes down to is defined here, so that it is compiled into the caller.

inline bool FieldTable::HashName(std::string_view name, uint32* hashOut) {
    constexpr uint64 kMultiplier = 0x9E3779B97F4A7C15;
    constexpr uint64 kOnes = 0x0101010101010101;
    constexpr uint64 kHighs = 0x8080808080808080;
    const char* const at = name.data();
    const size_t size = name.size();
    uint64 hash = size;
    uint64 zeros = 0;
    const auto mix = [&](uint64 word) {
        // A word holds a zero byte exactly when this leaves a high bit set.
        zeros |= (word - kOnes) & ~word & kHighs;
        // The high half of the product depends on every bit of the word, the low half on the low
        // bits only: folding the two lets each byte of the name reach every bit of the hash.
        const auto product = static_cast<unsigned __int128>(hash ^ word) * kMultiplier;
        hash = static_cast<uint64>(product >> 64) ^ static_cast<uint64>(product);
    };
    const auto load = [at](size_t offset, size_t width) {
        uint64 word = 0;
        std::memcpy(&word, at + offset, width);
        return word;
    };
    if (size >= sizeof(uint64)) {
        // The last word overlaps the one before it, unless the size is a multiple of eight.
        for (size_t offset = 0; offset + sizeof(uint64) < size; offset += sizeof(uint64))
            mix(load(offset, sizeof(uint64)));
        mix(load(size - sizeof(uint64), sizeof(uint64)));
    } else if (size >= sizeof(uint32)) {
        mix(load(0, sizeof(uint32)) | load(size - sizeof(uint32), sizeof(uint32)) << 32);
    } else {
        // The bytes that the name lacks are taken as ones, which are not zeros. Read one by one,
        // as a copy of a size that is not known would be a call.
        uint64 word = ~uint64{0} << (8 * size);
        for (size_t offset = 0; offset < size; ++offset)
            word |= uint64{static_cast<uint8>(at[offset])} << (8 * offset);
        mix(word);
    }
    *hashOut = static_cast<uint32>(hash >> (64 - kHashBits));
    return zeros == 0;
}

// Stored names are terminated, so the comparison ends within both; it needs no count of bytes. A
// name written out in the caller, as most are, has a length known to the compiler, and is then
// compared in a few instructions, without a call.
[[gnu::always_inline]] inline bool FieldTable::HasName(int32 index, const char* name) const {
    const Field& field = m_fields[index];
    if (__builtin_constant_p(std::strlen(name))) {
        const size_t length = std::strlen(name);
        return field.nameLength == length && std::memcmp(NameOf(field), name, length) == 0;
    }
    return std::strcmp(NameOf(field), name) == 0;
}

namespace field_names {

/// Whether `size` bytes at both places are the same, in a few loads for a short name. Both places
/// hold that many bytes.
[[gnu::always_inline]] inline bool SameBytes(const char* one, const char* other, size_t size) {
    const auto word = [](const char* at) {
        uint64 value;
        std::memcpy(&value, at, sizeof value);
        return value;
    };
    const auto half = [](const char* at) {
        uint32 value;
        std::memcpy(&value, at, sizeof value);
        return value;
    };
    if (size > 2 * sizeof(uint64))
        return std::memcmp(one, other, size) == 0;
    // The second load overlaps the first unless the size is twice its width.
    if (size >= sizeof(uint64)) {
        const size_t last = size - sizeof(uint64);
        return ((word(one) ^ word(other)) | (word(one + last) ^ word(other + last))) == 0;
    }
    if (size >= sizeof(uint32)) {
        const size_t last = size - sizeof(uint32);
        return ((half(one) ^ half(other)) | (half(one + last) ^ half(other + last))) == 0;
    }
    // The first, middle and last bytes are every byte of up to three.
    return size == 0 || (one[0] == other[0] && one[size / 2] == other[size / 2] &&
                         one[size - 1] == other[size - 1]);
}

} // namespace field_names

[[gnu::always_inline]] inline bool FieldTable::HasName(int32 index, std::string_view name) const {
    const Field& field = m_fields[index];
    return field.nameLength == name.size() &&
           field_names::SameBytes(NameOf(field), name.data(), name.size());
}

[[gnu::always_inline]] inline const FieldTable::Field*
FieldTable::Find(std::string_view name) const {
    const int32 guess = m_nextGuess.load(std::memory_order_relaxed);
    if (guess >= Count() || !HasName(guess, name))
        return FindByHash(name);
    m_nextGuess.store(guess + 1, std::memory_order_relaxed);
    return &m_fields[guess];
}

[[gnu::always_inline]] inline const FieldTable::Field* FieldTable::Find(const char* name) const {
    const int32 guess = m_nextGuess.load(std::memory_order_relaxed);
    if (!name || guess >= Count() || !HasName(guess, name))
        return FindByHash(name);
    m_nextGuess.store(guess + 1, std::memory_order_relaxed);
    return &m_fields[guess];
}

inline std::string_view FieldTable::ItemOf(const Field& field, uint32 index) const {
    const Item item = m_items[field.firstItem + index];
    return {m_bytes.get() + item.offset, item.size};
}

template <typename Name>
[[gnu::always_inline]] inline status_t FieldTable::Locate(Name name, type_code type, int32 index,
                                                          const Field** field) const {
    *field = Find(name);
    if (!*field)
        return B_NAME_NOT_FOUND;
    if (type != B_ANY_TYPE && type != (*field)->type)
        return B_BAD_TYPE;
    return static_cast<uint32>(index) < (*field)->count ? B_OK : B_BAD_INDEX;
}

template <typename Name>
[[gnu::always_inline]] inline status_t FieldTable::Get(Name name, type_code type, int32 index,
                                                       std::string_view* item) const {
    const Field* field = nullptr;
    const status_t status = Locate(name, type, index, &field);
    if (status == B_OK)
        *item = ItemOf(*field, index);
    return status;
}

template <typename Value>
[[gnu::always_inline]] inline status_t FieldTable::Read(const char* name, type_code type,
                                                        int32 index, Value* value) const {
    std::string_view item;
    if (const status_t status = Get(name, type, index, &item); status != B_OK)
        return status;
    if (item.size() != sizeof(Value))
        return B_BAD_DATA;
    if constexpr (std::is_same_v<Value, bool>)
        *value = item[0] != 0;
    else
        std::memcpy(static_cast<void*>(value), item.data(), sizeof(Value));
    return B_OK;
}

template <typename Name>
inline status_t FieldTable::FindMessage(Name name, int32 index, FieldTable& message,
                                        uint32* what) const {
    std::string_view flat;
    const status_t status = Get(name, B_MESSAGE_TYPE, index, &flat);
    return status == B_OK ? ReadMessage(flat, message, what) : status;
}

// The hash comes from the caller: read back from the field just written, it would wait for that
// write to finish.
inline bool FieldTable::Link(int32 index, uint32 hash) {
    Field& added = m_fields[index];
    int32& bucket = m_buckets[hash & (m_buckets.size() - 1)];
    for (int32 other = bucket; other >= 0; other = m_fields[other].nextInBucket) {
        if (m_fields[other].hash == hash && HasSameName(m_fields[other], added))
            return false;
    }
    added.nextInBucket = bucket;
    bucket = index;
    return true;
}
