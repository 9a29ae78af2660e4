/*
 * Wraps an IPv4 socket for connecting, listening and moving raw bytes or packets. m_state is a set
 * of flags: 0 without a socket, kOpen for a fresh one, with kBound and kConnected added on
 * success. Bind and Connect open a new socket where the state calls for it, and their failures
 * close it. Packets sent on a connection are framed, and the receiving side reads a length before
 * the contents.
 */
#include "foundation/system/netConnection.h"

#include "foundation/system/netPacket.h"
#include "foundation/text/LibString.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <utility>

namespace {

/// An address in the form that the socket calls read and write.
struct SocketAddress {
    SocketAddress() = default;
    explicit SocketAddress(const netAddress& address) { address.Get(value); }

    sockaddr* Raw() { return reinterpret_cast<sockaddr*>(&value); }

    sockaddr_in value{};
    // Goes in as the room available and comes back as the length written, so it has to be set anew
    // for each call that fills the address.
    socklen_t size = sizeof value;
};

bool ReadLocalAddress(int socket, netAddress& address) {
    SocketAddress local;
    return getsockname(socket, local.Raw(), &local.size) == 0 && address.Set(local.value) == 0;
}

LibString HostName() {
    // gethostname need not terminate a name that it cuts off. The zeroed last byte, which it is
    // not told about, does so.
    char name[HOST_NAME_MAX + 1] = {};
    gethostname(name, sizeof name - 1);
    return name;
}

} // namespace

// Opens the socket at once. If that fails, m_state stays 0 and Bind or Connect tries again.
netConnection::netConnection(Type type, Protocol protocol) : m_type(type), m_protocol(protocol) {
    ResetSocket();
}

// Takes over a socket that accept has returned. Accept fills in the local address afterwards.
netConnection::netConnection(const netConnection& listener, int socket, const netAddress& peer)
    : m_peer(peer), m_socket(socket), m_state(kOpen | kConnected), m_type(listener.m_type),
      m_protocol(listener.m_protocol) {}

netConnection::~netConnection() {
    Close();
}

void netConnection::GetCurrentHostName(LibString& out, bool asAddress) {
    out = HostName();
    if (!asAddress)
        return;
    char text[netAddress::kTextSize];
    uint16 port = 0;
    netAddress(out.String(), port).Get(text, port);
    out = text;
}

int32 netConnection::ResetSocket() {
    // Gives back the old descriptor first. Options set on it do not carry over to the new socket.
    Close();
    // SOCK_CLOEXEC keeps the descriptor out of programs that this one starts.
    m_socket = socket(AF_INET, int{m_type} | SOCK_CLOEXEC, m_protocol);
    if (m_socket < 0)
        return -1;
    m_state = kOpen;
    return 0;
}

int32 netConnection::Bind(netAddress& address) {
    // A socket that is just open is used as it is, with its options. One already bound or
    // connected is replaced, since it cannot be bound again.
    if (m_state != kOpen && ResetSocket() != 0)
        return -1;
    if (SocketAddress wanted(address); bind(m_socket, wanted.Raw(), wanted.size) != 0)
        return CloseAndFail();
    // Asks the system for the real address: binding to port 0 makes it choose a port, which is
    // found here.
    if (!ReadLocalAddress(m_socket, m_local))
        return CloseAndFail(B_NAME_NOT_FOUND);

    in_addr bound{};
    uint16 port = 0;
    m_local.Get(bound, port);
    // A wildcard says nothing about where to reach this machine, so the host's own address is
    // recorded instead. If the name cannot be resolved, the wildcard stays.
    if (bound.s_addr == INADDR_ANY)
        m_local.Set(HostName().String(), port);
    address = m_local;
    m_state |= kBound;
    return 0;
}

int32 netConnection::Bind(uint16 port) {
    netAddress address(in_addr{INADDR_ANY}, port);
    return Bind(address);
}

int32 netConnection::Listen(int32 backlog) {
    return listen(m_socket, backlog) == 0 ? 0 : CloseAndFail();
}

// Null on a time-out leaves the listener open, while a failing accept closes it. The caller owns
// the connection returned.
netConnection* netConnection::Accept(int32 timeout) {
    if (!IsDataPending(timeout))
        return nullptr;
    SocketAddress peer;
    const int socket = accept4(m_socket, peer.Raw(), &peer.size, SOCK_CLOEXEC);
    if (socket < 0) {
        Close();
        return nullptr;
    }
    // Held by a unique_ptr so that the new socket is closed if its local address cannot be read.
    std::unique_ptr<netConnection> accepted(
        new netConnection(*this, socket, netAddress(peer.value)));
    return ReadLocalAddress(socket, accepted->m_local) ? accepted.release() : nullptr;
}

int32 netConnection::Connect(const netAddress& address) {
    // Unlike Bind, keeps a socket that is already bound, so that a chosen local port is used for
    // the connection.
    if (m_state == 0 && ResetSocket() != 0)
        return -1;
    SocketAddress peer(address);
    if (connect(m_socket, peer.Raw(), peer.size) != 0 ||
        getpeername(m_socket, peer.Raw(), &peer.size) != 0 || !ReadLocalAddress(m_socket, m_local))
        return CloseAndFail();
    // Stored after getpeername has overwritten the address, so it is the peer that the system
    // reports.
    m_peer.Set(peer.value);
    m_state |= kConnected;
    return 0;
}

int32 netConnection::Connect(const char* host, uint16 port) {
    netAddress address;
    return address.Set(host, port) == 0 ? Connect(address) : CloseAndFail();
}

int32 netConnection::Send(const void* data, int32 size, int32 flags) {
    // A negative size would turn into a huge unsigned one. MSG_NOSIGNAL makes a broken connection
    // an error result instead of a SIGPIPE that ends the program. The count returned may be less
    // than size.
    return size < 0 ? -1 : static_cast<int32>(send(m_socket, data, size, flags | MSG_NOSIGNAL));
}

int32 netConnection::Send(const netPacket& packet, int32 flags) {
    netPacket framed;
    framed.InsertPacket(packet);
    return Send(framed.Data(), framed.Size(), flags);
}

int32 netConnection::SendTo(const void* data, int32 size, const netAddress& to, int32 flags) {
    if (size < 0)
        return -1;
    SocketAddress target(to);
    return static_cast<int32>(
        sendto(m_socket, data, size, flags | MSG_NOSIGNAL, target.Raw(), target.size));
}

// Sends the bare bytes without the frame that Send adds, as a datagram keeps its own boundaries.
int32 netConnection::SendTo(const netPacket& packet, const netAddress& to, int32 flags) {
    return SendTo(packet.Data(), packet.Size(), to, flags);
}

int32 netConnection::Receive(void* data, int32 size, int32 flags) {
    return size < 0 ? -1 : static_cast<int32>(recv(m_socket, data, size, flags));
}

int32 netConnection::Receive(netPacket& packet, int32 flags) {
    // Refused before anything is read, so the stream stays at the start of the frame.
    if (packet.Capacity() == 0)
        return -1;
    uint32 header = 0;
    // Passes on 0 when the peer closed before a new header began, and -1 for an error or a header
    // cut short.
    if (const int32 count = ReceiveAll(&header, sizeof header, flags); count <= 0)
        return count;
    // A negative length is a huge one here.
    if (ntohl(header) > kLargestPacket)
        return -1;
    const auto length = static_cast<int32>(ntohl(header));

    // Emptied before the buffer is touched, so a failure halfway leaves an empty packet and not an
    // old size over mixed bytes.
    packet.m_size = 0;
    packet.m_position = 0;
    packet.GrowToHold(length);
    // The capacity is tested again in case the buffer did not grow. A body that ends early counts
    // as a failure.
    if (packet.Capacity() < length || ReceiveAll(packet.m_buffer.get(), length, flags) != length)
        return -1;
    packet.m_size = length;
    return length;
}

int32 netConnection::ReceiveFrom(void* data, int32 size, netAddress& from, int32 flags) {
    if (size < 0)
        return -1;
    SocketAddress sender;
    const ssize_t count = recvfrom(m_socket, data, size, flags, sender.Raw(), &sender.size);
    // The sender is written on success; otherwise the caller's address stays as it was.
    if (count >= 0)
        from.Set(sender.value);
    return static_cast<int32>(count);
}

bool netConnection::IsDataPending(int32 milliseconds) const {
    pollfd request{m_socket, POLLIN, 0};
    // Zero or less waits without limit, so 0 is not a quick look. A hang-up or error without
    // POLLIN gives false. On a listening socket, POLLIN means that a connection is waiting.
    return m_socket >= 0 && poll(&request, 1, milliseconds > 0 ? milliseconds : -1) > 0 &&
           (request.revents & POLLIN) != 0;
}

int32 netConnection::Shutdown(ShutdownMethod method) {
    // Ends the traffic even if another process shares the socket, which close alone would not do.
    shutdown(m_socket, method);
    return Close();
}

int32 netConnection::Close() {
    m_state = 0;
    // The descriptor is forgotten as it is closed. A second Close returns 0 and cannot hit a
    // number that the system has since given to something else.
    return m_socket >= 0 ? close(std::exchange(m_socket, -1)) : 0;
}

// Takes effect when set before Bind, which keeps the socket if it is freshly open.
int32 netConnection::SetReuseAddress(bool reuse) {
    return SetFlagOption(kReuseAddress, reuse);
}

int32 netConnection::SetReusePort(bool reuse) {
    return SetFlagOption(kReusePort, reuse);
}

int32 netConnection::SetOption(Options option, OptionLevel level, const void* value, uint32 size) {
    if (m_state == 0) {
        fputs("netConnection::SetOption: Socket not opened\n", stderr);
        // Set by hand, so that callers who read errno find the same error as for a closed
        // descriptor.
        errno = EBADF;
        return -1;
    }
    return setsockopt(m_socket, level, option, value, size);
}

int32 netConnection::SetBlocking(bool blocking) {
    return fcntl(m_socket, F_SETFL, blocking ? 0 : O_NONBLOCK);
}

void netConnection::PrintToStream() const {
    LibString local;
    LibString peer;
    m_local.Description(local);
    m_peer.Description(peer);
    fprintf(stderr, "netConnection Address (%s), Peer (%s)\n", local.String(), peer.String());
}

int32 netConnection::CloseAndFail(int32 result) {
    Close();
    return result;
}

int32 netConnection::SetFlagOption(Options option, bool on) {
    // The socket option is read as an int, so the address of the bool would not do.
    const int value = on ? 1 : 0;
    return SetOption(option, kSocketLevel, &value, sizeof value);
}

// A stream may hand over less than was asked for. Of 10 bytes arriving as 4 and 6, the first pass
// makes total 4, the second asks for 6 at offset 4, and 10 is returned. An end before the first
// byte gives 0, a later one -1. An interrupted call is repeated; other errors, including "no data
// yet" on a non-blocking socket, give -1.
int32 netConnection::ReceiveAll(void* data, int32 size, int32 flags) {
    int32 total = 0;
    while (total < size) {
        const int32 count = Receive(static_cast<char*>(data) + total, size - total, flags);
        if (count > 0)
            total += count;
        else if (count == 0)
            return total == 0 ? 0 : -1;
        else if (errno != EINTR)
            return -1;
    }
    return total;
}
