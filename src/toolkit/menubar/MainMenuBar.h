#pragma once

#include "platform/interface/menus/BMenuBar.h"

class LibString;
class ToolbarView;
class qMenuItem;

/// A window's menu bar, built by a run of calls that add to the current menu or to its current
/// cascade. The window adds the bar to itself; the bar adds the tool bar to the window.
/// An item without a target posts to the window. A look-up that finds nothing does nothing.
class MainMenuBar : public BMenuBar {
public:
    MainMenuBar(BWindow* window, bool withAppIconMenu, bool withToolbar);

    // Each of these, and each item added to the current menu, ends the current cascade.
    void AddMenu(const char* label, bool radio = false);
    void MakeAppIconMenuCurrent();
    void AddCascadeMenu(const char* label, bool radio = false);

    /// In a radio menu the message also carries "label".
    void AddMenuItem(const char* label, uint32 command, char shortcut = 0, uint32 modifiers = 0,
                     const BHandler* target = nullptr);
    /// Takes the item over.
    void AddMenuItem(BMenuItem* item, const BHandler* target = nullptr);
    void AddSeparator();

    // These two do nothing without a current cascade.
    void AddCascadeMenuItem(const char* label, uint32 command, char shortcut = 0,
                            uint32 modifiers = 0, const BHandler* target = nullptr,
                            const char* bitmapName = nullptr);
    void AddCascadeSeparator();

    /// The item belongs to `menu`.
    static qMenuItem* AddChildItem(BMenu* menu, const char* label, uint32 command,
                                   char shortcut = 0, uint32 modifiers = 0,
                                   const BHandler* target = nullptr,
                                   const char* bitmapName = nullptr);

    /// See `ToolbarView`. These two do nothing without a tool bar.
    void AddToolButton(const char* name, const void* offBits, const void* onBits, uint32 command,
                       bool gapBefore = false, const void* disabledBits = nullptr);
    void SetToolTip(const char* name, uint32 tipCommand, const char* text);

    void Enable(const char* label) { SetLabelEnabled(label, true); }
    void Disable(const char* label) { SetLabelEnabled(label, false); }
    /// For the command's tool button and its first item; with `all`, for every item of that one's
    /// menu that has the command.
    void Enable(uint32 command, bool all = false) { SetCommandEnabled(command, true, all); }
    void Disable(uint32 command, bool all = false) { SetCommandEnabled(command, false, all); }
    void SetCommandEnabled(uint32 command, bool enabled, bool all = false);

    void SetMarked(uint32 command, bool marked);
    bool IsMarked(uint32 command) const;
    void ToggleMarked(uint32 command);

    /// The group is the radio menu that holds the command. `post` sends the item's message too.
    void SetGroupMarked(uint32 command, const char* label, bool post = false);
    /// Leaves `label` alone when nothing is marked.
    void GetGroupMarked(uint32 command, LibString& label) const;

    float MenuHeight() const;
    /// Where the window's content starts: below the bar and the tool bar.
    float yHi() const;

private:
    void SetLabelEnabled(const char* label, bool enabled);
    BMenu* FindGroup(uint32 command) const;

    BMenu* m_appIconMenu = nullptr;
    ToolbarView* m_toolbar = nullptr;
    BMenu* m_currentMenu = nullptr;
    BMenu* m_currentCascade = nullptr;
};
