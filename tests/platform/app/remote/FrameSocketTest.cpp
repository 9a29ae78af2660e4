/*
 * Sends frames through socket pairs and checks that what arrives is whole, in order and free of
 * abandoned frames. The first test puts a FrameSocket at both ends and reads on a second thread,
 * while the second test writes raw bytes from a thread so that it can choose where a frame pauses
 * and whether it is confirmed. Requests are numbered, and those numbers show which frames were
 * delivered and which were dropped. Both tests bound their reading by a deadline, so a lost frame
 * fails the size check instead of hanging.
 */
#include "platform/app/remote/FrameSocket.h"

#include "platform/app/BMessage.h"
#include "platform/support/Clock.h"
#include "platform/support/Threads.h"

#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <list>
#include <sys/socket.h>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Arrived {
    uint32 request = 0;
    std::string flat;
};

BMessage WithText(uint32 what, size_t size, char fill) {
    BMessage message(what);
    message.AddString("text", std::string(size, fill));
    return message;
}

} // namespace

// A frame larger than the socket takes at once goes out over several sends, and one that could
// not be sent whole in time is finished by the next send and dropped by the receiver. The receiver
// gives back its room after each receive.
TEST(FrameSocket, FramesArriveByteForByteInOrderWithoutAFrameHalfSent) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends), 0);
    const int small = 4096;
    // With so little room and nobody reading yet, the 4 MiB frame cannot go out within its 20 ms,
    // which forces the half-sent state.
    setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    FrameSocket sender{FileDescriptor(ends[0])};
    FrameSocket receiver{FileDescriptor(ends[1])};

    const BMessage halfSent = WithText('half', 4 << 20, 'h');
    FrameHeader header;
    header.request = 1;
    EXPECT_EQ(sender.Send(header, &halfSent, system_time() + 20'000), B_TIMED_OUT);

    const std::vector<std::pair<uint32, BMessage>> sent = {
        {2, WithText('shrt', 10, 's')}, {3, WithText('long', 1 << 20, 'l')}, {4, BMessage('none')}};
    std::vector<Arrived> arrived;
    std::thread reading([&] {
        const bigtime_t deadline = system_time() + 10'000'000;
        // One more than the list holds, for request 5 with its null message. Request 1 timed out
        // and must not show up at all.
        while (arrived.size() < sent.size() + 1 && system_time() < deadline) {
            receiver.WaitForInput(deadline);
            if (receiver.Receive([&](const FrameHeader& frame, std::string_view flat) {
                    // The bytes are copied because they are compared long after ReleaseInput has
                    // given the receiver's room back.
                    arrived.push_back({frame.request, std::string(flat)});
                }) == B_BAD_PORT_ID)
                return;
            // Giving back the room between receives loses nothing of a frame half arrived.
            receiver.ReleaseInput();
        }
    });
    for (const auto& [request, message] : sent) {
        header.request = request;
        EXPECT_EQ(sender.Send(header, &message, system_time() + 5'000'000), B_OK);
    }
    header.request = 5;
    EXPECT_EQ(sender.Send(header, nullptr, system_time() + 5'000'000), B_OK);
    reading.join();

    ASSERT_EQ(arrived.size(), sent.size() + 1);
    EXPECT_EQ(arrived.back().request, 5u);
    EXPECT_TRUE(arrived.back().flat.empty());
    for (size_t index = 0; index < sent.size(); ++index) {
        EXPECT_EQ(arrived[index].request, sent[index].first);
        EXPECT_TRUE(arrived[index].flat == sent[index].second.Flattened()) << index;
    }
}

// A long message is received straight into the room that the placer gives, and handed over from
// there. A frame whose sender gave up on it, or whose placing stopped halfway, is dropped, and the
// frames after it arrive whole.
TEST(FrameSocket, LongMessagesArriveInPlace) {
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    // Only the receiving end is non-blocking, so the writing thread can rely on plain blocking
    // sends.
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    const FileDescriptor sender(ends[0]);
    FrameSocket receiver{FileDescriptor(ends[1])};
    const std::string longFlat = WithText('long', 300'000, 'l').Flattened();
    const std::string shortFlat = WithText('shrt', 10, 's').Flattened();
    // Builds a frame by hand: the header, the flattened message, then one byte that says whether
    // the sender stands by it. The size in the header leaves out that last byte.
    const auto frame = [](uint32 request, const std::string& flat, char confirmed) {
        FrameHeader header;
        header.size = static_cast<uint32>(flat.size());
        header.request = request;
        return std::string(reinterpret_cast<const char*>(&header), sizeof header) + flat +
               confirmed;
    };
    const std::string stopped = frame(4, longFlat, 1);
    std::atomic<bool> placingStopped = false;
    std::thread writing([&] {
        const auto write = [&](std::string_view bytes) {
            while (!bytes.empty()) {
                const ssize_t count = send(sender.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
                ASSERT_GT(count, 0);
                bytes.remove_prefix(static_cast<size_t>(count));
            }
        };
        write(frame(1, longFlat, 1) + frame(2, longFlat, 0) + frame(3, shortFlat, 1));
        // The message alone is over 300,000 bytes, so this part carries the whole header and only
        // some of the body: the receiver asks for room, but cannot finish the frame.
        write(std::string_view(stopped).substr(0, 100'000));
        // Holding back the rest until placing has stopped makes sure that the stop falls in the
        // middle of frame 4.
        while (!placingStopped)
            snooze(1000);
        write(stopped.substr(100'000) + frame(5, shortFlat, 1));
    });

    std::list<std::string> rooms;
    // A list leaves its strings where they are as it grows, so a pointer given out for one frame
    // stays good while later frames get their rooms.
    const FrameSocket::Placer place = [&](const FrameHeader& header) {
        return rooms.emplace_back(header.size, '\0').data();
    };
    std::vector<Arrived> arrived;
    std::vector<bool> placed;
    const FrameSocket::Receiver receive = [&](const FrameHeader& header, std::string_view flat) {
        arrived.push_back({header.request, std::string(flat)});
        // Equal addresses show that the message was handed over from the first room itself and not
        // from a copy.
        placed.push_back(!rooms.empty() && flat.data() == rooms.front().data());
    };
    const bigtime_t deadline = system_time() + 10'000'000;
    // Rooms are made for the long frames 1, 2 and 4 but not for the short ones, so the third room
    // means that frame 4 has begun.
    while (rooms.size() < 3 && system_time() < deadline) {
        receiver.WaitForInput(deadline);
        ASSERT_NE(receiver.Receive(receive, place), B_BAD_PORT_ID);
    }
    receiver.StopPlacing();
    placingStopped = true;
    while (arrived.size() < 3 && system_time() < deadline) {
        receiver.WaitForInput(deadline);
        ASSERT_NE(receiver.Receive(receive, place), B_BAD_PORT_ID);
    }
    writing.join();

    // Requests 1, 3 and 5 remain: 2 ended with a zero byte, and 4 lost its room halfway.
    ASSERT_EQ(arrived.size(), 3u);
    EXPECT_EQ(rooms.size(), 3u);
    EXPECT_EQ(arrived[0].request, 1u);
    EXPECT_TRUE(placed[0]);
    EXPECT_TRUE(arrived[0].flat == longFlat);
    EXPECT_EQ(arrived[1].request, 3u);
    EXPECT_TRUE(arrived[1].flat == shortFlat);
    EXPECT_EQ(arrived[2].request, 5u);
    EXPECT_TRUE(arrived[2].flat == shortFlat);
}
