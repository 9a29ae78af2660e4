#pragma once

#include "foundation/text/LibResult.h"
#include "platform/storage/BResources.h"

/// Whole files and folders, zipped, among a program's resources.
class LibAppResource : public BResources {
public:
    /// The running program.
    explicit LibAppResource(uint32 mode);
    LibAppResource(const char* path, uint32 mode);

    /// Replaces the entry with this id. A failure leaves the old one. `level` is zip's, 0 to 9.
    [[nodiscard]] LibResult AddEntry(const char* path, int32 id, const char* name, int level);

    /// Unzipped, the archive's entries land in the temporary folder, and the one named like the
    /// resource moves on to `destination`. Succeeds when `destination` is there in the end.
    [[nodiscard]] LibResult ExtractEntry(int32 id, const char* destination, bool unzip) const;

    /// A copy, which the caller deletes as an array; null when it is missing or has no bytes.
    [[nodiscard]] char* FindString(int32 id) const;

    /// True also when there is nothing to copy; false only when the target could not store it.
    bool CopyResource(int32 id, type_code type, LibAppResource& target) const;
};
