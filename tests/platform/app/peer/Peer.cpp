#include "Peer.h"

#include "platform/app/BApplication.h"
#include "platform/app/BMessage.h"
#include "platform/storage/InstalledPrograms.h"
#include "platform/storage/entry_ref.h"

#include <csignal>
#include <unistd.h>

namespace {

class Peer : public BApplication {
public:
    Peer() : BApplication(kQuarrySignature) {
        constexpr bigtime_t kOrphanCheck = 200'000;
        SetPulseRate(kOrphanCheck);
    }

    void Pulse() override {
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
            m_held->SendReply(kHold);
            break;
        case kDie:
            raise(SIGKILL);
        }
    }

private:
    const pid_t m_parent = getppid();
    BMessage m_log;
    std::unique_ptr<BMessage> m_held;
};

} // namespace

int main() {
    Peer peer;
    peer.Run();
}
