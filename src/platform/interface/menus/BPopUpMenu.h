#pragma once

#include "platform/interface/menus/BMenu.h"

/// A menu that opens anywhere on the screen, or from a menu field.
class BPopUpMenu : public BMenu {
public:
    explicit BPopUpMenu(const char* name, bool radioMode = true, bool labelFromMarked = true,
                        menu_layout layout = B_ITEMS_IN_COLUMN);

    /// Opens the menu at a screen point and waits; the caller keeps its locks. Returns the chosen
    /// item, which may lie in a submenu, or null. A radio menu marks the choice; its message is
    /// posted only with `deliversMessage`. A click, as opposed to a drag, leaves the menu open
    /// whatever `openAnyway` says.
    BMenuItem* Go(BPoint screenPoint, bool deliversMessage = false, bool openAnyway = false);
};
