/*
 * Moves a bool between a row's cell and the editor's box, and supplies the cell's sort value and
 * the box's geometry.
 */
#include "toolkit/table/TableToggleColumn.h"

#include "toolkit/table/TableBoolView.h"
#include "toolkit/table/TableListItem.h"

void TableToggleColumn::SortValue(const TableListItem* row, TableSortValue& value) const {
    // The sort hands in one value object for many cells, so text left from another column would
    // otherwise order rows whose numbers tie.
    value.text.clear();
    value.number = row->CellAt(Index()).FindBool();
}

BView* TableToggleColumn::SetEditView(const BRect& frame, BView* table, rgb_color color,
                                      bool& existed) {
    BView* view = TableColumn::SetEditView(frame, table, color, existed);
    view->SetViewColor(color);
    return view;
}

void TableToggleColumn::SetEditValue(TableListItem* row, bool clicked) {
    // Inverts only on a click: a cell that is on gives off when clicked, and on otherwise. The
    // state must be set before the hook, since an override may read it.
    BoolView()->SetState(row->CellAt(Index()).FindBool() != clicked);
    if (clicked)
        EditViewMouseDown();
}

bool TableToggleColumn::GetEditValue(TableListItem* row) {
    if (BoolView())
        row->SetBool(Index(), BoolView()->State());
    return BoolView() != nullptr;
}

TableBoolView* TableToggleColumn::BoolView() const {
    return static_cast<TableBoolView*>(EditView());
}

// An inset cell from (0, 0) to (100, 20) gives left 4 and extent 19, so the box runs from (5, 1)
// to (22, 18).
BRect TableToggleColumn::Box(const BRect& rect, bool inset) {
    const float left = inset ? rect.left + 4 : rect.left;
    const float extent = inset ? rect.Height() - 1 : rect.Height();
    // A pixel of air keeps the boxes of neighbouring rows apart.
    return BRect(left, rect.top, left + extent, rect.top + extent).InsetByCopy(1, 1);
}
