/*
 * Puts the calling process under a Landlock ruleset. The ruleset handles the changes in kChanging
 * and the start of programs, so these are refused wherever no rule allows them. Reading is not
 * handled and stays free. EnterCage adds its exceptions through Allow, then restricts the process,
 * which cannot be undone.
 */
#include "Cage.h"

#include "support/TestPaths.h"

#include <cstdint>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/auxv.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr uint64_t kChanging =
    LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_REMOVE_FILE |
    LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG | LANDLOCK_ACCESS_FS_MAKE_SOCK |
    LANDLOCK_ACCESS_FS_MAKE_FIFO | LANDLOCK_ACCESS_FS_MAKE_SYM | LANDLOCK_ACCESS_FS_REFER;

void Allow(int rules, const std::string& path, uint64_t access) {
    const landlock_path_beneath_attr rule{access, open(path.c_str(), O_PATH | O_CLOEXEC)};
    // A path that cannot be opened gets no rule and so stays forbidden; the cage is still entered.
    if (rule.parent_fd < 0)
        return;
    syscall(SYS_landlock_add_rule, rules, LANDLOCK_RULE_PATH_BENEATH, &rule, 0);
    close(rule.parent_fd);
}

/// The kernel counts it as a program that is started.
std::string LoaderPath() {
    const auto* header = reinterpret_cast<const void*>(getauxval(AT_BASE));
    Dl_info info{};
    return dladdr(header, &info) ? info.dli_fname : "";
}

} // namespace

bool EnterCage() {
    landlock_ruleset_attr handled{};
    handled.handled_access_fs = kChanging | LANDLOCK_ACCESS_FS_EXECUTE;
    const int rules =
        static_cast<int>(syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0));
    if (rules < 0)
        return false;
    Allow(rules, HomePath(""), kChanging);
    Allow(rules, "/dev/null", LANDLOCK_ACCESS_FS_WRITE_FILE);
    Allow(rules, BuildPath("bin"), LANDLOCK_ACCESS_FS_EXECUTE);
    for (const char* tool : {"/bin/cp", "/bin/ln", "/bin/mv", "/bin/rm"})
        Allow(rules, tool, LANDLOCK_ACCESS_FS_EXECUTE);
    Allow(rules, LoaderPath(), LANDLOCK_ACCESS_FS_EXECUTE);

    // The order counts: without no_new_privs the kernel refuses the restriction to an unprivileged
    // process. A failed step skips those after it, so a false result means that no restriction is
    // in force.
    const bool entered = chdir(HomePath("").c_str()) == 0 &&
                         prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
                         syscall(SYS_landlock_restrict_self, rules, 0) == 0;
    close(rules);
    return entered;
}
