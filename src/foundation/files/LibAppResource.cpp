#include "foundation/files/LibAppResource.h"

#include "foundation/files/LibFile.h"
#include "foundation/files/LibFileTools.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/FindDirectory.h"

#include <cstdio>
#include <cstring>

namespace {

BPath TemporaryPath(const char* leaf) {
    BPath path;
    if (find_directory(B_COMMON_TEMP_DIRECTORY, &path, true) != B_OK || path.Append(leaf) != B_OK)
        return {};
    return path;
}

bool Deliver(const BPath& source, const char* destination) {
    // An entry that is not named like its resource may have been unpacked right where it is wanted.
    const bool mustMove = source != BPath(destination) && LibExists(source.Path());
    if (mustMove ? !LibMove(source.Path(), destination) : !LibExists(destination))
        return false;
    Libmimeset(destination);
    return true;
}

} // namespace

LibAppResource::LibAppResource(uint32 mode) {
    SetTo(nullptr, mode);
}

LibAppResource::LibAppResource(const char* path, uint32 mode) {
    if (path)
        SetTo(path, mode);
}

bool LibAppResource::AddEntry(const char* path, int32 id, const char* name, int level) {
    const BPath archive = TemporaryPath("zip_resource_file.zip");
    if (archive.InitCheck() != B_OK)
        return false;
    LibUnlink(archive.Path());
    std::string bytes;
    const bool zipped =
        LibZip(archive.Path(), BPath(path), level) && LoadFile(archive.Path(), &bytes) == B_OK;
    LibUnlink(archive.Path());
    if (!zipped) {
        std::fprintf(stderr, "%s failed\n", archive.Path());
        return false;
    }
    return AddResource(B_RAW_TYPE, id, bytes.data(), bytes.size(), name) == B_OK;
}

bool LibAppResource::ExtractEntry(int32 id, const char* destination, bool unzip) const {
    const char* name = nullptr;
    size_t size = 0;
    if (!GetResourceInfo(B_RAW_TYPE, id, &name, &size))
        return false;

    BPath archive;
    LibUniqueName(archive, "zip");
    const auto* bytes = static_cast<const char*>(LoadResource(B_RAW_TYPE, id));
    if (ReplaceFile(archive.Path(), {bytes, size}) != B_OK) {
        std::fprintf(stderr, "Error initializine file in ExtractEntry\n");
        return false;
    }

    // The name must not lead out of the temporary folder, nor be that folder.
    const bool isLeaf = *name && std::strcmp(TemporaryPath(name).Leaf(), name) == 0;
    const BPath source = !unzip ? archive : isLeaf ? TemporaryPath(name) : BPath(destination);
    const bool delivered = (!unzip || LibUnzip(archive.Path())) && Deliver(source, destination);
    LibUnlink(archive.Path());
    return delivered;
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
