#include "platform/app/remote/InboundConnection.h"

#include "platform/app/LooperPort.h"
#include "platform/app/ReplyChannel.h"
#include "platform/app/remote/Listener.h"

#include <sys/epoll.h>
#include <sys/socket.h>

namespace {

/// How long a looper may answer a request before the listener reads the socket again, so that
/// messages to other loopers do not wait for it.
constexpr bigtime_t kLoanTime = 1000;
/// Room for replies on their way, as far as the system allows: a reply of many records then goes
/// into the socket whole while its reader is still busy with the one before, and the looper gets
/// on with the next request rather than waiting for the reader.
constexpr int kRoomForReplies = 2 * 1024 * 1024;

} // namespace

class InboundConnection::Channel : public ReplyChannel {
public:
    Channel(std::shared_ptr<InboundConnection> connection, const FrameHeader& request)
        : m_connection(std::move(connection)), m_request(request.request),
          m_deadline(request.deadline) {}

    ~Channel() override {
        if (!m_answered)
            Answer(nullptr);
    }

    status_t Send(const BMessage& reply) override { return Answer(&reply); }

private:
    // A sender that has given up no longer reads, and must not hold this program up.
    status_t Answer(const BMessage* reply) {
        m_answered = true;
        return m_connection->m_socket.Send({.request = m_request}, reply, m_deadline);
    }

    std::shared_ptr<InboundConnection> m_connection;
    uint32 m_request;
    bigtime_t m_deadline;
    bool m_answered = false;
};

InboundConnection::InboundConnection(FileDescriptor socket, int watchList)
    : m_socket(std::move(socket)), m_watchList(watchList) {
    setsockopt(m_socket.Descriptor(), SOL_SOCKET, SO_SNDBUF, &kRoomForReplies,
               sizeof kRoomForReplies);
    Watch(EPOLL_CTL_ADD, EPOLLIN);
}

bool InboundConnection::Pump() {
    const std::lock_guard lock(m_inputMutex);
    const auto deliver = [this](const FrameHeader& header, std::string_view flat) {
        Deliver(header, flat);
    };
    return m_socket.Receive(deliver) != B_BAD_PORT_ID;
}

void InboundConnection::Deliver(const FrameHeader& header, std::string_view flat) {
    auto message = std::make_unique<BMessage>();
    message->m_returnAddress = header.returnAddress;
    std::shared_ptr<InboundConnection> caller;
    if (header.request != 0) {
        caller = shared_from_this();
        message->m_replyChannel = std::make_unique<Channel>(caller, header);
    }
    const auto port = LooperPort::Find(header.target);
    if (port && message->m_fields.Unflatten(flat, FieldTable::Origin::OtherProcess, &message->what))
        port->Post({std::move(message), header.target.m_handlerToken, std::move(caller)});
}

// Watching and unwatching the socket would cost more than the rest of a request, so a looper that
// finds one keeps the socket unwatched while it answers.
void InboundConnection::PollForRequest(LooperPort& port) {
    {
        const std::lock_guard lock(m_watchMutex);
        ++m_pollers;
        if (m_watched)
            Watch(EPOLL_CTL_MOD, 0);
        m_watched = false;
    }
    bool hungUp = false;
    const bool found = PollBriefly([&] {
        hungUp = !Pump();
        return hungUp || port.HasMessages();
    });

    const std::lock_guard lock(m_watchMutex);
    --m_pollers;
    if (found && !hungUp) {
        m_lentSince = system_time();
        Listener::MindLentConnections();
    } else if (m_pollers == 0 && !m_watched) {
        Watch(EPOLL_CTL_MOD, EPOLLIN);
        m_watched = true;
    }
}

bool InboundConnection::TakeBack(bigtime_t now) {
    const std::lock_guard lock(m_watchMutex);
    if (m_watched)
        return false;
    if (m_pollers > 0 || now - m_lentSince < kLoanTime)
        return true;
    Watch(EPOLL_CTL_MOD, EPOLLIN);
    m_watched = true;
    return false;
}

void InboundConnection::Watch(int operation, uint32 events) {
    epoll_event event{events, {.fd = m_socket.Descriptor()}};
    epoll_ctl(m_watchList, operation, m_socket.Descriptor(), &event);
}
