#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

/// Which file a name must lead to, as the device and inode of the file system. A name can lead to
/// another file from one moment to the next, when the file is renamed and another takes its place.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    /// Of the file that the descriptor is open on.
    static std::optional<FileIdentity> Of(int descriptor);
    /// Whether the name leads to this file now.
    bool IsAt(const std::string& path) const;

    bool operator==(const FileIdentity&) const = default;
};
