/*
 * Checks window placement, rectangle layout, message boxes and a progress window on a running
 * screen. Windows are shown through the driver, changed directly or under their lock, and then
 * compared by frame, state or pixel colour. The expected positions are worked out from the screen
 * size where they depend on it. Alerts are answered through the driver, and one that blocks its
 * caller gets a thread of its own.
 */
#include "platform/interface/BScreen.h"
#include "platform/interface/controls/BStatusBar.h"
#include "support/driver/DriverMenus.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/shell/ProgressWin.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

LibWindow* NewWindow(BRect frame, window_look look = B_TITLED_WINDOW_LOOK) {
    return new LibWindow(frame, "window", look, B_NORMAL_WINDOW_FEEL, 0);
}

TEST(LibWindow, IsPlacedOnTheScreenOrAroundAnotherWindow) {
    const BRect screen = BScreen().Frame();
    const auto window = driver::Show(NewWindow(LibRect(0, 0, 100, 50)));
    const auto middle = driver::Show(NewWindow(LibRect(300, 300, 200, 100)));
    const auto corner = driver::Show(NewWindow(LibRect(5, 5, 200, 100)));
    const auto far =
        driver::Show(NewWindow(LibRect(screen.right - 60, screen.bottom - 60, 50, 50)));
    // The window measures 100 by 50. Centred on middle, it starts at 300 + (200 - 100) / 2 = 350
    // and 300 + (100 - 50) / 2 = 325. To the top right it starts at 300 + 200 + 20 = 520 and 300 -
    // 50 - 30 = 220. Near corner and far the result would leave the screen, so it is moved back
    // inside.
    const struct {
        LibWindow::ScreenPosition where;
        BWindow* relativeTo;
        BPoint expected;
    } cases[] = {
        {LibWindow::kTopLeft, nullptr, {10, 30}},
        {LibWindow::kBottomRight, nullptr, screen.RightBottom() - BPoint(110, 60)},
        {LibWindow::kCenter, middle.get(), {350, 325}},
        {LibWindow::kTopRight, middle.get(), {520, 220}},
        {LibWindow::kBottomLeft, middle.get(), {180, 440}},
        {LibWindow::kTopLeft, corner.get(), {2, 25}},
        {LibWindow::kBottomRight, far.get(), screen.RightBottom() - BPoint(105, 55)},
    };
    for (const auto& [where, relativeTo, expected] : cases) {
        window->SetPosition(where, relativeTo);
        EXPECT_EQ(window->Frame().LeftTop(), expected) << where;
    }

    const auto bare = driver::Show(NewWindow(LibRect(50, 50, 100, 50), B_BORDERED_WINDOW_LOOK));
    bare->SetPosition(LibWindow::kTopLeft);
    // Without a title tab no room is kept above, so y is 0 instead of 30.
    EXPECT_EQ(bare->Frame().LeftTop(), BPoint(10, 0));
}

TEST(LibWindow, KeepsItsPlaceInProportionToTheScreen) {
    const BRect screen = BScreen().Frame();
    const auto window = driver::Show(NewWindow(LibRect(200, 100, 100, 50)));
    driver::Change(window.get(), [&] {
        // The same change comes twice but must count once: 200 becomes 400 and 100 becomes 50, not
        // 800 and 25.
        for (int time = 0; time < 2; ++time)
            window->ScreenChanged(BRect(0, 0, screen.right * 2, screen.bottom / 2), B_RGB32);
    });
    EXPECT_EQ(window->Frame().LeftTop(), BPoint(400, 50));
}

TEST(LibWindow, PopsUpHoweverOftenItWasHidden) {
    const auto window = driver::Show(NewWindow(LibRect(100, 100, 100, 50)));
    const auto other = driver::Show(NewWindow(LibRect(300, 100, 100, 50)));
    window->Hide();
    // Hide calls add up, so a single Show would not be enough. Pop has to undo both.
    window->Hide();
    window->Pop();
    driver::WaitForQuiet();
    EXPECT_FALSE(window->IsHidden());
    EXPECT_TRUE(window->IsActive());

    other->Pop();
    driver::WaitForQuiet();
    EXPECT_TRUE(other->IsActive());
}

TEST(LibLayout, PlacesRectangles) {
    const BRect rect(100, 200, 300, 400);
    EXPECT_EQ(LibLayoutRect(rect, kBottomEdge, kTopEdge, 5, 40, 20), LibRect(100, 405, 40, 20));
    // The new bottom edge lies at 200 + 5, so the top is at 205 - 20 = 185.
    EXPECT_EQ(LibLayoutRect(rect, kTopEdge, kBottomEdge, 5, 40, 20), LibRect(100, 185, 40, 20));
    EXPECT_EQ(LibLayoutRect(rect, kRightEdge, kRightEdge, -5, 40, 20), LibRect(255, 200, 40, 20));
    // A left edge cannot be lined up with a top edge, so the result starts at 0, 0.
    EXPECT_EQ(LibLayoutRect(rect, kLeftEdge, kTopEdge, 5, 40, 20), LibRect(0, 0, 40, 20));

    const BRect screen = BScreen().Frame();
    // A rectangle larger than the screen is cut down, with 5 left free at the right and bottom.
    EXPECT_EQ(LibFitInScreen(screen.InsetByCopy(-9, -9)),
              BRect(0, 0, screen.right - 5, screen.bottom - 5));
}

TEST(MessageBoxes, WaitForTheUserAndShowTextsOfAnyLength) {
    std::string text;
    while (text.size() < 1500)
        text += "word ";
    std::atomic<bool> returned = false;
    // LibError returns only after the answer, so calling it here would block the test before it
    // could press the button.
    std::thread caller([&] {
        LibError("%s100%%", text.c_str());
        returned = true;
    });
    EXPECT_TRUE(driver::WaitUntil([] { return driver::FindAlert() != nullptr; }));
    EXPECT_FALSE(returned);
    EXPECT_EQ(driver::AnswerAlert("OK"), text + "100%");
    // The thread uses text and returned by reference, so it must end before they do.
    caller.join();
}

TEST(MessageBoxes, CanBeLeftOpenAndCloseOnTheirShortcut) {
    LibInfoNoWait("one");
    LibInfoNoWait("two");
    driver::WaitForQuiet();
    EXPECT_EQ(driver::ShownWindows().size(), 2U);
    // The key closes the alert opened last, which leaves the first one to be answered.
    driver::PressKey('o');
    EXPECT_EQ(driver::AnswerAlert("OK"), "one");
}

TEST(ProgressWin, CountsTheItemInHandAndEndsUpPainted) {
    const auto window = driver::Show(new ProgressWin);
    auto* bar = driver::Get<BStatusBar>(window.get(), "bar");
    const driver::Spot barEnd(bar, BPoint(235, 25));
    // Read before any progress, as the colour to compare with at the end.
    const rgb_color empty = driver::ColorAt(barEnd);

    window->SetRange(3, "Exporting: ");
    // The counter names the item being worked on, so the first Update already shows 1/3.
    for (const char* counter : {"1/3", "2/3", "3/3"}) {
        window->Update("Ann", 1);
        driver::Inspect(window.get(), [&] { EXPECT_STREQ(bar->TrailingText(), counter); });
    }
    EXPECT_TRUE(driver::WaitUntil([&] { return driver::ColorAt(barEnd) != empty; }));
}

} // namespace
