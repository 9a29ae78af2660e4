#include "platform/app/remote/Registration.h"

#include "platform/app/remote/RuntimeFolder.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/support/KernelFiles.h"
#include "platform/support/StatusText.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kSuffix = ".program";

// The first byte's lock settles who wins. The second is taken once the file is written, and is the
// one that readers look at.
constexpr off_t kClaimByte = 0;
constexpr off_t kReadyByte = 1;

std::string PathFor(std::string signature) {
    for (char& letter : signature) {
        if (letter == '/')
            letter = '_';
        else if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return RuntimeFolder::Path() + "/" + signature + kSuffix;
}

bool SetLock(const FileDescriptor& file, short type, off_t byte) {
    struct flock lock {
        .l_type = type, .l_whence = SEEK_SET, .l_start = byte, .l_len = 1
    };
    return fcntl(file.Get(), F_OFD_SETLK, &lock) == 0;
}

bool IsReady(const FileDescriptor& file) {
    struct flock lock {
        .l_type = F_RDLCK, .l_whence = SEEK_SET, .l_start = kReadyByte, .l_len = 1
    };
    return fcntl(file.Get(), F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

/// Locks make no file events, so watchers are woken by a change of the file's time.
void WakeWatchers(const FileDescriptor& file) {
    futimens(file.Get(), nullptr);
}

/// Opens what lies at the path only when it is a file: a pipe or a device would hold the caller
/// until someone else opened it too. `B_BAD_TYPE` for anything else.
status_t OpenFile(const std::string& path, int flags, FileDescriptor& file) {
    file = FileDescriptor(
        open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR));
    struct stat info {};
    if (!file.IsOpen())
        return errno == EISDIR || errno == ENXIO ? B_BAD_TYPE : StatusFromErrno(errno);
    if (fstat(file.Get(), &info) != 0)
        return StatusFromErrno(errno);
    if (!S_ISREG(info.st_mode)) {
        file = FileDescriptor();
        return B_BAD_TYPE;
    }
    return B_OK;
}

/// The file holds the team, the signature and the executable, with line feeds between them.
std::optional<app_info> Read(const std::string& path) {
    FileDescriptor file;
    OpenFile(path, O_RDONLY, file);
    char buffer[2 * PATH_MAX];
    const ssize_t size =
        file.IsOpen() && IsReady(file) ? read(file.Get(), buffer, sizeof buffer) : 0;
    const std::string text(buffer, size > 0 ? size : 0);
    const size_t first = text.find('\n');
    const size_t second = text.find('\n', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    return app_info{std::atoi(text.c_str()), entry_ref(text.substr(second + 1)),
                    text.substr(first + 1, second - first - 1)};
}

} // namespace

status_t Registration::Claim(const char* signature, std::unique_ptr<Registration>* registration) {
    if (RuntimeFolder::Path().empty())
        return B_PERMISSION_DENIED;
    FileDescriptor file;
    if (const status_t status = OpenFile(PathFor(signature), O_RDWR | O_CREAT, file);
        status != B_OK)
        return status;
    if (!SetLock(file, F_WRLCK, kClaimByte))
        return errno == EAGAIN || errno == EACCES ? B_ALREADY_RUNNING : StatusFromErrno(errno);

    const std::string text = std::to_string(current_team()) + "\n" + signature + "\n" +
                             InstalledPrograms::Running().Path();
    // A full runtime folder fails the write, and is worth saying so. What an earlier program left
    // is written over rather than emptied first: on a disk, emptying a file whose last text is
    // still on its way there waits for that write, and the start stalled behind other programs.
    errno = EIO;
    struct stat info {};
    if (pwrite(file.Get(), text.data(), text.size(), 0) != std::ssize(text) ||
        fstat(file.Get(), &info) != 0 ||
        (info.st_size > std::ssize(text) && ftruncate(file.Get(), std::ssize(text)) != 0) ||
        !SetLock(file, F_WRLCK, kReadyByte))
        return StatusFromErrno(errno);
    WakeWatchers(file);
    *registration = std::make_unique<Registration>(std::move(file));
    return B_OK;
}

Registration::~Registration() {
    SetLock(m_file, F_UNLCK, kReadyByte);
    SetLock(m_file, F_UNLCK, kClaimByte);
    WakeWatchers(m_file);
}

std::optional<app_info> Registration::Find(const char* signature) {
    return signature && !RuntimeFolder::Path().empty() ? Read(PathFor(signature)) : std::nullopt;
}

std::string Registration::PathOf(const char* signature) {
    return RuntimeFolder::Path().empty() ? std::string() : PathFor(signature);
}

bool Registration::IsBlocked(const char* signature) {
    struct stat info {};
    return !RuntimeFolder::Path().empty() && stat(PathFor(signature).c_str(), &info) == 0 &&
           !S_ISREG(info.st_mode);
}

std::vector<app_info> Registration::All() {
    std::vector<app_info> programs;
    for (const std::string& name : ListNames(RuntimeFolder::Path())) {
        if (!name.ends_with(kSuffix))
            continue;
        if (auto program = Read(RuntimeFolder::Path() + "/" + name))
            programs.push_back(std::move(*program));
    }
    return programs;
}
