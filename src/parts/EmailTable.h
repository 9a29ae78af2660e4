#pragma once

#include "model/records/pimEmailList.h"
#include "parts/KindTable.h"
#include "toolkit/table/TableDropHandler.h"

#include <vector>

class pimEmailAccountList;

// The context menu posts these to the window, whatever commands the table was given.
constexpr uint32 MSG_EMAIL_SEND = 4613;
constexpr uint32 MSG_EMAIL_MAKE_DEFAULT = 4614;

/// A contact's e-mail addresses: on the card a row for each kind, and a further row of the kind for
/// each further address of it; to choose from, a row for each address. Add `Container()` to the
/// window, not the table.
class EmailTable : public KindTable, public TableDropHandler {
public:
    EmailTable(BRect frame, const char* name, uint32 selectionCommand, uint32 invocationCommand);

    /// Makes a row for each kind and keeps the addresses of those that remain.
    void UpdateAllLocations(const pimEmailAccountList& kinds);
    /// Replaces all addresses.
    void SetTo(const pimEmailList& emails);
    /// Those given to `SetTo` keep their order. An address without a row for its kind is left out.
    void SetFrom(pimEmailList& emails);
    /// Makes a row for each address instead.
    void SetToValid(const pimEmailAccountList& kinds, const pimEmailList& emails);

    /// Has the application compose a mail to the selected address.
    void EmailSelected();
    /// Or takes the mark away when the selected row has it.
    void SetSelectedAsDefault();

    /// A mail file gives its sender's address to the selected row.
    bool IsAllowed(const BMessage* message) override;

private:
    void FillSwapMenu(BMenu& menu) const override;
    TableListItem* AddRow(uint32 uid, const char* location);
    /// In the table's order.
    std::vector<TableListItem*> RowsOfKind(uint32 uid) const;
    /// Leaves one row for each kind.
    void RemoveFurtherRows();

    pimEmailList m_loaded;
};
