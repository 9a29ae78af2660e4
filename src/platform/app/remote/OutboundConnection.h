#pragma once

#include "platform/app/remote/FrameSocket.h"

#include <condition_variable>
#include <memory>

/// This program's connection to another. All threads share it, which keeps their messages in order.
class OutboundConnection {
public:
    /// Null when the team is this one or cannot be reached.
    static std::shared_ptr<OutboundConnection> To(team_id team);

    explicit OutboundConnection(FileDescriptor socket) : m_socket(std::move(socket)) {}

    bool IsAlive();
    status_t Send(const BMessage& message, const BMessenger& target,
                  const BMessenger& returnAddress, bigtime_t timeout);
    status_t Ask(const BMessage& message, const BMessenger& target, BMessage* reply,
                 bigtime_t deliveryTimeout, bigtime_t replyTimeout);

private:
    struct Call;

    status_t SendFrame(const FrameHeader& header, const BMessage& message, bigtime_t timeout);
    status_t Await(Call& call, std::unique_lock<std::mutex>& lock, bigtime_t deadline);
    status_t ReadReplies(Call& call, bigtime_t deadline);
    void Complete(const FrameHeader& header, std::string_view flat);

    FrameSocket m_socket;
    std::atomic<bool> m_broken = false;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Call*> m_calls;
    uint32 m_lastRequest = 0;
    bool m_reading = false;
};
