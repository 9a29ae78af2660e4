/*
 * Picks one private folder per user and sets up the Unix sockets through which that user's
 * programs reach each other. The folder is chosen on the first call of Path and then kept; the
 * other functions build on it. Listen and Connect share Attach, which differs only in the system
 * call it is given. The caller receives a closed descriptor when a step fails.
 */
#include "platform/app/remote/RuntimeFolder.h"

#include "platform/support/KernelFiles.h"
#include "platform/support/StatusText.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace {

constexpr const char* kSocketSuffix = ".socket";
constexpr int kBacklog = 128;

// The result of mkdir is ignored because the folder may exist already; the checks after it decide.
// lstat does not follow a symbolic link, so a link is refused even if it leads to a suitable
// folder.
bool MakePrivate(const std::string& path) {
    mkdir(path.c_str(), S_IRWXU);
    struct stat status;
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid() &&
           ((status.st_mode & ACCESSPERMS) == S_IRWXU || chmod(path.c_str(), S_IRWXU) == 0);
}

// An unset or relative variable gives an empty path, for which MakePrivate fails, so ChooseFolder
// moves on to the next candidate.
std::string Under(const char* variable, const char* name) {
    const char* folder = std::getenv(variable);
    return folder && folder[0] == '/' ? std::string(folder) + "/" + name : "";
}

std::string ChooseFolder() {
    // Anyone could have taken the name in /tmp, hence the last resort.
    for (const std::string& path :
         {Under("XDG_RUNTIME_DIR", "tidewater"), "/tmp/tidewater-" + std::to_string(geteuid()),
          Under("HOME", ".tidewater-run")}) {
        if (MakePrivate(path))
            return path;
    }
    return "";
}

std::string SocketName(team_id team) {
    return "/" + std::to_string(team) + kSocketSuffix;
}

/// Makes a socket and binds or connects it to the team's address.
FileDescriptor Attach(team_id team, int (*attach)(int, const sockaddr*, socklen_t)) {
    // An address holds about a hundred bytes, so the folder is named by a descriptor.
    const FileDescriptor folder(open(RuntimeFolder::Path().c_str(), O_PATH | O_CLOEXEC));
    // For team 42 and folder descriptor 5 the address is "/proc/self/fd/5/42.socket". Copying one
    // byte less than the field holds keeps the final zero. `folder` must stay open until `attach`
    // has resolved the path.
    sockaddr_un address{AF_UNIX, {}};
    ("/proc/self/fd/" + std::to_string(folder.Get()) + SocketName(team))
        .copy(address.sun_path, sizeof address.sun_path - 1);

    FileDescriptor result(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!folder.IsOpen() ||
        attach(result.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return FileDescriptor();
    return result;
}

void RemoveStaleSockets() {
    for (const std::string& name : ListNames(RuntimeFolder::Path())) {
        // atoi stops at the dot, so "42.socket" gives 42, while names without a number give 0 and
        // are left alone.
        const team_id team = name.ends_with(kSocketSuffix) ? std::atoi(name.c_str()) : 0;
        // A socket under our own id is left from an earlier process, and bind would fail while it
        // exists. For other ids only ESRCH proves that the process is gone; EPERM means it lives.
        if (team == current_team() || (team > 0 && kill(team, 0) != 0 && errno == ESRCH))
            unlink((RuntimeFolder::Path() + SocketName(team)).c_str());
    }
}

} // namespace

const std::string& RuntimeFolder::Path() {
    // Never freed, so threads that still run while the process exits can use it.
    static const auto* path = new std::string(ChooseFolder());
    return *path;
}

FileDescriptor RuntimeFolder::Listen() {
    RemoveStaleSockets();
    FileDescriptor socket = Attach(current_team(), bind);
    return listen(socket.Get(), kBacklog) == 0 ? std::move(socket) : FileDescriptor();
}

FileDescriptor RuntimeFolder::Connect(team_id team) {
    FileDescriptor socket = Attach(team, connect);
    // The connection does not block: when the listener's queue is full, connect fails and the
    // result is closed, as if nobody listened.
    return IsPeerThisUser(socket) ? std::move(socket) : FileDescriptor();
}

status_t RuntimeFolder::CheckRoom() {
    // As much as a registration holds, in a file without a name that goes with its descriptor.
    const FileDescriptor probe(open(Path().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR));
    // With Linux's PATH_MAX of 4096 this writes 8192 bytes. Creating an empty file could succeed
    // on a full disk, so real data is needed.
    const std::string text(2 * PATH_MAX, '\n');
    if (!probe.IsOpen())
        return StatusFromErrno(errno);
    return write(probe.Get(), text.data(), text.size()) == std::ssize(text)
               ? B_OK
               : StatusFromErrno(errno);
}

bool RuntimeFolder::IsPeerThisUser(const FileDescriptor& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == geteuid();
}
