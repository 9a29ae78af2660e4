#pragma once

#include "platform/support/Threads.h"

class BHandler;
class BLooper;
class BMessage;

/// The address of a handler in this program or another. It may outlive its target: sending then
/// fails with `B_BAD_PORT_ID`. Messages are copied, and arrive in the order they were sent.
class BMessenger {
public:
    BMessenger() = default;
    /// With a null handler the target is the looper's preferred handler.
    BMessenger(const BHandler* handler, const BLooper* looper = nullptr,
               status_t* result = nullptr);
    /// The application object of a running program, given by signature or, when that is null, by
    /// team. The look-up costs a few system calls, so keep the messenger for a run of requests.
    explicit BMessenger(const char* signature, team_id team = -1, status_t* result = nullptr);

    bool IsValid() const;
    bool IsTargetLocal() const;
    team_id Team() const { return m_team; }
    /// Null for a preferred handler, and for a target that is remote or gone.
    BHandler* Target(BLooper** looper = nullptr) const;
    bool LockTarget() const;
    status_t LockTargetWithTimeout(bigtime_t timeout) const;

    /// Within one program sending never blocks, so the time-out matters only between programs.
    /// Replies go to `replyTo`, or else to the application.
    status_t SendMessage(uint32 command, BHandler* replyTo = nullptr) const;
    status_t SendMessage(const BMessage* message, BHandler* replyTo = nullptr,
                         bigtime_t timeout = B_INFINITE_TIMEOUT) const;
    status_t SendMessage(const BMessage* message, BMessenger replyTo,
                         bigtime_t timeout = B_INFINITE_TIMEOUT) const;

    /// Waits for the reply. On any failure, such as a receiver that drops the message without
    /// answering, `reply` is an empty `B_NO_REPLY`.
    status_t SendMessage(const BMessage* message, BMessage* reply,
                         bigtime_t deliveryTimeout = B_INFINITE_TIMEOUT,
                         bigtime_t replyTimeout = B_INFINITE_TIMEOUT) const;

    bool operator==(const BMessenger&) const = default;

private:
    friend class InboundConnection;
    friend class LooperPort;

    static constexpr team_id kOutsideProgram = -2;

    BMessenger(team_id team, int32 looperToken, int32 handlerToken);
    status_t AskLooper(const BMessage& message, BMessage* reply, bigtime_t timeout) const;

    team_id m_team = -1;
    int32 m_looperToken = 0;
    int32 m_handlerToken = 0;
};
