/*
 * Starts the database server through ProgramProcess and can cap the size of the files it writes
 * while it runs.
 */
#include "support/QuarryProcess.h"

#include "platform/storage/InstalledPrograms.h"

#include <sys/resource.h>

QuarryProcess::QuarryProcess() : ProgramProcess("Quarry", kQuarrySignature) {}

void QuarryProcess::LimitFileSize(off_t bytes) const {
    // Only the soft limit is lowered, so a later call can raise it again.
    const rlimit limit{bytes < 0 ? RLIM_INFINITY : static_cast<rlim_t>(bytes), RLIM_INFINITY};
    prlimit(Id(), RLIMIT_FSIZE, &limit, nullptr);
}
