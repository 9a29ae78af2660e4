/*
 * Reads and writes the facts about a program as resources, each found by the type and id that its
 * constant gives. Fixed-size values pass through `GetValue` and `SetValue` as plain memory, while
 * the supported types are kept as text with one type to a line. Missing resources are reported as
 * B_ENTRY_NOT_FOUND.
 */
#include "platform/storage/BAppFileInfo.h"

#include "platform/app/BMessage.h"

#include <cstring>
#include <sstream>

BAppFileInfo::BAppFileInfo(const char* path, uint32 mode) {
    m_resources.SetTo(path, mode);
}

status_t BAppFileInfo::GetSignature(char* signature) const {
    const void* text = m_resources.LoadResource(kSignatureResource.type, kSignatureResource.id);
    CopyToBuffer(signature, B_MIME_TYPE_LENGTH, static_cast<const char*>(text));
    return text ? B_OK : B_ENTRY_NOT_FOUND;
}

status_t BAppFileInfo::GetAppFlags(uint32* flags) const {
    return GetValue(kLaunchFlagsResource, flags, sizeof *flags);
}

// The struct's memory is the stored format. Adding a field changes its size, and versions stored
// before would then no longer be found.
status_t BAppFileInfo::GetVersionInfo(version_info* version, version_kind) const {
    return GetValue(kVersionResource, version, sizeof *version);
}

status_t BAppFileInfo::SetVersionInfo(const version_info* version, version_kind) {
    return SetValue(kVersionResource, version, sizeof *version);
}

status_t BAppFileInfo::GetSupportedTypes(BMessage* types) const {
    const void* text =
        m_resources.LoadResource(kSupportedTypesResource.type, kSupportedTypesResource.id);
    if (!text) {
        return B_ENTRY_NOT_FOUND;
    }
    // Emptied only once the resource is found, so a failure leaves the caller's message as it was.
    types->MakeEmpty();
    std::istringstream lines(static_cast<const char*>(text));
    // The newline after the last type adds no empty entry: "a\nb\n" gives two strings.
    for (std::string type; std::getline(lines, type);) {
        types->AddString("types", type.c_str());
    }
    return B_OK;
}

status_t BAppFileInfo::SetSupportedTypes(const BMessage* types) {
    std::string lines;
    const char* type = nullptr;
    // Ends at the first index without a string.
    for (int32 index = 0; types->FindString("types", index, &type) == B_OK; ++index) {
        lines += std::string(type) + "\n";
    }
    return SetValue(kSupportedTypesResource, lines.data(), lines.size());
}

status_t BAppFileInfo::GetValue(const ApplicationResource& resource, void* value,
                                size_t size) const {
    size_t storedSize = 0;
    const void* stored = m_resources.LoadResource(resource.type, resource.id, &storedSize);
    // A block of another size counts as missing, which keeps the copy below within both buffers.
    if (!stored || storedSize != size) {
        return B_ENTRY_NOT_FOUND;
    }
    std::memcpy(value, stored, size);
    return B_OK;
}

status_t BAppFileInfo::SetValue(const ApplicationResource& resource, const void* value,
                                size_t size) {
    return m_resources.AddResource(resource.type, resource.id, value, size, resource.name);
}
