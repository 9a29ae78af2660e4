/*
 * Starts a built program by fork and exec, waits until the roster reports its signature, and later
 * signals and reaps it.
 */
#include "support/ProgramProcess.h"

#include "platform/app/BRoster.h"
#include "support/Eventually.h"
#include "support/TestPaths.h"

#include <cstdio>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

ProgramProcess::ProgramProcess(const char* name, const char* signature,
                               const std::string& argument) {
    const std::string program = BuildPath(std::string("bin/") + name);
    m_id = fork();
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Out of the bounding set, the capability is not regained by root at exec, so file
        // permissions hold.
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
        execl(program.c_str(), program.c_str(), argument.empty() ? nullptr : argument.c_str(),
              nullptr);
        // Reached only when exec fails; it leaves without running the parent's exit handlers in
        // the child.
        _exit(EXIT_FAILURE);
    }
    if (!Eventually([&] { return be_roster->IsRunning(signature); })) {
        std::fprintf(stderr, "%s did not start\n", program.c_str());
        std::abort();
    }
}

ProgramProcess::~ProgramProcess() {
    Stop();
}

bool ProgramProcess::Stop(int signal) {
    // Clearing the id first makes a second Stop, such as the destructor's, return false rather
    // than signal a process id that may be reused.
    const pid_t id = std::exchange(m_id, -1);
    int status = 0;
    // Signal 0 delivers nothing, so Wait only waits. A status of 0 means a normal exit with code
    // 0; death by a signal gives another value.
    return id > 0 && kill(id, signal) == 0 && waitpid(id, &status, 0) == id && status == 0;
}
