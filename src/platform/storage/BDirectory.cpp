/*
 * Lists a folder, finds and creates entries in it, and makes whole paths of folders. Everything
 * that lists goes through `EntryNames`, which reads the folder afresh and sorts it. `GetNextEntry`
 * takes one such list as its snapshot and steps through it by index. `Rewind` drops the snapshot,
 * and so do `SetTo` and `Unset`, so a walk does not continue in another folder.
 */
#include "platform/storage/BDirectory.h"

#include "platform/storage/AttributeStore.h"
#include "platform/storage/BEntry.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

BDirectory::BDirectory(const char* path) {
    SetTo(path);
}

BDirectory::BDirectory(const entry_ref* ref) {
    SetTo(ref);
}

BDirectory::BDirectory(const BEntry* entry) {
    SetTo(entry);
}

status_t BDirectory::SetTo(const char* path) {
    // Comes first, so that the old walk is gone even when the new path fails.
    Rewind();
    if (LocateExisting(path, true) != B_OK) {
        return InitCheck();
    }
    return IsDirectory() ? B_OK : Fail(B_NOT_A_DIRECTORY);
}

status_t BDirectory::SetTo(const entry_ref* ref) {
    return SetTo(ref ? ref->Path() : nullptr);
}

status_t BDirectory::SetTo(const BEntry* entry) {
    return SetTo(entry ? entry->Path() : nullptr);
}

void BDirectory::Unset() {
    Rewind();
    BNode::Unset();
}

status_t BDirectory::GetNextEntry(BEntry* entry, bool traverse) {
    // Zero means that no walk is under way, so the names are read now. Entries created later do
    // not show up until `Rewind`.
    if (m_next == 0) {
        m_walk = EntryNames();
    }
    while (m_next < m_walk.size()) {
        const char* name = m_walk[m_next++].c_str();
        // With `traverse`, a link without a target makes `FindEntry` fail, and the second attempt
        // then gives the link itself.
        if ((traverse && FindEntry(name, entry, true) == B_OK) ||
            entry->SetTo(this, name) == B_OK) {
            return B_OK;
        }
    }
    entry->Unset();
    return B_ENTRY_NOT_FOUND;
}

status_t BDirectory::GetNextRef(entry_ref* ref) {
    BEntry entry;
    const status_t status = GetNextEntry(&entry);
    return status == B_OK ? entry.GetRef(ref) : status;
}

status_t BDirectory::Rewind() {
    m_walk.clear();
    m_next = 0;
    return InitCheck();
}

int32 BDirectory::CountEntries() const {
    return static_cast<int32>(EntryNames().size());
}

// A folder that cannot be opened gives an empty list, the same as an empty folder.
std::vector<std::string> BDirectory::EntryNames() const {
    std::vector<std::string> names;
    if (DIR* folder = opendir(Path())) {
        while (const dirent* entry = readdir(folder)) {
            const std::string_view name = entry->d_name;
            // The table folder is bookkeeping of `AttributeStore` and must not be counted, shown
            // or copied as an entry.
            if (name != "." && name != ".." && name != AttributeStore::kTableFolder) {
                names.emplace_back(name);
            }
        }
        closedir(folder);
    }
    // The system returns the names in no particular order.
    std::ranges::sort(names);
    return names;
}

status_t BDirectory::GetEntry(BEntry* entry) const {
    return entry->SetTo(Path());
}

bool BDirectory::Contains(const char* name) const {
    return BEntry(this, name).Exists();
}

// Unlike `BEntry::SetTo`, which accepts a name without a file, this demands that the file exists
// and otherwise unsets the entry.
status_t BDirectory::FindEntry(const char* name, BEntry* entry, bool traverse) const {
    entry->SetTo(this, name, traverse);
    if (!entry->Exists()) {
        entry->Unset();
        return B_ENTRY_NOT_FOUND;
    }
    return B_OK;
}

status_t BDirectory::CreateDirectory(const char* name, BDirectory* created) {
    const BEntry entry(this, name);
    if (mkdir(entry.Path(), ACCESSPERMS) != 0) {
        return LastSystemError();
    }
    return created ? created->SetTo(&entry) : B_OK;
}

status_t BDirectory::CreateSymLink(const char* name, const char* target) {
    return symlink(target, BEntry(this, name).Path()) == 0 ? B_OK : LastSystemError();
}

// Works from the top down by calling itself for a missing parent: for /a/b/c with only /a present,
// it makes /a/b and then /a/b/c.
status_t create_directory(const char* path, mode_t mode) {
    const BPath folder(path);
    if (folder.InitCheck() != B_OK) {
        return B_BAD_VALUE;
    }
    if (BPath parent; folder.GetParent(&parent) == B_OK && access(parent.Path(), F_OK) != 0) {
        if (const status_t status = create_directory(parent.Path(), mode); status != B_OK) {
            return status;
        }
    }
    // The folder may already be there, or another process may have made it in the meantime.
    if (mkdir(folder.Path(), mode) != 0 && errno != EEXIST) {
        return LastSystemError();
    }
    // A plain file of that name also gives EEXIST, and is turned down here.
    return BDirectory(folder.Path()).InitCheck();
}
