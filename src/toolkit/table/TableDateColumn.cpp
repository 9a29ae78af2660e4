/*
 * Sorts and edits cells that hold a date as a day number. SetEditValue fills the entry that
 * CreateEditView made, and GetEditValue writes its date back to the row.
 */
#include "toolkit/table/TableDateColumn.h"

#include "foundation/time/LibDate.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/table/TableListItem.h"

TableDateColumn::TableDateColumn(const char* name, const char* label, float width, uint32 flags,
                                 float minimumWidth)
    : TableColumn(name, label, width, flags, minimumWidth) {}

void TableDateColumn::SortValue(const TableListItem* row, TableSortValue& value) const {
    // The text is emptied so that only the day number is left to sort by.
    value.text.clear();
    value.number = row->CellAt(Index()).FindDate();
}

// The edit view must exist by now, since the entry is used without a test.
void TableDateColumn::SetEditValue(TableListItem* row, bool) {
    auto* entry = static_cast<LibEditDate*>(EditView());
    const int32 day = row->CellAt(Index()).FindDate();
    // A day of 0 or less counts as no date.
    entry->SetDate(day > 0 ? LibDate(day) : LibDate());
    entry->SelectAll();
}

// False means that there was no edit view and the row is unchanged.
bool TableDateColumn::GetEditValue(TableListItem* row) {
    auto* entry = static_cast<LibEditDate*>(EditView());
    if (entry)
        row->SetDate(Index(), LibDate(entry->GetDate()), m_dateFormat);
    return entry != nullptr;
}

std::unique_ptr<BView> TableDateColumn::CreateEditView(BRect frame, const BView& table) {
    // The casts to LibEditDate above rely on this being the type created.
    return AdaptEntry(std::make_unique<LibEditDate>(frame, Label(), B_FOLLOW_LEFT | B_FOLLOW_TOP),
                      table);
}
