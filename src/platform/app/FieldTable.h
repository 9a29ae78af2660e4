#pragma once

#include "platform/support/Types.h"

#include <atomic>
#include <string_view>
#include <vector>

/// The fields of a `BMessage`.
///
/// Names and items lie in one block of bytes that the tables point into by offset. A message of any
/// size is therefore four allocations, and unflattening is one copy and one pass over it.
class FieldTable {
public:
    struct Field {
        uint32 nameOffset;
        uint32 nameLength;
        uint32 hash;
        int32 nextInBucket;
        type_code type;
        uint32 firstItem;
        uint32 count;
        uint32 capacity;
        /// The type's tag in the flattened form.
        uint8 tag;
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
    const char* NameOf(const Field& field) const { return m_bytes.data() + field.nameOffset; }
    std::string_view ItemOf(const Field& field, uint32 index) const;

    status_t Get(const char* name, type_code type, int32 index, std::string_view* item) const;
    /// For types of a fixed size, which `value` must have.
    status_t Read(const char* name, type_code type, int32 index, void* value) const;
    /// Reads an item of `B_MESSAGE_TYPE` into `message`, which may be this table.
    status_t FindMessage(const char* name, int32 index, FieldTable& message, uint32* what) const;

    /// These trust that the data is well formed for its type. It may lie within this table.
    status_t Add(const char* name, type_code type, const void* data, size_t size);
    /// Flattens `message` straight into place, as an item of `B_MESSAGE_TYPE`. `B_BAD_VALUE` when
    /// it would nest too deep to be read back.
    status_t AddMessage(const char* name, const FieldTable& message, uint32 what);
    status_t AddText(const char* name, type_code type, std::string_view text);
    status_t Replace(const char* name, type_code type, int32 index, const void* data, size_t size);

    status_t RemoveItem(const char* name, int32 index);
    status_t RemoveField(const char* name);
    void Clear();

    size_t FlattenedSize() const;
    void Flatten(uint32 what, char* buffer, size_t size) const;

    enum class Origin { Checked, Unchecked, OtherProcess };
    /// Leaves the table empty on failure. Nested messages of a `Checked` origin are not walked
    /// again.
    [[nodiscard]] bool Unflatten(std::string_view flat, Origin origin, uint32* what);

private:
    struct Item {
        uint32 offset;
        uint32 size;
    };
    class Indexer;

    /// For a table whose nesting is not known, nor how little it is.
    static constexpr uint32 kUnknownNesting = 0xffff;

    static uint32 Hash(std::string_view name);
    int32 IndexOf(std::string_view name, uint32 hash) const;
    bool HasName(int32 index, const char* name) const;
    const Field* FindByHash(const char* name) const;
    status_t Locate(const char* name, type_code type, int32 index, const Field** field) const;
    /// `nesting` is how deep an item of `B_MESSAGE_TYPE` nests, when that is known.
    status_t Append(const char* name, type_code type, std::string_view data, bool terminate,
                    uint32 nesting = kUnknownNesting);
    template <typename Write>
    status_t AppendItem(const char* name, type_code type, size_t size, bool terminate,
                        uint32 nesting, const Write& write);
    /// Checks a flattened message to be nested in this one, and gives how deep it nests.
    static bool IsSoundNested(std::string_view flat, uint32* nesting);
    std::vector<char> ReserveBytes(size_t more);
    uint32 Store(std::string_view data, bool terminate);
    uint32 Extend(size_t size);
    /// False, and nothing added, when a field has the name already.
    bool AddField(uint32 nameOffset, uint32 nameLength, uint32 hash, type_code type, uint8 tag);
    void AddItem(Field& field, Item item);
    void Rehash(size_t fieldCount);
    void Discard(size_t size);

    /// Sized to the room that it has, of which the first `m_used` bytes are taken.
    std::vector<char> m_bytes;
    size_t m_used = 0;
    std::vector<Field> m_fields;
    std::vector<Item> m_items;
    std::vector<int32> m_buckets;
    size_t m_discarded = 0;
    /// What the fields take up flattened, which saves going through them for the size.
    size_t m_fieldsSize = 0;
    /// No message nests deeper in this one, which counts as 1. It stays as it was when a nested
    /// message is removed or replaced, so it may be more than the truth.
    uint32 m_nesting = 1;
    /// The field after the last one found. Fields are mostly read in the order they were added, so
    /// it is tried before the name is hashed. Readers on several threads may share a table.
    mutable std::atomic<int32> m_nextGuess = 0;
};
