/*
 * Names a place in the file system and renames or removes what is there. The `SetTo` variants all
 * turn their input into one path for `Locate`, whose status `InitCheck` keeps. Most questions are
 * then answered from that path. `Rename` and `Remove` also tell `AttributeStore`, because a table
 * beside a file is found by the file's name.
 */
#include "platform/storage/BEntry.h"

#include "platform/storage/AttributeStore.h"
#include "platform/storage/BDirectory.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

BEntry::BEntry(const char* path, bool traverse) {
    SetTo(path, traverse);
}

BEntry::BEntry(const entry_ref* ref, bool traverse) {
    SetTo(ref, traverse);
}

BEntry::BEntry(const BDirectory* folder, const char* name, bool traverse) {
    SetTo(folder, name, traverse);
}

status_t BEntry::SetTo(const char* path, bool traverse) {
    return Locate(path, traverse);
}

status_t BEntry::SetTo(const entry_ref* ref, bool traverse) {
    return Locate(ref ? ref->Path() : nullptr, traverse);
}

status_t BEntry::SetTo(const BDirectory* folder, const char* name, bool traverse) {
    // An absolute name stands on its own, and the folder is not looked at, even if it is null.
    if (name && *name == '/') {
        return Locate(name, traverse);
    }
    return Locate(folder ? BPath(folder->Path(), name).Path() : nullptr, traverse);
}

bool BEntry::Exists() const {
    struct stat info = {};
    return GetStat(&info) == B_OK;
}

// Writes `ref` even when the entry is not valid, so check the status before using it.
status_t BEntry::GetRef(entry_ref* ref) const {
    *ref = entry_ref(Path());
    return InitCheck();
}

status_t BEntry::GetPath(BPath* path) const {
    path->SetTo(this);
    return InitCheck();
}

status_t BEntry::GetParent(BEntry* parent) const {
    BPath folder;
    const status_t status = BPath(this).GetParent(&folder);
    return status == B_OK ? parent->SetTo(folder.Path()) : status;
}

const char* BEntry::Name() const {
    const char* slash = std::strrchr(Path(), '/');
    // Gives an empty name for a path without a slash, and for the root.
    return slash ? slash + 1 : "";
}

status_t BEntry::GetName(char* name) const {
    CopyToBuffer(name, B_FILE_NAME_LENGTH, Name());
    return InitCheck();
}

status_t BEntry::Rename(const char* path, bool replace) {
    BPath parent;
    if (const status_t status = BPath(this).GetParent(&parent); status != B_OK) {
        return status;
    }
    const BDirectory folder(parent.Path());
    // A relative path is joined to the parent folder, an absolute one is used as it is.
    const BEntry target(&folder, path);
    if (target.InitCheck() != B_OK) {
        return target.InitCheck();
    }
    // The rename below would silently replace an existing file.
    if (!replace && target.Exists()) {
        return B_FILE_EXISTS;
    }
    if (std::rename(Path(), target.Path()) != 0) {
        return LastSystemError();
    }
    // Has to come before the assignment, while `Path()` still gives the old name.
    AttributeStore::NoteMoved(Path(), target.Path());
    *this = target;
    return B_OK;
}

status_t BEntry::Remove() {
    if (std::remove(Path()) != 0) {
        return LastSystemError();
    }
    // Only after the file is really gone, or a file that could not be removed would lose its
    // attributes. The entry keeps its path.
    AttributeStore::NoteRemoved(Path());
    return B_OK;
}

bool BEntry::operator==(const BEntry& other) const {
    return std::strcmp(Path(), other.Path()) == 0;
}

status_t get_ref_for_path(const char* path, entry_ref* ref) {
    const BEntry entry(path);
    // The check protects the caller's `ref`, which `GetRef` would overwrite.
    return entry.InitCheck() == B_OK ? entry.GetRef(ref) : entry.InitCheck();
}
