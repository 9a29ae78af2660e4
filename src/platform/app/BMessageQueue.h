#pragma once

#include "platform/support/Types.h"

#include <memory>

class BMessage;
class LooperPort;

/// The messages waiting for a looper, oldest first.
///
/// Any thread may add to the queue at any time, but messages leave it only under the looper's lock.
/// Hold that lock, and a message found here stays valid.
class BMessageQueue {
public:
    explicit BMessageQueue(LooperPort& port) : m_port(port) {}

    int32 CountMessages() const;
    bool IsEmpty() const { return CountMessages() == 0; }
    BMessage* FindMessage(int32 index) const;
    /// The `index`th of the messages with this command.
    BMessage* FindMessage(uint32 what, int32 index) const;
    /// Null when the message is not in the queue.
    std::unique_ptr<BMessage> RemoveMessage(const BMessage* message);

private:
    LooperPort& m_port;
};
