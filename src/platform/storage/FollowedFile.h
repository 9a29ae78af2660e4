#pragma once

#include "platform/support/FileDescriptor.h"

#include <string>
#include <sys/types.h>

/// A file known by what it is rather than by its name. It is found under whatever name it is
/// given within its file system, and another file put under one of its old names is never taken
/// for it. Holds a descriptor that neither reads nor locks the file.
class FollowedFile {
public:
    FollowedFile() = default;
    FollowedFile(FollowedFile&&) noexcept = default;
    FollowedFile& operator=(FollowedFile&&) noexcept = default;

    /// Follows the file that the path leads to now; false, following none, when there is none.
    bool Follow(const std::string& path);
    bool IsFollowing() const { return m_file.IsOpen(); }

    /// Where the file lies now; empty when it is no longer to be found by any name, as after it was
    /// deleted or moved to another file system.
    std::string Path() const;
    dev_t Device() const { return m_device; }
    ino_t Inode() const { return m_inode; }

private:
    FileDescriptor m_file;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
