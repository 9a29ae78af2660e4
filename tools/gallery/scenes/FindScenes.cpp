/*
 * Drives the find, groups and synchronization windows and the contact finder, and saves both their
 * ordinary states and the questions they ask. Most scenes prepare records under the planner's
 * lock, post the command that opens a window, and wait for that window by its title. After that
 * they work by clicks and typed keys, where a newline is Enter and a tab moves on. Boxes are saved
 * around the action that raises them, so an action may need several steps before the one that
 * matters.
 */
#include "Gallery.h"

#include "model/Commands.h"
#include "model/records/pimAttachmentList.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "platform/interface/controls/BTabView.h"
#include "services/sync/ContactSyncWindow.h"
#include "support/driver/DriverMenus.h"
#include "support/planner/RunningPlanner.h"
#include "toolkit/table/TableListView.h"

using namespace driver;

SCENE(find) {
    const RunningPlanner planner({.contacts = 120, .events = 200});
    planner.Post(MSG_FIND);
    BWindow* window = WaitForWindow("Find");
    Click(window, "add_button");
    gallery::Save(window, "fields");
    // The first Enter takes the offered field and the second the choice after it; "el" is the
    // value, and the last Enter starts the search.
    Type("\n\t\n\tel\n");
    gallery::Save(window, "contacts");
    auto* results = Get<TableListView>(window, "contact_results");
    Change(window, [&] {
        results->Select(0);
        // Opens the last name of the first result for editing in place, so the text typed next
        // goes into that cell and its newline ends the edit.
        results->EditCell("last", results->ItemAt(0));
    });
    Type("Renamed\n");
    gallery::Save(window, "result_enter");

    // A point on the second tab, that of events. The click is repeated in find_questions, so a
    // change in the width of the tabs affects both scenes.
    Click({Get(window, "tab_view"), BPoint(140, 10)});
    Click(window, "add_button");
    Type("\n\t\n\te\n");
    gallery::Save(window, "events");
}

SCENE(groups) {
    const RunningPlanner planner({.contacts = 120});
    // All of this is done before the window is asked for, so it opens with groups and members in
    // place. The groups have to exist before First() is used, and the planner needs enough
    // contacts for the highest uid, 81.
    planner.Locked([&] {
        pimGroupList& groups = planner->groups.Groups();
        for (const char* name : {"Book club", "Family", "Sailing crew"})
            groups.Create()->SetName(name);
        for (const uint32 uid : {4, 17, 30, 52, 81})
            planner->contacts.FindByUid(uid, false)->Groups().Add(groups.First()->Uid());
    });
    planner.Post(MSG_SHOW_GROUPS);
    BWindow* window = WaitForWindow("Groups");
    Click({Get(window, "groups"), BPoint(20, 5)});
    gallery::Save(window);
    Click(window, "clipboard");
    gallery::Save(window, "clipboard");
    CloseMenus();

    Click(window, "add_button");
    BWindow* finder = WaitForWindow("Find Contact");
    Type("m");
    Click(finder, "low_tabs_toggle");
    gallery::Save(finder, "finder");
}

SCENE(synchronization) {
    const RunningPlanner planner;
    planner.Post(MSG_SHOW_SYNC_WINDOW);
    // The cast is not checked: it relies on the title belonging to this class of window alone.
    auto* window = static_cast<ContactSyncWindow*>(WaitForWindow("Synchronization"));
    gallery::Save(window);

    window->SetUserData(nullptr);
    BView* settings = Get(window, "PalmSyncView");
    Change(window, [&] { settings->ScrollTo(0, 200); });
    gallery::Save(window, "connected");

    // While the handheld waits the window holds the program; once cancelled it lets go, and a
    // change of the chosen data sets leaves Synchronize to the connection.
    Click(window, "sync_button");
    gallery::Save(window, "waiting");
    Click(window, "pam_check");
    Click(window, "todo");
    gallery::Save(window, "canceled");
}

SCENE(synchronization_purge) {
    const RunningPlanner planner;
    planner.Post(MSG_SHOW_SYNC_WINDOW);
    BWindow* window = WaitForWindow("Synchronization");
    // Answering "Purge" brings up a second box. The call after this one has an empty action
    // because that box is already on its way.
    gallery::SaveBox([&] { Click(window, "purge_button"); }, "question", "Purge");
    // A new file holds nothing that came from elsewhere.
    gallery::SaveBox([] {}, "nothing");
}

// What a card answers about the contacts chosen for it in the contact finder, and about a file
// attached on another computer.
SCENE(card_attachment_questions) {
    const RunningPlanner planner({.contacts = 12});
    // The two uids have to differ and to exist among the 12 contacts. The first contact gets the
    // card and the attachment, the second loses its addresses.
    constexpr uint32 kOwner = 3;
    constexpr uint32 kHomeless = 5;
    // The names are kept outside the lock, since the finder is searched with them after it has
    // been released.
    LibString owner;
    LibString homeless;
    planner.Locked([&] {
        pimContact* contact = planner->contacts.FindByUid(kOwner, false);
        owner = contact->Name().Last();
        auto* file = new pimAttachment(KIND_FILE);
        file->SetName("harbour-office/home/ada/Tide tables.pdf");
        contact->Attachments().Insert(file);
        pimContact* other = planner->contacts.FindByUid(kHomeless, false);
        other->Addresses().Clear();
        homeless = other->Name().Last();
    });
    BMessage edit(MSG_EDIT_CONTACT);
    edit.AddInt32("uid", static_cast<int32>(kOwner));
    planner.Post(edit);
    BWindow* card = WaitForWindow("ZuraruvWin");
    // Picks a contact in the finder by last name and confirms. The search is cleared first, so
    // that text from before cannot mix with the name, and the first row is taken, so the name has
    // to bring the wanted contact to the top.
    const auto choose = [&](const LibString& last) {
        BWindow* finder = WaitForWindow("Find Contact");
        Click(finder, "clear");
        Type(last.String());
        Click({Get(finder, "list"), BPoint(20, 5)});
        Click(finder, "action_btn");
    };

    PickFromField(card, "address_name", "Fill From…");
    // The finder was opened by the line before, but the box comes only with the last click in
    // choose(), so the whole choice is the action.
    gallery::SaveBox([&] { choose(homeless); }, "fill_without_address");

    Click(card, "low_tabs_toggle");
    // The attachments are on the tab with index 2; it has to be in front before its button can be
    // clicked.
    Change(card, [&] { Get<BTabView>(card, "bottom_tabs")->Select(2); });
    Click(card, "add_contact_button");
    gallery::SaveBox([&] { choose(owner); }, "attach_itself");

    Click({Get(card, "attachment_table"), BPoint(60, 5)});
    gallery::SaveBox([&] { Click(card, "info_btn"); }, "remote_file");
}

// What the find window answers about a value that its field cannot hold.
SCENE(find_questions) {
    const RunningPlanner planner({.contacts = 12});
    planner.Post(MSG_FIND);
    BWindow* window = WaitForWindow("Find");
    Click({Get(window, "tab_view"), BPoint(140, 10)});
    Click(window, "add_button");
    // Down the fields of events to "access".
    for (int step = 0; step < 5; ++step)
        PressKey(B_DOWN_ARROW);
    // No Enter at the end, unlike in the find scene: the value stays in its field until the find
    // button is clicked, inside the action that waits for the box.
    Type("\n\t\n\tperhaps");
    gallery::SaveBox([&] { Click(window, "find"); }, "invalid");
}

// Two address items mapped to one field, and a file whose records came from a handheld.
SCENE(synchronization_questions) {
    const RunningPlanner planner({.contacts = 12, .events = 20});
    planner.Locked([&] {
        // Marks contacts 2, 5 and 7 and event 4 as coming from a handheld, which gives the purge
        // below four records to find.
        const BMessage handheld(KIND_HANDHELD_SYNC);
        for (const uint32 uid : {2, 5, 7})
            planner->contacts.FindByUid(uid, false)->AddSyncSource(handheld);
        planner->events.FindByUid(4, false)->AddSyncSource(handheld);
    });
    planner.Post(MSG_SHOW_SYNC_WINDOW);
    auto* window = static_cast<ContactSyncWindow*>(WaitForWindow("Synchronization"));
    window->SetUserData(nullptr);
    // Both phone rows are set to the same field, and that clash is what the sync button is stopped
    // by.
    for (const char* row : {"phone0", "phone1"})
        PickFromField(window, row, "Office");
    gallery::SaveBox([&] { Click(window, "sync_button"); }, "same_field");

    // The question itself is described with a new file's purge.
    gallery::SaveBox(
        [&] {
            // The question is answered within the action, so the box that gets saved is the one
            // that follows it.
            Click(window, "purge_button");
            AnswerAlert("Purge");
        },
        "purged");
}
