/*
 * Draws the header of a table and finds the column under a point. It keeps no list of columns:
 * `ColumnAt` reads the table's display order, and its null ends the loops. `Draw` walks the shown
 * columns and tells each whether it joins its neighbours; the bevel is drawn here and the label by
 * the column itself. The current gesture adds a coloured edge or the drag outline.
 */
#include "toolkit/table/TableColumnLabelView.h"

#include <cmath>

#include "platform/interface/Theme.h"
#include "toolkit/Colors.h"
#include "toolkit/shell/LibWatchMouse.h"
#include "toolkit/table/TableListView.h"

namespace {

constexpr rgb_color kHighlight = {255, 255, 255};

rgb_color DarkShadow() {
    return tint_color(ui_color(B_PANEL_BACKGROUND_COLOR), B_DARKEN_3_TINT);
}

rgb_color LightShadow() {
    return tint_color(ui_color(B_PANEL_BACKGROUND_COLOR), B_DARKEN_1_TINT);
}

} // namespace

TableColumnLabelView::TableColumnLabelView(BRect frame, TableListView* table, const BFont* font)
    : BView(frame, nullptr, B_FOLLOW_LEFT_RIGHT | B_FOLLOW_TOP, B_WILL_DRAW | B_FRAME_EVENTS),
      m_table(table), m_watcher(std::make_unique<LibWatchMouse>(B_MOUSE_UP)) {
    SetFont(font);
    SetViewColor(ui_color(B_PANEL_BACKGROUND_COLOR));
    SetLowColor(ViewColor());
    SetHighColor(Q_BLACK_COLOR);
    font_height height;
    font->GetHeight(&height);
    m_baseline = std::ceil(height.ascent);
}

TableColumnLabelView::~TableColumnLabelView() = default;

TableColumn* TableColumnLabelView::Find(const BPoint& point, int32& position) const {
    for (int32 next = 0; TableColumn* column = ColumnAt(next); ++next) {
        // `End` is the last pixel, so a column from 0 to 49 also takes x = 49.6. `position` is set
        // only on a hit.
        if (column->IsShown() && point.x >= column->Begin() && point.x < column->End() + 1) {
            position = next;
            return column;
        }
    }
    return nullptr;
}

TableColumn* TableColumnLabelView::ColumnAt(int32 position) const {
    const std::vector<TableColumn*>& columns = m_table->DisplayColumns();
    return position >= 0 && position < std::ssize(columns) ? columns[position] : nullptr;
}

void TableColumnLabelView::InvalidateColumn(const TableColumn& column) {
    Invalidate(BRect(column.Begin(), Bounds().top, column.End(), Bounds().bottom));
}

void TableColumnLabelView::Draw(BRect updateRect) {
    bool joinedLeft = false;
    // With no column shown, the filler then starts at 0.
    float end = -1;
    for (int32 position = 0; TableColumn* column = ColumnAt(position); ++position) {
        if (!column->IsShown())
            continue;
        const bool joinedRight = IsJoinedToNext(position);
        end = column->End();
        if (end >= updateRect.left && column->Begin() <= updateRect.right)
            DrawLabelCell(*column, joinedLeft, joinedRight);
        // Carried on from columns outside the update rect too, since the next one's left edge
        // depends on it.
        joinedLeft = joinedRight;
    }
    if (end < updateRect.right)
        DrawFiller(end + 1);
    if (m_gesture == Gesture::Dragging) {
        SetHighColor(ui_color(B_KEYBOARD_NAVIGATION_COLOR));
        StrokeRect(m_dragOutline);
    }
}

// Looks past hidden columns, each of which must be joined as well. If A is joined and B hidden, A
// joins C only when B has the flag. The position must be valid.
bool TableColumnLabelView::IsJoinedToNext(int32 position) const {
    while (ColumnAt(position)->HasFlag(TABLE_COLUMN_JOINED) && ColumnAt(++position)) {
        if (ColumnAt(position)->IsShown())
            return true;
    }
    return false;
}

void TableColumnLabelView::DrawLabelCell(TableColumn& column, bool joinedLeft, bool joinedRight) {
    const BRect cell(column.Begin(), Bounds().top, column.End(), Bounds().bottom);
    DrawBevel(cell, !joinedLeft, !joinedRight);
    const bool resizing = m_gesture == Gesture::Resizing && &column == m_clicked;
    if (resizing)
        AddLine(cell.RightTop(), cell.RightBottom(), ui_color(B_KEYBOARD_NAVIGATION_COLOR));

    // Restores the clipping at the end of the scope, so the next column is not confined to this
    // label.
    const SavedGraphicsState saved(this);
    const BRegion label(cell.InsetByCopy(2, 1));
    ConstrainClippingRegion(&label);
    const bool sorted =
        m_table->IsSortKey(&column) && column.SortMode() != TABLE_SORT_NONE && !resizing;
    column.DrawColumnHeader(this, cell.InsetByCopy(2, 2), sorted, m_baseline);
}

void TableColumnLabelView::DrawFiller(float left) {
    DrawBevel(BRect(left, Bounds().top, Bounds().right, Bounds().bottom), true, false);
}

void TableColumnLabelView::DrawBevel(BRect cell, bool leftEdge, bool rightEdge) {
    BRect inner = cell.InsetByCopy(0, 1);
    // A bool counts as 0 or 1, so the inner lines stop one pixel short of a separator.
    inner.right -= rightEdge;

    // Six is the most that is added; each missing edge saves one line.
    BeginLineArray(6);
    AddLine(cell.LeftTop(), cell.RightTop(), DarkShadow());
    AddLine(cell.LeftBottom(), cell.RightBottom(), DarkShadow());
    AddLine(inner.LeftBottom(), inner.RightBottom(), LightShadow());
    if (rightEdge)
        AddLine(cell.RightTop(), cell.RightBottom(), DarkShadow());
    if (leftEdge)
        AddLine(inner.LeftTop(), inner.LeftBottom(), kHighlight);
    AddLine(inner.LeftTop(), inner.RightTop(), kHighlight);
    EndLineArray();
}
