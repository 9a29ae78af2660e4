/*
 * Runs a short pop-up menu over a table and returns the chosen position as a command, so the
 * labels must stay in the order of the enum's values.
 */
#include "toolkit/table/RowCommand.h"

#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "toolkit/table/TableListView.h"

RowCommand AskRowCommand(const TableListView* table, BPoint where) {
    BPopUpMenu menu("popup", false, false);
    for (const char* label : {"New…", "Edit…", "Delete"}) {
        auto* item = new BMenuItem(label, nullptr);
        // The count is still 0 for the first item, which is therefore enabled even without a
        // selection.
        item->SetEnabled(menu.CountItems() == 0 || table->CountCurrentSelection() > 0);
        menu.AddItem(item);
    }
    return static_cast<RowCommand>(menu.IndexOf(menu.Go(table->ConvertToScreen(where))));
}
