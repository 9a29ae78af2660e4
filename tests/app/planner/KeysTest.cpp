#include "PlannerContents.h"

#include "support/driver/DriverMenus.h"
#include "support/driver/PrintDriver.h"

using namespace driver;

namespace {

// Escape that no field takes is the window's Cancel, or its close box.
TEST(PlannerKeys, EscapeLeavesEachWindowThatTheMenusOpen) {
    RunningPlanner planner(People({"Lee"}));
    // Page Layout needs a paper.
    AnswerPageSetup();
    PickMenuItem(planner.Window(), {"File", "Page Setup…"});
    const struct {
        std::vector<std::string> menu;
        const char* window;
    } kWindows[] = {
        {{"Contact", "New…"}, "ZuraruvWin"},
        {{"Event", "New…"}, "EventWin"},
        {{"Edit", "Find…"}, "Find"},
        {{"Edit", "Preferences…"}, "Preferences"},
        {{"File", "Page Layout…"}, "Page Layout"},
        {{"File", "Import", "Contacts…"}, "Import"},
        {{"File", "Export…"}, "Export"},
    };
    for (const auto& [menu, name] : kWindows) {
        PickMenuItem(planner.Window(), menu);
        WaitForWindow(name);
        PressKey(B_ESCAPE);
        EXPECT_TRUE(WaitUntil([&] { return driver::FindWindow(name) == nullptr; })) << name;
    }
}

} // namespace
