/*
 * Tests how a list keeps its rows: their order, frames, selection and height, what it refuses, and
 * how it scrolls, all without a window. ExpectRows() compares a list with a plain vector of the
 * items expected in it, and the random test calls it after each round of changes. The list points
 * to items that the tests own, so most of the care here goes into which of the two is destroyed
 * first and into addresses that stay valid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string_view>

#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/lists/BListView.h"
#include "platform/interface/lists/BStringItem.h"
#include "platform/support/BList.h"

namespace {

class SizedItem : public BStringItem {
public:
    explicit SizedItem(float height) : BStringItem("") { SetHeight(height); }
    // Left empty so that the height given to the constructor stays. The base class would set it
    // from the font.
    void Update(BView*, const BFont*) override {}
};

// Frames include both their edges, so a row of height 15 covers the pixels 0 to 15 and the next
// one starts at 16. A row of height 0 still takes one pixel. The assertions leave just this
// function, so a caller that loops has to ask HasFailure() itself.
void ExpectRows(const BListView& list, const std::vector<BListItem*>& expected) {
    ASSERT_EQ(list.CountItems(), std::ssize(expected));
    float top = 0;
    int32 selected = 0;
    for (int32 index = 0; const BListItem* item : expected) {
        const BRect frame(0, top, list.Bounds().right, top + item->Height());
        ASSERT_EQ(list.ItemAt(index), item);
        ASSERT_EQ(list.IndexOf(item), index);
        ASSERT_EQ(list.ItemFrame(index), frame);
        ASSERT_EQ(list.IndexOf(frame.LeftTop()), index);
        ASSERT_EQ(list.IndexOf(frame.RightBottom()), index);
        if (item->IsSelected()) {
            ASSERT_EQ(list.CurrentSelection(selected++), index);
        }
        top = frame.bottom + 1;
        ++index;
    }
    // The point just below the last row belongs to no row, and asking for one selected row more
    // than were counted gives -1. That rules out stray entries in the list's own record of the
    // selection. Both hold for an empty list too.
    ASSERT_EQ(list.IndexOf(BPoint(0, top)), -1);
    ASSERT_EQ(list.CurrentSelection(selected), -1);
}

TEST(ListRows, AgreeWithAPlainArrayThroughRandomChanges) {
    // The fixed seed and the plain remainder give the same sequence on each run, so a failing
    // round can be repeated.
    std::mt19937 random(7);
    const auto below = [&](size_t limit) { return static_cast<int32>(random() % limit); };
    // A deque does not move its elements when it grows at the end, so the pointers in the list and
    // in the vector stay valid. Removed items also live here until the test ends.
    std::deque<SizedItem> items;
    std::vector<BListItem*> rows;
    BListView list(BRect(0, 0, 99, 99), "list", B_MULTIPLE_SELECTION_LIST);

    for (int32 round = 0; round < 1500 && !HasFailure(); ++round) {
        const int32 change = rows.empty() ? 0 : below(8);
        // An addition may also go behind the last row: with 5 rows it takes 0 to 5, while the
        // other changes take 0 to 4. An empty list gets an addition, since the others would ask
        // for a remainder by zero.
        const int32 at = below(rows.size() + (change < 3 ? 1 : 0));
        if (change < 2) {
            rows.insert(rows.begin() + at, &items.emplace_back(below(20)));
            list.AddItem(rows[at], at);
        } else if (change == 2) {
            BList run;
            for (int32 length = below(6); length > 0; --length) {
                run.AddItem(&items.emplace_back(below(20)));
                // The run already counts the new item, hence the -1: its first item lands at the
                // chosen index itself. A run of length 0 is possible and must change nothing.
                rows.insert(rows.begin() + at + run.CountItems() - 1,
                            static_cast<BListItem*>(run.LastItem()));
            }
            list.AddList(&run, at);
        } else if (change == 3) {
            list.RemoveItem(rows[at]);
            EXPECT_FALSE(rows[at]->IsSelected());
            rows.erase(rows.begin() + at);
        } else if (change == 4) {
            BListItem* moved = rows[at];
            const int32 to = below(rows.size());
            // The target index counts the rows without the moved one. Moving row 0 of a, b, c to 2
            // gives b, c, a.
            rows.erase(rows.begin() + at);
            rows.insert(rows.begin() + to, moved);
            list.MoveItem(at, to);
        } else if (change == 5) {
            // The range may reach up to four rows past the end. The vector needs no matching step,
            // because ExpectRows() reads the selection from the items.
            list.Select(at, at + below(5), below(4) != 0);
        } else if (change == 6) {
            // The height is set on the item and not through the list, yet the frames of the rows
            // below it have to follow.
            rows[at]->SetHeight(below(20));
        } else if (below(10) == 0) {
            // Heights range from 0 to 19 and often repeat, so the two orders agree only if the
            // list's sort is stable as well.
            const auto lower = [](BListItem* a, BListItem* b) { return a->Height() < b->Height(); };
            std::stable_sort(rows.begin(), rows.end(), lower);
            list.SortItems(lower);
        }
        ExpectRows(list, rows);
    }
}

TEST(ListRows, RefuseWhatWouldCorruptThem) {
    BStringItem first("first");
    BStringItem second("second");
    BListView list(BRect(0, 0, 99, 99), "list");
    BListView other(BRect(0, 0, 99, 99), "other");
    list.AddItem(&first);

    EXPECT_FALSE(list.AddItem(&first));
    EXPECT_FALSE(other.AddItem(&first));
    EXPECT_FALSE(other.RemoveItem(&first));
    EXPECT_FALSE(list.AddItem(&second, 2));
    EXPECT_FALSE(list.MoveItem(0, -1));
    EXPECT_EQ(list.RemoveItem(1), nullptr);
    BStringItem third("third");
    BList repeating;
    // One item occurs twice and one is in the list already. The call returns false but still adds
    // the two new items, each once and in order.
    for (BListItem* item : {&second, &third, &second, &first})
        repeating.AddItem(item);
    EXPECT_FALSE(list.AddList(&repeating));
    ExpectRows(list, {&first, &second, &third});
    list.RemoveItem(&third);
    // The count of two matches the list, but taking this order would lose the first item and show
    // the second twice.
    BListItem* const twice[] = {&second, &second};
    EXPECT_FALSE(list.ReorderItems(twice, 2));
    // The copy has the same text but another address. Copying an item must not make the copy a
    // member of the list.
    EXPECT_FALSE(list.HasItem(std::make_unique<BStringItem>(first).get()));
    BStringItem elsewhere("elsewhere");
    other.AddItem(&elsewhere);
    BListItem* const foreign[] = {&elsewhere, &second};
    EXPECT_FALSE(list.ReorderItems(foreign, 2));
    EXPECT_FALSE(list.HasItem(&elsewhere));
    ExpectRows(list, {&first, &second});
    ExpectRows(other, {&elsewhere});
}

// Rows go on being added and selected around the row of a deleted item until it is removed.
TEST(ListRows, KeepTheirPlacesAroundTheRowOfADeletedItem) {
    std::deque<SizedItem> items;
    BListView list(BRect(0, 0, 99, 99), "list", B_MULTIPLE_SELECTION_LIST);
    std::vector<BListItem*> rows;
    // Heights run from 3 to 9, so a row that slips out of place also shows in the frames.
    for (int32 index = 0; index < 40; ++index)
        list.AddItem(rows.emplace_back(&items.emplace_back(static_cast<float>(index % 7 + 3))));
    auto doomed = std::make_unique<SizedItem>(12);
    list.AddItem(doomed.get(), 20);
    doomed.reset();
    // The deleted item's row starts at 20 and is pushed to 21 and then 22 by the additions at 0
    // and 15. The vector does not contain it, so index 30 there is index 31 in the list.
    for (int32 index : {0, 15, 30}) {
        rows.insert(rows.begin() + index, &items.emplace_back(5));
        list.AddItem(rows[index], index < 20 ? index : index + 1);
    }
    // The range spans the dead row at 22, which the list has to pass without touching the item.
    list.Select(19, 23);
    list.RemoveItem(22);
    ExpectRows(list, rows);
}

TEST(ListRows, ItemsAndListMayBeDeletedInEitherOrder) {
    BStringItem survivor("survivor");
    auto list = std::make_unique<BListView>(BRect(0, 0, 99, 99), "list");
    list->AddItem(new BStringItem("a"));
    list->AddItem(new BStringItem("b"));
    list->Select(1);
    // The rows stay in place when their items are deleted, so the count holds still and the loop
    // reaches both items.
    for (int32 index = 0; index < list->CountItems(); ++index)
        delete list->ItemAt(index);
    list->MakeEmpty();
    EXPECT_EQ(list->CurrentSelection(), -1);

    list->AddItem(&survivor);
    // The assignment destroys the old list, which must release the item. An item that still
    // belonged to a list would be refused by the next one.
    list = std::make_unique<BListView>(BRect(0, 0, 99, 99), "next");
    EXPECT_TRUE(list->AddItem(&survivor));
}

// Prepared items are in no list until an addition of exactly them, in their order, which takes
// them in at once. Any other addition forgets them, and so does a change of the font.
TEST(ListRows, PreparedItemsAreTakenInOnlyAsTheyWerePrepared) {
    using Rows = std::vector<BListItem*>;
    struct Case {
        const char* name;
        std::function<void(BListView&)> meanwhile;
        /// Of the prepared items a, b, c and d, by their indexes.
        std::vector<int> added;
    };
    const Case cases[] = {
        {"exactly", [](BListView&) {}, {0, 1, 2, 3}},
        {"sorted meanwhile",
         [](BListView& list) {
             // Sorts backwards, so x and y change places. That is why the expected rows are read
             // from the list afterwards and not written down.
             list.SortItems([](BListItem* a, BListItem* b) {
                 return std::string_view(static_cast<BStringItem*>(a)->Text()) >
                        static_cast<BStringItem*>(b)->Text();
             });
         },
         {0, 1, 2, 3}},
        {"fewer", [](BListView&) {}, {0, 2, 3}},
        {"reordered", [](BListView&) {}, {1, 0, 2, 3}},
        {"another font", [](BListView& list) { list.SetFontSize(20); }, {0, 1, 2, 3}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::deque<BStringItem> items;
        for (const char* text : {"x", "y", "a", "b", "c", "d"})
            items.emplace_back(text);
        BListView list(BRect(0, 0, 99, 99), "list", B_MULTIPLE_SELECTION_LIST);
        list.AddItem(&items[0]);
        list.AddItem(&items[1]);
        // Prepares a and b, then c and d, in separate calls. The later addition of the four
        // together still has to match.
        for (const int first : {2, 4}) {
            BList prepared;
            prepared.AddItem(&items[first]);
            prepared.AddItem(&items[first + 1]);
            list.PrepareList(&prepared);
        }
        EXPECT_FALSE(list.HasItem(&items[2]));
        test.meanwhile(list);
        Rows rows{list.ItemAt(0), list.ItemAt(1)};

        BList added;
        for (const int index : test.added) {
            added.AddItem(&items[2 + index]);
            // Inserting before the last row puts the items between the two old ones in the order
            // given, just as adding at index 1 does.
            rows.insert(rows.end() - 1, &items[2 + index]);
        }
        EXPECT_TRUE(list.AddList(&added, 1));
        ExpectRows(list, rows);
        // Holds after the font change as well, so heights measured in the old font must not be
        // kept.
        EXPECT_EQ(items[2].Height(), items[0].Height());
        // Applies to the case that leaves out b. Having been prepared must not keep b from being
        // added by itself later.
        if (test.added.size() < 4) {
            EXPECT_TRUE(list.AddItem(&items[3]));
            EXPECT_EQ(list.IndexOf(&items[3]), list.CountItems() - 1);
        }
    }

    // Those prepared and never added may be deleted, and then the list, or the other way round.
    BStringItem kept("kept");
    auto list = std::make_unique<BListView>(BRect(0, 0, 99, 99), "list");
    auto doomed = std::make_unique<BStringItem>("doomed");
    BList prepared;
    prepared.AddItem(&kept);
    prepared.AddItem(doomed.get());
    list->PrepareList(&prepared);
    doomed.reset();
    list->MakeEmpty();
    list.reset();
    BListView other(BRect(0, 0, 99, 99), "other");
    EXPECT_TRUE(other.AddItem(&kept));
}

TEST(ListRows, ScrollBarFollowsRowsSizeAndFontWhileDetached) {
    std::vector<BStringItem> items(100, BStringItem("row"));
    auto* list = new BListView(BRect(0, 0, 99, 99), "list", B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL);
    for (BStringItem& item : items)
        list->AddItem(&item);
    BScrollView scrollView("scroll", list, B_FOLLOW_ALL, 0, false, true);
    const auto expectEndShows = [&] {
        // The value lies far beyond the range, so the bar stops at its maximum, where the last row
        // has to end at the lower edge.
        scrollView.ScrollBar(B_VERTICAL)->SetValue(1e6);
        EXPECT_EQ(list->Bounds().bottom, list->ItemFrame(list->CountItems() - 1).bottom);
    };

    expectEndShows();
    scrollView.ResizeBy(0, 50);
    expectEndShows();
    const float before = list->ContentHeight();
    list->SetFontSize(20);
    EXPECT_GT(list->ContentHeight(), before);
    expectEndShows();

    list->Select(40);
    list->ScrollToSelection();
    // The view stood at the end, so row 40 is reached by scrolling up and stops at the top edge.
    EXPECT_EQ(scrollView.ScrollBar(B_VERTICAL)->Value(), list->ItemFrame(40).top);
    // Two rows are left and fit into the view, so it has to return to the top.
    list->RemoveItems(2, 98);
    EXPECT_EQ(list->Bounds().top, 0);
}

TEST(ListRows, ScrollingDownToARowCutsNoRowAtTheTopButTheLastShowsAtTheBottom) {
    std::deque<SizedItem> items;
    auto* list = new BListView(BRect(0, 0, 99, 99), "list", B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL);
    for (int32 index = 0; index < 30; ++index)
        list->AddItem(&items.emplace_back(15)); // 16 pixels, which do not divide the 100 shown
    BScrollView scrollView("scroll", list, B_FOLLOW_ALL, 0, false, true);

    // Row 7 covers 112 to 127. Scrolling just far enough would put the top at 28, inside row 1, so
    // it goes on to 32. The last row ends at 479, which puts the top at 380, and there a cut row
    // is accepted.
    for (const int32 row : {3, 7, 20, 28, 29}) {
        list->ScrollTo(0, 0);
        list->Select(row);
        list->ScrollToSelection();
        const BRect bounds = list->Bounds();
        const BRect frame = list->ItemFrame(row);
        EXPECT_GE(frame.top, bounds.top) << row;
        EXPECT_LE(frame.bottom, bounds.bottom) << row;
        EXPECT_EQ(scrollView.ScrollBar(B_VERTICAL)->Value(), bounds.top) << row;
        if (row == list->CountItems() - 1)
            EXPECT_EQ(bounds.bottom, frame.bottom);
        else
            EXPECT_EQ(list->ItemFrame(list->IndexOf(bounds.LeftTop())).top, bounds.top) << row;
    }
}

} // namespace
