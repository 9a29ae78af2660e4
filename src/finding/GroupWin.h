#pragma once

#include "model/context/WindowContext.h"
#include "toolkit/shell/LibWindow.h"

class ContactListView;
class GroupListView;
class LibPictureMenuButton;
class LibString;

constexpr uint32 MSG_GROUP_SELECTED = 'grps';
constexpr uint32 MSG_EDIT_GROUPS = 'grpe';
constexpr uint32 MSG_COPY_GROUP_MEMBERS = 'grcc';

/// The groups of the data file and the members of the selected one, which the user can add, remove
/// and copy as text. Any thread that is without the store lock may call the public operations.
class GroupWin : public LibWindow {
public:
    /// Finds in and shows the records and settings of `context`.
    explicit GroupWin(const WindowContext& context);

    /// No group is selected afterwards.
    void BuildGroupList();
    /// For another data file.
    void MakeEmpty();

    void MessageReceived(BMessage* message) override;
    /// Only hides the window.
    bool QuitRequested() override;

private:
    const WindowContext m_context;
    /// 0 when there is none, or no longer.
    uint32 SelectedGroupUid() const;
    void GroupSelected();
    void ContactChange(const BMessage* notification);
    void ContactAdded(uint32 uid);
    void AddContacts(const BMessage* answer);
    void ContactRemoved();
    void BuildClipboardChoices();
    LibString FormatMembers() const;
    void CopyToClipboard();
    static void EditGroups();

    GroupListView* m_groups;
    ContactListView* m_members;
    LibPictureMenuButton* m_clipboardButton;
};
