#include "toolkit/entry/LibEditListEntry.h"

#include "EntryForm.h"
#include "foundation/text/LibStringList.h"
#include "platform/interface/lists/BListView.h"

namespace {

LibStringList Trees() {
    LibStringList trees;
    for (const char* name : {"Alder", "Ash", "Aspen"})
        trees.Add(name);
    return trees;
}

class ListEntry : public testing::Test {
protected:
    ListEntry() {
        form.Change([&] { form.entry->SetItems(&items); });
    }

    static BListView* DroppedList() {
        BWindow* window = driver::FindWindow("listentry");
        return window ? driver::Get<BListView>(window, "list") : nullptr;
    }

    LibStringList items = Trees();
    EntryForm<LibEditListEntry> form{new LibEditListEntry(kEntryPlace, 150, "entry")};
};

} // namespace

TEST_F(ListEntry, CompletesWhatIsTyped) {
    driver::PressKey(B_HOME);
    EXPECT_EQ(form.Text(), "");
    for (const auto& [key, expected] :
         {std::pair{"a", "A[lder]"}, {"s", "As[h]"}, {"p", "Asp[en]"}}) {
        driver::Type(key);
        EXPECT_EQ(form.Selection(), expected);
    }
    driver::PressKey(B_BACKSPACE);
    EXPECT_EQ(form.Selection(), "Asp[]");
}

TEST_F(ListEntry, AddsANewValueOnce) {
    driver::Type("\t");
    form.Retype("Oak\n\t");
    form.Retype("ash\t");
    form.Change([&] {
        EXPECT_EQ(items.Size(), 4);
        EXPECT_TRUE(items.InList("Oak"));
    });
}

TEST_F(ListEntry, TakesAChoiceFromTheDroppedList) {
    driver::Type("as");
    driver::PressKey(B_DOWN_ARROW);
    driver::PressKey(B_DOWN_ARROW);
    driver::PressKey(B_ENTER);
    EXPECT_EQ(form.Text(), "Aspen");
    EXPECT_EQ(form.Commands(), "e");
    EXPECT_EQ(DroppedList(), nullptr);

    driver::PressKey(B_DOWN_ARROW);
    ASSERT_NE(DroppedList(), nullptr);
    driver::DoubleClick({DroppedList(), BPoint(20, 5)});
    EXPECT_EQ(form.Text(), "Alder");
    EXPECT_EQ(DroppedList(), nullptr);
}

TEST_F(ListEntry, ClosesItsListWithoutAChange) {
    const std::function<void()> ways[] = {
        [&] { driver::Click(form.entry); },
        [] { driver::PressKey(B_ESCAPE); },
        [] { driver::PressKey(B_TAB); },
    };
    driver::Type("Oak");
    for (const auto& close : ways) {
        driver::PressKey(B_DOWN_ARROW);
        EXPECT_NE(DroppedList(), nullptr);
        close();
        EXPECT_EQ(DroppedList(), nullptr);
    }

    form.Change([&] { form.entry->SetItems(nullptr); });
    driver::PressKey(B_DOWN_ARROW);
    driver::PressKey(B_ENTER);
    EXPECT_EQ(form.Text(), "Oak");
    EXPECT_EQ(form.Commands(), "");
}

TEST_F(ListEntry, MayBeDeletedWhileItsListIsDown) {
    form.Change([&] {
        form.next->MakeFocus();
        form.entry->SetPopOnFocus(true);
        form.entry->MakeFocus();
        BView* frame = form.entry->Parent();
        frame->RemoveSelf();
        delete frame;
    });
    ASSERT_NE(DroppedList(), nullptr);
    driver::PressKey(B_ENTER);
    EXPECT_EQ(DroppedList(), nullptr);
}

TEST_F(ListEntry, TouchesItsItemsOnlyUnderTheInstalledLock) {
    // The items exist only while the lock is held.
    static LibStringList shared;
    static LibStringList stored;
    stored = Trees();
    const auto lock = [] {
        std::swap(shared, stored);
        return true;
    };
    LibEditListEntry::SetItemsLock(lock, [] { std::swap(shared, stored); });
    form.Change([&] { form.entry->SetItems(&shared); });

    driver::Type("as");
    EXPECT_EQ(form.Text(), "Ash");
    form.Retype("Oak\n");
    driver::PressKey(B_DOWN_ARROW);
    driver::PressKey(B_UP_ARROW);
    driver::PressKey(B_ENTER);
    EXPECT_EQ(form.Text(), "Aspen");
    LibEditListEntry::SetItemsLock(nullptr, nullptr);
    EXPECT_TRUE(shared.IsEmpty());
}
