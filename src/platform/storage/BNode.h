#pragma once

#include "platform/storage/BStatable.h"

#include <string>
#include <vector>

class BEntry;
struct entry_ref;

struct attr_info {
    type_code type = 0;
    off_t size = 0;
};

/// An existing file, folder or link with its typed attributes. Links are not followed and
/// have no attributes. A mail file answers for the "MAIL:" attributes from its header.
class BNode : public BStatable {
public:
    BNode() = default;
    explicit BNode(const char* path);
    explicit BNode(const entry_ref* ref);
    explicit BNode(const BEntry* entry);

    status_t SetTo(const char* path);
    status_t SetTo(const entry_ref* ref);
    status_t SetTo(const BEntry* entry);
    virtual void Unset() { Fail(B_NO_INIT); }

    /// The bytes read, or a negative status. The stored type is not compared with `type`.
    ssize_t ReadAttr(const char* name, type_code type, off_t offset, void* buffer,
                     size_t size) const;

    /// The bytes written, or a negative status. Offset 0 replaces the whole value.
    ssize_t WriteAttr(const char* name, type_code type, off_t offset, const void* data,
                      size_t size);

    /// The text up to its first zero byte.
    status_t ReadAttrString(const char* name, std::string* text) const;

    /// Stores the text with its terminating zero.
    status_t WriteAttrString(const char* name, const char* text);
    status_t RemoveAttr(const char* name);
    status_t GetAttrInfo(const char* name, attr_info* info) const;

    /// The names of the stored attributes, sorted.
    std::vector<std::string> AttrNames() const;

protected:
    status_t LocateExisting(const char* path, bool traverse);
};
