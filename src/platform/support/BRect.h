/*
 * Describes a rectangle by four float edges and computes with it by value. The methods that end in
 * Copy and the operators return a new rectangle, and those that change this one assign such a
 * result, so each formula exists once. Nothing puts crossed edges in order: they mark an invalid
 * rectangle, which is also how Intersects recognises that there is no overlap.
 */
#pragma once

#include "platform/support/BPoint.h"
#include "platform/support/Types.h"

/// A rectangle that includes its edges: (0, 0, 9, 9) has the width 9 and covers ten pixels across.
/// It is invalid until it is set.
class BRect {
public:
    constexpr BRect() = default;
    constexpr BRect(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
    constexpr BRect(BPoint leftTop, BPoint rightBottom)
        : BRect(leftTop.x, leftTop.y, rightBottom.x, rightBottom.y) {}

    constexpr void Set(float l, float t, float r, float b) { *this = BRect(l, t, r, b); }

    constexpr bool IsValid() const { return left <= right && top <= bottom; }
    constexpr float Width() const { return right - left; }
    constexpr float Height() const { return bottom - top; }
    // Rounds up so that a fraction is still covered: a width of 9.2 gives 10. Like Width, it is
    // one less than the number of pixels.
    constexpr int32 IntegerWidth() const { return RoundUp(Width()); }
    constexpr int32 IntegerHeight() const { return RoundUp(Height()); }

    constexpr BPoint LeftTop() const { return {left, top}; }
    constexpr BPoint RightTop() const { return {right, top}; }
    constexpr BPoint LeftBottom() const { return {left, bottom}; }
    constexpr BPoint RightBottom() const { return {right, bottom}; }

    // Moves all four edges inwards, so the width shrinks by twice x: (0, 0, 9, 9) by 2 gives (2,
    // 2, 7, 7). Negative values enlarge it. By 5 the edges cross, at 5 and 4, and the result is
    // invalid.
    constexpr BRect InsetByCopy(float x, float y) const {
        return {left + x, top + y, right - x, bottom - y};
    }
    constexpr BRect OffsetByCopy(float x, float y) const {
        return {left + x, top + y, right + x, bottom + y};
    }
    constexpr BRect OffsetByCopy(BPoint by) const { return OffsetByCopy(by.x, by.y); }
    // Moves the left top corner to the given point and keeps width and height.
    constexpr BRect OffsetToCopy(float x, float y) const {
        return {x, y, x + Width(), y + Height()};
    }
    constexpr BRect OffsetToCopy(BPoint to) const { return OffsetToCopy(to.x, to.y); }

    constexpr void InsetBy(float x, float y) { *this = InsetByCopy(x, y); }
    constexpr void OffsetBy(float x, float y) { *this = OffsetByCopy(x, y); }
    constexpr void OffsetBy(BPoint by) { *this = OffsetByCopy(by); }
    constexpr void OffsetTo(float x, float y) { *this = OffsetToCopy(x, y); }
    constexpr void OffsetTo(BPoint to) { *this = OffsetToCopy(to); }

    // Points on the edges are inside, so (0, 0, 9, 9) contains (9, 9).
    constexpr bool Contains(BPoint point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    // Two opposite corners are enough as long as the other rectangle is valid.
    constexpr bool Contains(BRect other) const {
        return Contains(other.LeftTop()) && Contains(other.RightBottom());
    }
    // Sharing an edge is enough: (0, 0, 9, 9) and (9, 0, 20, 9) meet in a valid overlap of width
    // 0.
    constexpr bool Intersects(BRect other) const { return (*this & other).IsValid(); }

    /// The overlap; invalid when there is none.
    constexpr BRect operator&(BRect other) const {
        // (0, 0, 9, 9) with (5, 5, 20, 20) gives (5, 5, 9, 9). With (12, 0, 20, 9) the left edge
        // becomes 12 and the right 9, hence invalid.
        return {Max(left, other.left), Max(top, other.top), Min(right, other.right),
                Min(bottom, other.bottom)};
    }
    /// The smallest rectangle around both.
    constexpr BRect operator|(BRect other) const {
        // Validity is not looked at: an unset operand takes part with its edges, so (5, 5, 9, 9)
        // joined with one gives (0, 0, 9, 9).
        return {Min(left, other.left), Min(top, other.top), Max(right, other.right),
                Max(bottom, other.bottom)};
    }
    constexpr bool operator==(const BRect&) const = default;

    float left = 0;
    float top = 0;
    // Being below left and top, these defaults make IsValid false.
    float right = -1;
    float bottom = -1;

private:
    // Nearly every source includes this header, so it does without <algorithm> and <cmath>.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    // The cast cuts towards zero, which is already upwards for negative values: -1.5 gives -1 and
    // stays, while 9.2 gives 9 and needs the one added.
    static constexpr int32 RoundUp(float value) {
        const auto whole = static_cast<int32>(value);
        return static_cast<float>(whole) < value ? whole + 1 : whole;
    }
};
