#pragma once

#include "platform/app/BLooper.h"
#include "platform/app/BMessage.h"
#include "platform/support/BAutolock.h"
#include "support/Eventually.h"

#include <functional>
#include <memory>
#include <vector>

/// A looper that keeps what it receives, in a list that outlives it.
class Inbox : public BLooper {
public:
    using Messages = std::vector<BMessage>;

    void MessageReceived(BMessage* message) override {
        received->push_back(*message);
        if (action)
            action(message);
    }

    /// What has arrived, once that is at least `count` messages.
    Messages Await(size_t count) {
        Messages messages;
        (void)Eventually([&] {
            const BAutolock lock(this);
            messages = *received;
            return messages.size() >= count;
        });
        return messages;
    }

    const std::shared_ptr<Messages> received = std::make_shared<Messages>();
    std::function<void(BMessage*)> action;
};

inline std::vector<uint32> Commands(const Inbox::Messages& messages) {
    std::vector<uint32> commands;
    for (const BMessage& message : messages)
        commands.push_back(message.what);
    return commands;
}
