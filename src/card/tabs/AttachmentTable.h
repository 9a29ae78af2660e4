#pragma once

#include "card/tabs/TabParts.h"

#include <map>
#include <string>

class pimAttachment;

/// The rows of the attachments tab. A kind is `KIND_FILE`, `KIND_CONTACT` or `KIND_EVENT`.
class AttachmentTable : public TabTable {
public:
    AttachmentTable(BRect frame, LibScrollView** container);
    ~AttachmentTable() override;

    /// The kind that a text of the "Type" column stands for.
    static uint32 KindNamed(std::string_view type);
    static pimAttachment AttachmentOf(const TableListItem& row);

    /// A file has uid 0. Does nothing when the file or record is listed already.
    void Append(uint32 kind, uint32 uid, const char* item, const char* description);
    TableListItem* FindRecord(uint32 kind, uint32 uid) const;
    void SetItemText(TableListItem* row, const char* text);

    void ProcessPopupMenu(const BPoint& where) override;

private:
    class Row;
    /// Kind, uid and, for a file, its location.
    using Key = std::tuple<uint32, uint32, std::string>;

    std::map<Key, Row*> m_rows;
};
