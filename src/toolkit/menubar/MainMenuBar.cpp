/*
 * Builds a window's menus step by step and later finds their items again by command or label to
 * enable, mark or read them. m_currentMenu and m_currentCascade remember where the next item goes,
 * so the order of the building calls decides the structure. Enabling a command also reaches the
 * tool bar, while marks and radio groups concern menu items alone. MenuHeight gives both the place
 * of the tool bar and, through yHi, the top of the window's content.
 */
#include "toolkit/menubar/MainMenuBar.h"

#include "foundation/text/LibString.h"
#include "platform/interface/BWindow.h"
#include "toolkit/menubar/IconMenu.h"
#include "toolkit/menubar/ToolbarView.h"
#include "toolkit/widgets/menus/qMenuItem.h"

namespace {

constexpr float kToolbarHeight = 29;

BMenu* AddSubmenu(BMenu* parent, const char* label, bool radio) {
    auto* menu = new BMenu(label);
    menu->SetRadioMode(radio);
    parent->AddItem(menu);
    return menu;
}

// A null target leaves the item as it is, so that it falls to the menu's window.
void AddItemFor(BMenu* menu, BMenuItem* item, const BHandler* target) {
    if (target)
        item->SetTarget(target);
    menu->AddItem(item);
}

} // namespace

MainMenuBar::MainMenuBar(BWindow* window, bool withAppIconMenu, bool withToolbar)
    : BMenuBar(BRect(0, 0, 0, 0), "MainMenuBar") {
    if (withAppIconMenu) {
        m_appIconMenu = new BMenu("#");
        AddItem(new IconMenu(m_appIconMenu));
    }
    if (withToolbar) {
        // The bar has an empty frame at this point, so the height is computed from the menu font
        // and not taken from Frame. The window owns the tool bar as its child, and m_toolbar only
        // refers to it.
        m_toolbar = new ToolbarView(
            BRect(0, MenuHeight(), window->Frame().Width(), MenuHeight() + kToolbarHeight));
        window->AddChild(m_toolbar);
    }
}

// Must come before the first item, unless MakeAppIconMenuCurrent does, since the item calls use
// m_currentMenu without a test.
void MainMenuBar::AddMenu(const char* label, bool radio) {
    m_currentMenu = AddSubmenu(this, label, radio);
    m_currentCascade = nullptr;
}

// Meant for a bar built with withAppIconMenu; otherwise there is no such menu to make current.
void MainMenuBar::MakeAppIconMenuCurrent() {
    m_currentMenu = m_appIconMenu;
    m_currentCascade = nullptr;
}

// Hangs in the current menu and not in the former cascade, so two calls in a row give two
// neighbours, not a nested pair.
void MainMenuBar::AddCascadeMenu(const char* label, bool radio) {
    m_currentCascade = AddSubmenu(m_currentMenu, label, radio);
}

// After AddMenu("File") and AddCascadeMenu("Recent"), cascade items go to Recent. This call adds
// to File again and closes Recent to further items.
void MainMenuBar::AddMenuItem(const char* label, uint32 command, char shortcut, uint32 modifiers,
                              const BHandler* target) {
    AddChildItem(m_currentMenu, label, command, shortcut, modifiers, target);
    m_currentCascade = nullptr;
}

void MainMenuBar::AddMenuItem(BMenuItem* item, const BHandler* target) {
    AddItemFor(m_currentMenu, item, target);
    m_currentCascade = nullptr;
}

// Leaves the current cascade set, so cascade items added next still go there.
void MainMenuBar::AddSeparator() {
    m_currentMenu->AddSeparatorItem();
}

void MainMenuBar::AddCascadeMenuItem(const char* label, uint32 command, char shortcut,
                                     uint32 modifiers, const BHandler* target,
                                     const char* bitmapName) {
    if (m_currentCascade)
        AddChildItem(m_currentCascade, label, command, shortcut, modifiers, target, bitmapName);
}

void MainMenuBar::AddCascadeSeparator() {
    if (m_currentCascade)
        m_currentCascade->AddSeparatorItem();
}

qMenuItem* MainMenuBar::AddChildItem(BMenu* menu, const char* label, uint32 command, char shortcut,
                                     uint32 modifiers, const BHandler* target,
                                     const char* bitmapName) {
    auto* message = new BMessage(command);
    // Items of a radio menu may share one command, so the label tells the receiver which was
    // chosen.
    if (menu->IsRadioMode())
        message->AddString("label", label);
    auto* item = new qMenuItem(label, message, shortcut, modifiers);
    AddItemFor(menu, item, target);
    if (bitmapName)
        item->SetBitmap(bitmapName);
    return item;
}

void MainMenuBar::AddToolButton(const char* name, const void* offBits, const void* onBits,
                                uint32 command, bool gapBefore, const void* disabledBits) {
    if (m_toolbar)
        m_toolbar->AddButton(name, offBits, onBits, command, gapBefore, disabledBits);
}

void MainMenuBar::SetToolTip(const char* name, uint32 tipCommand, const char* text) {
    if (m_toolbar)
        m_toolbar->SetTip(name, tipCommand, text);
}

void MainMenuBar::SetLabelEnabled(const char* label, bool enabled) {
    if (BMenuItem* item = FindItem(label))
        item->SetEnabled(enabled);
}

void MainMenuBar::SetCommandEnabled(uint32 command, bool enabled, bool all) {
    // Done before the look-up, so a command that has a tool button but no menu item is still
    // handled.
    if (m_toolbar)
        m_toolbar->SetButtonEnabled(command, enabled);
    BMenuItem* first = FindItem(command);
    if (!first)
        return;
    first->SetEnabled(enabled);
    if (!all)
        return;
    const BMenu* menu = first->Menu();
    // FindItem gave the first match, so the search goes on behind it: with the command at 2 and 5,
    // it starts at 3 and reaches 5. Other menus and submenus are not searched.
    for (int32 index = menu->IndexOf(first) + 1; index < menu->CountItems(); ++index) {
        if (BMenuItem* item = menu->ItemAt(index); item->Command() == command)
            item->SetEnabled(enabled);
    }
}

void MainMenuBar::SetMarked(uint32 command, bool marked) {
    if (BMenuItem* item = FindItem(command))
        item->SetMarked(marked);
}

// An unknown command counts as unmarked.
bool MainMenuBar::IsMarked(uint32 command) const {
    const BMenuItem* item = FindItem(command);
    return item && item->IsMarked();
}

void MainMenuBar::ToggleMarked(uint32 command) {
    SetMarked(command, !IsMarked(command));
}

// Null also when the item is in an ordinary menu, which keeps the group methods from treating that
// menu as a set of choices.
BMenu* MainMenuBar::FindGroup(uint32 command) const {
    const BMenuItem* item = FindItem(command);
    return item && item->Menu()->IsRadioMode() ? item->Menu() : nullptr;
}

void MainMenuBar::SetGroupMarked(uint32 command, const char* label, bool post) {
    const BMenu* group = FindGroup(command);
    BMenuItem* item = group ? group->FindItem(label) : nullptr;
    if (!item)
        return;
    // The radio menu unmarks the former choice. The mark is set even if nothing can be posted
    // below.
    item->SetMarked(true);

    BLooper* looper = nullptr;
    item->Messenger().Target(&looper);
    // Goes to the looper's preferred handler, not to the item's own target.
    if (post && looper && item->Message())
        BMessenger(nullptr, looper).SendMessage(item->Message());
}

void MainMenuBar::GetGroupMarked(uint32 command, LibString& label) const {
    const BMenu* group = FindGroup(command);
    if (const BMenuItem* item = group ? group->FindMarked() : nullptr)
        label = item->Label();
}

// Adds a margin that depends on the font size: 10 gives 15, 11 gives 18, 12 gives 18, 14 gives 20
// and 15 gives 22.
float MainMenuBar::MenuHeight() const {
    menu_info info{};
    get_menu_info(&info);
    const float size = info.font_size;
    if (size >= 0 && size <= 10)
        return size + 5;
    return size + (size >= 12 && size <= 14 ? 6 : 7);
}

// With a font size of 12 and a tool bar this is 18 + 29 = 47. The constructor uses the same two
// heights, so they have to change together.
float MainMenuBar::yHi() const {
    return MenuHeight() + (m_toolbar ? kToolbarHeight : 0);
}
