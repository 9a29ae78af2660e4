/*
 * Groups columns that move as one and carries a dragged group past its neighbours.
 * UpdateDragGroups splits the display order, SetSnapMinMax picks the clicked column's group and
 * its swap points, and DragTo compares the pointer with these and calls ShiftDragGroup to reorder.
 * The groups hold copied positions and coordinates, so they go stale when the columns' order,
 * widths or visibility change.
 */
#include <algorithm>
#include <utility>

#include "toolkit/table/TableColumnLabelView.h"
#include "toolkit/table/TableListView.h"

void TableColumnLabelView::UpdateDragGroups() {
    m_groups.clear();
    bool tied = false;
    for (int32 position = 0; const TableColumn* column = ColumnAt(position); ++position) {
        // A flag on the columns at 0 and 1 of four gives the groups 0 to 2 and 3 to 3.
        if (!tied)
            m_groups.push_back({.first = position});
        DragGroup& group = m_groups.back();
        group.last = position;
        group.anyFlags |= column->Flags();
        group.allFlags &= column->Flags();
        // Hidden members count for positions and flags but not for the extent.
        if (column->IsShown()) {
            if (!std::exchange(group.shown, true))
                group.left = column->Begin();
            group.right = column->End();
        }
        tied = column->HasFlag(TABLE_COLUMN_DRAGS_WITH_NEXT);
    }
}

void TableColumnLabelView::SetSnapMinMax() {
    const int32 position = m_table->DisplayPosition(m_clicked);
    m_draggedGroup = 0;
    // Ends only if the groups cover the clicked column's position, so they must match the current
    // display order.
    while (m_groups[m_draggedGroup].last < position)
        ++m_draggedGroup;
    const DragGroup& dragged = m_groups[m_draggedGroup];
    const float width = dragged.right - dragged.left;

    const auto nearestShown = [this](int32 step) {
        for (int32 at = m_draggedGroup + step; at >= 0 && at < std::ssize(m_groups); at += step) {
            if (m_groups[at].shown)
                return at;
        }
        return -1;
    };
    // A group with a kept-left column can be passed from the right only by a group whose members
    // all are kept left; kept-right mirrors this.
    const auto maySwap = [](const DragGroup& left, const DragGroup& right) {
        return !(left.anyFlags & ~right.allFlags & TABLE_COLUMN_KEPT_LEFT) &&
               !(right.anyFlags & ~left.allFlags & TABLE_COLUMN_KEPT_RIGHT);
    };

    m_leftNeighbour = m_rightNeighbour = std::nullopt;
    // A group 50 wide with a neighbour from 100 to 220 swaps below 150. It then covers 100 to 150,
    // so the pointer is inside it and does not swap it back.
    if (const int32 at = nearestShown(-1); at >= 0 && maySwap(m_groups[at], dragged))
        m_leftNeighbour = {at, std::min(m_groups[at].left + width, m_groups[at].right)};
    if (const int32 at = nearestShown(1); at >= 0 && maySwap(dragged, m_groups[at]))
        m_rightNeighbour = {at, std::max(m_groups[at].right - width, m_groups[at].left)};
}

void TableColumnLabelView::DragTo(float x) {
    // One way at a time: a group that is tied to a next column it lacks could swap for ever.
    while (m_clicked && m_leftNeighbour && x < m_leftNeighbour->snap)
        ShiftDragGroup(m_leftNeighbour->group);
    // ShiftDragGroup inserts in front of a group, so passing the right neighbour means naming the
    // one after it.
    while (m_clicked && m_rightNeighbour && x > m_rightNeighbour->snap)
        ShiftDragGroup(m_rightNeighbour->group + 1);
    if (!m_clicked)
        return;

    const DragGroup& dragged = m_groups[m_draggedGroup];
    float left = x - m_grabOffset;
    // With no neighbour to swap with on that side, the outline stays at the group's own place.
    if (left < dragged.left ? !m_leftNeighbour : !m_rightNeighbour)
        left = dragged.left;
    InvalidateDragRect();
    m_dragOutline = {left, Bounds().top, left + dragged.right - dragged.left, Bounds().bottom};
    InvalidateDragRect();
}

/// Moves the dragged group in front of the group at `position`, or with their count to the end.
void TableColumnLabelView::ShiftDragGroup(int32 position) {
    const DragGroup dragged = m_groups[m_draggedGroup];
    // With single-column groups 0 1 2 3 and 2 dragged, position 0 gives 2 0 1 3 and position 4
    // gives 0 1 3 2.
    const auto columns = m_table->m_displayOrder.begin();
    const auto first = columns + dragged.first;
    const auto end = columns + dragged.last + 1;
    if (position < m_draggedGroup)
        std::rotate(columns + m_groups[position].first, first, end);
    else
        std::rotate(first, end, columns + m_groups[position - 1].last + 1);

    // The order matters: the groups read the columns' coordinates, the snaps read the groups, and
    // the table is told last, when the header is consistent again.
    m_table->UpdateColumnSizesDataRectSizeScrollBars(true);
    UpdateDragGroups();
    SetSnapMinMax();
    m_table->InvalidateSpan(Bounds().left, Bounds().right);
    m_table->DisplayOrderChanged(m_table->DisplayOrder().data());
}

void TableColumnLabelView::InvalidateDragRect() {
    if (m_dragOutline.IsValid())
        Invalidate(m_dragOutline);
}

// A column that may not be hidden stays in the Dragging gesture, so it can still be reordered from
// outside the header.
void TableColumnLabelView::BeginDragOut() {
    if (m_clicked->HasFlag(TABLE_COLUMN_NOT_HIDEABLE))
        return;
    m_gesture = Gesture::DraggingOut;
    BeginRectTracking(m_dragOutline, B_TRACK_WHOLE_RECT);
    InvalidateDragRect();
}
