/*
 * Changes and reports the selection, which is kept as marks on the rows of `m_rows`. `Select`,
 * `Deselect` and `DeselectAll` change rows through `SetRowSelected`, which tells whether anything
 * changed, and then call `AnnounceSelection` at most once for the whole operation.
 */
#include <algorithm>

#include "platform/app/BMessage.h"
#include "platform/interface/controls/ControlSupport.h"
#include "platform/interface/lists/BListView.h"
#include "platform/interface/lists/RowSequence.h"

void BListView::Select(int32 index, bool extend) {
    Select(index, index, extend);
}

void BListView::Select(int32 from, int32 to, bool extend) {
    if (m_type == B_SINGLE_SELECTION_LIST)
        from = to;
    // The range is cut to the rows there are: in a list of 5, -3 to 2 becomes 0 to 2, while 7 to 7
    // becomes 7 to 4, which is empty.
    const int32 first = std::max(std::min(from, to), 0);
    const int32 last = std::min(std::max(from, to), CountItems() - 1);
    if (first > last) {
        if (!extend)
            DeselectAll();
        return;
    }

    bool changed = false;
    if (!extend || m_type == B_SINGLE_SELECTION_LIST)
        changed = DeselectOutside(first, last);
    for (int32 index = first; index <= last; ++index)
        changed |= SetRowSelected(m_rows->At(index), true);
    // The direction is kept: from 6 to 3 selects 3 to 6 with the anchor at 6 and the lead at 3.
    // Both are set before `SelectionChanged` can ask for them.
    m_anchor = m_rows->At(std::clamp(from, first, last));
    m_lead = m_rows->At(std::clamp(to, first, last));
    if (changed)
        AnnounceSelection();
}

void BListView::Deselect(int32 index) {
    ListRow* row = m_rows->At(index);
    if (row && SetRowSelected(row, false))
        AnnounceSelection();
}

void BListView::DeselectAll() {
    m_anchor = m_lead = nullptr;
    // No row has the index -1, so none is spared.
    if (DeselectOutside(-1, -1))
        AnnounceSelection();
}

int32 BListView::CurrentSelection(int32 nth) const {
    return RowSequence::IndexOf(m_rows->Marked(nth));
}

int32 BListView::CountSelected() const {
    return m_rows->Totals().marks;
}

bool BListView::IsItemSelected(int32 index) const {
    const ListRow* row = m_rows->At(index);
    return row && row->marked;
}

void BListView::ScrollToSelection() {
    ScrollToItem(CurrentSelection());
}

void BListView::SetListType(list_view_type type) {
    m_type = type;
    if (type == B_SINGLE_SELECTION_LIST && CountSelected() > 1)
        Select(CurrentSelection());
}

void BListView::SetSelectionMessage(BMessage* message) {
    // Resetting to the pointer already held would delete the message and keep its address.
    if (message != m_selectionMessage.get())
        m_selectionMessage.reset(message);
}

status_t BListView::Invoke(BMessage* message) {
    if (!message)
        message = Message();
    if (!message)
        return B_BAD_VALUE;
    // A copy, so that the list's own message does not gain another index each time.
    BMessage report(*message);
    report.AddInt32("index", CurrentSelection());
    return PostReport(*this, *this, report);
}

int32 BListView::LeadIndex() const {
    return m_lead ? RowSequence::IndexOf(m_lead) : CurrentSelection();
}

bool BListView::SetRowSelected(ListRow* row, bool selected) {
    if (row->marked == selected)
        return false;
    if (row->item) {
        row->item->SetSelected(selected);
    } else {
        // A row without an item has to be marked here, and `Changed` brings the totals that
        // `Marked` and `CountSelected` use up to date.
        row->marked = selected;
        RowSequence::Changed(row);
    }
    if (const BRect frame = RowFrame(row); frame.Intersects(Bounds()))
        Invalidate(frame);
    return true;
}

bool BListView::DeselectOutside(int32 from, int32 to) {
    bool changed = false;
    int32 kept = 0;
    while (ListRow* row = m_rows->Marked(kept)) {
        const int32 index = RowSequence::IndexOf(row);
        // A row that is deselected drops out of the marked ones, so the same `kept` then names the
        // next; only a spared row moves it on.
        if (index >= from && index <= to)
            ++kept;
        else
            changed |= SetRowSelected(row, false);
    }
    return changed;
}

void BListView::AnnounceSelection() {
    SelectionChanged();
    if (m_selectionMessage)
        Invoke(m_selectionMessage.get());
}
