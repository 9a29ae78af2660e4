/*
 * Drives a list in a window by code, mouse, keys and wheel, and checks its selection, scrolling
 * and messages. The list sends 's' for a selection and 'i' for an invocation, and the default
 * button sends 'o'. The recording window joins them into a string such as "s4i4", which shows
 * count, order and row together. A test calls Open() first, since that fills the list and puts it
 * into the window.
 */
#include <gtest/gtest.h>

#include "../RecordingWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/lists/BListView.h"
#include "platform/interface/lists/BStringItem.h"

namespace {

using Rows = std::vector<int32>;

class CountingList : public BListView {
public:
    using BListView::BListView;
    void SelectionChanged() override { ++changes; }
    void DrawItem(BListItem* item, BRect frame, bool complete) override {
        ++drawn;
        BListView::DrawItem(item, frame, complete);
    }

    int32 changes = 0;
    int32 drawn = 0;
};

class ListInput : public testing::Test {
protected:
    void Open(int32 rows) {
        // The vector gets its full size before the list is given any address, because growing it
        // later would move the items.
        m_items.assign(rows, BStringItem("row"));
        for (BStringItem& item : m_items)
            m_list->AddItem(&item);
        m_list->SetSelectionMessage(new BMessage('s'));
        m_list->SetInvocationMessage(new BMessage('i'));
        auto* ok = new BButton(BRect(300, 10, 360, 30), "ok", "OK", new BMessage('o'));
        ok->MakeDefault(true);
        m_window = driver::Show(new RecordingWindow(
            {new BScrollView("scroll", m_list, B_FOLLOW_NONE, 0, false, true), ok}));
    }

    driver::Spot Row(int32 index) {
        return {m_list, m_list->ItemFrame(index).LeftTop() + BPoint(90, 3)};
    }
    void Change(const std::function<void()>& change) { driver::Change(m_window.get(), change); }

    Rows Selection() {
        Rows rows;
        driver::Inspect(m_window.get(), [&] {
            for (int32 nth = 0; nth < m_list->CountSelected(); ++nth)
                rows.push_back(m_list->CurrentSelection(nth));
        });
        return rows;
    }

    // Declared before the window and so destroyed after it, because the list in the window points
    // to these items.
    std::vector<BStringItem> m_items;
    CountingList* m_list =
        new CountingList(BRect(10, 10, 209, 159), "list", B_MULTIPLE_SELECTION_LIST);
    driver::OwnedWindow<RecordingWindow> m_window;
};

TEST_F(ListInput, CodeAnnouncesEachChangeOnce) {
    Open(20);
    Change([&] {
        // Seven rows selected in one call are announced once, by the first index, 2. Repeating a
        // selection or clearing an empty one announces nothing, so these six calls make four
        // changes.
        m_list->Select(2, 8);
        EXPECT_EQ(m_list->changes, 1);
        m_list->Select(2, 8);
        m_list->DeselectAll();
        m_list->DeselectAll();
        m_list->Select(5);
        m_list->Select(-1);
    });
    EXPECT_EQ(m_window->TakeCommands(), "s2s-1s5s-1");

    Change([&] {
        // Removing row 0 moves the selected row from 3 to 2 without a message. Removing row 2 then
        // takes the selected item itself, which is announced as -1.
        m_list->Select(3);
        m_list->RemoveItem(0);
        m_list->RemoveItem(2);
    });
    EXPECT_EQ(m_window->TakeCommands(), "s3s-1");
    EXPECT_EQ(m_list->changes, 6);
}

TEST_F(ListInput, ClicksSelectExtendToggleAndInvoke) {
    Open(8);
    driver::Click(Row(3));
    EXPECT_EQ(driver::ColorAt(Row(3)), theme::kSelection);
    // Shift extends from the row of the last plain click, 3, and not from the last one reached:
    // first 3 to 5, then 1 to 3.
    driver::Click(Row(5), B_PRIMARY_MOUSE_BUTTON, B_SHIFT_KEY);
    driver::Click(Row(1), B_PRIMARY_MOUSE_BUTTON, B_SHIFT_KEY);
    EXPECT_EQ(Selection(), (Rows{1, 2, 3}));
    driver::Click(Row(2), B_PRIMARY_MOUSE_BUTTON, B_COMMAND_KEY);
    driver::Click(Row(7), B_PRIMARY_MOUSE_BUTTON, B_COMMAND_KEY);
    EXPECT_EQ(Selection(), (Rows{1, 3, 7}));

    m_window->TakeCommands();
    // The first press selects and the second invokes without announcing the selection again.
    driver::DoubleClick(Row(4));
    EXPECT_EQ(m_window->TakeCommands(), "s4i4");
    EXPECT_EQ(driver::ColorAt(Row(3)), theme::kField);

    // Subclasses pass on a press that they looked at only after the release.
    Change([&] { m_list->MouseDown(m_list->ItemFrame(6).LeftTop() + BPoint(90, 3)); });
    EXPECT_EQ(Selection(), Rows{6});
    EXPECT_EQ(m_window->TakeCommands(), "s6");
}

TEST_F(ListInput, KeysMoveTheSelectionAndKeepItInView) {
    Open(50'000);
    // Row 2 cannot be selected, so Down goes from row 1 to row 3, and Shift with Down adds row 4.
    m_items[2].SetEnabled(false);
    driver::Click(Row(1));
    driver::PressKey(B_DOWN_ARROW);
    driver::PressKey(B_DOWN_ARROW, B_SHIFT_KEY);
    EXPECT_EQ(Selection(), (Rows{3, 4}));
    driver::PressKey(B_PAGE_DOWN);
    EXPECT_GT(Selection().at(0), 10);

    // Counts from here on show that the jump to the end draws about as many rows as fit into 150
    // pixels, and not those it passes.
    m_list->drawn = 0;
    driver::PressKey(B_END);
    EXPECT_EQ(Selection(), (Rows{49'999}));
    EXPECT_EQ(driver::ColorAt(Row(49'999)), theme::kSelection);
    EXPECT_LT(m_list->drawn, 30);

    driver::PressKey('a', B_COMMAND_KEY);
    EXPECT_EQ(Selection().size(), m_items.size());
}

TEST_F(ListInput, EnterGoesToTheDefaultButtonWhenTheListHasNoUseForIt) {
    Open(3);
    driver::Click(Row(1));
    driver::PressKey(B_ENTER);
    // Without an invocation message the list leaves Enter to the window's default button, hence
    // the final 'o'.
    Change([&] { m_list->SetInvocationMessage(nullptr); });
    driver::PressKey(B_ENTER);
    EXPECT_EQ(m_window->TakeCommands(), "s1i1o");
}

TEST_F(ListInput, ScrollsByThumbTrackAndWheel) {
    Open(100);
    BScrollBar* bar = m_list->ScrollBar(B_VERTICAL);
    const float row = m_list->ItemFrame(1).top;
    const auto top = [&] { return m_list->Bounds().top; };

    driver::TurnWheel(m_list, 1);
    driver::TurnWheel(bar, 1);
    // One wheel step scrolls three rows, over the list as well as over the bar.
    EXPECT_EQ(top(), 6 * row);
    // A click in the track below the thumb scrolls by the visible 150 pixels less one row, so 6
    // rows become 5 rows and 150 pixels.
    driver::Click({bar, BPoint(7, 140)});
    EXPECT_EQ(top(), 5 * row + 150);
    // The pointer ends far below the bar and beside it, yet the list stops with its last row at
    // the bottom.
    driver::Drag({bar, bar->ThumbFrame().LeftTop() + BPoint(2, 5)}, {bar, BPoint(60, 250)});
    EXPECT_EQ(top(), m_list->ContentHeight() - 150);

    // The bar keeps its window's lock while it pages, so only the screen can be watched.
    const driver::Spot held(bar, BPoint(7, 60));
    const rgb_color track = driver::ColorAt(held);
    // Paging repeats while the button is held and ends when the thumb gets to the pointer. It must
    // not run on to the top of the list.
    driver::PressMouse(held);
    EXPECT_TRUE(driver::WaitUntil([&] { return driver::ColorAt(held) != track; }));
    driver::ReleaseMouse();
    EXPECT_LE(bar->ThumbFrame().top, 60);
    EXPECT_GT(top(), 0);
}

} // namespace
