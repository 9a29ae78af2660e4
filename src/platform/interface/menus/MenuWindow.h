#pragma once

#include "platform/interface/BWindow.h"

class BMenu;
class BMenuItem;

/// Shows an open menu, which it borrows, and scrolls one that is taller than the screen allows.
/// It takes no input: the tracker works it from another thread, and each call locks the window.
class MenuWindow : public BWindow {
public:
    enum class Placement { AtPoint, Below, Beside };

    /// `anchor` is what the menu opens from, on the screen.
    MenuWindow(BMenu& menu, BRect anchor, Placement placement);

    /// Hands the menu back and deletes the window.
    void Dismiss();

    BMenu& Menu() const { return m_menu; }
    /// Where the items show, on the screen.
    BRect ItemArea();
    /// -1 over the upper scroll arrow, 1 over the lower one, else 0.
    int32 ScrollDirectionAt(BPoint screenPoint);
    /// False when the menu is at that end already.
    bool ScrollBy(float distance);
    void Reveal(const BMenuItem& item, bool centered = false);

private:
    BMenu& m_menu;
    BView* m_border;
    float m_scrollRange = 0;
};
