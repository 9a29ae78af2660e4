/*
 * Ties a path to an existing file, folder or link and moves its attributes through an
 * AttributeStore built for each call, so no attribute data is kept between calls. Reads by name go
 * through FindAttribute, which can fall back to values derived from a mail header. Writing,
 * removing and listing use the store alone. The SetTo overloads and constructors all end in
 * LocateExisting, which decides whether the node is usable.
 */
#include "platform/storage/BNode.h"

#include "platform/storage/AttributeStore.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/MailHeader.h"

#include <cstring>
#include <sys/stat.h>

namespace {

constexpr off_t kMaxAttributeSize = INT32_MAX;

// A stored value wins over one derived from the mail header. The name prefix is tested before the
// file type, so other names never cause the file to be examined.
std::optional<Attribute> FindAttribute(const BNode& node, const char* name) {
    if (node.InitCheck() != B_OK || !name) {
        return std::nullopt;
    }
    std::optional<Attribute> attribute = AttributeStore(node.Path()).Get(name);
    if (!attribute && std::string_view(name).starts_with("MAIL:") &&
        FileTypeOf(node.Path()) == kMailType) {
        // Taking the entry out of the temporary map lets its value be moved instead of copied.
        if (auto derived = MailAttributesOf(node.Path()).extract(name)) {
            attribute = std::move(derived.mapped());
        }
    }
    return attribute;
}

} // namespace

BNode::BNode(const char* path) {
    LocateExisting(path, false);
}

BNode::BNode(const entry_ref* ref) : BNode(ref ? ref->Path() : nullptr) {}

BNode::BNode(const BEntry* entry) : BNode(entry ? entry->Path() : nullptr) {}

status_t BNode::SetTo(const char* path) {
    return LocateExisting(path, false);
}

status_t BNode::SetTo(const entry_ref* ref) {
    return SetTo(ref ? ref->Path() : nullptr);
}

status_t BNode::SetTo(const BEntry* entry) {
    return SetTo(entry ? entry->Path() : nullptr);
}

// Locate only requires the folder to exist, so the item itself is checked here. Using lstat lets a
// link whose target is missing still count as existing, and Fail clears the path that Locate has
// just set.
status_t BNode::LocateExisting(const char* path, bool traverse) {
    if (Locate(path, traverse) != B_OK) {
        return InitCheck();
    }
    struct stat info = {};
    return lstat(Path(), &info) == 0 ? B_OK : Fail(LastSystemError());
}

ssize_t BNode::ReadAttr(const char* name, type_code, off_t offset, void* buffer,
                        size_t size) const {
    const auto attribute = FindAttribute(*this, name);
    if (!attribute) {
        return B_ENTRY_NOT_FOUND;
    }
    if (offset < 0) {
        return B_BAD_VALUE;
    }
    // string::copy throws when the start lies past the end, hence the clamp. For a 10-byte value,
    // offset 8 with size 4 returns 2 bytes and offset 20 returns 0.
    const size_t start = std::min<size_t>(offset, attribute->value.size());
    return attribute->value.copy(static_cast<char*>(buffer), size, start);
}

ssize_t BNode::WriteAttr(const char* name, type_code type, off_t offset, const void* data,
                         size_t size) {
    if (InitCheck() != B_OK) {
        return B_NO_INIT;
    }
    // The size is compared with the room left after the offset, because adding the two first could
    // overflow.
    if (!name || !*name || std::strlen(name) >= B_ATTR_NAME_LENGTH || offset < 0 ||
        offset > kMaxAttributeSize || size > static_cast<size_t>(kMaxAttributeSize - offset)) {
        return B_BAD_VALUE;
    }
    AttributeStore store(Path());
    // At offset 0 the old value is not loaded, so a shorter new value leaves no old tail behind.
    // At a later offset the bytes outside the written range are kept.
    Attribute attribute = offset > 0 ? store.Get(name).value_or(Attribute()) : Attribute();
    attribute.type = type;
    // Fills a gap before the offset with zero bytes; replace would throw if the offset lay past
    // the end. Writing 2 bytes at offset 5 into a 3-byte value pads it to 5, then gives 7.
    attribute.value.resize(std::max<size_t>(attribute.value.size(), offset));
    attribute.value.replace(offset, size, static_cast<const char*>(data), size);
    const status_t status = store.Set(name, attribute);
    return status == B_OK ? static_cast<ssize_t>(size) : status;
}

// A value without a zero byte is returned whole.
status_t BNode::ReadAttrString(const char* name, std::string* text) const {
    const auto attribute = FindAttribute(*this, name);
    if (!attribute) {
        return B_ENTRY_NOT_FOUND;
    }
    *text = attribute->value.substr(0, attribute->value.find('\0'));
    return B_OK;
}

status_t BNode::WriteAttrString(const char* name, const char* text) {
    const char* value = text ? text : "";
    // Counting the terminating zero makes empty or null text a one-byte value.
    const ssize_t written = WriteAttr(name, B_STRING_TYPE, 0, value, std::strlen(value) + 1);
    return written < 0 ? static_cast<status_t>(written) : B_OK;
}

status_t BNode::RemoveAttr(const char* name) {
    return InitCheck() == B_OK && name ? AttributeStore(Path()).Remove(name) : B_NO_INIT;
}

status_t BNode::GetAttrInfo(const char* name, attr_info* info) const {
    const auto attribute = FindAttribute(*this, name);
    if (!attribute) {
        return B_ENTRY_NOT_FOUND;
    }
    *info = {attribute->type, static_cast<off_t>(attribute->value.size())};
    return B_OK;
}

// Derived mail attributes are not listed, although ReadAttr can find them by name.
std::vector<std::string> BNode::AttrNames() const {
    std::vector<std::string> names;
    for (const auto& [name, attribute] : AttributeStore(Path()).GetAll()) {
        names.push_back(name);
    }
    return names;
}
