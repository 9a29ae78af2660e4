#pragma once

#include "platform/support/Types.h"

#include <atomic>
#include <string>

class BLooper;
class BMessage;

/// Receives messages on the thread of the looper it was added to, under that looper's lock.
class BHandler {
public:
    explicit BHandler(const char* name = nullptr);
    BHandler(const BHandler&) = delete;
    BHandler& operator=(const BHandler&) = delete;
    /// Leaves its looper; messages still queued for it are dropped.
    virtual ~BHandler();

    /// Passes the message on to the next handler.
    virtual void MessageReceived(BMessage* message);

    /// Never null.
    const char* Name() const { return m_name.c_str(); }
    void SetName(const char* name);

    BLooper* Looper() const { return m_looper; }
    /// False when the handler has no looper, or the looper quits first.
    bool LockLooper();
    status_t LockLooperWithTimeout(bigtime_t timeout);
    void UnlockLooper();

    /// The looper, unless set otherwise after the handler was added.
    BHandler* NextHandler() const;
    /// `handler` belongs to the same looper, which the caller has locked.
    void SetNextHandler(BHandler* handler);

private:
    friend class BLooper;
    friend class LooperPort;

    std::string m_name;
    std::atomic<BLooper*> m_looper = nullptr;
    const int32 m_token;
    int32 m_nextToken = 0;
};
