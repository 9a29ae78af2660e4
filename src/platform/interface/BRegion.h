#pragma once

#include "platform/support/BRect.h"

#include <vector>

/// The whole pixels that a fill of `rect` covers: each edge goes to the nearest one.
BRect PixelRect(BRect rect);

/// A set of whole pixels, kept as rectangles that do not overlap.
class BRegion {
public:
    BRegion() = default;
    BRegion(BRect rect) { Set(rect); }

    void Set(BRect rect);
    void MakeEmpty() { m_rects.clear(); }

    bool IsEmpty() const { return m_rects.empty(); }
    /// Invalid for the empty region.
    BRect Frame() const;
    int32 CountRects() const { return static_cast<int32>(m_rects.size()); }
    BRect RectAt(int32 index) const;
    const std::vector<BRect>& Rects() const { return m_rects; }

    bool Contains(BPoint point) const;
    bool Intersects(BRect rect) const;

    void Include(BRect rect);
    void Include(const BRegion* other);
    void Exclude(BRect rect);
    void Exclude(const BRegion* other);
    void IntersectWith(BRect rect);
    void IntersectWith(const BRegion* other);
    /// By the nearest whole pixels.
    void OffsetBy(float x, float y);
    void OffsetBy(BPoint by) { OffsetBy(by.x, by.y); }

private:
    std::vector<BRect> m_rects;
};
