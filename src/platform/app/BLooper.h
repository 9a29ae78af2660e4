#pragma once

#include "platform/app/BHandler.h"
#include "platform/support/Threads.h"

#include <memory>

class BMessageQueue;
class LooperPort;

constexpr int32 B_LOOPER_PORT_DEFAULT_CAPACITY = 100;

/// A thread that hands queued messages to its handlers one at a time, holding its lock meanwhile.
///
/// Make it with `new`; it is deleted by `Quit`. It starts unlocked. Locking and posting work before
/// `Run`, and fail when they lose a race with the looper's end.
class BLooper : public BHandler {
public:
    /// Queues are unbounded and all threads equal, so priority and capacity change nothing.
    explicit BLooper(const char* name = nullptr, int32 priority = B_NORMAL_PRIORITY,
                     int32 portCapacity = B_LOOPER_PORT_DEFAULT_CAPACITY);
    ~BLooper() override;

    /// Starts the thread. Later calls only return it.
    virtual thread_id Run();
    /// Ends and deletes the looper, giving up the caller's hold on its lock.
    ///  - From another thread: waits until the messages already queued are handled.
    ///  - From its own thread: returns, and takes effect when the current message is done.
    ///  - Before `Run`: deletes it at once.
    virtual void Quit();
    /// Asked when `B_QUIT_REQUESTED` arrives; the looper quits if it agrees, as it does by default.
    virtual bool QuitRequested();
    /// Every message passes through here, under the lock, on its way to `handler`.
    virtual void DispatchMessage(BMessage* message, BHandler* handler);

    /// Copies the message into the queue and never blocks. Without a handler the target is the
    /// looper itself; with a null handler it is the preferred handler.
    status_t PostMessage(uint32 command);
    status_t PostMessage(const BMessage* message);
    status_t PostMessage(uint32 command, BHandler* handler, BHandler* replyTo = nullptr);
    status_t PostMessage(const BMessage* message, BHandler* handler, BHandler* replyTo = nullptr);

    /// Delivers the message to `handler`, or else to the looper, after `delay`, and from then on
    /// every `interval` if that is not 0. Returns an id for `StopTimer`, never 0.
    int32 StartTimer(const BMessage& message, BHandler* handler, bigtime_t delay,
                     bigtime_t interval = 0);
    /// Called under the lock, it ensures that the timer's message is not delivered again.
    void StopTimer(int32 timer);
    /// Dispatches `B_PULSE` to the looper, first one full interval from now. 0 turns it off.
    void SetPulseRate(bigtime_t interval);
    bigtime_t PulseRate() const;

    /// The lock is recursive and owned by a thread; waiting threads get it in turn.
    bool Lock();
    status_t LockWithTimeout(bigtime_t timeout);
    /// Does nothing when the calling thread does not hold the lock.
    void Unlock();
    /// Whether the calling thread holds the lock.
    bool IsLocked() const;
    thread_id LockingThread() const;
    int32 CountLocks() const;

    /// Negative before `Run`.
    thread_id Thread() const;
    static BLooper* LooperForThread(thread_id thread);

    /// The message being dispatched; null between messages.
    BMessage* CurrentMessage() const { return m_current; }
    /// The caller takes the message over, and may answer it later.
    BMessage* DetachCurrentMessage();
    BMessageQueue* MessageQueue() const;

    /// Handlers are borrowed. Callers hold the lock once the looper runs.
    void AddHandler(BHandler* handler);
    bool RemoveHandler(BHandler* handler);
    BHandler* PreferredHandler() const { return m_preferred; }
    void SetPreferredHandler(BHandler* handler);

    /// Waits until, in every running looper but the caller's own, the queue is empty and no message
    /// is being handled. A looper within a `WaitScope` counts as quiet, and timers not yet due are
    /// ignored. False when the time runs out.
    static bool WaitUntilAllQuiet(bigtime_t timeout);

private:
    friend class BApplication;
    friend class BHandler;
    friend class LooperPort;

    void EndThread();
    /// Returns with the lock held.
    void Loop();
    void Dispatch(std::unique_ptr<BMessage> message, int32 handlerToken);

    const std::shared_ptr<LooperPort> m_port;
    BHandler* m_preferred = nullptr;
    BMessage* m_current = nullptr;
    bool m_quitting = false;
    bool m_deletesItself = true;
};
