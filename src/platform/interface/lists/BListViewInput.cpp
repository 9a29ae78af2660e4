/*
 * Turns clicks and keys into changes of the selection, scrolling and invocation. A click goes
 * through `SelectByClick` and a movement key through `MoveSelection`; both end in `Select`,
 * directly or by way of `SelectFromAnchor`, or for a click in `Deselect`. The anchor and the lead
 * that `Select` leaves behind are where the next range or key press starts.
 */
#include <algorithm>

#include "platform/app/BMessage.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/controls/BScrollView.h"
#include "platform/interface/controls/ControlSupport.h"
#include "platform/interface/lists/BListView.h"
#include "platform/interface/lists/RowSequence.h"

void BListView::MessageReceived(BMessage* message) {
    if (message->what == B_SELECT_ALL && m_type == B_MULTIPLE_SELECTION_LIST)
        Select(0, CountItems() - 1);
    else
        BView::MessageReceived(message);
}

void BListView::MouseDown(BPoint where) {
    if (!IsFocus())
        MakeFocus();
    const int32 index = IndexOf(where);
    const BListItem* item = ItemAt(index);
    // In a single selection list, a click below the rows keeps the selection.
    if (!item && m_type == B_MULTIPLE_SELECTION_LIST)
        DeselectAll();
    if (!item || !item->IsEnabled())
        return;

    // Read before `SelectByClick`, which changes it.
    const bool wasSelected = item->IsSelected();
    const uint32 held = InputField(*this, "modifiers") & (B_SHIFT_KEY | B_COMMAND_KEY);
    const bool doubleClick = InputField(*this, "clicks") == 2 && held == 0;
    SelectByClick(index, held);
    if (doubleClick && Message())
        Invoke();
    else
        InitiateDrag(where, index, wasSelected);
}

void BListView::KeyDown(const char* bytes, int32 numBytes) {
    switch (bytes[0]) {
    case B_UP_ARROW:
    case B_DOWN_ARROW:
    case B_PAGE_UP:
    case B_PAGE_DOWN:
    case B_HOME:
    case B_END:
        MoveSelection(bytes[0]);
        break;
    case B_ENTER:
        if (Message() && CountSelected() > 0)
            Invoke();
        // Without the focus, the key was handed on by an editor inside the list and is used up.
        else if (IsFocus())
            BView::KeyDown(bytes, numBytes);
        break;
    default:
        BView::KeyDown(bytes, numBytes);
    }
}

// The base class goes first, as the border follows what `IsFocus` says afterwards and not the
// argument.
void BListView::MakeFocus(bool focus) {
    BView::MakeFocus(focus);
    if (auto* scrollView = dynamic_cast<BScrollView*>(Parent()))
        scrollView->SetBorderHighlighted(IsFocus());
}

// Passing the anchor as `from` makes `Select` keep it, so ranges pivot on one row: with the anchor
// at 3, going to 6 selects 3 to 6, and then going to 1 selects 1 to 3.
void BListView::SelectFromAnchor(int32 index) {
    const int32 anchor = m_anchor ? RowSequence::IndexOf(m_anchor) : CurrentSelection();
    Select(anchor < 0 ? index : anchor, index);
}

void BListView::SelectByClick(int32 index, uint32 modifiers) {
    if (m_type == B_SINGLE_SELECTION_LIST || modifiers == 0)
        Select(index);
    else if (modifiers & B_SHIFT_KEY)
        SelectFromAnchor(index);
    else if (IsItemSelected(index))
        Deselect(index);
    else
        Select(index, true);
}

void BListView::MoveSelection(char key) {
    int32 index = RowForKey(key, LeadIndex());
    // Disabled rows are passed over in the direction of the key, but upward for End, which starts
    // at the last row. If no enabled row is met, nothing changes.
    const int32 step = key == B_UP_ARROW || key == B_PAGE_UP || key == B_END ? -1 : 1;
    while (ItemAt(index) && !ItemAt(index)->IsEnabled())
        index += step;
    if (!ItemAt(index))
        return;

    ScrollToItem(index);
    if (InputField(*this, "modifiers") & B_SHIFT_KEY)
        SelectFromAnchor(index);
    else
        Select(index);
}

// In an empty list this gives -1 or 0, neither of which has a row, so the caller must check.
int32 BListView::RowForKey(char key, int32 current) const {
    const int32 last = CountItems() - 1;
    if (key == B_END)
        return last;
    if (key == B_HOME || current < 0)
        return 0;
    if (key == B_UP_ARROW)
        return std::max(current - 1, 0);
    if (key == B_DOWN_ARROW)
        return std::min(current + 1, last);
    const float page = key == B_PAGE_UP ? -Bounds().Height() : Bounds().Height();
    // With the current row's top at 200 and a view height of 100, Page Down takes the row at 300.
    // The clamp makes a page beyond either end stop at the first or last row.
    return IndexOf(BPoint(0, std::clamp(ItemFrame(current).top + page, 0.0f, ContentHeight() - 1)));
}
