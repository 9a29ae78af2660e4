#include "platform/storage/FollowedFile.h"

#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool FollowedFile::Follow(const std::string& path) {
    // A descriptor that only names the file, so that it needs no right to read it.
    FileDescriptor file(open(path.c_str(), O_PATH | O_CLOEXEC));
    struct stat info {};
    if (!file.IsOpen() || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        m_file = FileDescriptor();
        return false;
    }
    m_file = std::move(file);
    m_device = info.st_dev;
    m_inode = info.st_ino;
    return true;
}

std::string FollowedFile::Path() const {
    if (!IsFollowing())
        return {};
    char name[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(m_file.Get());
    const ssize_t length = readlink(link.c_str(), name, sizeof name);
    if (length <= 0 || static_cast<size_t>(length) >= sizeof name || name[0] != '/')
        return {};
    // The system names a deleted file by its last name with a remark, under which another file
    // may lie: only a name that leads to this very file will do.
    const std::string path(name, static_cast<size_t>(length));
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || info.st_dev != m_device || info.st_ino != m_inode)
        return {};
    return path;
}
