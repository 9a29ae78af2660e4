#include "platform/app/remote/Listener.h"

#include "platform/app/remote/InboundConnection.h"
#include "platform/app/remote/RuntimeFolder.h"
#include "platform/support/SpawnedThread.h"

#include <atomic>
#include <map>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Connections = std::map<int, std::shared_ptr<InboundConnection>>;

/// How often the listener looks at the connections that are lent to loopers.
constexpr int kLoanCheckMs = 1;

/// Wakes the listener when it should start minding lent connections.
int wakeDescriptor = -1;
/// Whether the listener looks at lent connections. Only while it does is its sleep timed, so that
/// an idle program takes no processor time.
std::atomic<bool> minding = false;

void Accept(int listening, int watchList, Connections& connections) {
    FileDescriptor socket(accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (const int descriptor = socket.Get(); descriptor < 0) {
        // Out of descriptors, the caller stays in the backlog and would wake this thread without
        // end.
        constexpr bigtime_t kPause = 10'000;
        snooze(kPause);
    } else if (RuntimeFolder::IsPeerThisUser(socket)) {
        connections[descriptor] = std::make_shared<InboundConnection>(std::move(socket), watchList);
    }
}

// Clearing the flag first means that a connection lent meanwhile is either seen here or wakes the
// listener again.
void TakeBackLentConnections(const Connections& connections) {
    minding = false;
    bool anyLent = false;
    const bigtime_t now = system_time();
    for (const auto& [descriptor, connection] : connections)
        anyLent = connection->TakeBack(now) || anyLent;
    if (anyLent)
        minding = true;
}

[[noreturn]] void Serve(FileDescriptor listening, FileDescriptor watchList, FileDescriptor wake) {
    NameCurrentThread("listener");
    Connections connections;
    bigtime_t nextLook = 0;
    for (;;) {
        const bool looking = minding;
        epoll_event event;
        const int count = epoll_wait(watchList.Get(), &event, 1, looking ? kLoanCheckMs : -1);
        if (looking && system_time() >= nextLook) {
            TakeBackLentConnections(connections);
            nextLook = system_time() + kLoanCheckMs * 1000;
        }
        if (count != 1)
            continue;
        const int descriptor = event.data.fd;
        if (descriptor == wake.Get()) {
            eventfd_t value = 0;
            eventfd_read(descriptor, &value);
        } else if (descriptor == listening.Get()) {
            Accept(descriptor, watchList.Get(), connections);
        } else if (!connections.at(descriptor)->Pump()) {
            epoll_ctl(watchList.Get(), EPOLL_CTL_DEL, descriptor, nullptr);
            connections.erase(descriptor);
        }
    }
}

bool StartThread() {
    FileDescriptor listening = RuntimeFolder::Listen();
    FileDescriptor watchList(epoll_create1(EPOLL_CLOEXEC));
    FileDescriptor wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC));
    epoll_event event{EPOLLIN, {.fd = listening.Get()}};
    epoll_event wakeEvent{EPOLLIN, {.fd = wake.Get()}};
    if (epoll_ctl(watchList.Get(), EPOLL_CTL_ADD, listening.Get(), &event) != 0 ||
        epoll_ctl(watchList.Get(), EPOLL_CTL_ADD, wake.Get(), &wakeEvent) != 0)
        return false;
    wakeDescriptor = wake.Get();
    std::thread(Serve, std::move(listening), std::move(watchList), std::move(wake)).detach();
    return true;
}

} // namespace

bool Listener::Start() {
    static const bool started = StartThread();
    return started;
}

void Listener::MindLentConnections() {
    if (!minding.exchange(true))
        eventfd_write(wakeDescriptor, 1);
}
