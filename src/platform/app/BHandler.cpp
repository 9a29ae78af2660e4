/*
 * Gives handlers their tokens and links them to their looper's lock and to the next handler in
 * line. The next handler is kept as a token and looked up at each use, so no pointer to it can go
 * stale. Locking finds the looper's port first and checks afterwards that the handler still
 * belongs there.
 */
#include "platform/app/BHandler.h"

#include "platform/app/BLooper.h"
#include "platform/app/LooperPort.h"
#include "platform/support/BAutolock.h"

namespace {

std::atomic<int32> lastToken = 0;

} // namespace

// The first token is 1, which leaves 0 free to mean that no next handler is set.
BHandler::BHandler(const char* name) : m_name(name ? name : ""), m_token(++lastToken) {}

BHandler::~BHandler() {
    BLooper* looper = m_looper;
    if (!looper)
        return;
    if (const BAutolock lock(looper); lock.IsLocked())
        looper->RemoveHandler(this);
}

void BHandler::MessageReceived(BMessage* message) {
    if (BHandler* next = NextHandler())
        next->MessageReceived(message);
}

void BHandler::SetName(const char* name) {
    m_name = name ? name : "";
}

bool BHandler::LockLooper() {
    return LockLooperWithTimeout(B_INFINITE_TIMEOUT) == B_OK;
}

status_t BHandler::LockLooperWithTimeout(bigtime_t timeout) {
    const auto port = LooperPort::Find(Looper());
    if (!port)
        return B_BAD_VALUE;
    if (const status_t status = port->Locker().LockWithTimeout(timeout); status != B_OK)
        return status;
    if (Looper() == port->Looper())
        return B_OK;
    // The handler left the looper while this thread waited.
    port->Locker().Unlock();
    return B_BAD_HANDLER;
}

void BHandler::UnlockLooper() {
    if (const auto port = LooperPort::Find(Looper()))
        port->Locker().Unlock();
}

BHandler* BHandler::NextHandler() const {
    BLooper* looper = m_looper;
    if (!looper || looper == this || m_nextToken == 0)
        return nullptr;
    BHandler* next = looper->m_port->FindHandler(m_nextToken);
    // If the chosen handler can no longer be found, the looper takes its place. The looper itself
    // has no next handler, which ends the chain.
    return next ? next : looper;
}

void BHandler::SetNextHandler(BHandler* handler) {
    m_nextToken = handler && handler != this ? handler->m_token : 0;
}
