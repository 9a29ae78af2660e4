/*
 * Stores and paints one table row. Values given by column name go through the owner, which finds
 * the column, and end up in the inherited cells. Painting runs from DrawItem through CellFrame,
 * which applies the outline's indent, to the column's own drawing and then the arrow.
 * ItemColumnFrame relies on the same CellFrame, so the frame it answers matches what is painted.
 */
#include "toolkit/table/TableListItem.h"

#include <algorithm>
#include <cmath>

#include "toolkit/Colors.h"
#include "toolkit/table/TableArrows.h"
#include "toolkit/table/TableListView.h"

// A long table has a row for each record, cut side by side from a pool.
static_assert(sizeof(TableListItem) <= 104);

namespace {

const BRect kNoFrame(-1, -1, -1, -1);
/// What a cell's inset and the gap to its neighbour take from the column's width.
constexpr float kTextMargins = 5;
/// From the arrow's left edge to the end of the expander cell.
constexpr float kArrowInset = 13;

} // namespace

TableListItem::TableListItem(int32 uid, TableListView* owner, uint32 level, bool superItem,
                             bool expanded, float minimumHeight)
    : BListItem(level, expanded), m_owner(owner), m_uid(uid), m_minimumHeight(minimumHeight),
      m_fontColor(Q_BLACK_COLOR), m_superItem(superItem) {
    // Makes room for the columns of this moment only, and reads the owner, which therefore cannot
    // be null.
    GrowTo(owner->CountColumns());
}

TableListItem::~TableListItem() {
    // A held row may be deleted directly, and the table must then forget it. The table's own
    // destructor clears m_held first, which keeps this call out of its walk over the rows.
    if (m_held)
        m_owner->ForgetDeletedRow(this);
}

void TableListItem::SetString(const char* column, const char* text) {
    if (const int32 index = m_owner->IndexOfColumn(column); index >= 0)
        SetString(index, text);
}

void TableListItem::SetInt32(const char* column, int32 value) {
    if (const int32 index = m_owner->IndexOfColumn(column); index >= 0)
        SetInt32(index, value);
}

void TableListItem::SetFloat(const char* column, float value) {
    // Unlike the other setters this goes through the column, which knows the format for the text.
    if (TableColumn* found = m_owner->ColumnAt(column))
        found->SetFloat(this, value);
}

void TableListItem::SetBool(const char* column, bool value) {
    if (const int32 index = m_owner->IndexOfColumn(column); index >= 0)
        SetBool(index, value);
}

void TableListItem::SetDate(const char* column, const LibDate& date, const LibLocaleDate& format) {
    if (const int32 index = m_owner->IndexOfColumn(column); index >= 0)
        SetDate(index, date, format);
}

TableCell* TableListItem::FindCell(const char* column) {
    return Get(m_owner->IndexOfColumn(column));
}

const TableCell& TableListItem::CellAt(const char* column) const {
    return CellAt(m_owner->IndexOfColumn(column));
}

void TableListItem::MakeEditable(bool editable) {
    m_editable = editable;
    // Replaces any colour given to SetFontColor, so a row with its own colour needs that call
    // after this one.
    m_fontColor = editable ? Q_BLACK_COLOR : Q_DARK_GREY_COLOR;
}

BRect TableListItem::ItemColumnFrame(int32 column, TableListView* table) const {
    const TableColumn* found = table->ColumnAt(column);
    const BRect row = table->ItemFrame(table->IndexOf(this));
    if (!found || !found->IsShown() || !row.IsValid())
        return kNoFrame;
    const BRect cell = CellFrame(*found, *table, row);
    // The indent limit can leave a cell no room: one from 50 to 90, shifted by 20 under a limit of
    // 60, would run from 70 to 60.
    return cell.IsValid() ? cell : kNoFrame;
}

float TableListItem::ExpanderShift(int32 column, TableListView* table) const {
    const TableColumn* found = table->ColumnAt(column);
    return found && found->IsPushedByExpander() ? table->Indent(*this) : 0;
}

void TableListItem::UpdateColumnWidth(int32 column, float width) {
    ColumnWidthChanged(column, width - kTextMargins, m_owner->Font());
}

float TableListItem::ColumnWidthChanged(int32 column, float width, const BFont& font) {
    TableCell* cell = StoredCell(column);
    return cell ? cell->SetWidth(width, font) : -1;
}

void TableListItem::Update(BView* owner, const BFont* font) {
    // The base sets the height from the font, so the minimum has to be applied afterwards.
    BListItem::Update(owner, font);
    if (Height() < m_minimumHeight)
        SetHeight(m_minimumHeight);
}

void TableListItem::DrawItem(BView* owner, BRect frame, bool complete) {
    TableListView& table = *m_owner;
    const rgb_color background =
        IsSelected() && m_selectable ? table.SelectColor() : owner->ViewColor();
    owner->EraseRect(frame, background);
    if (table.HasHorzGrid())
        owner->AddLine(frame.LeftBottom(), frame.RightBottom(), table.HorzGridColor());
    owner->SetHighColor(m_fontColor);
    owner->SetLowColor(background);

    BRegion wanted;
    owner->GetClippingRegion(&wanted);
    for (TableColumn* column : table.DisplayColumns()) {
        if (!column->IsShown())
            continue;
        const BRect cell = CellFrame(*column, table, frame);
        if (!cell.IsValid() || !wanted.Intersects(cell))
            continue;
        column->DrawCell(owner, cell, this);
        // Comes after the cell's own drawing, which shares this area and could otherwise cover the
        // arrow.
        if (m_superItem && column->HasFlag(TABLE_COLUMN_EXPANDER))
            DrawArrow(table, *column, cell);
    }
}

BRect TableListItem::CellFrame(const TableColumn& column, const TableListView& table,
                               BRect row) const {
    BRect cell(column.Begin(), row.top, column.End(), row.bottom);
    const bool expander = column.HasFlag(TABLE_COLUMN_EXPANDER);
    if (expander || column.IsPushedByExpander()) {
        const float shift = table.Indent(*this);
        // The expander cell keeps its left edge and grows, while pushed cells move whole. With an
        // indent of 20, an expander from 0 to 100 becomes 0 to 120, and a pushed cell from 101 to
        // 200 becomes 121 to 220, or 121 to 210 if the limit is 210.
        cell.left += expander ? 0 : shift;
        cell.right = std::min(cell.right + shift, table.IndentLimit());
    }
    return cell;
}

void TableListItem::DrawArrow(TableListView& table, const TableColumn& expander, BRect cell) const {
    const BPoint corner(expander.End() + table.Indent(*this) - kArrowInset,
                        cell.top + std::ceil((cell.Height() - kTableArrowExtent) / 2));
    // The corner ignores the indent limit, so a cell that the limit shortens cuts the arrow off
    // instead of moving it. Once the cell ends left of the corner, the width is negative and
    // nothing is drawn.
    const BRect source(0, 0, std::min(kTableArrowExtent, cell.right - corner.x), kTableArrowExtent);
    if (!source.IsValid())
        return;
    // The drawing mode belongs to the view, so it is put back for the cells that follow.
    table.SetDrawingMode(B_OP_OVER);
    table.DrawBitmap(table.Arrow(IsExpanded()), source, source.OffsetToCopy(corner));
    table.SetDrawingMode(B_OP_COPY);
}

// Only a row owes cells, so the cells that owe are always those of a row.
void TableCells::PayOwed() {
    auto& row = static_cast<TableListItem&>(*this);
    row.m_owner->FillOwedCells(row);
}
