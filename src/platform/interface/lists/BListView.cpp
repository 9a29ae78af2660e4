/*
 * Shows items as stacked rows of varying height, with selection and scrolling. Positions come from
 * `m_rows`, which maps between index, pixel height and item, so no item stores its own place.
 * Public calls to add or remove end in `InsertRows`, `RemoveRows` or `ClearRows`; after a change
 * `RowsChangedFrom` updates the scroll bar and repaints from the first row affected. The list
 * doesn't own its items, and a row whose item was deleted remains, blank, until it is removed.
 * `m_anchor` and `m_lead` point at rows, so they are reset when those rows go or the order
 * changes.
 */
#include "platform/interface/lists/BListView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/app/BMessage.h"
#include "platform/interface/controls/BScrollBar.h"
#include "platform/interface/lists/RowSequence.h"
#include "platform/support/BList.h"

namespace {

std::vector<BListItem*> ItemsOf(const BList& items) {
    std::vector<BListItem*> run(items.CountItems());
    for (int32 offset = 0; offset < items.CountItems(); ++offset)
        run[offset] = static_cast<BListItem*>(items.ItemAt(offset));
    return run;
}

} // namespace

BListView::BListView(BRect frame, const char* name, list_view_type type, uint32 resizingMode,
                     uint32 flags)
    : BView(frame, name, resizingMode, flags | B_WILL_DRAW | B_FRAME_EVENTS),
      m_rows(std::make_unique<RowSequence>(&BListItem::m_shownRow)), m_type(type) {}

BListView::~BListView() = default;

bool BListView::AddItem(BListItem* item) {
    return InsertRow(item, CountItems());
}

bool BListView::AddItem(BListItem* item, int32 index) {
    return InsertRow(item, index);
}

bool BListView::AddList(BList* items) {
    return InsertRows(items, CountItems());
}

bool BListView::AddList(BList* items, int32 index) {
    return InsertRows(items, index);
}

bool BListView::RemoveItem(BListItem* item) {
    return RemoveRows(IndexOf(item), 1);
}

BListItem* BListView::RemoveItem(int32 index) {
    // Fetched before the removal, after which the index belongs to the following row.
    BListItem* item = ItemAt(index);
    RemoveRows(index, 1);
    return item;
}

bool BListView::RemoveItems(int32 index, int32 count) {
    return RemoveRows(index, count);
}

void BListView::MakeEmpty() {
    // Deselection needs the rows, so it comes before they are cleared. The notice comes last, when
    // the list is already empty.
    const bool deselected = DeselectOutside(-1, -1);
    ClearRows();
    RowsChangedFrom(0);
    if (deselected)
        SelectionChanged();
}

int32 BListView::CountItems() const {
    return m_rows->Totals().rows;
}

BListItem* BListView::ItemAt(int32 index) const {
    const ListRow* row = m_rows->At(index);
    return row ? row->item : nullptr;
}

int32 BListView::IndexOf(const BListItem* item) const {
    return RowSequence::IndexOf(m_rows->Find(item));
}

int32 BListView::IndexOf(BPoint point) const {
    // Rounded down rather than cut off, so that a point at -0.5 becomes -1, above the list, and
    // not 0, the first row.
    return RowSequence::IndexOf(m_rows->AtHeight(static_cast<int32>(std::floor(point.y))));
}

BRect BListView::ItemFrame(int32 index) const {
    const ListRow* row = m_rows->At(index);
    return row ? RowFrame(row) : BRect();
}

float BListView::ContentHeight() const {
    return static_cast<float>(m_rows->Totals().height);
}

void BListView::InvalidateItem(int32 index) {
    if (const ListRow* row = m_rows->At(index))
        Invalidate(RowFrame(row));
}

// `to` is the index that the item has afterwards: moving 0 to 2 turns A B C into B C A.
bool BListView::MoveItem(int32 from, int32 to) {
    BListItem* item = ItemAt(from);
    if (!item || to < 0 || to >= CountItems())
        return false;
    m_anchor = m_lead = nullptr;
    m_rows->Remove(item->m_shownRow);
    m_rows->Insert(to, item);
    // The item now has a new row, which must be given its height and selection mark.
    item->UpdateRow();
    // The union of both frames also covers the rows between them, which have shifted.
    Invalidate(ItemFrame(from) | ItemFrame(to));
    return true;
}

void BListView::SortItems(int (*compare)(BListItem**, BListItem**)) {
    SortItems([compare](BListItem* a, BListItem* b) { return compare(&a, &b) < 0; });
}

// Items that compare equal keep their order. The items are sorted in a copy, and the rows are then
// rearranged in one step.
void BListView::SortItems(const std::function<bool(BListItem*, BListItem*)>& less) {
    std::vector<BListItem*> items(CountItems());
    for (int32 index = 0; index < CountItems(); ++index)
        items[index] = ItemAt(index);
    std::stable_sort(items.begin(), items.end(), less);
    ReorderItems(items.data(), CountItems());
}

bool BListView::ReorderItems(BListItem* const* items, int32 count) {
    if (!m_rows->Reorder(items, count))
        return false;
    m_anchor = m_lead = nullptr;
    Invalidate();
    return true;
}

void BListView::TargetedByScrollView(BScrollView*) {
    UpdateScrollBar();
}

void BListView::Draw(BRect updateRect) {
    const ListRow* row = m_rows->AtHeight(static_cast<int32>(std::max(updateRect.top, 0.0f)));
    m_drawing = true;
    for (; row; row = RowSequence::Next(row)) {
        const BRect frame = RowFrame(row);
        if (frame.top > updateRect.bottom)
            break;
        // The row of a deleted item still takes up its height but has nothing to draw.
        if (!row->item)
            continue;
        // Colours or a font that an item sets while it draws must not carry over to the next row.
        PushState();
        DrawItem(row->item, frame, true);
        PopState();
    }
    m_drawing = false;
}

void BListView::FrameResized(float, float) {
    UpdateScrollBar();
    Invalidate();
}

void BListView::SetFont(const BFont* font, uint32 mask) {
    const BFont before = Font();
    BView::SetFont(font, mask);
    // An item may change the font while it draws, which must not measure the whole list again.
    if (!m_drawing && Font() != before)
        MeasureItems();
}

void BListView::DrawItem(BListItem* item, BRect frame, bool complete) {
    item->DrawItem(this, frame, complete);
}

void BListView::ScrollToItem(int32 index) {
    const BRect frame = ItemFrame(index);
    const BRect bounds = Bounds();
    if (!frame.IsValid())
        return;
    if (frame.top < bounds.top) {
        ScrollTo(bounds.left, frame.top);
        return;
    }
    if (frame.bottom <= bounds.bottom)
        return;
    // Scrolls down just far enough to show the row's bottom. With rows of 20 pixels and a view 50
    // high, row 3 spans 60 to 79, so the top would be 30. That cuts row 1, so the top moves on to
    // row 2, at 40.
    float top = frame.bottom - bounds.Height();
    // The row that would be cut at the top is left out, unless the list ends there.
    const int32 first = IndexOf(BPoint(bounds.left, top));
    const BRect cut = ItemFrame(first);
    const BRect next = ItemFrame(first + 1);
    if (cut.IsValid() && cut.top < top && next.IsValid() &&
        next.top + bounds.Height() < ContentHeight())
        top = next.top;
    // For a row taller than the view, its own top wins, so that its beginning is shown.
    ScrollTo(bounds.left, std::min(frame.top, top));
}

bool BListView::InsertRow(BListItem* item, int32 index) {
    BList items;
    items.AddItem(item);
    return InsertRows(&items, index);
}

void BListView::PrepareList(BList* items) {
    const BFont font = Font();
    // Rows made ahead were measured for one font and width. If either has changed, their heights
    // may be wrong, so they are discarded; `InsertRows` checks the same before it uses them.
    if (m_rows->HasAhead() && (font != m_preparedFont || Bounds().Width() != m_preparedWidth))
        m_rows->ForgetAhead();
    m_preparedFont = font;
    m_preparedWidth = Bounds().Width();
    m_rows->MakeAhead(ItemsOf(*items), [&](BListItem* item) {
        item->Update(this, &font);
        item->UpdateRow();
    });
}

void BListView::ForgetPreparedList() {
    m_rows->ForgetAhead();
}

bool BListView::InsertRows(BList* items, int32 index) {
    if (index < 0 || index > CountItems())
        return false;
    const BFont font = Font();
    if (m_rows->HasAhead() && (font != m_preparedFont || Bounds().Width() != m_preparedWidth))
        m_rows->ForgetAhead();
    // Each item is measured and then `UpdateRow` is called in any case, because an item may have
    // been selected before it was added, and an override of `Update` need not set the height.
    const int32 added = m_rows->Insert(index, ItemsOf(*items), [&](BListItem* item) {
        item->Update(this, &font);
        item->UpdateRow();
    });
    if (added > 0)
        RowsChangedFrom(RowSequence::Before(m_rows->At(index)).height);
    // False if some items were not taken, though the others are then in the list. An empty `items`
    // counts as success.
    return added == items->CountItems();
}

// A count that runs past the end is cut short: with 10 rows, index 8 and count 5 remove two and
// return true.
bool BListView::RemoveRows(int32 index, int32 count) {
    if (index < 0 || index >= CountItems() || count < 0)
        return false;
    // Read before the loop, while the first row to be removed still exists.
    const int32 top = RowSequence::Before(m_rows->At(index)).height;
    bool deselected = false;
    // The index stays put, since the next row moves up into it after each removal.
    for (; count > 0 && index < CountItems(); --count) {
        ListRow* row = m_rows->At(index);
        deselected |= SetRowSelected(row, false);
        if (row == m_anchor || row == m_lead)
            m_anchor = m_lead = nullptr;
        m_rows->Remove(row);
    }
    RowsChangedFrom(top);
    // Announced once for the whole run, when the rows are already gone.
    if (deselected)
        AnnounceSelection();
    return true;
}

void BListView::ClearRows() {
    m_anchor = m_lead = nullptr;
    m_rows->Clear();
}

void BListView::RowsChangedFrom(int32 top) {
    // This may scroll the view, so the bounds are read only afterwards.
    UpdateScrollBar();
    BRect stale = Bounds();
    stale.top = std::max(stale.top, static_cast<float>(top));
    // The rectangle is invalid when the change lies below the visible part, and then nothing needs
    // repainting.
    if (stale.IsValid())
        Invalidate(stale);
}

void BListView::MeasureItems() {
    const BFont font = Font();
    for (const ListRow* row = m_rows->At(0); row; row = RowSequence::Next(row)) {
        if (row->item)
            row->item->Update(this, &font);
    }
    RowsChangedFrom(0);
}

void BListView::UpdateScrollBar() {
    const BRect bounds = Bounds();
    // Both edge pixels count, so bounds from 0 to 49 show 50. With 10 rows and 200 pixels of
    // content, 150 are hidden, the proportion is 0.25, a step is 20 and a page is 30.
    const float visible = bounds.Height() + 1;
    const float hidden = std::max(ContentHeight() - visible, 0.0f);
    if (BScrollBar* bar = ScrollBar(B_VERTICAL)) {
        bar->SetRange(0, hidden);
        bar->SetProportion(hidden > 0 ? visible / ContentHeight() : 1);
        // The average row height divides by the number of rows, which must not be zero.
        if (!IsEmpty()) {
            const float step = std::round(ContentHeight() / static_cast<float>(CountItems()));
            bar->SuggestSteps(step, std::max(step, visible - step));
        }
    } else if (bounds.top > hidden) {
        // With no scroll bar to limit the position, a list that has shrunk is scrolled back here
        // so that it doesn't show empty space past its end.
        ScrollTo(bounds.left, hidden);
    }
}

BRect BListView::RowFrame(const ListRow* row) const {
    const int32 top = RowSequence::Before(row).height;
    // The bottom edge belongs to the row, hence the 1 taken off: a share of 20 at 60 spans 60 to
    // 79, and the next row starts at 80.
    return {0, static_cast<float>(top), Bounds().right,
            static_cast<float>(top + RowSequence::OwnShare(row).height - 1)};
}
