/*
 * Shows a contact's e-mail addresses in rows and turns the rows back into a list. `SetTo` fills
 * rows that carry the uid of their kind, and keeps a copy of each address shown in `m_loaded`.
 * `SetFrom` matches the nth copy of a kind with the nth row of that kind, takes text and default
 * mark from the row, and then adds what was typed into other rows. `UpdateAllLocations` uses the
 * two around a rebuild of the rows. `SetToValid` fills the table for choosing instead, with the
 * uid of the address in each row.
 */
#include "parts/EmailTable.h"

#include "foundation/files/LibFile.h"
#include "foundation/files/LibNode.h"
#include "model/Commands.h"
#include "model/records/pimEmailAccountList.h"
#include "parts/KindLabel.h"
#include "platform/app/BApplication.h"
#include "platform/interface/menus/BMenu.h"
#include "platform/storage/entry_ref.h"
#include "toolkit/shell/MessageBoxes.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr char kLocation[] = "email_loc";
constexpr char kAddress[] = "email_addr";
// The traits keep only a span over this array, so it has to outlive the tables.
constexpr const char* kValueColumns[] = {kAddress};

// Callers test the first character to see whether a row is free, so this must not be null.
const char* AddressIn(const TableListItem& row) {
    return row.CellAt(kAddress).Text();
}

LibString SenderOf(const entry_ref& mailFile) {
    LibString sender;
    LibNode(&mailFile).ReadStringAttr("MAIL:from", sender);
    // Of a sender written as a name followed by an address in angle brackets, only the part
    // between the brackets is kept; a bare address is taken whole.
    return sender.Contain('<') ? sender.Extract('<', '>', true) : sender;
}

} // namespace

EmailTable::EmailTable(BRect frame, const char* name, uint32 selectionCommand,
                       uint32 invocationCommand)
    : KindTable(frame, name, selectionCommand,
                {.outline = false,
                 .valueColumns = kValueColumns,
                 .makeDefaultCommand = MSG_EMAIL_MAKE_DEFAULT,
                 .actionLabel = "Send…",
                 .actionCommand = MSG_EMAIL_SEND}) {
    SetInvocationMessage(new BMessage(invocationCommand));
    SetDropHandler(this);

    constexpr uint32 kFlags =
        TABLE_COLUMN_SORTABLE | TABLE_COLUMN_FIXED_WIDTH | TABLE_COLUMN_NOT_HIDEABLE;
    // With a frame 300 wide, the locations get 100 and the addresses 300 - 100 - 2 = 198.
    const float third = static_cast<float>(frame.IntegerWidth() / 3);
    AddColumn(
        new TableColumn(kLocation, "Location", third, kFlags | TABLE_COLUMN_NOT_EDITABLE, 50));
    AddColumn(new TableColumn(kAddress, "E-mail", frame.Width() - third - 2, kFlags, 100));
}

TableListItem* EmailTable::AddRow(uint32 uid, const char* location) {
    auto* row = new TableListItem(static_cast<int32>(uid), this, 0, false, false, kRowHeight);
    row->SetString(kLocation, location);
    AddItem(row);
    return row;
}

void EmailTable::UpdateAllLocations(const pimEmailAccountList& kinds) {
    pimEmailList emails;
    // The typed texts exist only in the rows, so they are read out before the rows are deleted.
    // `SetTo` puts them back by the uid of their kind, and drops those whose kind is no longer in
    // the list.
    SetFrom(emails);
    DeleteAllItems();
    for (const pimEmailAccount* kind : kinds)
        AddRow(kind->Uid(), kind->Name());
    SetTo(emails);
}

std::vector<TableListItem*> EmailTable::RowsOfKind(uint32 uid) const {
    std::vector<TableListItem*> rows;
    for (int32 index = 0; index < CountItems(); ++index) {
        if (ItemAt(index)->Uid() == static_cast<int32>(uid))
            rows.push_back(ItemAt(index));
    }
    return rows;
}

void EmailTable::RemoveFurtherRows() {
    std::unordered_set<int32> kinds;
    std::vector<TableListItem*> further;
    for (int32 index = 0; index < CountItems(); ++index) {
        // `second` is false when the uid was seen before, so the first row of each kind stays.
        // That is the one with the plain label.
        if (!kinds.insert(ItemAt(index)->Uid()).second)
            further.push_back(ItemAt(index));
    }
    // Deleted only after the walk, since deleting during it would shift the positions still to
    // come.
    for (TableListItem* row : further)
        DeleteItem(row);
}

void EmailTable::SetTo(const pimEmailList& emails) {
    ClearCurrentEdit(false);
    RemoveFurtherRows();
    for (int32 index = 0; index < CountItems(); ++index) {
        ClearValues(*ItemAt(index));
        MarkDefault(*ItemAt(index), false);
    }

    m_loaded.Clear();
    // Kept so that `SetFrom` can hand the same value on to the list that it fills.
    m_loaded.SetNextUid(emails.LastUid());
    std::vector<uint32> kindsOfEmptyDefaults;
    for (const pimEmail* email : emails) {
        // Looked up anew for each address, because an earlier one may have added a row to the
        // kind.
        const std::vector<TableListItem*> rows = RowsOfKind(email->Account());
        if (rows.empty()) {
            fprintf(stderr, "Unable to find email account for %" PRIu32 "\n", email->Account());
            continue;
        }
        if (email->Address().IsEmpty()) {
            if (email->Default())
                kindsOfEmptyDefaults.push_back(email->Account());
            // An empty address is not kept in `m_loaded` either, so `SetFrom` will not return it.
            continue;
        }
        // A second address of a kind gets a row of its own, so that none is hidden.
        const auto free = std::ranges::find_if(rows, [](auto* row) { return !*AddressIn(*row); });
        TableListItem* row = free != rows.end() ? *free : nullptr;
        if (!row) {
            row = new TableListItem(static_cast<int32>(email->Account()), this, 0, false, false,
                                    kRowHeight);
            // The first row has the plain name, as the further rows were removed above. With one
            // row taken, `rows.size()` is 1 and a kind "Office" gets the label "Office (2)"; the
            // new row goes right below the last of its kind.
            row->SetString(kLocation, KindLabel(rows.front()->CellAt(kLocation).Text(),
                                                static_cast<int32>(rows.size())));
            AddItem(row, IndexOf(rows.back()) + 1);
        }
        row->SetString(kAddress, email->Address());
        MarkDefault(*row, email->Default());
        // Free rows are filled from the top, so the nth copy of a kind in here belongs to its nth
        // row. `SetFrom` relies on that.
        m_loaded.Insert(new pimEmail(*email));
    }
    // A default without text takes no row of its own, but marks one of its kind that is free, so
    // that what is typed there becomes the default.
    for (const uint32 kind : kindsOfEmptyDefaults) {
        const std::vector<TableListItem*> rows = RowsOfKind(kind);
        const auto free = std::ranges::find_if(rows, [](auto* row) { return !*AddressIn(*row); });
        if (free != rows.end())
            MarkDefault(**free, true);
    }
}

void EmailTable::SetFrom(pimEmailList& emails) {
    ClearCurrentEdit(false);
    emails.Clear();
    emails.SetNextUid(m_loaded.LastUid());

    std::unordered_set<const TableListItem*> rowsRead;
    // `email` is a copy, so whatever else a loaded address holds survives while its text and
    // default mark come from the row. A row that has been emptied yields nothing, which is how an
    // address gets deleted.
    const auto read = [&](const TableListItem& row, pimEmail email) {
        if (rowsRead.insert(&row).second) {
            email.SetAddress(AddressIn(row));
            email.SetDefault(IsDefault(row));
        }
        if (!email.Address().IsEmpty())
            emails.Insert(new pimEmail(email));
    };
    // Counts the addresses of each kind met so far. Two loaded addresses of one kind get `nth` 0
    // and 1, and so its first and second row; one for which the kind has no row left is dropped.
    std::unordered_map<uint32, size_t> taken;
    for (const pimEmail* email : m_loaded) {
        const std::vector<TableListItem*> rows = RowsOfKind(email->Account());
        if (const size_t nth = taken[email->Account()]++; nth < rows.size())
            read(*rows[nth], *email);
    }
    // Rows matched above are in `rowsRead` and are not read again. The others hold newly typed
    // addresses, which follow the loaded ones in the order of the table.
    for (int32 index = 0; index < CountItems(); ++index)
        read(*ItemAt(index), pimEmail(static_cast<uint32>(ItemAt(index)->Uid())));
}

void EmailTable::SetToValid(const pimEmailAccountList& kinds, const pimEmailList& emails) {
    DeleteAllItems();
    m_loaded.Clear();
    for (const pimEmail* email : emails) {
        if (email->Address().IsEmpty())
            continue;
        const pimEmailAccount* kind = kinds.FindByUid(email->Account());
        if (!kind)
            fprintf(stderr, "unable to find account for uid %" PRIu32 "\n", email->Uid());
        // The uid in the row is that of the address here, whereas `SetFrom` and `RowsOfKind` take
        // it for that of a kind, so rows made here are not meant for them. An address of an
        // unknown kind is still listed, with an empty location.
        AddRow(email->Uid(), kind ? kind->Name().String() : "")
            ->SetString(kAddress, email->Address());
    }
}

void EmailTable::EmailSelected() {
    ClearCurrentEdit(false);
    const TableListItem* row = SelectedKind();
    if (!row)
        return;
    if (!*AddressIn(*row)) {
        LibInfoNoWait("An address needs to be entered first.");
        return;
    }
    BMessage request(MSG_EMAIL_TO);
    request.AddString("mailto", AddressIn(*row));
    be_app->PostMessage(&request);
}

void EmailTable::SetSelectedAsDefault() {
    const TableListItem* selected = SelectedKind();
    if (!selected)
        return;
    for (int32 index = 0; index < CountItems(); ++index) {
        TableListItem& row = *ItemAt(index);
        // `IsDefault` is read before the row is recoloured, so choosing the marked row again
        // leaves no default. Every other row loses its mark, which keeps it to one row at most.
        MarkDefault(row, &row == selected && !IsDefault(row));
    }
    // An address that is not shown must not remain the default behind the user's back.
    for (pimEmail* email : m_loaded)
        email->SetDefault(false);
}

bool EmailTable::IsAllowed(const BMessage* message) {
    entry_ref file;
    // The address goes to the selected row, wherever the pointer is, and only the first file of
    // the message is looked at.
    TableListItem* row = SelectedKind();
    if (!row || message->FindRef("refs", &file) != B_OK)
        return false;
    char type[B_MIME_TYPE_LENGTH] = {};
    LibGetMimeType(file, type);
    if (std::string_view(type) != "text/x-email")
        return false;

    // Before the drop this only answers whether the file would be accepted, and must change
    // nothing.
    if (message->WasDropped()) {
        ClearCurrentEdit(false);
        row->SetString(kAddress, SenderOf(file));
        InvalidateItem(IndexOf(row));
    }
    return true;
}

void EmailTable::FillSwapMenu(BMenu& menu) const {
    // The label of the row tells several addresses of a kind apart, such as "Office" and "Office
    // (2)".
    for (int32 index = 0; index < CountItems(); ++index)
        menu.AddItem(NewSwapItem(ItemAt(index)->CellAt(kLocation).Text(), *ItemAt(index)));
}
