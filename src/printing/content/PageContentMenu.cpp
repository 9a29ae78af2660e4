#include "foundation/text/LibString.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "printing/content/PageContent.h"
#include "printing/content/PageItemKinds.h"

namespace {

constexpr int32 kPercentages[] = {10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90};
/// Takes in the gap around an item, which belongs to its cell.
constexpr float kWholeCell = -3;

BMenuItem* AddEntry(BMenu& menu, const char* label, bool enabled = true) {
    auto* item = new BMenuItem(label, nullptr);
    menu.AddItem(item);
    item->SetEnabled(enabled);
    return item;
}

BMenu* AddSubmenu(BMenu& menu, const char* title, bool enabled) {
    auto* submenu = new BMenu(title);
    menu.AddItem(submenu);
    submenu->SetEnabled(enabled);
    return submenu;
}

} // namespace

void PageContent::RunMenu(BPoint where) {
    PageContentItem* item = m_items.Find(where, 0);
    const bool onBar = FindBar(where, B_VERTICAL) >= 0 || FindBar(where, B_HORIZONTAL) >= 0;

    BPopUpMenu menu("popup", false, false);
    const BMenuItem* spaceVertical =
        AddEntry(menu, "Equally Space Vertical Sections", UsedVerticalBars() > 0);
    const BMenuItem* spaceHorizontal =
        AddEntry(menu, "Equally Space Horizontal Sections", UsedHorizontalBars() > 0);
    BMenu* place = AddSubmenu(menu, "Place Divider At", onBar);
    for (const int32 percent : kPercentages)
        AddEntry(*place, LibString().Formatted("%d%%", percent));
    BMenu* insert = AddSubmenu(menu, "Insert", !m_items.Find(where, kWholeCell));
    for (const PageItemKind& kind : PageItemKinds())
        AddEntry(*insert, kind.menuLabel);
    const BMenuItem* remove = AddEntry(menu, "Remove", item != nullptr);
    const BMenuItem* removeAll = AddEntry(menu, "Remove All", !m_items.IsEmpty());
    if (item)
        item->AddPropertyItems(&menu);

    BMenuItem* chosen = menu.Go(ConvertToScreen(where));
    if (!chosen)
        return;

    // Not told apart by label, because the user's contact formats are listed here too.
    if (chosen == spaceVertical || chosen == spaceHorizontal) {
        EqualSpace(chosen == spaceVertical ? B_VERTICAL : B_HORIZONTAL);
    } else if (chosen->Menu() == place) {
        PlaceBar(where, kPercentages[place->IndexOf(chosen)]);
    } else if (chosen->Menu() == insert) {
        std::unique_ptr<PageContentItem> added = PageItemKinds()[insert->IndexOf(chosen)].create();
        added->SetCell(FindCell(where));
        m_items.Insert(added.release());
    } else if (chosen == remove) {
        m_items.Delete(item);
    } else if (chosen == removeAll) {
        m_items.Clear();
    } else if (!item || !item->CheckPropertyItems(chosen)) {
        return;
    }
    Invalidate();
}

void PageContent::PlaceBar(BPoint where, int32 percent) {
    for (const orientation direction : {B_VERTICAL, B_HORIZONTAL}) {
        if (const int32 index = FindBar(where, direction); index >= 0) {
            Bars(direction)[index] = static_cast<float>(percent) / 100;
            VerifyBars(direction);
            return;
        }
    }
}
