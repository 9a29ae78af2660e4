/*
 * Maps loopers and tokens to their ports for the whole process, and ties handlers to a port.
 * `Open` enters a port and `Close` takes it out; in between, `Find` hands out shared pointers that
 * keep the port alive after its looper has gone. The directory's mutex and a port's own are taken
 * one after the other, never nested.
 */
#include "platform/app/LooperPort.h"

#include "platform/app/BLooper.h"

namespace {

// `mutex` guards both maps. The application's port stands in `byToken` twice, under its own token
// and under `kApplicationToken`.
struct Directory {
    std::mutex mutex;
    std::unordered_map<const BLooper*, std::shared_ptr<LooperPort>> byLooper;
    std::unordered_map<int32, std::shared_ptr<LooperPort>> byToken;
};

// Never destroyed, since threads may outlive main.
Directory& TheDirectory() {
    static auto* directory = new Directory;
    return *directory;
}

template <typename Map, typename Key>
std::shared_ptr<LooperPort> LookUp(const Map& map, Key key) {
    // The callers pass the map by reference without reading it, so its first use is under this
    // lock. The result is copied before the lock goes.
    const std::lock_guard lock(TheDirectory().mutex);
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

} // namespace

LooperPort::LooperPort(BLooper* looper)
    : m_looper(looper), m_token(static_cast<BHandler*>(looper)->m_token) {}

std::shared_ptr<LooperPort> LooperPort::Open(BLooper* looper) {
    auto port = std::make_shared<LooperPort>(looper);
    const std::lock_guard lock(TheDirectory().mutex);
    TheDirectory().byLooper[looper] = port;
    TheDirectory().byToken[port->m_token] = port;
    return port;
}

// Call between `Open` and `Close`, since the port finds its own shared pointer through `byLooper`.
void LooperPort::BecomeApplication() {
    const std::lock_guard lock(TheDirectory().mutex);
    TheDirectory().byToken[kApplicationToken] = TheDirectory().byLooper[m_looper];
    m_isApplication = true;
}

// Leaving the directory first stops new lookups; `m_closed` then turns away posts from those who
// already hold the port.
void LooperPort::Close() {
    {
        const std::lock_guard lock(TheDirectory().mutex);
        TheDirectory().byLooper.erase(m_looper);
        TheDirectory().byToken.erase(m_token);
        if (m_isApplication)
            TheDirectory().byToken.erase(kApplicationToken);
    }
    // Destroying a message may answer its sender, which is not done under the mutex.
    std::deque<Delivery> dropped;
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        dropped.swap(m_queue);
        m_timers.clear();
        // Handlers may outlive the looper, so they must not keep pointing to it.
        for (const auto& [token, handler] : m_handlers)
            handler->m_looper = nullptr;
        m_handlers.clear();
    }
    m_locker.Close();
}

std::shared_ptr<LooperPort> LooperPort::Find(const BLooper* looper) {
    return LookUp(TheDirectory().byLooper, looper);
}

std::shared_ptr<LooperPort> LooperPort::Find(const BMessenger& target) {
    return target.IsTargetLocal() ? LookUp(TheDirectory().byToken, target.m_looperToken) : nullptr;
}

// Returns copies, so that callers can use the ports, and take their mutexes, without holding the
// directory's.
std::vector<std::shared_ptr<LooperPort>> LooperPort::All() {
    std::vector<std::shared_ptr<LooperPort>> ports;
    const std::lock_guard lock(TheDirectory().mutex);
    for (const auto& [looper, port] : TheDirectory().byLooper)
        ports.push_back(port);
    return ports;
}

BMessenger LooperPort::ApplicationAddress(team_id team) {
    return {team, kApplicationToken, kApplicationToken};
}

// The application has one address only, so that messengers to it compare equal however they were
// made.
BMessenger LooperPort::AddressOf(const BHandler* handler) const {
    // For a looper with token 7, a handler with token 9 gives 7 and 9, and null gives 7 and 0. The
    // application's looper gives -1 twice.
    const int32 looperToken = m_isApplication ? kApplicationToken : m_token;
    if (handler == m_looper)
        return {current_team(), looperToken, looperToken};
    return {current_team(), looperToken, handler ? handler->m_token : kPreferredToken};
}

void LooperPort::AddHandler(BHandler* handler) {
    const std::lock_guard lock(m_mutex);
    m_handlers[handler->m_token] = handler;
    handler->m_nextToken = m_token;
    handler->m_looper = m_looper;
}

void LooperPort::RemoveHandler(BHandler* handler) {
    const std::lock_guard lock(m_mutex);
    m_handlers.erase(handler->m_token);
    // Its timers go too, or they would keep firing for a token that finds no handler.
    std::erase_if(m_timers,
                  [&](const Timer& timer) { return timer.handlerToken == handler->m_token; });
    handler->m_looper = nullptr;
}

BHandler* LooperPort::FindHandler(int32 token) {
    const std::lock_guard lock(m_mutex);
    // Handlers are stored under their real tokens, so the application's alias is translated first.
    const auto found = m_handlers.find(token == kApplicationToken ? m_token : token);
    return found == m_handlers.end() ? nullptr : found->second;
}
