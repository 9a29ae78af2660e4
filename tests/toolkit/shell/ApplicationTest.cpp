/*
 * Runs a small application with one main window and checks its about windows, tool tips, help and
 * quitting. Most tests post a command or move the mouse, wait until the application is quiet, and
 * then look for windows by name. Help comes either from a file in the temporary folder or from a
 * copy stored earlier, and it is looked up by the path of the view under the pointer. The last
 * test starts the command line handling in child processes and then checks from the parent what
 * they stored.
 */
#include "foundation/files/LibFile.h"
#include "platform/interface/BScreen.h"
#include "platform/interface/lists/BOutlineListView.h"
#include "platform/interface/text/BTextView.h"
#include "platform/storage/FindDirectory.h"
#include "support/TestPaths.h"
#include "support/driver/Driver.h"
#include "support/driver/RunningApplication.h"
#include "toolkit/Colors.h"
#include "toolkit/shell/LibApp.h"
#include "toolkit/shell/LibWindow.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/shell/ToolTips.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kHelpName = "x-shell-test.help";
// A VIEW path gives the window, the view and then its parent. Notes and Second claim both name the
// field, and the tests expect Notes, the first, to win. Lost points to a page that does not exist,
// which gives an empty pane.
constexpr const char* kHelp = R"(<?xml version="1.0"?>
<CONTENTS>
  <E PAGE="start">Start<E PAGE="missing" VIEW="Main/other">Lost</E></E>
  <E>Cards
    <E>Parts
      <E PAGE="notes" VIEW="Main/FIELD/box" VIEW="Main/field/box">Notes</E>
      <E PAGE="start" VIEW="Main/field/box">Second claim</E>
    </E>
  </E>
</CONTENTS>
<PAGE NAME="start">Welcome</PAGE>
<PAGE NAME="notes">One<BR/>two<I>dropped</I><P/>and <B>three</B></PAGE>
)";

class TestApp : public LibApp {
public:
    // The window comes from its member initializer, which runs before this body. The text view
    // sits inside box, so its help path has three parts, while other hangs directly on the window
    // and has two.
    TestApp() : LibApp("application/x-shell-test", "Tester", "1 May 2001") {
        auto* box = new BView(BRect(0, 0, 199, 49), "box", 0, 0);
        box->AddChild(new BTextView(box->Bounds(), "field", box->Bounds()));
        m_window->AddChild(box);
        m_window->AddChild(new BView(BRect(0, 50, 199, 99), "other", 0, 0));
    }

    LibWindow* Window() override { return m_window; }

    void MessageReceived(BMessage* message) override {
        readyCount += message->what == MSG_APP_READY;
        LibApp::MessageReceived(message);
    }

    // Atomic because the application's loop counts while the test thread reads.
    std::atomic<int> readyCount = 0;

private:
    LibWindow* m_window = new LibWindow(BRect(100, 100, 299, 199), "Main", B_TITLED_WINDOW_LOOK,
                                        B_NORMAL_WINDOW_FEEL, 0);
};

std::string TextOf(BWindow* window, const char* name) {
    std::string text;
    const auto* view = driver::Get<BTextView>(window, name);
    driver::Inspect(window, [&] { text = view->Text(); });
    return text;
}

/// Shift+F1 over a view of the main window.
BWindow* AskForHelp(const char* view) {
    driver::Click(driver::WaitForWindow("Main"), view);
    driver::PressFunctionKey(B_F1_KEY, B_SHIFT_KEY);
    return driver::WaitForWindow("Help");
}

class Application : public testing::Test {
protected:
    static void Post(uint32 command) {
        be_app->PostMessage(command);
        // Posting returns at once, so the tests wait here until the command has taken effect.
        driver::WaitForQuiet();
    }

    static std::string TemporaryHelpPath() {
        BPath folder;
        find_directory(B_COMMON_TEMP_DIRECTORY, &folder);
        return std::string(folder.Path()) + "/" + kHelpName;
    }

    // Must stay ahead of m_main, whose initializer waits for a window that exists only once the
    // application runs.
    std::optional<driver::RunningApplication> m_running{[] { return std::make_unique<TestApp>(); }};
    BWindow* m_main = driver::WaitForWindow("Main");
};

TEST_F(Application, IsReadyOnceHoweverOftenTheMainWindowIsShown) {
    m_main->Hide();
    Post(MSG_SHOW_MAIN_WINDOW);
    EXPECT_FALSE(m_main->IsHidden());
    EXPECT_EQ(static_cast<TestApp*>(be_app)->readyCount, 1);
}

TEST_F(Application, KeepsOneOfEachAboutWindow) {
    for (const auto& [command, name] : {std::pair{MSG_SHOW_ABOUT, "About Tester"},
                                        std::pair{MSG_SHOW_SYSTEM_INFO, "AboutSysWindow"}}) {
        // The second post must not open another window, so two are shown: the main one and the
        // about window. The second round checks that it can be opened again after closing.
        for (int round = 0; round < 2; ++round) {
            Post(command);
            Post(command);
            EXPECT_EQ(driver::ShownWindows().size(), 2U) << name;
            driver::ClickCloseBox(driver::WaitForWindow(name));
            EXPECT_EQ(driver::ShownWindows().size(), 1U) << name;
        }
    }
}

TEST_F(Application, AButtonsTipComesAndGoesWithoutTakingTheFocus) {
    auto* button = new LibPictureButton(BPoint(10, 60), 24, 24, "tool", "QF:CONTACT_TAB", 'tool');
    button->AddTip(MSG_SHOW_TIP, "Save");
    m_main->AddChild(button);
    driver::Click(m_main, "field");
    // Taken before the mouse moves, so the delays measured from here cannot come out too short.
    // Times are in microseconds: the tip takes at least one second to come and is still up until
    // five have passed.
    const bigtime_t start = system_time();
    driver::MoveMouse(button);
    BWindow* tip = driver::WaitForWindow("LibTipWin");
    EXPECT_GE(system_time() - start, 1'000'000);
    // The button's frame is in window coordinates, so the window's left edge is added to get a
    // screen position.
    EXPECT_EQ(tip->Frame().left, m_main->Frame().left + button->Frame().right + 5);
    EXPECT_EQ(tip->Frame().Height(), 13);
    // The letter lands in the field clicked earlier, which shows that the tip did not take the
    // focus.
    driver::Type("a");
    EXPECT_EQ(TextOf(m_main, "field"), "a");
    EXPECT_TRUE(driver::WaitUntil([&] { return tip->IsHidden(); }));
    EXPECT_GE(system_time() - start, 5'000'000);
}

TEST_F(Application, ATipWrapsAtItsOwnWidthAndCanBeWithdrawnOrTurnedOff) {
    const auto show = [](int32 width) {
        LibShowTip("Lunch with the whole family at the harbour", BPoint(400, 300), {width, 0, 60});
        driver::WaitForQuiet();
        return driver::FindWindow("LibTipWin");
    };
    // A width of 0 sets no limit and gives one line, while 150 wraps the text into two. At 400 the
    // text fits on one line, but the window still takes the full width, with its right edge at
    // 403.
    for (const auto& [width, lines] : {std::pair{0, 1}, {150, 2}, {400, 1}}) {
        BWindow* tip = show(width);
        ASSERT_TRUE(tip);
        const auto* text = driver::Get<BTextView>(tip, "text_view");
        EXPECT_EQ(driver::ColorAt(driver::Spot(tip->Frame().RightTop())), pale_yellow_color);
        driver::Inspect(tip, [&] {
            EXPECT_EQ(text->CountLines(), lines) << width;
            if (width > 0) {
                EXPECT_EQ(tip->Bounds(), BRect(0, 0, width + 3, lines * text->LineHeight() + 2));
            }
        });
    }
    // The tip still on display has to go first, or the last check could find it instead of a new
    // one.
    LibHideTip();
    Post(MSG_TOGGLE_TIPS);
    EXPECT_FALSE(show(0));
}

TEST_F(Application, ATipStaysOnTheScreenAndClearOfThePointer) {
    const BRect screen = BScreen().Frame();
    for (const BPoint pointer : {screen.RightTop(), screen.LeftBottom(), screen.RightBottom()}) {
        LibShowTip("Add contact", pointer + BPoint(5, 0), {0, 0, 60});
        const BRect tip = driver::WaitForWindow("LibTipWin")->Frame();
        EXPECT_TRUE(screen.Contains(tip));
        // Negative insets enlarge the frame by 20 on each side, so the pointer must lie outside
        // even that.
        EXPECT_FALSE(tip.InsetByCopy(-20, -20).Contains(pointer));
    }
}

TEST_F(Application, HelpOpensAtTheEntryForTheViewUnderThePointer) {
    WriteFile(TemporaryHelpPath(), kHelp);
    BWindow* help = AskForHelp("field");
    const BRect screen = BScreen().Frame();
    EXPECT_EQ(help->Frame().right, screen.right - 10);
    EXPECT_NEAR(help->Frame().top, (screen.bottom - help->Frame().Height()) / 2, 1);
    EXPECT_EQ(TextOf(help, "help_pane"), "One\ntwo\n\nand three");
    const auto* list = driver::Get<BOutlineListView>(help, "content_list");
    // Counting from 0, Start, Lost, Cards and Parts come before Notes.
    EXPECT_EQ(list->CurrentSelection(), 4);

    driver::Click({driver::FindView(help, "content_list"), BPoint(60, 5)});
    EXPECT_EQ(TextOf(help, "help_pane"), "Welcome");

    // Closing only hides the help window, and the next request brings back the same object.
    driver::ClickCloseBox(help);
    EXPECT_TRUE(help->IsHidden());
    EXPECT_EQ(AskForHelp("other"), help);
    EXPECT_EQ(TextOf(help, "help_pane"), "");
}

TEST_F(Application, HelpAndTipsStillWorkAfterARefusedQuit) {
    struct Stubborn : LibWindow {
        using LibWindow::LibWindow;
        // Refuses to close, which makes the application's quit fail after help and tips have
        // already been shut down.
        bool QuitRequested() override { return false; }
    };
    const auto ask = [] {
        LibShowTip("tip", BPoint(400, 300), {0, 0, 60});
        Post(MSG_HELP);
        return driver::FindWindow("Help") && driver::FindWindow("LibTipWin");
    };
    ASSERT_TRUE(ask());
    const auto stubborn = driver::Show(
        new Stubborn(BRect(50, 50, 99, 99), "no", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL, 0));
    Post(B_QUIT_REQUESTED);
    // The help window is gone although the quit was refused, so the second ask must build it anew.
    EXPECT_FALSE(driver::FindWindow("Help"));
    EXPECT_FALSE(static_cast<LibApp*>(be_app)->IsQuitting());
    EXPECT_TRUE(ask());
}

TEST_F(Application, StoredHelpOutlivesItsFileAndLeavesNoCopyBehind) {
    const std::string path = HomePath(kHelpName);
    WriteFile(path, kHelp);
    ASSERT_TRUE(HelpManager::AddHelpFile(path.c_str()));
    std::remove(path.c_str());
    EXPECT_EQ(TextOf(AskForHelp("field"), "help_pane"), "One\ntwo\n\nand three");
    // Showing stored help must not leave its file in the temporary folder.
    EXPECT_FALSE(LibExists(TemporaryHelpPath().c_str()));
}

void Launch(std::vector<std::string> arguments) {
    // These pointers lead into the strings of arguments, which is passed by value and so lives as
    // long as the call.
    std::vector<char*> argv;
    argv.reserve(arguments.size());
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    LibInterfaceApp("application/x-shell-test").ArgvReceived(std::ssize(argv), argv.data());
    // Reached only if ArgvReceived returns. Status 42 therefore means that the program ran on, and
    // 0 or 1 that the option ended it.
    std::_Exit(42);
}

TEST(HelpOptionDeathTest, StoresTheFileForLaterRunsOrElseRunsOn) {
    const std::string path = HomePath(kHelpName);
    WriteFile(path, kHelp);
    using testing::ExitedWithCode;
    EXPECT_EXIT(Launch({"app", "-help", path}), ExitedWithCode(0), "added to application");
    EXPECT_EXIT(Launch({"app", "-help", path + "x"}), ExitedWithCode(1), "does not exist");
    EXPECT_EXIT(Launch({"app", "-help"}), ExitedWithCode(42), "Help file requred");
    EXPECT_EXIT(Launch({"app", "-helpful", path}), ExitedWithCode(42), "");

    std::remove(path.c_str());
    // The stored help was written by a child process and the source file is removed, so this text
    // can only come from what was kept on disk.
    const driver::RunningApplication next([] { return std::make_unique<TestApp>(); });
    EXPECT_EQ(TextOf(AskForHelp("field"), "help_pane"), "One\ntwo\n\nand three");
}

} // namespace
