#include "support/PrivateHome.h"

#include "support/TestPaths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

struct Folder {
    const char* variable;
    const char* name;
};

constexpr Folder kFolders[] = {
    {"XDG_CONFIG_HOME", ".config"},     {"XDG_DATA_HOME", ".data"},  {"XDG_CACHE_HOME", ".cache"},
    {"XDG_STATE_HOME", ".state"},       {"XDG_RUNTIME_DIR", ".run"}, {"TMPDIR", ".tmp"},
    {"TIDEWATER_SERIAL_DIR", ".ports"},
};

/// Socket paths are limited to about a hundred bytes, and the runtime folder lies within the home.
constexpr size_t kLongestTemporaryFolder = 48;

/// In the user's temporary folder, as `mktemp` would make it, so that runs of two users or two
/// worktrees on one machine never meet.
std::string HomeTemplate() {
    const char* folder = std::getenv("TMPDIR");
    std::string base = folder && folder[0] == '/' ? folder : "";
    while (base.size() > 1 && base.ends_with('/'))
        base.pop_back();
    if (base.empty() || base.size() > kLongestTemporaryFolder)
        base = "/tmp";
    return base + "/tw-XXXXXX";
}

} // namespace

PrivateHome::PrivateHome() : m_path(HomeTemplate()) {
    if (!mkdtemp(m_path.data())) {
        std::perror("cannot make a private home");
        std::abort();
    }
    Populate();
}

PrivateHome::PrivateHome(std::string path) : m_path(std::move(path)) {
    if (mkdir(m_path.c_str(), 0700) != 0) {
        std::perror(("cannot make the private home " + m_path).c_str());
        std::abort();
    }
    Populate();
}

void PrivateHome::Populate() {
    setenv("HOME", m_path.c_str(), 1);
    for (const Folder& folder : kFolders) {
        const std::string path = m_path + "/" + folder.name;
        mkdir(path.c_str(), 0700);
        setenv(folder.variable, path.c_str(), 1);
    }
    setenv("TIDEWATER_PROGRAM_DIR", BuildPath("bin").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // A bus that is not there. Without an address, the first program on a test display would have
    // the bus library start one, forking from a thread of its own, which a sanitized process may
    // not survive.
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + m_path + "/no-bus").c_str(), 1);
}

PrivateHome::~PrivateHome() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void EndProcess(int status) {
    std::fflush(nullptr);
#ifdef __SANITIZE_ADDRESS__
    __lsan_do_leak_check();
#endif
    _exit(status);
}
