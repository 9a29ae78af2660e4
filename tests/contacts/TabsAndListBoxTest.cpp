/*
 * Drives the filter tabs and the member list box by mouse, keyboard and menus, and checks the
 * outcome in the stored tab file, the table's rows and the recorded messages. FilterTabsTest
 * writes the tab file, opens the window on it and reads the file again after edits. The box tests
 * show a ContactListView in a window of its own and check which contacts it takes and which uid
 * its buttons send.
 */
#include "ContactsFixture.h"

#include "contacts/ContactList.h"
#include "contacts/ContactListView.h"
#include "contacts/TabListItem.h"
#include "contacts/TabListView.h"
#include "model/settings/SettingsFolder.h"
#include "parts/UidListItem.h"
#include "platform/interface/controls/BControl.h"
#include "platform/storage/BPath.h"
#include "platform/storage/FileContents.h"

namespace {

// The first name is set to the tab's own name, so a filter that looked there would wrongly allow
// "Mc" on Amcott. The rows also fix that case is ignored but accents are not (É takes évrard, not
// Èze), and that All is special only in that exact spelling.
TEST(ContactFilter, MatchesTheStartOfAnyWordOfTheLastName) {
    const struct {
        const char* tab;
        const char* last;
        bool allowed;
    } cases[] = {
        {"Mc", "McDonald", true}, {"Mc", "mcallister", true}, {"Mc", "Smith  McDonald", true},
        {"Mc", "Amcott", false},  {"Mc", "M", false},         {"C", "de la Cruz", true},
        {"É", "évrard", true},    {"É", "Èze", false},        {"", "Lee", false},
        {"A", "", false},         {"All", "", true},          {"all", "Lee", false},
    };
    for (const auto& [tab, last, allowed] : cases) {
        ContactDisplayView filter;
        filter.SetFilterName(tab);
        pimContact contact;
        contact.Name().SetFirst(tab);
        contact.Name().SetLast(last);
        EXPECT_EQ(filter.IsAllowed(&contact), allowed) << tab << " on " << last;
    }
}

class FilterTabsTest : public ContactsFixture {
protected:
    ~FilterTabsTest() override {
        // Closing the window can still write a pending edit to the file, so it must go before the
        // file is removed; the base class would close it only after this body.
        window.reset();
        std::remove(path.Path());
    }

    void OpenWith(const char* file) {
        ASSERT_EQ(ReplaceFile(path.Path(), file), B_OK);
        Open();
    }

    TabListView* Tabs() { return window->page->FilterTabs(); }

    std::string Stored() {
        std::string contents;
        EXPECT_EQ(LoadFile(path.Path(), &contents), B_OK);
        return contents;
    }

    const BPath path = SettingsPath("ContactTabs");
};

TEST_F(FilterTabsTest, ComeFromTheFileOrElseAreTheLetters) {
    Open();
    EXPECT_EQ(Tabs()->CountItems(), 54);
    driver::TurnWheel(Tabs(), 100);
    EXPECT_EQ(Tabs()->Bounds().bottom, Tabs()->ItemFrame(53).bottom);

    OpenWith("");
    EXPECT_EQ(Tabs()->CountItems(), 1);

    // Four lines give four tabs after All: names are cut to two characters, not bytes, a blank
    // line keeps its tab, and the last line needs no line break.
    OpenWith("Sch\n\nÅÉÎ\nO'");
    Texts names;
    for (int32 index = 0; const TabListItem* tab = Tabs()->TabAt(index); ++index)
        names.push_back(tab->Name().String());
    EXPECT_EQ(names, (Texts{"All", "Sc", "", "ÅÉ", "O'"}));
}

TEST_F(FilterTabsTest, ARenamedTabIsStoredAndFilters) {
    for (const char* last : {"McDonald", "Amcott", "Smith McDonald"})
        Add("Pat", last);
    OpenWith("A\nB\n");

    driver::PickFromContextMenu(Row(Tabs(), 1), {"Edit"});
    EXPECT_EQ(Column("last"), Texts{"Amcott"});
    driver::Type("McD");
    driver::Click({Tabs(), BPoint(10, 200)});
    EXPECT_EQ(Stored(), "Mc\nB\n");
    driver::Click(Row(Tabs(), 1));
    EXPECT_EQ(Column("last"), (Texts{"McDonald", "Smith McDonald"}));

    // Clicking the tab that already filters must leave the table's selection alone.
    Change([&] { table->Select(1); });
    driver::Click(Row(Tabs(), 1));
    EXPECT_EQ(table->CurrentSelection(), 1);

    driver::PickFromContextMenu(Row(Tabs(), 1), {"Remove"});
    EXPECT_EQ(Stored(), "B\n");
    // None of the three last names has a word starting with B, so three rows mean that the filter
    // fell back to All rather than to the next tab.
    EXPECT_EQ(Column("last").size(), 3u);

    driver::PickFromContextMenu(Row(Tabs(), 1), {"Edit"});
    driver::Type("Smith");
    window.reset();
    EXPECT_EQ(Stored(), "Sm\n");
}

TEST_F(FilterTabsTest, AreReorderedBelowAll) {
    OpenWith("A\nB\nC\n");
    driver::Click(Row(Tabs(), 0), B_SECONDARY_MOUSE_BUTTON);
    EXPECT_EQ(driver::OpenMenuLabels(),
              (Texts{"Add", "(Edit)", "(Remove)", "(Move To Top)", "(Move To Bottom)"}));
    driver::PickFromOpenMenu({"Add"});
    driver::PickFromContextMenu(Row(Tabs(), 3), {"Move To Top"});
    driver::PickFromContextMenu(Row(Tabs(), 2), {"Move To Bottom"});
    // The added blank tab goes last: A, B, C, blank. C to the top gives C, A, B, blank, and row 2,
    // now A, to the bottom gives C, B, blank, A.
    EXPECT_EQ(Stored(), "C\nB\n\nA\n");

    const driver::Spot below = Row(Tabs(), 1);
    const driver::Spot all = Row(Tabs(), 0);
    driver::PressMouse(Row(Tabs(), 4));
    driver::MoveMouse(below);
    driver::MoveMouse(all);
    driver::ReleaseMouse();
    // A is dragged from row 4 to row 1 and stays there when the mouse goes on over All, which
    // keeps row 0.
    EXPECT_EQ(Stored(), "A\nC\nB\n\n");
    EXPECT_EQ(table->FilterName(), "A");
}

class BoxWindow : public Recording<BWindow> {
public:
    BoxWindow()
        : Recording(BRect(1000, 100, 1250, 300), "Members", B_TITLED_WINDOW, 0),
          box(new ContactListView(ContactData::data->contacts, Bounds(), "members")) {
        AddChild(box);
    }

    void MessageReceived(BMessage* message) override {
        Recording::MessageReceived(message);
        box->MessageReceived(message);
    }

    ContactListView* const box;
};

using ContactListBoxTest = ContactsFixture;

TEST_F(ContactListBoxTest, TakesTheFirstDraggedContactOnceAndOnlyWhenEnabled) {
    const int32 ann = Add("Ann", "Lee").Uid();
    Add("Bob", "Ray");
    Open();
    const auto members = driver::Show(new BoxWindow);
    ContactList* list = members->box->List();
    const auto dragAll = [&] {
        Change([&] { table->SelectAll(); });
        driver::Drag(Row(table, 0, 150), list);
    };

    // The box starts out disabled, so this drag adds nothing. Of the two drags after enabling, the
    // second finds Ann already there.
    dragAll();
    EXPECT_EQ(list->CountItems(), 0);
    driver::Change(members.get(), [&] { members->box->SetEnabled(true); });
    dragAll();
    dragAll();
    ASSERT_EQ(list->CountItems(), 1);
    EXPECT_STREQ(list->RowAt(0)->Text(), "Ann Lee");
    EXPECT_EQ(members->Last(MSG_CONTACT_LIST_ADDED).FindInt32("uid"), ann);
}

TEST_F(ContactListBoxTest, ButtonsActOnTheSelectedRow) {
    pimContact& ann = Add("Ann", "Lee");
    const auto members = driver::Show(new BoxWindow);
    ContactList* list = members->box->List();
    driver::Change(members.get(), [&] {
        EXPECT_FALSE(list->Add(999, false));
        list->Add(ann.Uid(), false);
        ann.Name().SetLast("Berg");
        list->Update(ann.Uid());
    });
    EXPECT_STREQ(list->RowAt(0)->Text(), "Ann Berg");
    const auto* info = driver::Get<BControl>(members.get(), "info_btn");
    EXPECT_FALSE(info->IsEnabled());

    // The double click also selects the row, without which info_btn stays disabled.
    driver::DoubleClick(Row(list, 0));
    driver::Click(members.get(), "info_btn");
    for (const uint32 command : {MSG_SELECT_CONTACT, MSG_SHOW_CONTACT_INFO})
        EXPECT_EQ(Requested(command).FindInt32("uid"), int32(ann.Uid())) << command;
    driver::Click(members.get(), "add_button");
    EXPECT_STREQ(Requested(MSG_QUICK_CONTACT_FIND).FindString("label"), "Add");

    driver::Click(members.get(), "remove_button");
    EXPECT_FALSE(list->Exists(ann.Uid()));
    EXPECT_FALSE(info->IsEnabled());
}

} // namespace
