/*
 * Adds hover reports and drag reordering to a list. Mouse movements become messages to the window,
 * sent only when the index differs from the last one reported. A drag runs as a polling loop
 * within `InitiateDrag`, which blocks the window's thread until the item is dropped or the drag is
 * cancelled. The list does not move the item itself: it passes the two indices to `ItemReordered`
 * and then posts the reorder command, if one is set.
 */
#include "toolkit/widgets/lists/LibListView.h"

#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/controls/BScrollBar.h"

#include <array>
#include <cstdio>

namespace {

constexpr bigtime_t kTrackingInterval = 30'000;
constexpr float kScrollZone = 10;
constexpr float kLeftMargin = 2;

/// A small box between an up and a down arrow; the mask is the image itself.
constexpr auto kDragCursor = [] {
    constexpr uint16 kRows[] = {0x0000, 0x0080, 0x01C0, 0x03E0, 0x07F0, 0x0080, 0x03E0, 0x0220,
                                0x0220, 0x0220, 0x03E0, 0x0080, 0x07F0, 0x03E0, 0x01C0, 0x0080};
    // The size is 4 header bytes and 16 rows of 2 bytes, written twice: 4 + 32 + 32 = 68. The row
    // index wraps to 0 after the image, which makes the second pass the mask.
    std::array<uchar, 68> cursor{16, 1, 8, 8};
    for (size_t i = 4, row = 0; i < cursor.size(); row = (row + 1) % std::size(kRows)) {
        cursor[i++] = static_cast<uchar>(kRows[row] >> 8);
        cursor[i++] = static_cast<uchar>(kRows[row]);
    }
    return cursor;
}();

void ShowCursor(const uchar* cursor) {
    if (be_app)
        be_app->SetCursor(cursor);
}

} // namespace

LibListView::LibListView(BRect frame, const char* name)
    : BListView(frame, name, B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL) {}

void LibListView::AllowReorder(bool allow, BScrollBar* scrollBar) {
    m_reorderAllowed = allow;
    m_scrollBar = scrollBar;
}

void LibListView::ItemReordered(int32, int32) {
    std::fputs("ItemReordered needs to be inherited\n", stderr);
}

void LibListView::KeyDown(const char* bytes, int32 numBytes) {
    if (bytes[0] != B_ESCAPE && bytes[0] != B_TAB)
        BListView::KeyDown(bytes, numBytes);
    else if (Window())
        Window()->Hide();
}

void LibListView::MouseMoved(BPoint where, uint32 transit, const BMessage*) {
    // An exit is missed while the window is inactive, which leaves an old index behind. That is
    // why entering resets it: if 4 was the last report, item 4 is reported again on return.
    if (m_hoverCommand == 0 || !Window()->IsActive())
        return;
    if (transit == B_INSIDE_VIEW)
        ReportHover(IndexOf(where));
    else if (transit == B_EXITED_VIEW)
        ReportHover(-1);
    else if (transit == B_ENTERED_VIEW)
        m_lastHovered = -1;
}

void LibListView::ReportHover(int32 index) {
    // Moving within item 3 posts nothing more; going on to item 5 posts 5.
    if (index == m_lastHovered)
        return;
    m_lastHovered = index;
    BMessage message(m_hoverCommand);
    message.AddInt32("item", index);
    Window()->PostMessage(&message);
}

bool LibListView::InitiateDrag(BPoint, int32 index, bool wasSelected) {
    // Only an item that was selected before the press can be dragged, so a first click just
    // selects.
    if (!wasSelected || !m_reorderAllowed)
        return false;
    if (!ItemAt(index))
        return true;

    BeginRectTracking(ItemFrame(index));
    ShowCursor(kDragCursor.data());
    const int32 target = TrackDrag();
    EndRectTracking();
    ShowCursor(B_HAND_CURSOR);

    // A cancelled drag gives -1, and a drop on the item's own place changes nothing.
    if (target >= 0 && target != index) {
        // The item is moved before the command is posted, so the window finds the new order.
        ItemReordered(index, target);
        if (m_reorderCommand != 0)
            Window()->PostMessage(m_reorderCommand);
    }
    return true;
}

int32 LibListView::TrackDrag() {
    // The pause stands in the loop's step, so the first look at the mouse is immediate and the
    // rest follow every 30 ms.
    for (;; snooze(kTrackingInterval)) {
        BPoint where;
        uint32 buttons = 0;
        GetMouse(&where, &buttons);
        const BRect shown = Bounds();
        // Checked before the buttons, so that letting go outside cancels too. The bounds are read
        // anew each round because scrolling shifts them.
        if (where.y <= shown.top || where.y >= shown.bottom || where.x <= kLeftMargin ||
            where.x >= shown.Width())
            return -1;
        if (buttons == 0)
            return IndexOf(where);
        ScrollNearEdge(where.y);
    }
}

void LibListView::ScrollNearEdge(float y) {
    if (!m_scrollBar)
        return;
    float step = 0;
    float largeStep = 0;
    m_scrollBar->GetSteps(&step, &largeStep);
    // Moves one small step per poll while the pointer stays near an edge. With 100 to 300 showing,
    // a y above 290 scrolls down and one below 110 scrolls up.
    if (y > Bounds().bottom - kScrollZone)
        m_scrollBar->SetValue(m_scrollBar->Value() + step);
    else if (y < Bounds().top + kScrollZone)
        m_scrollBar->SetValue(m_scrollBar->Value() - step);
}
