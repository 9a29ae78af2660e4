/*
 * Starts a peer program as a process of its own through be_roster and checks launching, messaging
 * and the notices about its start and end. The fixture points the program folder at the built
 * peer, runs an Inbox for asynchronous replies and ends the peer after each test, so that the next
 * one starts without a server. Many tests send texts with Log and then compare the peer's complete
 * log, so lost, repeated and reordered messages show up alike.
 */
#include "platform/app/BRoster.h"

#include "Inbox.h"
#include "peer/Peer.h"
#include "platform/app/remote/FrameSocket.h"
#include "platform/app/remote/RuntimeFolder.h"
#include "platform/device/ChildProcess.h"
#include "platform/storage/FileContents.h"
#include "platform/storage/InstalledPrograms.h"
#include "support/TestPaths.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Texts = std::vector<std::string>;
// In microseconds, so 50 ms: the limit for sends that are expected to time out.
constexpr bigtime_t kShort = 50'000;

class Roster : public testing::Test {
protected:
    void SetUp() override {
        setenv("TIDEWATER_PROGRAM_DIR", BuildPath("tests/peer").c_str(), 1);
        m_inbox->Run();
    }

    void TearDown() override {
        // Goes by signature, so it also reaches a peer that was launched by entry or launched
        // again. The result is dropped because a test may end with no peer running.
        BMessenger(kQuarrySignature).SendMessage(B_QUIT_REQUESTED);
        EXPECT_TRUE(Eventually([] { return !be_roster->IsRunning(kQuarrySignature); }));
        // Quit deletes a looper, hence the raw pointer without a delete.
        m_inbox->Quit();
    }

    static BMessenger Launch(const BMessage* message = nullptr) {
        EXPECT_EQ(be_roster->Launch(kQuarrySignature, message), B_OK);
        return BMessenger(kQuarrySignature);
    }

    // The empty reply messenger makes this a send without waiting for an answer: B_OK means the
    // message was sent, not that the peer has handled it. The timeout limits only the sending.
    static status_t Log(const BMessenger& peer, const std::string& text,
                        bigtime_t timeout = B_INFINITE_TIMEOUT) {
        BMessage message(kLog);
        message.AddString("text", text);
        return peer.SendMessage(&message, BMessenger(), timeout);
    }

    // Waits for the reply, which replaces the request in the same BMessage. Texts logged earlier
    // by the calling thread are therefore expected in the result.
    static Texts ReadLog(const BMessenger& peer) {
        BMessage log(kReadLog);
        EXPECT_EQ(peer.SendMessage(&log, &log), B_OK);
        Texts texts;
        for (int32 index = 0; log.HasString("text", index); ++index)
            texts.push_back(log.FindString("text", index));
        return texts;
    }

    const std::string m_peerPath = BuildPath("tests/peer/Quarry");
    Inbox* const m_inbox = new Inbox;
};

TEST_F(Roster, LaunchesBySignatureAndKeepsMessagesInOrder) {
    EXPECT_FALSE(BMessenger(kQuarrySignature).IsValid());
    const BMessenger peer = Launch();
    app_info info;
    ASSERT_EQ(be_roster->GetAppInfo(kQuarrySignature, &info), B_OK);
    EXPECT_EQ(info.team, peer.Team());
    EXPECT_STREQ(info.ref.Name(), "Quarry");
    EXPECT_EQ(be_roster->Launch(&info.ref), B_ALREADY_RUNNING);
    struct stat folder;
    ASSERT_EQ(stat(HomePath(".run/tidewater").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & ACCESSPERMS, 0700u);

    Texts expected{"ready"};
    for (int index = 0; index < 2000; ++index) {
        // One text of 3 MB sits among the short ones, to show that a large message neither
        // overtakes nor falls behind. With "ready" the log has 2001 entries.
        expected.push_back(index == 1000 ? std::string(3'000'000, 'x') : std::to_string(index));
        ASSERT_EQ(Log(peer, expected.back()), B_OK);
    }
    EXPECT_TRUE(ReadLog(peer) == expected);
}

TEST_F(Roster, LaunchesByEntryAlsoThroughALink) {
    const entry_ref link(HomePath("server"));
    ASSERT_EQ(symlink(m_peerPath.c_str(), link.Path()), 0);
    BMessage first(kLog);
    first.AddString("text", "first");
    team_id team = -1;
    ASSERT_EQ(be_roster->Launch(&link, &first, &team), B_OK);
    // The link is called "server", yet the program behind it must be found under its own
    // signature.
    ASSERT_EQ(be_roster->TeamFor(kQuarrySignature), team);
    EXPECT_EQ(ReadLog(BMessenger(kQuarrySignature)), (Texts{"ready", "first"}));
    EXPECT_EQ(be_roster->Launch(&link), B_ALREADY_RUNNING);
}

TEST_F(Roster, APeerRefusesDamagedMessagesAndServesOn) {
    const BMessenger peer = Launch();
    BMessage message(kLog);
    message.AddString("text", "whole");
    std::string flat(message.FlattenedSize(), '\0');
    message.Flatten(flat.data(), std::ssize(flat));

    const FrameSocket socket(RuntimeFolder::Connect(peer.Team()));
    std::string frames;
    // The size is passed separately so that a header can claim a length its body lacks. The
    // closing byte is not counted in it.
    const auto addFrame = [&](const std::string& body, size_t size) {
        const FrameHeader header{.size = static_cast<uint32>(size), .target = peer};
        frames.append(reinterpret_cast<const char*>(&header), sizeof header);
        frames += body + '\1';
    };
    // Too short, too long, all 0xff, then intact. The headers give the true sizes, so the peer can
    // skip a bad body and still find the next frame.
    for (const std::string& body :
         {flat.substr(0, flat.size() - 1), flat + "x", std::string(flat.size(), '\xff'), flat})
        addFrame(body, body.size());
    // Claims 4294967295 bytes, after which the peer is expected to drop this connection. Waiting
    // for that below ensures the earlier frames were dealt with before the log is read.
    addFrame(flat, UINT32_MAX);
    ASSERT_EQ(WriteFully(socket.Descriptor(), frames), B_OK);

    EXPECT_TRUE(Eventually([&] { return socket.IsPeerGone(); }));
    EXPECT_EQ(ReadLog(peer), (Texts{"ready", "whole"}));
}

TEST_F(Roster, ReportsProgramsThatCannotBeStarted) {
    // Can be executed but ends at once, so starting the process alone must not count as a launch.
    WriteFile(HomePath("bin/Quarry"), "#!/bin/sh\nexit 1\n");
    chmod(HomePath("bin/Quarry").c_str(), S_IRWXU);
    setenv("TIDEWATER_PROGRAM_DIR", HomePath("bin").c_str(), 1);
    const entry_ref missing(HomePath("missing"));
    EXPECT_EQ(be_roster->Launch(kQuarrySignature), B_LAUNCH_FAILED);
    EXPECT_EQ(be_roster->Launch(kCompanionSignature), B_LAUNCH_FAILED);
    EXPECT_EQ(be_roster->Launch(&missing), B_ENTRY_NOT_FOUND);
}

TEST_F(Roster, ThreadsLaunchingAtOnceShareOneServerAndGetTheirOwnReplies) {
    team_id teams[4] = {};
    std::vector<std::jthread> threads;
    for (team_id& team : teams) {
        threads.emplace_back([&team] {
            be_roster->Launch(kQuarrySignature, nullptr, &team);
            for (int64 round = 0; round < 200; ++round) {
                // Unique per round and thread: round 3 in thread 517 gives 3 * 4294967296 + 517 =
                // 12884902405. A reply that went to the wrong thread would carry another mark.
                const int64 mark = round << 32 | current_thread();
                BMessage echo(kEcho);
                echo.AddInt64("mark", mark);
                ASSERT_EQ(BMessenger(nullptr, team).SendMessage(&echo, &echo), B_OK);
                ASSERT_EQ(echo.FindInt64("mark"), mark);
            }
        });
    }
    // Destroying a jthread joins it, so all teams are written before they are read.
    threads.clear();
    for (const team_id team : teams)
        EXPECT_EQ(team, be_roster->TeamFor(kQuarrySignature));
}

// A looper that has just answered goes on reading the connection itself, and must not keep the
// messages that come meanwhile waiting while it is busy with the next one.
TEST_F(Roster, ABusyLooperHoldsUpNoMessageToAnother) {
    const BMessenger peer = Launch();
    ASSERT_EQ(peer.SendMessage(kHelper, m_inbox), B_OK);
    const BMessenger wake = m_inbox->Await(1).at(0).FindMessenger("helper");
    BMessage first(kAwaitWake);
    first.AddMessenger("inbox", BMessenger(m_inbox));
    // Copied before the first send, whose reply overwrites `first`.
    BMessage second = first;

    std::jthread asking([&] { ASSERT_EQ(peer.SendMessage(&first, &first), B_OK); });
    // The inbox counts the steps: 1 is the helper's messenger, 2 and 3 tell that the first and
    // second request are being handled, 4 is the second's reply.
    m_inbox->Await(2);
    // Waits in the queue, and so is what the looper finds once it has answered the first.
    ASSERT_EQ(peer.SendMessage(&second, m_inbox), B_OK);
    ASSERT_EQ(wake.SendMessage(kWake), B_OK);
    m_inbox->Await(3);
    // The looper is now busy with the second request, and only this message to the helper can
    // release it. Were it held up, the fourth message would not come.
    ASSERT_EQ(wake.SendMessage(kWake), B_OK);
    EXPECT_TRUE(m_inbox->Await(4).at(3).FindBool("woken"));
    // The other thread writes `first`, so it must have ended before the check.
    asking.join();
    EXPECT_TRUE(first.FindBool("woken"));
}

TEST_F(Roster, RepliesReachAHandlerWithoutTheirPointers) {
    BMessage inner;
    inner.AddPointer("pointer", this);
    BMessage echo(kEcho);
    echo.AddPointer("pointer", this);
    echo.AddMessage("inner", &inner);
    ASSERT_EQ(Launch().SendMessage(&echo, m_inbox), B_OK);

    const BMessage reply = m_inbox->Await(1).at(0);
    EXPECT_TRUE(reply.IsSourceRemote());
    EXPECT_EQ(reply.ReturnAddress(), BMessenger(kQuarrySignature));
    // Replaces the `inner` built above, which still holds a pointer; hence the ASSERT before the
    // check below.
    ASSERT_EQ(reply.FindMessage("inner", &inner), B_OK);
    EXPECT_FALSE(reply.HasPointer("pointer") || inner.HasPointer("pointer"));
}

TEST_F(Roster, ALateReplyIsNotTakenForTheNextOne) {
    const BMessenger peer = Launch();
    BMessage message(kHold);
    EXPECT_EQ(peer.SendMessage(&message, &message, kShort, kShort), B_TIMED_OUT);
    // Releases the reply to the request that was given up, just before ReadLog waits for its own.
    peer.SendMessage(kAnswerHeld);
    EXPECT_EQ(ReadLog(peer), Texts{"ready"});

    message.what = 'huh?';
    EXPECT_NE(peer.SendMessage(&message, &message), B_OK);
    EXPECT_EQ(message.what, B_NO_REPLY);
}

TEST_F(Roster, AMessageThatTimedOutHalfwayNeverArrives) {
    const BMessenger peer = Launch();
    kill(peer.Team(), SIGSTOP);
    // The signal takes effect asynchronously, and a thread still running could go on emptying the
    // socket.
    EXPECT_TRUE(Eventually([&] {
        thread_info info;
        for (int32 cookie = 0; get_next_thread_info(peer.Team(), &cookie, &info) == B_OK;) {
            if (info.state != B_THREAD_SUSPENDED)
                return false;
        }
        return true;
    }));
    // Succeeds although nobody reads, since the socket's buffer has room for it.
    EXPECT_EQ(Log(peer, "before", kShort), B_OK);
    // NOLINTNEXTLINE(bugprone-string-constructor): more than the stopped peer's socket takes.
    EXPECT_EQ(Log(peer, std::string(20'000'000, 'x'), kShort), B_TIMED_OUT);
    // Even a short text cannot pass while the unfinished one blocks the way.
    EXPECT_EQ(Log(peer, "stuck behind it", kShort), B_TIMED_OUT);
    kill(peer.Team(), SIGCONT);
    EXPECT_EQ(Log(peer, "after"), B_OK);
    EXPECT_TRUE(ReadLog(peer) == (Texts{"ready", "before", "after"}));
}

TEST_F(Roster, AKilledPeerIsNoticedAndCanBeLaunchedAgain) {
    ASSERT_EQ(be_roster->StartWatching(BMessenger(m_inbox)), B_OK);
    const BMessenger peer = Launch();
    // Takes in the launch notice first, so that the notice of the end is the one at index 1.
    m_inbox->Await(1);
    BMessage message(kDie);
    // The peer dies instead of answering, and the waiting sender must get an error rather than
    // wait on.
    EXPECT_EQ(peer.SendMessage(&message, &message), B_BAD_PORT_ID);
    EXPECT_STREQ(m_inbox->Await(2).at(1).FindString(kNoticeSignature), kQuarrySignature);
    EXPECT_FALSE(be_roster->IsRunning(kQuarrySignature));
    EXPECT_FALSE(peer.IsValid());

    const BMessenger successor = Launch();
    m_inbox->Await(3);
    successor.SendMessage(B_QUIT_REQUESTED);
    EXPECT_EQ(Commands(m_inbox->Await(4)), (std::vector{B_SOME_APP_LAUNCHED, B_SOME_APP_QUIT,
                                                        B_SOME_APP_LAUNCHED, B_SOME_APP_QUIT}));
    EXPECT_EQ(be_roster->StopWatching(BMessenger(m_inbox)), B_OK);
}

TEST_F(Roster, ASecondLaunchHandsOverItsFile) {
    for (const char* name : {"first", "second", "option"})
        WriteFile(HomePath(name), "");
    const entry_ref first(HomePath("first"));
    BMessage files(B_REFS_RECEIVED);
    files.AddRef("refs", &first);
    // Files given at launch are logged before "ready", unlike the kLog message of an earlier test,
    // which comes after it.
    const BMessenger peer = Launch(&files);

    // The relative name only makes sense in the child's working folder, not in that of the running
    // peer.
    EXPECT_TRUE(ChildProcess::Run({m_peerPath, "second"}, HomePath("").c_str()));
    // A file behind a leading option is not handed over: neither this run nor the next adds to the
    // log.
    EXPECT_TRUE(ChildProcess::Run({m_peerPath, "-exit", HomePath("option")}));
    EXPECT_TRUE(ChildProcess::Run({m_peerPath, "-other", HomePath("option")}));
    EXPECT_EQ(ReadLog(peer), (Texts{"launched with first", "ready", "handed second"}));
}

} // namespace
