#pragma once

#include "foundation/text/LibString.h"
#include "platform/interface/BView.h"

class LibEditEntry;
class LibEditFrame;
class LibMenuButton;
class LibPictureButton;

/// A menu of named items, followed by "New", "Rename", "Remove" and "Duplicate". A name is typed in
/// an entry that takes the menu's place. A subclass stores the items, and calls `BuildList` at the
/// end of its constructor. The seven commands go to the window, which must hand them back to
/// `MessageReceived`.
class qMenuEdit : public BView {
public:
    struct Commands {
        uint32 add;
        uint32 rename;
        uint32 remove;
        uint32 duplicate;
        uint32 select;
        uint32 confirm;
        uint32 cancel;
    };

    qMenuEdit(BRect frame, const char* name, const char* label, const Commands& commands,
              const char* checkTip, const char* cancelTip, int32 maxNameLength);

    void AddItem(const char* name);
    void AppendActions();

    /// These mark an item and call `ItemSelected`.
    void SetItem(const char* name);
    void SelectItem(int32 index);
    /// The current item if that is still a name, or else the first.
    void SetLastItem();

    void EditItem();
    void ConfirmEdit();
    void CancelEdit();

    void MessageReceived(BMessage* message) override;

    /// Clears `MenuButton()`, calls `AddItem` for each name and then `AppendActions`.
    virtual void BuildList() {}
    /// Tells the user itself when the answer is true.
    virtual bool ItemExists(const LibString& name) { return false; }
    virtual void NewItemAdded(const LibString& name) {}
    virtual bool IsReservedName(const LibString& name);
    /// False when the item could not be renamed, and keeps its label.
    virtual bool ItemRenamed(const char* oldName, const LibString& newName) { return true; }
    /// True when the menu must be built again.
    virtual bool ItemRemoved(const char* name, int32 index) { return false; }
    virtual void DuplicateItem(const char* name, int32 index) {}
    virtual void ItemSelected(const char* name, int32 index) {}

protected:
    LibMenuButton* MenuButton() const { return m_menu; }
    /// Empty when the index is not that of a name.
    LibString NameAt(int32 index) const;

    /// -1 when there is none.
    int32 m_currentIndex = -1;
    int32 m_previousIndex = -1;

private:
    LibPictureButton* AddButton(float left, const char* name, const char* image, uint32 command,
                                const char* tip);
    bool IsName(int32 index) const;
    void ShowEntry(bool show);
    void BeginEdit(uint32 mode);
    void RenameCurrent(const LibString& name);
    void RemoveCurrent();
    void DuplicateCurrent();
    void TakeSelection();

    Commands m_commands;
    uint32 m_editMode = 0;
    LibMenuButton* m_menu;
    LibEditEntry* m_entry;
    LibEditFrame* m_entryFrame;
    LibPictureButton* m_check;
    LibPictureButton* m_cancel;
};
