#pragma once

#include "platform/app/BInvoker.h"
#include "platform/support/BRect.h"

#include <string>

class BMenu;

/// One entry of a menu. Owns its message and its submenu, and is owned by the menu it is in.
/// Without a target, the message goes to the window that the menu hangs from.
class BMenuItem : public BInvoker {
public:
    /// A shortcut always includes the command key; `modifiers` adds to it.
    BMenuItem(const char* label, BMessage* message, char shortcut = 0, uint32 modifiers = 0);
    /// An item that opens `submenu` and is labelled with its name.
    explicit BMenuItem(BMenu* submenu, BMessage* message = nullptr);
    ~BMenuItem() override;

    BMenuItem(const BMenuItem&) = delete;
    BMenuItem& operator=(const BMenuItem&) = delete;

    virtual void SetLabel(const char* label);
    const char* Label() const { return m_label.c_str(); }

    virtual void SetEnabled(bool enabled);
    /// False also when a menu above the item is disabled.
    bool IsEnabled() const;

    /// Posts nothing. In a radio menu, marking an item unmarks the others.
    virtual void SetMarked(bool marked);
    bool IsMarked() const { return m_marked; }

    void SetShortcut(char shortcut, uint32 modifiers);
    char Shortcut(uint32* modifiers = nullptr) const;
    /// The shortcut as the menu shows it, such as "Ctrl+Shift+N"; empty when there is none.
    std::string ShortcutText() const;

    BMenu* Submenu() const { return m_submenu; }
    BMenu* Menu() const { return m_menu; }
    /// In the coordinates of `Menu()`.
    BRect Frame() const;

    /// Marks the item if its menu is a radio menu, and posts a copy of the message with "index",
    /// "when" and "source" added.
    status_t Invoke(BMessage* message = nullptr) override;

protected:
    virtual void GetContentSize(float* width, float* height);
    /// Draws on `Menu()`, whose pen is at `ContentLocation()` and whose colours are set.
    virtual void DrawContent();
    virtual void Draw();
    virtual void Highlight(bool highlighted);

    bool IsSelected() const;
    BPoint ContentLocation() const;
    /// The room at the right end for the shortcut or the submenu's arrow.
    float TrailingWidth() const;
    /// Has the menu ask `GetContentSize` again.
    void ContentChanged();

private:
    friend class BMenu;
    friend class BMenuBar;

    void ReplaceTarget(const BMessenger& from, const BMessenger& to);
    void DrawDecorations();

    std::string m_label;
    BMenu* m_menu = nullptr;
    BMenu* m_submenu = nullptr;
    BRect m_frame;
    float m_contentHeight = 0;
    uint32 m_modifiers = 0;
    char m_shortcut = 0;
    bool m_enabled = true;
    bool m_marked = false;
};
