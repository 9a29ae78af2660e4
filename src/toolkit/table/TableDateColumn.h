/*
 * Declares the table column for dates, which sorts by day number and edits through a date entry.
 */
#pragma once

#include "foundation/time/LibLocaleDate.h"
#include "toolkit/table/TableColumn.h"

/// Cells without a date sort first, and are edited starting from today.
class TableDateColumn : public TableColumn {
public:
    TableDateColumn(const char* name, const char* label, float width, uint32 flags = 0,
                    float minimumWidth = 0);

    TableCellType Type() const override { return TABLE_CELL_DATE; }
    void SortValue(const TableListItem* row, TableSortValue& value) const override;
    void SetEditValue(TableListItem* row, bool clicked) override;
    bool GetEditValue(TableListItem* row) override;

protected:
    std::unique_ptr<BView> CreateEditView(BRect frame, const BView& table) override;

private:
    // Handed to the row with each edited date, so the cell's new text follows this format.
    LibLocaleDate m_dateFormat;
};
