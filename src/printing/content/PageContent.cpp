/*
 * Keeps a page's grid as bar positions and its contents as items in numbered cells, and turns both
 * into pixels for drawing and for finding what lies under a point. A bar's position is a fraction
 * of the page area, scaled anew at each use. Items do hold rectangles, which are out of date after
 * a bar or cell changes until ResizeCells runs, as it does in Draw before the items are painted.
 * Finding a section relies on ascending bars with the free ones last, the order that the Verify
 * methods restore.
 */
#include "printing/content/PageContent.h"

#include "printing/content/PageNotesItem.h"
#include "toolkit/Colors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kItemInset = 3;
constexpr float kBarReach = 3;

// A free bar holds kFree or more, which is why sorting moves it behind those in use.
bool IsUsed(float bar) {
    return bar < PageGuides::kFree;
}

// Boundary n is the bar at n - 1, hence the offsets. Each end moves by at most one boundary in a
// call: with only bar 0 in use, a cell from 1 to 2 keeps its start and then ends at 3.
void ReachOverFreeBars(const PageGuides::Bars& bars, int32& from, int32& to) {
    if (from > 0 && !IsUsed(bars[from - 1]))
        --from;
    if (to < PageCell::kFarEdge && !IsUsed(bars[to - 1]))
        ++to;
}

} // namespace

PageContent::PageContent(BRect frame)
    : BView(frame, "PageContent", B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {
    SetFontSize(10);
    SetDefault();
}

void PageContent::SetDefault() {
    m_guides = {};
    m_items.Clear();
    auto* notes = new PageNotesItem;
    notes->SetCell({0, 1, 0, 1});
    // The list owns the item from here on.
    m_items.Insert(notes);
}

void PageContent::Archive(BMessage& layout) const {
    m_items.Archive(layout);
    m_guides.Archive(layout);
}

void PageContent::Restore(const BMessage& layout) {
    m_items.Restore(layout);
    m_guides.Restore(layout);
    // The restored items have not been given their rectangles yet; the redraw does that.
    Invalidate();
}

PageGuides::Bars& PageContent::Bars(orientation direction) {
    return direction == B_VERTICAL ? m_guides.vertical : m_guides.horizontal;
}

const PageGuides::Bars& PageContent::Bars(orientation direction) const {
    return direction == B_VERTICAL ? m_guides.vertical : m_guides.horizontal;
}

int32 PageContent::UsedBars(orientation direction) const {
    return static_cast<int32>(std::ranges::count_if(Bars(direction), IsUsed));
}

float PageContent::BarToScreen(int32 index, orientation direction) const {
    // With bounds from 0 to 212 the page runs from 6 to 206, so a bar at 0.5 lands on 200 * 0.5 +
    // 6 = 106.
    return (FarEdge(direction) - kMargin) * Bars(direction)[index] + kMargin;
}

float PageContent::VertBarToScreen(int32 index) const {
    return BarToScreen(index, B_VERTICAL);
}

float PageContent::HorzBarToScreen(int32 index) const {
    return BarToScreen(index, B_HORIZONTAL);
}

void PageContent::FindSection(BPoint where, orientation direction, int32& from, int32& to) const {
    // The answer for a point past the last bar in use: with two bars, the section from 2 to 6.
    // With no bars it is the whole page, 0 to 6.
    from = UsedBars(direction);
    to = PageCell::kFarEdge;
    for (int32 index = 0; index < PageGuides::kCount; ++index) {
        if (IsUsed(Bars(direction)[index]) &&
            Along(where, direction) < BarToScreen(index, direction)) {
            // The bar at index is boundary index + 1, so the section in front of it starts at
            // boundary index.
            from = index;
            to = index + 1;
            return;
        }
    }
}

PageCell PageContent::FindCell(BPoint where) const {
    PageCell cell;
    FindSection(where, B_HORIZONTAL, cell.hfrom, cell.hto);
    FindSection(where, B_VERTICAL, cell.vfrom, cell.vto);
    return cell;
}

int32 PageContent::FindBar(BPoint where, orientation direction) const {
    for (int32 index = 0; index < PageGuides::kCount; ++index) {
        // When two bars are both within reach, the one with the lower index is taken.
        if (IsUsed(Bars(direction)[index]) &&
            std::abs(Along(where, direction) - BarToScreen(index, direction)) <= kBarReach)
            return index;
    }
    return -1;
}

void PageContent::ResizeCells() {
    for (PageContentItem* item : m_items) {
        const BRect cell = m_guides.CellRect(item->Cell(), PageArea());
        item->SetRect(cell.InsetByCopy(kItemInset, kItemInset));
    }
    // FindIf leaves its match as the current item for Remove, and the search is repeated until no
    // collapsed item is left.
    while (
        m_items.FindIf([](const BRect& item) { return item.Width() == 0 || item.Height() == 0; }))
        m_items.Remove();
}

void PageContent::AdjustCells() {
    for (PageContentItem* item : m_items) {
        PageCell cell = item->Cell();
        ReachOverFreeBars(m_guides.horizontal, cell.hfrom, cell.hto);
        ReachOverFreeBars(m_guides.vertical, cell.vfrom, cell.vto);
        item->SetCell(cell);
    }
    // Overlap is tested on rectangles, so these must first follow the changed cells.
    ResizeCells();

    for (int32 index = 0; index < m_items.Size(); ++index) {
        const BRect earlier = *m_items[index];
        // Of two items that overlap, the one inserted earlier stays. Going backwards means that a
        // removal does not shift the items still to be tested.
        for (int32 later = m_items.Size() - 1; later > index; --later) {
            if (m_items[later]->Intersects(earlier))
                m_items.Remove(later);
        }
    }
}

void PageContent::EqualSpace(orientation direction) {
    // Two bars in use make three sections and go to 1/3 and 2/3. Free bars keep their value and
    // stay free.
    const auto sections = static_cast<float>(UsedBars(direction) + 1);
    float passed = 0;
    for (float& bar : Bars(direction)) {
        if (IsUsed(bar))
            bar = ++passed / sections;
    }
    Invalidate();
}

void PageContent::VerifyVerticalBars() {
    // Only positions are sorted: 0.7, 0.3 becomes 0.3, 0.7, and a cell that ends at boundary 1 now
    // ends at 0.3.
    std::ranges::sort(m_guides.vertical);
}

void PageContent::VerifyHorizontalBars() {
    std::ranges::sort(m_guides.horizontal);
}

void PageContent::VerifyBars(orientation direction) {
    if (direction == B_VERTICAL)
        VerifyVerticalBars();
    else
        VerifyHorizontalBars();
}

void PageContent::Draw(BRect) {
    SetDrawingMode(B_OP_OVER);
    SetHighColor(Q_LIGHT_GREY_COLOR);
    FillRect(Bounds());
    SetHighColor(Q_WHITE_COLOR);
    FillRect(PageArea());
    SetHighColor(Q_BLACK_COLOR);
    StrokeRect(Bounds());
    StrokeRect(PageArea());

    DrawBars();
    // This can delete collapsed items, so a pointer to an item must not be relied on across a
    // redraw.
    ResizeCells();
    m_items.Draw(this);
}

void PageContent::DrawBars() {
    const BRect page = PageArea();
    SetHighColor(Q_BLUE_COLOR);
    for (int32 index = 0; index < PageGuides::kCount; ++index) {
        if (IsUsed(m_guides.horizontal[index])) {
            const float y = HorzBarToScreen(index);
            FillRect(BRect(1, y - 1, page.left - 1, y + 1));
            StrokeLine(BPoint(1, y), BPoint(page.right - 1, y));
        }
        if (IsUsed(m_guides.vertical[index])) {
            const float x = VertBarToScreen(index);
            FillRect(BRect(x - 1, 1, x + 1, page.top - 1));
            StrokeLine(BPoint(x, 1), BPoint(x, page.bottom));
        }
    }

    // The bars that wait to be pulled out.
    const BPoint spare = page.RightBottom() + BPoint(kMargin / 2, kMargin / 2);
    // The waiting line lies 3 pixels outside the page, halfway into the margin, and is left out
    // once all bars of its direction are in use.
    if (UsedHorizontalBars() < PageGuides::kCount)
        StrokeLine(BPoint(page.left + 1, spare.y), BPoint(page.right - 1, spare.y));
    if (UsedVerticalBars() < PageGuides::kCount)
        StrokeLine(BPoint(spare.x, page.top + 1), BPoint(spare.x, page.bottom - 1));
}
