/*
 * Does set arithmetic on whole pixels with a list of rectangles that do not overlap. Incoming
 * rectangles are rounded first, and edges are inclusive, so a neighbour starts one past the
 * other's end. `Include` cuts the new area out of the old rectangles before adding it, which is
 * what keeps them apart.
 */
#include "platform/interface/BRegion.h"

#include <algorithm>
#include <cmath>

namespace {

float Nearest(float value) {
    // Halves go up for negative values too: 2.5 gives 3 and -2.5 gives -2. Rounding therefore does
    // not change when a rectangle is moved by whole pixels.
    return std::floor(value + 0.5f);
}

// True if the two touch along a full shared side: rows 0 to 9 and 10 to 19 of equal width join, as
// 10 is 9 + 1.
bool FormOneRect(BRect a, BRect b) {
    const bool stacked = a.top == b.bottom + 1 || b.top == a.bottom + 1;
    const bool sideBySide = a.left == b.right + 1 || b.left == a.right + 1;
    return (stacked && a.left == b.left && a.right == b.right) ||
           (sideBySide && a.top == b.top && a.bottom == b.bottom);
}

} // namespace

BRect PixelRect(BRect rect) {
    return {Nearest(rect.left), Nearest(rect.top), Nearest(rect.right), Nearest(rect.bottom)};
}

void BRegion::Set(BRect rect) {
    MakeEmpty();
    Include(rect);
}

BRect BRegion::Frame() const {
    BRect frame = RectAt(0);
    for (BRect rect : m_rects)
        frame = frame | rect;
    return frame;
}

BRect BRegion::RectAt(int32 index) const {
    return index >= 0 && index < CountRects() ? m_rects[index] : BRect();
}

bool BRegion::Contains(BPoint point) const {
    return Intersects(BRect(point, point));
}

bool BRegion::Intersects(BRect rect) const {
    rect = PixelRect(rect);
    return std::ranges::any_of(m_rects, [rect](BRect own) { return own.Intersects(rect); });
}

void BRegion::Include(BRect rect) {
    if (!rect.IsValid())
        return;
    rect = PixelRect(rect);
    if (std::ranges::any_of(m_rects, [rect](BRect own) { return own.Contains(rect); }))
        return;
    Exclude(rect);

    // Rows invalidated one after the other stay one rectangle.
    const auto neighbour =
        std::ranges::find_if(m_rects, [rect](BRect own) { return FormOneRect(own, rect); });
    if (neighbour != m_rects.end())
        *neighbour = *neighbour | rect;
    else
        m_rects.push_back(rect);
}

void BRegion::Include(const BRegion* other) {
    // Including a rectangle can change the list that the loop walks, so a region is not added to
    // itself.
    if (other == this)
        return;
    for (BRect rect : other->m_rects)
        Include(rect);
}

void BRegion::Exclude(BRect rect) {
    if (!rect.IsValid() || !Intersects(rect))
        return;
    rect = PixelRect(rect);
    std::vector<BRect> rest;
    // One rectangle with a hole leaves up to four pieces, three more than before.
    rest.reserve(m_rects.size() + 3);
    for (BRect own : m_rects) {
        const BRect hole = own & rect;
        if (!hole.IsValid()) {
            rest.push_back(own);
            continue;
        }
        // The strips above, left, right and below. For (0, 0, 9, 9) with the hole (3, 3, 5, 5)
        // they hold 30 + 9 + 12 + 40 = 91 pixels, which is 100 less 9. Where the hole reaches an
        // edge, that strip is invalid and is dropped.
        const BRect around[] = {
            {own.left, own.top, own.right, hole.top - 1},
            {own.left, hole.top, hole.left - 1, hole.bottom},
            {hole.right + 1, hole.top, own.right, hole.bottom},
            {own.left, hole.bottom + 1, own.right, own.bottom},
        };
        std::ranges::copy_if(around, std::back_inserter(rest), &BRect::IsValid);
    }
    m_rects = std::move(rest);
}

void BRegion::Exclude(const BRegion* other) {
    if (other == this)
        MakeEmpty();
    for (BRect rect : other->m_rects)
        Exclude(rect);
}

void BRegion::IntersectWith(BRect rect) {
    rect = PixelRect(rect);
    for (BRect& own : m_rects)
        own = own & rect;
    std::erase_if(m_rects, [](BRect own) { return !own.IsValid(); });
}

void BRegion::IntersectWith(const BRegion* other) {
    // Neither list overlaps within itself, so the shared pieces do not either.
    std::vector<BRect> shared;
    for (BRect own : m_rects) {
        for (BRect rect : other->m_rects) {
            if (own.Intersects(rect))
                shared.push_back(own & rect);
        }
    }
    m_rects = std::move(shared);
}

void BRegion::OffsetBy(float x, float y) {
    for (BRect& rect : m_rects)
        rect.OffsetBy(Nearest(x), Nearest(y));
}
