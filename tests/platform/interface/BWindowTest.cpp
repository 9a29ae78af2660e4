/*
 * Checks showing and hiding, size limits, placement on the screen, activation, modal windows,
 * pulses and the clipboard. Windows run on threads of their own, so tests make changes through
 * Change, wait for quiet or poll before they look at the outcome. Hooks write to locals by
 * reference. These are declared before the window that uses them is shown and so outlive its
 * owner.
 */
#include "Probe.h"

#include "platform/interface/BBitmap.h"
#include "platform/interface/BClipboard.h"
#include "platform/interface/BScreen.h"
#include "platform/interface/UserWait.h"

using namespace driver;

TEST(BWindow, StartsHiddenCountsHidesAndTakesChangesWhileHidden) {
    Journal journal;
    auto* window = new ProbeWindow(journal, {100, 100, 199, 199}, "window");
    Probe* page = window->Fill();
    window->Run();
    EXPECT_EQ(FindWindow("window"), nullptr);
    // The window is hidden already, so this adds a second hide. The first Show takes one away and
    // leaves it hidden, and the second brings it up.
    window->Hide();
    const auto owned = Show(window);
    EXPECT_TRUE(window->IsHidden());

    Change(window, [&] { page->SetViewColor(kRed); });
    window->SetTitle("Title");
    window->Show();
    EXPECT_EQ(FindWindow("Title"), window);
    // A new title changes what the window is found by, but not its name as a handler.
    EXPECT_STREQ(window->Name(), "window");

    BBitmap* copy = nullptr;
    // The window begins at 100/100, so pixel 0/0 of the copy lies just outside it and pixel 1/1 is
    // its first corner.
    const BRect corner(99, 99, 101, 101);
    ASSERT_EQ(BScreen().GetBitmap(&copy, false, &corner), B_OK);
    EXPECT_NE(copy->ColorAt(0, 0), kRed);
    EXPECT_EQ(copy->ColorAt(1, 1), kRed);
    // GetBitmap made this bitmap for the caller, who has to delete it.
    delete copy;
}

TEST(BWindow, SizeLimitsBindResizingAndZoom) {
    Journal journal;
    const auto window = Show(new ProbeWindow(journal, {100, 100, 200, 200}, "window"));
    const Probe* page = window->Fill();
    // The order is least and greatest width, then least and greatest height. A width of 100 is
    // raised to 150, while the height of 100 already fits.
    window->SetSizeLimits(150, 150, 100, 200);
    const BRect frame(100, 100, 250, 200);
    EXPECT_EQ(window->Frame(), frame);
    window->Zoom();
    // Zooming takes the greatest size allowed, 150 by 200, and zooming again goes back.
    EXPECT_EQ(page->Frame(), BRect(0, 0, 150, 200));
    window->Zoom();
    window->ResizeTo(10, 10);
    EXPECT_EQ(window->Frame(), frame);
}

// The offscreen screen is 1600 by 1000, and has no window manager to frame windows.
TEST(BWindow, ShownWindowsStayInsideTheWorkAreaAndTheirPanesShareWhatIsLeft) {
    const BRect room(0, 0, 1599, 999);
    Journal journal;
    const auto window = Show(new ProbeWindow(journal, {100, 196, 699, 695}, "window"));
    Probe* page = window->Fill();
    Probe* list = nullptr;
    Probe* bar = nullptr;
    Change(window.get(), [&] {
        list = page->Add({0, 0, 599, 449}, "list", B_FOLLOW_ALL);
        bar = page->Add({0, 450, 599, 499}, "bar", B_FOLLOW_LEFT_RIGHT | B_FOLLOW_BOTTOM);
    });

    // The least height of 1100 is more than the 1000 rows of the screen, and the screen wins.
    window->SetSizeLimits(300, 5000, 1100, 5000);
    EXPECT_EQ(window->Frame(), BRect(100, 0, 699, 999)) << "moved up and cut to the room";
    Inspect(window.get(), [&] {
        // The window grew by 500 rows, from 499 to 999 in height. The bar moves down by that much,
        // from 450 to 950, and the list above it takes up the gain.
        EXPECT_EQ(bar->Frame(), BRect(0, 950, 599, 999));
        EXPECT_EQ(list->Frame(), BRect(0, 0, 599, 949));
    });
    window->ResizeTo(2000, 2000);
    EXPECT_EQ(window->Frame(), room);
    window->Zoom();
    EXPECT_EQ(window->Frame(), room);

    // A hidden window may be as large as a page, until it is shown.
    auto* opened = new ProbeWindow(journal, {1500, 900, 1799, 1099}, "opened");
    opened->Run();
    opened->ResizeTo(2999, 199);
    EXPECT_EQ(opened->Frame().Width(), 2999);
    opened->ResizeTo(299, 199);
    const auto shown = Show(opened);
    // The window is 299 by 199 between its edges, so to end at 1599/999 it must start at 1300/800.
    EXPECT_EQ(shown->Frame(), BRect(1300, 800, 1599, 999));
    const auto list2 =
        Show(new ProbeWindow(journal, {1550, 950, 1649, 1049}, "list", B_BORDERED_WINDOW));
    EXPECT_EQ(list2->Frame(), BRect(1500, 900, 1599, 999)) << "a border of its own";
}

TEST(BWindow, TipsTakeNoActivationButPopUpListsDo) {
    Journal journal;
    const auto main = Show(new ProbeWindow(journal, {100, 100, 299, 299}, "main"));
    const auto tip = Show(
        new ProbeWindow(journal, {110, 110, 150, 130}, "tip", B_BORDERED_WINDOW, B_AVOID_FOCUS));
    tip->Activate();
    // The point lies inside the tip. The only activation recorded is that of the main window when
    // it was shown.
    Click(Spot({120, 120}));
    EXPECT_EQ(journal.Take(), "main on");

    const auto list =
        Show(new ProbeWindow(journal, {200, 200, 250, 250}, "list", B_BORDERED_WINDOW));
    EXPECT_TRUE(list->IsActive() && !main->IsActive());
    // This point belongs to the main window alone, as the list covers 200 to 250.
    Click(Spot({290, 110}));
    EXPECT_TRUE(main->IsActive() && !list->IsActive());
    Change(main.get(), [&] { main->Hide(); });
    // Of the two windows left, the tip refuses the focus, so the list gets it.
    EXPECT_TRUE(list->IsActive());
}

TEST(BWindow, AModalWindowHoldsTheOthersBack) {
    Journal journal;
    const auto main = Show(new ProbeWindow(journal, {100, 100, 299, 299}, "main"));
    Probe* page = main->Fill();
    page->onMouseDown = [&](auto) { journal.Add("click"); };
    auto modal = Show(new ProbeWindow(journal, {400, 100, 499, 199}, "modal", B_MODAL_WINDOW));
    // Drops the activations recorded while the windows opened.
    journal.Take();

    Click(page);
    ClickCloseBox(main.get());
    EXPECT_EQ(journal.Take(), "");
    ClickCloseBox(modal.get());
    Click(page);
    // The close box of the main window did nothing while the modal one was open, or there would be
    // no page left to click.
    EXPECT_EQ(journal.Take(), "main on, click");
}

TEST(BWindow, IsRedrawnWhileItsThreadWaitsForTheUser) {
    UserWait wait;
    int32 answer = 0;
    auto* page = new Probe({0, 0, 99, 99});
    page->onMouseUp = [&](auto) {
        page->SetViewColor(kGreen);
        page->Invalidate();
        // This blocks the window's own thread inside a hook. The new colour must reach the screen
        // before Finish lets it go on.
        answer = wait.Wait();
    };
    const auto window = ShowInWindow(page);
    Click(page);
    EXPECT_EQ(ColorAt(page), kGreen);
    wait.Finish(2);
    // The answer is written by the window's thread, so it is read only once that has come to rest.
    WaitForQuiet();
    EXPECT_EQ(answer, 2);
}

TEST(BWindow, PulsesTheViewsThatAsk) {
    std::atomic<int> asked = 0;
    auto* page = new Probe({0, 0, 99, 99}, "page", B_FOLLOW_NONE, B_PULSE_NEEDED);
    page->onPulse = [&] { ++asked; };
    // The child does not ask for pulses, so a single one given to it fails the test.
    page->Add({0, 0, 9, 9}, "child")->onPulse = [] { ADD_FAILURE(); };
    const auto window = ShowInWindow(page);
    window->SetPulseRate(5'000);
    // More than one pulse shows that they repeat.
    EXPECT_TRUE(WaitUntil([&] { return asked > 1; }));
}

TEST(BClipboard, KeepsCommittedTextOnly) {
    const auto copy = [](std::string_view text, bool commit) {
        be_clipboard->Lock();
        be_clipboard->Clear();
        be_clipboard->Data()->AddData("text/plain", B_MIME_TYPE, text.data(), std::ssize(text));
        if (commit)
            be_clipboard->Commit();
        be_clipboard->Unlock();
    };
    copy("Zoë\nÅberg", true);
    // This clears the clipboard and adds text but never commits, so the text before it must still
    // be found.
    copy("abandoned", false);

    be_clipboard->Lock();
    const void* data = nullptr;
    ssize_t size = 0;
    be_clipboard->Data()->FindData("text/plain", B_MIME_TYPE, &data, &size);
    // The text was added without a closing zero, so its size is needed, and it is copied while the
    // clipboard is still locked.
    EXPECT_EQ(std::string(static_cast<const char*>(data), size), "Zoë\nÅberg");
    be_clipboard->Unlock();
}
