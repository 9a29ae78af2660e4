#pragma once

#include "platform/storage/BPath.h"

#include <sys/types.h>

/// The file system on which a path lies.
class BVolume {
public:
    BVolume() = default;

    /// A missing leaf counts as lying on its folder's volume.
    explicit BVolume(const char* path);

    status_t InitCheck() const { return m_path.InitCheck(); }
    dev_t Device() const { return m_device; }

    /// In bytes; 0 when unset.
    off_t Capacity() const;
    off_t FreeBytes() const;

    /// Unset volumes equal nothing.
    bool operator==(const BVolume& other) const;

private:
    BPath m_path;
    dev_t m_device = 0;
};

class BVolumeRoster {
public:
    /// The volume of the user's home folder.
    status_t GetBootVolume(BVolume* volume) const;
};
