/*
 * Identifies a file system by the device number of a path on it, and asks statvfs for its sizes.
 */
#include "platform/storage/BVolume.h"

#include "platform/storage/BEntry.h"
#include "platform/storage/FindDirectory.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

BVolume::BVolume(const char* path) {
    BEntry entry(path);
    // Climbs one level only: for a missing /a/b/c it tries /a/b, and when that is missing too the
    // volume stays unset.
    if (!entry.Exists()) {
        BPath folder;
        BPath(&entry).GetParent(&folder);
        entry.SetTo(folder.Path(), true);
    }
    if (struct stat info = {}; entry.GetStat(&info) == B_OK) {
        m_path.SetTo(&entry);
        m_device = info.st_dev;
    }
}

off_t BVolume::Capacity() const {
    struct statvfs info = {};
    return statvfs(m_path.Path(), &info) == 0 ? info.f_blocks * info.f_frsize : 0;
}

off_t BVolume::FreeBytes() const {
    struct statvfs info = {};
    // f_bavail omits the blocks reserved for the superuser, so this can be less than total minus
    // used.
    return statvfs(m_path.Path(), &info) == 0 ? info.f_bavail * info.f_frsize : 0;
}

bool BVolume::operator==(const BVolume& other) const {
    return InitCheck() == B_OK && other.InitCheck() == B_OK && m_device == other.m_device;
}

status_t BVolumeRoster::GetBootVolume(BVolume* volume) const {
    BPath home;
    find_directory(B_USER_DIRECTORY, &home);
    return BEntry(home.Path(), true).GetVolume(volume);
}
