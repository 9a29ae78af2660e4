#include "platform/interface/BWindow.h"
#include "platform/support/Clock.h"
#include "printing/content/PageContent.h"
#include "toolkit/shell/MessageBoxes.h"

#include <cmath>

namespace {

constexpr bigtime_t kPollInterval = 20'000;
constexpr float kSmallestOutline = 5;
constexpr float kSnapDistance = 4;

/// The edge of an item that a handle moves.
struct Edge {
    /// That of the bars it can lie on.
    orientation direction;
    bool isFar;
    float BRect::*side;
    float BRect::*opposite;
    int32 PageCell::*boundary;
};

const Edge& EdgeOf(int handle) {
    static constexpr Edge kEdges[] = {
        {B_HORIZONTAL, false, &BRect::top, &BRect::bottom, &PageCell::hfrom},
        {B_HORIZONTAL, true, &BRect::bottom, &BRect::top, &PageCell::hto},
        {B_VERTICAL, false, &BRect::left, &BRect::right, &PageCell::vfrom},
        {B_VERTICAL, true, &BRect::right, &BRect::left, &PageCell::vto},
    };
    return kEdges[handle - PageContentItem::kTopHandle];
}

/// False once the buttons are up.
bool PollMouse(BView& view, BPoint& where) {
    snooze(kPollInterval);
    uint32 buttons = 0;
    view.GetMouse(&where, &buttons, true);
    return buttons != 0;
}

bool IsMenuPress(const BMessage* press) {
    const auto buttons = static_cast<uint32>(press ? press->FindInt32("buttons") : 0);
    return buttons == B_SECONDARY_MOUSE_BUTTON || buttons == B_TERTIARY_MOUSE_BUTTON;
}

} // namespace

void PageContent::MouseDown(BPoint where) {
    const BRect page = PageArea();
    const bool inside =
        where.x > page.left && where.x < page.right && where.y > page.top && where.y < page.bottom;
    if (inside && IsMenuPress(Window()->CurrentMessage()))
        RunMenu(where);
    else if (where.x > page.right)
        PullOutBar(where, B_VERTICAL);
    else if (where.y < page.top)
        MoveBar(where, B_VERTICAL, FindBar(where, B_VERTICAL));
    else if (where.y > page.bottom)
        PullOutBar(where, B_HORIZONTAL);
    else if (where.x < page.left)
        MoveBar(where, B_HORIZONTAL, FindBar(where, B_HORIZONTAL));
    else
        PressItem(where);
}

void PageContent::PullOutBar(BPoint where, orientation direction) {
    const int32 used = UsedBars(direction);
    if (used < PageGuides::kCount)
        MoveBar(where, direction, used);
    else if (direction == B_VERTICAL)
        LibInfoNoWait("No more than %d vertial sections can be defined", used + 1);
    else
        LibInfoNoWait("No more than %d horizontal sections can be defined", used + 1);
}

void PageContent::MoveBar(BPoint where, orientation direction, int32 index) {
    if (index < 0)
        return;
    DragBar(where, direction, Bars(direction)[index]);
    VerifyBars(direction);
    AdjustCells();
}

void PageContent::DragBar(BPoint start, orientation direction, float& position) {
    const float end = FarEdge(direction);
    const auto isOnPage = [end](float place) { return place > kMargin && place < end; };
    float drawn = Along(start, direction);
    float current = drawn;
    bool wasOnPage = false;

    SetDrawingMode(B_OP_INVERT);
    for (bool held = true; held;) {
        BPoint where;
        held = PollMouse(*this, where);
        current = Along(where, direction);
        if (wasOnPage && (current < kMargin || current > end))
            break;
        if (std::abs(current - drawn) > 1) {
            StrokeDraggedBar(drawn, direction);
            StrokeDraggedBar(current, direction);
            wasOnPage = isOnPage(current);
            drawn = current;
        }
    }
    SetDrawingMode(B_OP_COPY);

    const float fraction = (drawn - kMargin) / (end - kMargin);
    position = isOnPage(current) && fraction >= 0 && fraction <= 1 ? fraction : PageGuides::kFree;
    Invalidate();
}

void PageContent::StrokeDraggedBar(float place, orientation direction) {
    if (direction == B_VERTICAL)
        StrokeLine(BPoint(place, 1), BPoint(place, PageArea().bottom));
    else
        StrokeLine(BPoint(1, place), BPoint(PageArea().right, place));
}

void PageContent::PressItem(BPoint where) {
    bool found = false;
    for (PageContentItem* item : m_items) {
        if (const int handle = item->HandleSelected(where)) {
            DragContent(where, handle, *item);
            break;
        }
        item->SetSelected(!found && item->Contains(where));
        found = found || item->IsSelected();
    }
    Invalidate();
}

void PageContent::DragContent(BPoint start, int handle, PageContentItem& item) {
    const Edge& edge = EdgeOf(handle);
    const auto extentTo = [&](float place) {
        return edge.isFar ? place - item.*edge.opposite : item.*edge.opposite - place;
    };
    BRect outline = item;
    BPoint previous = start;

    SetDrawingMode(B_OP_INVERT);
    for (bool held = true; held;) {
        BPoint where;
        held = PollMouse(*this, where);
        const float place = Along(where, edge.direction);
        if (place == Along(previous, edge.direction))
            continue;
        StrokeRect(outline);
        if (extentTo(place) > kSmallestOutline)
            outline.*edge.side = place;
        StrokeRect(outline);
        previous = where;
    }
    SetDrawingMode(B_OP_COPY);

    const bool grown = extentTo(outline.*edge.side) > extentTo(item.*edge.side);
    if (!grown || !OverlapsOthers(outline, item))
        SnapEdge(item, handle, previous);
}

bool PageContent::OverlapsOthers(BRect outline, const PageContentItem& item) const {
    for (const PageContentItem* other : m_items) {
        if (other != &item && other->Intersects(outline))
            return true;
    }
    return false;
}

void PageContent::SnapEdge(PageContentItem& item, int handle, BPoint where) {
    const Edge& edge = EdgeOf(handle);
    const auto isNear = [&](float place) {
        return std::abs(Along(where, edge.direction) - place) < kSnapDistance;
    };

    PageCell cell = item.Cell();
    if (isNear(edge.isFar ? FarEdge(edge.direction) : kMargin)) {
        cell.*edge.boundary = edge.isFar ? PageCell::kFarEdge : 0;
    } else {
        for (int32 index = 0; index < UsedBars(edge.direction); ++index) {
            if (isNear(BarToScreen(index, edge.direction))) {
                cell.*edge.boundary = index + 1;
                break;
            }
        }
    }
    // The pointer can pass the opposite edge, where the outline does not follow it.
    if (cell.IsValid())
        item.SetCell(cell);
}
