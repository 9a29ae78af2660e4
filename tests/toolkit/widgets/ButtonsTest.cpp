/*
 * Drives the buttons of the toolkit with mouse and keyboard and checks the commands they post. The
 * buttons go into an OwnerWindow, which collects their commands until TakeCommands fetches them,
 * so each check sees what came since the last one. Tip requests go to the application instead, so
 * that test runs one that records them.
 */
#include "OwnerWindow.h"
#include "platform/interface/BScreen.h"
#include "platform/interface/controls/BColorControl.h"
#include "support/driver/RunningApplication.h"
#include "toolkit/Colors.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/ActionView.h"
#include "toolkit/widgets/buttons/LibPictureMenuButton.h"
#include "toolkit/widgets/colours/LibColorButton.h"

#include <gtest/gtest.h>

namespace {

// Keeps a copy of each tip request in the order of arrival, as the message itself does not outlast
// its handling.
struct TipRecorder : BApplication {
    TipRecorder() : BApplication("application/x-test-tips") {}

    void MessageReceived(BMessage* message) override {
        if (message->what == MSG_SHOW_TIP)
            requests.push_back(*message);
    }

    std::vector<BMessage> requests;
};

TEST(LibPictureButton, AsksForItsTipAndPostsItsCommand) {
    // Declared before the window, so that the application, and the list that the reference below
    // points into, outlive it.
    const driver::RunningApplication application([] { return std::make_unique<TipRecorder>(); });
    const auto& requests = static_cast<TipRecorder*>(be_app)->requests;
    auto* add = new LibPictureButton({10, 5}, 24, 24, "add", "QF:ADD_IMAGE", 1);
    auto* bare = new LibPictureButton({100, 5}, 24, 24, "bare", "missing", 2);
    // Frames include their last pixel: 24 wide from 10 ends at 33.
    EXPECT_EQ(add->Frame(), BRect(10, 5, 33, 28));
    add->AddTip(MSG_SHOW_TIP, "Add");
    const auto window = driver::Show(new OwnerWindow({add, bare}));

    driver::Click(bare);
    EXPECT_TRUE(requests.empty());
    driver::MoveMouse(add);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_STREQ(requests[0].FindString("tip"), "Add");
    // The place for the tip is given on the screen, just right of the button, whose last column is
    // 23.
    EXPECT_EQ(requests[0].FindPoint("loc"), driver::Spot(add, {28, 1}).point);
    driver::Click(add);
    // A click withdraws the tip, so the latest request is one to hide it.
    EXPECT_FALSE(requests.back().FindBool("show"));
    EXPECT_EQ(window->TakeCommands(), (Commands{2, 1}));
}

TEST(LibPictureMenuButton, RemembersOnlyAChoiceThatWasPosted) {
    auto* button = new LibPictureMenuButton({10, 5}, 24, 24, "more", "QF:ADD_IMAGE");
    // Command 0 posts nothing. Picking this item also drops the earlier choice, so the selection
    // goes back to -1 instead of staying on "Second".
    button->AddItem("Silent", 0);
    button->AddItem("Second", 2);
    const auto window = driver::Show(new OwnerWindow({button}));

    driver::Click(button);
    driver::PickFromOpenMenu({"Second"});
    EXPECT_EQ(window->TakeCommands(), Commands{2});
    EXPECT_EQ(button->Text(), "Second");
    EXPECT_EQ(button->Value(), B_CONTROL_OFF);
    driver::Click(button);
    driver::PickFromOpenMenu({"Silent"});
    EXPECT_EQ(window->TakeCommands(), Commands{});
    EXPECT_EQ(button->CurrentSelection(), -1);
}

TEST(LibColorButton, TakesTheColourOnlyWhenTheChooserIsClosed) {
    const driver::RunningApplication application;
    auto* button = new LibColorButton({390, 10}, "color");
    button->SetColor(black_color);
    button->SetChangeCommand(7);
    // The chooser is reached through a static call, not through one button, so this puts away one
    // that may still be open.
    LibColorButton::HideChooser();
    const auto window =
        driver::Show(new OwnerWindow({button}, {BScreen().Frame().right - 430, 100}));

    const auto mixRed = [&] {
        driver::Click(button);
        BWindow* chooser = driver::WaitForWindow("Color Chooser");
        auto* control = driver::Get<BColorControl>(chooser, "color_choice");
        // The right end of the first ramp is full red, which turns the black it starts from into
        // pure red.
        driver::Click({control, control->RampFrame(0).RightTop() + BPoint(0, 3)});
        return chooser;
    };

    BWindow* chooser = mixRed();
    EXPECT_LT(chooser->Frame().right, driver::Spot(button, B_ORIGIN).point.x);
    // Hiding drops the mixed colour, whereas the close box takes it over and posts the command.
    LibColorButton::HideChooser();
    // The button must not change, so pending messages have to be dealt with before its colour is
    // read.
    driver::WaitForQuiet();
    EXPECT_EQ(button->Color(), black_color);

    driver::Click({driver::Get(mixRed(), "view"), {360, 10}});
    // Uses the pointer from the first mixing, which counts on the same chooser window being shown
    // again.
    driver::ClickCloseBox(chooser);
    EXPECT_EQ(window->TakeCommands(), Commands{});

    driver::ClickCloseBox(mixRed());
    EXPECT_EQ(button->Color(), red_color);
    EXPECT_EQ(window->TakeCommands(), Commands{7});
    EXPECT_EQ(driver::FindWindow("Color Chooser"), nullptr);
}

TEST(ActionView, SpreadsItsButtonsAndDefaultsToTheLast) {
    auto* row = new ActionView(BRect(0, 0, 400, 40), "actions", 3, 80);
    row->CreateButton(0, "help", "Help", 1);
    row->CreateButton(1, "cancel", "Cancel", 2);
    row->CreateButton(2, "ok", "OK", 3);
    row->MakeDefault();
    // Three buttons of 80 leave 160 of the 400, shared out as four gaps of 40. The lefts are
    // therefore 40, 160 and 280.
    EXPECT_EQ(row->ButtonAt(0)->Frame(), BRect(40, 10, 120, 30));
    EXPECT_EQ(row->ButtonAt(2)->Frame(), BRect(280, 10, 360, 30));
    row->SetEnabled("help", false);

    const auto window = driver::Show(new OwnerWindow({row}));
    driver::Click(window.get(), "help");
    driver::PressKey(B_ENTER);
    // The disabled button adds nothing, and Enter reaches the last button, which MakeDefault
    // chose.
    EXPECT_EQ(window->TakeCommands(), Commands{3});
}

} // namespace
