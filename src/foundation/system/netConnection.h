#pragma once

#include "foundation/system/netAddress.h"

#include <sys/socket.h>

class netPacket;

/// One IPv4 socket. Results are 0 or a byte count, and -1 for a failure.
class netConnection {
public:
    enum Type : int32 { kStream = SOCK_STREAM, kDatagram = SOCK_DGRAM };
    enum Protocol : int32 { kDefaultProtocol = 0, kTcp = IPPROTO_TCP, kUdp = IPPROTO_UDP };
    enum ShutdownMethod : int32 { kReceiving = SHUT_RD, kSending = SHUT_WR, kBoth = SHUT_RDWR };
    enum Options : int32 { kReuseAddress = SO_REUSEADDR, kReusePort = SO_REUSEPORT };
    enum OptionLevel : int32 { kSocketLevel = SOL_SOCKET };

    /// The largest packet that `Receive` accepts from a peer.
    static constexpr int32 kLargestPacket = 64 * 1024 * 1024;

    explicit netConnection(Type type = kStream, Protocol protocol = kDefaultProtocol);
    netConnection(const netConnection&) = delete;
    /// Changes nothing: a socket has one owner.
    netConnection& operator=(const netConnection&) { return *this; }
    virtual ~netConnection();

    /// The machine's name, or its address in dotted numbers ("0.0.0.0" when the name has none).
    /// Asking for the address may wait for a name server.
    static void GetCurrentHostName(LibString& out, bool asAddress);

    int32 ResetSocket();
    /// Writes the bound address back, with the machine's own in place of the any-address.
    int32 Bind(netAddress& address);
    int32 Bind(uint16 port);
    int32 Listen(int32 backlog);
    /// A new connection that the caller owns, or null. Waits as IsDataPending does.
    [[nodiscard]] netConnection* Accept(int32 timeout);
    int32 Connect(const netAddress& address);
    int32 Connect(const char* host, uint16 port);

    int32 Send(const void* data, int32 size, int32 flags = 0);
    /// Sends the packet's size, then its bytes.
    int32 Send(const netPacket& packet, int32 flags = 0);
    int32 SendTo(const void* data, int32 size, const netAddress& to, int32 flags = 0);
    /// Sends the packet's bytes alone.
    int32 SendTo(const netPacket& packet, const netAddress& to, int32 flags = 0);
    int32 Receive(void* data, int32 size, int32 flags = 0);
    /// Waits for one whole packet. 0 when the peer closed before it; -1 when it is cut short, when
    /// its length is absurd, or when `packet` has no capacity.
    int32 Receive(netPacket& packet, int32 flags = 0);
    int32 ReceiveFrom(void* data, int32 size, netAddress& from, int32 flags = 0);
    /// Waits without limit when `milliseconds` is 0 or less.
    [[nodiscard]] bool IsDataPending(int32 milliseconds) const;

    /// Also closes the socket.
    int32 Shutdown(ShutdownMethod method);
    int32 Close();

    int32 SetReuseAddress(bool reuse);
    int32 SetReusePort(bool reuse);
    /// -1 with errno EBADF before the socket is opened.
    int32 SetOption(Options option, OptionLevel level, const void* value, uint32 size);
    int32 SetBlocking(bool blocking);
    /// Not supported.
    int32 SetReceiveBufferSize(int32) { return -1; }
    int32 SetSendBufferSize(int32) { return -1; }
    /// Accepted and ignored.
    int32 SetBroadcast(bool) { return 0; }
    int32 SetMultiCast() { return 0; }
    int32 SetNoDelay(bool) { return 0; }
    int32 GetError(const char*) { return 0; }

    [[nodiscard]] const netAddress& LocalAddress() const { return m_local; }
    [[nodiscard]] const netAddress& PeerAddress() const { return m_peer; }
    bool operator==(const netConnection& other) const { return m_local == other.m_local; }

    void PrintToStream() const;

private:
    static constexpr uint32 kOpen = 1;
    static constexpr uint32 kBound = 2;
    static constexpr uint32 kConnected = 4;

    netConnection(const netConnection& listener, int socket, const netAddress& peer);

    int32 CloseAndFail(int32 result = -1);
    int32 SetFlagOption(Options option, bool on);
    int32 ReceiveAll(void* data, int32 size, int32 flags);

    netAddress m_local;
    netAddress m_peer;
    int m_socket = -1;
    uint32 m_state = 0;
    Type m_type;
    Protocol m_protocol;
};
