#pragma once

#include "platform/app/BMessenger.h"
#include "platform/support/BLocker.h"
#include "platform/support/FileDescriptor.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>

struct FrameHeader {
    /// Of the flattened message that follows; 0 in the answer "no reply will come".
    uint32 size = 0;
    /// Pairs a reply with its request; 0 for a one-way message.
    uint32 request = 0;
    /// The `system_time` at which the sender stops waiting for the reply.
    bigtime_t deadline = 0;
    BMessenger target;
    BMessenger returnAddress;
};

/// Messages over a stream socket. A frame is a header, a flattened message, and one byte that tells
/// whether the sender still stands by it: a send that times out halfway cannot be taken back, so
/// the next send completes it as a cancelled frame.
class FrameSocket {
public:
    using Receiver = std::function<void(const FrameHeader& header, std::string_view flat)>;
    /// Gives room for the `header.size` bytes of a long message whose frame has begun to arrive,
    /// or null. The rest of the message is then received straight into it, and handed over from
    /// there, until `StopPlacing`.
    using Placer = std::function<char*(const FrameHeader& header)>;

    explicit FrameSocket(FileDescriptor socket) : m_socket(std::move(socket)) {}

    int Descriptor() const { return m_socket.Get(); }
    bool IsPeerGone() const;

    /// For any thread. Once this succeeds the frame arrives, even if this process exits at once.
    status_t Send(FrameHeader header, const BMessage* message, bigtime_t deadline);

    /// For one thread at a time. Takes what has arrived, and hands over each frame that is
    /// complete. `B_WOULD_BLOCK` when nothing had arrived; `B_BAD_PORT_ID` when nothing more ever
    /// will.
    status_t Receive(const Receiver& receiver, const Placer& placer = nullptr);
    /// For the thread that would call `Receive`: the room that a message is being received into is
    /// no longer to be written, and the rest of its frame is dropped as it comes.
    void StopPlacing();
    void WaitForInput(bigtime_t deadline) const;
    /// For the thread that would call `Receive`, between calls. Gives back the room that long
    /// frames took once a short one has come after them and nothing more waits in it: a file's
    /// records come in long replies one after another, and the heap would keep their room for good.
    void ReleaseInput();

private:
    bool WaitFor(short events, bigtime_t deadline) const;
    status_t WriteFrame(FrameHeader header, const BMessage* message, bigtime_t deadline);
    status_t WriteOutput(bigtime_t deadline);

    FileDescriptor m_socket;
    BLocker m_outputLock;
    /// What is left to send of the last frame, in a block that only grows.
    std::unique_ptr<char[]> m_output;
    size_t m_outputSize = 0;
    size_t m_outputRoom = 0;
    std::string m_input;
    size_t m_inputSize = 0;
    /// The frame whose message is being received into room that a placer gave, and how much of the
    /// message is there.
    FrameHeader m_placedFrame;
    char* m_placedAt = nullptr;
    size_t m_placedSize = 0;
    /// What is left to drop of a frame that was being placed.
    size_t m_skipped = 0;
    /// Of the last frame handed over.
    size_t m_lastFrameSize = 0;
};

/// Asks `done` over and over for a moment, and returns its last answer. Waking a sleeping thread
/// costs several times as much as a whole request, so both ends poll briefly before they sleep.
template <typename Predicate>
bool PollBriefly(Predicate done) {
    constexpr bigtime_t kPollTime = 100;
    // Giving up the processor at every turn would add its cost to the time that an answer waits
    // for being seen.
    constexpr int kAsksPerYield = 8;
    const bigtime_t end = system_time() + kPollTime;
    for (int asked = 1; !done(); ++asked) {
        if (system_time() >= end)
            return false;
        // The other end may be waiting for this very processor.
        if (asked % kAsksPerYield == 0)
            std::this_thread::yield();
    }
    return true;
}
