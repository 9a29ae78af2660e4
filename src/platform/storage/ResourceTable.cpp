/*
 * Keeps resources in a vector sorted by type and id, and converts them from and to a flat form:
 * the magic, a count, then for each item five numbers followed by its name and data. Unflatten
 * passes each item through Put, so the input may come in any order, and of two items with the same
 * key the later one stays. Put and the lookup by id are binary searches and rely on that order.
 */
#include "platform/storage/ResourceTable.h"

#include "platform/storage/ByteOrder.h"

#include <algorithm>

namespace {

constexpr std::string_view kMagic = "TWRSRC01";
constexpr size_t kCountSize = 4;
// Five numbers of four bytes: type, id, removed flag, name size and data size. Flatten has to
// write them in the order in which TakeItem reads them.
constexpr size_t kItemHeaderSize = 20;

std::pair<type_code, int32> KeyOf(const Resource& resource) {
    return {resource.type, resource.id};
}

// Cuts one item off the front of the bytes. After a failure the bytes and the item may be half
// processed, so the caller must give up.
bool TakeItem(std::string_view& bytes, Resource* item) {
    if (bytes.size() < kItemHeaderSize) {
        return false;
    }
    item->type = LittleEndianAt(bytes, 0);
    item->id = static_cast<int32>(LittleEndianAt(bytes, 4));
    item->removed = LittleEndianAt(bytes, 8) != 0;
    const size_t nameSize = LittleEndianAt(bytes, 12);
    const size_t dataSize = LittleEndianAt(bytes, 16);
    bytes.remove_prefix(kItemHeaderSize);
    // Subtracting avoids a sum of two sizes from the input, which could wrap. With 10 bytes left
    // and a name of 4, the data may have at most 6.
    if (nameSize > bytes.size() || dataSize > bytes.size() - nameSize) {
        return false;
    }
    item->name = bytes.substr(0, nameSize);
    item->data = bytes.substr(nameSize, dataSize);
    bytes.remove_prefix(nameSize + dataSize);
    return true;
}

} // namespace

bool ResourceTable::Unflatten(std::string_view bytes) {
    m_items.clear();
    if (!bytes.starts_with(kMagic) || bytes.size() < kMagic.size() + kCountSize) {
        return false;
    }
    const uint32 count = LittleEndianAt(bytes, kMagic.size());
    bytes.remove_prefix(kMagic.size() + kCountSize);
    for (uint32 index = 0; index < count; ++index) {
        Resource item;
        if (!TakeItem(bytes, &item)) {
            m_items.clear();
            return false;
        }
        Put(std::move(item));
    }
    // Bytes after the last counted item are ignored.
    return true;
}

std::string ResourceTable::Flatten() const {
    std::string bytes(kMagic);
    AppendLittleEndian(bytes, m_items.size());
    for (const Resource& item : m_items) {
        AppendLittleEndian(bytes, item.type);
        AppendLittleEndian(bytes, item.id);
        AppendLittleEndian(bytes, item.removed);
        AppendLittleEndian(bytes, item.name.size());
        AppendLittleEndian(bytes, item.data.size());
        bytes += item.name;
        bytes += item.data;
    }
    return bytes;
}

const Resource* ResourceTable::Find(type_code type, int32 id) const {
    const std::pair key(type, id);
    // The search gives the first item not below the key, which may be a different one, hence the
    // comparison. The returned pointer leads into the vector and holds until the table changes.
    const auto found = std::ranges::lower_bound(m_items, key, {}, KeyOf);
    return found != m_items.end() && KeyOf(*found) == key ? &*found : nullptr;
}

// The order does not help with names, so this scans, and the lowest id wins among equal names. A
// null name finds nothing.
const Resource* ResourceTable::Find(type_code type, const char* name) const {
    const auto found = std::ranges::find_if(m_items, [&](const Resource& item) {
        return name && item.type == type && item.name == name;
    });
    return found != m_items.end() ? &*found : nullptr;
}

void ResourceTable::Put(Resource resource) {
    const auto place = std::ranges::lower_bound(m_items, KeyOf(resource), {}, KeyOf);
    if (place != m_items.end() && KeyOf(*place) == KeyOf(resource)) {
        *place = std::move(resource);
    } else {
        m_items.insert(place, std::move(resource));
    }
}

void ResourceTable::Apply(const ResourceTable& overlay) {
    for (const Resource& item : overlay.m_items) {
        Put(item);
    }
    // A removal mark first replaces the item that it hides, and then goes away itself. Erasing
    // before the loop would leave the marks of the overlay in the table.
    std::erase_if(m_items, [](const Resource& item) { return item.removed; });
}
