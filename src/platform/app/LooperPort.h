#pragma once

#include "platform/app/BMessage.h"
#include "platform/app/BMessageQueue.h"
#include "platform/support/BLocker.h"
#include "platform/support/WaitScope.h"

#include <condition_variable>
#include <deque>
#include <unordered_map>

class InboundConnection;

/// The side of a looper that other threads touch: its queue, timers, handlers and lock. They share
/// its ownership, so that the looper may end at any moment without harm to them.
class LooperPort {
public:
    /// Stands for the application in any program, as a looper and as a handler.
    static constexpr int32 kApplicationToken = -1;
    static constexpr int32 kPreferredToken = 0;

    struct Delivery {
        std::unique_ptr<BMessage> message;
        int32 handlerToken = kPreferredToken;
        /// The connection on which the sender is likely to ask again at once.
        std::shared_ptr<InboundConnection> caller;
        bigtime_t time = 0;
        bool endsLoop = false;
        bool fromOwnThread = false;
        int32 timesOvertaken = 0;
    };

    static std::shared_ptr<LooperPort> Open(BLooper* looper);
    /// Null when the looper is gone; the pointer itself is never followed.
    static std::shared_ptr<LooperPort> Find(const BLooper* looper);
    static std::shared_ptr<LooperPort> Find(const BMessenger& target);
    static std::vector<std::shared_ptr<LooperPort>> All();
    static BMessenger ApplicationAddress(team_id team);

    explicit LooperPort(BLooper* looper);
    void BecomeApplication();
    /// Drops what is queued, lets go of the handlers and fails those who wait for the lock.
    void Close();

    BLooper* Looper() const { return m_looper; }
    BLocker& Locker() { return m_locker; }
    BMessageQueue& Queue() { return m_queueView; }

    void AddHandler(BHandler* handler);
    void RemoveHandler(BHandler* handler);
    BHandler* FindHandler(int32 token);
    BMessenger AddressOf(const BHandler* handler) const;

    status_t Post(Delivery delivery);
    /// Ends the loop once everything queued so far is handled.
    void PostEnd();
    int32 StartTimer(const BMessage& message, int32 handlerToken, bigtime_t delay,
                     bigtime_t interval);
    void StopTimer(int32 id);
    void SetPulseRate(bigtime_t interval);
    bigtime_t PulseRate();

    /// False when the looper was started before.
    bool MarkStarted();
    bool IsRunning();
    /// Makes the calling thread the looper's own, until `LeaveThread`.
    void EnterThread();
    void LeaveThread();
    thread_id Thread() const { return m_thread; }
    thread_id WaitForThread();
    void WaitForEnd();

    void WaitForWork();
    /// The oldest message or due timer, if there is one. A key press lets the looper's messages to
    /// itself go first, so that a key typed ahead finds the work of the one before it done.
    std::optional<Delivery> Take();
    bool HasMessages();
    bool IsQuiet();

private:
    friend class BMessageQueue;

    struct Timer {
        int32 id;
        BMessage message;
        int32 handlerToken;
        bigtime_t due;
        bigtime_t interval;
    };
    static constexpr int32 kPulseTimer = -1;

    void AddTimer(Timer timer);
    std::vector<Timer>::iterator NextTimer();
    bigtime_t NextDue();
    std::deque<Delivery>::iterator NextDelivery();

    BLooper* const m_looper;
    const int32 m_token;
    std::atomic<bool> m_isApplication = false;
    std::atomic<thread_id> m_thread = -1;
    BLocker m_locker;
    BMessageQueue m_queueView{*this};
    ThreadActivity m_activity;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Delivery> m_queue;
    std::vector<Timer> m_timers;
    std::unordered_map<int32, BHandler*> m_handlers;
    int32 m_lastTimer = 0;
    bool m_started = false;
    bool m_busy = false;
    bool m_closed = false;
    bool m_ended = false;
};
