/*
 * Builds and runs the application on a thread of its own, and passes its pointer back through a
 * promise so that the constructor can wait for the launch.
 */
#include "support/driver/RunningApplication.h"

#include "support/driver/Driver.h"

#include <future>

namespace driver {

RunningApplication::RunningApplication()
    : RunningApplication([] { return std::make_unique<BApplication>("application/x-test"); }) {}

RunningApplication::RunningApplication(const Maker& make) {
    std::promise<BApplication*> made;
    std::future<BApplication*> future = made.get_future();
    // The promise is kept only after make has returned, so a reference suffices.
    m_thread = std::thread([this, &make, made = std::move(made)]() mutable {
        std::unique_ptr<BApplication> application = make();
        made.set_value(application.get());
        application->Run();
        // Once this is set the object may go at any moment, so the test's thread leaves it alone.
        const std::lock_guard lock(m_endLock);
        m_ended = true;
        application.reset();
    });
    BApplication* application = future.get();
    m_object = application;
    m_application = BMessenger(application);
    if (!WaitUntil([&] { return !m_application.IsValid() || application->Thread() >= 0; }))
        Fail("the application does not start");
    WaitForQuiet();
}

RunningApplication::~RunningApplication() {
    {
        // Held across Quit, so that the thread cannot delete the object meanwhile; released before
        // the join, since that thread needs it to finish.
        const std::lock_guard lock(m_endLock);
        if (!m_ended)
            m_object->Quit();
    }
    m_thread.join();
}

} // namespace driver
