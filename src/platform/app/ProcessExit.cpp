#include "platform/app/ProcessExit.h"

#include "platform/app/LooperPort.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace {

std::atomic<bool> g_skipCleanup = false;

} // namespace

void SkipCleanupAtExit() {
    g_skipCleanup = true;
}

// The linker routes every call of `exit` here (see --wrap in CMakeLists.txt). A program may exit
// while its loopers run, and static destructors and Qt's teardown would pull the ground from under
// their threads.

extern "C" [[noreturn]] void __real_exit(int status);

extern "C" [[noreturn]] void __wrap_exit(int status) {
    if (!g_skipCleanup && std::ranges::none_of(LooperPort::All(), &LooperPort::IsRunning))
        __real_exit(status);
    std::fflush(nullptr);
    _exit(status);
}
