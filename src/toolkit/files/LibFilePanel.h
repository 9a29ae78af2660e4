#pragma once

#include "foundation/files/LibRefFilter.h"
#include "platform/interface/dialogs/BFilePanel.h"
#include "platform/storage/FindDirectory.h"
#include "platform/storage/entry_ref.h"
#include "platform/support/BRect.h"

class BMenu;

/// Where a panel stood, for opening another one there.
struct lib_panel_state {
    entry_ref directory;
    BRect frame;
};

/// The file chooser, with a type filter and an optional "Format" menu. After a choice it stays on
/// the screen until its owner hides or deletes it. Every hiding sends `B_CANCEL` to the target.
class LibFilePanel : public BFilePanel {
public:
    /// `command` is that of the reply. A null target is the application.
    LibFilePanel(file_panel_mode mode, BLooper* target, uint32 command,
                 uint32 nodeFlavors = B_FILE_NODE, bool multipleSelection = false);
    LibFilePanel(file_panel_mode mode, const BMessenger* target, uint32 command,
                 uint32 nodeFlavors = B_FILE_NODE, bool multipleSelection = false);
    ~LibFilePanel() override;

    /// The label of the marked format travels with the reply, as "marked".
    void AddFormatMenuItem(const char* label, bool marked = false);
    /// The panel has no options of its own, so this adds nothing.
    void AddOptionMenu() {}

    using BFilePanel::SetPanelDirectory;
    /// With `parent`, shows the folder that holds `path`.
    void SetPanelDirectory(const char* path, bool parent);
    void SetPanelDirectory(directory_which which);
    void SetToParentDirectory();

    /// Also rewinds the selected entries.
    void GetState(lib_panel_state& state);
    void SetState(const lib_panel_state& state);

    void SendMessage(const BMessenger* target, BMessage* message) override;

    /// Accepts nothing at first, not even folders. Fill it before the panel is shown.
    LibRefFilter refFilter;

private:
    LibFilePanel(file_panel_mode mode, const BMessenger& target, const BMessage& reply,
                 uint32 nodeFlavors, bool multipleSelection);

    BMenu* m_formatMenu = nullptr;
};
