#pragma once

#include "platform/support/BRect.h"
#include "platform/support/Types.h"

class BView;

enum Edge { kTopEdge, kBottomEdge, kLeftEdge, kRightEdge };

constexpr BRect LibRect(float left, float top, float width, float height) {
    return {left, top, left + width, top + height};
}

/// Cuts off what lies outside the main screen; never moves the rectangle.
BRect LibFitInScreen(BRect rect);

/// The gap between and around `count` buttons that share the width `total`.
constexpr int16 LibHorzButtonSpacing(int16 count, int16 width, int16 total) {
    return static_cast<int16>((total - count * width) / (count + 1));
}

/// The text's extent in the view's font, without the descent.
BRect LibGetBoundingRect(const char* text, const BView* view);

/// A rectangle whose edge `align` lies `gap` beyond the edge `side` of `rect`. It stays at the
/// origin when the two edges are not parallel.
BRect LibLayoutRect(const BRect& rect, Edge side, Edge align, float gap, float width, float height);
