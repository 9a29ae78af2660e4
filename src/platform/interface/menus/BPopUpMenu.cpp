#include "platform/interface/menus/BPopUpMenu.h"

#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/MenuTracker.h"

BPopUpMenu::BPopUpMenu(const char* name, bool radioMode, bool labelFromMarked, menu_layout layout)
    : BMenu(name, layout) {
    SetRadioMode(radioMode);
    SetLabelFromMarked(labelFromMarked);
}

BMenuItem* BPopUpMenu::Go(BPoint screenPoint, bool deliversMessage, bool) {
    BMenuItem* choice = MenuTracker().TrackPopUp(*this, screenPoint);
    if (choice && deliversMessage)
        choice->Invoke();
    else if (choice && choice->Menu()->IsRadioMode())
        choice->SetMarked(true);
    return choice;
}
