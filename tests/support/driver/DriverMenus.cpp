/*
 * Works menus, alerts and file panels through the same clicks and keys as the rest of the driver.
 * Each is a window of its own class, so Newest finds it by type among the shown windows, and
 * WaitForNewest waits until one is there. Menu picks go label by label, looking up the newest menu
 * afresh after each click. Positions are read under Inspect, but the clicks follow after it
 * returns, since the window's thread must be free to handle them.
 */
#include "support/driver/DriverMenus.h"

#include "platform/interface/controls/BButton.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/interface/dialogs/FilePanelWindow.h"
#include "platform/interface/dialogs/FolderList.h"
#include "platform/interface/menus/BMenuBar.h"
#include "platform/interface/menus/BMenuField.h"
#include "platform/interface/menus/BSeparatorItem.h"
#include "platform/interface/menus/MenuWindow.h"
#include "platform/interface/text/BTextView.h"
#include "platform/storage/BPath.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace driver {

namespace {

/// No less than one notch of the wheel scrolls, so that the estimate never overshoots.
constexpr float kPixelsPerNotch = 100;

// Returns at once, with null when no shown window is of this type. Going backwards puts the newest
// first, which for menus is the innermost.
template <typename Window>
Window* Newest() {
    const std::vector<BWindow*> windows = ShownWindows();
    for (BWindow* window : windows | std::views::reverse) {
        if (auto* found = dynamic_cast<Window*>(window))
            return found;
    }
    return nullptr;
}

template <typename Window>
Window* WaitForNewest(const std::string& what) {
    Window* window = nullptr;
    if (!WaitUntil([&] { return (window = Newest<Window>()) != nullptr; }))
        Fail("no " + what + " is open");
    return window;
}

BPoint Middle(BRect rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The frame is in the view's own coordinates. Turns the wheel until the frame's middle lies within
// the visible bounds, then clicks there.
void ScrollAndClick(BView* view, BRect frame, uint32 modifiers = 0) {
    for (float before = -1;;) {
        BRect shown;
        Inspect(view->Window(), [&] { shown = view->Bounds(); });
        if (shown.Contains(Middle(frame)))
            break;
        // The top is the same as before the last turn, so the view scrolls no further and another
        // turn would loop for ever.
        if (std::exchange(before, shown.top) == shown.top)
            Fail(std::string("cannot scroll ") + view->Name());
        // With the target at 450 and the visible middle at 150, the distance is 300 and the wheel
        // turns 3 notches down; a distance of -50 gives one notch up. Rounding up ensures that a
        // short distance still moves.
        const float distance = Middle(frame).y - Middle(shown).y;
        TurnWheel(view, std::copysign(std::ceil(std::abs(distance) / kPixelsPerNotch), distance));
    }
    // The spot is made after the scrolling, which changes where the frame lies on the screen.
    Click(Spot(view, Middle(frame)), B_PRIMARY_MOUSE_BUTTON, modifiers);
}

// Checks the item and copies its frame under Inspect. A missing or disabled item ends the test
// here, rather than as a click without effect.
void ClickItemOf(BMenu* menu, int32 index) {
    BRect frame;
    Inspect(menu->Window(), [&] {
        const BMenuItem* item = menu->ItemAt(index);
        if (!item)
            Fail("no menu item at " + std::to_string(index));
        if (!item->IsEnabled())
            Fail(std::string("the menu item is disabled: ") + item->Label());
        frame = item->Frame();
    });
    ScrollAndClick(menu, frame);
}

// Takes the first item with exactly this label, and leaves the check for a disabled one to the
// overload above.
void ClickItemOf(BMenu* menu, const std::string& label) {
    int32 index = 0;
    Inspect(menu->Window(), [&] {
        while (menu->ItemAt(index) && menu->ItemAt(index)->Label() != label)
            ++index;
        if (!menu->ItemAt(index))
            Fail("no such menu item: " + label);
    });
    ClickItemOf(menu, index);
}

BMenu* WaitForMenu() {
    return &WaitForNewest<MenuWindow>("menu")->Menu();
}

// Tests the view itself first, then its children depth first, and returns the first field found or
// null.
BMenuField* FieldWithin(BView* view) {
    auto* field = dynamic_cast<BMenuField*>(view);
    for (int32 i = 0; !field && i < view->CountChildren(); ++i)
        field = FieldWithin(view->ChildAt(i));
    return field;
}

// Selects the old text so that typing replaces it. The newline is Enter, which confirms the entry.
void EnterName(BWindow* panel, const std::string& text) {
    Click(panel, "name");
    PressKey('a', B_COMMAND_KEY);
    Type(text + "\n");
}

} // namespace

BMenu* OpenMenu() {
    MenuWindow* window = Newest<MenuWindow>();
    return window ? &window->Menu() : nullptr;
}

std::vector<std::string> OpenMenuLabels() {
    BMenu* menu = WaitForMenu();
    std::vector<std::string> labels;
    Inspect(menu->Window(), [&] {
        for (int32 i = 0; BMenuItem* item = menu->ItemAt(i); ++i) {
            const std::string label = item->Label();
            if (dynamic_cast<BSeparatorItem*>(item))
                labels.emplace_back("-");
            else
                labels.push_back(item->IsEnabled() ? label : "(" + label + ")");
        }
    });
    return labels;
}

void ClickMenuItem(int32 index) {
    ClickItemOf(WaitForMenu(), index);
}

// The menu is looked up again for each label, because a click on a submenu's item opens a newer
// one. An empty path clicks nothing.
void PickFromOpenMenu(const MenuPath& path) {
    for (const std::string& label : path)
        ClickItemOf(WaitForMenu(), label);
}

// The first label is clicked in the bar and the others in the menus that open: for {"File",
// "Open"}, "File" is sought in the bar and "Open" in its menu.
void PickMenuItem(BWindow* window, const MenuPath& path) {
    BMenuBar* bar = nullptr;
    Inspect(window, [&] { bar = window->KeyMenuBar(); });
    if (!bar || path.empty())
        Fail("no menu bar or no path");
    ClickItemOf(bar, path.front());
    PickFromOpenMenu(MenuPath(path.begin() + 1, path.end()));
}

void PickFromField(BWindow* window, const std::string& fieldPath, const std::string& label) {
    BView* view = Get(window, fieldPath);
    BMenuField* field = nullptr;
    Inspect(window, [&] { field = FieldWithin(view); });
    if (!field)
        Fail("no menu field in " + fieldPath);
    Click(field->MenuBar());
    PickFromOpenMenu({label});
}

void PickFromContextMenu(Spot spot, const MenuPath& path) {
    Click(spot, B_SECONDARY_MOUSE_BUTTON);
    PickFromOpenMenu(path);
}

// One Escape may close just the innermost menu, so the key is repeated until none is open.
void CloseMenus() {
    while (OpenMenu())
        PressKey(B_ESCAPE);
}

BWindow* FindAlert() {
    return Newest<BAlert>();
}

std::string AnswerAlert(const std::string& button) {
    auto* alert = WaitForNewest<BAlert>("alert");
    std::string text;
    // Read before the click, since answering may close the alert and take its text view along.
    Inspect(alert, [&] { text = alert->TextView()->Text(); });
    // FindView rather than Get, so that the failure can quote the alert's text.
    auto* view = dynamic_cast<BButton*>(FindView(alert, button));
    if (!view)
        Fail("no button " + button + " in the alert: " + text);
    Click(view);
    return text;
}

BWindow* WaitForFilePanel() {
    return WaitForNewest<FilePanelWindow>("file panel");
}

// Keeps the order of the list, so an index here is also the item's index there; ChooseFiles relies
// on this. The cast is unchecked and requires each row to be a FolderListItem.
std::vector<std::string> FilePanelEntries() {
    BWindow* panel = WaitForFilePanel();
    const auto* list = Get<FolderList>(panel, "files");
    std::vector<std::string> names;
    Inspect(panel, [&] {
        for (int32 i = 0; i < list->CountItems(); ++i)
            names.emplace_back(static_cast<FolderListItem*>(list->ItemAt(i))->Ref().Name());
    });
    return names;
}

// The folder is entered before the entries are read, so the names are sought in the new folder.
// With entries a, b, c and names c, a, row 2 gets a plain click, which starts a new selection, and
// row 0 a click with the command key, which adds to it.
void ChooseFiles(const std::string& folder, const std::vector<std::string>& names) {
    BWindow* panel = WaitForFilePanel();
    EnterName(panel, folder);
    auto* list = Get<FolderList>(panel, "files");
    const std::vector<std::string> entries = FilePanelEntries();
    for (const std::string& name : names) {
        const auto entry = std::ranges::find(entries, name);
        if (entry == entries.end())
            Fail("the file panel does not list " + name);
        BRect frame;
        Inspect(panel,
                [&] { frame = list->ItemFrame(static_cast<int32>(entry - entries.begin())); });
        ScrollAndClick(list, frame, name == names.front() ? 0 : B_COMMAND_KEY);
    }
    Click(panel, "confirm");
}

// Splits the path into folder and name: "/tmp/a.txt" goes to "/tmp" and selects "a.txt".
void ChooseFile(const std::string& path) {
    const BPath file(path.c_str());
    BPath folder;
    file.GetParent(&folder);
    ChooseFiles(folder.Path(), {file.Leaf()});
}

// Needs no click on a button, as EnterName ends with Enter.
void SaveFileAs(const std::string& path) {
    EnterName(WaitForFilePanel(), path);
}

void CancelFilePanel() {
    Click(WaitForFilePanel(), "cancel");
}

} // namespace driver
