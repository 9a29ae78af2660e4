/*
 * Keeps an IPv4 address and port as a sockaddr_in in network order and converts at the edges. The
 * overloads of Set differ in byte order: the one for int32 swaps the address, those for in_addr
 * and uint32 take it as it is, so the argument's type matters.
 */
#include "foundation/system/netAddress.h"

#include "foundation/text/LibString.h"

#include <arpa/inet.h>
#include <cstdio>
#include <netdb.h>

namespace {

bool LookUpHost(const char* host, in_addr& address) {
    addrinfo hints{};
    // Limits the answers to IPv4, without which the cast to sockaddr_in would be wrong.
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &found) != 0)
        return false;
    // Takes the first answer, and copies it before the list is freed.
    address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}

} // namespace

int32 netAddress::Set(const char* host, uint16 port) {
    // A null host skips the look-up and leaves 0.0.0.0.
    in_addr address{};
    if (host && !LookUpHost(host, address))
        return -1;
    return Set(address, port);
}

int32 netAddress::Set(int32 address, uint16 port) {
    // In host order, 0x7F000001 is 127.0.0.1.
    return Set(in_addr{htonl(static_cast<uint32>(address))}, port);
}

int32 netAddress::Set(in_addr address, uint16 port) {
    m_address = {AF_INET, htons(port), address, {}};
    return 0;
}

int32 netAddress::Set(uint32 address) {
    m_address.sin_addr.s_addr = address;
    return 0;
}

int32 netAddress::Set(const sockaddr_in& address) {
    m_address = address;
    return 0;
}

void netAddress::Get(in_addr& address, uint16& port) const {
    address = m_address.sin_addr;
    port = ntohs(m_address.sin_port);
}

void netAddress::Get(char* text, uint16& port) const {
    if (!inet_ntop(AF_INET, &m_address.sin_addr, text, kTextSize))
        text[0] = '\0';
    port = ntohs(m_address.sin_port);
}

void netAddress::Description(LibString& out) const {
    char text[kTextSize];
    uint16 port = 0;
    Get(text, port);
    out.Formatted("%d:%s", port, text);
}

bool netAddress::IsMultiCast() const {
    return IN_MULTICAST(ntohl(m_address.sin_addr.s_addr));
}

bool netAddress::operator==(const netAddress& other) const {
    // Compares the fields that matter and leaves out the padding of sockaddr_in.
    return m_address.sin_port == other.m_address.sin_port &&
           m_address.sin_addr.s_addr == other.m_address.sin_addr.s_addr;
}

void netAddress::PrintToStream() const {
    LibString description;
    Description(description);
    fprintf(stderr, "netAddress: <%s>\n", description.String());
}
