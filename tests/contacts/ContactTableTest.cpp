/*
 * Tests the contact table: which columns and rows it shows, how cell edits reach a contact, and
 * how sorting, layouts and rows built in advance behave. The tests often change a contact or a
 * kind directly in the store, then tell the table through a notification or an update call,
 * because it does not notice by itself. Edits are typed into a cell and end only when they are
 * cleared, or when a sort or a filter intervenes. The last test runs without the fixture, on
 * settings of its own.
 */
#include "ContactsFixture.h"

#include "model/settings/formats/SharedLayoutData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "support/WindowSettings.h"
#include "toolkit/table/TableColumn.h"
#include "toolkit/widgets/lists/AddOnMenuProxy.h"
#include "toolkit/widgets/lists/ItemsCounterProxy.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

class ContactTableTest : public ContactsFixture {
protected:
    // These look a kind up by its name, so they find nothing once a test has renamed it. Such
    // tests keep the reference they took beforehand.
    pimAddressLocation& HomeAddress() { return *store->addressKinds.Kinds().Find("Home"); }
    uint32 OfficePhone() { return store->phoneKinds.Kinds().Find("Office")->Uid(); }
    uint32 HomeEmail() { return store->emailKinds.Kinds().Find("Home")->Uid(); }

    void StartEdit(const pimContact& contact, const char* column) {
        Change([&] {
            // The row is found by uid and not by index, so this works in any sort order.
            table->SelectByUid(contact.Uid());
            EXPECT_TRUE(table->EditCell(column, table->ItemAtUid(contact.Uid()))) << column;
        });
    }

    /// Types over a cell, or with "" only passes through it. True when the contact is to be saved.
    bool Edit(const pimContact& contact, const char* column, const std::string& text) {
        StartEdit(contact, column);
        driver::Type(text);
        // Passing true keeps what was typed, and only now is the contact compared and changed.
        Change([&] { table->ClearCurrentEdit(true); });
        return window->edited == contact.Uid();
    }

    /// One notification that names all the uids.
    bool Refresh(std::initializer_list<uint32> uids) {
        BMessage notification(NOTIFY_CONTACTS);
        for (const uint32 uid : uids)
            notification.AddInt32("uid", uid);
        bool removed = false;
        Change([&] { removed = table->ContactChanged(&notification); });
        return removed;
    }

    void PickLayout(const char* label) {
        BView* container = table->Container();
        // The layout menu sits in the bottom left corner of the container, so the click is
        // measured from the lower edge.
        driver::Click({container, BPoint(20, container->Bounds().bottom - 8)});
        driver::PickFromOpenMenu({label});
    }
};

TEST_F(ContactTableTest, ColumnsFollowTheKinds) {
    pimAddress& home = *Add("Ann", "Lee").Addresses().Add(HomeAddress().Uid());
    home.SetCity("Oslo");
    home.SetCompany("Acme");
    Open();
    EXPECT_EQ(table->CountColumns(), 8 + 2 + 3 * 5 + 7 + 14);
    EXPECT_EQ(Column("city/Home"), Texts{"Oslo"});
    // The contact has a company, but the column exists only while the kind is set to show one.
    EXPECT_FALSE(table->ColumnAt("company/Home"));

    pimAddressLocation& kind = HomeAddress();
    // Column names are built from the field and the kind's name, so a new name replaces
    // "city/Home" with "city/Private". The reference stays valid, as the kind itself is the same.
    kind.SetName("Private");
    kind.SetShowCompany(true);
    Change([&] { table->UpdateContactColumns(NOTIFY_ADDRESS); });
    EXPECT_FALSE(table->ColumnAt("city/Home"));
    EXPECT_STREQ(table->DisplayColumns().back()->Label(), "Private Postal Code");
    // The rows were there before the columns, so the update also has to fill the new cells.
    EXPECT_EQ(Column("city/Private"), Texts{"Oslo"});
    EXPECT_EQ(Column("company/Private"), Texts{"Acme"});

    kind.SetShowCompany(false);
    Change([&] { table->UpdateContactColumns(NOTIFY_ADDRESS); });
    EXPECT_FALSE(table->ColumnAt("company/Private"));
    // Taking out one column must leave the remaining cells under their own columns.
    EXPECT_EQ(Column("city/Private"), Texts{"Oslo"});
}

TEST_F(ContactTableTest, RowsFollowTheirContacts) {
    pimContact& ann = Add("Ann", "Lee");
    ann.Emails().Add(HomeEmail(), "ann@example.org", false);
    const uint32 bob = Add("Bob", "Ray").Uid();
    Add("Gone", "Away").SetFlags(pimObject::kDeleted);
    Open();
    EXPECT_EQ(Column("email_loc/Home"), (Texts{"ann@example.org", ""}));
    EXPECT_STREQ(table->Counter()->Text(), "2 items");

    // Both changes bypass the table. The row is read again only when the notification names the
    // contact, and the old address must then go.
    ann.Emails().Clear();
    ann.Name().SetLast("Berg");
    EXPECT_FALSE(Refresh({ann.Uid()}));
    EXPECT_EQ(Column("email_loc/Home"), (Texts{"", ""}));

    // The row outlives its contact until the notification arrives, which may name several.
    store->contacts.RemoveByUid(bob);
    // Bob's row has no contact behind it at this point, so updating all columns has to cope with a
    // lookup that finds nothing.
    Change([&] { table->UpdateAllContactColumns(); });
    ann.Name().SetLast("Dahl");
    EXPECT_TRUE(Refresh({bob, ann.Uid()}));
    // His row went with the previous notification, so naming him again removes nothing.
    EXPECT_FALSE(Refresh({bob}));
    EXPECT_EQ(Column("last"), Texts{"Dahl"});

    Change([&] {
        // The page is taken out of its window, so the table has to drop a row and correct its
        // counter while attached to none.
        window->page->RemoveSelf();
        table->DeleteContact(ann.Uid());
        window->AddChild(window->page);
    });
    EXPECT_STREQ(table->Counter()->Text(), "0 items");
    // Only the row was deleted. The store still holds the same contact.
    EXPECT_EQ(store->contacts.FindByUid(ann.Uid()), &ann);
}

TEST_F(ContactTableTest, EditsReachTheContact) {
    pimContact& ann = Add("Ann", "Lee");
    const LibDateTime longAgo(7, 5, 2001);
    ann.SetLastModified(longAgo);
    Open();

    // Passing through these cells must not count as a change, for a filled name as for an empty
    // zip code or phone number.
    for (const char* column : {"first", "access", "zip/Home", "phone_loc/Office"})
        EXPECT_FALSE(Edit(ann, column, "")) << column;
    EXPECT_EQ(ann.LastModified().Date(), longAgo.Date());
    // Nor does passing through leave an empty entry behind, which the saved contact would lack.
    EXPECT_EQ(ann.Addresses().Size(), 0);
    EXPECT_EQ(ann.PhoneNumbers().Size(), 0);

    // Names and streets typed in small letters are capitalised on the way into the contact.
    EXPECT_TRUE(Edit(ann, "middle", "mary jo"));
    EXPECT_EQ(ann.Name().Middle(), "Mary Jo");
    EXPECT_NE(ann.LastModified().Date(), longAgo.Date());
    EXPECT_TRUE(Edit(ann, "address1/Home", "1 quay"));
    EXPECT_EQ(ann.Addresses().FindByUid(HomeAddress().Uid())->Street1(), "1 Quay");
    // The email cell differs from the address and phone cells: passing through an empty one adds
    // an entry and counts as an edit.
    EXPECT_TRUE(Edit(ann, "email_loc/Home", ""));
    EXPECT_EQ(ann.Emails().Size(), 1);

    // The edits above may have scrolled the table sideways. The click at 15 meets the mark column
    // only when the table is back at its origin.
    Change([&] { table->ScrollTo(0, 0); });
    driver::Click(Row(table, 0, 15));
    Change([&] { table->ClearCurrentEdit(true); });
    EXPECT_TRUE(ann.Marked());

    // This changes only the cell. Passing through then finds that it differs from the contact and
    // stores it, so the comparison is with the contact and not with the text the edit began with.
    Change([&] { table->ItemAt(0)->SetString("access", "Protected"); });
    EXPECT_TRUE(Edit(ann, "access", ""));
    EXPECT_EQ(ann.Access(), kAccessProtected);
}

TEST_F(ContactTableTest, PassingThroughAPhoneCellKeepsTheExtension) {
    pimContact& ann = Add("Ann", "Lee");
    Open();
    EXPECT_TRUE(Edit(ann, "phone_loc/Office", "555-1234 x12"));
    Refresh({ann.Uid()});
    // The typed text was split into a number and an extension, and the cell shows just the number.
    EXPECT_EQ(Column("phone_loc/Office"), Texts{"555-1234"});
    // Storing the shown text again would lose the "12", so an untouched cell must not be written
    // back.
    EXPECT_FALSE(Edit(ann, "phone_loc/Office", ""));
    EXPECT_EQ(ann.PhoneNumbers().FindByUid(OfficePhone())->Extension(), "12");
}

// A cell of a kind shows, and edits, the default of several entries of the kind, or else the first.
TEST_F(ContactTableTest, OfSeveralEntriesTheDefaultOrFirstIsShownAndEdited) {
    pimContact& ann = Add("Ann", "Lee");
    pimEmail* first = ann.Emails().Add(HomeEmail(), "first@example.org", false);
    pimEmail* second = ann.Emails().Add(HomeEmail(), "second@example.org", false);
    const uint32 office = store->phoneKinds.Kinds().Find("Office")->Uid();
    // An entry without a number comes first. Once no entry is the default the cell shows 555-0101,
    // so empty ones are passed over.
    ann.PhoneNumbers().Add(office, "", "", false);
    ann.PhoneNumbers().Add(office, "555-0101", "", false);
    pimPhoneNumber* marked = ann.PhoneNumbers().Add(office, "555-0102", "", true);
    Open();
    EXPECT_EQ(Column("email_loc/Home"), Texts{"first@example.org"});
    EXPECT_EQ(Column("phone_loc/Office"), Texts{"555-0102"});
    // With no default among the addresses, the first is shown, and passing through it changes
    // nothing.
    EXPECT_FALSE(Edit(ann, "email_loc/Home", ""));
    EXPECT_TRUE(Edit(ann, "email_loc/Home", "new@example.org"));
    EXPECT_EQ(first->Address(), "new@example.org");
    EXPECT_EQ(second->Address(), "second@example.org");

    // Moving the defaults moves the cells: the email cell goes to the second address, and the
    // phone cell falls back to the first entry that has a number.
    second->SetDefault(true);
    marked->SetDefault(false);
    Refresh({ann.Uid()});
    EXPECT_EQ(Column("email_loc/Home"), Texts{"second@example.org"});
    EXPECT_EQ(Column("phone_loc/Office"), Texts{"555-0101"});
    EXPECT_TRUE(Edit(ann, "phone_loc/Office", "555-0199"));
    // Index 1 is the entry that was shown, after the empty one at index 0. An edit goes to the
    // entry on display.
    EXPECT_EQ(ann.PhoneNumbers().Get(1)->Number(), "555-0199");
}

TEST_F(ContactTableTest, AKindsNameDoesNotChooseTheField) {
    pimContact& ann = Add("Ann", "Lee");
    pimAddressLocation& kind = HomeAddress();
    // The name contains both a field's word and a slash. Only the part before the first slash,
    // "zip", may decide which field is edited.
    kind.SetName("my company/shop");
    // "estate" contains "state", so looking for a field's word anywhere in the column name would
    // pick an address field.
    store->emailKinds.Kinds().Find("Home")->SetName("Real estate");
    Open();

    EXPECT_TRUE(Edit(ann, "zip/my company/shop", "123"));
    EXPECT_EQ(ann.Addresses().FindByUid(kind.Uid())->PostalCode(), "123");
    EXPECT_TRUE(Edit(ann, "email_loc/Real estate", "a@example.org"));
    EXPECT_EQ(ann.Emails().First()->Address(), "a@example.org");

    // The column is still there but its kind is gone. The edit can be opened, yet there is nothing
    // to store it under.
    store->emailKinds.Kinds().Clear();
    EXPECT_FALSE(Edit(ann, "email_loc/Real estate", "b@example.org"));
}

TEST_F(ContactTableTest, AnOpenEditSurvivesASortAndAnotherFilter) {
    pimContact& zoe = Add("Zoe", "Young");
    Add("Ann", "Lee");
    Open();

    StartEdit(zoe, "middle");
    driver::Type("b");
    // The sort moves Zoe from row 0 to row 1 with the edit still open. The text has to follow the
    // contact, not the row number.
    Change([&] { table->SetSortKey(table->IndexOfColumn("last")); });
    EXPECT_EQ(Column("last"), (Texts{"Lee", "Young"}));
    EXPECT_EQ(zoe.Name().Middle(), "B");

    StartEdit(zoe, "middle");
    driver::Type("c");
    // This filter leaves only Lee, so the row being edited disappears, and its text has to be
    // stored before that.
    driver::Click(Row(driver::Get<BListView>(window.get(), "filter_list"), 12));
    EXPECT_EQ(Column("last"), Texts{"Lee"});
    EXPECT_EQ(zoe.Name().Middle(), "C");
}

TEST_F(ContactTableTest, RowsAreListedAndAddedInTheOrderOfTheMarkedKeys) {
    for (const char* last : {"Zimmer", "Dubois", "Østby", "Żak", "dubois"})
        Add("", last);
    Open();
    Change([&] { table->SetSortKey(table->IndexOfColumn("last")); });
    // Letters with marks sort with their base letters: "Żak" comes before "Zimmer" because a
    // precedes i. Comparing bytes would put "Ø" and "Ż" after every plain letter.
    EXPECT_EQ(Column("last"), (Texts{"dubois", "Dubois", "Østby", "Żak", "Zimmer"}));

    Add("", "Çelik");
    Add("", "Oberg");
    Change([&] { table->ListContacts(); });
    EXPECT_EQ(Column("last"),
              (Texts{"Çelik", "dubois", "Dubois", "Oberg", "Østby", "Żak", "Zimmer"}));

    pimContact& late = Add("Ann", "Perez");
    // The names now run backwards, with the first name as second key. Bob is added before Ann, yet
    // she comes first among the two, in row 2 behind Zimmer and Żak.
    Change([&] {
        table->ReverseSortMode(table->IndexOfColumn("last"));
        table->AddSortKey(table->IndexOfColumn("first"));
        table->AddContact(&Add("Bob", "Perez"), false, true, true);
        // Only this call passes true as its second argument, and Ann is the row selected
        // afterwards.
        table->AddContact(&late, true, true, true);
    });
    EXPECT_EQ(Column("first"), (Texts{"", "", "Ann", "Bob", "", "", "", "", ""}));
    EXPECT_EQ(Column("last")[2], "Perez");
    driver::Inspect(window.get(), [&] { EXPECT_EQ(table->CurrentSelectionUid(), late.Uid()); });
}

// Rows built while a file is still being read are used only for the contacts that are then listed,
// and only while they still have a cell for every column.
TEST_F(ContactTableTest, RowsBuiltAheadServeOnlyTheContactsListed) {
    Open();
    pimContact& ann = Add("Ann", "Lee");
    ann.Emails().Add(HomeEmail(), "ann@example.org", false);
    ann.Addresses().Add(HomeAddress().Uid())->SetCompany("Acme");
    pimContact& gone = Add("Gone", "Away");
    pimContact& bob = Add("Bob", "Ray");
    // This contact never enters the store, so a row built for it must not be listed.
    const auto stray = std::make_unique<pimContact>();
    stray->Name().SetLast("Stray");
    // The extra contact stands before Bob, so the prepared rows do not line up with the listed
    // contacts and cannot be matched by position.
    const std::vector<pimContact*> arrived{&ann, &gone, stray.get(), &bob};

    // Those of all the contacts listed, as at the start, are taken in at once.
    Change([&] { table->PrepareRows(std::vector<pimContact*>{&ann, &gone, &bob}); });
    Change([&] {
        table->ListContacts();
        // Selecting by index has to work straight after the listing, within the same lock.
        table->Select(table->IndexOfUid(static_cast<int32>(bob.Uid())));
    });
    EXPECT_EQ(Column("last"), (Texts{"Lee", "Away", "Ray"}));
    EXPECT_STREQ(table->Counter()->Text(), "3 items");
    driver::Inspect(window.get(), [&] {
        EXPECT_EQ(table->CurrentSelectionUid(), static_cast<int32>(bob.Uid()));
        // A frame's height is one less than the pixels it covers, so each row starts its height
        // plus one below the last. With a height of 15, the third row would start at 32.
        EXPECT_EQ(table->ItemFrame(2).top, 2 * (table->ItemFrame(0).Height() + 1));
    });

    Change([&] { table->PrepareRows(arrived); });
    // Deleted after its row was built, so that row must be left out although it is ready.
    gone.SetFlags(pimObject::kDeleted);
    Change([&] { table->ListContacts(); });
    EXPECT_EQ(Column("last"), (Texts{"Lee", "Ray"}));
    // Each row kept its own cells: a mix-up between the prepared rows would show Ann's address
    // beside Bob.
    EXPECT_EQ(Column("email_loc/Home"), (Texts{"ann@example.org", ""}));
    EXPECT_STREQ(table->Counter()->Text(), "2 items");

    // A column that came after the rows were built.
    Change([&] { table->PrepareRows(arrived); });
    // The prepared rows now lack a cell for the new column. Used as they are, they could not show
    // "Acme", so they have to be built again.
    HomeAddress().SetShowCompany(true);
    Change([&] {
        table->UpdateContactColumns(NOTIFY_ADDRESS);
        table->ListContacts();
    });
    EXPECT_EQ(Column("company/Home"), (Texts{"Acme", ""}));
    EXPECT_EQ(Column("last"), (Texts{"Lee", "Ray"}));

    // Those never listed are let go of, and a later listing builds its own.
    Change([&] {
        table->PrepareRows(arrived);
        table->DropPreparedRows();
    });
    // The change comes after the prepared rows were dropped. A row kept from before would still
    // say "Lee".
    ann.Name().SetLast("Berg");
    Change([&] { table->ListContacts(); });
    EXPECT_EQ(Column("last"), (Texts{"Berg", "Ray"}));
}

TEST_F(ContactTableTest, ALockedRowIsNotEdited) {
    const uint32 uid = Add("Ann", "Lee").Uid();
    Open();
    Change([&] {
        table->Select(0);
        for (const bool editable : {false, true}) {
            // The second argument tells whether editing is allowed, so false is what locks the
            // row.
            table->SetEditLock(uid, editable);
            EXPECT_EQ(table->EditCell("first", table->ItemAt(0)), editable);
        }
    });
}

TEST_F(ContactTableTest, EverySwitchOfLayoutButTheFirstSaves) {
    TableLayoutList& layouts = store->layouts.Layouts();
    layouts.Add("Wide");
    // No layout has this uid, so the table falls back to the default one.
    store->layouts.SetCurrentUid(99);
    Open();
    EXPECT_STREQ(table->LayoutMenu()->Text(), "Default");
    TableColumn* first = table->ColumnAt("first");

    PickLayout("Wide");
    // The first switch stores nothing in the layout it leaves. Later ones do, which is how the
    // width of 200 comes back below.
    EXPECT_TRUE(layouts.Find("Default")->IsEmpty());
    Change([&] { first->SetWidth(200); });
    PickLayout("Default");
    Change([&] { first->SetWidth(70); });
    PickLayout("Wide");
    EXPECT_EQ(first->Width(), 200);

    Change([&] { first->SetWidth(250); });
    PickLayout("Save");
    PickLayout("Edit…");
    // "Edit…" is an entry in the layout menu but not a layout, so the menu must go on showing the
    // current one.
    EXPECT_STREQ(table->LayoutMenu()->Text(), "Wide");
    EXPECT_STREQ(Requested(MSG_SHOW_PREFERENCES).FindString("name"), "Layouts");

    // The window uses the store, so it is closed before the store restarts. The width found
    // afterwards can then only come from what was saved.
    window.reset();
    store.Restart();
    Open();
    EXPECT_EQ(table->ColumnAt("first")->Width(), 250);

    // The list is fetched anew, since the reference taken at the start belongs to the store as it
    // was before the restart. With no layouts left, saving has nothing to write to and the menu
    // shows no name.
    store->layouts.Layouts().Clear();
    Change([&] { table->UpdateLayoutMenu(); });
    PickLayout("Save");
    EXPECT_STREQ(table->LayoutMenu()->Text(), "");
}

TEST_F(ContactTableTest, PopUpMenuPostsItsCommands) {
    const int32 uid = Add("Ann", "Lee").Uid();
    Open();
    // The click lands below the only row, so nothing is selected and the commands that need a
    // contact are disabled.
    driver::Click({table, BPoint(100, 200)}, B_SECONDARY_MOUSE_BUTTON);
    EXPECT_EQ(driver::OpenMenuLabels(), (Texts{"New…", "(Edit…)", "(Delete)"}));
    driver::PickFromOpenMenu({"New…"});
    EXPECT_EQ(window->Last(MSG_NEW_CONTACT).what, MSG_NEW_CONTACT);

    // Opening the menu on the row selects it too, which enables both commands.
    driver::PickFromContextMenu(Row(table, 0, 150), {"Edit…"});
    EXPECT_EQ(Requested(MSG_EDIT_CONTACT).FindInt32("uid"), uid);
    driver::PickFromContextMenu(Row(table, 0, 150), {"Delete"});
    EXPECT_EQ(window->Last(MSG_DELETE_ITEM).what, MSG_DELETE_ITEM);
}

// With no store at all, the table lists, edits and lays out only what it was handed.
TEST(ContactTableOnItsOwnSettings, ReadsAndFillsOnlyWhatItIsHanded) {
    // A window needs a running application. It is declared first and so destroyed last, after the
    // window and the settings that the window uses.
    const driver::RunningApplication application{
        [] { return std::make_unique<Recording<BApplication>>("application/x-test-contacts"); }};
    // With no store running, whatever the table shows must come from the settings handed to it.
    ASSERT_FALSE(ContactData::Running());
    WindowSettings settings;
    pimAddressLocation& home = *settings.addressKinds.Kinds().Find("Home");
    // Renamed before the window is built, so the columns carry the new name from the start.
    home.SetName("Cabin");
    pimContact& ann = *settings.contacts.Create();
    ann.Name().SetFirst("Ann");
    ann.Addresses().Add(home.Uid())->SetCity("Oslo");

    const driver::OwnedWindow<TabWindow> window =
        driver::Show(new TabWindow(settings.windowContext));
    ContactTable* table = window->table;
    const auto cities = [&] {
        Texts texts;
        driver::Inspect(window.get(), [&] {
            for (int32 index = 0; index < table->CountItems(); ++index)
                texts.push_back(table->ItemAt(index)->CellAt("city/Cabin").FindString());
        });
        return texts;
    };
    EXPECT_EQ(cities(), Texts{"Oslo"});

    driver::Change(window.get(), [&] {
        table->SelectByUid(ann.Uid());
        // A failed assertion here leaves only the lambda, and the test itself goes on.
        ASSERT_TRUE(table->EditCell("zip/Cabin", table->ItemAtUid(ann.Uid())));
    });
    driver::Type("0150");
    driver::Change(window.get(), [&] { table->ClearCurrentEdit(true); });
    EXPECT_EQ(window->edited, ann.Uid());
    EXPECT_EQ(ann.Addresses().FindByUid(home.Uid())->PostalCode(), "0150");

    BView* container = table->Container();
    driver::Click({container, BPoint(20, container->Bounds().bottom - 8)});
    driver::PickFromOpenMenu({"Save"});
    // Saving the layout stores the layouts and nothing else. The edit above was reported to the
    // window, and the table did not store the contact itself.
    EXPECT_EQ(settings.stored, std::vector<const SharedData*>{&settings.layouts});
}

} // namespace
