#pragma once

#include "platform/storage/BPath.h"

#include <memory>
#include <string>

class BFile;
class ResourceTable;
struct Resource;

/// The typed, numbered and named blocks of data that belong to a program file
/// (docs/storage.md). Opening is cheap: a process reads each container once.
/// Every change is stored at once, in the user's overlay, and its status says whether it was.
class BResources {
public:
    BResources() = default;
    explicit BResources(const BFile* file) { SetTo(file); }
    virtual ~BResources() = default;

    /// Changes need a file that was opened for writing. The file is not kept.
    status_t SetTo(const BFile* file);

    /// Null is the running program, which has the planner's resources unless it has its own.
    status_t SetTo(const char* path, uint32 mode = B_READ_ONLY);
    void Unset();
    status_t InitCheck() const { return m_program.InitCheck(); }

    bool HasResource(type_code type, int32 id) const;
    bool HasResource(type_code type, const char* name) const;

    /// Borrowed until this object is changed or destroyed, and always followed by a zero byte.
    /// Null when there is none.
    const void* LoadResource(type_code type, int32 id, size_t* size = nullptr) const;
    const void* LoadResource(type_code type, const char* name, size_t* size = nullptr) const;

    /// Any of the results may be null. Names are borrowed like the data.
    bool GetResourceInfo(type_code type, int32 id, const char** name, size_t* size) const;
    bool GetResourceInfo(type_code type, const char* name, int32* id, size_t* size) const;

    /// Walks all resources by type, then id; false past the last.
    bool GetResourceInfo(int32 index, type_code* type, int32* id, const char** name,
                         size_t* size) const;

    /// Replaces a resource of the same type and id.
    status_t AddResource(type_code type, int32 id, const void* data, size_t size,
                         const char* name = nullptr);

    /// Writes into an existing resource, which grows as needed.
    status_t WriteResource(type_code type, int32 id, const void* data, off_t offset, size_t size);
    status_t RemoveResource(type_code type, int32 id);

private:
    void Load();
    status_t Store(const Resource& resource);

    BPath m_program;
    bool m_writable = false;
    std::shared_ptr<const ResourceTable> m_table;
};
