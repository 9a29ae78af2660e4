#pragma once

#include "platform/storage/StorageDefs.h"

#include <string>

struct entry_ref;

/// A file type or application signature, and what the user's type registry knows of it.
/// Types compare without regard to case.
class BMimeType {
public:
    BMimeType() = default;
    explicit BMimeType(const char* type) { SetTo(type); }

    status_t SetTo(const char* type);
    status_t InitCheck() const { return IsValid() ? B_OK : B_BAD_VALUE; }
    bool IsValid() const { return !m_type.empty(); }
    static bool IsValid(const char* type);

    /// Empty when not valid.
    const char* Type() const { return m_type.c_str(); }
    status_t GetSupertype(BMimeType* supertype) const;
    bool operator==(const BMimeType& other) const { return *this == other.Type(); }
    bool operator==(const char* type) const;

    bool IsInstalled() const;
    status_t Install();

    /// `signature` holds B_MIME_TYPE_LENGTH bytes and is empty when there is none.
    status_t GetPreferredApp(char* signature) const;

    /// Where the program with this signature was last seen.
    status_t GetAppHint(entry_ref* program) const;
    status_t SetAppHint(const entry_ref* program);

private:
    std::string RegistryPath() const;

    std::string m_type;
};
