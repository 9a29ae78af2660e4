#include "platform/app/FieldTable.h"
#include "platform/app/FlatFormat.h"

#include <algorithm>
#include <array>
#include <bit>

using namespace FlatFormat;

namespace {

constexpr uint8 kMoreDigits = 0x80;
constexpr int kDigitBits = 7;

class Writer {
public:
    explicit Writer(char* buffer) : m_at(buffer) {}

    void Byte(uint8 byte) { *m_at++ = static_cast<char>(byte); }
    void Bytes(std::string_view bytes) {
        CopyBytes(m_at, bytes.data(), bytes.size());
        m_at += bytes.size();
    }
    void Word(uint32 word) { Bytes({reinterpret_cast<const char*>(&word), sizeof word}); }
    void Count(size_t count) {
        for (; count >= kMoreDigits; count >>= kDigitBits)
            Byte(static_cast<uint8>(count | kMoreDigits));
        Byte(static_cast<uint8>(count));
    }

private:
    char* m_at;
};

// Apart, so that the common count of one byte takes a few instructions. It gives the bytes that
// the count takes in its high half and the count in its low half, or 0 for a count that is not
// sound. It takes no reference to its caller's state or to the count, which can then stay in
// registers.
[[gnu::noinline]] uint64 LongCount(const char* at, const char* end) {
    uint64 value = 0;
    for (uint64 taken = 1, shift = 0; shift < 32 && at != end; ++taken, shift += kDigitBits) {
        const auto digit = static_cast<uint8>(*at++);
        value |= static_cast<uint64>(digit & ~kMoreDigits) << shift;
        if (digit < kMoreDigits) {
            // A last digit of 0 means more bytes than the count needs. They would not be written
            // back, so the message would no longer take up the size it claims.
            return value <= kMaxSize && digit != 0 ? taken << 32 | value : 0;
        }
    }
    return 0;
}

/// Reads a count that begins before `end`.
[[gnu::always_inline]] inline bool ReadCount(const char*& at, const char* end, uint32* count) {
    const auto first = static_cast<uint8>(*at);
    if (first < kMoreDigits) {
        *count = first;
        ++at;
        return true;
    }
    const uint64 read = LongCount(at, end);
    at += read >> 32;
    *count = static_cast<uint32>(read);
    return read != 0;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_at(bytes.data()), m_end(m_at + bytes.size()) {}

    size_t Left() const { return static_cast<size_t>(m_end - m_at); }

    bool Bytes(size_t size, std::string_view* bytes) {
        if (size > Left())
            return false;
        *bytes = {m_at, size};
        m_at += size;
        return true;
    }

    bool Count(uint32* count) { return m_at != m_end && ReadCount(m_at, m_end, count); }

private:
    const char* m_at;
    const char* m_end;
};

bool IsTerminated(std::string_view text) {
    return !text.empty() && text.back() == '\0';
}

enum class Items : uint8 { kFixed, kTexts, kMessages, kOther };

/// What the items of a field of each tag are, for a walk that only checks them.
struct ItemShape {
    Items items;
    uint8 size;
};

constexpr auto kShapes = [] {
    std::array<ItemShape, std::size(kKnownTypes)> shapes{};
    for (size_t tag = 0; tag < shapes.size(); ++tag) {
        const KnownType type = kKnownTypes[tag];
        Items items = Items::kOther;
        if (type.size != 0)
            items = Items::kFixed;
        else if (IsText(type.type))
            items = Items::kTexts;
        else if (type.type == B_MESSAGE_TYPE)
            items = Items::kMessages;
        shapes[tag] = {items, static_cast<uint8>(type.size)};
    }
    return shapes;
}();

/// The names that a field header of a few steps takes: up to 15 bytes and their zero.
constexpr int kShortName = 16;

inline uint64 Load64(const char* at) {
    uint64 value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

/// The high bit of the first zero byte of the word is set, and of no byte before it.
constexpr uint64 ZeroBytes(uint64 word) {
    constexpr uint64 kOnes = 0x0101010101010101;
    constexpr uint64 kHighs = 0x8080808080808080;
    return (word - kOnes) & ~word & kHighs;
}

/// Checks a flattened message and shows its fields to a visitor.
///
/// The bytes of a `Checked` origin were walked with the same checks when they reached the message
/// that holds them, so only what keeps the walk within them is checked again.
template <bool kChecked>
class Walker {
public:
    /// For another process's message, the bytes walked must be writable: its pointers are turned
    /// into plain numbers there, at every depth.
    explicit Walker(FieldTable::Origin origin) : m_origin(origin) {}

    /// Of the messages walked so far.
    int Deepest() const { return m_deepest; }

    template <typename Visitor>
    bool Message(std::string_view flat, int depth, Visitor& visitor) {
        if (depth > kMaxDepth || flat.size() < kHeaderSize ||
            ClaimedSize(flat.data()) != flat.size())
            return false;
        m_deepest = std::max(m_deepest, depth);
        constexpr size_t kSmallestField = 5;
        Reader reader(flat.substr(kHeaderSize));
        uint32 count = 0;
        // Bounded for bytes that were checked too, since the tables are sized by it.
        if (!reader.Count(&count) || count > reader.Left() / kSmallestField)
            return false;
        visitor.Begin(count);
        for (; count > 0; --count) {
            if (!Field(reader, depth, visitor))
                return false;
        }
        return reader.Left() == 0;
    }

    bool Item(type_code type, std::string_view item, int depth) {
        if constexpr (kChecked)
            return true;
        if (IsText(type))
            return IsTerminated(item);
        if (type != B_MESSAGE_TYPE)
            return true;
        return Nested(item.data(), item.data() + item.size(), depth + 1);
    }

    /// The walk of a message without a visitor, written out: a reply holds hundreds of records,
    /// each with parts of its own, all of which are checked as they come in.
    bool Nested(const char* at, const char* end, int depth) {
        const auto size = static_cast<size_t>(end - at);
        if (depth > kMaxDepth || size < kHeaderSize || ClaimedSize(at) != size)
            return false;
        m_deepest = std::max(m_deepest, depth);
        constexpr size_t kSmallestField = 5;
        at += kHeaderSize;
        uint32 fieldCount = 0;
        if (at == end || !ReadCount(at, end, &fieldCount) ||
            fieldCount > static_cast<size_t>(end - at) / kSmallestField)
            return false;
        for (; fieldCount > 0; --fieldCount) {
            uint32 count = 0;
            ItemShape shape{};
            const char* items = ShortFieldHeader(at, end, &count, &shape);
            if (!items)
                items = FieldHeader(at, end, &count, &shape);
            if (!items)
                return false;
            at = items;
            uint32 itemSize = 0;
            switch (shape.items) {
            case Items::kFixed:
                if (uint64{count} * shape.size > static_cast<uint64>(end - at))
                    return false;
                at += size_t{count} * shape.size;
                break;
            case Items::kTexts:
                for (; count > 0; --count, at += itemSize) {
                    if (!ItemSize(at, end, &itemSize) || itemSize == 0 || at[itemSize - 1] != '\0')
                        return false;
                }
                break;
            case Items::kMessages:
                for (; count > 0; --count, at += itemSize) {
                    if (!ItemSize(at, end, &itemSize) || !Nested(at, at + itemSize, depth + 1))
                        return false;
                }
                break;
            case Items::kOther:
                for (; count > 0; --count, at += itemSize) {
                    if (!ItemSize(at, end, &itemSize))
                        return false;
                }
                break;
            }
        }
        return at == end;
    }

private:
    /// Most fields of a record: a name of fewer than 16 bytes, a tag other than 0, fewer than 128
    /// items, and bytes enough after them to read all of that at once, which it judges in a few
    /// steps. Null for any other field, sound or not, which `FieldHeader` then judges.
    [[gnu::always_inline]] const char* ShortFieldHeader(const char* at, const char* end,
                                                        uint32* count, ItemShape* shape) {
        // The name's count, 16 bytes from the name on, and the tag and the count after the name.
        constexpr ptrdiff_t kRoom = 1 + kShortName + 2;
        if (end - at < kRoom)
            return nullptr;
        const auto length = static_cast<uint8>(at[0]);
        if (length >= kShortName)
            return nullptr;
        const char* const name = at + 1;
        const uint64 low = ZeroBytes(Load64(name));
        const uint64 high = ZeroBytes(Load64(name + sizeof(uint64)));
        // The first zero from the name on must be its own.
        const int firstZero = low != 0 ? std::countr_zero(low) : 64 + std::countr_zero(high);
        char& tagByte = const_cast<char&>(name[length + 1]);
        const auto tag = static_cast<uint8>(tagByte);
        const auto items = static_cast<uint8>(name[length + 2]);
        if (firstZero != length * 8 + 7 || static_cast<uint8>(tag - 1) >= kShapes.size() - 1 ||
            static_cast<uint8>(items - 1) >= kMoreDigits - 1)
            return nullptr;
        if (tag == TagOf(B_POINTER_TYPE) && m_origin == FieldTable::Origin::OtherProcess)
            tagByte = TagOf(B_INT64_TYPE);
        *count = items;
        *shape = kShapes[tag];
        return name + length + 3;
    }

    /// Of any field. Null when it is not sound.
    const char* FieldHeader(const char* at, const char* end, uint32* countOut, ItemShape* shape) {
        // The length of the name, its zero, the tag and the count take a byte each at least.
        constexpr ptrdiff_t kLeast = 4;
        uint32 length = 0;
        if (end - at < kLeast || !ReadCount(at, end, &length) ||
            static_cast<size_t>(end - at) < size_t{length} + kLeast - 1)
            return nullptr;
        const char* const name = at;
        at += length + 1;
        uint32 hash = 0;
        if (at[-1] != '\0' || !FieldTable::HashName({name, length}, &hash))
            return nullptr;
        const char& tagByte = *at++;
        if (static_cast<uint8>(tagByte) >= std::size(kKnownTypes))
            return nullptr;
        if (tagByte == TagOf(B_POINTER_TYPE) && m_origin == FieldTable::Origin::OtherProcess)
            const_cast<char&>(tagByte) = TagOf(B_INT64_TYPE);
        *shape = kShapes[static_cast<uint8>(tagByte)];
        if (tagByte == 0) {
            if (end - at <= static_cast<ptrdiff_t>(sizeof(type_code)))
                return nullptr;
            const type_code type = Load32(at);
            at += sizeof(type_code);
            if (TagOf(type) != 0 || type == B_ANY_TYPE)
                return nullptr;
        }
        uint32 count = 0;
        if (!ReadCount(at, end, &count) || count == 0)
            return nullptr;
        *countOut = count;
        return at;
    }

    [[gnu::always_inline]] static bool ItemSize(const char*& at, const char* end, uint32* size) {
        return at != end && ReadCount(at, end, size) && *size <= static_cast<size_t>(end - at);
    }

    template <typename Visitor>
    [[gnu::always_inline]] bool Field(Reader& reader, int depth, Visitor& visitor) {
        uint32 length = 0;
        std::string_view name;
        KnownType type{};
        uint8 tag = 0;
        uint32 count = 0;
        if (!reader.Count(&length) || !reader.Bytes(length + 1, &name) ||
            (!kChecked && name.back() != '\0'))
            return false;
        name.remove_suffix(1);
        uint32 hash = 0;
        if ((!FieldTable::HashName(name, &hash) && !kChecked) || !Type(reader, &type, &tag) ||
            !reader.Count(&count) || count == 0)
            return false;
        if (!visitor.Field(name, hash, type.type, tag, count))
            return false;

        for (; count > 0; --count) {
            uint32 size = type.size;
            std::string_view item;
            if ((size == 0 && !reader.Count(&size)) || !reader.Bytes(size, &item))
                return false;
            if (!kChecked && type.size == 0 && !Item(type.type, item, depth))
                return false;
            visitor.Item(item);
        }
        return true;
    }

    bool Type(Reader& reader, KnownType* type, uint8* tagOut) {
        std::string_view bytes;
        if (!reader.Bytes(1, &bytes) || static_cast<uint8>(bytes[0]) >= std::size(kKnownTypes))
            return false;
        const char& tag = bytes[0];
        if (!kChecked && tag == TagOf(B_POINTER_TYPE) &&
            m_origin == FieldTable::Origin::OtherProcess)
            const_cast<char&>(tag) = TagOf(B_INT64_TYPE);
        *tagOut = static_cast<uint8>(tag);
        if (tag != 0) {
            *type = kKnownTypes[static_cast<uint8>(tag)];
            return true;
        }
        if (!reader.Bytes(sizeof(type_code), &bytes))
            return false;
        // A known type in this form would escape the check of its size, and no field can be
        // added with the type that stands for every type.
        *type = {Load32(bytes.data()), 0};
        return kChecked || (TagOf(type->type) == 0 && type->type != B_ANY_TYPE);
    }

    FieldTable::Origin m_origin;
    int m_deepest = 0;
};

} // namespace

bool FlatFormat::IsWellFormedItem(type_code type, std::string_view item) {
    if (const uint32 size = FixedSizeOf(type))
        return item.size() == size;
    return Walker<false>(FieldTable::Origin::Unchecked).Item(type, item, 1);
}

bool FieldTable::IsSoundNested(std::string_view flat, uint32* nesting) {
    constexpr int kNestedDepth = 2;
    Walker<false> walker(Origin::Unchecked);
    if (!walker.Nested(flat.data(), flat.data() + flat.size(), kNestedDepth))
        return false;
    *nesting = walker.Deepest() - 1;
    return true;
}

/// Builds the tables over bytes that are already in place. The fields are as many as the message
/// says, and are filled in by place, which costs less than adding each.
class FieldTable::Indexer {
public:
    explicit Indexer(FieldTable& table) : m_table(table) {}

    void Begin(uint32 fieldCount) {
        // Mostly a table read again, which has room enough and needs nothing done.
        if (!m_table.HasRoomFor(fieldCount))
            m_table.Rehash(fieldCount, true);
        m_table.m_fields.resize(fieldCount);
    }

    [[gnu::always_inline]] bool Field(std::string_view name, uint32 hash, type_code type, uint8 tag,
                                      uint32 count) {
        const int32 index = m_nextField++;
        m_table.m_fields[index] = {.nameOffset = OffsetOf(name),
                                   .nameLength = static_cast<uint32>(name.size()),
                                   .hash = hash,
                                   .tag = tag,
                                   .nextInBucket = -1,
                                   .type = type,
                                   .firstItem = static_cast<uint32>(m_table.m_items.size()),
                                   .count = count,
                                   .capacity = count};
        return m_table.Link(index, hash);
    }

    [[gnu::always_inline]] void Item(std::string_view item) {
        m_table.m_items.push_back({OffsetOf(item), static_cast<uint32>(item.size())});
    }

    /// Drops the fields that were never filled in, after a walk that failed.
    void Abandon() { m_table.m_fields.resize(m_nextField); }

private:
    uint32 OffsetOf(std::string_view part) const {
        return static_cast<uint32>(part.data() - m_table.m_bytes.get());
    }

    FieldTable& m_table;
    int32 m_nextField = 0;
};

namespace {

constexpr uint32 kMarkBits = 8;

/// Taken from a name's length and some of its bytes, so that names given twice are mostly found
/// without comparing every pair of them.
[[gnu::always_inline]] inline uint32 MarkOf(const char* name, size_t size) {
    uint32 word = 0;
    if (size >= sizeof word) {
        word = Load32(name) ^ Load32(name + size - sizeof word) << 1;
    } else {
        // A name is followed by its zero within the bytes, so both bytes lie within them.
        word = static_cast<uint8>(name[0]) | static_cast<uint8>(name[size / 2]) << 8;
    }
    return ((word ^ static_cast<uint32>(size)) * 0x9E3779B1U) >> (32 - kMarkBits);
}

} // namespace

// Starts from the guess, as fields are mostly read in order.
int32 FieldTable::Scan(std::string_view name) const {
    const auto count = static_cast<uint32>(Count());
    // Names asked for are terminated, as stored ones are.
    const uint32 mark = MarkOf(name.data(), name.size());
    const auto isNamed = [&](uint32 index) {
        const Field& field = m_fields[index];
        return field.hash == mark && field.nameLength == name.size() &&
               field_names::SameBytes(NameOf(field), name.data(), name.size());
    };
    const uint32 guess =
        std::min(static_cast<uint32>(m_nextGuess.load(std::memory_order_relaxed)), count);
    for (uint32 index = guess; index < count; ++index) {
        if (isNamed(index))
            return static_cast<int32>(index);
    }
    for (uint32 index = 0; index < guess; ++index) {
        if (isNamed(index))
            return static_cast<int32>(index);
    }
    return -1;
}

// What the walk does for checked bytes, written out for the few fields of each part of a record.
// Every read stays within the bytes, whatever they hold.
bool FieldTable::IndexUnlinked(uint32 fieldCount, const char* at) {
    const char* const base = m_bytes.get();
    const char* const end = base + m_used;
    // Its buckets stay as empty as `Clear` left them, and its hashes are the marks of the names.
    m_linked = false;
    m_fields.resize(fieldCount);
    uint64 marks[(1U << kMarkBits) / 64] = {};
    const auto isNew = [&](const char* name, uint32 length, uint32 mark, uint32 index) {
        uint64& word = marks[mark / 64];
        const uint64 bit = uint64{1} << (mark % 64);
        if ((word & bit) != 0) {
            for (uint32 before = 0; before < index; ++before) {
                const Field& field = m_fields[before];
                if (field.hash == mark && field.nameLength == length &&
                    std::memcmp(NameOf(field), name, length) == 0)
                    return false;
            }
        }
        word |= bit;
        return true;
    };
    auto itemCount = static_cast<uint32>(m_items.size());
    for (uint32 index = 0; index < fieldCount; ++index) {
        // The length of the name, its zero, the tag and the count take a byte each at least.
        constexpr ptrdiff_t kLeast = 4;
        uint32 length = 0;
        if (end - at < kLeast || !ReadCount(at, end, &length) ||
            static_cast<size_t>(end - at) < size_t{length} + kLeast - 1)
            return false;
        const char* const name = at;
        at += length + 1;
        const auto tag = static_cast<uint8>(*at++);
        if (tag >= std::size(kKnownTypes))
            return false;
        KnownType type = kKnownTypes[tag];
        if (tag == 0) {
            if (end - at <= static_cast<ptrdiff_t>(sizeof(type_code)))
                return false;
            type.type = Load32(at);
            at += sizeof(type_code);
        }
        uint32 count = 0;
        const uint32 mark = MarkOf(name, length);
        if (!ReadCount(at, end, &count) || count == 0 || !isNew(name, length, mark, index))
            return false;
        Field made;
        made.nameOffset = static_cast<uint32>(name - base);
        made.nameLength = length;
        made.hash = mark;
        made.tag = tag;
        made.nextInBucket = -1;
        made.type = type.type;
        made.firstItem = itemCount;
        made.count = count;
        made.capacity = count;
        m_fields[index] = made;
        itemCount += count;
        if (type.size != 0) {
            if (uint64{count} * type.size > static_cast<uint64>(end - at))
                return false;
            for (; count > 0; --count) {
                m_items.push_back({static_cast<uint32>(at - base), type.size});
                at += type.size;
            }
            continue;
        }
        for (; count > 0; --count) {
            uint32 size = 0;
            if (at == end || !ReadCount(at, end, &size) || size > static_cast<size_t>(end - at))
                return false;
            m_items.push_back({static_cast<uint32>(at - base), size});
            at += size;
        }
    }
    return at == end;
}

// Mostly the parts of records as they are restored, kept apart from the walk of what comes from
// outside so that each is compiled as tight as it can be.
bool FieldTable::IndexChecked() {
    const std::string_view flat{m_bytes.get(), m_used};
    if (flat.size() <= kHeaderSize || ClaimedSize(flat.data()) != flat.size())
        return false;
    const char* at = flat.data() + kHeaderSize;
    uint32 fieldCount = 0;
    constexpr size_t kSmallestField = 5;
    if (!ReadCount(at, flat.data() + flat.size(), &fieldCount) ||
        fieldCount > (flat.data() + flat.size() - at) / kSmallestField)
        return false;
    if (fieldCount <= kMostUnlinked)
        return IndexUnlinked(fieldCount, at);
    Indexer indexer(*this);
    if (Walker<true>(Origin::Checked).Message(flat, 1, indexer))
        return true;
    indexer.Abandon();
    return false;
}

bool FieldTable::Index(Origin origin, int* deepest) {
    Indexer indexer(*this);
    Walker<false> walker(origin);
    const bool sound = walker.Message({m_bytes.get(), m_used}, 1, indexer);
    *deepest = walker.Deepest();
    if (!sound)
        indexer.Abandon();
    return sound;
}

bool FieldTable::Unflatten(std::string_view flat, Origin origin, uint32* what) {
    Take(flat);
    return IndexTaken(origin, what);
}

void FieldTable::Take(std::string_view flat) {
    // `flat` may be one of this table's own items, which then moves to the front of its block, or
    // lie there already.
    if (flat.size() <= m_room) {
        Clear();
        if (!flat.empty() && flat.data() != m_bytes.get())
            std::memmove(m_bytes.get(), flat.data(), flat.size());
    } else {
        std::unique_ptr<char[]> bytes = std::make_unique_for_overwrite<char[]>(flat.size());
        std::memcpy(bytes.get(), flat.data(), flat.size());
        Clear();
        m_bytes = std::move(bytes);
        m_room = flat.size();
    }
    m_used = flat.size();
}

char* FieldTable::RoomFor(size_t size) {
    Clear();
    if (size > m_room) {
        m_bytes = std::make_unique_for_overwrite<char[]>(size);
        m_room = size;
    }
    return m_bytes.get();
}

bool FieldTable::IndexTaken(Origin origin, uint32* what) {
    int deepest = 0;
    const bool sound = origin == Origin::Checked ? IndexChecked() : Index(origin, &deepest);
    *what = sound ? Load32(m_bytes.get() + kWhatOffset) : 0;
    if (!sound) {
        Clear();
        return false;
    }
    m_fieldsSize = m_used - kHeaderSize - CountSize(Count());
    // Nested messages of a checked origin are not walked.
    m_nesting = origin == Origin::Checked ? kUnknownNesting : deepest;
    return true;
}

size_t FieldTable::FlattenedSize() const {
    return kHeaderSize + CountSize(Count()) + m_fieldsSize;
}

void FieldTable::Flatten(uint32 what, char* buffer, size_t size) const {
    Writer writer(buffer);
    writer.Bytes(kMagic);
    writer.Word(static_cast<uint32>(size));
    writer.Word(what);
    writer.Count(m_fields.size());
    for (const Field& field : m_fields) {
        const uint8 tag = field.tag;
        writer.Count(field.nameLength);
        writer.Bytes({NameOf(field), field.nameLength + 1});
        writer.Byte(tag);
        if (tag == 0)
            writer.Word(field.type);
        writer.Count(field.count);
        for (uint32 index = 0; index < field.count; ++index) {
            const std::string_view item = ItemOf(field, index);
            if (kKnownTypes[tag].size == 0)
                writer.Count(item.size());
            writer.Bytes(item);
        }
    }
}
