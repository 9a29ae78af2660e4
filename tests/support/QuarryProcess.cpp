#include "support/QuarryProcess.h"

#include "platform/app/BRoster.h"
#include "platform/storage/InstalledPrograms.h"
#include "support/Eventually.h"
#include "support/TestPaths.h"

#include <cstdio>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

QuarryProcess::QuarryProcess() {
    const std::string program = BuildPath("bin/Quarry");
    m_id = fork();
    if (m_id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
        execl(program.c_str(), program.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    if (!Eventually([] { return be_roster->IsRunning(kQuarrySignature); })) {
        std::fprintf(stderr, "%s did not start\n", program.c_str());
        std::abort();
    }
}

QuarryProcess::~QuarryProcess() {
    Stop();
}

bool QuarryProcess::Stop(int signal) {
    const pid_t id = std::exchange(m_id, -1);
    int status = 0;
    return id > 0 && kill(id, signal) == 0 && waitpid(id, &status, 0) == id && status == 0;
}

void QuarryProcess::LimitFileSize(off_t bytes) const {
    const rlimit limit{bytes < 0 ? RLIM_INFINITY : static_cast<rlim_t>(bytes), RLIM_INFINITY};
    prlimit(m_id, RLIMIT_FSIZE, &limit, nullptr);
}
