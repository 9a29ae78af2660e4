#pragma once

#include "card/tabs/TabCommands.h"
#include "model/context/FormatContext.h"
#include "toolkit/table/TableDropHandler.h"
#include "toolkit/widgets/panes/LibTabChildView.h"

#include <memory>

class AttachmentTable;
class BControl;
class LibFilePanel;
class LibString;
class TableListItem;
class pimAttachmentList;
struct entry_ref;

/// The card's attachments tab: files, other contacts and events. The table's context menu posts
/// the `MSG_ATTACH` commands, so those are the ones to pass.
class AttachmentsView : public LibTabChildView, public TableDropHandler {
public:
    /// Names the records that it shows from those of `context`.
    AttachmentsView(const FormatContext& context, BRect frame, const char* name,
                    uint32 selectCommand, uint32 openCommand, uint32 addFileCommand,
                    uint32 addEventCommand, uint32 addContactCommand, uint32 removeCommand,
                    uint32 infoCommand, uint32 filesChosenCommand);
    ~AttachmentsView() override;

    /// The contact on the card, which cannot be attached to itself; 0 for a new one.
    void SetOwnerUid(uint32 uid) { m_ownerUid = uid; }

    /// Appends to the rows that are there.
    void SetTo(const pimAttachmentList& attachments);
    void SetFrom(pimAttachmentList& attachments);
    /// Also ends a running edit.
    void MakeEmpty();

    // These add nothing twice, and no record that is unknown or deleted.
    /// `location` is a host name followed by an absolute path.
    void AddFile(const char* location, const char* description = nullptr);
    void AddFile(const entry_ref& file, const char* description = nullptr);
    void AddContact(uint32 uid, const char* description = nullptr);
    void AddEvent(uint32 uid, const char* description = nullptr);
    /// Every "uid" of the message.
    void AddContacts(const BMessage* message);

    /// These take the store lock only when the record is attached.
    void ContactChanged(uint32 uid);
    void EventChanged(uint32 uid);

    /// `type` is "Contact" or "Event". Searches no rows.
    TableListItem* FindItem(const char* type, uint32 uid) const;
    static void FileLocation(const char* location, LibString& host, LibString& path);
    void OpenSelection();
    void ShowInfo();
    void ItemSelected();

    /// At the drop itself this also attaches.
    bool IsAllowed(const BMessage* message) override;
    void MessageReceived(BMessage* message) override;

private:
    const FormatContext m_context;
    void AddRecord(uint32 kind, uint32 uid, const char* description);
    void AddRecords(uint32 kind, const BMessage& message);
    bool HasNewRecord(uint32 kind, const BMessage& message) const;
    void RecordChanged(uint32 kind, uint32 uid);
    void ShowFilePanel();
    void AddChosenFiles();
    void RequestEvent();
    void RequestContacts();

    uint32 m_selectCommand;
    uint32 m_openCommand;
    uint32 m_addFileCommand;
    uint32 m_addEventCommand;
    uint32 m_addContactCommand;
    uint32 m_removeCommand;
    uint32 m_infoCommand;
    uint32 m_filesChosenCommand;
    uint32 m_ownerUid = 0;

    AttachmentTable* m_table = nullptr;
    BControl* m_infoButton = nullptr;
    BControl* m_removeButton = nullptr;
    std::unique_ptr<LibFilePanel> m_filePanel;
};
