/*
 * Runs a pop-up menu, built afresh from the entries at each press, and keeps the index of the
 * choice for callers to read afterwards. A press first forgets the last choice; a new one is kept
 * only when its item has a message, which then goes to the window.
 */
#include "toolkit/widgets/buttons/LibPictureMenuButton.h"

#include "platform/interface/BWindow.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "toolkit/widgets/menus/CommandMessage.h"

namespace {

constexpr BPoint kMenuOffset(1, 2);

} // namespace

LibPictureMenuButton::LibPictureMenuButton(BPoint leftTop, int32 width, int32 height,
                                           const char* name, const char* imageName,
                                           uint32 resizingMode)
    : LibPictureButton(leftTop, width, height, name, imageName, 0, B_TWO_STATE_BUTTON,
                       resizingMode) {}

void LibPictureMenuButton::AddItem(const char* label, uint32 command) {
    m_entries.Insert(new LibPictureItem{label, command});
}

void LibPictureMenuButton::MakeEmpty() {
    m_entries.Clear();
    m_selection = -1;
}

LibString LibPictureMenuButton::Text() {
    const LibPictureItem* entry = m_entries.Get(m_selection);
    return entry ? entry->label : LibString();
}

void LibPictureMenuButton::MouseDown(BPoint) {
    RequestTip(false);
    Operate();
}

void LibPictureMenuButton::Operate() {
    // Cleared before the enabled check, so a press on a disabled button also leaves -1.
    m_selection = -1;
    if (!IsEnabled())
        return;

    BPopUpMenu menu("popup");
    // Items go in one for one and in list order, so the menu's index of the choice also finds the
    // entry in `Text()`.
    for (const LibPictureItem* entry : m_entries)
        menu.AddItem(new BMenuItem(entry->label, NewCommandMessage(entry->command)));

    SetValue(B_CONTROL_ON);
    // Draws the pressed face now, since `Go` returns only once the menu is done.
    Window()->UpdateIfNeeded();
    const BMenuItem* choice = menu.Go(ConvertToScreen(Bounds().LeftBottom() + kMenuOffset));
    if (choice && choice->Message()) {
        m_selection = menu.IndexOf(choice);
        Window()->PostMessage(choice->Message());
    }
    SetValue(B_CONTROL_OFF);
}
