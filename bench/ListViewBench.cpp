/*
 * Checks that list views stay quick as they grow, by dividing the cost at 50,000 rows by that of a
 * shorter list. Painting is timed in a real window, while filling and emptying are timed on lists
 * without one. The lists hold pointers into a vector of items, which is therefore made first and
 * outlives them.
 */
#include <vector>

#include "Limit.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/lists/BOutlineListView.h"
#include "platform/interface/lists/BStringItem.h"
#include "support/driver/Driver.h"

namespace {

constexpr int32 kManyRows = 50'000;

std::vector<BStringItem> MakeItems(int32 count) {
    return {static_cast<size_t>(count), BStringItem("Margaret Okonkwo-Lindqvist")};
}

/// The time of a hundred frames in the middle of a list, each scrolled by `distance` to and fro.
double SecondsToPaint(int32 rows, float distance) {
    std::vector<BStringItem> items = MakeItems(rows);
    auto* list = new BListView(BRect(2, 2, 401, 401), "list");
    for (BStringItem& item : items)
        list->AddItem(&item);
    const auto window =
        driver::ShowInWindow(new BScrollView("scroll", list, B_FOLLOW_ALL, 0, false, true));

    double seconds = 0;
    driver::Change(window.get(), [&] {
        // Starts a third of the way down, at row 16,666 of 50,000, to have rows on both sides.
        // Each pair of frames cancels out, so every round begins at this place.
        list->ScrollTo(0, list->ItemFrame(rows / 3).top);
        seconds = ThreadSeconds([&] {
            for (int32 frame = 0; frame < 100; ++frame) {
                list->ScrollBy(0, frame % 2 == 0 ? distance : -distance);
                // Marks the whole view for drawing, so that a distance of 0 still paints a full
                // frame.
                list->Invalidate();
                window->UpdateIfNeeded();
            }
        });
    });
    return seconds;
}

/// The worst order for an array: every row goes in and out at the top, with queries in between.
double SecondsPerRow(int32 rows) {
    std::vector<BStringItem> items = MakeItems(rows);
    BListView list(BRect(0, 0, 399, 399), "list");
    const auto fillAndEmpty = [&] {
        for (BStringItem& item : items) {
            list.AddItem(&item, 0);
            // The first item added sinks to the bottom, to index 2 once three rows are in, so a
            // search from the top would pass every row.
            list.Select(list.IndexOf(&items.front()));
            list.IndexOf(list.ItemFrame(list.CurrentSelection()).LeftTop());
        }
        while (!list.IsEmpty())
            list.RemoveItem(list.FirstItem());
    };
    return ThreadSeconds(fillAndEmpty, 3) / rows;
}

double SecondsPerChild(int32 rows) {
    std::vector<BStringItem> items = MakeItems(rows);
    BStringItem parent("parent");
    BOutlineListView list(BRect(0, 0, 399, 399), "outline");
    const auto fillAndFold = [&] {
        list.AddItem(&parent);
        for (BStringItem& item : items)
            list.AddUnder(&item, &parent);
        list.Collapse(&parent);
        list.Expand(&parent);
        // Takes the parent out too, which is why each round adds it again.
        list.MakeEmpty();
    };
    return ThreadSeconds(fillAndFold, 3) / rows;
}

} // namespace

LIMIT(list_repaint_50000_against_100, 1.5) {
    return SecondsToPaint(kManyRows, 0) / SecondsToPaint(100, 0);
}

// The view is 400 pixels high, so each scroll replaces everything that it showed.
LIMIT(list_scroll_page_50000_against_100, 1.5) {
    return SecondsToPaint(kManyRows, 400) / SecondsToPaint(100, 400);
}

// A cost in proportion to the number of rows would make these two 10.
LIMIT(list_row_50000_against_5000, 3) {
    return SecondsPerRow(kManyRows) / SecondsPerRow(kManyRows / 10);
}

LIMIT(outline_child_50000_against_5000, 3) {
    return SecondsPerChild(kManyRows) / SecondsPerChild(kManyRows / 10);
}
