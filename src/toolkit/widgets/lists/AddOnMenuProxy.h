#pragma once

#include "platform/interface/menus/BPopUpMenu.h"
#include "toolkit/widgets/lists/AddOnViewProxy.h"

/// A small pop-up menu in a strip. A choice marks its item (radio) or toggles the mark, and is
/// reported as `command` with "item" (the label) and "marked": straight to the target's
/// `MessageReceived` or, without a target, posted to the window. Command 0 reports nothing.
class AddOnMenuProxy : public AddOnViewProxy {
public:
    /// A font size of 0 keeps the menu's own.
    AddOnMenuProxy(const char* name, BRect frame, uint32 command, BView* target, bool radio,
                   bool showLabel, float fontSize = 0);

    void AddItem(const char* label, bool marked = false, bool enabled = true);
    void AddSeparatorItem();
    void SetMarked(const char* label, bool marked);
    void RemoveItem(const char* label);
    void MakeEmpty();
    /// The marked item's label, or "".
    const char* Text() const;
    const BMenu* Menu() const { return &m_menu; }

    void MouseDown(BView* strip, BPoint where) override;
    void Draw(BView* strip) override { Draw(strip, m_open); }
    void Draw(BView* strip, bool pressed);

private:
    void SetOpen(BView* strip, bool open);
    void Choose(BView* strip, BMenuItem* item);

    BPopUpMenu m_menu;
    uint32 m_command;
    BView* m_target;
    bool m_showLabel;
    bool m_open = false;
};
