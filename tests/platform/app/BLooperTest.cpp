/*
 * Checks how loopers queue, route, time and finish their messages, and how an application starts
 * and ends around them. Many tests post to an Inbox, compare the codes it received, and use its
 * action to do something while a message is handled. Messages can be posted before Run(), so a
 * test can lay out a whole queue and then let it go. A looper is ended with Quit() and not used
 * after it.
 */
#include "Inbox.h"
#include "platform/app/BApplication.h"
#include "platform/app/BInvoker.h"
#include "platform/app/BMessageQueue.h"
#include "platform/support/WaitScope.h"

#include <gtest/gtest.h>
#include <semaphore>
#include <thread>

namespace {

using Codes = std::vector<uint32>;
// Times are in microseconds: 20 ms to be waited out, and 30 s as a limit that only a failing run
// reaches.
constexpr bigtime_t kShort = 20'000;
constexpr bigtime_t kLong = 30'000'000;

TEST(BLooper, HandlesEverythingQueuedBeforeItQuits) {
    auto* inbox = new Inbox;
    // Taken now, because the inbox is gone after Quit().
    const auto received = inbox->received;
    const BMessenger messenger(inbox);
    Codes sent;
    ASSERT_TRUE(inbox->Lock());
    for (uint32 command = 0; command < 5000; ++command) {
        if (command == 10)
            inbox->Run();
        ASSERT_EQ(inbox->PostMessage(command), B_OK);
        sent.push_back(command);
    }
    // Message n has the code n, so the first one with code 4000 is at index 4000 only while none
    // has left the queue.
    EXPECT_EQ(inbox->MessageQueue()->FindMessage(4000, 0),
              inbox->MessageQueue()->FindMessage(4000));
    inbox->Lock();
    inbox->Quit();

    EXPECT_EQ(Commands(*received), sent);
    EXPECT_FALSE(messenger.IsValid());
    EXPECT_FALSE(messenger.LockTarget());
    EXPECT_EQ(messenger.SendMessage(1), B_BAD_PORT_ID);
}

TEST(BLooper, ThoseWaitingOnItFailWhenItQuitsItself) {
    auto* inbox = new Inbox;
    const BMessenger messenger(inbox);
    std::binary_semaphore entered(0);
    inbox->action = [&](BMessage*) {
        entered.release();
        // Keeps the looper busy until the synchronous message below is queued, then quits without
        // getting to it. Its sender and the thread that wants the lock must both get an error
        // instead of waiting for ever.
        EXPECT_TRUE(Eventually([&] { return !inbox->MessageQueue()->IsEmpty(); }));
        inbox->Quit();
    };
    inbox->Run();
    inbox->PostMessage(1);
    // From here on the looper is inside its action and holds its lock, so the next attempt times
    // out.
    entered.acquire();

    EXPECT_EQ(messenger.LockTargetWithTimeout(kShort), B_TIMED_OUT);
    std::jthread locker([&] { EXPECT_FALSE(messenger.LockTarget()); });
    BMessage reply;
    EXPECT_NE(messenger.SendMessage(&reply, &reply), B_OK);
}

TEST(BLooper, RoutesToHandlersAndDropsWhatIsForOneThatLeft) {
    struct Doubler : BHandler {
        void MessageReceived(BMessage* message) override {
            // The base class passes the message on, here to the inbox, where the doubled code
            // shows up.
            message->what *= 2;
            BHandler::MessageReceived(message);
        }
    } doubler;
    auto* inbox = new Inbox;
    auto leaver = std::make_unique<BHandler>();
    EXPECT_EQ(inbox->PostMessage(1, &doubler), B_BAD_HANDLER);
    inbox->AddHandler(&doubler);
    inbox->AddHandler(leaver.get());
    inbox->SetPreferredHandler(&doubler);

    // 10 names no handler and goes to the inbox itself. A null handler means the preferred one,
    // which makes 40 of 20. The handler for 30 is gone before the looper runs, so that is dropped,
    // and the invoker's 40 becomes 80.
    inbox->PostMessage(10);
    inbox->PostMessage(20, nullptr);
    inbox->PostMessage(30, leaver.get());
    BInvoker(new BMessage(40), &doubler).Invoke();
    leaver.reset();
    inbox->Run();
    EXPECT_EQ(Commands(inbox->Await(3)), (Codes{10, 40, 80}));
    inbox->Quit();
    EXPECT_EQ(doubler.Looper(), nullptr);
}

TEST(BLooper, RepliesReachAWaitingSenderOrItsReplyHandler) {
    auto* server = new Inbox;
    auto* client = new Inbox;
    server->action = [](BMessage* message) {
        if (message->what != 'mute')
            message->SendReply(message->what + 1);
    };
    const BMessenger messenger(server);
    const BMessage request(1);
    const BMessage ignored('mute');
    BMessage reply;
    EXPECT_EQ(messenger.SendMessage(&request, &reply, kShort, kShort), B_TIMED_OUT);
    server->Run();
    client->Run();
    EXPECT_EQ(messenger.SendMessage(&request, &reply), B_OK);
    EXPECT_EQ(reply.what, 2u);
    // A request that is handled without a reply must not leave its sender waiting: it ends with
    // B_NO_REPLY.
    EXPECT_NE(messenger.SendMessage(&ignored, &reply), B_OK);
    EXPECT_EQ(reply.what, B_NO_REPLY);
    messenger.SendMessage(7, client);
    EXPECT_EQ(Commands(client->Await(1)), Codes{8});
    server->Quit();
    client->Quit();
}

TEST(BLooper, TimersFireInOrderAndThePulseWaitsAFullInterval) {
    auto* inbox = new Inbox;
    const bigtime_t start = system_time();
    int pulses = 0;
    inbox->action = [&](BMessage* message) {
        EXPECT_GE(system_time(), start + kShort);
        // Pulses are due at 40 and 80 ms. The second one stops them and starts a timer of 100 ms;
        // if they went on, two more would come before the 3.
        if (message->what == B_PULSE && ++pulses == 2) {
            inbox->SetPulseRate(0);
            inbox->StartTimer(BMessage(3), nullptr, 5 * kShort);
        }
    };
    // Due at once but stopped before the looper runs, so code 1 must not arrive.
    inbox->StopTimer(inbox->StartTimer(BMessage(1), nullptr, 0));
    inbox->StartTimer(BMessage(2), nullptr, kShort);
    inbox->SetPulseRate(2 * kShort);
    inbox->Run();
    EXPECT_EQ(Commands(inbox->Await(4)), (Codes{2, B_PULSE, B_PULSE, 3}));
    inbox->Quit();
}

TEST(BLooper, IsNotQuietWhileWorkPassesBetweenLoopers) {
    auto* one = new Inbox;
    auto* other = new Inbox;
    std::atomic<int> left = 2000;
    std::binary_semaphore user(0);
    // The message is passed on before this handler ends, so there is work in one looper or the
    // other even when a queue is empty.
    one->action = [&](BMessage*) { other->PostMessage(1); };
    other->action = [&](BMessage*) {
        if (--left > 0) {
            one->PostMessage(1);
            return;
        }
        // Marks the wait as one that counts as quiet, though the handler has not returned.
        const WaitScope waiting;
        user.acquire();
    };
    one->Run();
    other->Run();
    one->PostMessage(1);
    EXPECT_TRUE(BLooper::WaitUntilAllQuiet(kLong));
    EXPECT_EQ(left, 0);
    user.release();
    one->Quit();
    other->Quit();
}

TEST(BApplication, LaunchesBeforeItsQueueAndQuitsOnlyWhenEveryWindowAgrees) {
    struct Window : BLooper {
        Window() { BApplication::RegisterWindow(AsWindow(), this); }
        ~Window() override { BApplication::UnregisterWindow(AsWindow()); }
        BWindow* AsWindow() { return reinterpret_cast<BWindow*>(this); }
        // Refuses the first time and agrees from then on.
        bool QuitRequested() override { return std::exchange(willing, true); }
        bool willing = false;
    };
    struct Application : BApplication {
        Application() : BApplication("application/x-test") {}
        void ReadyToRun() override { log += IsLaunching() ? "ready " : "late "; }
        void MessageReceived(BMessage*) override {
            log += IsLaunching() ? "early " : std::to_string(CountWindows()) + " ";
        }
        std::string log;
    } application;

    (new Window)->Run();
    // The first quit request is refused, so the 1 after it is handled; the second ends the
    // application with the last 1 left over. The log shows the number of windows, which is 1 too,
    // not the code.
    for (const uint32 command : {1u, B_QUIT_REQUESTED, 1u, B_QUIT_REQUESTED, 1u})
        application.PostMessage(command);
    application.Run();
    EXPECT_EQ(application.log, "ready 1 1 ");
    EXPECT_EQ(BApplication::CountWindows(), 0);
}

TEST(BApplication, ExitRunsNoDestructorsUnderLiveLoopers) {
    const auto exitWithLooper = [] {
        (new BLooper)->Run();
        // This handler would abort the process, so ending with code 3 shows that it did not run.
        std::atexit([] { std::abort(); });
        std::exit(3);
    };
    EXPECT_EXIT(exitWithLooper(), testing::ExitedWithCode(3), "");
}

} // namespace
