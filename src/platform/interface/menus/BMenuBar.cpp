#include "platform/interface/menus/BMenuBar.h"

#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/MenuTracker.h"

#include <cctype>

BMenuBar::BMenuBar(BRect frame, const char* name, uint32 resizingMode, menu_layout layout,
                   bool resizeToFit)
    : BMenu(frame, name, resizingMode, B_WILL_DRAW, layout), m_resizeToFit(resizeToFit) {
    BView::SetViewColor(theme::kMenuBar);
}

void BMenuBar::AttachedToWindow() {
    for (BMenuItem* item : m_items)
        item->ReplaceTarget(BMessenger(), BMessenger(Window()));
    if (m_layout == B_ITEMS_IN_ROW && !Window()->KeyMenuBar())
        Window()->SetKeyMenuBar(this);
    if (m_resizeToFit) {
        LayOut();
        const BRect room = Parent() ? Parent()->Bounds() : Window()->Bounds();
        ResizeTo(room.right - Frame().left, m_extent.Height());
    }
}

void BMenuBar::DetachedFromWindow() {
    for (BMenuItem* item : m_items)
        item->ReplaceTarget(BMessenger(Window()), BMessenger());
    if (Window()->KeyMenuBar() == this)
        Window()->SetKeyMenuBar(nullptr);
}

void BMenuBar::Draw(BRect updateRect) {
    SetHighColor(theme::kBorderLight);
    StrokeLine(Bounds().LeftBottom(), Bounds().RightBottom());
    BMenu::Draw(updateRect);
}

void BMenuBar::MouseDown(BPoint where) {
    LayOut();
    if (ItemUnder(where))
        Track(&where);
}

void BMenuBar::OpenFromKeyboard() {
    Track(nullptr);
}

void BMenuBar::Track(const BPoint* press) {
    BWindow* window = Window();
    if (!window || !IsEnabled())
        return;
    window->MenusBeginning();
    LayOut();
    BMenuItem* choice = MenuTracker().TrackBar(*this, press ? ItemUnder(*press) : nullptr);
    if (choice)
        choice->Invoke();
    window->MenusEnded();
}

bool BMenuBar::InvokeShortcut(char key, uint32 modifiers) {
    const auto hasShortcut = [=](BMenuItem& item) {
        return item.m_shortcut && item.m_modifiers == (modifiers | B_COMMAND_KEY) &&
               std::toupper(static_cast<uint8>(item.m_shortcut)) ==
                   std::toupper(static_cast<uint8>(key));
    };
    BWindow* window = Window();
    if (!window || !FindItemIf(hasShortcut))
        return false;

    window->MenusBeginning();
    // The hook may have rebuilt the menus.
    if (BMenuItem* item = FindItemIf(hasShortcut))
        item->Invoke();
    window->MenusEnded();
    return true;
}
