#include "Gallery.h"

#include "model/Commands.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/settings/recordlists/SharedContactList.h"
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
    Type("\n\t\n\tel\n");
    gallery::Save(window, "contacts");
    auto* results = Get<TableListView>(window, "contact_results");
    Change(window, [&] {
        results->Select(0);
        results->EditCell("last", results->ItemAt(0));
    });
    Type("Renamed\n");
    gallery::Save(window, "result_enter");

    Click({Get(window, "tab_view"), BPoint(140, 10)});
    Click(window, "add_button");
    Type("\n\t\n\te\n");
    gallery::Save(window, "events");
}

SCENE(groups) {
    const RunningPlanner planner({.contacts = 120});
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
    auto* window = static_cast<ContactSyncWindow*>(WaitForWindow("Synchronization"));
    gallery::Save(window);

    window->SetUserData(nullptr);
    BView* settings = Get(window, "PalmSyncView");
    Change(window, [&] { settings->ScrollTo(0, 200); });
    gallery::Save(window, "connected");
}

SCENE(synchronization_purge) {
    const RunningPlanner planner;
    planner.Post(MSG_SHOW_SYNC_WINDOW);
    BWindow* window = WaitForWindow("Synchronization");
    gallery::SaveBox([&] { Click(window, "purge_button"); }, "question", "Purge");
    // A new file holds nothing that came from elsewhere.
    gallery::SaveBox([] {}, "nothing");
}
