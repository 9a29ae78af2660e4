/*
 * Checks where programs of one user meet and how they recognise each other's connections. The
 * first test runs RuntimeFolder::Path in child processes with unusable settings, then inspects the
 * fallback folder they leave behind. The second forks a process that becomes another user, and
 * compares connections to it with connections the test makes to itself.
 */
#include "platform/app/remote/RuntimeFolder.h"
#include "support/TestPaths.h"

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(RuntimeFolder, ProgramsMeetInAPrivateFolderWithoutAUsableRuntimeFolder) {
    // Each case needs a process of its own, since the folder is chosen once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string fallback = "/tmp/tidewater-" + std::to_string(geteuid());
    WriteFile(HomePath("a file"), "");
    // Unset, a relative path and a path to a plain file all have to lead to the same fallback. The
    // child prints the folder to stderr, since that is the stream that a death test matches.
    for (const std::optional<std::string>& setting :
         {std::optional<std::string>(), {"relative"}, {HomePath("a file")}}) {
        EXPECT_EXIT(
            {
                if (setting)
                    setenv("XDG_RUNTIME_DIR", setting->c_str(), 1);
                else
                    unsetenv("XDG_RUNTIME_DIR");
                std::fputs(RuntimeFolder::Path().c_str(), stderr);
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), "^" + fallback + "$")
            << setting.value_or("unset");
    }

    // lstat does not follow links, so a symbolic link under this name would fail the check for a
    // folder.
    struct stat status {};
    ASSERT_EQ(lstat(fallback.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & ACCESSPERMS, S_IRWXU);
    EXPECT_EQ(status.st_uid, geteuid());
}

namespace {

/// A socket bound to a name in the abstract namespace, which has no file permissions, so that a
/// process of another user can reach it.
FileDescriptor AbstractSocket(const std::string& name, bool listening) {
    sockaddr_un address{AF_UNIX, {}};
    name.copy(address.sun_path + 1, sizeof address.sun_path - 2);
    // On Linux an abstract name begins with a zero byte, and every byte within the length belongs
    // to it. The length therefore ends with the name: 2 for the family, 1 for the zero and 30 for
    // a name of 30 characters make 33.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    const auto* where = reinterpret_cast<const sockaddr*>(&address);
    const bool attached =
        listening ? bind(socket.Get(), where, length) == 0 && listen(socket.Get(), 1) == 0
                  : connect(socket.Get(), where, length) == 0;
    return attached ? std::move(socket) : FileDescriptor();
}

} // namespace

TEST(RuntimeFolder, TellsAnotherUsersEndOfAConnectionEitherWay) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs the right to become another user";
    constexpr uid_t kNobody = 65534;
    // The process id keeps runs at the same time from binding the same name.
    const std::string name = "tidewater-peer-test-" + std::to_string(getpid());
    const FileDescriptor ours = AbstractSocket(name + "-ours", true);
    ASSERT_TRUE(ours.IsOpen());

    // Another user listens on one name and calls on the other, then waits to be ended.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t other = fork();
    if (other == 0) {
        // The user has to change before any socket listens or connects, because that is when the
        // kernel notes whose end it is.
        if (setresuid(kNobody, kNobody, kNobody) != 0)
            std::_Exit(1);
        const FileDescriptor theirs = AbstractSocket(name + "-theirs", true);
        const FileDescriptor calling = AbstractSocket(name + "-ours", false);
        const char done = theirs.IsOpen() && calling.IsOpen() ? 'y' : 'n';
        if (write(ready[1], &done, 1) != 1)
            std::_Exit(1);
        pause();
        std::_Exit(0);
    }
    // With this copy of the writing end closed, a child that dies early makes the read return 0
    // instead of waiting forever.
    close(ready[1]);
    char done = 0;
    ASSERT_EQ(read(ready[0], &done, 1), 1);
    close(ready[0]);
    ASSERT_EQ(done, 'y');

    // The child reported only after it had connected, so its call is the first in the queue. The
    // test's own call comes after this accept and is taken by the second one.
    const FileDescriptor called(accept4(ours.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    const FileDescriptor calledThem = AbstractSocket(name + "-theirs", false);
    const FileDescriptor calledUs = AbstractSocket(name + "-ours", false);
    const FileDescriptor answeredUs(accept4(ours.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    EXPECT_FALSE(RuntimeFolder::IsPeerThisUser(called));
    EXPECT_FALSE(RuntimeFolder::IsPeerThisUser(calledThem));
    EXPECT_TRUE(RuntimeFolder::IsPeerThisUser(calledUs));
    EXPECT_TRUE(RuntimeFolder::IsPeerThisUser(answeredUs));
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
}
