#pragma once

#include "platform/support/Types.h"

#include <netinet/in.h>

class LibString;

/// An IPv4 address and port. Ports are passed in host order.
class netAddress {
public:
    /// The room that the text form of `Get` needs.
    static constexpr size_t kTextSize = INET_ADDRSTRLEN;

    /// 0.0.0.0, port 0.
    netAddress() = default;
    /// Stays 0.0.0.0, port 0 when the host cannot be resolved.
    netAddress(const char* host, uint16 port) { Set(host, port); }
    /// `address` is in network order, unlike that of the matching `Set`.
    netAddress(int32 address, uint16 port) { Set(in_addr{static_cast<uint32>(address)}, port); }
    netAddress(in_addr address, uint16 port) { Set(address, port); }
    explicit netAddress(const sockaddr_in& address) : m_address(address) {}

    /// Dotted numbers or a name; null is any address. -1 and unchanged when the look-up fails.
    int32 Set(const char* host, uint16 port);
    /// `address` is in host order.
    int32 Set(int32 address, uint16 port);
    int32 Set(in_addr address, uint16 port);
    int32 SetSocket(in_addr address, uint16 port) { return Set(address, port); }
    /// Keeps the port. `address` is in network order.
    int32 Set(uint32 address);
    int32 Set(const sockaddr_in& address);

    void Get(in_addr& address, uint16& port) const;
    void Get(sockaddr_in& address) const { address = m_address; }
    /// `text` holds kTextSize bytes.
    void Get(char* text, uint16& port) const;
    /// The port comes first: "80:192.168.1.2".
    void Description(LibString& out) const;
    [[nodiscard]] bool IsMultiCast() const;

    bool operator==(const netAddress& other) const;

    void PrintToStream() const;

private:
    sockaddr_in m_address{AF_INET, 0, {}, {}};
};
