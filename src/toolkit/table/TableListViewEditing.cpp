/*
 * Runs the one in-cell edit that a table can have open, held in m_editColumn and m_editRow.
 * EditCell gets the editor view from the column, fills it, places it over the cell and gives it
 * the focus. ClearCurrentEdit has the column store the value, reports it and takes the view away
 * through CloseEditView. PlaceEditView moves the open editor when columns or rows shift.
 */
#include <utility>

#include "toolkit/table/TableListView.h"

// The row must be selected as well as editable. Null arguments are refused, so callers can pass on
// the result of a lookup unchecked.
bool TableListView::EditCell(TableColumn* column, TableListItem* row, bool toggle) {
    if (!column || column->HasFlag(TABLE_COLUMN_NOT_EDITABLE | TABLE_COLUMN_HIDDEN) || !row ||
        !row->IsSelected() || !row->IsEditable())
        return false;
    ClearCurrentEdit(true);
    ScrollToColumn(column);

    bool existed = false;
    BView* editor = column->SetEditView(EditFrame(*column, *row), this, m_selectColor, existed);
    AddChild(editor);
    // The value goes in before the focus, which may drop a list that shows it.
    column->SetEditValue(row, toggle);
    m_editRow = row;
    m_editColumn = column;
    PlaceEditView();
    // Focusing the editor can take the focus from the table, and MakeFocus(false) would then end
    // this very edit and deselect the row if the flag were not set.
    m_startingEdit = true;
    editor->MakeFocus(true);
    m_startingEdit = false;
    return true;
}

bool TableListView::EditCell(const char* column, TableListItem* row) {
    ClearCurrentEdit(true);
    return EditCell(ColumnAt(column), row, false);
}

void TableListView::EditNextCell(int32& position, TableListItem* row) {
    ClearCurrentEdit(true);
    // Searches to the right first, then from the start. From position 2 of 4 columns it tries 3,
    // then 0, 1, 2 and 3; from -1 it begins at 0. On success position is the column being edited.
    for (const int32 start : {std::max(position + 1, 0), 0}) {
        for (position = start; position < std::ssize(m_displayOrder); ++position) {
            if (EditCell(m_displayOrder[position], row, false))
                return;
        }
    }
}

// Returns the index of the column whose edit ended, or -1 when none was open or the column did not
// yield its value, in which case the editor stays.
int32 TableListView::ClearCurrentEdit(bool notify) {
    TableColumn* column = m_editColumn;
    if (!column || !column->GetEditValue(m_editRow))
        return -1;
    // Has to come before CloseEditView, which clears the row and column that the message is built
    // from.
    if (notify)
        NotifyInCellEdit();
    CloseEditView();
    ColumnWidthChanged(column->Index(), column->Width());
    return column->Index();
}

void TableListView::NotifyInCellEdit() {
    if (!m_notify)
        return;
    BMessage message(MSG_TABLE_CELL_EDITED);
    if (m_editRow) {
        message.AddString("name", Name());
        message.AddInt32("item", IndexOf(m_editRow));
        message.AddInt32("uid", m_editRow->Uid());
        message.AddString("column", m_editColumn->Name());
        const TableCell& cell = m_editRow->CellAt(m_editColumn->Index());
        if (cell.Type() == TABLE_CELL_BOOL)
            message.AddBool("checked", cell.FindBool());
        else if (cell.Type() == TABLE_CELL_STRING)
            message.AddString("text", cell.FindString());
        else if (cell.Type() == TABLE_CELL_DATE)
            message.AddInt32("day", cell.FindDate());
        m_editColumn->DescribeEdit(message);
    }
    Post(message);
}

void TableListView::MakeFocus(bool focus) {
    if (!focus && !m_startingEdit && (m_options & TABLE_DESELECT_WITHOUT_FOCUS)) {
        ClearCurrentEdit(true);
        DeselectAll();
    }
    BListView::MakeFocus(focus);
}

void TableListView::SelectionChanged() {
    if (CountSelected() == 0)
        ClearCurrentEdit(true);
}

BRect TableListView::EditFrame(const TableColumn& column, const TableListItem& row) {
    const BRect cell = row.ItemColumnFrame(column.Index(), this);
    // An entry draws its text a pixel higher and further left within its frame than a cell does,
    // so it is moved by that much, and the text stays put when the edit starts.
    const float nudge = column.Type() == TABLE_CELL_BOOL ? 0 : 1;
    // For a text cell from (100, 20) to (199, 39) this gives (105, 21) to (198, 38).
    return {cell.left + 4 + nudge, cell.top + nudge, cell.right - 1, cell.bottom - 1};
}

void TableListView::PlaceEditView() {
    if (!m_editColumn)
        return;
    const BRect frame = EditFrame(*m_editColumn, *m_editRow);
    m_editColumn->EditView()->MoveTo(frame.LeftTop());
    m_editColumn->EditView()->ResizeTo(frame.Width(), frame.Height());
}

void TableListView::CloseEditView() {
    // An edit must be open. The column is cleared first, so that a MakeFocus or ClearCurrentEdit
    // set off by removing the view finds no edit left to end.
    BView* editor = std::exchange(m_editColumn, nullptr)->EditView();
    m_editRow = nullptr;
    const bool hadFocus = editor->IsFocus();
    RemoveChild(editor);
    // Otherwise the keys would go nowhere.
    if (hadFocus)
        MakeFocus(true);
}

void TableListView::RevealEdit() {
    if (!m_editColumn)
        return;
    ScrollToSelection();
    ScrollToColumn(m_editColumn);
}
