/*
 * Keeps a located path with its status and asks the file system anew for each answer. Locate and
 * Fail change the two together, so the path is set exactly when the status is B_OK. The type
 * tests, size, modification and access times go through the virtual GetStat, so an override
 * changes their answers too; creation time and volume start from the path.
 */
#include "platform/storage/BStatable.h"

#include "platform/storage/BSymLink.h"
#include "platform/storage/BVolume.h"
#include "platform/storage/InstalledPrograms.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int kMaxLinkChain = 40;

// A failure gives mode 0, which matches no file type, so the three type tests answer false.
mode_t ModeOf(const BStatable& item) {
    struct stat info = {};
    return item.GetStat(&info) == B_OK ? info.st_mode : 0;
}

// On failure `value` is left as it was.
template <typename Value, typename Pick>
status_t GetStatField(const BStatable& item, Value* value, Pick pick) {
    struct stat info = {};
    const status_t status = item.GetStat(&info);
    if (status == B_OK) {
        *value = pick(info);
    }
    return status;
}

status_t FollowLinks(BPath* path) {
    // The limit ends circular links. The last step must still find something other than a link, so
    // 39 links in a row are followed and 40 are refused.
    for (int step = 0; step < kMaxLinkChain; ++step) {
        const BSymLink link(path->Path());
        // A missing target is not a link either, so a broken link resolves to the path it names.
        if (!link.IsSymLink()) {
            return B_OK;
        }
        if (const status_t status = link.GetTarget(path); status != B_OK) {
            return status;
        }
    }
    return B_ENTRY_NOT_FOUND;
}

status_t CheckFolderOf(const BPath& path) {
    BPath folder;
    if (path.GetParent(&folder) != B_OK) {
        // The root has no parent to check.
        return B_OK;
    }
    struct stat info = {};
    // Uses stat, not lstat, so that a link to a folder is accepted as the folder.
    if (stat(folder.Path(), &info) != 0) {
        return LastSystemError();
    }
    return S_ISDIR(info.st_mode) ? B_OK : B_NOT_A_DIRECTORY;
}

} // namespace

status_t BStatable::GetStat(struct stat* info) const {
    if (m_status != B_OK) {
        return B_NO_INIT;
    }
    return lstat(Path(), info) == 0 ? B_OK : LastSystemError();
}

bool BStatable::IsFile() const {
    return S_ISREG(ModeOf(*this));
}

bool BStatable::IsDirectory() const {
    return S_ISDIR(ModeOf(*this));
}

bool BStatable::IsSymLink() const {
    return S_ISLNK(ModeOf(*this));
}

status_t BStatable::GetSize(off_t* size) const {
    return GetStatField(*this, size, [](const struct stat& info) { return info.st_size; });
}

status_t BStatable::GetModificationTime(time_t* time) const {
    return GetStatField(*this, time, [](const struct stat& info) { return info.st_mtime; });
}

status_t BStatable::GetAccessTime(time_t* time) const {
    return GetStatField(*this, time, [](const struct stat& info) { return info.st_atime; });
}

status_t BStatable::GetCreationTime(time_t* time) const {
    struct statx info = {};
    // statx can succeed without supplying a creation time, so the mask is checked as well. For an
    // unset path the call fails, and the fallback returns B_NO_INIT.
    if (statx(AT_FDCWD, Path(), AT_SYMLINK_NOFOLLOW, STATX_BTIME, &info) != 0 ||
        (info.stx_mask & STATX_BTIME) == 0) {
        return GetModificationTime(time);
    }
    *time = info.stx_btime.tv_sec;
    return B_OK;
}

status_t BStatable::GetVolume(BVolume* volume) const {
    *volume = BVolume(Path());
    return volume->InitCheck();
}

status_t BStatable::Fail(status_t status) {
    m_path.Unset();
    return m_status = status;
}

status_t BStatable::Locate(const char* path, bool traverse) {
    const char* program = InstalledPrograms::NameForFixedPath(path);
    // Work is done on a local path, so `path` may point into this object's own m_path, which stays
    // intact until the outcome is known.
    BPath located;
    status_t status =
        program ? located.SetTo(InstalledPrograms::Folder().Path(), program) : located.SetTo(path);
    if (status == B_OK && traverse) {
        status = FollowLinks(&located);
    }
    // Checked after links are followed, so the limit applies to the final name.
    if (status == B_OK && std::strlen(located.Leaf()) >= B_FILE_NAME_LENGTH) {
        status = B_NAME_TOO_LONG;
    }
    if (status == B_OK) {
        status = CheckFolderOf(located);
    }
    if (status != B_OK) {
        return Fail(status);
    }
    m_path = std::move(located);
    return m_status = B_OK;
}
