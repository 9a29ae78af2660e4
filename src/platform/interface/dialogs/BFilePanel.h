#pragma once

#include "platform/app/BMessenger.h"

class BMessage;
class BRefFilter;
class BWindow;
class entry_ref;

enum node_flavor : uint32 { B_FILE_NODE = 1, B_SYMLINK_NODE = 2, B_DIRECTORY_NODE = 4 };
enum file_panel_mode { B_OPEN_PANEL, B_SAVE_PANEL };
enum file_panel_button { B_CANCEL_BUTTON, B_DEFAULT_BUTTON };

/// The file chooser, a window with a thread of its own; every call locks that window.
///
/// A choice sends a copy of the message with "refs" (open) or "directory" and "name" (save).
/// Whenever the panel is hidden, by anyone, `B_CANCEL` follows with "old_what" and "source".
class BFilePanel {
public:
    /// Copies the target (null: the application) and the message. `nodeFlavors` says what an open
    /// panel lets the user choose (0: files). The filter is borrowed, and not asked before `Show`.
    explicit BFilePanel(file_panel_mode mode = B_OPEN_PANEL, const BMessenger* target = nullptr,
                        const entry_ref* directory = nullptr, uint32 nodeFlavors = 0,
                        bool multipleSelection = true, const BMessage* message = nullptr,
                        BRefFilter* filter = nullptr, bool modal = false, bool hideWhenDone = true);
    /// A subclass that overrides a hook or owns the filter quits `Window()` in its own destructor.
    virtual ~BFilePanel();

    BFilePanel(const BFilePanel&) = delete;
    BFilePanel& operator=(const BFilePanel&) = delete;

    /// Unlike a window's, these do not count.
    void Show();
    void Hide();
    bool IsShowing() const;
    /// Null once the window has quit. Its first child holds a menu bar named "MenuBar".
    BWindow* Window() const;

    void SetButtonLabel(file_panel_button button, const char* label);
    void SetSaveText(const char* name);
    /// Anything that is not a folder is ignored.
    void SetPanelDirectory(const entry_ref* directory);
    void SetPanelDirectory(const char* path);
    void GetPanelDirectory(entry_ref* directory) const;

    /// Walk the entries that were last chosen or selected; `B_ENTRY_NOT_FOUND` ends the walk.
    void Rewind();
    status_t GetNextSelectedRef(entry_ref* ref);

    /// The hooks run with the panel's window locked.
    virtual void WasHidden() {}
    virtual void SelectionChanged() {}
    virtual void SendMessage(const BMessenger* target, BMessage* message);

private:
    /// Dead once the window has quit, which a plain pointer could not tell.
    BMessenger m_window;
};
