/*
 * Edits a check box or radio cell by flipping its own state, redrawing, and then telling the
 * column about the click. Drawing is left to the column classes' static functions, so the editor
 * matches the cell.
 */
#include "toolkit/table/TableBoolView.h"

#include "toolkit/table/TableBoolColumn.h"
#include "toolkit/table/TableRadioColumn.h"

TableBoolView::TableBoolView(BRect frame, const char* name, TableColumn* column, bool checkStyle)
    : BView(frame, name, B_FOLLOW_LEFT | B_FOLLOW_TOP, B_WILL_DRAW | B_NAVIGABLE), m_column(column),
      m_checkStyle(checkStyle) {}

void TableBoolView::Draw(BRect) {
    if (m_checkStyle) {
        const uint32 mark = static_cast<TableBoolColumn*>(m_column)->Mark();
        TableBoolColumn::DrawCell(this, Bounds(), m_state, false, mark);
    } else {
        TableRadioColumn::DrawCell(this, Bounds(), m_state, false);
    }
}

void TableBoolView::MouseDown(BPoint) {
    m_state = !m_state;
    Invalidate();
    m_column->EditViewMouseDown();
}

void TableBoolView::KeyDown(const char* bytes, int32) {
    // Space and Enter take the same path as a click, which ignores the point. Tab and Escape go to
    // the parent view.
    if (bytes[0] == B_SPACE || bytes[0] == B_ENTER)
        MouseDown(B_ORIGIN);
    else if ((bytes[0] == B_TAB || bytes[0] == B_ESCAPE) && Parent())
        Parent()->KeyDown(bytes, 1);
}
