/*
 * Takes a snapshot of one window as named, weighted screen rectangles that can be hit. The
 * constructor locks the window, Study tells which kind it is, and ItemsOf or AddViews fills the
 * lists from menu items or the view tree. Names and rectangles are copied while the lock is held,
 * so nothing points into the window afterwards.
 */
#include "Sight.h"

#include "platform/interface/controls/BButton.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/interface/dialogs/BAlert.h"
#include "platform/interface/dialogs/FilePanelWindow.h"
#include "platform/interface/menus/BMenuBar.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/MenuWindow.h"
#include "platform/interface/text/BTextView.h"

#include <cmath>
#include <cstring>
#include <typeinfo>

namespace {

constexpr bigtime_t kLockPatience = 10'000;
constexpr size_t kUsualWeight = 10;
/// A list or a calendar has more to hit than a button.
constexpr float kPixelsPerWeight = 6;

// A mangled name at global scope starts with its length, as in 7BButton, so skipping the digits
// leaves BButton.
std::string ClassName(const BHandler& handler) {
    const char* mangled = typeid(handler).name();
    return mangled + std::strspn(mangled, "0123456789");
}

// A submenu of 6 items weighs 10 + 6 * 10 / 2 = 40.
size_t WeightOf(const BMenuItem& item) {
    if (const BMenu* submenu = item.Submenu())
        return kUsualWeight + static_cast<size_t>(submenu->CountItems()) * kUsualWeight / 2;
    return std::strcmp(item.Label(), "Quit") == 0 ? 1 : kUsualWeight;
}

std::vector<Sight::Target> ItemsOf(BMenu& menu) {
    std::vector<Sight::Target> items;
    for (int32 i = 0; BMenuItem* item = menu.ItemAt(i); ++i) {
        const BRect shown = item->Frame() & menu.Bounds();
        if (item->IsEnabled() && shown.IsValid())
            items.push_back({item->Label(), menu.ConvertToScreen(shown), WeightOf(*item)});
    }
    return items;
}

void AddViews(const auto& parent, BRect clip, Sight& sight) {
    for (int32 i = 0; BView* view = parent.ChildAt(i); ++i) {
        // The clip is what shows of the parent, so a view that is hidden or wholly clipped is
        // skipped with all its children.
        const BRect shown = view->ConvertToScreen(view->Bounds()) & clip;
        if (view->IsHidden() || !shown.IsValid())
            continue;
        Sight::Target target{ClassName(*view) + " " + view->Name(), shown};
        if (view->CountChildren() == 0 && !dynamic_cast<BStringView*>(view)) {
            // A leaf of 120 by 30 has a side of 60 and weighs 10 + 60 / 6 = 20.
            const float side = std::sqrt(shown.Width() * shown.Height());
            target.weight = kUsualWeight + static_cast<size_t>(side / kPixelsPerWeight);
        }
        if (sight.kind != Sight::Kind::Alert || dynamic_cast<BButton*>(view))
            sight.targets.push_back(target);
        if (const auto* text = dynamic_cast<BTextView*>(view); text && text->IsEditable())
            sight.textFields.push_back(target);
        AddViews(*view, shown, sight);
    }
}

void Study(BWindow& window, Sight& sight) {
    sight.className = ClassName(window);
    if (const auto* menu = dynamic_cast<MenuWindow*>(&window)) {
        if (menu->Menu().Window() == menu)
            sight.targets = ItemsOf(menu->Menu());
        return;
    }
    if (dynamic_cast<BAlert*>(&window))
        sight.kind = Sight::Kind::Alert;
    if (dynamic_cast<FilePanelWindow*>(&window))
        sight.kind = Sight::Kind::FilePanel;
    // This comes after the kind is set, because AddViews keeps only the buttons of an alert.
    AddViews(window, window.Frame(), sight);
    if (BMenuBar* bar = window.KeyMenuBar())
        sight.menus = ItemsOf(*bar);
}

} // namespace

Sight::Sight(const SimulatedDesktop::ShownWindow& shown)
    : window(shown.window), frame(shown.frame) {
    if (shown.feel == B_MENU_WINDOW_FEEL)
        kind = Kind::Menu;
    // The timeout is in microseconds, so a busy window costs at most 10 ms and keeps its default
    // class name.
    if (window.LockTargetWithTimeout(kLockPatience) == B_OK) {
        auto* locked = static_cast<BWindow*>(window.Target());
        Study(*locked, *this);
        locked->Unlock();
    }
    if (targets.empty())
        targets.push_back({"anywhere", frame});
}
