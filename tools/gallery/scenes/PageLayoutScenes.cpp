#include "Gallery.h"
#include "printing/layout/PageSetupWindow.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"
#include "toolkit/widgets/panes/LibTabView.h"

using namespace driver;

SCENE(page_layout) {
    const RunningApplication app;
    const RunningStore store;
    const auto owned = Show(new PageSetupWindow(store.Context()));
    PageSetupWindow* window = owned.get();
    window->SetPosition(LibWindow::kCenter);
    const auto showTab = [window](int32 index) {
        Change(window, [&] { Get<LibTabView>(window, "tab_view")->Select(index); });
    };

    PickFromField(window, "templates", "New");
    Type("Pocket calendar");
    gallery::Save(window, "naming");
    Click(window, "check");
    PickFromField(window, "page_choices", "Quater Size");
    gallery::Save(window);

    showTab(1);
    BView* grid = Get(window, "PageContent");
    BRect bounds;
    Inspect(window, [&] { bounds = grid->Bounds(); });
    PickFromContextMenu(grid, {"Remove All"});
    Drag({grid, {40, bounds.bottom - 3}}, {grid, {40, 100}});
    Drag({grid, {bounds.right - 3, 40}}, {grid, {68, 40}});
    PickFromContextMenu({grid, {30, 40}}, {"Insert", "Note Pad"});
    PickFromContextMenu({grid, {100, 40}}, {"Insert", "Calendar Banner"});
    PickFromContextMenu({grid, {30, 140}}, {"Insert", "To Do List"});
    PickFromContextMenu({grid, {100, 140}}, {"Insert", "Contact"});
    Click({grid, {100, 140}});
    gallery::Save(window, "content");
    Click({grid, {100, 140}}, B_SECONDARY_MOUSE_BUTTON);
    PickFromOpenMenu({"Vertical Justification"});
    gallery::Save(window, "content-menu");
    CloseMenus();

    showTab(2);
    gallery::Save(window, "header");

    showTab(3);
    Click({Get(window, "fonts"), {20, 36}});
    PickFromField(window, "font_style", "Bold");
    gallery::Save(window, "display");

    // Without its only template the menu keeps its actions, and the window what it showed.
    gallery::SaveBox([&] { PickFromField(window, "templates", "Remove"); }, "remove_question",
                     "Remove");
    gallery::Save(window, "removed");
}

// A variable with no header or footer chosen to take it, and a name that a layout has already.
SCENE(page_layout_questions) {
    const RunningApplication app;
    const RunningStore store;
    const auto owned = Show(new PageSetupWindow(store.Context()));
    PageSetupWindow* window = owned.get();
    window->SetPosition(LibWindow::kCenter);

    Change(window, [&] { Get<LibTabView>(window, "tab_view")->Select(2); });
    gallery::SaveBox([&] { PickFromField(window, "insert_choices", "Owner"); }, "variable");

    for (int made = 0; made < 2; ++made) {
        PickFromField(window, "templates", "New");
        Type("Pocket calendar");
        if (made == 0)
            Click(window, "check");
    }
    gallery::SaveBox([&] { Click(window, "check"); }, "taken");
}
