/*
 * Shows a card's attachments as table rows and keeps an index from kind, uid and file location to
 * row, which stops duplicates and finds a record without a walk through the table. Append creates
 * a row and the row enters itself in the index; its destructor takes it out again. The cells hold
 * the rest of the data, so AttachmentOf can rebuild a pimAttachment from a row alone.
 */
#include "card/tabs/AttachmentTable.h"

#include "card/tabs/TabCommands.h"
#include "codes/Codes.h"
#include "model/records/pimAttachment.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "toolkit/table/TableColumn.h"

namespace {

constexpr char kTypeColumn[] = "type";
constexpr char kItemColumn[] = "item";
constexpr char kDescriptionColumn[] = "description";

const char* NameOfKind(uint32 kind) {
    return kind == KIND_FILE ? "File" : kind == KIND_CONTACT ? "Contact" : "Event";
}

} // namespace

/// Stays in the table's index for as long as it lives, whoever deletes it.
class AttachmentTable::Row : public TableListItem {
public:
    // The key must be new to the index. With a key already there, emplace would return the entry
    // of the other row, and this destructor would later erase it; Append checks beforehand. The
    // saved iterator stays valid while other rows come and go, as std::map promises.
    Row(AttachmentTable& table, uint32 uid, const Key& key)
        : TableListItem(static_cast<int32>(uid), &table, 0, false, false, kTabRowHeight),
          m_index(table.m_rows), m_entry(m_index.emplace(key, this).first) {}
    ~Row() override { m_index.erase(m_entry); }

private:
    // Declared before m_entry because members are initialised in this order and m_entry is made
    // from m_index.
    std::map<Key, Row*>& m_index;
    std::map<Key, Row*>::iterator m_entry;
};

AttachmentTable::AttachmentTable(BRect frame, LibScrollView** container)
    : TabTable(frame, container, "attachment_table") {
    constexpr uint32 kFlags = TABLE_COLUMN_SORTABLE | TABLE_COLUMN_TRUNCATED_LABEL;
    constexpr uint32 kFixed = kFlags | TABLE_COLUMN_NOT_HIDEABLE | TABLE_COLUMN_NOT_EDITABLE;
    AllowDeleteKey(true);
    AddColumn(new TableColumn(kTypeColumn, "Type", 50, kFixed, 50));
    AddColumn(new TableColumn(kItemColumn, "Item", 215, kFixed, 100));
    AddColumn(new TableColumn(kDescriptionColumn, "Description", 180, kFlags, 100));
}

// The rows must go before the index does.
AttachmentTable::~AttachmentTable() {
    Clear();
}

uint32 AttachmentTable::KindNamed(std::string_view type) {
    for (const uint32 kind : {KIND_FILE, KIND_CONTACT}) {
        if (type == NameOfKind(kind))
            return kind;
    }
    // Texts other than "File" and "Contact" count as an event.
    return KIND_EVENT;
}

pimAttachment AttachmentTable::AttachmentOf(const TableListItem& row) {
    pimAttachment attachment(KindNamed(row.CellAt(kTypeColumn).FindString()));
    attachment.SetUid(static_cast<uint32>(row.Uid()));
    attachment.SetName(row.CellAt(kItemColumn).FindString());
    attachment.SetDescription(row.CellAt(kDescriptionColumn).FindString());
    return attachment;
}

void AttachmentTable::Append(uint32 kind, uint32 uid, const char* item, const char* description) {
    // Files share uid 0, so the location tells them apart. For a record the name stays out of the
    // key, which lets SetItemText rename the row without touching the index.
    const Key key(kind, uid, kind == KIND_FILE ? item : "");
    if (m_rows.contains(key))
        return;
    auto* row = new Row(*this, uid, key);
    row->SetString(kTypeColumn, NameOfKind(kind));
    row->SetString(kItemColumn, item);
    if (description)
        row->SetString(kDescriptionColumn, description);
    AddItem(row);
}

TableListItem* AttachmentTable::FindRecord(uint32 kind, uint32 uid) const {
    const auto found = m_rows.find({kind, uid, {}});
    return found == m_rows.end() ? nullptr : found->second;
}

void AttachmentTable::SetItemText(TableListItem* row, const char* text) {
    row->SetString(kItemColumn, text);
    InvalidateItem(IndexOf(row));
}

void AttachmentTable::ProcessPopupMenu(const BPoint& where) {
    const bool selected = SelectedRow() != nullptr;
    BPopUpMenu menu("popup", false, false);
    AddCommand(menu, "Add File", MSG_ATTACH_FILE);
    AddCommand(menu, "Add Event", MSG_ATTACH_EVENT);
    AddCommand(menu, "Add Contact", MSG_ATTACH_CONTACT);
    AddCommand(menu, "Get Info", MSG_ATTACHMENT_INFO, selected);
    AddCommand(menu, "Remove", MSG_ATTACHMENT_REMOVE, selected);
    RunMenu(menu, where);
}
