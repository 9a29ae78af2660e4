#include <algorithm>
#include <cmath>

#include "platform/interface/BWindow.h"
#include "platform/interface/controls/ControlSupport.h"
#include "platform/support/Clock.h"
#include "platform/support/Threads.h"
#include "toolkit/table/TableColumnLabelView.h"
#include "toolkit/table/TableDragProxy.h"
#include "toolkit/table/TableListItemList.h"
#include "toolkit/table/TableListView.h"

namespace {

constexpr bigtime_t kPollInterval = 20'000;
/// A press that rests this long is a click.
constexpr bigtime_t kDragPatience = 900'000;
constexpr float kDragSlack = 4;

bool IsHeld(const BView& view, uint32 modifier) {
    return (InputField(view, "modifiers") & modifier) != 0;
}

/// False once the buttons are up.
bool PollMouse(BView& view, BPoint& where) {
    uint32 buttons = 0;
    view.GetMouse(&where, &buttons, true);
    return buttons != 0;
}

} // namespace

void TableListView::KeyDown(const char* bytes, int32 numBytes) {
    switch (bytes[0]) {
    case B_ENTER:
        if (EnterTakenByRow())
            return;
        break;
    case B_TAB:
        if (IsHeld(*this, B_COMMAND_KEY))
            return LeaveByTab();
        TabToNextCell();
        break;
    case B_ESCAPE:
        // Ending the edit is all that this Escape does; another one goes on to the window.
        if (ClearCurrentEdit(true) >= 0)
            return;
        break;
    case B_INSERT: {
        BMessage message(MSG_TABLE_INSERT);
        message.AddString("name", Name());
        Post(message);
        break;
    }
    case B_DELETE:
        DeleteSelectedRow();
        break;
    case 'A':
    case 'a':
        if (IsHeld(*this, B_COMMAND_KEY))
            SelectAll();
        else if (EditByTyping(bytes, numBytes))
            return;
        break;
    default:
        if (EditByTyping(bytes, numBytes))
            return;
        break;
    }
    BListView::KeyDown(bytes, numBytes);
}

// A table of one selection is a form, and a character typed in it goes into the first cell that
// can be edited, of the selected row or else the first row that has one. Among many selected
// records a stray key would change one unseen, so there typing does nothing.
bool TableListView::EditByTyping(const char* bytes, int32 numBytes) {
    const auto first = static_cast<uint8>(bytes[0]);
    if (first < B_SPACE || first == B_DELETE || m_editColumn || !IsFocus() ||
        ListType() != B_SINGLE_SELECTION_LIST || IsHeld(*this, B_COMMAND_KEY))
        return false;
    if (CountSelected() == 0) {
        for (int32 index = 0; TableListItem* row = ItemAt(index); ++index) {
            if (row->IsSelectable() && row->IsEditable()) {
                Select(index);
                ScrollToSelection();
                break;
            }
        }
    }
    int32 position = -1;
    if (TableListItem* row = GetSelectedAtOccurance(0))
        EditNextCell(position, row);
    if (!m_editColumn)
        return false;
    m_editColumn->EditView()->KeyDown(bytes, numBytes);
    return true;
}

// Enter on a selected row of a table that does not invoke is meant for that row, so it stays here
// even when the row has no cell to edit.
bool TableListView::EnterTakenByRow() {
    const bool forEditing = !m_editColumn && CountSelected() > 0 && !InvocationMessage();
    return EditFirstCell() || forEditing;
}

bool TableListView::EditFirstCell() {
    if (m_editColumn || (InvocationMessage() && !IsHeld(*this, B_SHIFT_KEY)))
        return false;
    int32 position = -1;
    EditNextCell(position, GetSelectedAtOccurance(0));
    return m_editColumn != nullptr;
}

// Tab stays among the cells of a row, so Control+Tab is the way on to the next view.
void TableListView::LeaveByTab() {
    ClearCurrentEdit(true);
    MakeFocus(true);
    Window()->MoveFocusOn(IsHeld(*this, B_SHIFT_KEY));
}

void TableListView::TabToNextCell() {
    int32 position = DisplayPosition(m_editColumn);
    EditNextCell(position, m_editRow ? m_editRow : GetSelectedAtOccurance(0));
}

void TableListView::DeleteSelectedRow() {
    const int32 index = CurrentSelection();
    BMessage report(MSG_TABLE_ROW_REMOVED);
    report.AddInt32("uid", CurrentSelectionUid());
    if (!m_allowDeleteKey || !DeleteItem(ItemAt(index)))
        return;
    if (m_notify)
        Post(report);
    Select(std::min(index, CountItems() - 1));
}

void TableListView::MouseDown(BPoint where) {
    ClearCurrentEdit(true);
    const int32 index = IndexOf(where);
    TableListItem* row = ItemAt(index);
    const uint32 buttons = InputField(*this, "buttons");

    if (buttons == B_SECONDARY_MOUSE_BUTTON || buttons == B_TERTIARY_MOUSE_BUTTON) {
        if (row)
            Select(index);
        ProcessPopupMenu(where);
    } else if (!row) {
        BListView::MouseDown(where);
    } else if (row->IsSuperItem() && row->ItemColumnFrame(m_expanderColumn, this).Contains(where)) {
        row->IsExpanded() ? Collapse(row) : Expand(row);
    } else if (m_draggingFlags == 0 || !TrackDrag(where, index) || CountSelected() == 0) {
        Click(where, row);
    }
}

void TableListView::Click(BPoint where, TableListItem* row) {
    const bool invokes =
        InputField(*this, "clicks") >= 2 && InvocationMessage() && !IsHeld(*this, B_SHIFT_KEY);
    const bool edits = !invokes && row->IsSelected();
    BListView::MouseDown(where);
    int32 position = 0;
    if (edits)
        EditCell(m_header->Find(where, position), row, true);
}

bool TableListView::TrackDrag(BPoint start, int32 index) {
    if (!WaitForDrag(start, *ItemAt(index)))
        return false;
    const bool hadSelection = CountSelected() > 0;
    const int32 selectedUid = CurrentSelectionUid();
    BRect outline = ItemFrame(index);
    outline.left = Bounds().left;
    Select(index, IsHeld(*this, B_SHIFT_KEY));

    if (m_draggingFlags & TABLE_DRAG_OUT)
        DragRowsOut(outline);
    else
        BeginRectTracking(outline, B_TRACK_WHOLE_RECT);
    // A drag out goes on by itself, and leaves the window free to show where it may be dropped.
    if (m_draggingFlags & TABLE_DRAG_REORDER) {
        TrackReordering(index);
        EndRectTracking();
        if (m_notify)
            Post(MSG_TABLE_REORDERED);
        if (hadSelection)
            SelectByUid(selectedUid);
    }
    return true;
}

bool TableListView::WaitForDrag(BPoint start, const TableListItem& row) {
    const bigtime_t deadline = system_time() + kDragPatience;
    const bool sideways = m_draggingFlags & TABLE_DRAG_OUT;
    for (BPoint where; row.IsEditable() && PollMouse(*this, where); snooze(kPollInterval)) {
        if (std::abs(where.y - start.y) > kDragSlack ||
            (sideways && std::abs(where.x - start.x) > kDragSlack))
            return true;
        if (system_time() > deadline)
            break;
    }
    return false;
}

void TableListView::DragRowsOut(BRect outline) {
    if (!m_dragProxy)
        return;
    const int32 count = CountSelected();
    outline.top = std::max(ItemFrame(CurrentSelection()).top, Bounds().top);
    if (count > 1)
        outline.bottom = std::min(ItemFrame(CurrentSelection(count - 1)).bottom, Bounds().bottom);

    TableListItemList rows;
    for (int32 nth = 0; nth < count; ++nth)
        rows.Insert(GetSelectedAtOccurance(nth));
    const std::unique_ptr<BMessage> message(m_dragProxy->DragContents(rows));
    rows.UnLinkAll();
    if (message)
        DragMessage(message.get(), outline);
}

void TableListView::TrackReordering(int32 index) {
    for (BPoint where; PollMouse(*this, where) && Bounds().Contains(where); snooze(kPollInterval)) {
        if (const int32 target = IndexOf(where); MoveRow(index, target))
            index = target;
    }
}
