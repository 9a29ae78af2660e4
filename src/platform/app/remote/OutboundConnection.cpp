#include "platform/app/remote/OutboundConnection.h"

#include "platform/app/LooperPort.h"
#include "platform/app/ReplyChannel.h"
#include "platform/app/remote/RuntimeFolder.h"
#include "platform/support/TimedWait.h"

#include <algorithm>
#include <map>

struct OutboundConnection::Call {
    uint32 request;
    BMessage* reply;
    std::optional<status_t> result;
    /// A reading thread is copying the reply into `reply`, which its caller reads and checks on
    /// its own thread.
    bool filling = false;
    /// `reply` holds bytes that its caller has not read.
    bool taken = false;
};

std::shared_ptr<OutboundConnection> OutboundConnection::To(team_id team) {
    if (team <= 0 || team == current_team())
        return nullptr;
    // Never destroyed, since threads may outlive main.
    static auto& mutex = *new std::mutex;
    static auto& connections = *new std::map<team_id, std::shared_ptr<OutboundConnection>>;

    const std::lock_guard lock(mutex);
    if (const auto found = connections.find(team);
        found != connections.end() && !found->second->m_broken)
        return found->second;
    std::erase_if(connections, [](const auto& entry) { return !entry.second->IsAlive(); });
    FileDescriptor socket = RuntimeFolder::Connect(team);
    if (!socket.IsOpen())
        return nullptr;
    return connections[team] = std::make_shared<OutboundConnection>(std::move(socket));
}

bool OutboundConnection::IsAlive() {
    if (m_socket.IsPeerGone())
        m_broken = true;
    return !m_broken;
}

status_t OutboundConnection::Send(const BMessage& message, const BMessenger& target,
                                  const BMessenger& returnAddress, bigtime_t timeout) {
    return SendFrame({.target = target, .returnAddress = returnAddress}, message, timeout);
}

status_t OutboundConnection::SendFrame(const FrameHeader& header, const BMessage& message,
                                       bigtime_t timeout) {
    const status_t status = m_socket.Send(header, &message, DeadlineAfter(timeout));
    if (status == B_BAD_PORT_ID)
        m_broken = true;
    return status;
}

status_t OutboundConnection::Ask(const BMessage& message, const BMessenger& target, BMessage* reply,
                                 bigtime_t deliveryTimeout, bigtime_t replyTimeout) {
    std::unique_lock lock(m_mutex);
    m_lastRequest = std::max<uint32>(m_lastRequest + 1, 1);
    Call call{m_lastRequest, reply};
    m_calls.push_back(&call);
    lock.unlock();

    const FrameHeader header{.request = call.request,
                             .deadline = DeadlineAfter(replyTimeout),
                             .target = target,
                             .returnAddress = LooperPort::ApplicationAddress(current_team())};
    status_t status = SendFrame(header, message, deliveryTimeout);

    lock.lock();
    if (status == B_OK)
        status = Await(call, lock, DeadlineAfter(replyTimeout));
    m_changed.wait(lock, [&] { return !call.filling; });
    std::erase(m_calls, &call);
    // Nobody reads the socket until the next request.
    if (m_calls.empty() && !m_reading)
        m_socket.ReleaseInput();
    lock.unlock();
    if (status == B_OK && call.taken) {
        const bool sound =
            reply->m_fields.IndexTaken(FieldTable::Origin::OtherProcess, &reply->what);
        status = sound ? B_OK : B_BAD_DATA;
    } else if (call.taken) {
        // It came as its caller gave up.
        reply->m_fields.Clear();
    }
    return status;
}

// One of the waiting threads reads the socket, on behalf of them all, until its own reply has come.
// Handing the reading over after each piece of a long reply would wake another thread each time.
status_t OutboundConnection::Await(Call& call, std::unique_lock<std::mutex>& lock,
                                   bigtime_t deadline) {
    while (!call.result) {
        if (system_time() >= deadline)
            return B_TIMED_OUT;
        if (m_reading) {
            WaitUntil(m_changed, lock, deadline, [&] { return call.result || !m_reading; });
            continue;
        }
        m_reading = true;
        status_t status = B_OK;
        while (!call.result && status != B_BAD_PORT_ID && system_time() < deadline) {
            lock.unlock();
            status = ReadReplies(call, deadline);
            lock.lock();
        }
        // Its own reply may have been coming straight into its message, which it is leaving.
        m_socket.StopPlacing();
        m_reading = false;
        m_changed.notify_all();
        if (status == B_BAD_PORT_ID) {
            m_broken = true;
            return call.result.value_or(status);
        }
    }
    return *call.result;
}

// The reader's own reply comes straight into its message, which nobody else touches, and stays
// there when it is taken.
status_t OutboundConnection::ReadReplies(Call& call, bigtime_t deadline) {
    const FrameSocket::Receiver complete =
        [this](const FrameHeader& header, std::string_view flat) { Complete(header, flat); };
    const FrameSocket::Placer place = [&call](const FrameHeader& header) -> char* {
        return header.request == call.request && call.reply
                   ? call.reply->m_fields.RoomFor(header.size)
                   : nullptr;
    };
    status_t status = B_WOULD_BLOCK;
    const auto receive = [&] {
        status = m_socket.Receive(complete, place);
        return status != B_WOULD_BLOCK;
    };
    if (!PollBriefly(receive)) {
        m_socket.WaitForInput(deadline);
        receive();
    }
    return status;
}

// The reply is copied without the lock, so that other threads may send their requests meanwhile,
// straight into the message that its caller gave, which the caller does not touch nor leave while
// it is filled in. It is checked by its caller: checked here, it would keep the replies after it
// waiting in the socket, and the other program waiting to send them.
void OutboundConnection::Complete(const FrameHeader& header, std::string_view flat) {
    Call* call = nullptr;
    {
        const std::lock_guard lock(m_mutex);
        const auto found = std::ranges::find(m_calls, header.request, &Call::request);
        if (found == m_calls.end())
            return;
        call = *found;
        call->filling = true;
    }
    const bool taken = call->reply && !flat.empty();
    if (taken)
        call->reply->m_fields.Take(flat);
    const status_t result = flat.empty() ? kNotAnswered : B_OK;

    const std::lock_guard lock(m_mutex);
    call->filling = false;
    call->taken = taken;
    call->result = result;
    // The thread that waits for it may not be the one reading.
    m_changed.notify_all();
}
