/*
 * Checks helpers that work in the background: a mouse watcher, a publisher that notifies views,
 * and an animated cursor. A listening view turns the commands it gets into a string of letters, so
 * that the order of events can be compared as text. Since the commands arrive on the window's
 * thread, the tests read the letters through Inspect and poll until the expected one comes.
 */
#include "support/driver/Driver.h"
#include "support/driver/RunningApplication.h"
#include "toolkit/shell/AnimateCursor.h"
#include "toolkit/shell/LibPrefPublisher.h"
#include "toolkit/shell/LibWatchMouse.h"

#include <gtest/gtest.h>

namespace {

/// Notes the last letter of each command that it gets.
class Listener : public BView {
public:
    Listener() : BView(BRect(0, 0, 99, 99), "listener", 0, 0) {}

    void MessageReceived(BMessage* message) override {
        m_letters += static_cast<char>(message->what);
    }

    void Watch() { m_watcher.Go("watch", new BMessenger(this)); }

    std::string Letters() {
        std::string letters;
        driver::Inspect(Window(), [&] { letters = m_letters; });
        return letters;
    }

    bool Hears(char letter) {
        return driver::WaitUntil([&] { return Letters().ends_with(letter); });
    }

private:
    LibWatchMouse m_watcher{B_MOUSE_UP};
    std::string m_letters;
};

TEST(LibWatchMouse, ReportsMovesPressesAndTheRelease) {
    auto* view = new Listener;
    const auto window = driver::ShowInWindow(view);
    driver::PressMouse(view);
    view->Watch();
    // The first poll only takes note of the position, and there is no telling when it comes.
    float step = 0;
    ASSERT_TRUE(driver::WaitUntil([&] {
        // Each try goes one pixel further, because going to the same point again would be no move.
        driver::MoveMouse({view, BPoint(++step, 10)});
        return !view->Letters().empty();
    }));
    driver::PressMouse(view, B_PRIMARY_MOUSE_BUTTON | B_SECONDARY_MOUSE_BUTTON);
    ASSERT_TRUE(view->Hears('n'));
    driver::ReleaseMouse();
    ASSERT_TRUE(view->Hears('C'));
    // Moves give v, the added button gives n, and the release gives p and C. The number of moves
    // is left open.
    EXPECT_TRUE(view->Letters().starts_with('v') && view->Letters().ends_with("npC"));
}

TEST(LibWatchMouse, ReportsAReleaseThatCameBeforeItsFirstPoll) {
    auto* view = new Listener;
    const auto window = driver::ShowInWindow(view);
    driver::Click(view);
    view->Watch();
    ASSERT_TRUE(view->Hears('C'));
    EXPECT_EQ(view->Letters(), "pC");
}

TEST(LibWatchMouse, CanBeStoppedWhileItWaitsForTheWindow) {
    auto* view = new Listener;
    const auto window = driver::ShowInWindow(view);
    driver::PressMouse(view);
    driver::Change(window.get(), [&] {
        view->Watch();
        // The window is held here, so the first watcher gets stuck waiting for it. The second
        // Watch has to stop it without waiting for that lock, or neither would go on.
        snooze(20'000);
        view->Watch();
    });
    driver::ReleaseMouse();
    ASSERT_TRUE(view->Hears('C'));
    EXPECT_EQ(view->Letters(), "pC");
}

TEST(LibPrefPublisher, SkipsTheSenderAndViewsThatDoNotShow) {
    auto* parent = new Listener;
    Listener* children[] = {new Listener, new Listener, new Listener};
    LibPrefPublisher publisher;
    publisher.AddSubscriber(parent)->code = 'x';
    for (Listener* child : children) {
        parent->AddChild(child);
        publisher.AddSubscriber(child)->code = 'x';
    }
    children[1]->Hide();
    const auto window = driver::ShowInWindow(parent);
    driver::Change(window.get(), [&] { publisher.Notify(children[0]); });
    // The sender and the hidden child get nothing, and neither does their parent, though it
    // subscribed too.
    EXPECT_EQ(parent->Letters() + children[0]->Letters() + children[1]->Letters(), "");
    EXPECT_EQ(children[2]->Letters(), "x");
}

TEST(AnimateCursor, CyclesThroughItsImagesAndLeavesTheUsualCursor) {
    struct Display : CursorDisplay {
        void SetCursor(const void* cursor) override {
            const std::lock_guard guard(lock);
            // The usual cursor is told apart by its address before byte 67, the last of a test
            // image, is read as its digit.
            shown += cursor == B_HAND_CURSOR ? '.' : static_cast<const char*>(cursor)[67];
        }
        void SetCursorHidden(bool) override {}
        void ObscureCursor() override {}

        std::mutex lock;
        std::string shown;
    } display;
    const driver::RunningApplication application;
    BApplication::SetCursorDisplay(&display);
    {
        AnimateCursor cursor("busy", 3);
        // With three images, -1 and 3 are out of range and 1 is never set, so the cycle is just 0,
        // 2, 0, 2.
        for (const int32 index : {-1, 0, 2, 3}) {
            uchar image[68] = {};
            image[67] = '0' + index;
            // The array ends with each pass, so these bytes can be shown later only if SetCursor
            // copies them.
            cursor.SetCursor(index, image);
        }
        cursor.Run(0.001F);
        EXPECT_TRUE(driver::WaitUntil([&] {
            const std::lock_guard guard(display.lock);
            return display.shown.size() >= 4;
        }));
    }
    // The inner scope has ended the animation, which put the usual cursor back as the final dot.
    // The display is detached before it goes out of scope.
    BApplication::SetCursorDisplay(nullptr);
    EXPECT_TRUE(display.shown.starts_with("0202") && display.shown.ends_with('.')) << display.shown;
}

} // namespace
