/*
 * Builds a small tree of one-letter items and reads the visible rows back as a string such as
 * "AbcdeF", so that a comparison covers order and visibility at once. Collapsing hides rows but
 * keeps them in the full list, which has its own indexes. Tests therefore have to keep the two
 * numberings apart.
 */
#include <gtest/gtest.h>

#include <map>

#include "../RecordingWindow.h"
#include "platform/interface/lists/BOutlineListView.h"
#include "platform/interface/lists/BStringItem.h"

namespace {

/// A holds b and e, b holds c and d, and F stands beside A.
class OutlineList : public testing::Test {
protected:
    OutlineList() {
        m_list->AddItem(Item('A'));
        m_list->AddItem(Item('F'));
        // The first letter is the parent and the second the child, which goes behind the children
        // already there.
        for (const char* pair : {"Ab", "Ae", "bc", "bd"})
            m_list->AddUnder(Item(pair[1]), Item(pair[0]));
    }

    BStringItem* Item(char name) {
        // Creates the item on first use and finds the same one afterwards. Map entries never move,
        // so the list can keep the pointer.
        return &m_items.try_emplace(name, std::string(1, name).c_str()).first->second;
    }

    std::string Shown() const {
        std::string names;
        for (int32 index = 0; index < m_list->CountItems(); ++index)
            names += static_cast<BStringItem*>(m_list->ItemAt(index))->Text();
        return names;
    }

    std::map<char, BStringItem> m_items;
    std::unique_ptr<BOutlineListView> m_owned =
        std::make_unique<BOutlineListView>(BRect(0, 0, 199, 199), "outline");
    BOutlineListView* m_list = m_owned.get();
};

TEST_F(OutlineList, KnowsItsFamilies) {
    EXPECT_EQ(Shown(), "AbcdeF");
    EXPECT_EQ(m_list->Superitem(Item('e')), Item('A'));
    EXPECT_EQ(m_list->Superitem(Item('d')), Item('b'));
    EXPECT_EQ(m_list->Superitem(Item('F')), nullptr);
    EXPECT_EQ(m_list->CountItemsUnder(Item('A'), true), 2);
    EXPECT_EQ(m_list->CountItemsUnder(Item('A'), false), 4);
    EXPECT_EQ(m_list->CountItemsUnder(nullptr, true), 2);
    EXPECT_EQ(m_list->ItemUnderAt(Item('A'), true, 1), Item('e'));
    EXPECT_EQ(m_list->ItemUnderAt(Item('b'), true, 2), nullptr);
}

TEST_F(OutlineList, BranchesRememberTheirStateWhileHidden) {
    m_list->Collapse(Item('b'));
    m_list->Collapse(Item('A'));
    // The new item goes in while its branch is hidden. The full order is then A, b, c, d, e, g, F,
    // which puts F at 6, though just two rows show.
    m_list->AddUnder(Item('g'), Item('e'));
    EXPECT_EQ(Shown(), "AF");
    EXPECT_EQ(m_list->FullListIndexOf(Item('F')), 6);
    m_list->Expand(Item('A'));
    EXPECT_EQ(Shown(), "AbegF");

    m_list->Collapse(Item('A'));
    m_list->Expand(Item('b'));
    EXPECT_EQ(Shown(), "AF");
    m_list->Expand(Item('A'));
    EXPECT_EQ(Shown(), "AbcdegF");
}

TEST_F(OutlineList, RemovingTakesHiddenDescendantsAlong) {
    m_list->Collapse(Item('b'));
    m_list->Select(m_list->IndexOf(Item('e')));
    EXPECT_TRUE(m_list->RemoveItem(Item('b')));
    EXPECT_EQ(Shown(), "AeF");
    EXPECT_EQ(m_list->FullListCountItems(), 3);
    // Item e had the full index 4 and remains selected at 1, because b, c and d are gone.
    EXPECT_EQ(m_list->FullListCurrentSelection(), 1);
}

TEST_F(OutlineList, OpensAndClosesByLatchAndArrowKeys) {
    m_list->SetSelectionMessage(new BMessage('s'));
    // The window takes over the list here, and m_list still points to it.
    const auto window = driver::Show(new RecordingWindow({m_owned.release()}));
    driver::Click({m_list, m_list->ItemFrame(3).RightTop()});
    // Closing b hides the selected d, so the selection moves up to b and is announced as "s1".
    driver::Click({m_list, m_list->LatchFrame(1).LeftTop()});
    EXPECT_EQ(Shown(), "AbeF");
    EXPECT_EQ(window->TakeCommands(), "s3s1");

    driver::PressKey(B_RIGHT_ARROW);
    EXPECT_EQ(Shown(), "AbcdeF");
    // The first press closes b, the second moves to its parent A, and the third closes A. Just the
    // move sends a message.
    for (int32 press = 0; press < 3; ++press)
        driver::PressKey(B_LEFT_ARROW);
    EXPECT_EQ(Shown(), "AF");
    EXPECT_EQ(window->TakeCommands(), "s0");
}

} // namespace
