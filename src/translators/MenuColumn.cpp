/*
 * Stacks labelled menus down a panel and warns when two telephone menus have the same choice.
 */
#include "translators/MenuColumn.h"

#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

LibMenuButton* AppendMenu(BView& panel, const char* name, const char* label, float divider,
                          float width) {
    const BView* above = panel.ChildAt(panel.CountChildren() - 1);
    // The first menu of an empty panel starts at y = 15; under a last view that ends at 40 it
    // starts at 42.
    const BPoint where(10, above ? above->Frame().bottom + 2 : 15);
    auto* menu = new LibMenuButton(where, name, label, divider, width);
    panel.AddChild(menu);
    return menu;
}

bool CheckDistinct(PhoneChoice first, PhoneChoice second) {
    const int32 index = first.menu->Field()->CurrentSelection();
    // Positions are compared, so both menus have to list the same items in the same order. Both
    // may stand at position 0 or below without a warning.
    if (index <= 0 || index != second.menu->Field()->CurrentSelection())
        return true;
    LibWarning("%s telephone number is the same as the %s number. This will over write the numbers "
               "and possibly lose data.  Please change one of the numbers.",
               first.name, second.name);
    return false;
}
