#pragma once

#include "platform/interface/BView.h"

#include <functional>
#include <vector>

class BMenuItem;
class BMessenger;

enum menu_layout { B_ITEMS_IN_ROW, B_ITEMS_IN_COLUMN, B_ITEMS_IN_MATRIX };

struct menu_info {
    float font_size;
};

status_t get_menu_info(menu_info* info);

/// A list of items that drops from a bar, from another menu or from the pointer.
/// Owns its items, and through them its submenus. A menu is in a window only while it is open.
class BMenu : public BView {
public:
    explicit BMenu(const char* name, menu_layout layout = B_ITEMS_IN_COLUMN);
    /// A matrix menu, whose items are added with their frames.
    BMenu(const char* name, float width, float height);
    ~BMenu() override;

    /// The menu takes the item or submenu over, unless the result is false.
    bool AddItem(BMenuItem* item);
    bool AddItem(BMenuItem* item, int32 index);
    bool AddItem(BMenuItem* item, BRect frame);
    bool AddItem(BMenu* submenu);
    bool AddItem(BMenu* submenu, int32 index);
    bool AddSeparatorItem();

    /// The caller takes the item over.
    bool RemoveItem(BMenuItem* item);
    BMenuItem* RemoveItem(int32 index);
    bool RemoveItems(int32 index, int32 count, bool deleteItems = false);

    int32 CountItems() const { return static_cast<int32>(m_items.size()); }
    BMenuItem* ItemAt(int32 index) const;
    BMenu* SubmenuAt(int32 index) const;
    /// -1 when it is not in this very menu.
    int32 IndexOf(const BMenuItem* item) const;
    int32 IndexOf(const BMenu* submenu) const;
    /// Both search the submenus too, depth first.
    BMenuItem* FindItem(const char* label) const;
    BMenuItem* FindItem(uint32 command) const;
    BMenuItem* FindMarked() const;

    /// For the items now in this very menu, not those of its submenus.
    status_t SetTargetForItems(BHandler* target);
    status_t SetTargetForItems(const BMessenger& target);

    virtual void SetEnabled(bool enabled);
    /// False also when a menu above this one is disabled.
    bool IsEnabled() const;
    void SetRadioMode(bool on);
    bool IsRadioMode() const { return m_radioMode; }
    /// The item that opens this menu shows the marked item's label. Turns radio mode on.
    void SetLabelFromMarked(bool on);
    bool IsLabelFromMarked() const { return m_labelFromMarked; }

    BMenu* Supermenu() const;
    BMenuItem* Superitem() const { return m_superitem; }
    menu_layout Layout() const { return m_layout; }

    void Draw(BRect updateRect) override;
    void GetPreferredSize(float* width, float* height) override;

protected:
    BMenu(BRect frame, const char* name, uint32 resizingMode, uint32 flags, menu_layout layout);

private:
    friend class BMenuBar;
    friend class BMenuItem;
    friend class MenuTracker;
    friend class MenuWindow;

    bool Insert(BMenuItem* item, int32 index);
    void Release(BMenuItem* item);
    BMenuItem* FindItemIf(const std::function<bool(BMenuItem&)>& matches) const;
    void ItemMarked(BMenuItem* item);
    void UpdateSuperitemLabel();
    void ItemsChanged();
    void Redraw(const BMenuItem* item);
    void Select(BMenuItem* item);
    BMenuItem* ItemUnder(BPoint where) const;
    BWindow* OwnerWindow() const;

    void LayOut();
    void LayOutColumn();
    void LayOutRow();
    float ContentInset() const;

    std::vector<BMenuItem*> m_items;
    BMenuItem* m_superitem = nullptr;
    BMenuItem* m_selected = nullptr;
    menu_layout m_layout;
    BRect m_extent;
    /// A column is at least as wide as the field that it drops from.
    float m_minWidth = 0;
    /// The font size that the frames were worked out for; 0 when they are stale.
    float m_laidOutSize = 0;
    bool m_enabled = true;
    bool m_radioMode = false;
    bool m_labelFromMarked = false;
};
