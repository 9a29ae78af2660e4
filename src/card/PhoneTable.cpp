#include "card/PhoneTable.h"

#include "card/CardCommands.h"
#include "model/settings/kinds/SharedPhoneLocaleData.h"
#include "model/store/ContactData.h"
#include "parts/KindLabel.h"
#include "platform/interface/menus/BMenu.h"

#include <cstdio>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr char kLocationColumn[] = "phone_loc";
constexpr char kExtensionColumn[] = "phone_ext";
constexpr const char* kValueColumns[] = {PhoneTable::kNumberColumn, kExtensionColumn};

} // namespace

PhoneTable::PhoneTable(SharedPhoneLocaleData& kinds, BRect frame, const char* name,
                       uint32 selectionCommand)
    : KindTable(frame, name, selectionCommand,
                {.outline = true,
                 .valueColumns = kValueColumns,
                 .makeDefaultCommand = MSG_PHONE_MAKE_DEFAULT,
                 .actionLabel = "Dial…",
                 .actionCommand = MSG_PHONE_DIAL}),
      m_kinds(kinds) {
    SetNotify(true);
    SetStagger(0);

    constexpr uint32 kFlags = TABLE_COLUMN_FIXED_WIDTH | TABLE_COLUMN_NOT_HIDEABLE;
    AddColumn(new TableColumn("expand", "", 50, TABLE_COLUMN_EXPANDER, 20));
    AddColumn(
        new TableColumn(kLocationColumn, "Location", 80, kFlags | TABLE_COLUMN_NOT_EDITABLE, 50));
    AddColumn(new TableColumn(kNumberColumn, "Number", 88, kFlags, 88));
    AddColumn(new TableColumn(kExtensionColumn, "Ext.", 38, kFlags, 38));
}

std::vector<TableListItem*> PhoneTable::KindRows() const {
    std::vector<TableListItem*> rows;
    for (int32 index = 0; index < FullListCountItems(); ++index) {
        if (TableListItem* row = FullListItemAt(index); !row->IsSuperItem())
            rows.push_back(row);
    }
    return rows;
}

TableListItem* PhoneTable::RowOfKind(uint32 uid) const {
    for (TableListItem* row : KindRows()) {
        if (row->Uid() == static_cast<int32>(uid))
            return row;
    }
    return nullptr;
}

// A kind may have several rows, so the uid alone does not tell which one was edited.
TableListItem* PhoneTable::EditedRow(const BMessage& notice) const {
    const int32 uid = notice.FindInt32("uid");
    if (TableListItem* row = ItemAt(notice.FindInt32("item")); row && row->Uid() == uid)
        return row;
    // The rows may have moved since the edit ended: the one of the kind that holds the text is it.
    const LibString text = notice.FindString("text");
    for (TableListItem* row : RowsOfKind(static_cast<uint32>(uid))) {
        if (text == row->CellAt(kNumberColumn).Text())
            return row;
    }
    return nullptr;
}

std::vector<TableListItem*> PhoneTable::RowsOfKind(uint32 uid) const {
    std::vector<TableListItem*> rows = KindRows();
    std::erase_if(
        rows, [uid](const TableListItem* row) { return row->Uid() != static_cast<int32>(uid); });
    return rows;
}

void PhoneTable::RemoveFurtherRows() {
    std::unordered_set<int32> kinds;
    for (TableListItem* row : KindRows()) {
        if (!kinds.insert(row->Uid()).second)
            DeleteItem(row);
    }
}

void PhoneTable::UpdateLocations(bool keepNumbers) {
    pimPhoneNumberList numbers;
    SetFrom(numbers);
    m_loaded.Clear();
    {
        const ContactData lock;
        m_kinds.Kinds().SetTo(this, false);
    }
    if (keepNumbers)
        SetTo(numbers);
}

void PhoneTable::SetTo(const pimPhoneNumberList& numbers) {
    ClearCurrentEdit(false);
    RemoveFurtherRows();
    for (TableListItem* row : KindRows())
        ClearValues(*row);
    MakeAllNonDefault();

    m_loaded = numbers;
    std::unordered_set<const TableListItem*> rowsFilled;
    for (const pimPhoneNumber* number : numbers) {
        const std::vector<TableListItem*> rows = RowsOfKind(number->Uid());
        if (rows.empty()) {
            fputs("phone number not found\n", stderr);
            continue;
        }
        TableListItem* row = rows.back();
        // A second number of a kind gets a row of its own, "Office (2)" after "Office", so that
        // none is hidden.
        if (!rowsFilled.insert(row).second) {
            const int32 level = Superitem(rows.front()) ? 1 : 0;
            row = new TableListItem(row->Uid(), this, level, false, false, kRowHeight);
            row->SetString(kLocationColumn, KindLabel(rows.front()->CellAt(kLocationColumn).Text(),
                                                      static_cast<int32>(rows.size())));
            AddItem(row, FullListIndexOf(rows.back()) + 1);
            rowsFilled.insert(row);
        }
        row->SetString(kNumberColumn, number->Number());
        row->SetString(kExtensionColumn, number->Extension());
        MarkDefault(*row, number->Default());
    }
}

void PhoneTable::SetFrom(pimPhoneNumberList& numbers) {
    ClearCurrentEdit(true);
    numbers.Clear();
    numbers.SetNextUid(m_loaded.LastUid());

    std::unordered_set<const TableListItem*> rowsRead;
    const auto read = [&](const TableListItem& row, pimPhoneNumber number) {
        if (rowsRead.insert(&row).second) {
            number.SetNumber(row.CellAt(kNumberColumn).Text());
            number.SetExtension(row.CellAt(kExtensionColumn).Text());
            number.SetDefault(IsDefault(row));
        }
        if (!number.Number().IsEmpty() || !number.Extension().IsEmpty() || number.Default())
            numbers.Insert(new pimPhoneNumber(number));
    };
    std::unordered_map<uint32, size_t> taken;
    for (const pimPhoneNumber* number : m_loaded) {
        const std::vector<TableListItem*> rows = RowsOfKind(number->Uid());
        if (const size_t nth = taken[number->Uid()]++; nth < rows.size())
            read(*rows[nth], *number);
    }
    for (const TableListItem* row : KindRows())
        read(*row, pimPhoneNumber(static_cast<uint32>(row->Uid())));
}

void PhoneTable::MakeCurrentDefault() {
    const TableListItem* selected = SelectedKind();
    if (!selected)
        return;
    for (TableListItem* row : KindRows()) {
        if (Superitem(row) == Superitem(selected))
            MarkDefault(*row, row == selected);
    }
}

void PhoneTable::MakeAllNonDefault() {
    for (TableListItem* row : KindRows())
        MarkDefault(*row, false);
}

void PhoneTable::NumberOfSelection(LibString& number) {
    ClearCurrentEdit(true);
    if (const TableListItem* row = SelectedKind())
        number = row->CellAt(kNumberColumn).Text();
}

void PhoneTable::FillSwapMenu(BMenu& menu) const {
    BMenu* typeMenu = &menu;
    for (int32 index = 0; index < FullListCountItems(); ++index) {
        const TableListItem& row = *FullListItemAt(index);
        const char* name = row.CellAt(kLocationColumn).Text();
        if (row.IsSuperItem()) {
            typeMenu = new BMenu(name);
            menu.AddItem(typeMenu);
            typeMenu->SetEnabled(row.IsExpanded());
        } else {
            typeMenu->AddItem(NewSwapItem(name, row));
        }
    }
}
