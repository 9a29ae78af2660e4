#pragma once

#include "toolkit/files/LibFilePanel.h"
#include "toolkit/widgets/panes/LibTabChildView.h"

class AttachmentListView;
class BEntry;
class LibPictureButton;

/// A list of files that the user adds through a panel or by dropping them, removes and opens.
/// The four commands are posted to the window, which must hand them to `MessageReceived`.
class LibAttachmentList : public LibTabChildView {
public:
    /// The page follows all sides, whatever `resizingMode` says.
    LibAttachmentList(BRect frame, const char* name, uint32 selectionCommand, uint32 addCommand,
                      uint32 removeCommand, uint32 openCommand,
                      uint32 resizingMode = B_FOLLOW_ALL_SIDES, int marginWidth = 0,
                      int marginHeight = 0);

    /// Replaces the rows. Paths that do not exist are left out.
    void SetAttachments(const LibStringList& paths);
    /// Appends to `paths`.
    bool GetAttachments(LibStringList& paths) const;
    int32 CountAttachments() const;
    /// Warns about a folder, and skips a file that is listed already.
    void AddItem(const BEntry& entry);

    void OpenPanel();
    void AddAttachments();
    void ClosePanel();
    void ItemSelected();
    void RemoveCurrent();
    void OpenSelectedItem();

    void MessageReceived(BMessage* message) override;

private:
    LibPictureButton* AddButton(BPoint leftTop, const char* name, const char* image, uint32 command,
                                const char* tip);
    void AddDropped(const BMessage& drop);

    AttachmentListView* m_list;
    LibPictureButton* m_addButton;
    LibPictureButton* m_removeButton;
    uint32 m_selectionCommand;
    uint32 m_addCommand;
    uint32 m_removeCommand;
    uint32 m_openCommand;
    std::unique_ptr<LibFilePanel> m_panel;
    lib_panel_state m_panelState;
};
