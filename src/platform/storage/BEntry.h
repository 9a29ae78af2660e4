#pragma once

#include "platform/storage/BStatable.h"
#include "platform/storage/entry_ref.h"

class BDirectory;

/// A name in an existing folder; the file itself may be missing.
/// With `traverse`, a symbolic link stands for its target.
class BEntry : public BStatable {
public:
    BEntry() = default;
    explicit BEntry(const char* path, bool traverse = false);
    explicit BEntry(const entry_ref* ref, bool traverse = false);
    BEntry(const BDirectory* folder, const char* name, bool traverse = false);

    status_t SetTo(const char* path, bool traverse = false);
    status_t SetTo(const entry_ref* ref, bool traverse = false);
    status_t SetTo(const BDirectory* folder, const char* name, bool traverse = false);
    void Unset() { Fail(B_NO_INIT); }

    /// A link exists even when its target does not.
    bool Exists() const;
    status_t GetRef(entry_ref* ref) const;
    status_t GetPath(BPath* path) const;
    status_t GetParent(BEntry* parent) const;
    const char* Name() const;

    /// `name` holds B_FILE_NAME_LENGTH bytes.
    status_t GetName(char* name) const;

    /// A relative `path` starts at the entry's folder. Stays within one volume.
    status_t Rename(const char* path, bool replace = false);

    /// Removes a file, a link or an empty folder.
    status_t Remove();

    bool operator==(const BEntry& other) const;
};

/// Leaves `ref` alone when the path's folder does not exist.
status_t get_ref_for_path(const char* path, entry_ref* ref);
