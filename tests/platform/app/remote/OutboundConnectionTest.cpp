/*
 * Plays the far end of an outbound connection and checks which caller gets which reply. Callers
 * block in Ask on threads of their own, while the test's thread reads their request numbers and
 * answers in an order, at a time or with bytes of its choosing. Since the numbers are all that
 * ties a reply to its caller, each test waits for a request to arrive before it answers. The cases
 * cover replies out of order, damaged, late and broken off midway, mostly followed by a further
 * request to show that the stream is still in step.
 */
#include "platform/app/remote/OutboundConnection.h"

#include "platform/app/BMessage.h"
#include "platform/app/ReplyChannel.h"
#include "platform/support/Clock.h"
#include "platform/support/Threads.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace {

constexpr bigtime_t kPatience = 10'000'000;

BMessage WithText(uint32 what, size_t size) {
    BMessage message(what);
    message.AddString("text", std::string(size, 't'));
    message.AddInt32("size", static_cast<int32>(size));
    return message;
}

/// The other end of a connection, answering as a test tells it.
class Peer {
public:
    explicit Peer(int socket) : m_socket{FileDescriptor(socket)} {}

    /// The requests, in the order they came, once this many have.
    std::vector<uint32> AwaitRequests(size_t count) {
        // Requests pile up in m_requests over the life of the peer, so count is a total and back()
        // is the newest. At the deadline the list is returned as it is, perhaps shorter than asked
        // for.
        const bigtime_t deadline = system_time() + kPatience;
        while (m_requests.size() < count && system_time() < deadline) {
            m_socket.WaitForInput(deadline);
            m_socket.Receive([&](const FrameHeader& header, std::string_view) {
                m_requests.push_back(header.request);
            });
        }
        return m_requests;
    }

    void Answer(uint32 request, const BMessage* reply) {
        FrameHeader header;
        header.request = request;
        EXPECT_EQ(m_socket.Send(header, reply, system_time() + kPatience), B_OK);
    }

    /// A frame whose message is these bytes, sound or not.
    static std::string FrameOf(uint32 request, std::string_view bytes) {
        FrameHeader header;
        header.size = static_cast<uint32>(bytes.size());
        header.request = request;
        std::string frame(reinterpret_cast<const char*>(&header), sizeof header);
        frame.append(bytes);
        // The closing 1 confirms the frame, so the receiver does not drop it as abandoned. It is
        // not part of header.size.
        frame.push_back(1);
        return frame;
    }

    void AnswerWithBytes(uint32 request, std::string_view bytes) { Write(FrameOf(request, bytes)); }

    void Write(std::string_view bytes) {
        // The socket does not block, so a full buffer makes send fail or take only a part. The
        // loop moves past what was taken and tries again after 1 ms.
        const bigtime_t deadline = system_time() + kPatience;
        while (!bytes.empty() && system_time() < deadline) {
            const ssize_t count =
                send(m_socket.Descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (count > 0)
                bytes.remove_prefix(static_cast<size_t>(count));
            else
                snooze(1000);
        }
        EXPECT_TRUE(bytes.empty());
    }

private:
    FrameSocket m_socket;
    std::vector<uint32> m_requests;
};

class Connection : public testing::Test {
protected:
    void SetUp() override {
        int ends[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends), 0);
        m_connection = std::make_unique<OutboundConnection>(FileDescriptor(ends[0]));
        m_peer = std::make_unique<Peer>(ends[1]);
    }

    // Only the last limit varies between tests. With 20 ms and no answer, the call returns
    // B_TIMED_OUT.
    status_t Ask(BMessage* reply, bigtime_t timeout = kPatience) {
        return m_connection->Ask(BMessage('ask?'), BMessenger(), reply, kPatience, timeout);
    }

    std::unique_ptr<OutboundConnection> m_connection;
    std::unique_ptr<Peer> m_peer;
};

} // namespace

// Whichever waiting thread reads the socket fills in the others' replies. Each reply replaces what
// its message held, in a block larger or smaller than the reply.
TEST_F(Connection, RepliesReachTheirOwnCallersInAnyOrder) {
    struct Case {
        size_t heldBefore;
        size_t replied;
    };
    // The first and last replies outgrow what their messages held, and the two in between are
    // smaller.
    const std::vector<Case> cases = {{0, 300'000}, {200, 100}, {1 << 20, 50}, {1000, 2 << 20}};
    std::vector<BMessage> replies;
    for (const Case& test : cases)
        replies.push_back(WithText('old ', test.heldBefore));

    std::vector<std::jthread> callers;
    std::vector<status_t> results(cases.size(), B_ERROR);
    for (size_t index = 0; index < cases.size(); ++index) {
        callers.emplace_back([&, index] { results[index] = Ask(&replies[index]); });
        // The requests go out in a known order.
        ASSERT_EQ(m_peer->AwaitRequests(index + 1).size(), index + 1);
    }
    const std::vector<uint32> requests = m_peer->AwaitRequests(cases.size());
    std::vector<BMessage> answers;
    // Adding the index alters the last character of the code, giving 'new ', 'new!' and so on, so
    // a reply that reached the wrong caller would show.
    for (size_t index = 0; index < cases.size(); ++index)
        answers.push_back(WithText('new ' + index, cases[index].replied));
    // The last request is answered first, so a thread that reads the socket meets replies that
    // belong to others.
    for (size_t index = cases.size(); index-- > 0;)
        m_peer->Answer(requests[index], &answers[index]);
    // Destroying a jthread joins it, so the results and replies below are no longer being written.
    callers.clear();

    for (size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(results[index], B_OK) << index;
        EXPECT_EQ(replies[index].what, answers[index].what) << index;
        EXPECT_TRUE(replies[index].Flattened() == answers[index].Flattened()) << index;
    }
}

// A failed reply leaves its message empty, and the connection serves the next caller as before.
TEST_F(Connection, AFailedReplyLeavesItsMessageEmptyAndTheNextCallerServed) {
    const std::string sound = WithText('good', 10).Flattened();
    // Claims a size that it does not have.
    std::string damaged = sound;
    // The frame's own size still matches its bytes, so the frame arrives whole and only the
    // message inside it is wrong.
    ++damaged[4];
    struct Case {
        const char* name;
        std::string_view bytes;
        status_t expected;
    };
    // The first case has no bytes at all, so its frame has size 0, which the caller sees as
    // kNotAnswered.
    const Case cases[] = {
        {"not answered", {}, kNotAnswered},
        {"damaged", damaged, B_BAD_DATA},
        {"cut short", std::string_view(sound).substr(0, 20), B_BAD_DATA},
    };
    size_t asked = 0;
    for (const Case& test : cases) {
        // Starts out filled, so that an empty message afterwards proves that the old content was
        // removed.
        BMessage reply = WithText('old ', 5000);
        std::jthread caller([&] { EXPECT_EQ(Ask(&reply), test.expected) << test.name; });
        // Each case makes two requests, so the running total goes 1, 2, then 3, 4, and the newest
        // number is the one to answer.
        m_peer->AnswerWithBytes(m_peer->AwaitRequests(++asked).back(), test.bytes);
        caller.join();
        if (test.expected != kNotAnswered) {
            EXPECT_TRUE(reply.IsEmpty()) << test.name;
        }

        BMessage next;
        std::jthread nextCaller([&] { EXPECT_EQ(Ask(&next), B_OK) << test.name; });
        m_peer->AnswerWithBytes(m_peer->AwaitRequests(++asked).back(), sound);
        nextCaller.join();
        EXPECT_EQ(next.FindInt32("size"), 10) << test.name;
    }
}

// A reply that comes once its caller has left is dropped, and taken for no later request.
TEST_F(Connection, AReplyToACallerThatLeftIsDropped) {
    BMessage reply = WithText('old ', 100);
    // The request did go out, and it waits unread in the socket until the peer fetches its number
    // below.
    EXPECT_EQ(Ask(&reply, 20'000), B_TIMED_OUT);
    const uint32 late = m_peer->AwaitRequests(1).back();

    BMessage next;
    std::jthread caller([&] { EXPECT_EQ(Ask(&next), B_OK); });
    const uint32 request = m_peer->AwaitRequests(2).back();
    const BMessage lateAnswer = WithText('late', 400'000);
    const BMessage answer = WithText('next', 10);
    // The late answer goes first and is long, so the connection has to read all 400,000 characters
    // past before it reaches the one that is wanted.
    m_peer->Answer(late, &lateAnswer);
    m_peer->Answer(request, &answer);
    caller.join();
    EXPECT_EQ(next.what, answer.what);
    EXPECT_EQ(next.FindInt32("size"), 10);
}

// A caller that gives up while its long reply is coming in leaves the rest of it behind.
TEST_F(Connection, ACallerThatLeavesDuringItsReplyLeavesTheRestBehind) {
    // The frame is built before any request exists, so it assumes the number 1, which the
    // assertion below confirms.
    const std::string frame = Peer::FrameOf(1, WithText('long', 400'000).Flattened());
    const std::string_view half = std::string_view(frame).substr(0, frame.size() / 2);
    // Its message is gone with it.
    std::jthread caller([&] {
        BMessage reply;
        EXPECT_EQ(Ask(&reply, 300'000), B_TIMED_OUT);
        EXPECT_TRUE(reply.IsEmpty());
    });
    ASSERT_EQ(m_peer->AwaitRequests(1).back(), 1u);
    // About 200,000 bytes arrive, enough to start the reply but not to finish it before the
    // caller's 300 ms are over.
    m_peer->Write(half);
    caller.join();

    BMessage next;
    std::jthread nextCaller([&] { EXPECT_EQ(Ask(&next), B_OK); });
    const uint32 request = m_peer->AwaitRequests(2).back();
    // The old frame has to be completed before a new one starts. Otherwise the stream would take
    // the new header for more of the old message.
    m_peer->Write(std::string_view(frame).substr(half.size()));
    m_peer->AnswerWithBytes(request, WithText('next', 200'000).Flattened());
    nextCaller.join();
    EXPECT_EQ(next.what, 'next');
    EXPECT_EQ(next.FindInt32("size"), 200'000);
}
