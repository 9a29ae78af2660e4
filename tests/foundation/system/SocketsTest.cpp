/*
 * Checks how packets are encoded, how addresses and the host are named, and how packets travel
 * over a loopback connection. Insert calls append to a packet and Remove calls take from its
 * front, so values must be removed in the order they went in. On the wire a packet follows its
 * length in four big-endian bytes. The Connection fixture links a sender and a receiver before
 * each of its tests.
 */
#include "foundation/system/netConnection.h"
#include "foundation/system/netPacket.h"
#include "foundation/text/LibString.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <netdb.h>
#include <sched.h>
#include <sys/wait.h>
#include <thread>
#include <tuple>
#include <unistd.h>

using namespace std::string_literals;

namespace {

constexpr int32 kPatience = 10000;

std::string Bytes(const netPacket& packet) {
    return {packet.Data(), packet.Data() + packet.Size()};
}

TEST(Packet, EncodesBigEndianAndReadsBack) {
    netPacket inner;
    inner.InsertInt16(-2);
    inner.InsertString("ab");
    // -2 becomes FF FE. The length 3 counts "ab" and its ending zero, and the s suffix keeps the
    // zero bytes in the expected text.
    EXPECT_EQ(Bytes(inner), "\xFF\xFE\0\0\0\3ab\0"s);

    netPacket outer;
    outer.InsertFloat64(2.5);
    outer.InsertPacket(inner);
    double real = 0;
    int16 number = 0;
    LibString text;
    netPacket copy;
    ASSERT_TRUE(outer.RemoveFloat64(real) && outer.RemovePacket(copy));
    ASSERT_TRUE(copy.RemoveInt16(number) && copy.RemoveString(text));
    EXPECT_EQ(real, 2.5);
    EXPECT_EQ(number, -2);
    EXPECT_STREQ(text, "ab");
}

TEST(Packet, EachSmallValueTakesItsOwnWidth) {
    netPacket packet;
    packet.InsertUInt16(0xABCD);
    packet.InsertUInt32(0x01020304);
    packet.InsertFloat32(1.5F);
    packet.InsertBool(true);
    packet.InsertChar('c');
    packet.InsertInt8(-1);
    packet.InsertUChar(0xFE);
    float real = 1.5F;
    // Integers go out with the high byte first, but the float keeps the machine's own byte order.
    // The literal is split before "c", which would otherwise be read as part of the hex escape.
    EXPECT_EQ(Bytes(packet), "\xAB\xCD\x01\x02\x03\x04"s +
                                 std::string(reinterpret_cast<const char*>(&real), 4) +
                                 "\x01"
                                 "c\xFF\xFE");

    uint16 half = 0;
    uint32 whole = 0;
    real = 0;
    bool flag = false;
    char letter = 0;
    int8 small = 0;
    uint8 byte = 0;
    ASSERT_TRUE(packet.RemoveUInt16(half) && packet.RemoveUInt32(whole) &&
                packet.RemoveFloat32(real) && packet.RemoveBool(flag) &&
                packet.RemoveChar(letter) && packet.RemoveInt8(small) && packet.RemoveUChar(byte));
    EXPECT_EQ(std::tuple(half, whole, real, flag, letter, small, byte),
              std::tuple(0xABCD, 0x01020304U, 1.5F, true, 'c', -1, 0xFE));
    // Everything has been taken out, so even one more byte is refused.
    EXPECT_FALSE(packet.RemoveUChar(byte));
}

TEST(Packet, NeverReadsPastItsEnd) {
    netPacket packet;
    // As a string length, 1000 promises far more than the three bytes that follow.
    packet.InsertInt32(1000);
    packet.InsertData("abc", 3);
    LibString text;
    int32 number = 0;
    EXPECT_FALSE(packet.RemoveString(text));
    // The failed string read has used up the four length bytes. Three of the seven remain, too few
    // for another number.
    EXPECT_FALSE(packet.RemoveInt32(number));
    EXPECT_TRUE(packet.VerifySizeRemaining(3));
}

TEST(Address, DescribesItselfAndKnowsTheHost) {
    LibString text;
    netAddress("192.168.1.2", 80).Description(text);
    EXPECT_STREQ(text, "80:192.168.1.2");
    EXPECT_TRUE(netAddress("224.0.0.1", 0).IsMultiCast());
}

/// The name and the address text, as a machine of that name gives them; empty when a name of
/// its own cannot be had here.
std::pair<std::string, std::string> HostAs(const char* name) {
    int ends[2];
    if (pipe(ends) != 0)
        return {};
    // The name is changed in a child process with its own host name space, so the test process
    // keeps its name. If that is not permitted, the child writes nothing and the result is an
    // empty pair.
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (unshare(CLONE_NEWUTS) == 0 && sethostname(name, std::strlen(name)) == 0) {
            LibString found;
            netConnection::GetCurrentHostName(found, false);
            std::string answer = found.String() + "\n"s;
            netConnection::GetCurrentHostName(found, true);
            answer += found.String();
            std::ignore = write(ends[1], answer.data(), answer.size());
        }
        // Leaves without running the exit handlers that the child inherited from the test program.
        _exit(0);
    }
    // While the parent held this end open, its read loop would never see the end of the data.
    close(ends[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t size; (size = read(ends[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(size));
    close(ends[0]);
    waitpid(child, nullptr, 0);
    const size_t split = answer.find('\n');
    if (split == std::string::npos)
        return {};
    return {answer.substr(0, split), answer.substr(split + 1)};
}

// Exported calendar entries carry the address in their unique ids.
TEST(Address, TheHostGivesItsNameOrTheFirstAddressOfThatName) {
    char name[256] = {};
    // gethostname may cut a long name without ending it; the last zero of the array stays
    // untouched.
    gethostname(name, sizeof name - 1);
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    addrinfo* found = nullptr;
    // The expected address is looked up independently, and the first IPv4 result counts.
    ASSERT_EQ(getaddrinfo(name, nullptr, &wanted, &found), 0) << name;
    char expected[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr, expected,
              sizeof expected);
    freeaddrinfo(found);
    LibString text;
    netConnection::GetCurrentHostName(text, true);
    EXPECT_STREQ(text, expected);

    const auto [alpha, address] = HostAs("alpha.tidewater.invalid");
    if (alpha.empty())
        GTEST_SKIP() << "no host name of its own for a test here";
    EXPECT_EQ(alpha, "alpha.tidewater.invalid");
    EXPECT_EQ(address, "0.0.0.0");
}

TEST(Socket, AnOptionNeedsAnOpenSocketAndSaysSoByErrno) {
    netConnection socket;
    EXPECT_EQ(socket.SetReuseAddress(true), 0);
    socket.Close();
    errno = 0;
    EXPECT_EQ(socket.SetReuseAddress(true), -1);
    EXPECT_EQ(errno, EBADF);
}

class Connection : public testing::Test {
protected:
    void SetUp() override {
        netConnection listener;
        // Port 0 lets the system choose. Bind has to put the chosen port into the address, because
        // Connect uses the same object.
        netAddress address("127.0.0.1", 0);
        ASSERT_EQ(listener.Bind(address), 0);
        ASSERT_EQ(listener.Listen(1), 0);
        // Connecting works before Accept, since the listening socket queues the connection.
        ASSERT_EQ(m_sender.Connect(address), 0);
        m_receiver.reset(listener.Accept(kPatience));
        ASSERT_TRUE(m_receiver);
    }

    netConnection m_sender;
    std::unique_ptr<netConnection> m_receiver;
    // Starts small, so that larger packets make it grow.
    netPacket m_received{16};
};

TEST_F(Connection, ReceivesAPacketThatArrivesInPieces) {
    const std::string content(8 << 20, 'x');
    netPacket packet;
    packet.InsertData(content.data(), static_cast<int32>(content.size()));
    // Eight megabytes are more than the socket buffers usually take at once, so sending would
    // block without a reader. The thread is declared after the packet and is therefore joined
    // before the packet goes away.
    const std::jthread sending([&] { m_sender.Send(packet); });
    EXPECT_EQ(m_receiver->Receive(m_received), packet.Size());
    EXPECT_TRUE(Bytes(m_received) == content);
}

TEST_F(Connection, RefusesAbsurdLengthsAndCutPackets) {
    // Three bad packets in a row: a length of -1, one of 2130706432, and 9 with five bytes before
    // the end. A refused length uses up its own four bytes, so the next one is read correctly. The
    // final 0 reports the closed connection.
    const std::string stream = "\xFF\xFF\xFF\xFF"s + "\x7F\0\0\0"s + "\0\0\0\x09short"s;
    m_sender.Send(stream.data(), static_cast<int32>(stream.size()));
    m_sender.Close();
    for (int32 expected : {-1, -1, -1, 0})
        EXPECT_EQ(m_receiver->Receive(m_received), expected);
    EXPECT_EQ(m_received.Size(), 0);
    // No memory may be set aside for a length that was merely claimed.
    EXPECT_LT(m_received.Capacity(), 1000);
}

} // namespace
