#pragma once

#include "platform/app/remote/FrameSocket.h"

#include <memory>

class LooperPort;

/// Another program's connection to this one: its messages come in, and replies to those it waits
/// for go back.
class InboundConnection : public std::enable_shared_from_this<InboundConnection> {
public:
    /// `watchList` is the epoll descriptor through which the listener watches the socket.
    InboundConnection(FileDescriptor socket, int watchList);

    /// Queues what has arrived for its loopers. False once the other program has hung up.
    bool Pump();

    /// For a looper that has just answered a request. Requests come in runs, and reading the next
    /// one here spares it the way through the listener's thread.
    void PollForRequest(LooperPort& port);

private:
    class Channel;

    void Deliver(const FrameHeader& header, std::string_view flat);
    void Watch(int operation, uint32 events);

    FrameSocket m_socket;
    const int m_watchList;
    std::mutex m_inputMutex;
};
