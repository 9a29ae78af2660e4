/*
 * Presents a program's resources as one table merged from a container file and a per-user overlay.
 * SetTo fixes the program and calls Load, which takes the merged table from a process-wide cache
 * or builds it under the cache's lock. Lookups then read that shared, constant table without
 * locking, and find nothing before a successful SetTo. Changes become a Resource passed to Store,
 * which rewrites the overlay, drops the cached table and loads again; the container is never
 * written.
 */
#include "platform/storage/BResources.h"

#include "platform/storage/BEntry.h"
#include "platform/storage/BFile.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/FindDirectory.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/storage/ResourceTable.h"

#include <map>
#include <mutex>
#include <sys/stat.h>

namespace {

constexpr char kPlannerContainer[] = "TidewaterPlanner.resources";
constexpr off_t kMaxResourceSize = INT32_MAX;

// The overlay depends on the program's file name alone, so programs of the same name in different
// folders share it.
BPath OverlayOf(const BPath& program) {
    return UserDataPath((std::string("resources/") + program.Leaf()).c_str());
}

BPath ContainerOf(const BPath& program) {
    BPath own((std::string(program.Path()) + ".resources").c_str());
    // Just the running program falls back to the shared container. Any other program keeps the
    // path of its absent file, which ReadTable turns into an empty table.
    if (!BEntry(own.Path()).Exists() && program == InstalledPrograms::Running()) {
        return {InstalledPrograms::Folder().Path(), kPlannerContainer};
    }
    return own;
}

ResourceTable ReadTable(const BPath& path) {
    std::string bytes;
    ResourceTable table;
    if (LoadFile(path.Path(), &bytes) != B_OK || !table.Unflatten(bytes)) {
        // A fresh table is returned so that nothing from a partly read file remains. A missing
        // overlay, normal before the first change, also ends here.
        return {};
    }
    return table;
}

// Differs whenever the file has been replaced.
std::string StampOf(const BPath& path) {
    // Starting from zeros gives a missing overlay the stamp "0 0", which changes once the file
    // appears.
    struct stat info = {};
    stat(path.Path(), &info);
    return std::to_string(info.st_ino) + " " + std::to_string(info.st_mtim.tv_nsec);
}

// Only the overlay is stamped. A container that changes on disk is read again only after the
// overlay changes or Store drops the entry.
struct CachedTable {
    std::string overlayStamp;
    std::shared_ptr<const ResourceTable> table;
};

// Entries are keyed by program path, and the lock must be held for every access to the map.
struct Cache {
    std::mutex lock;
    std::map<std::string, CachedTable> byProgram;
};

// Never destroyed, since windows may still draw while the program exits.
Cache& TheCache() {
    static auto& cache = *new Cache;
    return cache;
}

template <typename Key>
const Resource* Find(const std::shared_ptr<const ResourceTable>& table, type_code type, Key key) {
    return table ? table->Find(type, key) : nullptr;
}

template <typename Value, typename Source>
void Report(Value* result, Source value) {
    if (result) {
        *result = value;
    }
}

// Using c_str keeps the promised zero byte and gives an empty resource a non-null pointer, so it
// differs from a missing one.
const void* DataOf(const Resource* resource, size_t* size) {
    Report(size, resource ? resource->data.size() : 0);
    return resource ? resource->data.c_str() : nullptr;
}

// When there is no resource the results are left untouched, whereas DataOf sets the size to 0.
bool Describe(const Resource* resource, int32* id, const char** name, size_t* size) {
    if (resource) {
        Report(id, resource->id);
        Report(name, resource->name.c_str());
        Report(size, resource->data.size());
    }
    return resource != nullptr;
}

} // namespace

status_t BResources::SetTo(const BFile* file) {
    // A null file becomes an empty path, because a null path would select the running program.
    return SetTo(file ? file->Path() : "", file && file->IsWritable() ? B_READ_WRITE : B_READ_ONLY);
}

status_t BResources::SetTo(const char* path, uint32 mode) {
    const BEntry program(path ? path : InstalledPrograms::Running().Path(), true);
    Unset();
    if (!program.IsFile()) {
        return B_ENTRY_NOT_FOUND;
    }
    // Must come before Load, which derives the overlay, the container and the cache key from it.
    m_program.SetTo(&program);
    m_writable = IsWritingMode(mode);
    Load();
    return B_OK;
}

void BResources::Unset() {
    m_program.Unset();
    m_writable = false;
    m_table.reset();
}

void BResources::Load() {
    const BPath overlay = OverlayOf(m_program);
    const std::lock_guard guard(TheCache().lock);
    // Taken before the overlay is read. If another process replaces the file in between, the older
    // stamp makes the next Load read again; a later stamp could mark old content as current.
    const std::string stamp = StampOf(overlay);
    CachedTable& cached = TheCache().byProgram[m_program.Path()];
    if (!cached.table || cached.overlayStamp != stamp) {
        auto table = std::make_shared<ResourceTable>(ReadTable(ContainerOf(m_program)));
        table->Apply(ReadTable(overlay));
        // Objects that hold the previous table keep it alive, so the pointers they have lent out
        // stay valid.
        cached = {stamp, std::move(table)};
    }
    m_table = cached.table;
}

status_t BResources::Store(const Resource& resource) {
    if (!m_writable) {
        // A loaded table means the program was opened just for reading; no table means it was not
        // opened.
        return m_table ? B_NOT_ALLOWED : B_NO_INIT;
    }
    const BPath path = OverlayOf(m_program);
    {
        // Covers reading, changing and writing, so that threads do not lose each other's changes.
        // The block must end before Load, which takes the same non-recursive lock.
        const std::lock_guard guard(TheCache().lock);
        // The overlay is read afresh because m_table also contains the container's resources,
        // which would otherwise be copied into the overlay.
        ResourceTable overlay = ReadTable(path);
        overlay.Put(resource);
        const status_t status = ReplaceFileWithFolders(path.Path(), overlay.Flatten());
        if (status != B_OK) {
            return status;
        }
        // Forces a rebuild without relying on the new stamp being different.
        TheCache().byProgram.erase(m_program.Path());
    }
    Load();
    return B_OK;
}

bool BResources::HasResource(type_code type, int32 id) const {
    return Find(m_table, type, id) != nullptr;
}

bool BResources::HasResource(type_code type, const char* name) const {
    return Find(m_table, type, name) != nullptr;
}

const void* BResources::LoadResource(type_code type, int32 id, size_t* size) const {
    return DataOf(Find(m_table, type, id), size);
}

const void* BResources::LoadResource(type_code type, const char* name, size_t* size) const {
    return DataOf(Find(m_table, type, name), size);
}

bool BResources::GetResourceInfo(type_code type, int32 id, const char** name, size_t* size) const {
    return Describe(Find(m_table, type, id), nullptr, name, size);
}

bool BResources::GetResourceInfo(type_code type, const char* name, int32* id, size_t* size) const {
    return Describe(Find(m_table, type, name), id, nullptr, size);
}

bool BResources::GetResourceInfo(int32 index, type_code* type, int32* id, const char** name,
                                 size_t* size) const {
    if (!m_table || index < 0 || index >= std::ssize(m_table->Items())) {
        return false;
    }
    const Resource& resource = m_table->Items()[index];
    Report(type, resource.type);
    return Describe(&resource, id, name, size);
}

status_t BResources::AddResource(type_code type, int32 id, const void* data, size_t size,
                                 const char* name) {
    if (!data || size > kMaxResourceSize) {
        return B_BAD_VALUE;
    }
    // The bytes are copied before Store swaps the table, so `data` may come from this object's own
    // LoadResource.
    return Store({type, id, name ? name : "", std::string(static_cast<const char*>(data), size)});
}

status_t BResources::WriteResource(type_code type, int32 id, const void* data, off_t offset,
                                   size_t size) {
    const Resource* existing = Find(m_table, type, id);
    // The size is limited first, which keeps the cast and the subtraction below within range.
    if (!existing || !data || offset < 0 || size > kMaxResourceSize ||
        offset > kMaxResourceSize - static_cast<off_t>(size)) {
        return B_BAD_VALUE;
    }
    // The table is shared and constant, so a copy is changed; it also keeps the resource's name.
    Resource changed = *existing;
    // Zero bytes fill a gap: 2 bytes written at offset 6 into 4 bytes pad it to 6, then give 8.
    // Bytes beyond the written range stay.
    changed.data.resize(std::max<size_t>(changed.data.size(), offset));
    changed.data.replace(offset, size, static_cast<const char*>(data), size);
    return Store(changed);
}

status_t BResources::RemoveResource(type_code type, int32 id) {
    // The container may still hold the resource, so removal is recorded in the overlay as an entry
    // marked removed.
    return HasResource(type, id) ? Store({.type = type, .id = id, .removed = true}) : B_BAD_VALUE;
}
