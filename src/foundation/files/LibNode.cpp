#include "foundation/files/LibNode.h"

#include "foundation/files/LibFile.h"
#include "foundation/files/LibFileTools.h"
#include "foundation/files/StoredFiles.h"
#include "foundation/text/LibString.h"
#include "platform/app/BMessage.h"
#include "platform/storage/FileContents.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kBestCompression = 9;

} // namespace

bool LibNode::ReadMessageAttr(const char* name, BMessage& message) const {
    std::string bytes;
    return ReadWholeAttr(name, &bytes) >= 0 &&
           message.Unflatten(bytes.data(), bytes.size()) == B_OK;
}

ssize_t LibNode::WriteMessageAttr(const char* name, const BMessage& message) {
    std::string bytes(message.FlattenedSize(), '\0');
    const status_t status = message.Flatten(bytes.data(), bytes.size());
    return status == B_OK ? WriteAttr(name, B_RAW_TYPE, 0, bytes.data(), bytes.size()) : status;
}

bool LibNode::ReadBoolAttr(const char* name, bool& value) const {
    std::string bytes;
    if (ReadWholeAttr(name, &bytes) != 1) {
        return false;
    }
    value = bytes[0] != 0;
    return true;
}

ssize_t LibNode::WriteBoolAttr(const char* name, bool value) {
    return WriteAttr(name, B_BOOL_TYPE, 0, &value, sizeof value);
}

bool LibNode::ReadInt32Attr(const char* name, int32& value) const {
    int32 stored = 0;
    if (ReadAttr(name, B_INT32_TYPE, 0, &stored, sizeof stored) != sizeof stored) {
        return false;
    }
    value = stored;
    return true;
}

ssize_t LibNode::WriteInt32Attr(const char* name, int32 value) {
    return WriteAttr(name, B_INT32_TYPE, 0, &value, sizeof value);
}

ssize_t LibNode::ReadStringAttr(const char* name, LibString& text) const {
    std::string bytes;
    const ssize_t size = ReadWholeAttr(name, &bytes);
    if (size >= 0) {
        text = bytes.c_str();
    }
    return size;
}

ssize_t LibNode::WriteStringAttr(const char* name, const char* text) {
    const char* value = text ? text : "";
    return WriteAttr(name, B_STRING_TYPE, 0, value, std::strlen(value));
}

LibResult LibNode::CompressFile(const char* attribute, const char* path) {
    if (!LibExists(path))
        return LibResult::Failure("LibNode::CompressFile: %s does not exist", path ? path : "");
    BPath unique;
    LibUniqueName(unique, "zip");
    const std::string archive = std::string(unique.Path()) + ".zip";
    const bool zipped = LibZip(archive.c_str(), path, kBestCompression);
    std::fprintf(stderr, "zipped to %s\n", archive.c_str());

    std::string bytes;
    const bool stored = zipped && LoadFile(archive.c_str(), &bytes) == B_OK &&
                        WriteAttr(attribute, B_RAW_TYPE, 0, bytes.data(), bytes.size()) >= 0;
    LibUnlink(archive.c_str());
    if (!stored)
        return LibResult::Failure("%s could not be stored in %s", path, attribute);
    return {};
}

LibResult LibNode::UncompressFile(const char* destination, const char* attribute,
                                  bool unzip) const {
    std::string bytes;
    if (ReadWholeAttr(attribute, &bytes) < 0)
        return {};
    return DeliverStoredFile(bytes, attribute, destination, unzip,
                             "Error initializine file in UncompressFile");
}

ssize_t LibNode::ReadWholeAttr(const char* name, std::string* bytes) const {
    attr_info info;
    if (const status_t status = GetAttrInfo(name, &info); status != B_OK) {
        return status;
    }
    bytes->resize(info.size);
    return ReadAttr(name, info.type, 0, bytes->data(), bytes->size());
}
