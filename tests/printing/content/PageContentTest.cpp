/*
 * Works the view that divides a page into sections as a user would, dragging bars in from the
 * margins and picking from its context menu. The fixture never looks at the view's own fields: it
 * archives the view and restores the archive into separate guides and items, so the checks also
 * cover what is saved. A pixel becomes a page fraction as (x - 6) / 200, and a bar at 1 is free.
 */
#include "printing/content/PageContent.h"

#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"

#include <gtest/gtest.h>

namespace {

using namespace driver;
using Strings = std::vector<std::string>;

/// The page is 200 pixels each way, from 6 to 206.
class PageGrid : public testing::Test {
protected:
    Spot At(float x, float y) const { return {grid, {x, y}}; }
    void PullVertical(float x) const { Drag(At(209, 100), At(x, 100)); }
    void PullHorizontal(float y) const { Drag(At(100, 209), At(100, y)); }
    void Pick(float x, float y, const MenuPath& path) const { PickFromContextMenu(At(x, y), path); }

    BMessage Layout() const {
        BMessage layout;
        Inspect(window.get(), [&] { grid->Archive(layout); });
        return layout;
    }

    PageGuides Guides() const {
        PageGuides guides;
        guides.Restore(Layout());
        return guides;
    }

    /// Each with its four boundaries.
    Strings Items() const {
        PageContentItemList items;
        items.Restore(Layout());
        Strings texts;
        for (const PageContentItem* item : items) {
            const auto& [hfrom, hto, vfrom, vto] = item->Cell();
            std::string text = std::string(item->Name()) + " ";
            // No separator is needed, as each boundary has one digit: 0 is the page's near edge, 1
            // to 5 are the bars and 6 is the far edge. "Contact 0616" spans the full height, from
            // the first vertical bar to the right edge.
            for (const int32 boundary : {hfrom, hto, vfrom, vto})
                text += std::to_string(boundary);
            texts.push_back(text);
        }
        return texts;
    }

    RunningApplication app;
    RunningStore store;
    PageContent* grid = new PageContent(BRect(0, 0, 212, 212));
    OwnedWindow<> window = ShowInWindow(grid);
};

TEST_F(PageGrid, IsDividedFilledAndJoinedAgain) {
    EXPECT_EQ(Items(), Strings{"Note Pad 0101"});
    Pick(100, 100, {"Remove All"});
    PullVertical(106);
    EXPECT_EQ(Guides().vertical[0], 0.5f);
    Pick(106, 50, {"Place Divider At", "25%"});
    Pick(30, 50, {"Insert", "Monthly"});
    Pick(150, 50, {"Insert", "Contact"});

    const BMessage saved = Layout();
    Change(window.get(), [&] {
        // The defaults go in between, so that only a Restore that brings back the saved bars and
        // items passes.
        grid->SetDefault();
        grid->Restore(saved);
    });
    EXPECT_EQ(Guides().vertical, (PageGuides::Bars{0.25f, 1, 1, 1, 1}));
    EXPECT_EQ(Items(), (Strings{"Monthly 0601", "Contact 0616"}));

    // At y 3 the pointer is in the top margin, 2 pixels from the bar at 6 + 0.25 * 200 = 56.
    // Dropping it left of the page frees the bar, and Contact goes with it.
    Drag(At(58, 3), At(2, 3));
    EXPECT_EQ(Guides().vertical[0], 1);
    EXPECT_EQ(Items(), Strings{"Monthly 0602"});
    Pick(150, 50, {"Remove"});
    EXPECT_EQ(Items(), Strings{});
}

TEST_F(PageGrid, KeepsUpToFiveBarsInOrder) {
    // A bar left in its margin stays free, and so does one pulled off the page and back.
    const std::vector<std::vector<float>> freeing = {{211}, {100, 2, 150}, {100, 211, 60}};
    for (const auto& path : freeing) {
        PressMouse(At(209, 100));
        for (const float x : path)
            MoveMouse(At(x, 100));
        ReleaseMouse();
        EXPECT_EQ(Guides().vertical[0], 1) << path.size() << " " << path[0];
    }
    // Pulled in out of order, the bars are read back sorted: 106 is (106 - 6) / 200 = 0.5, and 26,
    // the last, comes first as 0.1.
    for (const float x : {106, 146, 46, 186, 26})
        PullVertical(x);
    EXPECT_EQ(Guides().vertical, (PageGuides::Bars{0.1f, 0.2f, 0.5f, 0.7f, 0.9f}));
    Click(At(209, 100));
    EXPECT_EQ(AnswerAlert("OK"), "No more than 6 vertial sections can be defined");

    PullHorizontal(30);
    PullHorizontal(50);
    Pick(80, 150, {"Equally Space Horizontal Sections"});
    EXPECT_EQ(Guides().horizontal, (PageGuides::Bars{1.0f / 3, 2.0f / 3, 1, 1, 1}));
}

TEST_F(PageGrid, OffersOnlyWhatAppliesAtThePointer) {
    PullVertical(106);
    Click(At(105, 50), B_SECONDARY_MOUSE_BUTTON);
    EXPECT_EQ(OpenMenuLabels(),
              (Strings{"Equally Space Vertical Sections", "(Equally Space Horizontal Sections)",
                       "Place Divider At", "(Insert)", "(Remove)", "Remove All"}));
    CloseMenus();
}

TEST_F(PageGrid, HandlesSnapToFreeBoundariesOnly) {
    Pick(100, 100, {"Remove All"});
    for (const float y : {56, 106, 156})
        PullHorizontal(y);
    Pick(100, 80, {"Insert", "Daily"});
    Pick(100, 180, {"Insert", "Weekly"});

    // The rows run in turn on the same two items, so each starts where the last one left Daily, at
    // first between the bars at 56 and 106. A drop at 130 is 24 pixels from the nearest bar and
    // changes nothing; one at 153 is 3 from the bar at 156 and moves the bottom to boundary 3,
    // which the last row keeps.
    const struct {
        const char* what;
        float from;
        float to;
        const char* daily;
    } drags[] = {
        {"away from every bar", 103, 130, "Daily 1206"},
        {"over another item", 103, 205, "Daily 1206"},
        {"onto its own top", 103, 56, "Daily 1206"},
        {"past its own bottom", 59, 156, "Daily 1206"},
        {"near a bar", 103, 153, "Daily 1306"},
        {"to the page's top", 59, 8, "Daily 0306"},
    };
    for (const auto& [what, from, to, daily] : drags) {
        Drag(At(106, from), At(106, to));
        EXPECT_EQ(Items(), (Strings{daily, "Weekly 3606"})) << what;
    }
}

} // namespace
