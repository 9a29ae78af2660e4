#pragma once

#include "platform/app/remote/FrameSocket.h"

#include <memory>

class LooperPort;

/// Another program's connection to this one: its messages come in, and replies to those it waits
/// for go back.
///
/// The listener reads the socket, except while a looper that has just answered a request reads it
/// for the next one. Requests come in runs, so such a looper keeps the socket for as long as they
/// follow one another closely, and the listener takes it back when they stop.
class InboundConnection : public std::enable_shared_from_this<InboundConnection> {
public:
    /// `watchList` is the epoll descriptor through which the listener watches the socket.
    InboundConnection(FileDescriptor socket, int watchList);

    /// Queues what has arrived for its loopers. False once the other program has hung up.
    bool Pump();

    /// For a looper that has just answered a request. Reading the next one here spares it the way
    /// through the listener's thread.
    void PollForRequest(LooperPort& port);

    /// For the listener, now and then while any connection is lent to a looper: watches the socket
    /// again when the looper has been away from it for a while. False when no looper has it.
    bool TakeBack(bigtime_t now);

private:
    class Channel;

    void Deliver(const FrameHeader& header, std::string_view flat);
    void Watch(int operation, uint32 events);

    FrameSocket m_socket;
    const int m_watchList;
    std::mutex m_inputMutex;

    std::mutex m_watchMutex;
    bool m_watched = true;
    int32 m_pollers = 0;
    /// When the last looper went from polling to answering what it found.
    bigtime_t m_lentSince = 0;
};
