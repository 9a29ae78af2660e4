/*
 * Checks, with a child process for each setting, that an unset, relative or non-folder
 * XDG_RUNTIME_DIR leads to a private folder under /tmp.
 */
#include "platform/app/remote/RuntimeFolder.h"
#include "support/TestPaths.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

TEST(RuntimeFolder, ProgramsMeetInAPrivateFolderWithoutAUsableRuntimeFolder) {
    // Each case needs a process of its own, since the folder is chosen once.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // For user 1000 this is /tmp/tidewater-1000.
    const std::string fallback = "/tmp/tidewater-" + std::to_string(geteuid());
    WriteFile(HomePath("a file"), "");
    for (const std::optional<std::string>& setting :
         {std::optional<std::string>(), {"relative"}, {HomePath("a file")}}) {
        // The child prints its path to stderr, where the anchored pattern must match all of it.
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

    struct stat status {};
    // lstat does not follow links, so a symlink to a folder would fail the check.
    ASSERT_EQ(lstat(fallback.c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_mode & ACCESSPERMS, S_IRWXU);
    EXPECT_EQ(status.st_uid, geteuid());
}
