/*
 * Starts programs with posix_spawnp and learns how they end. Run, RunWithInput and Start all go
 * through Spawn, which prepares the child's standard input, descriptors, folder and signals. The
 * first two then wait in Succeeds, while Start leaves that wait to a detached thread.
 */
#include "platform/device/ChildProcess.h"

#include "platform/storage/BEntry.h"
#include "platform/storage/FileContents.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct SpawnOptions {
    const char* workingFolder = nullptr;
    int input = -1;
    bool ownGroup = false;
};

// The child's id, or -1.
pid_t Spawn(const ChildProcess::Arguments& arguments, const SpawnOptions& options) {
    if (arguments.empty()) {
        return -1;
    }
    // Holds pointers into the strings of `arguments`, which outlive the call, and ends with the
    // null that exec expects.
    std::vector<char*> vector;
    for (const std::string& argument : arguments) {
        vector.push_back(const_cast<char*>(argument.c_str()));
    }
    vector.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.input >= 0) {
        // The copy made by dup2 stays open across exec, although the original is marked
        // close-on-exec.
        posix_spawn_file_actions_adddup2(&actions, options.input, STDIN_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    }
    // Actions run in the order they were added, so this must follow the dup2; earlier, it would
    // close the input first. The child keeps descriptors 0, 1 and 2.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (options.workingFolder) {
        posix_spawn_file_actions_addchdir_np(&actions, options.workingFolder);
    }

    // What this program blocks or ignores must not be handed down.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    // The mask and default set count only with their flags. With POSIX_SPAWN_SETPGROUP and the
    // group left at 0, the child leads a new group whose id is its own.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF |
                                              (options.ownGroup ? POSIX_SPAWN_SETPGROUP : 0));

    pid_t child = -1;
    const int error =
        posix_spawnp(&child, vector[0], &actions, &attributes, vector.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : -1;
}

// The test for a positive id matters, as waitpid(-1) would wait for any child. Waiting also
// removes the ended child from the process table. An end by signal counts as failure.
bool Succeeds(pid_t child) {
    int status = 0;
    return child > 0 && TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child &&
           WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

BPath ChildProcess::Find(const char* name) {
    const char* setting = std::getenv("PATH");
    std::istringstream folders(setting ? setting : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        BPath path(folder.c_str(), name);
        // Folders can pass the X_OK test too, hence the second check.
        if (access(path.Path(), X_OK) == 0 && BEntry(path.Path(), true).IsFile()) {
            return path;
        }
    }
    return {};
}

bool ChildProcess::Run(const Arguments& arguments, const char* workingFolder) {
    return Succeeds(Spawn(arguments, {.workingFolder = workingFolder}));
}

// A file in memory, unlike a pipe, neither fills up nor breaks when the program stops reading.
bool ChildProcess::RunWithInput(const Arguments& arguments, std::string_view input) {
    const int file = memfd_create("input", MFD_CLOEXEC);
    if (file < 0) {
        return false;
    }
    // Writing leaves the offset at the end, and the child shares that offset, so without the seek
    // it would read nothing.
    const bool succeeded = WriteFully(file, input) == B_OK && lseek(file, 0, SEEK_SET) == 0 &&
                           Succeeds(Spawn(arguments, {.input = file}));
    close(file);
    return succeeded;
}

status_t ChildProcess::Start(const Arguments& arguments, pid_t* started) {
    const pid_t child = Spawn(arguments, {.ownGroup = true});
    if (child < 0) {
        return B_LAUNCH_FAILED;
    }
    if (started) {
        *started = child;
    }
    // Only there to collect the child when it ends; its result is dropped. B_OK therefore says
    // that the program started, not that it succeeded.
    std::thread(Succeeds, child).detach();
    return B_OK;
}
