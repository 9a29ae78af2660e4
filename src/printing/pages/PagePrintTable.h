#pragma once

#include "printing/pages/PagePrintView.h"

class TableSnapshot;

/// One page's share of a table. A table that is too wide is printed in blocks of columns: all rows
/// of one block, then all rows of the next.
class PagePrintTable : public PagePrintView {
public:
    /// The table is borrowed, and so is the place where it goes on, which each `Draw` moves.
    PagePrintTable(const WindowContext& context, BRect frame, const TableSnapshot* table,
                   const BFont& titleFont, const BFont& fieldsFont, int32* row, int32* column);

    void Draw(BRect update) override;

private:
    struct PlacedColumn {
        int32 index;
        float left;
        float right;
    };
    using Block = std::vector<PlacedColumn>;

    /// The first column is always taken, if need be cut.
    Block FitColumns() const;
    void DrawHeader(const Block& block);
    void DrawRows(const Block& block);
    void DrawCell(int32 row, int32 column, BRect cell);

    const TableSnapshot* m_table;
    BFont m_titleFont;
    BFont m_fieldsFont;
    int32* m_row;
    int32* m_column;
};
