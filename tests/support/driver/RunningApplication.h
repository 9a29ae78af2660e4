#pragma once

#include "platform/app/BApplication.h"

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace driver {

/// Makes an application object and runs it on a thread of its own, which leaves the test's thread
/// free to drive it. At the end of the scope it is quit, with its windows, and deleted.
class RunningApplication {
public:
    using Maker = std::function<std::unique_ptr<BApplication>()>;

    /// A plain `BApplication`.
    RunningApplication();
    /// Returns once the application has launched or waits for the user.
    explicit RunningApplication(const Maker& make);
    ~RunningApplication();

private:
    std::mutex m_endLock;
    bool m_ended = false; // guarded by m_endLock
    BApplication* m_object = nullptr;
    std::thread m_thread;
    BMessenger m_application;
};

} // namespace driver
