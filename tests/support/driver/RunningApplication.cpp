#include "support/driver/RunningApplication.h"

#include "support/driver/Driver.h"

#include <future>

namespace driver {

RunningApplication::RunningApplication()
    : RunningApplication([] { return std::make_unique<BApplication>("application/x-test"); }) {}

RunningApplication::RunningApplication(const Maker& make) {
    std::promise<BApplication*> made;
    std::future<BApplication*> future = made.get_future();
    m_thread = std::thread([&make, made = std::move(made)]() mutable {
        const std::unique_ptr<BApplication> application = make();
        made.set_value(application.get());
        application->Run();
    });
    BApplication* application = future.get();
    m_application = BMessenger(application);
    if (!WaitUntil([&] { return !m_application.IsValid() || application->Thread() >= 0; }))
        Fail("the application does not start");
    WaitForQuiet();
}

RunningApplication::~RunningApplication() {
    if (BHandler* application = m_application.Target())
        static_cast<BApplication*>(application)->Quit();
    m_thread.join();
}

} // namespace driver
