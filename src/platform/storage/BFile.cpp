/*
 * Opens a file and moves bytes through one descriptor, which the object owns and closes. `SetTo`
 * follows links, opens the target, turns folders away and only then records the mode and the path.
 * Reading, writing and seeking share the descriptor's position, while `ReadAt` and `WriteAt` leave
 * it alone. Interrupted reads and writes are repeated, and system errors come back in place of the
 * count.
 */
#include "platform/storage/BFile.h"

#include "platform/storage/AttributeStore.h"
#include "platform/storage/BEntry.h"
#include "platform/storage/FileTypes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Narrowed by the process's umask: with 022, a new file gets 0644.
constexpr mode_t kNewFileMode = 0666;

// Without O_NONBLOCK, opening a pipe would wait for its other end.
constexpr int kAlwaysFlags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

int OpenFlags(uint32 mode) {
    int flags = kAlwaysFlags;
    flags |= mode & B_READ_WRITE ? O_RDWR : mode & B_WRITE_ONLY ? O_WRONLY : O_RDONLY;
    flags |= mode & B_CREATE_FILE ? O_CREAT : 0;
    flags |= mode & B_FAIL_IF_EXISTS ? O_EXCL : 0;
    // Erasing is honoured only in a writing mode, since the effect of O_TRUNC on a file opened for
    // reading is undefined.
    flags |= mode & B_ERASE_FILE && IsWritingMode(mode) ? O_TRUNC : 0;
    flags |= mode & B_OPEN_AT_END ? O_APPEND : 0;
    return flags;
}

ssize_t CountOrError(ssize_t count) {
    return count < 0 ? LastSystemError() : count;
}

// A short write means a full disk, which only the next attempt reports.
template <typename WriteFrom>
ssize_t WriteAll(size_t size, WriteFrom writeFrom) {
    // Goes on where the last write stopped: if 60 of 100 bytes were taken, the next call offers
    // the 40 from offset 60. An error after that returns the error and not the 60.
    for (size_t done = 0; done < size;) {
        const ssize_t count = TEMP_FAILURE_RETRY(writeFrom(done));
        if (count < 0) {
            return LastSystemError();
        }
        done += count;
    }
    return size;
}

} // namespace

BFile::BFile(const char* path, uint32 mode) {
    SetTo(path, mode);
}

BFile::BFile(const entry_ref* ref, uint32 mode) {
    SetTo(ref, mode);
}

BFile::BFile(const BEntry* entry, uint32 mode) {
    SetTo(entry, mode);
}

BFile::~BFile() {
    BFile::Unset();
}

status_t BFile::SetTo(const char* path, uint32 mode) {
    // Resolved before `Unset`, so that `path` may still be this object's own.
    const BEntry entry(path, true);
    Unset();
    if (entry.InitCheck() != B_OK) {
        return Fail(entry.InitCheck());
    }
    // Has to be asked before opening, which may create the file.
    const bool isNew = !entry.Exists();
    m_descriptor = open(entry.Path(), OpenFlags(mode), kNewFileMode);
    if (m_descriptor < 0) {
        const status_t status = LastSystemError();
        // A program that is running or installed cannot be written, but its overlay can.
        if (mode != B_READ_WRITE || GuessFileType(entry.Path()) != kProgramType) {
            return Fail(status);
        }
        m_descriptor = open(entry.Path(), kAlwaysFlags | O_RDONLY);
    }
    // The system lets a folder be opened for reading, so it has to be refused afterwards.
    if (entry.IsDirectory()) {
        Unset();
        return Fail(B_IS_A_DIRECTORY);
    }
    if (isNew) {
        // A table left by an earlier file of the same name must not give its attributes to the new
        // one.
        AttributeStore::NoteRemoved(entry.Path());
    }
    m_mode = mode;
    return Locate(entry.Path(), false);
}

status_t BFile::SetTo(const entry_ref* ref, uint32 mode) {
    return SetTo(ref ? ref->Path() : nullptr, mode);
}

status_t BFile::SetTo(const BEntry* entry, uint32 mode) {
    return SetTo(entry ? entry->Path() : nullptr, mode);
}

void BFile::Unset() {
    if (m_descriptor >= 0) {
        // The descriptor is set to -1 as it is closed, so a second `Unset`, or the destructor,
        // does not close a number that may since belong to another file.
        close(std::exchange(m_descriptor, -1));
    }
    BNode::Unset();
}

bool BFile::IsReadable() const {
    return m_descriptor >= 0 && (m_mode & B_WRITE_ONLY) == 0;
}

bool BFile::IsWritable() const {
    return m_descriptor >= 0 && IsWritingMode(m_mode);
}

// May return fewer bytes than asked for, and 0 at the end of the file.
ssize_t BFile::Read(void* buffer, size_t size) {
    return CountOrError(TEMP_FAILURE_RETRY(read(m_descriptor, buffer, size)));
}

ssize_t BFile::ReadAt(off_t position, void* buffer, size_t size) {
    return CountOrError(TEMP_FAILURE_RETRY(pread(m_descriptor, buffer, size, position)));
}

ssize_t BFile::Write(const void* data, size_t size) {
    return WriteAll(size, [&](size_t done) {
        return write(m_descriptor, static_cast<const char*>(data) + done, size - done);
    });
}

ssize_t BFile::WriteAt(off_t position, const void* data, size_t size) {
    return WriteAll(size, [&](size_t done) {
        return pwrite(m_descriptor, static_cast<const char*>(data) + done, size - done,
                      position + done);
    });
}

off_t BFile::Seek(off_t offset, uint32 origin) {
    // The origin goes to the system unchanged, so it has to have the values of SEEK_SET, SEEK_CUR
    // and SEEK_END.
    return CountOrError(lseek(m_descriptor, offset, static_cast<int>(origin)));
}

off_t BFile::Position() const {
    return CountOrError(lseek(m_descriptor, 0, SEEK_CUR));
}

status_t BFile::SetSize(off_t size) {
    // A file made longer is filled with zeros, and the position stays where it was.
    return ftruncate(m_descriptor, size) == 0 ? B_OK : LastSystemError();
}

status_t BFile::GetSize(off_t* size) const {
    return BNode::GetSize(size);
}

// Asks the descriptor and not the path, so the answer still concerns the open file after it was
// renamed or removed.
status_t BFile::GetStat(struct stat* info) const {
    return fstat(m_descriptor, info) == 0 ? B_OK : LastSystemError();
}

status_t BFile::Sync() {
    return fsync(m_descriptor) == 0 ? B_OK : LastSystemError();
}
