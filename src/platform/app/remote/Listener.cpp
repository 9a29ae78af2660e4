#include "platform/app/remote/Listener.h"

#include "platform/app/remote/InboundConnection.h"
#include "platform/app/remote/RuntimeFolder.h"
#include "platform/support/SpawnedThread.h"

#include <map>
#include <sys/epoll.h>
#include <sys/socket.h>

namespace {

using Connections = std::map<int, std::shared_ptr<InboundConnection>>;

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

[[noreturn]] void Serve(FileDescriptor listening, FileDescriptor watchList) {
    NameCurrentThread("listener");
    Connections connections;
    for (;;) {
        epoll_event event;
        if (epoll_wait(watchList.Get(), &event, 1, -1) != 1)
            continue;
        const int descriptor = event.data.fd;
        if (descriptor == listening.Get()) {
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
    epoll_event event{EPOLLIN, {.fd = listening.Get()}};
    if (epoll_ctl(watchList.Get(), EPOLL_CTL_ADD, listening.Get(), &event) != 0)
        return false;
    std::thread(Serve, std::move(listening), std::move(watchList)).detach();
    return true;
}

} // namespace

bool Listener::Start() {
    static const bool started = StartThread();
    return started;
}
