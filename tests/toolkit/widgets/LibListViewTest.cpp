/*
 * Checks hovering, reordering and scrolling in a list by moving the mouse over a shown window. The
 * list reports each drop to ItemReordered, where the test class moves the item, and posts its
 * commands to the window, which records them as letters.
 */
#include "toolkit/widgets/lists/LibListView.h"

#include "platform/interface/RecordingWindow.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/lists/BStringItem.h"

#include <gtest/gtest.h>

namespace {

class MovingList : public LibListView {
public:
    MovingList() : LibListView(BRect(0, 0, 149, 99), "list") {}
    // The base class leaves the move to this hook, so without it a drop would change nothing in
    // the list.
    void ItemReordered(int32 from, int32 to) override { MoveItem(from, to); }
};

class ReorderableList : public testing::Test {
protected:
    ReorderableList() {
        for (BStringItem& item : items)
            list->AddItem(&item);
        auto* scroller = new BScrollView("scroller", list, B_FOLLOW_NONE, 0, false, true);
        list->AllowReorder(true, scroller->ScrollBar(B_VERTICAL));
        list->SetReorderCommand('r');
        window = driver::Show(new RecordingWindow({scroller}));
    }

    // Looks up the row's frame at the time of the call, so a spot made before a scroll or a move
    // may no longer lie on that row. The list is 150 wide, which puts an x of 300 outside.
    driver::Spot Row(int32 index, float x = 40) {
        BPoint where;
        driver::Inspect(window.get(), [&] { where = {x, list->ItemFrame(index).top + 5}; });
        return {list, where};
    }

    int32 PlaceOf(int32 item) {
        int32 index = -1;
        driver::Inspect(window.get(), [&] { index = list->IndexOf(&items[item]); });
        return index;
    }

    // The list points into this vector, so it must not grow. Declared before the window, it is
    // also destroyed after it.
    std::vector<BStringItem> items{12, BStringItem("item")};
    MovingList* list = new MovingList;
    driver::OwnedWindow<RecordingWindow> window;
};

} // namespace

TEST_F(ReorderableList, ReportsEachItemUnderThePointerOnce) {
    driver::Change(window.get(), [&] { list->SetHoverCommand('h'); });
    // Three moves within row 0 count once, entering row 1 counts once, and leaving the list to the
    // right counts once more.
    for (const driver::Spot& spot : {Row(0, 30), Row(0, 40), Row(0, 50), Row(1), Row(1, 300)})
        driver::MoveMouse(spot);
    EXPECT_EQ(window->TakeCommands(), "hhh");
}

TEST_F(ReorderableList, MovesOnlyASelectedItemThatIsDroppedInside) {
    // The first drag starts on an unselected item and does no more than select it. The second ends
    // outside the list. Just the third one moves the item and posts the command.
    driver::Drag(Row(1), Row(3));
    driver::Drag(Row(1), Row(3, 300));
    EXPECT_EQ(PlaceOf(1), 1);
    driver::Drag(Row(1), Row(3));
    EXPECT_EQ(PlaceOf(1), 3);
    EXPECT_EQ(window->TakeCommands(), "r");
}

TEST_F(ReorderableList, ScrollsWhileAnItemIsHeldNearTheEdge) {
    const driver::Spot nearBottom(list, BPoint(40, 95));
    // The click selects the item, without which the press below could not start a drag.
    driver::Click(Row(1));
    driver::PressMouse(Row(1));
    // One move is enough: the list goes on scrolling while the button is held and the pointer
    // rests near the edge.
    driver::MoveMouse(nearBottom);
    EXPECT_TRUE(driver::WaitUntil([&] {
        bool atEnd = false;
        driver::Inspect(window.get(),
                        [&] { atEnd = list->Bounds().bottom >= list->ItemFrame(11).bottom; });
        return atEnd;
    }));
    driver::ReleaseMouse();
    EXPECT_EQ(PlaceOf(1), 11);
}
