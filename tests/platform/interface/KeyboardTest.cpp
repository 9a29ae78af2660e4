/*
 * Sends key presses to a window with a page of small views and checks who was told of them, and in
 * which order. The fixture makes three views navigable, hides the middle one, and presses Tab once
 * so that a test starts with the focus on "first" and an empty journal. Views note their name and
 * the bytes, while the window notes the commands and function keys that get to it. Once the window
 * is shown, the tests mostly alter views inside Change.
 */
#include "Probe.h"

#include "platform/interface/controls/BButton.h"

using namespace driver;

// The order of the members matters. The window keeps a reference to the journal and the views are
// made from the window, so both come earlier. The owner of the window is declared last and so
// destroyed first, while the journal still exists.
class Keyboard : public testing::Test {
protected:
    Keyboard() {
        for (Probe* view : {first, hidden, last}) {
            view->SetFlags(B_NAVIGABLE);
            view->onKeyDown = [this, view](const std::string& bytes) {
                journal.Add(view->Name() + (" " + bytes));
            };
        }
        hidden->Hide();
        owned = Show(window);
        PressKey(B_TAB);
        journal.Take();
    }

    Journal journal;
    ProbeWindow* window = new ProbeWindow(journal, {100, 100, 299, 299}, "window");
    Probe* page = window->Fill();
    Probe* first = page->Add({0, 0, 99, 19}, "first");
    Probe* hidden = page->Add({0, 20, 99, 39}, "hidden");
    Probe* last = page->Add({0, 40, 99, 59}, "last");
    OwnedWindow<ProbeWindow> owned;
};

TEST_F(Keyboard, TabGoesToTheFocusFirstAndThenRoundTheVisibleViews) {
    // "é" goes to first. The Tab is noted by first and then moves the focus past hidden to last,
    // where "b" lands. The next Tab wraps round to first, Shift+Tab goes back to last, and last
    // gets the Escape.
    Type("é\tb\t");
    PressKey(B_TAB, B_SHIFT_KEY);
    PressKey(B_ESCAPE);
    EXPECT_EQ(journal.Take(), "first é, first \t, last b, last \t, first \t, last \x1b");
}

TEST_F(Keyboard, AnEscapeThatNoViewTakesReachesTheWindow) {
    PressKey(B_ESCAPE);
    // Without an escape message the key ends at the view. With one, the view still sees the key
    // before the window gets command 9, and with no focus at all the command comes alone.
    window->SetEscapeMessage(new BMessage(9));
    PressKey(B_ESCAPE);
    Change(window, [&] { first->MakeFocus(false); });
    PressKey(B_ESCAPE);
    EXPECT_EQ(journal.Take(), "first \x1b, first \x1b, command 9, command 9");
}

TEST_F(Keyboard, CommandTabGoesFromGroupToGroup) {
    Change(window, [&] {
        Probe* box = page->Add({100, 0, 199, 99}, "box");
        // The jump flag makes the box the start of a group. Command+Tab goes from first to boxed,
        // then to after, then back to first, passing over last and also. The plain Tab at the end
        // moves by one view, to last.
        box->SetFlags(B_NAVIGABLE_JUMP);
        for (Probe* view : {box->Add({0, 0, 99, 19}, "boxed"), box->Add({0, 20, 99, 39}, "also"),
                            page->Add({0, 100, 99, 119}, "after")}) {
            view->SetFlags(B_NAVIGABLE);
            view->onKeyDown = [this, view](const std::string&) { journal.Add(view->Name()); };
        }
    });
    for (int times = 0; times < 3; ++times)
        PressKey(B_TAB, B_COMMAND_KEY);
    PressKey(B_TAB);
    EXPECT_EQ(journal.Take(), "first \t, boxed, after, first \t");
    EXPECT_EQ(window->CurrentFocus(), last);
}

TEST_F(Keyboard, EnterPressesTheDefaultButtonUnlessAViewTakesIt) {
    auto* button = new BButton({0, 100, 80, 120}, "ok", "OK", new BMessage(7));
    Change(window, [&] {
        page->AddChild(button);
        window->SetDefaultButton(button);
    });
    Type("\n");
    EXPECT_EQ(journal.Take(), "first \n, command 7");

    // The focus is still on first, so a parent that takes Enter is enough to keep the key from the
    // default button.
    Change(window, [&] { page->takesEnter = true; });
    Type("\n");
    EXPECT_EQ(journal.Take(), "first \n") << "the page never saw it";

    // The view leaves it to the base class, and so to the button.
    Change(window, [&] { first->takesEnter = true; });
    Type("\n");
    EXPECT_EQ(journal.Take(), "first \n, command 7");

    Change(window, [&] {
        page->takesEnter = false;
        button->SetEnabled(false);
    });
    Type("\n");
    // The window must forget a default button that is deleted, as the next Enter would otherwise
    // go to a dead pointer.
    Change(window, [&] { delete button; });
    Type("\n");
    EXPECT_EQ(journal.Take(), "first \n, first \n");
}

TEST_F(Keyboard, HelpAndKeyUpsReachTheWindow) {
    // F1 goes to the window even though first has the focus, and Shift makes no difference. F2
    // goes down to the focused view as \x10, and just its release is noted by the window.
    PressFunctionKey(B_F1_KEY, B_SHIFT_KEY);
    PressFunctionKey(B_F2_KEY);
    EXPECT_EQ(journal.Take(), "F1, F1 up, first \x10, F2 up");
}

TEST_F(Keyboard, CommandKeysAreShortcutsOrEditCommandsAndNeverText) {
    // The shortcut needs Shift as well, so Command+N without it posts nothing and does not arrive
    // as text either. Command+C reaches first as B_COPY, which its hook takes.
    window->AddShortcut('N', B_SHIFT_KEY, new BMessage(8), window);
    Change(window, [&] {
        first->onMessage = [&](const BMessage& message) {
            if (message.what == B_COPY)
                journal.Add("copy");
            return message.what == B_COPY;
        };
    });
    PressKey('N', B_COMMAND_KEY | B_SHIFT_KEY);
    for (const char key : {'n', 'c', 'a'})
        PressKey(key, B_COMMAND_KEY);
    EXPECT_EQ(journal.Take(), "command 8, copy, first a");
}

TEST_F(Keyboard, AKeyTypedAheadWaitsForTheShortcutBeforeIt) {
    window->AddShortcut('N', 0, new BMessage(8), window);
    Change(window, [&] {
        // Posts Command+N and a plain "n" back to back. The command that the first key sets off
        // has to be noted before the second key is delivered as text.
        for (const int32 modifiers : {int32{B_COMMAND_KEY}, 0}) {
            BMessage key(B_KEY_DOWN);
            key.AddString("bytes", "n");
            key.AddInt32("raw_char", 'n');
            key.AddInt32("modifiers", modifiers);
            window->PostMessage(&key);
        }
    });
    EXPECT_EQ(journal.Take(), "command 8, first n");
}

TEST_F(Keyboard, TheFocusedViewMayLeaveInsideItsOwnKeyDown) {
    // Probe::KeyDown goes on to the base class after this hook, so the base class handles the Tab
    // for a view that has already left. The "x" then has no focus to go to and is lost. RemoveSelf
    // hands the view back, so the test deletes it, and the next Tab starts afresh at last.
    Change(window, [&] { first->onKeyDown = [&](auto) { first->RemoveSelf(); }; });
    Type("\tx");
    EXPECT_EQ(window->CurrentFocus(), nullptr);
    delete first;
    Type("\ty");
    EXPECT_EQ(journal.Take(), "last y");
}
