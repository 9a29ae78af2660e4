/*
 * Turns mouse input on a table's header into sorting, resizing, reordering, hiding and a popup
 * menu. MouseDown picks the column and the gesture; movement reaches Follow from MouseMoved, from
 * MouseUp and, through Track, from the watcher's reports. A release arrives by MouseUp or Track,
 * and whichever comes first calls Release. That clears m_clicked, so the later one does nothing.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/controls/ControlSupport.h"
#include "platform/interface/menus/BMenuItem.h"
#include "platform/interface/menus/BPopUpMenu.h"
#include "toolkit/shell/LibWatchMouse.h"
#include "toolkit/table/TableColumnLabelView.h"
#include "toolkit/table/TableListView.h"

namespace {

/// How far from a column's ends a press takes the edge, and how far it may stray as a click.
constexpr float kSlack = 2;

// clang-format off
/// Size, depth and hot spot, then the image and the same again as its mask.
constexpr uchar kResizeCursor[68] = {
    16, 1, 7, 7,
    0x00, 0x00, 0x02, 0x40, 0x02, 0x40, 0x02, 0x40, 0x12, 0x48, 0x32, 0x4c, 0x72, 0x4e, 0xfe, 0x7f,
    0x72, 0x4e, 0x32, 0x4c, 0x12, 0x48, 0x02, 0x40, 0x02, 0x40, 0x02, 0x40, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x02, 0x40, 0x02, 0x40, 0x02, 0x40, 0x12, 0x48, 0x32, 0x4c, 0x72, 0x4e, 0xfe, 0x7f,
    0x72, 0x4e, 0x32, 0x4c, 0x12, 0x48, 0x02, 0x40, 0x02, 0x40, 0x02, 0x40, 0x00, 0x00, 0x00, 0x00,
};
// clang-format on

} // namespace

void TableColumnLabelView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_WATCH_MOUSE_DOWN:
    case MSG_WATCH_MOUSE_MOVED:
    case MSG_WATCH_MOUSE_UP:
        Track(*message);
        break;
    case MSG_THREAD_COMPLETE:
        break;
    default:
        BView::MessageReceived(message);
    }
}

void TableColumnLabelView::MouseDown(BPoint where) {
    // By now a quick click may be over, so it is the message that knows which button it was.
    if (InputField(*this, "buttons") != B_PRIMARY_MOUSE_BUTTON) {
        // A press with another button held besides the primary one lands here too. The running
        // gesture is dropped before the menu opens, so the two never overlap.
        SetColumnClicked(nullptr);
        ProcessPopupMenu(where);
        return;
    }
    const bool onEdge = IsOnEdge(where);
    // On an edge that cannot be resized this is null, so the press neither sorts nor drags.
    SetColumnClicked(onEdge ? ResizableColumnAt(where) : ColumnUnder(where));
    if (!m_clicked)
        return;

    m_pressPoint = where;
    if (onEdge) {
        m_gesture = Gesture::Resizing;
        // Keeps the end from jumping to the pointer: for a column from 100 to 200 pressed at 199
        // the offset is -1, and a move to 250 sets the width to 151.
        m_grabOffset = where.x - m_clicked->End();
    } else {
        // Must come before the offset, since it sets m_draggedGroup.
        SetSnapMinMax();
        m_grabOffset = where.x - m_groups[m_draggedGroup].left;
    }
    m_watcher->Go("watch_mouse_drag", new BMessenger(this), B_NORMAL_PRIORITY, false);
}

void TableColumnLabelView::MouseUp(BPoint where) {
    // The last stretch of movement still counts. Following it can drop the column, which is why
    // m_clicked is tested only afterwards.
    Follow(where);
    if (m_clicked)
        Release(where, InputField(*this, "modifiers"));
}

void TableColumnLabelView::MouseMoved(BPoint where, uint32 transit, const BMessage*) {
    const bool inside = transit == B_INSIDE_VIEW || transit == B_ENTERED_VIEW;
    if (inside && InputField(*this, "buttons") == B_PRIMARY_MOUSE_BUTTON)
        Follow(where);
    // The cursor stays as it is during a resize, even when the pointer strays from the edge.
    if (m_gesture == Gesture::Resizing)
        return;
    ShowResizeCursor(inside && m_gesture == Gesture::None && Window()->IsActive() &&
                     ResizableColumnAt(where));
    // Follow was skipped for this event because the pointer is no longer inside, so the drag turns
    // into a drag-out here.
    if (transit == B_EXITED_VIEW && m_gesture == Gesture::Dragging)
        BeginDragOut();
}

// Tracking ends first, while m_gesture still tells that it is running. A new column starts as
// Pressed, so a caller that wants another gesture must set it after this call.
void TableColumnLabelView::SetColumnClicked(TableColumn* column) {
    if (m_gesture == Gesture::DraggingOut)
        EndRectTracking();
    if (m_clicked || column)
        Invalidate();
    m_clicked = column;
    m_gesture = column ? Gesture::Pressed : Gesture::None;
}

TableColumn* TableColumnLabelView::ColumnUnder(BPoint point) const {
    int32 position = 0;
    return Find(point, position);
}

// In a column from 100 to 200 the edges are up to 102 and from 198. A column no wider than 4 is
// all edge and cannot be pressed to sort or drag.
bool TableColumnLabelView::IsOnEdge(BPoint point) const {
    const TableColumn* column = ColumnUnder(point);
    return column && (point.x <= column->Begin() + kSlack || point.x >= column->End() - kSlack);
}

TableColumn* TableColumnLabelView::ResizableColumnAt(BPoint point) const {
    if (!IsOnEdge(point))
        return nullptr;
    TableColumn* column = ColumnUnder(point);
    // An edge at a column's start belongs to the column before it: a press at 201 in a column that
    // begins at 200 looks up 199. Where both edges overlap, the column's own end wins.
    if (point.x < column->End() - kSlack)
        column = ColumnUnder(BPoint(column->Begin() - 1, 0));
    return column && !column->HasFlag(TABLE_COLUMN_FIXED_WIDTH) ? column : nullptr;
}

void TableColumnLabelView::ShowResizeCursor(bool show) {
    // The cursor is set only when the state changes, not on each move.
    if (std::exchange(m_resizeCursor, show) != show && be_app)
        be_app->SetCursor(show ? kResizeCursor : B_HAND_CURSOR);
}

// The watcher is up to 50 ms late, so it only fills in what the view is not told itself: moves
// outside it, a second button, and a release that went elsewhere.
void TableColumnLabelView::Track(const BMessage& report) {
    // Once MouseUp has released the column, reports that are still queued stop here.
    if (!m_clicked)
        return;
    const BPoint where = report.FindPoint("where");
    const uint32 buttons = report.FindInt32("buttons");
    uint32 buttonsNow = 0;
    GetMouse(nullptr, &buttonsNow, false);
    // Otherwise the end of the last press could be taken for the end of this one.
    if (buttons != buttonsNow)
        return;
    // A second button cancels the gesture, except when the column is already being dragged out.
    // Positions inside the header are left to MouseMoved.
    if (buttons == 0)
        Release(where, report.FindInt32("modifiers"));
    else if (buttons != B_PRIMARY_MOUSE_BUTTON && m_gesture != Gesture::DraggingOut)
        SetColumnClicked(nullptr);
    else if (!Bounds().Contains(where))
        Follow(where);
}

// The tests run in sequence and read m_gesture anew, so one long move can go from Pressed through
// Dragging to DraggingOut, and a column dropped on the way stops the rest.
void TableColumnLabelView::Follow(BPoint where) {
    if (m_gesture == Gesture::Resizing)
        m_clicked->SetWidth(where.x - m_grabOffset - m_clicked->Begin());

    // Only horizontal distance counts. After a press at 100, 102 is still a click and 103 starts a
    // drag.
    if (m_gesture == Gesture::Pressed && std::abs(where.x - m_pressPoint.x) > kSlack) {
        // One member with a fixed position holds the whole group. The press is given up, so its
        // release does not sort either.
        if (m_groups[m_draggedGroup].anyFlags & TABLE_COLUMN_FIXED_POSITION)
            SetColumnClicked(nullptr);
        else
            m_gesture = Gesture::Dragging;
    }
    if (m_gesture == Gesture::Dragging)
        DragTo(where.x);
    // The pointer may have left the header before it had gone far enough to drag.
    if (m_gesture == Gesture::Dragging && !Bounds().Contains(where))
        BeginDragOut();
}

void TableColumnLabelView::Release(BPoint where, uint32 modifiers) {
    // Both are copied because SetColumnClicked clears them. It also ends the rectangle tracking
    // before the table is changed.
    TableColumn* column = m_clicked;
    const Gesture gesture = m_gesture;
    const bool inside = Bounds().Contains(where);
    SetColumnClicked(nullptr);
    ShowResizeCursor(inside && ResizableColumnAt(where));

    // Dropped outside, the column is taken out of the table; dropped back on the header, it stays.
    // Either way nothing below touches it.
    if (gesture == Gesture::DraggingOut) {
        if (!inside)
            m_table->ExtractColumn(column, true);
        return;
    }
    // Only a press that never became a drag or a resize sorts, and the focus moves only when no
    // modifier is held.
    if (gesture == Gesture::Pressed) {
        SortByClick(*column, modifiers);
        if (modifiers == 0)
            m_table->SetColumnFocus(column->Index());
    }
    m_table->ColumnChanged(column->Index(), TABLE_CHANGE_HEADER);
}

void TableColumnLabelView::SortByClick(const TableColumn& column, uint32 modifiers) {
    if (!column.HasFlag(TABLE_COLUMN_SORTABLE))
        return;
    const bool adds = modifiers & B_SHIFT_KEY;
    // With column 3 as first key and 5 as second, a plain click on 5 makes it the sort key, a
    // shift click on 5 reverses it, and a shift click on 7 adds it.
    if (adds ? m_table->IsSortKey(&column) : m_table->FirstSortKey() == &column)
        m_table->ReverseSortMode(column.Index());
    else if (adds)
        m_table->AddSortKey(column.Index());
    else
        m_table->SetSortKey(column.Index());
}

void TableColumnLabelView::ProcessPopupMenu(const BPoint& where) {
    TableColumn* column = ColumnUnder(where);
    if (!column)
        return;
    BPopUpMenu menu("popup");
    const auto add = [&](const char* label, uint32 forbiddenBy) {
        auto* item = new BMenuItem(label, nullptr);
        // Forbidden items are shown greyed rather than left out.
        item->SetEnabled(!column->HasFlag(forbiddenBy));
        menu.AddItem(item);
        return item;
    };
    const BMenuItem* hide = add("Hide", TABLE_COLUMN_NOT_HIDEABLE);
    const BMenuItem* toFront = add("Move To Front", TABLE_COLUMN_FIXED_POSITION);
    add("Move To End", TABLE_COLUMN_FIXED_POSITION);

    // Null when the menu is dismissed, which matches neither branch. The items belong to the menu,
    // so the pointers may be compared only while it exists.
    const BMenuItem* chosen = menu.Go(ConvertToScreen(where));
    if (chosen == hide) {
        m_table->ExtractColumn(column, true);
    } else if (chosen) {
        // Positions count from 0, so with five columns the end is 4.
        m_table->MoveColumn(column, chosen == toFront ? 0 : m_table->CountColumns() - 1);
        m_table->ColumnsChanged();
    }
}
