#pragma once

#include "platform/support/Types.h"

#include <memory>

/// Holds a thread, with its locks, until the user has answered in another window. Copies share one
/// answer, so the answering side can keep its own. A window whose thread waits is still redrawn.
class UserWait {
public:
    UserWait();

    /// Returns what `Finish` was given.
    int32 Wait();
    /// Only the first answer counts.
    void Finish(int32 answer);

private:
    struct State;
    std::shared_ptr<State> m_state;
};
