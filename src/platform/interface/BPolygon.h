/*
 * Collects points in the order they are given and works out the rectangle around them.
 */
#pragma once

#include "platform/support/BRect.h"

#include <vector>

class BPolygon {
public:
    BPolygon() = default;
    BPolygon(const BPoint* points, int32 count) { AddPoints(points, count); }

    // Appends to the points already there; `points` must hold at least `count` of them.
    void AddPoints(const BPoint* points, int32 count) {
        m_points.insert(m_points.end(), points, points + count);
    }
    int32 CountPoints() const { return static_cast<int32>(m_points.size()); }
    const std::vector<BPoint>& Points() const { return m_points; }

    /// Invalid without points.
    BRect Frame() const {
        // Starts at the first point, so the origin does not stretch the frame.
        BRect frame = m_points.empty() ? BRect() : BRect(m_points[0], m_points[0]);
        for (BPoint point : m_points)
            frame = frame | BRect(point, point);
        return frame;
    }

private:
    std::vector<BPoint> m_points;
};
