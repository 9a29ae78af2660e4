/*
 * Runs the attachments tab, a table of files, contacts and events with a column of buttons. Files
 * pass through AddFile and records through AddRecord, and both end in the table's Append, whether
 * they come from a list, the file panel, a drop or a direct call. The commands given to the
 * constructor come back to MessageReceived, which starts the matching action; work on a record
 * itself is posted to the application. Record names are read under the store lock, and
 * ContactChanged and EventChanged refresh the rows afterwards.
 */
#include "card/tabs/AttachmentsView.h"

#include "card/tabs/AttachmentTable.h"
#include "foundation/files/LibFile.h"
#include "foundation/system/netConnection.h"
#include "model/Commands.h"
#include "model/records/pimAttachmentList.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactData.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BControl.h"
#include "platform/storage/FileTypes.h"
#include "toolkit/files/LibFilePanel.h"
#include "toolkit/shell/MessageBoxes.h"
#include "toolkit/widgets/lists/LibScrollView.h"

#include <cstdio>
#include <optional>

namespace {

LibString HostName() {
    LibString name;
    netConnection::GetCurrentHostName(name, false);
    return name;
}

/// Nothing for a record that is unknown or deleted.
std::optional<LibString> NameOfRecord(const FormatContext& context, uint32 kind, uint32 uid) {
    // Held until the result has been built, so the caller is left with no pointer into the store.
    const ContactData lock;
    if (kind == KIND_CONTACT) {
        const pimContact* contact = std::as_const(context.contacts).FindByUid(uid);
        if (contact && !contact->IsDeleted())
            return contact->Name().GetFullName();
    } else {
        const pimEvent* event = std::as_const(context.events).FindByUid(uid);
        if (event && !event->IsDeleted())
            return event->Title();
    }
    return std::nullopt;
}

// Calls use with the path part when the host part names this machine. A file of another host gets
// an error message, and use is not called.
void UseLocalFile(const char* location, bool (*use)(const char* path)) {
    LibString host;
    LibString path;
    AttachmentsView::FileLocation(location, host, path);
    if (host == HostName()) {
        use(path);
        return;
    }
    LibError("The attached file is located on a remote computer whos host name or host IP is "
             "'%s'.\nYou will need to access the file remotely to view it.",
             host.String());
}

BMessage RecordCommand(uint32 command, const pimAttachment& attachment) {
    BMessage message(command);
    message.AddInt32("uid", static_cast<int32>(attachment.Uid()));
    return message;
}

} // namespace

AttachmentsView::AttachmentsView(const FormatContext& context, BRect frame, const char* name,
                                 uint32 selectCommand, uint32 openCommand, uint32 addFileCommand,
                                 uint32 addEventCommand, uint32 addContactCommand,
                                 uint32 removeCommand, uint32 infoCommand,
                                 uint32 filesChosenCommand)
    : LibTabChildView(frame, name, 0, 0, 5, 8), m_context(context), m_selectCommand(selectCommand),
      m_openCommand(openCommand), m_addFileCommand(addFileCommand),
      m_addEventCommand(addEventCommand), m_addContactCommand(addContactCommand),
      m_removeCommand(removeCommand), m_infoCommand(infoCommand),
      m_filesChosenCommand(filesChosenCommand) {
    SetViewColor(theme::kPanel);
    LibScrollView* container = nullptr;
    m_table = new AttachmentTable(TabTable::FrameIn(*this), &container);
    m_table->SetSelectionMessage(new BMessage(selectCommand));
    m_table->SetInvocationMessage(new BMessage(openCommand));
    m_table->SetDropHandler(this);
    AddChild(container);

    const auto buttons = AddButtonColumn(
        *this, *m_table,
        {
            {"add_file_button", "QF:GENERIC_FILE_IMAGE", "Add file", addFileCommand},
            {"add_event_button", "QF:EVENT_CLOCK_IMAGE", "Add event", addEventCommand},
            {"add_contact_button", "QF:PEOPLE_GREEN_IMAGE", "Add contact", addContactCommand},
            {"info_btn", "QF:INFO_IMAGE", "Display information of attachment", infoCommand},
            {"remove_button", "QF:REMOVE_IMAGE", "Remove currently selected item", removeCommand},
        });
    // Positions in the list above: 0 to 2 add, 3 is the information button and 4 the remove
    // button. A button inserted before them shifts both numbers.
    m_infoButton = buttons[3];
    m_removeButton = buttons[4];
    ItemSelected();
}

// Defined here, where LibFilePanel is a complete type; the header declares it by name alone, and
// unique_ptr could not delete it there.
AttachmentsView::~AttachmentsView() = default;

// Records go through AddRecord, so the owner's own contact, deleted records and repeats are left
// out. SetOwnerUid therefore has to come first.
void AttachmentsView::SetTo(const pimAttachmentList& attachments) {
    for (const pimAttachment* attachment : attachments) {
        switch (attachment->AttachedKind()) {
        case KIND_CONTACT:
        case KIND_EVENT:
            AddRecord(attachment->AttachedKind(), attachment->Uid(), attachment->Description());
            break;
        case KIND_FILE:
            AddFile(attachment->Name(), attachment->Description());
            break;
        default:
            std::fputs("Unknown attachment kind\n", stderr);
        }
    }
}

void AttachmentsView::SetFrom(pimAttachmentList& attachments) {
    attachments.Clear();
    // The list is built from the cells, so a running edit has to end before they are read.
    m_table->ClearCurrentEdit(true);
    for (int32 index = 0; const TableListItem* row = m_table->ItemAt(index); ++index)
        attachments.Insert(new pimAttachment(AttachmentTable::AttachmentOf(*row)));
}

void AttachmentsView::MakeEmpty() {
    m_table->Clear();
    ItemSelected();
}

void AttachmentsView::AddFile(const char* location, const char* description) {
    m_table->Append(KIND_FILE, 0, location, description);
}

void AttachmentsView::AddFile(const entry_ref& file, const char* description) {
    LibString path;
    if (!LibGetFullPath(file, path))
        return;
    // A host "desk" and a path "/home/a.txt" are stored as "desk/home/a.txt", which FileLocation
    // takes apart again.
    path.PrePend(HostName());
    AddFile(path, description);
}

void AttachmentsView::AddContact(uint32 uid, const char* description) {
    AddRecord(KIND_CONTACT, uid, description);
}

void AttachmentsView::AddEvent(uint32 uid, const char* description) {
    AddRecord(KIND_EVENT, uid, description);
}

void AttachmentsView::AddContacts(const BMessage* message) {
    AddRecords(KIND_CONTACT, *message);
}

void AttachmentsView::AddRecord(uint32 kind, uint32 uid, const char* description) {
    // A listed record returns here, before a message is shown or the store lock is taken.
    if (m_table->FindRecord(kind, uid))
        return;
    if (kind == KIND_CONTACT && uid == m_ownerUid)
        LibInfoNoWait("You can not attach a contact to itself.  Please select another contact.");
    else if (const auto name = NameOfRecord(m_context, kind, uid))
        m_table->Append(kind, uid, *name, description);
}

void AttachmentsView::AddRecords(uint32 kind, const BMessage& message) {
    uint32 uid = 0;
    for (int32 index = 0; message.FindInt32("uid", index, &uid) == B_OK; ++index)
        AddRecord(kind, uid, nullptr);
}

// One unlisted uid is enough: with contact 4 in the table, a message with 4 and 9 gives true, and
// one with 4 alone gives false. The rows are all it looks at; AddRecord applies the other tests.
bool AttachmentsView::HasNewRecord(uint32 kind, const BMessage& message) const {
    uint32 uid = 0;
    for (int32 index = 0; message.FindInt32("uid", index, &uid) == B_OK; ++index) {
        if (!m_table->FindRecord(kind, uid))
            return true;
    }
    return false;
}

void AttachmentsView::ContactChanged(uint32 uid) {
    RecordChanged(KIND_CONTACT, uid);
}

void AttachmentsView::EventChanged(uint32 uid) {
    RecordChanged(KIND_EVENT, uid);
}

void AttachmentsView::RecordChanged(uint32 kind, uint32 uid) {
    TableListItem* row = m_table->FindRecord(kind, uid);
    if (!row)
        return;
    // No name means that the record is unknown or deleted, and its row goes.
    if (const auto name = NameOfRecord(m_context, kind, uid))
        m_table->SetItemText(row, *name);
    else
        m_table->DeleteItem(row);
    // The deleted row may have been the selected one.
    ItemSelected();
}

TableListItem* AttachmentsView::FindItem(const char* type, uint32 uid) const {
    return m_table->FindRecord(AttachmentTable::KindNamed(type), uid);
}

void AttachmentsView::FileLocation(const char* location, LibString& host, LibString& path) {
    const std::string text = location;
    // The first slash starts the path and stays with it: "desk/home/a.txt" gives "desk" and
    // "/home/a.txt". Without a slash find returns npos, which std::min turns into the length, so
    // the whole text is the host and the path is empty.
    const size_t slash = std::min(text.find('/'), text.size());
    host.SetTo(text.substr(0, slash));
    path.SetTo(text.substr(slash));
}

void AttachmentsView::OpenSelection() {
    const TableListItem* row = m_table->SelectedRow();
    if (!row)
        return;
    const pimAttachment attachment = AttachmentTable::AttachmentOf(*row);
    if (attachment.AttachedKind() == KIND_FILE) {
        UseLocalFile(attachment.Name(), LibOpenEntry);
        return;
    }
    const bool isContact = attachment.AttachedKind() == KIND_CONTACT;
    BMessage request = RecordCommand(isContact ? MSG_EDIT_CONTACT : MSG_EDIT_EVENT, attachment);
    be_app->PostMessage(&request);
}

void AttachmentsView::ShowInfo() {
    const TableListItem* row = m_table->SelectedRow();
    if (!row)
        return;
    const pimAttachment attachment = AttachmentTable::AttachmentOf(*row);
    if (attachment.AttachedKind() == KIND_FILE) {
        UseLocalFile(attachment.Name(), LibInfoEntry);
    } else if (attachment.AttachedKind() == KIND_CONTACT) {
        BMessage request = RecordCommand(MSG_SHOW_CONTACT_INFO, attachment);
        // The corner of the button is in this view's coordinates; the receiver gets it in screen
        // coordinates.
        request.AddPoint("location", ConvertToScreen(m_infoButton->Frame().RightTop()));
        be_app->PostMessage(&request);
    } else {
        std::fputs("ShowInfo: event\n", stderr);
    }
}

void AttachmentsView::ItemSelected() {
    const bool selected = m_table->SelectedRow() != nullptr;
    m_infoButton->SetEnabled(selected);
    m_removeButton->SetEnabled(selected);
}

bool AttachmentsView::IsAllowed(const BMessage* message) {
    // The drop point is taken as the mark of the drop itself. Without it the answer is given and
    // no row is added.
    const bool dropped = message->HasPoint("_drop_point_");
    if (message->HasRef("refs")) {
        entry_ref file;
        // Testing dropped in the condition skips the loop during a drag. Files already listed are
        // passed over by Append, so references are accepted without a look at the rows.
        for (int32 index = 0; dropped && message->FindRef("refs", index, &file) == B_OK; ++index)
            AddFile(file);
        return true;
    }

    const uint32 kind = message->what;
    if ((kind != KIND_CONTACT && kind != KIND_EVENT) || !HasNewRecord(kind, *message))
        return false;
    if (dropped)
        AddRecords(kind, *message);
    return true;
}

void AttachmentsView::ShowFilePanel() {
    if (!Window())
        return;
    // Made at the first request and kept for later ones. It is given the window and
    // m_filesChosenCommand, so it cannot be made before there is a window.
    if (!m_filePanel) {
        m_filePanel = std::make_unique<LibFilePanel>(B_OPEN_PANEL, Window(), m_filesChosenCommand,
                                                     B_FILE_NODE, true);
        m_filePanel->refFilter.AllowAllFiles(true);
        m_filePanel->refFilter.AddType(kFolderType);
        m_filePanel->refFilter.AddType(kVolumeType);
    }
    m_filePanel->Show();
}

void AttachmentsView::AddChosenFiles() {
    if (!m_filePanel)
        return;
    // Starts again at the first selected file, as GetNextSelectedRef moves on with each call.
    m_filePanel->Rewind();
    for (entry_ref file; m_filePanel->GetNextSelectedRef(&file) == B_OK;)
        AddFile(file);
    m_filePanel->Hide();
}

void AttachmentsView::RequestEvent() {
    BMessage request(MSG_NEW_EVENT);
    request.AddPointer("source", Window());
    be_app->PostMessage(&request);
}

// Attaches nothing yet. The request carries the window and the command for the reply, so that the
// chosen contacts can come back later.
void AttachmentsView::RequestContacts() {
    BMessage request(MSG_QUICK_CONTACT_FIND);
    request.AddInt32("reply", MSG_ATTACH_CONTACTS);
    request.AddPointer("return", Window());
    request.AddString("label", "Attach");
    be_app->PostMessage(&request);
}

// The commands are values given at construction, not constants, so they are compared in turn
// rather than in a switch; if two were equal, the earlier branch would win. MSG_TABLE_DROPPED ends
// here with no action, because IsAllowed does the attaching at a drop.
void AttachmentsView::MessageReceived(BMessage* message) {
    const uint32 command = message->what;
    if (command == m_selectCommand)
        ItemSelected();
    else if (command == m_openCommand)
        OpenSelection();
    else if (command == m_addFileCommand)
        ShowFilePanel();
    else if (command == m_filesChosenCommand)
        AddChosenFiles();
    else if (command == m_addEventCommand)
        RequestEvent();
    else if (command == m_addContactCommand)
        RequestContacts();
    else if (command == m_removeCommand)
        m_table->RemoveCurrentSelection();
    else if (command == m_infoCommand)
        ShowInfo();
    else if (command != MSG_TABLE_DROPPED)
        LibTabChildView::MessageReceived(message);
}
