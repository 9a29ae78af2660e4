#pragma once

#include "platform/app/BMessage.h"
#include "platform/support/BAutolock.h"
#include "support/driver/Driver.h"
#include "support/driver/RunningApplication.h"

#include <utility>

namespace driver {

/// A running application that only keeps what windows post to it.
class ListeningApplication {
public:
    /// The messages since the last call.
    std::vector<BMessage> Take() {
        WaitForQuiet();
        const BAutolock lock(be_app);
        return std::exchange(m_received, {});
    }

    /// Only those with this command.
    std::vector<BMessage> Take(uint32 command) {
        std::vector<BMessage> messages = Take();
        std::erase_if(messages, [&](const BMessage& message) { return message.what != command; });
        return messages;
    }

private:
    struct Listener : BApplication {
        explicit Listener(std::vector<BMessage>& received)
            : BApplication("application/x-vnd.Quillforge-Listener"), received(received) {}
        void MessageReceived(BMessage* message) override { received.push_back(*message); }

        std::vector<BMessage>& received;
    };

    std::vector<BMessage> m_received;
    RunningApplication m_running{[this] { return std::make_unique<Listener>(m_received); }};
};

} // namespace driver
