#pragma once

#include "platform/app/BMessenger.h"

#include <mutex>

/// Says that the database server does not answer, for as long as it does not, in a box that goes
/// by itself once it answers again. Any thread may call it, and none waits for the user.
class ServerNotice {
public:
    static constexpr char kText[] =
        "The database server does not answer.\n\nTidewater Planner goes "
        "on as soon as it answers again.";

    void Show(bool stalled);

private:
    std::mutex m_mutex;
    BMessenger m_box;
};
