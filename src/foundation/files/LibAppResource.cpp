#include "foundation/files/LibAppResource.h"

#include "foundation/files/LibFileTools.h"
#include "foundation/files/StoredFiles.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/FindDirectory.h"

#include "platform/support/StatusText.h"

#include <cinttypes>
#include <cstring>

LibAppResource::LibAppResource(uint32 mode) {
    SetTo(nullptr, mode);
}

LibAppResource::LibAppResource(const char* path, uint32 mode) {
    if (path)
        SetTo(path, mode);
}

LibResult LibAppResource::AddEntry(const char* path, int32 id, const char* name, int level) {
    BPath archive;
    status_t status = find_directory(B_COMMON_TEMP_DIRECTORY, &archive, true);
    if (status == B_OK)
        status = archive.Append("zip_resource_file.zip");
    if (status != B_OK)
        return LibResult::Failure("No temporary folder: %s", StatusText(status));
    LibUnlink(archive.Path());
    std::string bytes;
    const bool zipped =
        LibZip(archive.Path(), BPath(path), level) && LoadFile(archive.Path(), &bytes) == B_OK;
    LibUnlink(archive.Path());
    if (!zipped)
        return LibResult::Failure("%s failed", archive.Path());
    if (const status_t status = AddResource(B_RAW_TYPE, id, bytes.data(), bytes.size(), name);
        status != B_OK)
        return LibResult::Failure("The program cannot keep %s: %s", path, StatusText(status));
    return {};
}

LibResult LibAppResource::ExtractEntry(int32 id, const char* destination, bool unzip) const {
    const char* name = nullptr;
    size_t size = 0;
    if (!GetResourceInfo(B_RAW_TYPE, id, &name, &size))
        return LibResult::Failure("The program holds no file %" PRId32, id);
    const auto* bytes = static_cast<const char*>(LoadResource(B_RAW_TYPE, id));
    return DeliverStoredFile({bytes, size}, name, destination, unzip,
                             "Error initializine file in ExtractEntry");
}

char* LibAppResource::FindString(int32 id) const {
    size_t size = 0;
    const auto* text = static_cast<const char*>(LoadResource(B_STRING_TYPE, id, &size));
    return size > 0 ? std::strcpy(new char[size + 1], text) : nullptr;
}

bool LibAppResource::CopyResource(int32 id, type_code type, LibAppResource& target) const {
    const char* name = nullptr;
    size_t size = 0;
    return !GetResourceInfo(type, id, &name, &size) ||
           target.AddResource(type, id, LoadResource(type, id), size, name) == B_OK;
}
