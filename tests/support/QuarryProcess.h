#pragma once

#include "support/ProgramProcess.h"

/// The real database server as a child of the test.
class QuarryProcess : public ProgramProcess {
public:
    QuarryProcess();

    /// Writes beyond this size fail, as on a full disk. Negative lifts the limit.
    void LimitFileSize(off_t bytes) const;
};
