#pragma once

#include "toolkit/table/TableColumn.h"

class TableBoolView;

/// What the check box and radio columns share: bool cells, false sorted first, that a click on the
/// selected row inverts. The cell gets its new value when the edit ends.
class TableToggleColumn : public TableColumn {
public:
    TableCellType Type() const override { return TABLE_CELL_BOOL; }
    void SortValue(const TableListItem* row, TableSortValue& value) const override;
    BView* SetEditView(const BRect& frame, BView* table, rgb_color color, bool& existed) override;
    void SetEditValue(TableListItem* row, bool clicked) override;
    bool GetEditValue(TableListItem* row) override;

protected:
    using TableColumn::TableColumn;

    TableBoolView* BoolView() const;
    /// The square at the left of a cell.
    static BRect Box(const BRect& rect, bool inset);
};
