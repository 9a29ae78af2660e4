#pragma once

#include "platform/interface/BView.h"
#include "platform/interface/controls/InheritedBackground.h"

#include <string>

class BMenu;
class BMenuBar;
class BMenuItem;
class MenuFieldButton;

/// A button that shows the current choice of a menu and drops that menu, with an optional label to
/// its left. Owns the menu. A click does not take the keyboard focus.
class BMenuField : public BView {
public:
    BMenuField(BRect frame, const char* name, const char* label, BMenu* menu,
               uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP,
               uint32 flags = B_WILL_DRAW | B_NAVIGABLE);

    BMenu* Menu() const { return m_menu; }
    /// The button; its font is the one the choice is shown in.
    BMenuBar* MenuBar() const;
    /// The item whose label the button shows.
    BMenuItem* MenuItem() const;

    virtual void SetLabel(const char* label);
    const char* Label() const { return m_label.c_str(); }
    virtual void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    /// Where the label ends and the button starts.
    void SetDivider(float divider);
    float Divider() const { return m_divider; }

    void AttachedToWindow() override;
    void Draw(BRect updateRect) override;
    void KeyDown(const char* bytes, int32 numBytes) override;
    void MakeFocus(bool focused = true) override;
    void WindowActivated(bool active) override;

private:
    std::string m_label;
    BMenu* m_menu;
    MenuFieldButton* m_button;
    float m_divider = 0;
    bool m_enabled = true;
    bool m_navigableWhenEnabled = false;
    InheritedBackground m_background{*this};
};
