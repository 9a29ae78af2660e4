/*
 * Runs a message loop and manages the looper's lock, handlers and end. `Loop` waits for work,
 * takes one delivery under the lock, has `Dispatch` find its handler by token, and releases the
 * lock before it waits again. The queue, lock and thread state are reached through a shared port,
 * and code during which the looper may be deleted keeps its own copy of that pointer. After `Run`,
 * the looper's thread deletes it when the loop ends, unless its owner is already doing so.
 */
#include "platform/app/BLooper.h"

#include "platform/app/LooperPort.h"
#include "platform/app/remote/InboundConnection.h"
#include "platform/support/SpawnedThread.h"

#include <algorithm>
#include <thread>
#include <utility>

BLooper::BLooper(const char* name, int32, int32) : BHandler(name), m_port(LooperPort::Open(this)) {
    m_port->AddHandler(this);
}

BLooper::~BLooper() {
    // Deleted by its owner instead of by `Quit`.
    if (m_port->IsRunning() && Thread() != current_thread()) {
        // The flag must change under the lock and before the end is posted. The looper's thread
        // reads it after `Loop` has returned with the lock held, and would otherwise delete the
        // object a second time.
        m_port->Locker().Lock();
        m_deletesItself = false;
        EndThread();
    }
    m_port->Close();
}

thread_id BLooper::Run() {
    // The looper may be gone again by the time its thread is known.
    const auto port = m_port;
    if (port->MarkStarted()) {
        std::thread([this, port, name = std::string(Name())] {
            NameCurrentThread(name.c_str());
            port->EnterThread();
            Loop();
            if (m_deletesItself)
                delete this;
            // The looper may be deleted by now, so only the captured `port` may be used here. It
            // still holds the lock that `Loop` returned with.
            port->Locker().UnlockFully();
            port->LeaveThread();
        }).detach();
    }
    return port->WaitForThread();
}

// On the looper's own thread a flag is enough, since deletion has to wait until the current
// message is done. From another thread this returns only after the loop's thread has ended. A
// looper that was never run has no thread to delete it, so that happens here.
void BLooper::Quit() {
    if (Thread() == current_thread()) {
        m_quitting = true;
    } else if (m_port->IsRunning()) {
        EndThread();
    } else if (Lock()) {
        delete this;
    }
}

void BLooper::EndThread() {
    const auto port = m_port;
    port->PostEnd();
    // The loop needs the lock to take the end marker, so waiting with it held would never finish.
    port->Locker().UnlockFully();
    port->WaitForEnd();
}

bool BLooper::QuitRequested() {
    return true;
}

void BLooper::Loop() {
    BLocker& locker = m_port->Locker();
    while (!m_quitting) {
        // Waits without the lock, so that other threads can use an idle looper. `Take` may still
        // come back empty once the lock is held, and the turn then does nothing.
        m_port->WaitForWork();
        locker.Lock();
        std::optional<LooperPort::Delivery> delivery = m_port->Take();
        if (delivery && delivery->endsLoop)
            m_quitting = true;
        else if (delivery)
            Dispatch(std::move(delivery->message), delivery->handlerToken);
        if (m_quitting)
            break;
        // Also releases nested locks that a hook has left behind.
        locker.UnlockFully();
        if (delivery && delivery->caller)
            delivery->caller->PollForRequest(*m_port);
    }
    // The caller relies on returning with the lock. It may be missing if a hook released it, or if
    // `m_quitting` was set before the first turn, as when `ReadyToRun` calls `Quit`.
    if (!locker.IsLocked())
        locker.Lock();
}

void BLooper::Dispatch(std::unique_ptr<BMessage> message, int32 handlerToken) {
    BHandler* handler = m_preferred ? m_preferred : this;
    if (handlerToken != LooperPort::kPreferredToken)
        handler = m_port->FindHandler(handlerToken);
    // The handler left after the message was queued. The message is dropped, and freed by its
    // `unique_ptr`.
    if (!handler)
        return;
    m_current = message.release();
    DispatchMessage(m_current, handler);
    // A handler that called `DetachCurrentMessage` now owns the message. The second call then
    // gives null, and the delete does nothing.
    delete DetachCurrentMessage();
}

// A request to quit goes to the looper's own `QuitRequested`, whichever handler it was addressed
// to.
void BLooper::DispatchMessage(BMessage* message, BHandler* handler) {
    if (message->what != B_QUIT_REQUESTED)
        handler->MessageReceived(message);
    else if (QuitRequested())
        Quit();
}

BMessage* BLooper::DetachCurrentMessage() {
    return std::exchange(m_current, nullptr);
}

BMessageQueue* BLooper::MessageQueue() const {
    return &m_port->Queue();
}

status_t BLooper::PostMessage(uint32 command) {
    return PostMessage(command, this);
}

status_t BLooper::PostMessage(const BMessage* message) {
    return PostMessage(message, this);
}

status_t BLooper::PostMessage(uint32 command, BHandler* handler, BHandler* replyTo) {
    const BMessage message(command);
    return PostMessage(&message, handler, replyTo);
}

status_t BLooper::PostMessage(const BMessage* message, BHandler* handler, BHandler* replyTo) {
    status_t status = B_OK;
    const BMessenger target(handler, this, &status);
    return status == B_OK ? target.SendMessage(message, replyTo) : status;
}

int32 BLooper::StartTimer(const BMessage& message, BHandler* handler, bigtime_t delay,
                          bigtime_t interval) {
    return m_port->StartTimer(message, (handler ? handler : this)->m_token, delay, interval);
}

void BLooper::StopTimer(int32 timer) {
    m_port->StopTimer(timer);
}

void BLooper::SetPulseRate(bigtime_t interval) {
    m_port->SetPulseRate(interval);
}

bigtime_t BLooper::PulseRate() const {
    return m_port->PulseRate();
}

bool BLooper::Lock() {
    return LockWithTimeout(B_INFINITE_TIMEOUT) == B_OK;
}

// These go through the directory rather than `m_port`, since the looper may be ending meanwhile.
status_t BLooper::LockWithTimeout(bigtime_t timeout) {
    const auto port = LooperPort::Find(this);
    return port ? port->Locker().LockWithTimeout(timeout) : B_BAD_VALUE;
}

void BLooper::Unlock() {
    if (const auto port = LooperPort::Find(this))
        port->Locker().Unlock();
}

bool BLooper::IsLocked() const {
    return m_port->Locker().IsLocked();
}

thread_id BLooper::LockingThread() const {
    return m_port->Locker().LockingThread();
}

int32 BLooper::CountLocks() const {
    return m_port->Locker().CountLocks();
}

thread_id BLooper::Thread() const {
    return m_port->Thread();
}

BLooper* BLooper::LooperForThread(thread_id thread) {
    for (const auto& port : LooperPort::All()) {
        if (port->Thread() == thread && port->IsRunning())
            return port->Looper();
    }
    return nullptr;
}

void BLooper::AddHandler(BHandler* handler) {
    // A handler that already has a looper stays with it; it must be removed there first.
    if (handler && !handler->Looper())
        m_port->AddHandler(handler);
}

bool BLooper::RemoveHandler(BHandler* handler) {
    if (!handler || handler == this || handler->Looper() != this)
        return false;
    // `BHandler`'s destructor comes through here too, so `Dispatch` does not meet a preferred
    // handler that has been deleted.
    if (m_preferred == handler)
        m_preferred = nullptr;
    m_port->RemoveHandler(handler);
    return true;
}

void BLooper::SetPreferredHandler(BHandler* handler) {
    m_preferred = handler && handler->Looper() == this ? handler : nullptr;
}

bool BLooper::WaitUntilAllQuiet(bigtime_t timeout) {
    constexpr bigtime_t kPause = 200;
    const bigtime_t deadline = DeadlineAfter(timeout);
    do {
        // The loopers are looked at one by one, so an early one may get work while a later one is
        // checked. The scan counts only if the generation is the same before and after it.
        const uint64 generation = ThreadActivity::Generation();
        const bool quiet = std::ranges::all_of(LooperPort::All(), [](const auto& port) {
            // The calling thread is busy with this very call, so its own looper is left out.
            return port->Thread() == current_thread() || port->IsQuiet();
        });
        if (quiet && generation == ThreadActivity::Generation())
            return true;
        snooze(kPause);
    } while (system_time() < deadline);
    return false;
}
