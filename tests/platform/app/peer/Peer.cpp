/*
 * Runs a small application that tests drive from another process: depending on the code of a
 * message, it answers, logs, withholds its answer or dies. The launch hooks and kLog add to one
 * message, m_log, which kReadLog sends back, so the log keeps the order in which things happened.
 * A second looper counts wake messages under its own lock, and the application's thread blocks on
 * that count.
 */
#include "Peer.h"

#include "platform/app/BApplication.h"
#include "platform/app/BMessage.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/storage/entry_ref.h"

#include <condition_variable>
#include <csignal>
#include <unistd.h>

namespace {

class Helper : public BLooper {
public:
    void MessageReceived(BMessage* message) override {
        if (message->what != kWake)
            return;
        const std::lock_guard lock(m_mutex);
        ++m_wakes;
        m_changed.notify_all();
    }

    // The count is a total since the helper began, not a number of new wakes, so a wake that
    // arrives before the wait starts still satisfies it.
    bool AwaitWakes(int32 count) {
        constexpr std::chrono::seconds kPatience(5);
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kPatience, [&] { return m_wakes >= count; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int32 m_wakes = 0;
};

class Peer : public BApplication {
public:
    Peer() : BApplication(kQuarrySignature) {
        constexpr bigtime_t kOrphanCheck = 200'000;
        SetPulseRate(kOrphanCheck);
    }

    void Pulse() override {
        // A process whose parent has died is handed to another parent, so a changed parent id ends
        // an orphaned peer at the next pulse, about 200 ms later.
        if (getppid() != m_parent)
            Quit();
    }

    void ArgvReceived(int32 argc, char** argv) override {
        if (std::string_view(argv[1]) == "-exit")
            std::exit(0);
    }

    void RefsReceived(BMessage* message) override {
        entry_ref ref;
        message->FindRef("refs", &ref);
        m_log.AddString("text",
                        (IsLaunching() ? "launched with " : "handed ") + std::string(ref.Name()));
    }

    void ReadyToRun() override { m_log.AddString("text", "ready"); }

    void MessageReceived(BMessage* message) override {
        switch (message->what) {
        case kEcho:
            message->SendReply(message);
            break;
        case kLog:
            m_log.AddString("text", message->FindString("text"));
            break;
        case kReadLog:
            message->SendReply(&m_log);
            break;
        case kHold:
            m_held.reset(DetachCurrentMessage());
            break;
        case kAnswerHeld:
            // Needs an earlier kHold, which is what fills m_held.
            m_held->SendReply(kHold);
            break;
        case kHelper:
            AnswerWithHelper(message);
            break;
        case kAwaitWake:
            AwaitWake(message);
            break;
        case kDie:
            raise(SIGKILL);
        }
    }

    void AnswerWithHelper(BMessage* message) {
        if (!m_helper) {
            m_helper = new Helper;
            m_helper->Run();
        }
        BMessage reply;
        reply.AddMessenger("helper", BMessenger(m_helper));
        message->SendReply(&reply);
    }

    void AwaitWake(BMessage* message) {
        // The inbox has to be told first, because the wait below blocks this thread.
        message->FindMessenger("inbox").SendMessage(kAwaitWake);
        BMessage reply;
        // The first request waits for a total of 1 wake, the second for 2. Without a helper the
        // total stays as it was and "woken" is false.
        reply.AddBool("woken", m_helper && m_helper->AwaitWakes(++m_wakesAwaited));
        message->SendReply(&reply);
    }

private:
    const pid_t m_parent = getppid();
    BMessage m_log;
    std::unique_ptr<BMessage> m_held;
    Helper* m_helper = nullptr; ///< Deletes itself when it quits.
    int32 m_wakesAwaited = 0;
};

} // namespace

int main() {
    Peer peer;
    peer.Run();
}
