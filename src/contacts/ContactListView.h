#pragma once

#include "platform/interface/BView.h"

class ContactList;
class SharedContactList;
class LibPictureButton;

// The box posts these to its window, which hands them to the box's `MessageReceived`.
constexpr uint32 MSG_CONTACT_LIST_SELECTED = 'clsl';
constexpr uint32 MSG_CONTACT_LIST_INVOKED = 'clin';
constexpr uint32 MSG_CONTACT_LIST_ADD = 'clad';
constexpr uint32 MSG_CONTACT_LIST_REMOVE = 'clrm';
constexpr uint32 MSG_CONTACT_LIST_INFO = 'clif';

/// A `ContactList` with buttons to add a contact, remove one and show its summary. Adding opens the
/// quick finder, which answers to the box's window.
class ContactListView : public BView {
public:
    ContactListView(const SharedContactList& contacts, BRect frame, const char* name);

    ContactList* List() const { return m_list; }

    /// Concerns dropping and the buttons for the selected row, but not the add button.
    void SetEnabled(bool enabled);
    void SetEnabledAdd(bool enabled);
    void MakeEmpty();
    /// The selected contact's uid, or 0.
    uint32 CurrentSelection() const;

    /// Ignores other messages, and never hands them back to the window.
    void MessageReceived(BMessage* message) override;

private:
    void EnableRowButtons(bool enabled);
    void RemoveSelected();
    void RequestQuickFind();
    void RequestForSelected(uint32 command);

    ContactList* m_list;
    LibPictureButton* m_addButton;
    LibPictureButton* m_removeButton;
    LibPictureButton* m_infoButton;
};
