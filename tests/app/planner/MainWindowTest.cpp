/*
 * Drives a running planner through its main window and checks what the rows, menus, edit card,
 * stored records and settings files show afterwards. A test typically fills a data file, acts by
 * mouse, keys, menus or posted messages, and then compares the visible rows with the records that
 * Stored returns, since the two can differ. Window state is read under Inspect or a window lock
 * and store state under Locked, because the planner runs alongside the test. Restarting the
 * planner is how a test proves that something reached the disk.
 */
#include "PlannerContents.h"

#include "calendar/tab/CalendarTabView.h"
#include "calendar/tab/EventList.h"
#include "card/PhoneTable.h"
#include "card/ZuraruvWindow.h"
#include "contacts/ContactsView.h"
#include "contacts/TabListView.h"
#include "model/settings/SettingsFolder.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/settings/lists/ListSettings.h"
#include "platform/interface/menus/BMenuItem.h"
#include "support/FakeTools.h"
#include "support/TestPaths.h"
#include "toolkit/menubar/MainMenuBar.h"

using namespace driver;

namespace {

// The window is found by its name alone and cast unchecked, so the name must belong to a
// ZuraruvWindow.
ZuraruvWindow* OpenCard(const RunningPlanner& planner, uint32 uid) {
    planner.Post(WithUid(MSG_EDIT_CONTACT, uid));
    return static_cast<ZuraruvWindow*>(WaitForWindow("ZuraruvWin"));
}

// A row is locked while the card edits its contact, which shows as a row that is not editable. The
// contact must have a row in the current list, as the result of the lookup is used directly.
bool IsLocked(const RunningPlanner& planner, int32 uid) {
    const BAutolock lock(planner.Window());
    return !planner.Window()->Table()->ItemAtUid(uid)->IsEditable();
}

Texts MenuOf(const RunningPlanner& planner, const char* name) {
    PickMenuItem(planner.Window(), {name});
    Texts labels = OpenMenuLabels();
    CloseMenus();
    return labels;
}

// Builds the notice that a record was stored, with the record archived inside it. The own flag
// tells whether this planner did the storing, and the Notifications test relies on the two cases
// being handled differently.
BMessage Echo(uint32 kind, uint32 uid, const auto& record, bool own) {
    BMessage archive;
    record.Archive(archive);
    BMessage echo(MSG_DB_NOTIFICATION);
    echo.AddInt32("action", DB_STORE);
    echo.AddInt64("k", kind);
    echo.AddInt32("u", static_cast<int32>(uid));
    echo.AddMessage("d", &archive);
    echo.AddBool("own", own);
    return echo;
}

// Window settings of earlier versions are taken, and written again to the same bytes.
TEST(MainWindow, TakesAndKeepsTheWindowSettingsOfStoredFiles) {
    const std::string stored =
        ReadFile(SourcePath("tests/app/planner/data/window-settings.archive"));
    ASSERT_FALSE(stored.empty());
    RunningPlanner planner;
    planner.Quit();
    // Written while no planner runs: quitting writes this file, so an earlier write would be lost.
    WriteFile(SettingsPath("WindowSettings").Path(), stored);
    planner.Start();
    Inspect(planner.Window(), [&] {
        EXPECT_EQ(planner.Window()->CurrentTab(), ContactWin::kEventsTab);
        EXPECT_EQ(planner.Window()->Frame().LeftTop(), BPoint(40, 60));
        EXPECT_EQ(planner.Window()->Frame().Width(), 542);
    });
    planner.Quit();

    const std::string written = ReadFile(SettingsPath("WindowSettings").Path());
    BMessage state;
    ASSERT_EQ(state.Unflatten(written.data(), std::ssize(written)), B_OK);
    // The path of the data file differs from run to run. It is checked by itself and then swapped
    // for the path in the stored sample, so that all remaining bytes can be compared exactly.
    EXPECT_EQ(state.FindString("db"), planner.Path());
    state.ReplaceString("db", "/home/user/Planner");
    EXPECT_TRUE(state.Flattened() == stored);
}

TEST(MainWindow, KeepsAnEditThatIsStillBeingTypedAtQuit) {
    RunningPlanner planner(People({"Lee"}));
    // The cell is left open on purpose; quitting has to finish the edit.
    TypeIntoCell(planner, 1, "last", "Berg");
    planner.Restart();
    EXPECT_EQ(Rows(planner), Texts{"Berg"});
}

TEST(MainWindow, KeepsAnEditWhoseRowIsRefreshedBeforeItIsApplied) {
    const RunningPlanner planner(People({"Lee"}));
    TypeIntoCell(planner, 1, "last", "Berg");
    // The refresh follows directly on the end of the edit, within one change. Both the row and the
    // stored record are checked afterwards, as a refresh from old data could bring "Lee" back in
    // either.
    Change(planner.Window(), [&] {
        planner.Window()->Table()->ClearCurrentEdit(true);
        planner.Window()->RefreshContact(1);
    });
    EXPECT_EQ(Rows(planner), Texts{"Berg"});
    EXPECT_EQ(StoredName(planner, 1), "Berg");
}

TEST(MainWindow, AClickedBoxCountsAtOnceAndMarkNoneClearsIt) {
    RunningPlanner planner(People({"Lee"}));
    planner.Post(WithUid(MSG_SELECT_CONTACT, 1));
    Click(Spot(planner.Window()->Table(), BPoint(10, 7)));
    planner.Settle();
    // Asserted before the box is cleared, as clearing a mark that was never set would prove
    // nothing.
    ASSERT_TRUE(pimContact(planner.Stored(KIND_CONTACT, 1)).Marked());
    PickMenuItem(planner.Window(), {"Contact", "Mark", "None"});
    planner.Restart();
    EXPECT_FALSE(pimContact(planner.Stored(KIND_CONTACT, 1)).Marked());
}

TEST(MainWindow, ListsAndMarksEveryContactOfALongFile) {
    RunningPlanner planner({.contacts = 200});
    PickMenuItem(planner.Window(), {"Contact", "Mark", "All"});
    planner.Restart();
    EXPECT_EQ(Rows(planner).size(), 200u);
    EXPECT_EQ(planner.Locked([&] { return planner->contacts.CountMarked(); }), 200);
}

TEST(MainWindow, RemembersItsPlaceAndTheSizeOfEachTab) {
    RunningPlanner planner;
    // The bounds start at zero, so their right bottom corner equals the width and height given to
    // ResizeTo.
    const auto size = [&] { return planner.Window()->Bounds().RightBottom(); };
    Change(planner.Window(), [&] { planner.Window()->ResizeTo(700, 450); });
    PressFunctionKey(B_F2_KEY);
    // The events tab opens at a size of its own; the 700 by 450 given to the contacts tab does not
    // carry over.
    EXPECT_EQ(size(), BPoint(542, 601));
    PickMenuItem(planner.Window(), {"Event", "Weekly"});
    Change(planner.Window(), [&] {
        planner.Window()->MoveTo(40, 50);
        planner.Window()->ResizeTo(900, 700);
    });

    planner.Restart();
    // The frame is position plus size: 40 + 900 = 940 and 50 + 700 = 750.
    EXPECT_EQ(planner.Window()->Frame(), BRect(40, 50, 940, 750));
    EXPECT_EQ(planner.Window()->EventsTab()->CurrentView(), MSG_SHOW_WEEK_VIEW);
    PressFunctionKey(B_F1_KEY);
    EXPECT_EQ(size(), BPoint(700, 450));

    // This time the planner is left by its close box with the contacts tab in front. It must come
    // back at that tab's size and still know the 900 by 700 of the tab that was behind.
    ClickCloseBox(planner.Window());
    planner.WaitForEnd();
    planner.Start();
    EXPECT_EQ(size(), BPoint(700, 450));
    PressFunctionKey(B_F2_KEY);
    EXPECT_EQ(size(), BPoint(900, 700));
}

TEST(MainWindow, MenusFollowTheTabAndTheSelection) {
    const RunningPlanner planner(People({"Lee"}));
    // OpenMenuLabels puts a disabled item in parentheses and gives a separator as "-", so one
    // comparison covers order, wording and state. The later checks index into the same list, where
    // entry 1 of Edit is Delete.
    EXPECT_EQ(MenuOf(planner, "Edit"),
              (Texts{"(Duplicate)", "(Delete)", "Select All", "-", "Find…", "-", "Preferences…"}));
    planner.Post(WithUid(MSG_SELECT_CONTACT, 1));
    EXPECT_EQ(MenuOf(planner, "Edit")[1], "Delete");
    EXPECT_EQ(MenuOf(planner, "Contact")[1], "Edit…");

    PressFunctionKey(B_F2_KEY);
    // The contact stays selected on the other tab, yet Delete and Edit are disabled again: the
    // menus go by the tab in front.
    EXPECT_EQ(MenuOf(planner, "Edit")[1], "(Delete)");
    EXPECT_EQ(MenuOf(planner, "Contact")[1], "(Edit…)");
    EXPECT_EQ(MenuOf(planner, "Event")[4], "(Goto Date…)");
    PickMenuItem(planner.Window(), {"Event", "Monthly"});
    EXPECT_EQ(MenuOf(planner, "Event")[4], "Goto Date…");

    PickMenuItem(planner.Window(), {"File", "Open…"});
    // Moves the panel down, clear of the menu bar that is clicked next.
    WaitForFilePanel()->MoveTo(0, 600);
    EXPECT_EQ(MenuOf(planner, "File")[0], "(New…)");
    CancelFilePanel();
    EXPECT_EQ(MenuOf(planner, "File")[0], "New…");
}

TEST(MainWindow, AManualCascadeListsThePagesOrAsksForThem) {
    RunningPlanner planner;
    // Each call adds a fresh cascade under a label of its own, so that FindItem finds the new one
    // and not that of the previous call. The labels are copied into the result while the window is
    // still locked.
    const auto manual = [&](const char* label) {
        const BAutolock lock(planner.Window());
        auto* bar = static_cast<MainMenuBar*>(planner.Window()->KeyMenuBar());
        bar->AddMenu("Help");
        bar->AddCascadeMenu(label);
        planner.Window()->BuildManualMenu();
        const BMenuItem* cascade = bar->FindItem(label);
        Texts labels;
        for (int32 index = 0; const BMenuItem* item = cascade->Submenu()->ItemAt(index); ++index)
            labels.emplace_back(item->Label());
        return std::pair{cascade->IsEnabled(), labels};
    };
    EXPECT_EQ(manual("Manual"), std::pair(false, Texts{"( Needs to be installed )"}));
    WriteFile(EtcPath("Manual/1 Start").Path(), "");
    // The file name "1 Start" becomes a page entry, followed by a blank entry and the contents.
    // Without pages the cascade is disabled and holds a single hint instead.
    EXPECT_EQ(manual("Pages"), std::pair(true, Texts{"1 Start …", "", "Contents…"}));
}

TEST(MainWindow, TheCardLocksItsRowAndStepsRound) {
    const RunningPlanner planner(People({"Berg", "Holm", "Lee"}));
    ZuraruvWindow* card = OpenCard(planner, 3);
    EXPECT_TRUE(IsLocked(planner, 3));
    planner.Window()->PostMessage(MSG_DELETE_ITEM);
    EXPECT_EQ(AnswerAlert("OK"),
              "'Lee' is currently being edited. Cancel from the edit window to delete.");

    Click(card, "next_button");
    // Contact 3 is the last one, so the next is 1 again. The lock moves along with the card.
    EXPECT_EQ(card->Uid(), 1u);
    EXPECT_TRUE(IsLocked(planner, 1) && !IsLocked(planner, 3));
    // The card that is already open is taken to contact 2, so stepping back from there gives 1 and
    // not 3.
    OpenCard(planner, 2);
    Click(card, "previous_button");
    EXPECT_EQ(card->Uid(), 1u);
    // Clearing the fields must not lose the card's place: the step back from 1 still goes round to
    // 3.
    Click(card, "clear_btn");
    Click(card, "previous_button");
    EXPECT_EQ(card->Uid(), 3u);

    planner.Post(MSG_NEW_CONTACT);
    EXPECT_FALSE(IsLocked(planner, 3));
    Type("Ann");
    // Apply stores the new contact, which gets uid 4, and keeps the card on it, hence the lock. OK
    // then closes the edit and releases the row.
    Click(card, "apply_btn");
    EXPECT_TRUE(IsLocked(planner, 4));
    Click(card, "ok_btn");
    EXPECT_FALSE(IsLocked(planner, 4));
    EXPECT_EQ(Rows(planner).size(), 4u);
    EXPECT_EQ(pimContact(planner.Stored(KIND_CONTACT, 4)).Name().GetFullName(), "Ann");
}

TEST(MainWindow, ARenamedFilterTabKeepsTheCardsRowLocked) {
    const std::string tabsFile = SettingsPath("ContactTabs").Path();
    // The file holds one filter name a line. The tab at index 0 is not listed in it, so "A"
    // becomes tab 1.
    WriteFile(tabsFile, "A\n");
    const RunningPlanner planner(People({"McDonald", "mcallister", "Smith McDonald", "Amcott"}));
    ZuraruvWindow* card = OpenCard(planner, 2);
    // Keeps the card from covering the tabs that are clicked below.
    Change(card, [&] { card->MoveTo(0, 600); });
    TabListView* tabs = planner.Window()->ContactsTab()->FilterTabs();
    // Reads the frame anew for each click, then aims 10 to the right and 7 below the tab's top.
    const auto tab = [&](int32 index) {
        BRect frame;
        Inspect(planner.Window(), [&] { frame = tabs->ItemFrame(index); });
        return Spot(tabs, BPoint(10, frame.top + 7));
    };
    PickFromContextMenu(tab(1), {"Edit"});
    Type("Mc");
    Click(tab(0)); // The name entry covers the tab that it renames.
    Click(tab(1));
    // The filter matches at the start of a word whatever the case: "mcallister" and the second
    // word of "Smith McDonald" pass, while the "mc" inside "Amcott" does not.
    EXPECT_EQ(Rows(planner), (Texts{"McDonald", "mcallister", "Smith McDonald"}));
    // The renamed filter changes which rows are listed, and the row of the open card has to be
    // locked in the new list too.
    EXPECT_TRUE(IsLocked(planner, 2));
    EXPECT_EQ(ReadFile(tabsFile), "Mc\n");

    PickFromContextMenu(tab(1), {"Edit"});
    Type("Smith");
    Click(tab(0));
    // A tab name is cut to two characters, so "Smith" is kept as "Sm".
    EXPECT_EQ(ReadFile(tabsFile), "Sm\n");
}

TEST(MainWindow, AnOpenCellEditReachesTheCard) {
    const RunningPlanner planner(People({"Lee"}));
    // The cell is still open when the card is asked for. The card has to get the typed text,
    // already split into the number "555-1234" and the extension "12".
    TypeIntoCell(planner, 1, "phone_loc/Home", "555-1234 x12");
    ZuraruvWindow* card = OpenCard(planner, 1);
    // The kind is looked up by name in the store, because the phone table finds its rows by uid.
    const uint32 home =
        planner.Locked([&] { return planner->phoneKinds.Kinds().Find("Home")->Uid(); });
    Click(card, "phone_button");
    const auto* phones = Get<PhoneTable>(card, "phone_list");
    Inspect(card, [&] {
        EXPECT_STREQ(phones->RowOfKind(home)->CellAt(PhoneTable::kNumberColumn).FindString(),
                     "555-1234");
        EXPECT_STREQ(phones->RowOfKind(home)->CellAt("phone_ext").FindString(), "12");
    });
}

TEST(MainWindow, DeletesAtMostFifteenAtOnceAndKeepsThemInTheFile) {
    RunningPlanner planner(People(Texts(20, "Lee")));
    PickMenuItem(planner.Window(), {"Edit", "Select All"});
    PickMenuItem(planner.Window(), {"Edit", "Delete"});
    EXPECT_EQ(AnswerAlert("Delete"),
              "Are you certain you wish to delete\n'Lee'?\n\nThe deletion is irreversible.");
    // The first contact was already answered with Delete, yet all 20 rows remain: cancelling a
    // later question calls off the whole deletion.
    AnswerAlert("Cancel");
    EXPECT_EQ(Rows(planner).size(), 20u);

    PickMenuItem(planner.Window(), {"Edit", "Delete"});
    // Refuses contact 1, then ticks the box that lets the next answer stand for the remaining
    // contacts.
    AnswerAlert("No");
    Click(FindAlert(), "future_collisions");
    AnswerAlert("Delete");
    // Fifteen of the 20 go. The five left are contact 1, which was refused, and four beyond the
    // limit, so a refusal does not use up one of the fifteen.
    EXPECT_EQ(Rows(planner).size(), 5u);

    planner.Restart();
    EXPECT_EQ(Rows(planner).size(), 5u);
    // A deleted contact keeps its record in the file, with the deleted flag set; that is how it
    // can still be read by its uid.
    EXPECT_FALSE(pimContact(planner.Stored(KIND_CONTACT, 1)).IsDeleted());
    EXPECT_TRUE(pimContact(planner.Stored(KIND_CONTACT, 2)).IsDeleted());
}

TEST(MainWindow, DuplicatesAndDeletesEvents) {
    const RunningPlanner planner({.finish = [](ContactDataLooper& store) {
        pimEvent& event = *store.events.Create();
        event.SetType(kEventToDo);
        event.SetTitle("Audit");
        // The attendee is what makes the planner refuse to delete the event further down.
        event.Attendees().Add(1, "", "", false);
    }});
    PressFunctionKey(B_F2_KEY);
    EventList* todos = planner.Window()->EventsTab()->TodoTable();
    Change(planner.Window(), [&] {
        todos->MakeFocus();
        todos->Select(0);
    });
    PickMenuItem(planner.Window(), {"Edit", "Duplicate"});
    EXPECT_EQ(pimEvent(planner.Stored(KIND_EVENT, 2)).Title(), "Audit");

    // Both events have the attendee, but the copy is now cancelled. Deleting the two therefore
    // gives a refusal for event 1 and an ordinary question for event 2, and only the second goes.
    planner.Locked([&] { planner->events.FindByUid(2)->SetStatus(kStatusCancelled); });
    PickMenuItem(planner.Window(), {"Edit", "Select All"});
    PickMenuItem(planner.Window(), {"Edit", "Delete"});
    EXPECT_TRUE(AnswerAlert("OK").starts_with("The event 'Audit' has assigned attendees"));
    AnswerAlert("Delete");
    EXPECT_TRUE(pimEvent(planner.Stored(KIND_EVENT, 2)).IsDeleted());
    Inspect(planner.Window(), [&] { EXPECT_TRUE(todos->HasEvent(1) && !todos->HasEvent(2)); });
}

TEST(MainWindow, ADuplicateIsANewContact) {
    const LibDateTime longAgo(7, 5, 2001);
    // Gives the original an old modification time and a sync source, two things that belong to
    // that one record and must not pass to its duplicate.
    const RunningPlanner planner({.contacts = 1, .finish = [&](ContactDataLooper& store) {
                                      store.contacts.First()->SetLastModified(longAgo);
                                      store.contacts.First()->AddSyncSource(KIND_HANDHELD_SYNC);
                                  }});
    planner.Post(WithUid(MSG_SELECT_CONTACT, 1));
    PickMenuItem(planner.Window(), {"Edit", "Duplicate"});
    const pimContact copy(planner.Stored(KIND_CONTACT, 2));
    EXPECT_EQ(Rows(planner), Texts(2, copy.Name().Last().String()));
    EXPECT_TRUE(copy.LastModified() > longAgo);
    BMessage source;
    EXPECT_FALSE(copy.SyncSourceAt(KIND_HANDHELD_SYNC, source));
}

TEST(MainWindow, AnAddedContactKeepsItsUidAndMovesItsLinkedEvent) {
    const RunningPlanner planner(People({"Lee"}, 1));
    // The card stays open on contact 1 throughout, to show that an added contact does not disturb
    // it.
    ZuraruvWindow* card = OpenCard(planner, 1);
    const LibDate birthday = LibDateTime(7, 5, 2001);
    pimContact contact;
    contact.SetUid(40);
    auto* property = new pimProperty(1, 1);
    property->SetType(pimProperty::kDate);
    // The property holds its date as text, so it is written in the date format that the store uses
    // at the moment.
    property->SetValue(planner.Locked([&] { return planner->date.Format().Format(birthday); }));
    // Ties the property to event 1, whose start date is expected to follow the property's date.
    property->SetAuid(1);
    // The property is made with new and handed over here; the test does not delete it.
    contact.Properties().Insert(property);
    BMessage request(MSG_ADD_CONTACT);
    contact.Archive(request);
    planner.Post(request);

    EXPECT_EQ(pimEvent(planner.Stored(KIND_EVENT, 1)).StartDate(), birthday);
    EXPECT_FALSE(planner.Stored(KIND_CONTACT, 40).IsEmpty());
    // Taking in uid 40 has to push the counter on to 41, or a contact created later could be given
    // a uid that is in use.
    EXPECT_EQ(planner.Locked([&] { return planner->contacts.NextUid(); }), 41u);
    EXPECT_EQ(card->Uid(), 1u);
}

TEST(MainWindow, OffersToAddAVoiceNumberToCall) {
    const RunningPlanner planner({.finish = [](ContactDataLooper& store) {
        pimContact& contact = *store.contacts.Create();
        contact.Name().SetLast("Lee");
        // The contact has a number, but only a fax one, which does not count as one to call.
        // Answering Edit then opens the card, as the locked row shows.
        contact.PhoneNumbers().Add(store.phoneKinds.Kinds().Find("Home FAX")->Uid(), "1", "", true);
    }});
    planner.Post(WithUid(MSG_SELECT_CONTACT, 1));
    PickMenuItem(planner.Window(), {"Contact", "Call…"});
    EXPECT_TRUE(AnswerAlert("Edit…").starts_with("There are no voice telephone number"));
    EXPECT_TRUE(IsLocked(planner, 1));
}

TEST(Notifications, BringInWhatOthersStoreButNeverAnOlderSnapshotOfOnesOwn) {
    const RunningPlanner planner(People({"Berg", "Lee"}));
    pimContact contact;
    contact.SetUid(1);
    contact.Name().SetLast("Holm");
    // The planner's own echo holds "Holm" while its current name is "Berg". It has to be ignored,
    // since an own store reported late could undo a newer edit.
    planner.Post(Echo(KIND_CONTACT, 1, contact, true));
    EXPECT_EQ(Rows(planner), (Texts{"Berg", "Lee"}));
    planner.Post(Echo(KIND_CONTACT, 1, contact, false));
    EXPECT_EQ(Rows(planner), (Texts{"Holm", "Lee"}));
    // What others store changes the list in memory only. It is not written back, so the record in
    // the file, which this made-up notice never touched, is still "Berg".
    EXPECT_EQ(StoredName(planner, 1), "Berg");

    PressFunctionKey(B_F2_KEY);
    // A record flagged as deleted takes its row away, even while the contacts tab is behind the
    // other one.
    contact.SetFlags(pimObject::kDeleted);
    planner.Post(Echo(KIND_CONTACT, 1, contact, false));
    EXPECT_EQ(Rows(planner), Texts{"Lee"});

    // No event 7 is known yet, so the notice has to add it and raise the last uid to 7.
    planner.Post(Echo(KIND_EVENT, 7, pimEvent(kEventToDo), false));
    SharedCityData cities;
    cities.Add("Oslo");
    planner.Post(Echo(NOTIFY_CITY, 0, cities, false));
    Inspect(planner.Window(), [&] {
        EXPECT_TRUE(planner.Window()->EventsTab()->TodoTable()->HasEvent(7));
        // The store is locked inside the window's lock that Inspect holds.
        const ContactData lock;
        EXPECT_EQ(planner->events.LastUid(), 7u);
        EXPECT_EQ(*planner->cities.Strings().First(), "Oslo");
    });
}

TEST(Commands, AMapIsAskedForWithTheAddressEncoded) {
    FakeTools tools;
    tools.Add("xdg-open");
    const RunningPlanner planner;
    BMessage request(MSG_DISPLAY_MAP);
    request.AddString("address", "1 A&B Street #2");
    request.AddString("city", "Malmö");
    planner.Post(request);
    const std::string address = tools.TakeRun("xdg-open");
    // A raw "&" would end the street value and a raw "#" would end the query, so they become %26
    // and %23. A space becomes %20, and "ö" its two UTF-8 bytes, %C3%B6. Fields that the request
    // lacks are sent empty.
    EXPECT_NE(address.find("?width=400&height=400&level=8&streetaddress=1%20A%26B%20Street%20%232"
                           "&city=Malm%C3%B6&state=&zip=&country="),
              address.npos)
        << address;
}

} // namespace
