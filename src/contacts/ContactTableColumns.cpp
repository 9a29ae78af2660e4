/*
 * Keeps the table's columns in step with the user's kinds of address, e-mail and telephone number,
 * and fills the rows' cells to match. A notify code leads through `FollowKinds`, which adds and
 * removes columns, to `RefillRows`, which looks up the new column indexes and then refreshes each
 * row. Filling has two stages: `FillCells` writes the contact's own cells at once and marks the
 * rest as owed, and `FillOwedCells` supplies those later. The second stage writes by the indexes
 * that `RefillRows` cached, so any change of columns has to pass through it.
 */
#include "contacts/ContactTable.h"

#include <algorithm>

#include "codes/Codes.h"
#include "model/records/pimContact.h"
#include "model/settings/kinds/SharedAddressLocationData.h"
#include "model/settings/kinds/SharedEmailAccountData.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/store/ContactData.h"
#include "toolkit/table/TableColumn.h"

using namespace contact_columns;

namespace {

constexpr uint32 kKindCodes[] = {NOTIFY_EMAIL_ACCOUNTS, NOTIFY_ADDRESS, NOTIFY_PHONE_LOCALE};

/// The columns that the kinds of one settings object call for, in the order of making them.
std::vector<Key> WantedColumns(const FormatContext& context, uint32 code) {
    // Each key keeps a pointer to its field, so `KindFields()` must return fields that outlive
    // this call. Kinds form the outer loop, which keeps the columns of one kind together: two
    // address kinds with three shown fields each give three columns for the first kind, then three
    // for the second.
    std::vector<Key> wanted;
    const auto collect = [&](const auto& kinds, const auto& hasColumn) {
        for (const auto* kind : kinds) {
            for (const KindField& field : KindFields()) {
                if (field.code == code && hasColumn(*kind, field))
                    wanted.push_back({&field, kind->Name()});
            }
        }
    };
    const auto always = [](const auto&, const KindField&) { return true; };

    if (code == NOTIFY_EMAIL_ACCOUNTS) {
        collect(context.emailKinds.Kinds(), always);
    } else if (code == NOTIFY_PHONE_LOCALE) {
        collect(context.phoneKinds.Kinds(), always);
    } else {
        collect(context.addressKinds.Kinds(),
                [](const pimAddressLocation& kind, const KindField& field) {
                    return !field.shown || (kind.*field.shown)();
                });
    }
    return wanted;
}

} // namespace

// The order here has to agree with the cell indexes that `FillCells` writes to: the two flags, the
// names in the order of `NameFields()`, then access. Columns of kinds come after `kAccess`,
// because everything beyond it is treated as an owed cell.
void ContactTable::AddFixedColumns() {
    AddColumn(MakeFlagColumn("marked", "Marked", "QF:CHECK_BOX_IMAGE").release());
    AddColumn(MakeFlagColumn("deskbar", "Deskbar", "QF:CLOCK_PEOPLE_IMAGE").release());
    for (const NameField& field : NameFields())
        AddColumn(MakeColumn(m_context, field).release());
    AddColumn(MakeAccessColumn(&m_accessChoices).release());
}

bool ContactTable::AddColumn(TableColumn* column) {
    const bool added = TableListView::AddColumn(column);
    // Refills even when the table holds no rows yet, since the cached column indexes must be
    // rebuilt as well.
    RefillRows();
    return added;
}

void ContactTable::UpdateContactColumns(uint32 code) {
    if (std::ranges::count(kKindCodes, code) == 0)
        return;
    FollowKinds(code);
    RefillRows();
}

void ContactTable::UpdateAllContactColumns() {
    for (const uint32 code : kKindCodes)
        FollowKinds(code);
    RefillRows();
}

// Works by difference, so a column that is still wanted stays as it is. With columns for Home and
// Work and kinds now Home and Mobile, Home is struck from `unwanted`, Mobile is added and Work is
// removed. Callers must run `RefillRows` afterwards.
void ContactTable::FollowKinds(uint32 code) {
    std::vector<TableColumn*> unwanted;
    for (TableColumn* column : DisplayColumns()) {
        if (const auto key = ParseKey(column->Name()); key && key->field->code == code)
            unwanted.push_back(column);
    }
    {
        const ContactData lock;
        // The base class's `AddColumn` is called directly, because the override would refill all
        // rows once for each new column.
        for (const auto& [field, kind] : WantedColumns(m_context, code)) {
            if (TableColumn* column = ColumnAt(MakeKey(*field, kind).String()))
                std::erase(unwanted, column);
            else
                TableListView::AddColumn(MakeColumn(m_context, *field, kind).release());
        }
    }
    // Removal waits until the walk over `DisplayColumns()` is over, as it would change the list
    // being walked.
    for (TableColumn* column : unwanted)
        RemoveColumn(column);
}

void ContactTable::RefillRows() {
    // Cached indexes may be out of date after any column was added or removed, so the three lists
    // are built anew before a row is touched.
    m_addressColumns.clear();
    m_emailColumns.clear();
    m_phoneColumns.clear();
    for (const TableColumn* column : DisplayColumns()) {
        if (const auto key = ParseKey(column->Name())) {
            auto& columns = key->field->code == NOTIFY_ADDRESS          ? m_addressColumns
                            : key->field->code == NOTIFY_EMAIL_ACCOUNTS ? m_emailColumns
                                                                        : m_phoneColumns;
            columns.push_back({*key, column->Index()});
        }
    }
    if (IsEmpty())
        return;

    const ContactData lock;
    for (int32 index = 0; TableListItem* row = ItemAt(index); ++index) {
        if (const pimContact* contact = ContactOf(*row))
            RefreshCells(*row, *contact);
    }
    Invalidate();
}

void ContactTable::RefreshCells(TableListItem& row, const pimContact& contact) const {
    // `FillKindCells` writes only cells for which the contact has an entry. Without emptying them
    // first, a deleted telephone number would stay on show. A row that still owes these cells is
    // taken to have nothing in them to clear.
    if (!row.Owes()) {
        for (int32 index = kAccess + 1; index < row.Size(); ++index)
            row.EmptyCell(index);
    }
    FillCells(row, contact);
}

void ContactTable::FillCells(TableListItem& row, const pimContact& contact) const {
    row.SetBool(kMarked, contact.Marked());
    row.SetBool(kDeskBar, contact.DeskBar());
    for (int32 index = kFirstOfName; const NameField& field : NameFields())
        row.SetString(index++, (contact.Name().*field.get)());
    row.SetString(kAccess, contact.AccessName());
    // The addresses, numbers and e-mail addresses are records of their own, scattered in memory,
    // and most rows of a long table are never drawn.
    row.OweFrom(kAccess + 1);
}

void ContactTable::FillOwedCells(TableListItem& row) {
    const ContactData lock;
    // A row whose contact has left the master list keeps its cells as they are.
    if (const pimContact* contact = ContactOf(row))
        FillKindCells(row, *contact);
}

void ContactTable::FillKindCells(TableListItem& row, const pimContact& contact) const {
    // Matches by the kind's name, since that is what a column's key holds. One entry can fill
    // several cells: an address whose kind has a street and a city column sets both, each with the
    // text of its own field.
    const auto show = [&row](const std::vector<KindColumn>& columns, const auto* kind,
                             const auto& text) {
        // An entry can refer to a kind that is no longer in the settings; it then has no column to
        // appear in.
        if (!kind)
            return;
        const std::string_view name = kind->Name().View();
        for (const KindColumn& column : columns) {
            if (column.key.kind.View() == name)
                row.SetString(column.index, text(*column.key.field));
        }
    };
    // Of several entries of a kind, the cell shows the default or first one.
    const pimAddressLocationList& addressKinds = m_context.addressKinds.Kinds();
    const pimAddressList& addresses = contact.Addresses();
    for (const pimAddress* address : addresses) {
        if (addresses.ShownOfKind(address->Uid()) != address)
            continue;
        show(m_addressColumns, addressKinds.FindByUid(address->Uid()),
             [&](const KindField& field) { return (address->*field.get)().String(); });
    }
    const pimPhoneLocaleList& phoneKinds = m_context.phoneKinds.Kinds();
    const pimPhoneNumberList& numbers = contact.PhoneNumbers();
    for (const pimPhoneNumber* number : numbers) {
        if (numbers.ShownOfKind(number->Uid()) != number)
            continue;
        show(m_phoneColumns, phoneKinds.FindByUid(number->Uid()),
             [&](const KindField&) { return number->Number().String(); });
    }
    const pimEmailAccountList& emailKinds = m_context.emailKinds.Kinds();
    const pimEmailList& emails = contact.Emails();
    for (const pimEmail* email : emails) {
        if (emails.ShownOfAccount(email->Account()) != email)
            continue;
        show(m_emailColumns, emailKinds.FindByUid(email->Account()),
             [&](const KindField&) { return email->Address().String(); });
    }
}
