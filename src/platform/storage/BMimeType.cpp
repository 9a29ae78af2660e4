/*
 * Keeps a type name that has passed a syntax check and answers questions about it from a fixed
 * table of preferred applications and from a per-user registry with one file per type. SetTo is
 * the gate: text that fails the check leaves the name empty, which the other methods treat as not
 * valid. RegistryPath turns the name into its file, which Install creates empty and SetAppHint
 * fills with a program path for GetAppHint to read.
 */
#include "platform/storage/BMimeType.h"

#include "platform/device/OutsidePrograms.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/FileTypes.h"
#include "platform/storage/FindDirectory.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/support/Encoding.h"

#include <algorithm>

namespace {

struct PreferredApp {
    const char* type;
    const char* signature;
};

constexpr PreferredApp kPreferredApps[] = {
    {kHtmlType, kBrowserSignature},       {kMailType, kMailerSignature},
    {kFolderType, kFileManagerSignature}, {kVolumeType, kFileManagerSignature},
    {kDataFileType, kPlannerSignature},
};

// Taking each char as uint8 puts bytes above 127 beyond '~', so non-ASCII text is refused.
bool IsToken(std::string_view text) {
    constexpr std::string_view kSpecials = "()<>@,;:\\\"/[]?=";
    return !text.empty() && text.front() != '.' && std::ranges::all_of(text, [&](uint8 byte) {
        return byte > ' ' && byte <= '~' && kSpecials.find(byte) == kSpecials.npos;
    });
}

} // namespace

status_t BMimeType::SetTo(const char* type) {
    m_type = IsValid(type) ? type : "";
    return InitCheck();
}

bool BMimeType::IsValid(const char* type) {
    const std::string_view text = type ? type : "";
    const size_t slash = text.find('/');
    // A supertype alone is valid. "text/plain" is tested as "text" and "plain"; "text/" fails on
    // its empty second half, and "a/b/c" fails because "b/c" still holds a slash.
    return text.size() < B_MIME_TYPE_LENGTH && IsToken(text.substr(0, slash)) &&
           (slash == text.npos || IsToken(text.substr(slash + 1)));
}

status_t BMimeType::GetSupertype(BMimeType* supertype) const {
    // Without a slash the whole name is kept, so a supertype is its own supertype. The name is
    // copied first, so `supertype` may be this object.
    return supertype->SetTo(m_type.substr(0, m_type.find('/')).c_str());
}

bool BMimeType::operator==(const char* type) const {
    return IsValid() && type && AsciiLower(m_type) == AsciiLower(type);
}

bool BMimeType::IsInstalled() const {
    return IsValid() && BEntry(RegistryPath().c_str()).Exists();
}

status_t BMimeType::Install() {
    if (!IsValid()) {
        return B_BAD_VALUE;
    }
    // An existing file is left alone, since writing it again would erase its hint.
    return IsInstalled() ? B_FILE_EXISTS : ReplaceFileWithFolders(RegistryPath().c_str(), "");
}

status_t BMimeType::GetPreferredApp(char* signature) const {
    *signature = '\0';
    for (const PreferredApp& entry : kPreferredApps) {
        if (*this == entry.type) {
            CopyToBuffer(signature, B_MIME_TYPE_LENGTH, entry.signature);
            return B_OK;
        }
    }
    return B_ENTRY_NOT_FOUND;
}

status_t BMimeType::GetAppHint(entry_ref* program) const {
    std::string path;
    // An empty file means installed without a hint, so it counts as not found.
    if (!IsValid() || LoadFile(RegistryPath().c_str(), &path) != B_OK || path.empty()) {
        return B_ENTRY_NOT_FOUND;
    }
    *program = entry_ref(path);
    return B_OK;
}

status_t BMimeType::SetAppHint(const entry_ref* program) {
    if (!IsValid() || !program) {
        return B_BAD_VALUE;
    }
    // An unchanged hint costs no write. Otherwise the write also installs a type that had no file
    // yet.
    if (entry_ref known; GetAppHint(&known) == B_OK && known == *program) {
        return B_OK;
    }
    return ReplaceFileWithFolders(RegistryPath().c_str(), program->Path());
}

// An installed type is a file that holds its application hint.
std::string BMimeType::RegistryPath() const {
    // Lower case gives "Text/Plain" and "text/plain" one file, in step with operator==.
    return UserDataPath(("types/" + PercentEncode(AsciiLower(m_type), ".-+")).c_str()).Path();
}
