#pragma once

#include "platform/storage/StorageDefs.h"

#include <string>

class BEntry;
struct entry_ref;

/// An absolute path without ".", ".." or doubled slashes. Nothing needs to exist there.
class BPath {
public:
    BPath() = default;
    BPath(const char* path, const char* leaf = nullptr);
    explicit BPath(const BEntry* entry);
    explicit BPath(const entry_ref* ref);

    /// A relative path starts at the working directory. A failure leaves the path unset.
    status_t SetTo(const char* path, const char* leaf = nullptr);
    status_t SetTo(const BEntry* entry);
    status_t SetTo(const entry_ref* ref);
    void Unset() { m_path.clear(); }
    status_t InitCheck() const { return m_path.empty() ? B_NO_INIT : B_OK; }

    /// Adds one or more components. An absolute `leaf` is refused.
    status_t Append(const char* leaf);

    /// Empty, never null, when unset.
    const char* Path() const { return m_path.c_str(); }
    const char* Leaf() const { return m_path.c_str() + (m_path.rfind('/') + 1); }

    /// `parent` may be this path. The root has no parent.
    status_t GetParent(BPath* parent) const;

    bool operator==(const BPath&) const = default;

private:
    std::string m_path;
};
