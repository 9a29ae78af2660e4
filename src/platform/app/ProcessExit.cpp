#include "platform/app/LooperPort.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

// The linker routes every call of `exit` here (see --wrap in CMakeLists.txt). A program may exit
// while its loopers run, and static destructors and Qt's teardown would pull the ground from under
// their threads.

extern "C" [[noreturn]] void __real_exit(int status);

extern "C" [[noreturn]] void __wrap_exit(int status) {
    if (std::ranges::none_of(LooperPort::All(), &LooperPort::IsRunning))
        __real_exit(status);
    std::fflush(nullptr);
    _exit(status);
}
