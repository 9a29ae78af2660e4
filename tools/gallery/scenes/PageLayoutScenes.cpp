/*
 * Drives the page setup window through making, filling, refusing and removing print layouts. Each
 * scene needs a running application and a store, whose context the window is built from, and
 * starts with its own window. Most steps depend on those before: a layout is made from the
 * templates menu, then the grid on the content tab is cleared, divided by dragging from its edges
 * and filled through its context menu. Grid points are in the view's own coordinates, so they hold
 * only for the divisions dragged just before.
 */
#include "Gallery.h"
#include "foundation/files/LibFile.h"
#include "platform/interface/text/BTextView.h"
#include "printing/PageTemplate.h"
#include "printing/layout/PageSetupWindow.h"
#include "support/driver/DriverMenus.h"
#include "support/driver/RunningApplication.h"
#include "support/store/RunningStore.h"
#include "toolkit/widgets/panes/LibTabView.h"

#include <algorithm>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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

    // New opens a field for the name and takes the keyboard, so Type needs no click first. The
    // picture is taken before "check" accepts the name.
    PickFromField(window, "templates", "New");
    Type("Pocket calendar");
    gallery::Save(window, "naming");
    Click(window, "check");
    // The item is found by its label, so the text here has to match the menu's spelling letter for
    // letter.
    PickFromField(window, "page_choices", "Quater Size");
    gallery::Save(window);

    showTab(1);
    BView* grid = Get(window, "PageContent");
    BRect bounds;
    // The view belongs to the window's thread, so its bounds are read through Inspect and kept in
    // a copy for the drags below.
    Inspect(window, [&] { bounds = grid->Bounds(); });
    PickFromContextMenu(grid, {"Remove All"});
    // Dragging up from 3 pixels inside the bottom edge puts a row border at y = 100, and the next
    // drag puts a column border at x = 68. The four points used below, such as (30, 40) and (100,
    // 140), then fall into one section each.
    Drag({grid, {40, bounds.bottom - 3}}, {grid, {40, 100}});
    Drag({grid, {bounds.right - 3, 40}}, {grid, {68, 40}});
    PickFromContextMenu({grid, {30, 40}}, {"Insert", "Note Pad"});
    PickFromContextMenu({grid, {100, 40}}, {"Insert", "Calendar Banner"});
    PickFromContextMenu({grid, {30, 140}}, {"Insert", "To Do List"});
    PickFromContextMenu({grid, {100, 140}}, {"Insert", "Contact"});
    Click({grid, {100, 140}});
    gallery::Save(window, "content");
    // Opens the section's menu and leaves it open. The pick that follows stops at an entry with a
    // submenu, so both levels are in the picture until CloseMenus.
    Click({grid, {100, 140}}, B_SECONDARY_MOUSE_BUTTON);
    PickFromOpenMenu({"Vertical Justification"});
    gallery::Save(window, "content-menu");
    CloseMenus();

    showTab(2);
    gallery::Save(window, "header");

    showTab(3);
    // Picks a row of the font list first, because the style chosen next applies to the selected
    // row.
    Click({Get(window, "fonts"), {20, 36}});
    PickFromField(window, "font_style", "Bold");
    gallery::Save(window, "display");

    // Without its only template the menu keeps its actions, and the window what it showed.
    gallery::SaveBox([&] { PickFromField(window, "templates", "Remove"); }, "remove_question",
                     "Remove");
    gallery::Save(window, "removed");
}

// What the menu offers over each kind of section that has a setting of its own.
SCENE(page_layout_section_menus) {
    const RunningApplication app;
    const RunningStore store;
    const auto owned = Show(new PageSetupWindow(store.Context()));
    PageSetupWindow* window = owned.get();
    window->SetPosition(LibWindow::kCenter);
    PickFromField(window, "templates", "New");
    Type("Pocket calendar");
    Click(window, "check");

    Change(window, [&] { Get<LibTabView>(window, "tab_view")->Select(1); });
    BView* grid = Get(window, "PageContent");
    BRect bounds;
    Inspect(window, [&] { bounds = grid->Bounds(); });
    PickFromContextMenu(grid, {"Remove All"});
    Drag({grid, {40, bounds.bottom - 3}}, {grid, {40, 100}});
    Drag({grid, {bounds.right - 3, 40}}, {grid, {68, 40}});
    const std::pair<BPoint, const char*> sections[] = {
        {{30, 40}, "Note Pad"},
        {{100, 40}, "Calendar Banner"},
        {{30, 140}, "To Do List"},
        {{100, 140}, "Daily"},
    };
    // All four sections are filled before the first picture, so every menu is shown over the same
    // finished page.
    for (const auto& [where, kind] : sections)
        PickFromContextMenu({grid, where}, {"Insert", kind});
    for (const auto& [where, kind] : sections) {
        Click({grid, where}, B_SECONDARY_MOUSE_BUTTON);
        std::string state = kind;
        // The state becomes part of a picture's name, so spaces are replaced: "To Do List" gives
        // "To_Do_List".
        std::replace(state.begin(), state.end(), ' ', '_');
        gallery::Save(window, state);
        CloseMenus();
    }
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

    // The first pass confirms the name and so creates the layout. The second stops after typing
    // the same name, leaving the click that raises the box to SaveBox.
    for (int made = 0; made < 2; ++made) {
        PickFromField(window, "templates", "New");
        Type("Pocket calendar");
        if (made == 0)
            Click(window, "check");
    }
    gallery::SaveBox([&] { Click(window, "check"); }, "taken");
}

// What the window refuses: a layout that has gone, pages that do not fit the paper, a page with
// nothing on it, a sixth section either way, and a layout that cannot be written.
SCENE(page_layout_refusals) {
    const RunningApplication app;
    const RunningStore store;
    const auto owned = Show(new PageSetupWindow(store.Context()));
    PageSetupWindow* window = owned.get();
    window->SetPosition(LibWindow::kCenter);
    const std::string gone = page_template::TemplatesFolder().Path() + std::string("/Gone");
    // Declared outside the closure so that it can be joined after the box is answered. A
    // std::thread destroyed while still joinable ends the program.
    std::thread opener;
    gallery::SaveBox(
        [&] {
            // PageSetup is called from a second thread because it may not return while its box is
            // open. This closure must return for the box to be pictured and answered.
            opener = std::thread([&] {
                BMessage settings;
                settings.AddRect("paper_rect", BRect(0, 0, 612, 792));
                settings.AddInt32("orientation", 0);
                BMessage reference;
                if (entry_ref ref; LibGetEntryRef(gone.c_str(), ref))
                    reference.AddRef("ref", &ref);
                (void)window->PageSetup(&settings, &reference);
            });
        },
        "missing_layout");
    opener.join();

    PickFromField(window, "templates", "New");
    // The line break confirms the name, in place of a click on "check".
    Type("Plain\n");
    auto* width = Get<BTextView>(window, "page_width");
    // Selecting the old width makes the typed 8 replace it. Without this the digit would be added
    // to the number already there.
    Change(window, [&] {
        width->MakeFocus();
        width->SelectAll();
    });
    Type("8");
    gallery::SaveBox([&] { Click(window, "apply_button"); }, "no_page_fits");
    // Chosen again so that the width of 8 does not carry over into the refusals that follow.
    PickFromField(window, "templates", "Plain");

    Change(window, [&] { Get<LibTabView>(window, "tab_view")->Select(1); });
    BView* grid = Get(window, "PageContent");
    BRect bounds;
    Inspect(window, [&] { bounds = grid->Bounds(); });
    PickFromContextMenu(grid, {"Remove All"});
    gallery::SaveBox([&] { Click(window, "apply_button"); }, "no_content");

    const BRect page = bounds.InsetByCopy(6, 6);
    // The shares work outwards from the middle and end up 0.2 apart, at 0.1, 0.3, 0.5, 0.7 and 0.9
    // of the page. On a page 200 wide, 0.7 puts the border 140 from its left side. Each pass drags
    // one column border and one row border.
    for (const float share : {0.5f, 0.7f, 0.3f, 0.9f, 0.1f}) {
        Drag({grid, {bounds.right - 3, page.top + 10}},
             {grid, {page.left + share * page.Width(), page.top + 10}});
        Drag({grid, {page.left + 10, bounds.bottom - 3}},
             {grid, {page.left + 10, page.top + share * page.Height()}});
    }
    gallery::SaveBox([&] { Click({grid, {bounds.right - 3, page.top + 10}}); }, "sixth_column");
    gallery::SaveBox([&] { Click({grid, {page.left + 10, bounds.bottom - 3}}); }, "sixth_row");

    // Gives the page some content, as an empty one would be refused before anything is written.
    PickFromContextMenu({grid, {page.left + 2, page.top + 2}}, {"Insert", "Note Pad"});
    const std::string plain = page_template::TemplatesFolder().Path() + std::string("/Plain");
    unlink(plain.c_str());
    // A folder takes the place of the layout's file, so writing a file by that name fails. It is
    // removed at the end, so later scenes find the path free.
    mkdir(plain.c_str(), 0700);
    gallery::SaveBox([&] { Click(window, "ok_btn"); }, "not_saved");
    rmdir(plain.c_str());
}

// A layout's name may be neither blank nor that of one of the menu's actions.
SCENE(layout_name_questions) {
    const RunningApplication app;
    const RunningStore store;
    const auto owned = Show(new PageSetupWindow(store.Context()));
    PageSetupWindow* window = owned.get();
    window->SetPosition(LibWindow::kCenter);

    PickFromField(window, "templates", "New");
    Type("  ");
    gallery::SaveBox([&] { Click(window, "check"); }, "blank");
    // Clicks back into the name field, since the keyboard may have gone to the box just answered.
    Click(window, "PrintLayoutTemplate/text");
    Type("Remove");
    gallery::SaveBox([&] { Click(window, "check"); }, "reserved");
}
