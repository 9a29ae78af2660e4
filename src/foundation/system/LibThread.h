#pragma once

#include "foundation/text/LibString.h"
#include "platform/support/Threads.h"

#include <memory>

class BMessenger;

/// Sent when `Action` has ended by itself, with "name" and "status".
constexpr uint32 MSG_THREAD_COMPLETE = 'LThC';

/// A worker thread that reports its end by message.
///
/// A thread is never cut off, since it may hold a lock: `Kill` asks it to stop and waits. A long
/// `Action` therefore returns once `thread_should_stop` is true, and takes locks with a time-out.
/// A subclass calls `Kill` in its own destructor, so that `Action` never outlives its object.
class LibThread {
public:
    LibThread();
    LibThread(const LibThread&) = delete;
    LibThread& operator=(const LibThread&) = delete;

    /// The thread's work. The result is its exit status.
    virtual int32 Action() { return 0; }
    virtual ~LibThread();

    virtual status_t Suspend();
    virtual status_t Resume();
    virtual status_t Kill();
    /// Stops the thread of an earlier call, then starts a new one. Takes over `reply`, which may be
    /// null.
    virtual status_t Go(const char* name, BMessenger* reply = nullptr,
                        int32 priority = B_NORMAL_PRIORITY, bool wait = false);

    void SetPriority(int32 priority);
    /// A `thread_state`, or 0 without a thread.
    [[nodiscard]] int32 Status() const;

    virtual void PrintToStream() const;

protected:
    /// What `Go` was given. It stays the same for as long as `Action` runs.
    [[nodiscard]] BMessenger* ReplyMessenger() const { return m_reply.get(); }

private:
    static constexpr thread_id kNoThread = -1;

    static int32 StaticAction(void* object);
    int32 StartAction();

    thread_id m_thread = kNoThread;
    LibString m_name;
    std::unique_ptr<BMessenger> m_reply;
};
