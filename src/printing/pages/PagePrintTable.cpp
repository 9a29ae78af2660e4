/*
 * Prints one page of a table, going on from a row and a column that are kept outside the view.
 * Draw first fits a block of columns, then draws the header and the rows, which move the row on,
 * and last decides whether the column moves on too. The table is finished when both positions have
 * reached their counts.
 */
#include "printing/pages/PagePrintTable.h"

#include "foundation/text/LibString.h"
#include "printing/pages/TableSnapshot.h"

#include <cmath>

namespace {

constexpr float kHeaderHeight = 15;
constexpr float kInset = 2;
/// Keeps a text clear of the rule on its left.
constexpr float kTextIndent = 3.5f;

} // namespace

PagePrintTable::PagePrintTable(const WindowContext& context, BRect frame,
                               const TableSnapshot* table, const BFont& titleFont,
                               const BFont& fieldsFont, int32* row, int32* column)
    : PagePrintView(context, frame, table->Name()), m_table(table), m_titleFont(titleFont),
      m_fieldsFont(fieldsFont), m_row(row), m_column(column) {}

PagePrintTable::Block PagePrintTable::FitColumns() const {
    const float limit = Bounds().right;
    Block block;
    float left = 0;
    for (int32 index = *m_column; index < m_table->CountColumns(); ++index) {
        const float right = left + m_table->ColumnAt(index).width;
        // With a limit of 200 and widths of 80, 90 and 60, the third column would end at 230 and
        // so begins the next block. A first column of 250 is taken all the same, with its right
        // edge cut to 200.
        if (right > limit && !block.empty())
            break;
        block.push_back({index, left, std::min(right, limit)});
        left = right;
    }
    return block;
}

void PagePrintTable::Draw(BRect) {
    const Block block = FitColumns();
    // Transparent parts of a column's bitmap then leave the shaded band visible.
    SetDrawingMode(B_OP_OVER);
    DrawHeader(block);
    DrawRows(block);
    DrawFrame(Bounds());

    // While rows remain, the next page repeats this block of columns. The row restarts only if
    // columns are left: restarting it after the last block would make the table count as
    // unfinished.
    if (*m_row < m_table->CountRows())
        return;
    *m_column += static_cast<int32>(block.size());
    if (*m_column < m_table->CountColumns())
        *m_row = 0;
}

void PagePrintTable::DrawHeader(const Block& block) {
    const BRect bounds = Bounds();
    Shade(BRect(0, 0, block.empty() ? bounds.right : block.back().right, kHeaderHeight));
    SetFont(&m_titleFont);
    SetPenSize(kThinPen);
    for (const auto& [index, left, right] : block) {
        const TableSnapshot::Column& column = m_table->ColumnAt(index);
        if (column.bitmap) {
            DrawBitmap(column.bitmap.get(), BPoint(left + kInset, kInset));
        } else {
            DrawString(column.label.c_str(), left + kTextIndent, right - kInset,
                       kHeaderHeight - BaseOffset(kRowPadding / 2), B_ALIGN_LEFT);
        }
        StrokeLine({right, 0}, {right, bounds.bottom});
    }
}

void PagePrintTable::DrawRows(const Block& block) {
    const float width = block.empty() ? 0 : block.back().right;
    SetPenSize(1);
    StrokeLine({0, kHeaderHeight}, {width, kHeaderHeight});
    SetPenSize(kThinPen);

    SetFont(&m_fieldsFont);
    const float height = LineSpacing(kRowPadding);
    // The loop goes on after the last row, so the rules and the page's grid reach down to the
    // bottom.
    for (float bottom = kHeaderHeight + height; bottom < Bounds().bottom; bottom += height) {
        StrokeLine({0, bottom}, {width, bottom});
        if (*m_row >= m_table->CountRows())
            continue;
        for (const auto& [index, left, right] : block)
            DrawCell(*m_row, index, BRect(left, bottom - height, right, bottom));
        ++*m_row;
    }
}

void PagePrintTable::DrawCell(int32 row, int32 column, BRect cell) {
    if (m_table->ColumnAt(column).hasCheckBoxes) {
        cell.right = cell.left + cell.Height();
        return DrawCheckBox(cell.InsetByCopy(kInset, kInset), m_table->IsChecked(row, column));
    }

    LibString text = m_table->TextAt(row, column);
    if (text.IsEmpty())
        return;
    BRect kept;
    // A cell 60 wide leaves 56 for the text, which starts 3.5 in and so ends by 59.5, short of the
    // next rule.
    text.Truncate(Font(), static_cast<int32>(std::lround(cell.Width() - 2 * kInset)), kept);
    DrawString(text, BPoint(cell.left + kTextIndent, cell.bottom - BaseOffset(kRowPadding / 4)));
}
