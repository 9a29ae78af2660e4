/*
 * Starts LibThread workers and follows them through their completion message and a shared counter.
 * Go runs Action on another thread, and its result reaches the given messenger. Starting again or
 * destroying the object has to end the running action first.
 */
#include "foundation/system/LibThread.h"

#include "platform/app/BLooper.h"
#include "platform/app/BMessage.h"
#include "platform/app/BMessenger.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>

namespace {

class Listener : public BLooper {
public:
    void MessageReceived(BMessage* message) override {
        if (message->what == MSG_THREAD_COMPLETE)
            report.set_value({message->FindString("name"), message->FindInt32("status")});
    }

    std::promise<std::pair<std::string, int32>> report;
};

TEST(Thread, ReportsItsNameAndResult) {
    struct Worker : LibThread {
        int32 Action() override { return 42; }
    } worker;
    auto* listener = new Listener;
    auto report = listener->report.get_future();
    listener->Run();

    EXPECT_EQ(worker.Go("worker", new BMessenger(listener), B_NORMAL_PRIORITY, true), B_OK);
    // The time limit turns a lost message into a failure instead of a hang.
    ASSERT_EQ(report.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(report.get(), std::pair(std::string("worker"), 42));
    // Quit needs the lock and deletes the looper, hence the object made with new.
    listener->Lock();
    listener->Quit();
}

class Poller : public LibThread {
public:
    explicit Poller(std::atomic<int32>& steps) : m_steps(steps) {}
    // The thread must end while this class still exists, because Action uses m_steps.
    ~Poller() override { Kill(); }

    int32 Action() override {
        Step();
        while (snooze(1000) == B_OK)
            EXPECT_FALSE(ReplyMessenger()->IsValid());
        Step();
        return 0;
    }

private:
    void Step() {
        ++m_steps;
        m_steps.notify_all();
    }

    std::atomic<int32>& m_steps;
};

TEST(Thread, EndsBeforeTheNextStartsAndBeforeItIsDestroyed) {
    std::atomic<int32> steps = 0;
    {
        Poller poller(steps);
        poller.Go("first", new BMessenger);
        steps.wait(0);
        poller.Go("second", new BMessenger);
        // The first run counts once at its start and once at its end, so 2 proves it was over when
        // Go returned.
        ASSERT_GE(steps, 2);
        steps.wait(2);
    }
    EXPECT_EQ(steps, 4);
}

} // namespace
