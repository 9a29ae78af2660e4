/*
 * Shows the members of one chosen group and turns changes to that membership into saved contact
 * records. Work arrives as messages: picking a group refills the member list, a removal or an
 * answer from the contact finder edits the contacts' own group sets, and change notifications
 * bring the rows in line with the store. Since membership is kept in the contacts, filling or
 * copying the list takes a pass over the whole contact store. Handlers that need the group ask for
 * its uid afresh and treat 0 as none.
 */
#include "finding/GroupWin.h"

#include "contacts/ContactList.h"
#include "contacts/ContactListView.h"
#include "finding/BusyCursor.h"
#include "model/Commands.h"
#include "model/settings/formats/SharedContactFormatData.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/lists/SharedGroupsData.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "parts/GroupListView.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BClipboard.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/controls/BStringView.h"
#include "platform/support/BAutolock.h"
#include "services/dialogs/DialogPanel.h"
#include "toolkit/shell/LibLayout.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/buttons/LibPictureMenuButton.h"

namespace {

constexpr BRect kFrame(0, 0, 390, 180);
constexpr int32 kButtonSize = 24;
// Compared with the size of the whole store, not of the group, because each contact is tested:
// 1500 contacts load without the cursor, 1501 with it.
constexpr int32 kMostContactsWithoutBusyCursor = 1500;

void AddCaption(BView* panel, float left, const char* name, const char* text) {
    auto* caption = new BStringView(LibRect(left, 1, 100, 15), name, text);
    caption->SetFontSize(10);
    panel->AddChild(caption);
}

bool IsMember(const pimContact& contact, uint32 group) {
    return !contact.IsDeleted() && contact.Groups().Has(group);
}

/// Null for a deleted one too. Needs the store lock.
pimContact* LiveContact(SharedContactList& contacts, uint32 uid) {
    pimContact* contact = contacts.FindByUid(uid, false);
    return contact && !contact->IsDeleted() ? contact : nullptr;
}

} // namespace

// The parts are placed from one another's frames, so the order of creation matters: the edit
// button hangs below the group list's scroll view, the clipboard button stands beside it, and the
// member list starts 5 to the right of the scroll view.
GroupWin::GroupWin(const WindowContext& context)
    : LibWindow(kFrame, "GroupWin", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
      m_context(context) {
    SetTitle("Groups");
    BView* panel = AddDialogPanel(*this);

    AddCaption(panel, 5, "grp_label", "Groups");
    m_groups = new GroupListView(m_context.groups, BRect(7, 20, 140, kFrame.bottom - 34), "groups",
                                 B_SINGLE_SELECTION_LIST);
    m_groups->SetSelectionMessage(new BMessage(MSG_GROUP_SELECTED));
    panel->AddChild(m_groups->ScrollView());
    const BRect groupsFrame = m_groups->ScrollView()->Frame();

    auto* edit = new LibPictureButton(BPoint(5, groupsFrame.bottom + 4), kButtonSize, kButtonSize,
                                      "groups_button", "QF:PEOPLES_IMAGE", MSG_EDIT_GROUPS);
    edit->AddTip(MSG_SHOW_TIP, "Edit groups");
    panel->AddChild(edit);
    m_clipboardButton =
        new LibPictureMenuButton(edit->Frame().RightTop() + BPoint(3, 0), kButtonSize, kButtonSize,
                                 "clipboard", "QF:CLIPBOARD_MENU_IMAGE");
    m_clipboardButton->AddTip(MSG_SHOW_TIP, "Copy Group Members To Clipboard");
    panel->AddChild(m_clipboardButton);

    const float left = groupsFrame.right + 5;
    AddCaption(panel, left, "contact_label", "Contacts");
    m_members = new ContactListView(
        m_context.contacts, BRect(left, 18, kFrame.right - 6, kFrame.bottom - 4), "contacts");
    panel->AddChild(m_members);

    BuildClipboardChoices();
    const ContactData lock;
    // Subscribing comes last because the notifications lead to handlers that use the lists and the
    // clipboard button, which must exist by then.
    m_context.groups.Subscribe(this);
    m_context.contacts.Subscribe(this);
    m_context.contactFormats.Subscribe(this);
}

void GroupWin::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_GROUP_SELECTED:
        return GroupSelected();
    case MSG_EDIT_GROUPS:
        return EditGroups();
    case MSG_COPY_GROUP_MEMBERS:
        return CopyToClipboard();
    case NOTIFY_GROUPS:
        return BuildGroupList();
    case NOTIFY_CONTACT_FORMAT:
        return BuildClipboardChoices();
    case NOTIFY_CONTACTS:
        return ContactChange(message);
    case MSG_QUICK_FIND_APPLY:
        return AddContacts(message);
    case MSG_CONTACT_LIST_ADDED:
        return ContactAdded(static_cast<uint32>(message->FindInt32("uid")));
    case MSG_CONTACT_LIST_REMOVE:
        // Has to run before the view gets the message, since it reads the view's current selection
        // to learn which contact leaves the group.
        ContactRemoved();
        [[fallthrough]];
    case MSG_CONTACT_LIST_SELECTED:
    case MSG_CONTACT_LIST_ADD:
    case MSG_CONTACT_LIST_INVOKED:
    case MSG_CONTACT_LIST_INFO:
        return m_members->MessageReceived(message);
    default:
        return LibWindow::MessageReceived(message);
    }
}

// Returning false keeps the looper running, so the window and its subscriptions remain and its
// lists go on following the store while hidden.
bool GroupWin::QuitRequested() {
    be_app->PostMessage(MSG_HIDE_CONTACT_INFO);
    BMessage closeFinder(MSG_QUICK_CONTACT_CLOSE);
    // AddPointer stores a bare address. The cast makes it that of the BLooper part, the type by
    // which QuickContactFind::Serves compares.
    closeFinder.AddPointer("return", static_cast<BLooper*>(this));
    be_app->PostMessage(&closeFinder);
    Hide();
    return false;
}

// GroupSelected takes the store lock inside the window lock. A caller already holding the store
// lock would take the two in the opposite order and could deadlock with the window's thread.
void GroupWin::BuildGroupList() {
    const BAutolock lock(this);
    m_groups->Update();
    GroupSelected();
}

void GroupWin::MakeEmpty() {
    const BAutolock lock(this);
    m_groups->DeleteRows();
    GroupSelected();
    BuildClipboardChoices();
}

// Hands out the uid rather than the group pointer, so that callers keep nothing that depends on
// the store lock. Some of them hold that lock already, so it must allow nesting on one thread.
uint32 GroupWin::SelectedGroupUid() const {
    const ContactData lock;
    const pimGroup* group = m_groups->CurrentGroup();
    return group ? group->Uid() : 0;
}

void GroupWin::GroupSelected() {
    const uint32 group = SelectedGroupUid();
    // Emptied and switched before the test below, so that without a group the early return leaves
    // an empty, disabled list instead of the previous group's members.
    m_members->MakeEmpty();
    m_members->SetEnabledAdd(group != 0);
    m_members->SetEnabled(group != 0);
    m_clipboardButton->SetEnabled(group != 0);
    if (group == 0)
        return;

    // Before the lock, so that its thread is waited for without it.
    std::optional<BusyCursor> busy;
    const ContactData lock;
    const pimContactList& contacts = m_context.contacts;
    if (contacts.Size() > kMostContactsWithoutBusyCursor)
        busy.emplace();
    m_members->List()->AddAll(contacts,
                              [group](const pimContact& each) { return IsMember(each, group); });
}

// Touches only the notified rows, which spares a full refill. With group 7 selected, a contact
// saved with group 7 is updated if it has a row and added if not. One that was saved without group
// 7, is deleted or cannot be found is removed, as is any contact whose action is not a save.
void GroupWin::ContactChange(const BMessage* notification) {
    const ContactData lock;
    const uint32 group = SelectedGroupUid();
    if (group == 0)
        return;
    const bool saved = notification->FindInt32("action") == MSG_SAVE_RECORDS;
    ContactList& list = *m_members->List();
    ForEachNotifiedUid(*notification, [&](uint32 uid) {
        const pimContact* contact = LiveContact(m_context.contacts, uid);
        if (!contact || !IsMember(*contact, group) || !saved)
            list.Remove(uid);
        else if (list.Exists(uid))
            list.Update(uid);
        else
            list.Add(*contact, false);
    });
}

// Adds no row itself, unlike AddContacts; ContactChange does that once it is notified of the saved
// contact.
void GroupWin::ContactAdded(uint32 uid) {
    const ContactData lock;
    const uint32 group = SelectedGroupUid();
    pimContact* contact = LiveContact(m_context.contacts, uid);
    if (group == 0 || !contact)
        return;
    contact->Groups().Add(group);
    m_context.save(KIND_CONTACT, {uid});
}

// The contacts join the group selected now, which need not be the one selected when the finder was
// opened. For the uids 5, 9, 5, none of them listed yet, the second 5 is skipped because its row
// exists by then, and one save covers {5, 9}.
void GroupWin::AddContacts(const BMessage* answer) {
    const ContactData lock;
    const uint32 group = SelectedGroupUid();
    if (group == 0)
        return;

    std::vector<uint32> added;
    uint32 uid = 0;
    for (int32 index = 0; answer->FindInt32("uid", index, &uid) == B_OK; ++index) {
        pimContact* contact = LiveContact(m_context.contacts, uid);
        if (!contact || m_members->List()->Exists(uid))
            continue;
        m_members->List()->Add(*contact, false);
        contact->Groups().Add(group);
        added.push_back(uid);
    }
    if (!added.empty())
        m_context.save(KIND_CONTACT, added);
}

void GroupWin::ContactRemoved() {
    const ContactData lock;
    const uint32 group = SelectedGroupUid();
    pimContact* contact = LiveContact(m_context.contacts, m_members->CurrentSelection());
    if (group == 0 || !contact)
        return;
    contact->Groups().Remove(&group, true);
    m_context.save(KIND_CONTACT, {contact->Uid()});
}

// All items send the same command, so only the menu's current selection tells FormatMembers which
// format was picked.
void GroupWin::BuildClipboardChoices() {
    const ContactData lock;
    m_clipboardButton->MakeEmpty();
    for (const ContactFormat* format : m_context.contactFormats.Formats())
        m_clipboardButton->AddItem(format->Name(), MSG_COPY_GROUP_MEMBERS);
}

LibString GroupWin::FormatMembers() const {
    const ContactData lock;
    const WindowContext& store = m_context;
    const uint32 group = SelectedGroupUid();
    // Gathered first because Format is told which member is the last: for three members the flag
    // is false, false, true. The pointers stay usable because the store lock is held until the
    // return.
    std::vector<const pimContact*> members;
    for (const pimContact* contact : store.contacts) {
        if (group != 0 && IsMember(*contact, group))
            members.push_back(contact);
    }

    const pimAddressLocation* addressKind = store.addressKinds.Kinds().Default();
    LibString text;
    for (const pimContact* member : members) {
        text += store.contactFormats.Format(m_clipboardButton->CurrentSelection(), member,
                                            addressKind ? addressKind->Uid() : 0,
                                            member == members.back());
    }
    return text;
}

void GroupWin::CopyToClipboard() {
    // Built before the clipboard is locked, so the store lock is already released and the two are
    // not held together.
    const LibString text = FormatMembers();
    if (!be_clipboard->Lock())
        return;
    // Old content has to go before new data is added, and other applications see the text only
    // after Commit. A group without members still clears the clipboard.
    be_clipboard->Clear();
    if (BMessage* data = be_clipboard->Data()) {
        data->AddData("text/plain", B_MIME_TYPE, text.String(), text.Length());
        be_clipboard->Commit();
    }
    be_clipboard->Unlock();
}

// PostMessage copies the request, so it may live on the stack. Edited groups reach this window
// through NOTIFY_GROUPS, not as a reply.
void GroupWin::EditGroups() {
    BMessage request(MSG_SHOW_PREFERENCES);
    request.AddString("name", "Groups");
    be_app->PostMessage(&request);
}
