#include "servers/quarry/FileLock.h"

#include "codes/Codes.h"
#include "platform/support/FileDescriptor.h"
#include "platform/support/StatusText.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// SQLite locks the bytes from 2^30 up to 2^30 + 512 itself; this one lies well above them, so that
/// neither lock disturbs the other. Other servers rely on it: do not alter.
constexpr off_t kLockedByte = off_t{1} << 31;

using FileId = std::pair<dev_t, ino_t>;

std::mutex sHoldersLock;
std::map<FileId, std::weak_ptr<FileLock>> sHolders;

} // namespace

status_t FileLock::Take(const std::string& path, std::shared_ptr<FileLock>& lock) {
    return Take(path, lock, true);
}

status_t FileLock::TakeAlone(const std::string& path, std::shared_ptr<FileLock>& lock) {
    return Take(path, lock, false);
}

status_t FileLock::Take(const std::string& path, std::shared_ptr<FileLock>& lock, bool share) {
    // Looked up by name first: closing a second descriptor would drop the locks that SQLite
    // holds on the file in this process.
    struct stat info {};
    if (stat(path.c_str(), &info) != 0)
        return StatusFromErrno(errno);
    const std::lock_guard guard(sHoldersLock);
    std::erase_if(sHolders, [](const auto& holder) { return holder.second.expired(); });
    const FileId id{info.st_dev, info.st_ino};
    if (const auto held = sHolders.find(id); held != sHolders.end()) {
        if (!share)
            return DB_IN_USE;
        lock = held->second.lock();
        return B_OK;
    }

    bool writable = true;
    FileDescriptor file(open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY));
    if (!file.IsOpen() && (errno == EACCES || errno == EROFS)) {
        writable = false;
        file = FileDescriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    }
    if (!file.IsOpen())
        return StatusFromErrno(errno);
    if (fstat(file.Get(), &info) != 0 || FileId{info.st_dev, info.st_ino} != id)
        return B_BUSY; // Replaced meanwhile.

    struct flock range {};
    range.l_type = writable ? F_WRLCK : F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_start = kLockedByte;
    range.l_len = 1;
    if (fcntl(file.Get(), F_OFD_SETLK, &range) != 0) {
        if (errno == EAGAIN || errno == EACCES)
            return DB_IN_USE;
        // A file system without such locks keeps the file usable, as it was before.
        if (errno != ENOLCK && errno != EINVAL && errno != EOPNOTSUPP)
            return StatusFromErrno(errno);
        std::fprintf(stderr, "Quarry: %s cannot be locked against other writers\n", path.c_str());
    }
    lock.reset(new FileLock(std::move(file)));
    sHolders[id] = lock;
    return B_OK;
}
