#include "platform/interface/windows/Probe.h"

#include "platform/display/DisplayThread.h"
#include "platform/interface/InputGrab.h"
#include "support/TestPaths.h"
#include "support/driver/RunningApplication.h"

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

using namespace driver;

namespace {

/// The program ends with this process, since Qt cannot outlive its server.
void RunUntilExit(const std::string& command) {
    if (fork() != 0)
        return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execl("/bin/sh", "sh", "-c", ("exec >/dev/null 2>&1; " + command).c_str(), nullptr);
    _exit(127);
}

std::string Output(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(byte);
    pclose(pipe);
    return output.substr(0, output.find_last_not_of('\n') + 1);
}

bool Prints(const std::string& command, const std::string& text) {
    const bigtime_t deadline = DeadlineAfter(kPatience);
    while (Output(command).find(text) == std::string::npos) {
        if (system_time() > deadline)
            return false;
        snooze(20'000);
    }
    return true;
}

void StartDesktop() {
    const std::string numberFile = HomePath("display");
    WriteFile(numberFile, "");
    RunUntilExit("exec Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>" +
                 numberFile);
    ASSERT_TRUE(Prints("wc -l <" + numberFile, "1"));
    setenv("DISPLAY", (":" + Output("cat " + numberFile)).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const std::string readyFile = HomePath("ready");
    RunUntilExit("exec openbox --sm-disable --startup 'touch " + readyFile + "'");
    ASSERT_TRUE(Prints("ls " + HomePath(""), "ready"));
}

} // namespace

TEST(DisplayDeathTest, WithoutADisplayTheProgramSaysSoAndFails) {
    EXPECT_EXIT(
        {
            unsetenv("QT_QPA_PLATFORM");
            DisplayThread::Start();
        },
        testing::ExitedWithCode(1), "^[^\n]*cannot open the display[^\n]*\n$");
}

TEST(RealDisplay, AWindowWorksUnderAWindowManager) {
    ASSERT_NO_FATAL_FAILURE(StartDesktop());
    Journal journal;
    const RunningApplication application;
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
            journal.Add("grabbing");
            while (grab.Next().what != B_MOUSE_DOWN) {
            }
            journal.Add("dismissed");
            return;
        }
        page->BeginRectTracking({0, 0, 50, 50});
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

    after("mousemove 210 170 mousedown 1", "down 10/20");
    after("mousemove 900 700 mouseup 1", "up 700/550");
    after("mousemove 210 170 click 3", "down 10/20, grabbing");
    after("mousemove 900 700 click 1", "dismissed");
    after("key a shift+b ctrl+n", "a, B, command 8");

    const auto tip = Show(
        new ProbeWindow(journal, {600, 100, 650, 130}, "tip", B_BORDERED_WINDOW, B_AVOID_FOCUS));
    after("key c", "c");
    const auto list =
        Show(new ProbeWindow(journal, {600, 200, 699, 299}, "list", B_BORDERED_WINDOW));
    EXPECT_TRUE(WaitUntil([&] { return list->IsActive() && !window->IsActive(); }));
    EXPECT_EQ(list->Frame(), BRect(600, 200, 699, 299));
    list->Hide();
    EXPECT_TRUE(WaitUntil([&] { return window->IsActive(); }));
    EXPECT_TRUE(Prints("xdotool getwindowfocus 2>&1", id));
    Output("xdotool key ctrl+n");
    EXPECT_TRUE(WaitUntil([&] { return journal.Take().find("command 8") != std::string::npos; }));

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

    Output("xdotool key alt+F4");
    EXPECT_TRUE(WaitUntil([&] { return !owned.get_deleter().window.IsValid(); }));
}
