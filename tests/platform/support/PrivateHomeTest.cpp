/*
 * Creates homes below a TMPDIR of the test's choosing and follows them through HOME and the file
 * system: where each lies, that two at once differ, and that a home's folder is gone after its
 * scope. KeptVariables puts the environment back at the end.
 */
#include "support/PrivateHome.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// Gives back the variables that a home sets, as they were.
class KeptVariables {
public:
    // An unset variable is kept as nullopt, apart from one set to an empty text, so the destructor
    // can unset it again.
    KeptVariables() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            m_values.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~KeptVariables() {
        for (size_t index = 0; index < std::size(kNames); ++index) {
            if (m_values[index])
                setenv(kNames[index], m_values[index]->c_str(), 1);
            else
                unsetenv(kNames[index]);
        }
    }

private:
    static constexpr const char* kNames[] = {"HOME",
                                             "XDG_CONFIG_HOME",
                                             "XDG_DATA_HOME",
                                             "XDG_CACHE_HOME",
                                             "XDG_STATE_HOME",
                                             "XDG_RUNTIME_DIR",
                                             "TMPDIR",
                                             "TIDEWATER_SERIAL_DIR",
                                             "TIDEWATER_PROGRAM_DIR",
                                             "QT_QPA_PLATFORM",
                                             "DBUS_SESSION_BUS_ADDRESS"};
    // Runs parallel to kNames: the entry at an index belongs to the name at that index.
    std::vector<std::optional<std::string>> m_values;
};

std::string Home() {
    return std::getenv("HOME");
}

} // namespace

// Two runs on one machine, of two users or two copies of the sources, must never meet in a folder.
TEST(PrivateHome, LiesInTheTemporaryFolderOfTheRunAndGoesWithIt) {
    // Declared before the homes and so destroyed after them, when nothing changes the variables
    // any more.
    const KeptVariables kept;
    const fs::path outer = fs::path(std::getenv("TMPDIR")) / "outer";
    fs::create_directories(outer);
    // The slash at the end must not appear twice in the home's path, which is expected to go on
    // with "/tw-" right after the folder.
    setenv("TMPDIR", (outer.string() + "/").c_str(), 1);
    std::string first;
    {
        const PrivateHome home;
        first = Home();
        EXPECT_TRUE(first.starts_with(outer.string() + "/tw-")) << first;
        EXPECT_TRUE(fs::is_directory(first + "/.run"));
        // A home sets TMPDIR too, so it is set again to place the second home beside the first.
        setenv("TMPDIR", outer.c_str(), 1);
        const PrivateHome second;
        EXPECT_TRUE(Home().starts_with(outer.string() + "/tw-")) << Home();
        EXPECT_NE(Home(), first);
    }
    EXPECT_FALSE(fs::exists(first));

    // A folder so deep that the sockets within would be cut short is not taken.
    const std::string deep = outer.string() + "/" + std::string(60, 'd');
    fs::create_directories(deep);
    setenv("TMPDIR", deep.c_str(), 1);
    {
        const PrivateHome home;
        EXPECT_TRUE(Home().starts_with("/tmp/tw-")) << Home();
    }
    fs::remove_all(outer);
}
