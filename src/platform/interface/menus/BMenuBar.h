#pragma once

#include "platform/interface/menus/BMenu.h"

/// The row of menus at the top of a window. Its items' shortcuts work anywhere in the window, and
/// F10 opens it from the keyboard.
class BMenuBar : public BMenu {
public:
    /// With `resizeToFit` the bar takes its parent's width and its own height when it is attached.
    BMenuBar(BRect frame, const char* name,
             uint32 resizingMode = B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP,
             menu_layout layout = B_ITEMS_IN_ROW, bool resizeToFit = true);

    void AttachedToWindow() override;
    void DetachedFromWindow() override;
    void Draw(BRect updateRect) override;
    void MouseDown(BPoint where) override;

    /// Opens the first menu for the keyboard; returns when the menus have closed.
    void OpenFromKeyboard();
    /// True when an item has this shortcut. The window's `MenusBeginning` runs first, and the item
    /// is invoked if that leaves it enabled.
    bool InvokeShortcut(char key, uint32 modifiers);

private:
    void Track(const BPoint* press);

    bool m_resizeToFit;
};
