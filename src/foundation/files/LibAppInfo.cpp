/*
 * Reads and writes the version, supported types and signature that BAppFileInfo gives access to,
 * and compares two messages. The functions share no state and need no order of calls: those that
 * deal with a program make a BAppFileInfo of their own, where a null path means the running
 * program. The message comparison stands apart and uses the helpers at the top.
 */
#include "foundation/files/LibAppInfo.h"

#include "foundation/text/LibStringList.h"
#include "platform/app/BMessage.h"
#include "platform/storage/BAppFileInfo.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/entry_ref.h"

#include <algorithm>
#include <cstdio>

namespace {

// Indexed by the variety of a version, so the order counts: 2 gives " Beta", with its leading
// space.
constexpr const char* kVarieties[] = {" Dev", " Alpha", " Beta", " Gamma", " Gold"};

constexpr type_code kComparableTypes[] = {B_STRING_TYPE, B_BOOL_TYPE,  B_INT8_TYPE,  B_INT16_TYPE,
                                          B_INT32_TYPE,  B_INT64_TYPE, B_FLOAT_TYPE, B_DOUBLE_TYPE};

// The view copies nothing, so use it only while the message still holds the item.
std::string_view ItemBytes(const BMessage& message, const char* name, type_code type, int32 index) {
    const void* data = nullptr;
    ssize_t size = 0;
    message.FindData(name, type, index, &data, &size);
    return {static_cast<const char*>(data), static_cast<size_t>(size)};
}

bool IsSameItem(const BMessage& first, const BMessage& second, const char* name, type_code type,
                int32 index) {
    // Settles a missing item first, so that a failed look-up is not compared as if it were a
    // value.
    if (!second.HasData(name, type, index)) {
        return false;
    }
    // Floating-point items compare as numbers, not bytes: 0.0 equals -0.0, and a NaN differs even
    // from itself.
    switch (type) {
    case B_FLOAT_TYPE:
        return first.FindFloat(name, index) == second.FindFloat(name, index);
    case B_DOUBLE_TYPE:
        return first.FindDouble(name, index) == second.FindDouble(name, index);
    default:
        return ItemBytes(first, name, type, index) == ItemBytes(second, name, type, index);
    }
}

} // namespace

LibString LibGetAppVersion(const char* path) {
    LibString text;
    version_info version;
    if (BAppFileInfo(path).GetVersionInfo(&version) != B_OK) {
        return text;
    }
    text.Formatted("%d.%d.%d", static_cast<int>(version.major), static_cast<int>(version.middle),
                   static_cast<int>(version.minor));
    // A variety of 5 or more adds no word: 1.5.0 with variety 7 and internal 3 becomes "1.5.0 3".
    if (version.variety < std::size(kVarieties)) {
        text += kVarieties[version.variety];
    }
    if (version.internal != 0) {
        text += ' ';
        text += version.internal;
    }
    return text;
}

void LibSetAppVersion(uint32 major, uint32 middle, uint32 minor, const char* shortText,
                      const char* longText, uint32 variety, uint32 internal) {
    // The members left out here, both texts among them, start zeroed.
    version_info version = {major, middle, minor, variety, internal};
    CopyToBuffer(version.short_info, sizeof version.short_info, shortText);
    CopyToBuffer(version.long_info, sizeof version.long_info, longText);
    BAppFileInfo(nullptr, B_READ_WRITE).SetVersionInfo(&version);
}

int32 LibGetAppSupportedTypes(LibStringList& list) {
    BMessage types;
    if (BAppFileInfo(nullptr, B_READ_ONLY).GetSupportedTypes(&types) != B_OK) {
        return 0;
    }
    // The size returned includes what the list held before, whereas the failure above returns 0
    // even for a filled list.
    list.Append(types, "types");
    return list.Size();
}

void LibSetAppSupportedTypes(LibStringList& list) {
    BMessage types;
    list.GetFrom(types, "types");
    BAppFileInfo(nullptr, B_READ_WRITE).SetSupportedTypes(&types);
}

bool LibGetAppSignature(const entry_ref& ref, char* signature) {
    *signature = '\0';
    if (FileTypeOf(ref.Path()) != kProgramType) {
        return false;
    }
    const BAppFileInfo info(ref.Path());
    info.GetSignature(signature);
    return info.InitCheck() == B_OK;
}

bool LibIsSameMessage(const BMessage& first, const BMessage& second) {
    if (first.what != second.what) {
        return false;
    }
    const char* name = nullptr;
    type_code type = 0;
    int32 count = 0;
    // Items are looked up by name, so the order of fields in `second` does not matter.
    for (int32 field = 0; first.GetInfo(B_ANY_TYPE, field, &name, &type, &count) == B_OK; ++field) {
        // An unlisted type ends the comparison, even between identical messages.
        if (std::ranges::count(kComparableTypes, type) == 0) {
            std::fprintf(stderr, "Data type for '%s' not supported yet\n", name);
            return false;
        }
        for (int32 index = 0; index < count; ++index) {
            if (!IsSameItem(first, second, name, type, index)) {
                return false;
            }
        }
    }
    return true;
}
