/*
 * Reads files into strings and replaces them atomically. A replacement is written to a scratch
 * file in the target's own folder, given the old file's attributes and mode, flushed, and renamed
 * over the target; then the folder is flushed too. Until the rename, a failure costs only the
 * scratch file, which is removed.
 */
#include "platform/storage/FileContents.h"

#include "platform/storage/BDirectory.h"
#include "platform/storage/BEntry.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr size_t kReadChunk = 16 * 1024;

status_t ReadAll(int descriptor, std::string* contents, size_t limit) {
    struct stat info = {};
    // A failed fstat leaves the mode zero, which is no directory, so it ends as B_BAD_VALUE.
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? B_IS_A_DIRECTORY : B_BAD_VALUE;
    }
    // The size is only a hint for the allocation. The loop reads to the end or the limit, so a
    // file that grows or shrinks meanwhile does no harm.
    contents->reserve(std::min<size_t>(info.st_size, limit));
    char chunk[kReadChunk];
    while (contents->size() < limit) {
        const size_t wanted = std::min(sizeof chunk, limit - contents->size());
        const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, chunk, wanted));
        if (count <= 0) {
            return count == 0 ? B_OK : LastSystemError();
        }
        contents->append(chunk, count);
    }
    return B_OK;
}

int CreateScratchFile(const BPath& folder, mode_t mode, std::string* path) {
    static std::atomic<uint32> counter;
    int descriptor = -1;
    do {
        *path = std::string(folder.Path()) + "/.tidewater-" + std::to_string(getpid()) + "-" +
                std::to_string(++counter);
        // O_EXCL refuses a name that is taken, perhaps left by an earlier process with the same
        // id, and the loop tries the next number. Other errors end it with errno intact for the
        // caller.
        descriptor = open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    } while (descriptor < 0 && errno == EEXIST);
    return descriptor;
}

void CopyExtendedAttributes(const char* from, int to) {
    std::string keys(XATTR_LIST_MAX, '\0');
    std::string value(XATTR_SIZE_MAX, '\0');
    const ssize_t size = listxattr(from, keys.data(), keys.size());
    // The names lie back to back, each with its null: "user.a" and "user.b" start at 0 and 7, and
    // the loop ends at 14. A failed listing gives -1 and skips the loop.
    for (ssize_t at = 0; at < size; at += std::strlen(&keys[at]) + 1) {
        const ssize_t length = getxattr(from, &keys[at], value.data(), value.size());
        if (length >= 0) {
            fsetxattr(to, &keys[at], value.data(), length, 0);
        }
    }
}

void SyncFolder(const BPath& folder) {
    const int descriptor = open(folder.Path(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

status_t LoadFile(const char* path, std::string* contents, size_t limit) {
    contents->clear();
    // O_NONBLOCK keeps a named pipe without a writer from blocking the open; ReadAll then turns
    // the pipe away.
    const int descriptor = open(path ? path : "", O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        return LastSystemError();
    }
    const status_t status = ReadAll(descriptor, contents, limit);
    close(descriptor);
    return status;
}

status_t ReplaceFile(const char* path, std::string_view contents) {
    const BEntry target(path, true);
    if (target.InitCheck() != B_OK) {
        return target.InitCheck();
    }
    struct stat old = {};
    const bool exists = target.GetStat(&old) == B_OK;
    if (exists && !S_ISREG(old.st_mode)) {
        return S_ISDIR(old.st_mode) ? B_IS_A_DIRECTORY : B_NOT_ALLOWED;
    }
    // A rename needs rights to the folder only, so without this check a write-protected file would
    // be replaced.
    if (exists && access(target.Path(), W_OK) != 0) {
        return LastSystemError();
    }

    BPath folder;
    BPath(&target).GetParent(&folder);
    std::string scratch;
    // The scratch file for an existing target is the owner's alone until the old mode is set; a
    // new file gets the usual default, less the umask.
    const int descriptor =
        CreateScratchFile(folder, exists ? S_IRUSR | S_IWUSR : DEFFILEMODE, &scratch);
    if (descriptor < 0) {
        return LastSystemError();
    }
    if (exists) {
        CopyExtendedAttributes(target.Path(), descriptor);
        fchmod(descriptor, old.st_mode & ACCESSPERMS);
    }
    status_t status = WriteFully(descriptor, contents);
    // The contents must reach the disk before the rename, or a crash could leave the new name on
    // incomplete data.
    if (status == B_OK && fsync(descriptor) != 0) {
        status = LastSystemError();
    }
    close(descriptor);
    if (status == B_OK && std::rename(scratch.c_str(), target.Path()) != 0) {
        status = LastSystemError();
    }
    if (status == B_OK) {
        SyncFolder(folder);
    } else {
        unlink(scratch.c_str());
    }
    return status;
}

status_t ReplaceFileWithFolders(const char* path, std::string_view contents) {
    BPath folder;
    BPath(path).GetParent(&folder);
    const status_t status = create_directory(folder.Path(), ACCESSPERMS);
    return status == B_OK ? ReplaceFile(path, contents) : status;
}

status_t WriteFully(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered, so the loop goes on with the rest.
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (count < 0) {
            return LastSystemError();
        }
        bytes.remove_prefix(count);
    }
    return B_OK;
}
