/*
 * Checks that a tab view resizes its window for the page shown, and that a string view shortens
 * its text and hides without counting. TabWindow builds three pages and logs the tab of each 't'
 * message; SizeOnTab clicks a tab and returns the window size that follows.
 */
#include "support/driver/Driver.h"
#include "toolkit/widgets/labels/LibStringView.h"
#include "toolkit/widgets/panes/LibTabBitmap.h"
#include "toolkit/widgets/panes/LibTabChildView.h"
#include "toolkit/widgets/panes/LibTabView.h"

#include <gtest/gtest.h>

namespace {

class TabWindow : public BWindow {
public:
    TabWindow() : BWindow(BRect(100, 100, 400, 300), "tabs", B_TITLED_WINDOW, 0) {
        const BRect frame(0, 0, 10, 10);
        tabs->AddTab(new LibTabChildView(frame, "free"), new LibTabBitmap("QF:CONTACT_TAB"));
        tabs->AddTab(new LibTabChildView(frame, "large", 600, 450, 8, 6), new LibTabBitmap("none"));
        tabs->AddTab(new LibTabChildView(frame, "fixed", 900, 900, 0, 0, true));
        tabs->SetTabSelection('t');
        AddChild(tabs);
    }

    void MessageReceived(BMessage* message) override {
        if (message->what == 't')
            selections += std::to_string(message->FindInt32("tab"));
    }

    BPoint SizeOnTab(int32 index) {
        driver::Click({tabs, tabs->TabFrame(index).LeftTop() + BPoint(10, 10)});
        return Bounds().RightBottom();
    }

    LibTabView* tabs = new LibTabView(Bounds(), "tabs");
    std::string selections;
};

TEST(Tabs, EachPageGetsItsWindowSizeBack) {
    const auto window = driver::Show(new TabWindow);
    EXPECT_EQ(window->SizeOnTab(0), BPoint(300, 200));
    EXPECT_EQ(window->SizeOnTab(1), BPoint(600, 450));
    // The new size belongs to tab 1 alone: tab 0 still goes back to 300 by 200, and tab 1 to 700
    // by 500.
    driver::Change(window.get(), [&] { window->ResizeTo(700, 500); });
    EXPECT_EQ(window->SizeOnTab(0), BPoint(300, 200));
    EXPECT_EQ(window->SizeOnTab(1), BPoint(700, 500));
    EXPECT_EQ(window->tabs->ViewForTab(1)->Bounds().RightBottom() + BPoint(8, 6),
              window->tabs->ContainerView()->Bounds().RightBottom());
    // The page built with 900 by 900 and true leaves the window at its present size.
    EXPECT_EQ(window->SizeOnTab(2), BPoint(700, 500));
    // The five clicks give 0, 1, 0, 1 and 2; one more 0 is reported at the start.
    EXPECT_EQ(window->selections, "001012");
}

TEST(LibStringView, ShortensItsTextAndDoesNotCountHiding) {
    LibStringView label(BRect(0, 0, 60, 15), "label", "");
    label.SetTruncatedText("A rather long file name", B_TRUNCATE_END);
    EXPECT_TRUE(std::string(label.Text()).starts_with("A ra"));
    EXPECT_LE(label.StringWidth(label.Text()), 60);

    label.Hide();
    label.Hide();
    // One Show undoes both Hides, where a plain BView would need two.
    label.Show();
    // Passing the view itself asks for its own state, without its parents.
    EXPECT_FALSE(label.IsHidden(&label));
}

} // namespace
