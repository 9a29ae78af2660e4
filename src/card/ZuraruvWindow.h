#pragma once

#include <memory>

#include "model/context/WindowContext.h"
#include "platform/app/BMessenger.h"
#include "toolkit/shell/LibWindow.h"
#include "toolkit/shell/UnappliedEdits.h"
#include "toolkit/shell/WindowHandle.h"

#include <string>

class SwapAddressWin;
class ZuraruvView;
class pimContact;

/// The card on which one contact is made or edited. It stores nothing itself: the owner loads it
/// with `MSG_CARD_EDIT` and is sent `MSG_CARD_APPLY`, `MSG_CARD_CANCEL`, `MSG_CARD_CLEAR` and
/// `MSG_STEP_CONTACT`. It hides instead of closing.
///
/// Any thread may call the public operations, but never with the store lock held: each takes the
/// card's lock first.
class ZuraruvWindow : public LibWindow, public UnappliedEdits {
public:
    /// The card posts to the owner's looper.
    /// Shows and fills the settings and records of `context`.
    ZuraruvWindow(const WindowContext& context, BHandler* owner);
    ~ZuraruvWindow() override;

    /// 0 while the contact has never been stored.
    uint32 Uid();
    void SetUid(uint32 uid);
    /// Counts the contacts that have been put on the card. `MSG_CARD_APPLY` carries it as "serial",
    /// which tells whether two that have no uid yet are the same.
    int32 Serial();
    /// Empties the card for a new contact.
    void SetDefaults();
    /// Posts a `MSG_CARD_EDIT`, which the card's thread loads. Until it has, the card may still
    /// show what was dropped from it at its last Cancel, which the load replaces unasked.
    void PostEdit(const BMessage& request);
    /// Hides the card, drops its edits and tells the owner.
    void Cancel();
    /// Another data file was opened: cancels the card, empties it and takes that file's settings.
    void DataFileChanged();

    void UpdateAddresses();
    void UpdateEmailLocations();
    void UpdatePhoneLocations();
    void UpdateGroups();

    /// A hidden card holds nothing, since Cancel and OK hide it; nor does one whose next contact is
    /// still to be loaded.
    bool HasUnappliedEdits(LibString& question) override;
    bool ApplyEdits() override;

    void MessageReceived(BMessage* message) override;
    bool QuitRequested() override { return false; }

private:
    void Edit(const BMessage* request);
    void Apply();
    void CancelAfterAsking();
    void Clear();
    void EditContact(int32 direction);
    void TableEdit(const BMessage* message);
    void SwapAddresses();
    void SwapAddresses(const BMessage* choice);
    void AddPropertyEvent(const BMessage* property);
    void EventSaveReply(const BMessage* reply);
    void NotesFocusChange(bool focus);
    /// What Apply would send, less what changes without the user: the uid and the stamps.
    std::string ShownContact();

    // ZuraruvWindowSettings.cpp
    void SetSubscribed(bool subscribed);
    /// Leaves the card empty.
    void TakeSettings();
    void UpdateNoteTypes();
    /// False for a message that is no notification.
    bool SettingsChanged(const BMessage* message);

    const WindowContext m_context;
    BMessenger m_owner;
    /// The contact as it was loaded or last applied, which supplies all that the form does not
    /// show.
    std::unique_ptr<pimContact> m_contact;
    int32 m_serial = 0;
    /// `ShownContact` when the card was loaded or last applied.
    std::string m_appliedContact;
    /// Posted by `PostEdit` and not yet loaded.
    int32 m_editsToCome = 0;
    WindowHandle<SwapAddressWin> m_swapWindow;
    ZuraruvView* m_form;
};
