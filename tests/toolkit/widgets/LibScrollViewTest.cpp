/*
 * Checks how the scroll view fits its bars to the data and to the size of its target, and how a
 * menu in the strip beside a bar works. The range tests call the view directly without a window,
 * while the menu test shows it and drives it with the mouse.
 */
#include "toolkit/widgets/lists/LibScrollView.h"
#include "OwnerWindow.h"
#include "platform/interface/lists/BListView.h"
#include "platform/interface/lists/BStringItem.h"
#include "toolkit/widgets/lists/AddOnMenuProxy.h"

#include <gtest/gtest.h>

namespace {

std::pair<float, float> Range(const BScrollBar* bar) {
    std::pair<float, float> range;
    bar->GetRange(&range.first, &range.second);
    return range;
}

BView* NewTarget(BRect frame = BRect(2, 2, 202, 102)) {
    return new BView(frame, "target", B_FOLLOW_ALL, B_WILL_DRAW);
}

TEST(LibScrollView, RangesFollowTheData) {
    BView* target = NewTarget();
    LibScrollView view("scroll", target, B_FOLLOW_ALL, 0, true, true);
    const BScrollBar* bar = view.ScrollBar(B_HORIZONTAL);
    view.SetDataRect(BRect(0, 0, 2000, 500));
    target->ScrollTo(900, 0);

    view.SetDataRect(BRect(0, 0, 1000, 500), false);
    // The target is 200 wide, so data of 1000 allows scrolling to 800. The position is 900, and
    // passing false leaves it there, so the range is stretched to 900 to take it in. The update
    // with true then moves back to 800.
    EXPECT_EQ(target->LeftTop().x, 900);
    EXPECT_EQ(Range(bar), std::pair(0.f, 900.f));
    view.UpdateScrollBars(true);
    EXPECT_EQ(target->LeftTop().x, 800);
    EXPECT_EQ(Range(bar), std::pair(0.f, 800.f));

    // The target grows along to 1200, more than the data, so nothing is left to scroll and the
    // position returns to 0.
    view.ResizeBy(1000, 0);
    EXPECT_EQ(target->LeftTop().x, 0);
    EXPECT_EQ(Range(bar), std::pair(0.f, 0.f));

    // With no data and no size the proportion has no quotient to come from, and it must still be
    // 1.
    target->ResizeTo(0, 0);
    view.SetDataRect(BRect(0, 0, 0, 0));
    EXPECT_EQ(bar->Proportion(), 1);
}

TEST(LibScrollView, APlainListStaysScrollable) {
    // Declared before the view, so that the items outlive the list that points to them.
    std::vector<BStringItem> items(50, BStringItem("row"));
    auto* list =
        new BListView(BRect(2, 2, 202, 102), "list", B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL);
    LibScrollView view("scroll", list, B_FOLLOW_ALL, 0, false, true);
    for (BStringItem& item : items)
        list->AddItem(&item);
    view.ResizeBy(0, 10);
    // No data rect was ever set here. The update must leave the list's own range alone, or
    // scrolling to 200 would be cut short.
    view.UpdateScrollBars(true);
    list->ScrollTo(0, 200);
    EXPECT_EQ(list->LeftTop().y, 200);
}

TEST(LibScrollView, AStripsMenuTogglesAndReports) {
    auto* view = new LibScrollView("scroll", NewTarget(), B_FOLLOW_ALL, 0, true, true, false, 60);
    auto* menu = new AddOnMenuProxy("columns", BRect(2, 2, 40, 12), 5, nullptr, false, false);
    menu->AddItem("First", true);
    menu->AddItem("Last", true);
    // This view has a strip beside its horizontal bar only. A refused menu stays with the caller,
    // so the same one can be offered again.
    EXPECT_FALSE(view->AddOnProxy(menu, LibScrollView::kVerticalStrip));
    ASSERT_TRUE(view->AddOnProxy(menu, LibScrollView::kHorizontalStrip));
    const auto window = driver::Show(new OwnerWindow({view}));
    BView* strip = driver::Get(window.get(), "horiz_addon");
    EXPECT_EQ(view->ScrollBar(B_HORIZONTAL)->Frame().left, strip->Frame().right + 1);

    driver::Click({strip, {10, 6}});
    // Closing the menu without a choice must not post anything.
    driver::CloseMenus();
    EXPECT_EQ(window->TakeCommands(), Commands{});
    driver::Click({strip, {10, 6}});
    driver::PickFromOpenMenu({"First"});
    EXPECT_EQ(window->TakeCommands(), Commands{5});
    EXPECT_STREQ(window->last.FindString("item"), "First");
    // Both items start out marked, so picking "First" clears its mark, and the command carries the
    // new state. The menu's text then names the item that is still marked.
    EXPECT_FALSE(window->last.FindBool("marked"));
    EXPECT_STREQ(menu->Text(), "Last");
}

} // namespace
