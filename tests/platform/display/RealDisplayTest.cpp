/*
 * Runs windows on a real X desktop and checks them from outside with tools such as xdotool, xprop
 * and xwininfo. Input is made by those tools, passes through the window manager and ends in a
 * journal or in the window's state, which the tests poll because both change on other threads.
 * Each desktop test starts the desktop before the application, and the two scaled ones also set
 * the resolution in between. Positions in the program are in units, while the tools report dots,
 * which differ once the desktop is scaled.
 */
#include "platform/interface/Probe.h"

#include "platform/display/Desktop.h"
#include "platform/display/DisplayThread.h"
#include "platform/interface/InputGrab.h"
#include "support/RealDesktop.h"
#include "support/TestPaths.h"
#include "support/driver/RunningApplication.h"

using namespace driver;

TEST(DisplayDeathTest, WithoutADisplayTheProgramSaysSoAndFails) {
    // The pattern allows exactly one line on stderr, so further messages around the error would
    // fail the test too.
    EXPECT_EXIT(
        {
            unsetenv("QT_QPA_PLATFORM");
            DisplayThread::Start();
        },
        testing::ExitedWithCode(1), "^[^\n]*cannot open the display[^\n]*\n$");
}

TEST(RealDisplay, AWindowWorksUnderAWindowManager) {
    ASSERT_TRUE(StartDesktop());
    Journal journal;
    const RunningApplication application;
    // Performs the actions, then gathers journal entries until there is at least as much text as
    // expected. Input arrives piecemeal, so one look would not do. Surplus text that came along
    // fails the comparison, and missing text runs into the limit of WaitUntil.
    const auto after = [&](const std::string& actions, const std::string& expected) {
        if (!actions.empty())
            Output("xdotool " + actions);
        std::string seen;
        EXPECT_TRUE(WaitUntil([&] {
            if (const std::string more = journal.Take(); !more.empty())
                seen += (seen.empty() ? "" : ", ") + more;
            return seen.size() >= expected.size();
        })) << actions;
        EXPECT_EQ(seen, expected) << actions;
    };

    auto* window = new ProbeWindow(journal, {200, 150, 499, 349}, "Zoë");
    // Limits and frames count from 0 with both edges included, so a limit of 599 by 399 appears to
    // the window manager as 600 by 400.
    window->SetSizeLimits(99, 599, 99, 399);
    window->AddShortcut('N', 0, new BMessage(8), window);
    Probe* page = window->Fill();
    page->SetViewColor(kGreen);
    page->MakeFocus();
    page->onKeyDown = [&](const std::string& bytes) { journal.Add(bytes); };
    page->onMouseDown = [&](BPoint where) {
        uint32 buttons = window->CurrentMessage()->FindInt32("buttons");
        journal.Add("down " + Text(where));
        if (buttons == B_SECONDARY_MOUSE_BUTTON) {
            InputGrab grab;
            DisplayThread::Call([] {});
            // Written only once the grab exists and a call to the display thread has returned. The
            // test waits for this word before it clicks again, so that click meets the grab.
            journal.Add("grabbing");
            while (grab.Next().what != B_MOUSE_DOWN) {
            }
            journal.Add("dismissed");
            return;
        }
        page->BeginRectTracking({0, 0, 50, 50});
        // Follows the mouse by asking every 2 ms until no button is down, which leaves the place
        // of the release in where.
        for (; buttons != 0; snooze(2'000))
            page->GetMouse(&where, &buttons);
        journal.Add("up " + Text(where));
    };
    const auto owned = Show(window);
    after("", "Zoë on");
    const std::string id = Output("xdotool getactivewindow");
    EXPECT_EQ(Output("xdotool getwindowname " + id), "Zoë");
    EXPECT_TRUE(Prints("xprop -id " + id, "maximum size: 600 by 400"));
    EXPECT_TRUE(Prints("xprop -id " + id + " -f _NET_WM_ICON 32c _NET_WM_ICON", "= 16, 16"));
    EXPECT_TRUE(WaitUntil([&] { return ColorAt(page) == kGreen; }));

    // The window's corner is at 200/150, so 210/170 on the screen is 10/20 in the page. The
    // release at 900/700 lies outside the window, but is still reported, as 700/550.
    after("mousemove 210 170 mousedown 1", "down 10/20");
    after("mousemove 900 700 mouseup 1", "up 700/550");
    after("mousemove 210 170 click 3", "down 10/20, grabbing");
    after("mousemove 900 700 click 1", "dismissed");
    after("key a shift+b ctrl+n", "a, B, command 8");

    const auto tip = Show(
        new ProbeWindow(journal, {600, 100, 650, 130}, "tip", B_BORDERED_WINDOW, B_AVOID_FOCUS));
    // The tip was shown with B_AVOID_FOCUS, so typing still goes to the page.
    after("key c", "c");
    const auto list =
        Show(new ProbeWindow(journal, {600, 200, 699, 299}, "list", B_BORDERED_WINDOW));
    // Without that flag the borderless list takes over, and hiding it has to give the focus back
    // to the first window.
    EXPECT_TRUE(WaitUntil([&] { return list->IsActive() && !window->IsActive(); }));
    EXPECT_EQ(list->Frame(), BRect(600, 200, 699, 299));
    list->Hide();
    EXPECT_TRUE(WaitUntil([&] { return window->IsActive(); }));
    EXPECT_TRUE(Prints("xdotool getwindowfocus 2>&1", id));
    Output("xdotool key ctrl+n");
    EXPECT_TRUE(WaitUntil([&] { return journal.Take().find("command 8") != std::string::npos; }));

    // 400 by 300 dots from 200/150 end at 599/449, since the last column and row belong to the
    // frame.
    Output("xdotool windowsize " + id + " 400 300");
    EXPECT_TRUE(WaitUntil([&] { return window->Frame() == BRect(200, 150, 599, 449); }));
    Inspect(window, [&] { EXPECT_EQ(page->Frame(), BRect(0, 0, 399, 299)); });
    window->MoveTo(50, 60);
    EXPECT_TRUE(Prints("xwininfo -id " + id, "+50+60 "));

    window->Hide();
    EXPECT_TRUE(Prints("xwininfo -id " + id, "IsUnMapped"));
    window->Show();
    EXPECT_TRUE(Prints("xdotool getactivewindow 2>&1", id));
    EXPECT_TRUE(Prints("xwininfo -id " + id, "+50+60 "));

    // With the old limit of 600 the window could not fill the screen. The double click then lands
    // at y 50, in the title bar above the window's top at 60.
    window->SetSizeLimits(99, 9999, 99, 9999);
    EXPECT_TRUE(Prints("xprop -id " + id, "maximum size: 10000 by"));
    Output("xdotool mousemove 200 50 click --repeat 2 --delay 20 1");
    const auto fillsTheScreen = [&] { return window->Frame().Width() > 900; };
    EXPECT_TRUE(WaitUntil(fillsTheScreen));
    window->ResizeTo(300, 200);
    EXPECT_TRUE(WaitUntil(fillsTheScreen)) << "a maximised window stays so";

    Output("xdotool key alt+F4");
    // The window manager asks for the close, and the window has to be gone although the test still
    // holds its owner.
    EXPECT_TRUE(WaitUntil([&] { return !owned.get_deleter().window.IsValid(); }));
}

TEST(RealDisplay, TheWindowManagerIsToldWhatTheWindowAllows) {
    ASSERT_TRUE(StartDesktop());
    Journal journal;
    const RunningApplication application;
    // The functions in the window's hints for a window manager: 0x10 maximise, 0x20 close.
    const struct {
        uint32 flags;
        const char* functions;
    } kCases[] = {
        {0, "0x3e"},
        {B_NOT_CLOSABLE, "0x1e"},
        {B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE, "0x26"},
        {B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_RESIZABLE, "0xe"},
    };
    for (const auto& [flags, functions] : kCases) {
        const auto window =
            Show(new ProbeWindow(journal, {100, 100, 299, 199}, "hints", B_TITLED_WINDOW, flags));
        EXPECT_TRUE(WaitUntil([&] { return window->IsActive(); }));
        const std::string id = Output("xdotool getactivewindow");
        // The second field of the property holds the functions. The spaces are stripped so that
        // the text can be compared whole.
        EXPECT_EQ(Output("xprop -id " + id + " _MOTIF_WM_HINTS | cut -d, -f2 | tr -d ' '"),
                  functions)
            << flags;
        // Only the window that began without restrictions goes on to have its flags changed while
        // it is on the screen.
        if (flags != 0)
            continue;
        Change(window.get(), [&] { window->SetFlags(B_NOT_CLOSABLE | B_NOT_ZOOMABLE); });
        EXPECT_TRUE(Prints("xprop -id " + id + " _MOTIF_WM_HINTS", "= 0x3, 0xe,")) << "while shown";
    }
}

TEST(RealDisplay, FollowsTheScaleOfTheDesktop) {
    ASSERT_TRUE(StartDesktop());
    // What a desktop's large-text setting writes for its programs.
    Output("xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi:\t192\n'");
    Journal journal;
    const RunningApplication application;
    auto* window = new ProbeWindow(journal, {100, 100, 299, 199}, "scaled");
    Probe* page = window->Fill();
    Probe* corner = page->Add({150, 50, 199, 99}, "corner");
    page->SetViewColor(kGreen);
    corner->SetViewColor(kBlue);
    const auto owned = Show(window);
    EXPECT_TRUE(WaitUntil([&] { return window->IsActive(); }));

    // 192 dots per inch over the usual 96 give 2. The screen of 1024 by 768 dots is then 512 by
    // 384 units, and the window of 200 by 100 units takes 400 by 200 dots, in the saved picture
    // too.
    EXPECT_EQ(Desktop::Scale(), 2);
    EXPECT_EQ(Desktop::ScreenFrame(), BRect(0, 0, 511, 383));
    EXPECT_TRUE(Prints("xwininfo -id " + Output("xdotool getactivewindow"), "Width: 400"));
    EXPECT_EQ(ColorAt(page), kGreen);
    EXPECT_EQ(ColorAt(corner), kBlue);
    const std::string picture = HomePath("scaled.png");
    SavePng(window, picture);
    EXPECT_TRUE(Prints("file " + picture, "400 x 200"));
}

TEST(RealDisplay, AWindowTooLargeForTheScreenIsFittedWithItsFrame) {
    ASSERT_TRUE(StartDesktop());
    Output("xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER 'Xft.dpi:\t192\n'");
    Journal journal;
    const RunningApplication application;
    auto* window = new ProbeWindow(journal, {100, 98, 399, 297}, "tall");
    // Sits at the bottom edge of the page and follows it, so it shows whether the layout went
    // along when the window was fitted.
    Probe* bar = window->Fill()->Add({0, 150, 299, 199}, "bar", B_FOLLOW_BOTTOM);
    const auto owned = Show(window);
    EXPECT_TRUE(WaitUntil([&] { return window->IsActive(); }));
    const std::string id = Output("xdotool getactivewindow");

    // Taller than the screen's 384 once the title bar is counted, and the window manager must not
    // grow it back to its limit.
    window->SetSizeLimits(200, 9999, 380, 9999);
    // Prints 1 when the window and its frame, in dots, lie on the screen.
    const std::string fits =
        "eval $(xwininfo -id " + id +
        R"( | sed -nE 's/.*upper-left Y: *(.*)/y=\1/p; s/.*Height: *(.*)/h=\1/p'); )" +
        "set -- $(xprop -id " + id + R"( _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'); )" +
        R"(echo fits $(($3 > 0 && y - $3 >= 0 && y + h + $4 <= 768)))";
    // _NET_FRAME_EXTENTS lists left, right, top and bottom, so $3 is the height of the title bar
    // and $4 the lower border. Asking for $3 above 0 makes sure that the window has its frame by
    // then.
    EXPECT_TRUE(Prints(fits, "fits 1")) << Output(fits);
    // The screen wins over the lower limit: 380 units and a title bar do not fit into 384, so the
    // window ends up shorter than its own minimum.
    EXPECT_LT(window->Frame().Height(), 380);
    Inspect(window, [&] { EXPECT_EQ(bar->Frame().bottom, window->Bounds().bottom); });
}

TEST(RealDisplay, AWindowThatOpensOverAnotherShowsItsFirstFrame) {
    ASSERT_TRUE(StartDesktop());
    Journal journal;
    const RunningApplication application;
    auto* below = new ProbeWindow(journal, {100, 100, 599, 499}, "below");
    below->Fill()->SetViewColor(kGreen);
    const auto first = Show(below);
    EXPECT_TRUE(WaitUntil([&] { return below->IsActive(); }));
    // Opened at once and wholly over the first, as a window that the program opens at the start.
    auto* above = new ProbeWindow(journal, {250, 200, 449, 349}, "above");
    Probe* page = above->Fill();
    page->SetViewColor(kBlue);
    const auto second = Show(above);
    EXPECT_TRUE(WaitUntil([&] { return ColorAt(page) == kBlue; }))
        << "without a move or any other change";
    // 150/150 lies inside the lower window but left of and above the upper one, which starts at
    // 250/200, so the lower window has to remain visible there.
    EXPECT_EQ(ColorAt(Spot(BPoint(150, 150))), kGreen);
}
