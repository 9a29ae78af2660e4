/*
 * Gives the lower tabs their common table and their column of picture buttons. A page sizes its
 * table with `FrameIn`, then has `AddButtonColumn` set the buttons beside the table's container.
 * Commands from a context menu go by `RunMenu` to the window's message queue, so they are handled
 * after the menu has closed.
 */
#include "card/tabs/TabParts.h"

#include "platform/interface/BWindow.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

constexpr int32 kButtonSize = 24;
constexpr float kButtonGap = 3;

} // namespace

TabTable::TabTable(BRect frame, LibScrollView** container, const char* name, uint32 resizingMode)
    : TableListView(frame, container, name, resizingMode,
                    B_WILL_DRAW | B_FRAME_EVENTS | B_NAVIGABLE, B_SINGLE_SELECTION_LIST, false,
                    true, true, true, B_FANCY_BORDER, 0, 0, true) {
    SetFontSize(kTabFontSize);
}

// The right margin has to hold the button column. A page with bounds (0, 0, 299, 199) has the
// inner frame (2, 2, 297, 197) and gives the table (2, 2, 253, 182).
BRect TabTable::FrameIn(const BView& page) {
    const BRect inner = page.Bounds().InsetByCopy(2, 2);
    return {inner.left, inner.top, inner.right - 44, inner.bottom - 15};
}

void TabTable::Clear() {
    // The edit ends before the rows go, since it works on one of them.
    ClearCurrentEdit(false);
    DeleteAllItems();
}

void TabTable::AddCommand(BPopUpMenu& menu, const char* label, uint32 command, bool enabled) {
    auto* item = new BMenuItem(label, new BMessage(command));
    item->SetEnabled(enabled);
    menu.AddItem(item);
}

BMenuItem* TabTable::RunMenu(BPopUpMenu& menu, BPoint where) {
    MakeFocus(true);
    BMenuItem* item = menu.Go(ConvertToScreen(where));
    // Null stands both for a dismissed menu and for a command already posted. A returned item
    // still belongs to `menu`, so the caller must use it while the menu exists.
    if (!item || item->Command() == 0)
        return item;
    Window()->PostMessage(item->Command());
    return nullptr;
}

BControl* AddTabButton(BView& page, BPoint leftTop, const TabButton& button, uint32 resizingMode) {
    auto* control =
        new LibPictureButton(leftTop, kButtonSize, kButtonSize, button.name, button.image,
                             button.command, B_ONE_STATE_BUTTON, resizingMode);
    control->AddTip(MSG_SHOW_TIP, button.tip);
    page.AddChild(control);
    return control;
}

std::vector<BControl*> AddButtonColumn(BView& page, const TabTable& table,
                                       std::initializer_list<TabButton> buttons) {
    std::vector<BControl*> controls;
    // Each button starts `kButtonGap` below the bottom of the one before. The result keeps the
    // order of `buttons`, and callers pick controls out of it by index.
    BPoint where = table.Container()->Frame().RightTop() + BPoint(kButtonGap, 0);
    for (const TabButton& button : buttons) {
        controls.push_back(AddTabButton(page, where, button, B_FOLLOW_TOP | B_FOLLOW_RIGHT));
        where.y = controls.back()->Frame().bottom + kButtonGap;
    }
    return controls;
}
