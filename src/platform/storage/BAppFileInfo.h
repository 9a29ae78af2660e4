#pragma once

#include "platform/storage/ApplicationResources.h"
#include "platform/storage/BResources.h"

class BMessage;

enum version_kind { B_APP_VERSION_KIND };

/// The signature, version, document types and launch flags among a program's resources.
class BAppFileInfo {
public:
    BAppFileInfo() = default;
    explicit BAppFileInfo(const BFile* file) : m_resources(file) {}

    /// Null is the running program.
    explicit BAppFileInfo(const char* path, uint32 mode = B_READ_ONLY);

    status_t SetTo(const BFile* file) { return m_resources.SetTo(file); }
    status_t InitCheck() const { return m_resources.InitCheck(); }

    /// `signature` holds B_MIME_TYPE_LENGTH bytes.
    status_t GetSignature(char* signature) const;

    /// 0 single launch, 1 multiple launch, 2 exclusive launch.
    status_t GetAppFlags(uint32* flags) const;
    status_t GetVersionInfo(version_info* version, version_kind = B_APP_VERSION_KIND) const;
    status_t SetVersionInfo(const version_info* version, version_kind = B_APP_VERSION_KIND);

    /// One string "types" for each type.
    status_t GetSupportedTypes(BMessage* types) const;
    status_t SetSupportedTypes(const BMessage* types);

private:
    status_t GetValue(const ApplicationResource& resource, void* value, size_t size) const;
    status_t SetValue(const ApplicationResource& resource, const void* value, size_t size);

    BResources m_resources;
};
