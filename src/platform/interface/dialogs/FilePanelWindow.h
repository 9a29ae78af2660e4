/*
 * Shows one folder at a time in a window, either to open entries or to save under a name, as
 * `m_options.mode` decides. The constructor builds the views through the three `Add` methods and
 * then sets a first folder. Menu items, buttons and list rows act by sending `Command` codes as
 * messages. `Reload` fills the list and the path menu from `m_folder`, so the views must exist
 * before it runs.
 */
#pragma once

#include "platform/app/BMessage.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/dialogs/BFilePanel.h"
#include "platform/storage/entry_ref.h"

#include <optional>

class BMenu;
class BMenuItem;
class BPath;
class BStringView;
class BTextView;
class FolderList;

/// The window of a `BFilePanel`. Callers hold its lock.
class FilePanelWindow : public BWindow {
public:
    struct Options {
        file_panel_mode mode;
        BMessenger target;
        BMessage message;
        uint32 nodeFlavors;
        bool multipleSelection;
        // Null filters nothing out. Each `Reload` uses the pointer again, so the filter must live
        // as long as folders are still loaded.
        BRefFilter* filter;
        bool modal;
        bool hideWhenDone;
    };

    FilePanelWindow(BFilePanel& panel, Options options);

    const entry_ref& Folder() const { return m_folder; }
    void SetFolder(const char* path);
    void SetFileName(const char* name);
    void SetButtonLabel(file_panel_button button, const char* label);
    void Rewind() { m_nextChosen = 0; }
    status_t GetNextChosen(entry_ref* ref);

    void Show() override;
    void Hide() override;
    bool QuitRequested() override;
    void DispatchMessage(BMessage* message, BHandler* handler) override;
    void MessageReceived(BMessage* message) override;

private:
    enum Command : uint32 {
        kConfirm = '_FPO',
        kDismiss = '_FPC',
        kRowSelected = '_FPS',
        kRowInvoked = '_FPI',
        kGoTo = '_FPG',
        kGoUp = '_FPU',
        kToggleHidden = '_FPH',
        kNewFolder = '_FPN',
    };

    bool IsSaving() const { return m_options.mode == B_SAVE_PANEL; }
    void AddMenuBar(BView& parent);
    void AddBrowser(BView& parent);
    void AddNameAndButtons(BView& parent);
    BMenuItem* MakeFolderItem(const char* label, const char* path) const;
    void Reload();

    void SelectionChanged();
    void RowInvoked();
    void Confirm();
    void Dismiss();
    void ChooseTyped(const std::string& name);
    void ChooseSelection();
    void Save(const BPath& path);
    void Send(BMessage& result);
    void BeginNewFolder();
    void CreateFolder(const std::string& name);
    void EndNewFolder();

    BFilePanel& m_panel;
    Options m_options;
    entry_ref m_folder;
    std::vector<entry_ref> m_chosen;
    size_t m_nextChosen = 0;
    // Follows the confirm button: `SetButtonLabel` reads the text back from the button after each
    // change.
    std::string m_confirmLabel;
    /// What the program proposed to save as; it returns after a folder was typed.
    std::string m_proposedName;
    /// Set while the name field asks for a new folder's name: the text that it held before.
    std::optional<std::string> m_nameSetAside;

    // Null until the constructor's `Add` methods set them. The view tree and its menus own these
    // objects, so the window doesn't delete them itself.
    BMenu* m_ancestors = nullptr;
    BMenuItem* m_showHidden = nullptr;
    FolderList* m_list = nullptr;
    BStringView* m_nameLabel = nullptr;
    BTextView* m_name = nullptr;
    BButton* m_upButton = nullptr;
    BButton* m_cancelButton = nullptr;
    BButton* m_confirmButton = nullptr;
};
