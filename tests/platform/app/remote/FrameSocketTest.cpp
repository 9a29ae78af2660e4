#include "platform/app/remote/FrameSocket.h"

#include "platform/app/BMessage.h"
#include "platform/support/Clock.h"

#include <gtest/gtest.h>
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
        while (arrived.size() < sent.size() + 1 && system_time() < deadline) {
            receiver.WaitForInput(deadline);
            if (receiver.Receive([&](const FrameHeader& frame, std::string_view flat) {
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
