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
    for (const char* menu : {"File", "Contact"}) {
        PickMenuItem(window, {menu});
        gallery::Save(window, std::string("menu-") + menu);
        CloseMenus();
    }
    Change(window, [&] { window->ResizeTo(900, 520); });
    gallery::Save(window, "wide");

    PressFunctionKey(B_F2_KEY);
    for (const char* view : {"List", "Monthly", "Weekly", "Daily"}) {
        PickMenuItem(window, {"Event", view});
        gallery::Save(window, view);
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
