/*
 * Fills a store with six contacts and saves pictures of the views that list or summarise them, and
 * of the alert shown before a deletion. Both contact scenes begin with a new store and the same
 * helper, which varies prefix and mark by uid so that rows differ. The views are then shown in a
 * window and driven by clicks at points within named views. The alert scene needs no store.
 */
#include "Gallery.h"

#include "contacts/ContactList.h"
#include "contacts/ContactListView.h"
#include "contacts/ContactTable.h"
#include "contacts/ContactsView.h"
#include "contacts/TabListView.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "parts/DeleteAlert.h"
#include "parts/pimInfoView.h"
#include "platform/interface/Theme.h"
#include "support/driver/DriverMenus.h"
#include "support/store/RunningStore.h"
#include "toolkit/table/TableColumnLabelView.h"

namespace {

// The lock object is declared before the first contact is created, so it lasts until the whole
// loop is done.
void AddContacts(const RunningStore& store) {
    const ContactData lock;
    for (const char* name : {"Zoë Anne Berg", "Ann Lee", "Pat McDonald", "Émile Évrard",
                             "Maximiliana Featherstonehaugh-Cholmondeley", "Bob Ray"}) {
        pimContact& contact = *store->contacts.Create();
        contact.Name().SetName(name);
        // The uid decides the variety: with uids 1 to 6, contacts 1 and 4 get the prefix, and 2, 4
        // and 6 are marked.
        contact.Name().SetPrefix(contact.Uid() % 3 == 1 ? "Dr." : "");
        contact.SetMarked(contact.Uid() % 2 == 0);
        contact.Emails().Add(store->emailKinds.Kinds().First()->Uid(), "someone@example.org", true);
        pimAddress& home = *contact.Addresses().Add(1);
        home.SetStreet1("1 Quay Street");
        home.SetCity("Toronto");
        home.SetState("Ontario");
        home.SetPostalCode("M5J 2N8");
        home.SetCountry("Canada");
    }
}

} // namespace

SCENE(contacts_tab) {
    const RunningStore store;
    AddContacts(store);
    auto* page = new ContactsView(store.Context(), BRect(0, 0, 820, 400), 820, 400);
    const auto window = driver::ShowInWindow(page);
    // The columns are brought up to date and the contacts listed before a row is selected, so
    // there are rows to select from.
    driver::Change(window.get(), [&] {
        page->Table()->UpdateAllContactColumns();
        page->Table()->ListContacts();
        page->Table()->Select(1);
        page->Table()->SetEditLock(3, false);
    });
    gallery::Save(window.get());
    // The menus of a row, of a column's heading, and of the fixed tab and of one of the user's.
    const std::pair<driver::Spot, const char*> menus[] = {
        {{page->Table(), BPoint(60, 20)}, "row-menu"},
        {{page->Table()->HeaderView(), BPoint(60, 8)}, "column-menu"},
        {{page->FilterTabs(), BPoint(10, 10)}, "all-menu"},
        {{page->FilterTabs(), BPoint(10, 55)}, "tab-menu"},
    };
    // And those of the strips beside the scroll bars: the layouts and the columns shown.
    const std::pair<driver::Spot, const char*> strips[] = {
        {{driver::Get(window.get(), "horiz_addon"), BPoint(50, 7)}, "layout-menu"},
        {{driver::Get(window.get(), "vert_addon"), BPoint(7, 8)}, "columns-menu"},
    };
    // These menus open with a plain click, while those in the next loop need the secondary button.
    // Each is closed before the next spot is clicked.
    for (const auto& [spot, state] : strips) {
        driver::Click(spot);
        gallery::Save(window.get(), state);
        driver::CloseMenus();
    }
    for (const auto& [spot, state] : menus) {
        driver::Click(spot, B_SECONDARY_MOUSE_BUTTON);
        gallery::Save(window.get(), state);
        driver::CloseMenus();
    }

    // The same tab whose menu was saved last. The picture is taken with the new name typed but not
    // confirmed.
    driver::PickFromContextMenu({page->FilterTabs(), BPoint(10, 55)}, {"Edit"});
    driver::Type("Mc");
    gallery::Save(window.get(), "renaming");
}

SCENE(contact_parts) {
    const RunningStore store;
    AddContacts(store);
    auto* panel = new BView(BRect(0, 0, 520, 200), "panel", B_FOLLOW_ALL, B_WILL_DRAW);
    panel->SetViewColor(theme::kPanel);
    auto* box = new ContactListView(store->contacts, BRect(265, 8, 515, 192), "members");
    panel->AddChild(box);
    // The number serves as both position and flag: 0 puts "first" at a top of 5, and 1 puts
    // "turned" at 102.
    for (const int turns : {0, 1}) {
        auto* summary = new pimInfoView(store.Context(), BPoint(8, 5 + 97 * turns), 245,
                                        turns ? "turned" : "first");
        store.Locked([&] { summary->SetContact(store->contacts.First()); });
        panel->AddChild(summary);
    }
    // Counts on the six contacts of AddContacts having uids 1 to 6, which is why the store must be
    // new.
    for (uint32 uid = 1; uid <= 6; ++uid)
        box->List()->Add(uid, false);
    box->List()->Select(1);
    box->SetEnabled(true);

    const auto window = driver::ShowInWindow(panel);
    // Only the second summary is clicked, near its right edge, so one picture shows it beside an
    // untouched one.
    driver::Click({driver::Get(window.get(), "turned"), BPoint(240, 85)});
    gallery::Save(window.get());
}

SCENE(delete_alert) {
    auto* alert = new DeleteAlert(
        "Are you certain you wish to delete\n'Ann Lee'?\n\nThe deletion is irreversible.", true);
    // Naming BAlert calls its own Go, whatever DeleteAlert declares. The form that takes an
    // invoker, even a null one, returns without waiting for an answer, so the scene can go on to
    // find the window.
    alert->BAlert::Go(nullptr);
    gallery::Save(driver::WaitForWindow("DeleteAlert"));
    // Answered only after the picture is saved, so the alert does not stay open.
    driver::AnswerAlert("No");
}
