/*
 * Keeps the table's columns in two sequences: m_columns in index order, which is also the order of
 * the cells in a row, and m_displayOrder from left to right on screen. Adding, removing and
 * reordering end in ColumnsChanged, which works out the pixel edges again and redraws header and
 * rows. A column leaves through DetachColumn, since sort keys, the columns menu, the expander
 * index and the rows' cells depend on it too. Archive and Restore carry the display order and
 * column settings to and from a TableLayout.
 */
#include <algorithm>

#include "foundation/text/LibStringList.h"
#include "toolkit/table/TableColumnLabelView.h"
#include "toolkit/table/TableLayout.h"
#include "toolkit/table/TableListView.h"
#include "toolkit/widgets/colours/GColor.h"
#include "toolkit/widgets/lists/AddOnMenuProxy.h"
#include "toolkit/widgets/lists/LibScrollView.h"

// Refuses null and a column that already has a parent. An expander is accepted only in a
// hierarchical table that has none yet.
bool TableListView::AddColumn(TableColumn* column) {
    if (!column || column->Parent())
        return false;
    const auto isExpander = [](const TableColumn* any) {
        return any->HasFlag(TABLE_COLUMN_EXPANDER);
    };
    if (isExpander(column)) {
        if (!m_hierarchical || std::ranges::any_of(m_displayOrder, isExpander))
            return false;
        // The column is not inserted yet, so the count is the index it is about to get: with three
        // columns present it becomes 3.
        if (column->IsShown())
            m_expanderColumn = CountColumns();
    }
    column->m_index = CountColumns();
    column->SetParent(this);
    m_columns.Insert(column);
    m_displayOrder.push_back(column);
    AddToColumnsMenu(*column);
    ColumnsChanged();
    return true;
}

bool TableListView::RemoveColumn(TableColumn* column) {
    return TableListView::RemoveColumns(column, 1);
}

bool TableListView::RemoveColumn(const char* name) {
    TableColumn* column = ColumnAt(name);
    return column && RemoveColumn(column);
}

// Deletes the columns it takes out. A range that runs past the last column is refused whole: with
// 4 columns, index 2 and count 3 fail because only 2 are left.
bool TableListView::RemoveColumns(TableColumn* first, int32 count) {
    const int32 index = IndexOfColumn(first);
    if (index < 0 || count > CountColumns() - index)
        return false;
    // The index stays put because DetachColumn moves the later columns down by one: from index 1
    // with count 2, the second round deletes the column that was at 2.
    for (; count > 0; --count) {
        // The edit has to end while the column and its cells are still in place, because its value
        // is stored there.
        if (ColumnAt(index) == m_editColumn)
            ClearCurrentEdit(true);
        delete DetachColumn(ColumnAt(index));
    }
    ColumnsChanged();
    return true;
}

// Unhooks the column from everything that refers to it but leaves it undeleted: RemoveColumns
// deletes the result, ForgetDeletedColumn does not. The edges of the other columns are not updated
// here, so callers follow up with ColumnsChanged.
TableColumn* TableListView::DetachColumn(TableColumn* column) {
    const int32 index = column->Index();
    m_header->SetColumnClicked(nullptr);
    std::erase(m_sortKeys, column);
    std::erase(m_displayOrder, column);
    // Follows the shift in indexes: with the expander at 2, removing column 0 makes it 1 and
    // removing column 2 makes it -1. A value of -1 is below any real index and stays.
    if (m_expanderColumn >= index)
        m_expanderColumn = m_expanderColumn == index ? -1 : m_expanderColumn - 1;
    if (m_columnsMenu && !column->HasFlag(TABLE_COLUMN_EXPANDER))
        m_columnsMenu->RemoveItem(column->Label());

    column->SetParent(nullptr);
    m_columns.UnLink(index);
    // Closes the gap in the numbering, so that Index() again equals the position in m_columns.
    for (int32 later = index; later < CountColumns(); ++later)
        ColumnAt(later)->m_index = later;
    // Cells are found by column index, so the held rows lose the same cell. The uid table is used
    // because it also has the rows under collapsed parents, which the list view lacks.
    m_rowsByUid.ForEach([index](int32, TableListItem* row) { row->Remove(index); });
    return column;
}

// Closes the editor without reading its value back, unlike RemoveColumns, and leaves the column
// itself undeleted.
void TableListView::ForgetDeletedColumn(TableColumn* column) {
    if (column == m_editColumn)
        CloseEditView();
    DetachColumn(column);
    ColumnsChanged();
}

void TableListView::AddToColumnsMenu(const TableColumn& column) {
    if (m_columnsMenu && !column.HasFlag(TABLE_COLUMN_EXPANDER)) {
        m_columnsMenu->AddItem(column.Label(), column.IsShown(),
                               !column.HasFlag(TABLE_COLUMN_NOT_HIDEABLE));
    }
}

int32 TableListView::CountShownColumns() const {
    return static_cast<int32>(std::ranges::count_if(m_columns, &TableColumn::IsShown));
}

// When labels repeat, the column with the lowest index wins.
TableColumn* TableListView::ColumnLabelAt(const char* label) const {
    for (const auto& column : m_columns) {
        if (column->m_label == label)
            return column.get();
    }
    return nullptr;
}

int32 TableListView::IndexOfColumn(const char* name) const {
    const TableColumn* column = ColumnAt(name);
    return column ? column->Index() : -1;
}

void TableListView::GetColumnNames(const char* prefix, LibStringList& names) const {
    for (const auto& column : m_columns) {
        if (column->m_name.View().starts_with(prefix))
            names.Add(column->Name());
    }
}

// Gives column indexes by screen position: if column 2 is shown first, then 0 and 1, the result is
// {2, 0, 1}. SetDisplayOrder takes the same form.
std::vector<int32> TableListView::DisplayOrder() const {
    std::vector<int32> order;
    order.reserve(m_displayOrder.size());
    for (const TableColumn* column : m_displayOrder)
        order.push_back(column->Index());
    return order;
}

// No length is passed, so the array must hold one index for each column.
bool TableListView::SetDisplayOrder(const int32* order) {
    m_displayOrder.clear();
    for (int32 position = 0; position < CountColumns(); ++position) {
        TableColumn* column = ColumnAt(order[position]);
        // Stops at an index without a column or one already placed, such as the second 0 in {0, 0,
        // 1}. If the list still gets full, it has each column exactly once.
        if (!column || DisplayPosition(column) >= 0)
            break;
        m_displayOrder.push_back(column);
    }
    ColumnsChanged();
    if (std::ssize(m_displayOrder) < CountColumns())
        return false;
    DisplayOrderChanged(order);
    return true;
}

int32 TableListView::DisplayPosition(const TableColumn* column) const {
    const auto found = std::ranges::find(m_displayOrder, column);
    return found == m_displayOrder.end() ? -1 : static_cast<int32>(found - m_displayOrder.begin());
}

// The position counts after the column has been taken out: moving A to 2 in A B C D goes through B
// C D to B C A D. A position out of range changes nothing. The edges are not updated, so the
// caller has to do that.
void TableListView::MoveColumn(TableColumn* column, int32 position) {
    if (position >= 0 && position < std::ssize(m_displayOrder)) {
        std::erase(m_displayOrder, column);
        m_displayOrder.insert(m_displayOrder.begin() + position, column);
    }
}

void TableListView::ExtractColumn(const char* label, bool hide) {
    if (TableColumn* column = ColumnLabelAt(label))
        ExtractColumn(column, hide);
}

void TableListView::ExtractColumn(TableColumn* column, bool hide) {
    ClearCurrentEdit(true);
    column->SetShown(!hide);
    if (m_columnsMenu)
        m_columnsMenu->SetMarked(column->Label(), !hide);
    ColumnChanged(column->Index(), TABLE_CHANGE_SHOWN);
}

void TableListView::SetColumnFocus(int32 index) {
    for (const auto& column : m_columns) {
        if (column->HasFocus() != (column->Index() == index)) {
            column->SetFocus(!column->HasFocus());
            m_header->InvalidateColumn(*column);
        }
    }
}

// Scrolls no further than needed, and the left edge has priority. With 100 to 299 in view, a
// column from 250 to 349 scrolls the table by 50.
void TableListView::ScrollToColumn(const TableColumn* column) {
    const BRect visible = Bounds();
    if (column->Begin() < visible.left)
        ScrollTo(column->Begin(), visible.top);
    else if (column->End() > visible.right)
        ScrollBy(column->End() - visible.right, 0);
}

void TableListView::ClearColumn(int32 index, bool redraw) {
    for (int32 row = 0; row < CountItems(); ++row)
        ItemAt(row)->EmptyCell(index);
    if (redraw)
        Invalidate();
}

void TableListView::ClearColumn(const char* name, bool redraw) {
    if (const TableColumn* column = ColumnAt(name))
        ClearColumn(column->Index(), redraw);
}

TableCell* TableListView::GetCell(int32 row, const char* column) const {
    TableListItem* item = ItemAt(row);
    return item ? item->FindCell(column) : nullptr;
}

void TableListView::ColumnsChanged() {
    m_header->SetColumnClicked(nullptr);
    UpdateColumnSizesDataRectSizeScrollBars(true);
    m_header->UpdateDragGroups();
    m_header->Invalidate();
    Invalidate();
}

void TableListView::UpdateColumnSizesDataRectSizeScrollBars(bool fit) {
    bool pushed = false;
    // Starting at -1 puts the first shown column at 0. Both edges belong to the column, so widths
    // of 50 and 30 give 0 to 50 and 51 to 81.
    float end = -1;
    for (TableColumn* column : m_displayOrder) {
        column->SetPushedByExpander(pushed);
        if (!column->IsShown())
            continue;
        column->SetColumnBegin(end + 1);
        end += 1 + column->Width();
        column->SetColumnEnd(end);
        const bool expander = column->HasFlag(TABLE_COLUMN_EXPANDER);
        if (expander || pushed)
            m_indentLimit = end;
        // The push starts after the expander and lasts through columns that pass the indent on.
        // For an expander, A with the flag, then B and C without it, A and B are pushed, C is not,
        // and m_indentLimit ends at B's right edge. Hidden columns do not break the chain.
        pushed = expander || (pushed && column->HasFlag(TABLE_COLUMN_PASSES_INDENT));
    }
    if (m_container) {
        // Without shown columns the end is still -1, and without content the height would be -1
        // too, so both are kept at 0 or more.
        m_container->SetDataRect(
            BRect(0, 0, std::max(end, 0.0f), std::max(ContentHeight() - 1, 0.0f)), fit);
    }
    PlaceEditView();
}

// A hidden column gets no new edges from the layout pass, so its Begin() may be out of date and
// redrawing starts at 0 instead.
void TableListView::LayOutColumnsFrom(const TableColumn& column, bool fit) {
    UpdateColumnSizesDataRectSizeScrollBars(fit);
    m_header->UpdateDragGroups();
    // Indented cells reach into their neighbours, so in an outline nothing is sure to stay.
    const float left = m_hierarchical || !column.IsShown() ? 0 : column.Begin() - 1;
    InvalidateSpan(left, Bounds().right);
}

void TableListView::InvalidateSpan(float left, float right) {
    for (BView* view : std::initializer_list<BView*>{m_header, this})
        view->Invalidate(BRect(left, view->Bounds().top, right, view->Bounds().bottom));
}

void TableListView::ColumnWidthChanged(int32 index, float) {
    // Cells are cut to their width as they are drawn, so only those in view cost anything.
    if (const TableColumn* column = ColumnAt(index); column && column->IsShown())
        InvalidateSpan(column->Begin(), column->End());
}

void TableListView::DisplayOrderChanged(const int32*) {
    constexpr uint32 kTellsRows =
        TABLE_COLUMN_PASSES_INDENT | TABLE_COLUMN_TRUNCATED_LABEL | TABLE_COLUMN_NOT_EDITABLE;
    // Only rows in view are told: the walk starts at the top left corner and stops at the first
    // row that begins below the bottom.
    for (int32 index = IndexOf(Bounds().LeftTop()); TableListItem* row = ItemAt(index); ++index) {
        if (ItemFrame(index).top > Bounds().bottom)
            break;
        for (const auto& column : m_columns) {
            if (const int32 cell = column->Index(); column->HasFlag(kTellsRows))
                row->FrameChanged(cell, row->ItemColumnFrame(cell, this), this);
        }
    }
    ColumnChanged(-1, TABLE_CHANGE_ORDER);
}

void TableListView::Archive(TableLayout& layout) {
    layout.Clear();
    for (TableColumn* column : m_displayOrder) {
        auto* entry = new TableColumnLayout;
        column->Archive(*entry);
        // The size before the insertion is the column's position on screen, which Restore later
        // hands to MoveColumn.
        entry->SetIndex(layout.Size());
        layout.Insert(entry);
    }
    layout.SetSelectColor(GColor(m_selectColor).Pack());
    layout.SetHorzGridColor(GColor(m_horzGridColor).Pack());
}

void TableListView::Restore(TableLayout& layout) {
    SortAfter([&] {
        ClearSortKeys();
        for (TableColumnLayout* entry : layout) {
            TableColumn* column = ColumnAt(entry->Name());
            if (!column)
                continue;
            column->Restore(*entry);
            // Entries come in rising position, so each move leaves the columns already placed
            // alone: A B C with a layout of C, A, B becomes C A B at the first move. Entries whose
            // name matches no column were skipped above.
            MoveColumn(column, entry->Index());
            if (column->SortMode() != TABLE_SORT_NONE)
                AddSortKey(column->Index());
        }
    });
    m_selectColor = GColor(layout.SelectColor());
    m_horzGridColor = GColor(layout.HorzGridColor());

    // The menu finds its columns by label, and the layout may have brought other labels.
    if (m_columnsMenu)
        m_columnsMenu->MakeEmpty();
    for (const auto& column : m_columns)
        AddToColumnsMenu(*column);
    ColumnsChanged();
}
