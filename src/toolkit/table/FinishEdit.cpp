/*
 * Takes a finished cell edit out of a table as a message, and writes the value from such a message
 * back into a row.
 */
#include "toolkit/table/FinishEdit.h"

#include "toolkit/table/TableColumn.h"
#include "toolkit/table/TableListView.h"

std::optional<BMessage> FinishEdit(TableListView& table) {
    const TableListItem* row = table.EditItem();
    if (!row)
        return std::nullopt;
    BMessage edit(MSG_TABLE_CELL_EDITED);
    edit.AddString("name", table.Name());
    edit.AddInt32("uid", row->Uid());
    edit.AddInt32("item", table.IndexOf(row));
    edit.AddString("column", table.EditColumn()->Name());
    table.EditColumn()->DescribeEdit(edit);
    // Clearing comes last, because the row and the column are both looked up through the edit that
    // it ends.
    table.ClearCurrentEdit(false);
    return edit;
}

void PutBackEditedValue(TableListItem& row, const BMessage& edit) {
    const char* column = edit.FindString("column");
    // With neither "text" nor "checked" in the message, the row stays as it is.
    if (column && edit.HasString("text"))
        row.SetString(column, edit.FindString("text"));
    else if (column && edit.HasBool("checked"))
        row.SetBool(column, edit.FindBool("checked"));
}
