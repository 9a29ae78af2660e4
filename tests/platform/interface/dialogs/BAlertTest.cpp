/*
 * Opens alerts, answers them by key, click or close request, and checks the button index that
 * comes back. In the first two tests a view calls Go() inside MouseDown, so the handler waits
 * there while the test goes on to press keys and then reads the answer from an atomic. The last
 * test uses the Go() that takes an invoker, which does not wait, and finds the index in a message.
 */
#include "platform/interface/dialogs/BAlert.h"

#include "../RecordingWindow.h"
#include "platform/interface/controls/BCheckBox.h"
#include "platform/interface/text/BTextView.h"
#include "support/driver/DriverMenus.h"

#include <gtest/gtest.h>

using namespace driver;

namespace {

class AlertWithCheckBox : public BAlert {
public:
    explicit AlertWithCheckBox(std::atomic<bool>& checked)
        : BAlert("", "Delete?", "Cancel", "No", "Delete"), m_checked(checked) {
        SetShortcut(1, 'N');
        ResizeBy(0, 20);
        const BRect frame = BRect(0, 0, 300, 15).OffsetToCopy(TextView()->Bounds().LeftBottom());
        TextView()->AddChild(new BCheckBox(frame, "all", "Apply to all", new BMessage('c')));
    }

    void MessageReceived(BMessage* message) override {
        if (message->what == 'c')
            m_checked = true;
        else
            BAlert::MessageReceived(message);
    }

private:
    // Belongs to the asking view, so it can still be read when the alert is gone.
    std::atomic<bool>& m_checked;
};

class AskingView : public BView {
public:
    AskingView() : BView(BRect(0, 0, 50, 50), "asking", B_FOLLOW_NONE, 0) {}

    void MouseDown(BPoint) override { answer = (new AlertWithCheckBox(checked))->Go(); }

    // The start value -2 is neither a button index nor the -1 of a closed alert, so an answer that
    // never came cannot pass for one.
    std::atomic<int32> answer = -2;
    std::atomic<bool> checked = false;
};

TEST(Alert, WaitsInsideAHandlerForAButtonOrAKey) {
    auto* view = new AskingView;
    const auto window = Show(new RecordingWindow({view}));
    // Enter takes the last button, 2, Escape takes "Cancel", 0, and 'n' reaches "No", 1, through
    // the shortcut set in the constructor.
    for (const auto& [key, answer] : {std::pair{B_ENTER, 2}, {B_ESCAPE, 0}, {'n', 1}}) {
        Click(view);
        PressKey(key);
        EXPECT_EQ(view->answer, answer);
        EXPECT_EQ(FindAlert(), nullptr);
    }

    Click(view);
    Click(FindAlert(), "all");
    EXPECT_EQ(AnswerAlert("Delete"), "Delete?");
    EXPECT_EQ(view->answer, 2);
    EXPECT_TRUE(view->checked);

    Click(view);
    // Closing without a button gives -1. The request is merely posted, so the test has to wait for
    // the answer to change from 2.
    FindAlert()->PostMessage(B_QUIT_REQUESTED);
    EXPECT_TRUE(WaitUntil([&] { return view->answer == -1; }));
}

TEST(Alert, EscapeCancelsOrDeclines) {
    class Asker : public BView {
    public:
        Asker() : BView(BRect(0, 0, 50, 50), "asker", B_FOLLOW_NONE, 0) {}
        void MouseDown(BPoint) override {
            answer = (new BAlert("", "Go on?", labels[0], labels[1], labels[2]))->Go();
        }
        std::array<const char*, 3> labels{};
        std::atomic<int32> answer = -2;
    };
    auto* asker = new Asker;
    const auto window = Show(new RecordingWindow({asker}));
    // Escape picks a lone button, or "Cancel" wherever it stands, or else "No". With both "No" and
    // "Cancel" in the last case, "Cancel" at index 2 wins.
    const struct {
        std::array<const char*, 3> labels;
        int32 answer;
    } kCases[] = {
        {{"OK", nullptr, nullptr}, 0},
        {{"Don't Save", "Cancel", "Save As…"}, 1},
        {{"No", "Yes", nullptr}, 0},
        {{"Yes", "No", "Cancel"}, 2},
    };
    for (const auto& [labels, answer] : kCases) {
        Change(window.get(), [&] { asker->labels = labels; });
        Click(asker);
        PressKey(B_ESCAPE);
        EXPECT_EQ(asker->answer, answer) << labels[0];
        EXPECT_EQ(FindAlert(), nullptr) << labels[0];
    }

    // Where no button declines, Escape chooses nothing.
    Change(window.get(), [&] { asker->labels = {"Keep", "Remove", nullptr}; });
    // The alert is still open after Escape, so AnswerAlert() finds it. The case before left 2
    // behind, so the 0 can come only from "Keep".
    Click(asker);
    PressKey(B_ESCAPE);
    EXPECT_EQ(AnswerAlert("Keep"), "Go on?");
    EXPECT_EQ(asker->answer, 0);
}

TEST(Alert, TellsItsInvokerWhichButton) {
    class Listener : public BWindow {
    public:
        Listener() : BWindow(BRect(0, 0, 50, 50), "listener", B_TITLED_WINDOW, 0) {}
        void MessageReceived(BMessage* message) override {
            if (message->what == 'a')
                which = message->FindInt32("which");
        }
        std::atomic<int32> which = -1;
    };
    const auto listener = Show(new Listener);
    (new BAlert("", "Welcome", "Cancel", "Select"))
        ->Go(new BInvoker(new BMessage('a'), listener.get()));
    (new BAlert("", "Done", "OK"))->Go(nullptr);
    // Both alerts are open at once, and the later one is answered first.
    EXPECT_EQ(AnswerAlert("OK"), "Done");
    EXPECT_EQ(AnswerAlert("Select"), "Welcome");
    EXPECT_EQ(listener->which, 1);
}

} // namespace
