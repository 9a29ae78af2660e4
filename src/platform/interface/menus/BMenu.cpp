/*
 * Keeps a menu's ordered items and the links that tie menus into a tree: an item points to its
 * menu through m_menu, and a submenu to the item that opens it through m_superitem. Additions go
 * through Insert and removals through RemoveItems, which set or clear those links and end in
 * ItemsChanged. Questions about the window or the enabled state climb the tree through Supermenu,
 * while FindItem descends it. A change of marks can clear other marks in radio mode and relabel
 * the superitem.
 */
#include "platform/interface/menus/BMenu.h"

#include "platform/app/BMessage.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/menus/BSeparatorItem.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr float kMenuFontSize = 12;

} // namespace

status_t get_menu_info(menu_info* info) {
    info->font_size = kMenuFontSize;
    return B_OK;
}

BMenu::BMenu(const char* name, menu_layout layout)
    : BMenu(BRect(0, 0, 0, 0), name, B_FOLLOW_NONE, B_WILL_DRAW, layout) {}

BMenu::BMenu(const char* name, float width, float height)
    : BMenu(BRect(0, 0, width, height), name, B_FOLLOW_NONE, B_WILL_DRAW, B_ITEMS_IN_MATRIX) {}

BMenu::BMenu(BRect frame, const char* name, uint32 resizingMode, uint32 flags, menu_layout layout)
    : BView(frame, name, resizingMode, flags), m_layout(layout), m_extent(Bounds()) {
    SetFontSize(kMenuFontSize);
    BView::SetViewColor(theme::kMenu);
}

BMenu::~BMenu() {
    if (m_superitem)
        m_superitem->m_submenu = nullptr;
    for (BMenuItem* item : m_items) {
        // Cleared first, so that the item's destructor cannot reach this list through m_menu while
        // the loop walks it.
        item->m_menu = nullptr;
        delete item;
    }
}

bool BMenu::AddItem(BMenuItem* item) {
    return AddItem(item, CountItems());
}

bool BMenu::AddItem(BMenuItem* item, int32 index) {
    return m_layout != B_ITEMS_IN_MATRIX && Insert(item, index);
}

bool BMenu::AddItem(BMenuItem* item, BRect frame) {
    if (m_layout != B_ITEMS_IN_MATRIX || !Insert(item, CountItems()))
        return false;
    item->m_frame = frame;
    return true;
}

bool BMenu::AddItem(BMenu* submenu) {
    return AddItem(submenu, CountItems());
}

bool BMenu::AddItem(BMenu* submenu, int32 index) {
    // Checked before the item is made, since an item that Insert then refused would be left
    // without an owner.
    if (!submenu || submenu->m_superitem || index < 0 || m_layout == B_ITEMS_IN_MATRIX)
        return false;
    return Insert(new BMenuItem(submenu), index);
}

bool BMenu::AddSeparatorItem() {
    return m_layout == B_ITEMS_IN_COLUMN && Insert(new BSeparatorItem, CountItems());
}

// Refuses an item that is already in a menu, so no item has two owners. An index past the end
// appends: with 3 items, index 10 becomes 3.
bool BMenu::Insert(BMenuItem* item, int32 index) {
    if (!item || item->m_menu || index < 0)
        return false;
    m_items.insert(m_items.begin() + std::min(index, CountItems()), item);
    item->m_menu = this;
    if (BWindow* window = OwnerWindow())
        item->ReplaceTarget(BMessenger(), BMessenger(window));
    // In radio mode a newcomer that is already marked wins, and the marks of the others are
    // cleared.
    if (item->m_marked)
        ItemMarked(item);
    ItemsChanged();
    return true;
}

bool BMenu::RemoveItem(BMenuItem* item) {
    return RemoveItems(IndexOf(item), 1);
}

BMenuItem* BMenu::RemoveItem(int32 index) {
    BMenuItem* item = ItemAt(index);
    RemoveItems(index, 1);
    return item;
}

bool BMenu::RemoveItems(int32 index, int32 count, bool deleteItems) {
    // With 5 items, index 3 and count 10 leave 2 to remove; index 7 gives -2, which is refused
    // below. The inner max keeps a very negative index from overflowing the subtraction.
    count = std::min(count, CountItems() - std::max(index, 0));
    if (index < 0 || count <= 0)
        return false;
    const auto first = m_items.begin() + index;
    // All the items leave the list before any is released, because Release may look for the marked
    // item and must not find one that is going.
    const std::vector<BMenuItem*> removed(first, first + count);
    m_items.erase(first, first + count);
    for (BMenuItem* item : removed) {
        Release(item);
        if (deleteItems)
            delete item;
    }
    ItemsChanged();
    return true;
}

void BMenu::Release(BMenuItem* item) {
    item->m_menu = nullptr;
    if (m_selected == item)
        m_selected = nullptr;
    if (item->m_marked)
        UpdateSuperitemLabel();
}

BMenuItem* BMenu::ItemAt(int32 index) const {
    return index >= 0 && index < CountItems() ? m_items[static_cast<size_t>(index)] : nullptr;
}

BMenu* BMenu::SubmenuAt(int32 index) const {
    const BMenuItem* item = ItemAt(index);
    return item ? item->m_submenu : nullptr;
}

int32 BMenu::IndexOf(const BMenuItem* item) const {
    const auto found = std::ranges::find(m_items, item);
    return found == m_items.end() ? -1 : static_cast<int32>(found - m_items.begin());
}

int32 BMenu::IndexOf(const BMenu* submenu) const {
    // A submenu without a superitem also gives -1, as Insert never lets a null into the list.
    return submenu ? IndexOf(submenu->m_superitem) : -1;
}

BMenuItem* BMenu::FindItem(const char* label) const {
    // Separators have no label to be found by.
    return FindItemIf([label](BMenuItem& item) {
        return label && item.m_label == label && !dynamic_cast<BSeparatorItem*>(&item);
    });
}

BMenuItem* BMenu::FindItem(uint32 command) const {
    return FindItemIf(
        [command](BMenuItem& item) { return item.Message() && item.Command() == command; });
}

// Tests an item before its submenu, and that whole submenu before the next item.
BMenuItem* BMenu::FindItemIf(const std::function<bool(BMenuItem&)>& matches) const {
    for (BMenuItem* item : m_items) {
        if (matches(*item))
            return item;
        if (BMenuItem* below = item->m_submenu ? item->m_submenu->FindItemIf(matches) : nullptr)
            return below;
    }
    return nullptr;
}

BMenuItem* BMenu::FindMarked() const {
    const auto found = std::ranges::find_if(m_items, &BMenuItem::IsMarked);
    return found == m_items.end() ? nullptr : *found;
}

status_t BMenu::SetTargetForItems(BHandler* target) {
    status_t status = B_OK;
    // Goes on after a failure, so that each item is tried, and keeps the lowest status.
    for (BMenuItem* item : m_items)
        status = std::min(status, item->SetTarget(target));
    return status;
}

status_t BMenu::SetTargetForItems(const BMessenger& target) {
    for (BMenuItem* item : m_items)
        item->SetTarget(target);
    return B_OK;
}

void BMenu::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_superitem)
        m_superitem->SetEnabled(enabled);
    Invalidate();
}

bool BMenu::IsEnabled() const {
    return m_enabled && (!Supermenu() || Supermenu()->IsEnabled());
}

void BMenu::SetRadioMode(bool on) {
    m_radioMode = on;
    // Showing the marked label implies radio mode; this setter and SetLabelFromMarked both keep
    // that true. Marks already set are not touched here.
    m_labelFromMarked = m_labelFromMarked && on;
}

void BMenu::SetLabelFromMarked(bool on) {
    m_labelFromMarked = on;
    m_radioMode = m_radioMode || on;
    UpdateSuperitemLabel();
}

BMenu* BMenu::Supermenu() const {
    return m_superitem ? m_superitem->m_menu : nullptr;
}

// A submenu has a window of its own only while open, so the topmost menu is asked instead.
BWindow* BMenu::OwnerWindow() const {
    return Supermenu() ? Supermenu()->OwnerWindow() : Window();
}

void BMenu::ItemMarked(BMenuItem* item) {
    // An item that has just lost its mark must not clear the others, hence the test of its own
    // mark.
    if (m_radioMode && item->m_marked) {
        for (BMenuItem* other : m_items) {
            if (other != item && other->m_marked)
                other->SetMarked(false);
        }
    }
    Redraw(item);
    UpdateSuperitemLabel();
}

void BMenu::UpdateSuperitemLabel() {
    if (!m_labelFromMarked || !m_superitem)
        return;
    const BMenuItem* marked = FindMarked();
    // With nothing marked, the label falls back to the menu's name.
    m_superitem->SetLabel(marked ? marked->Label() : Name());
}
