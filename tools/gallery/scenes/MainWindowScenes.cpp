#include "Gallery.h"

#include "model/Commands.h"
#include "support/planner/RunningPlanner.h"

#include <cstdio>

using namespace driver;

SCENE(main_window) {
    const RunningPlanner planner({.contacts = 120, .events = 900});
    ContactWin* window = planner.Window();
    window->SelectContact(3);
    WaitForQuiet();
    gallery::Save(window);
    // Each menu of the bar, the application's own first, and the menus that cascade from them.
    const std::pair<MenuPath, const char*> menus[] = {
        {{"#"}, "menu-application"},
        {{"File"}, "menu-File"},
        {{"File", "Import"}, "menu-File-Import"},
        {{"Edit"}, "menu-Edit"},
        {{"Contact"}, "menu-Contact"},
        {{"Contact", "Mark"}, "menu-Contact-Mark"},
        {{"Contact", "Deskbar"}, "menu-Contact-Deskbar"},
        {{"Event"}, "menu-Event"},
        {{"Options"}, "menu-Options"},
    };
    for (const auto& [path, state] : menus) {
        PickMenuItem(window, path);
        gallery::Save(window, state);
        CloseMenus();
    }
    Change(window, [&] { window->ResizeTo(900, 520); });
    gallery::Save(window, "wide");

    PressFunctionKey(B_F2_KEY);
    for (const char* view : {"List", "Monthly", "Weekly", "Daily"}) {
        PickMenuItem(window, {"Event", view});
        gallery::Save(window, view);
    }
    // On the events the menus offer what belongs to them, and mark the view shown.
    for (const char* menu : {"Edit", "Event"}) {
        PickMenuItem(window, {menu});
        gallery::Save(window, std::string("Daily-menu-") + menu);
        CloseMenus();
    }
}

SCENE(welcome) {
    RunningPlanner planner{RunningPlanner::NotStarted()};
    planner.Start();
    gallery::Save(FindAlert());
}

SCENE(not_being_saved) {
    const RunningPlanner planner({.contacts = 12});
    std::remove(planner.Path().c_str());
    planner.Post(MSG_MARK_CONTACTS);
    if (!WaitUntil([] { return FindAlert() != nullptr; }))
        Fail("no warning");
    WaitForQuiet();
    gallery::Save(FindAlert());
}
