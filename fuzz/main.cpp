/*
 * Connects the targets to libFuzzer. Initialization forks, and the child picks one target by
 * FUZZ_TARGET and gives it every input, while the parent waits to clean up.
 */
#include "fuzz/FuzzTarget.h"
#include "support/PrivateHome.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::optional<PrivateHome> g_home;
FuzzTarget* g_target = nullptr;

/// Returns in a child process. The parent stays behind to remove the home, however the child ends.
void EnterPrivateHome() {
    g_home.emplace();
    const pid_t child = fork();
    if (child == 0) {
        // Without a parent nobody would remove the home, so the child dies with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        return;
    }
    int status = 0;
    const bool passed = child > 0 && waitpid(child, &status, 0) == child && status == 0;
    // Reset by hand, as _exit runs no destructors of globals.
    g_home.reset();
    _exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterPrivateHome();
    const char* name = std::getenv("FUZZ_TARGET");
    g_target = FuzzTarget::Make(name ? name : "").release();
    if (!g_target) {
        std::fputs("FUZZ_TARGET must name a folder of fuzz/seeds\n", stderr);
        _exit(EXIT_FAILURE);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_target->Run(std::string(data, data + size));
    return 0;
}
