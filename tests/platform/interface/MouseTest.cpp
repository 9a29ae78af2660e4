/*
 * Moves a simulated pointer over two views side by side and checks which of them hears of moves,
 * presses, drags and drops. Tests fill in the hooks of the views, the hooks write to the journal,
 * and one Take compares the whole course of events. Several MouseDown hooks do not return until
 * the button is up, so polling, dragging and grabbing take place inside them.
 */
#include "Probe.h"

#include "platform/interface/InputGrab.h"
#include "platform/storage/entry_ref.h"

#include <thread>

using namespace driver;

// The journal is declared before the window, so it is destroyed after it and late hooks can still
// write to it.
class Mouse : public testing::Test {
protected:
    void NoteTransits(Probe* view) {
        view->onMouseMoved = [this, view](uint32 transit, const BMessage* dragged) {
            // The transit code is the index, so the names must stay in the order of the codes:
            // entered 0, inside 1, exited 2, outside 3.
            constexpr const char* kNames[] = {" entered", " inside", " exited", " outside"};
            journal.Add(std::string(view->Name()) + kNames[transit] + (dragged ? " dragging" : ""));
        };
    }

    /// Returns where the button was released.
    BPoint Track(BView* view) {
        BPoint where;
        // Starting with 1 gets the loop going. The poll that finds no button down is the last, so
        // its position is that of the release. The pause between polls is 2 milliseconds.
        for (uint32 buttons = 1; buttons != 0; snooze(2'000))
            view->GetMouse(&where, &buttons);
        return where;
    }

    Journal journal;
    Probe* page = new Probe({0, 0, 199, 99}, "page");
    Probe* left = page->Add({0, 0, 99, 99}, "left");
    Probe* right = page->Add({100, 0, 199, 99}, "right");
    OwnedWindow<> window = ShowInWindow(page);
};

TEST_F(Mouse, MovesGoToTheViewUnderThePointerUnlessOneAskedForAll) {
    NoteTransits(left);
    NoteTransits(right);
    MoveMouse(left);
    MoveMouse(right);
    MoveMouse({right, {1, 1}});
    EXPECT_EQ(journal.Take(), "left entered, left exited, right entered, right inside");
    EXPECT_EQ(window->LastMouseMovedView(), right);

    // With the event mask set during the press, right goes on hearing of moves beyond its frame,
    // and left hears nothing although the pointer is over it. The point 500/7 is far outside
    // right, which is 100 wide, and the release is still reported there.
    right->onMouseDown = [&](auto) { right->SetMouseEventMask(B_POINTER_EVENTS); };
    right->onMouseUp = [&](BPoint where) { journal.Add("up " + Text(where)); };
    PressMouse({right, {1, 1}});
    MoveMouse(left);
    MoveMouse({right, {500, 7}});
    ReleaseMouse();
    EXPECT_EQ(journal.Take(), "right exited, right outside, up 500/7");
}

TEST_F(Mouse, PollingFollowsThePointerOutsideAndSeesEveryRelease) {
    right->onMouseDown = [&](auto) {
        const int32 clicks = window->CurrentMessage()->FindInt32("clicks");
        journal.Add(std::to_string(clicks) + " to " + Text(Track(right)));
    };
    // The double click gives two presses with click counts 1 and 2. Polling must see the release
    // between them, or the first Track would run on into the second press.
    Drag(right, {right, {400, -50}});
    DoubleClick({right, {3, 4}});
    EXPECT_EQ(journal.Take(), "1 to 400/-50, 1 to 3/4, 2 to 3/4");

    right->onMouseDown = [&](auto) {
        window->Hide();
        journal.Add(Text(Track(right)));
    };
    // No release follows. Track ends because polling reports the button as up once the window is
    // hidden.
    PressMouse({right, {5, 6}});
    EXPECT_EQ(journal.Take(), "5/6");
}

TEST_F(Mouse, AnotherThreadMayPoll) {
    PressMouse(left);
    std::thread watcher([&] {
        BPoint where;
        for (uint32 buttons = 1; buttons != 0; snooze(2'000)) {
            // The lock is held for one poll and is free during the pause, so the window can take
            // in the move and the release meanwhile.
            window->Lock();
            left->GetMouse(&where, &buttons, false);
            window->Unlock();
        }
        journal.Add(Text(where));
    });
    MoveMouse({left, {-20, 300}});
    ReleaseMouse();
    // The position is noted after the loop, so the journal may be read only once the thread has
    // ended.
    watcher.join();
    EXPECT_EQ(journal.Take(), "-20/300");
}

TEST_F(Mouse, ADragCrossesWindowsAndItsDropClimbsToTheParent) {
    auto* other = new Probe({0, 0, 99, 99}, "other");
    Probe* inner = other->Add({0, 0, 49, 49}, "inner");
    NoteTransits(inner);
    other->onMessage = [&](const BMessage& message) {
        journal.Add(message.FindString("name") +
                    (" at " + Text(message.FindPoint("_drop_point_"))));
        return true;
    };
    const auto otherWindow = ShowInWindow(other, {400, 100});
    left->onMouseDown = [&](auto) {
        BMessage dragged(1);
        dragged.AddString("name", "Ada");
        // Track keeps this hook running until the release, so the whole drag happens before
        // MouseDown returns.
        left->DragMessage(&dragged, left->Bounds());
        Track(left);
    };
    // The inner view has no message hook of its own, so the drop climbs to other. The second
    // window shows its page at 400/100, which puts 10/20 of inner at 410/120 on the screen.
    Drag(left, {inner, {10, 20}});
    EXPECT_EQ(journal.Take(), "inner entered dragging, inner exited dragging, Ada at 410/120");
}

TEST_F(Mouse, FilesAndTextComeInFromTheDesktop) {
    left->onMessage = [&](const BMessage& message) {
        entry_ref ref;
        for (int32 i = 0; message.FindRef("refs", i, &ref) == B_OK; ++i)
            journal.Add(ref.Path());
        const void* text = nullptr;
        ssize_t size = 0;
        // The data comes with its size, so the string is built from both and does not count on a
        // closing null.
        if (message.FindData("text/plain", B_MIME_TYPE, &text, &size) == B_OK)
            journal.Add(std::string(static_cast<const char*>(text), size));
        return true;
    };
    // A space, a "#" and a letter beyond ASCII must come through unchanged, while the slash at the
    // end of "/b/" is dropped.
    DropFiles(left, {"/a/Zoë #1.vcf", "/b/"});
    DropText(left, "some text");
    EXPECT_EQ(journal.Take(), "/a/Zoë #1.vcf, /b, some text");
}

TEST_F(Mouse, AGrabTakesAllInputUntilItEnds) {
    left->onMouseDown = [&](auto) {
        InputGrab grab;
        // The blank first message just gets the loop to its first Next. The key press ends the
        // loop, and leaving the hook destroys the grab, so the click after that reaches right
        // again. Until then even clicks outside the window end up here, with their place on the
        // screen.
        for (BMessage input; input.what != B_KEY_DOWN; input = grab.Next()) {
            if (input.what == B_MOUSE_DOWN)
                journal.Add("grabbed " + Text(input.FindPoint("screen_where")));
        }
    };
    right->onMouseDown = [&](auto) { journal.Add("right"); };
    Click(left);
    Click({right, {0, 0}});
    Click(Spot({900, 900}));
    PressKey(B_ESCAPE);
    Click(right);
    EXPECT_EQ(journal.Take(), "grabbed 200/100, grabbed 900/900, right");
}
