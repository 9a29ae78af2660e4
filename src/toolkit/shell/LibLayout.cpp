#include "toolkit/shell/LibLayout.h"

#include "platform/interface/BScreen.h"
#include "platform/interface/BView.h"

#include <algorithm>
#include <cmath>

namespace {

bool IsHorizontal(Edge edge) {
    return edge == kTopEdge || edge == kBottomEdge;
}

} // namespace

BRect LibFitInScreen(BRect rect) {
    constexpr float kMargin = 5;
    const BRect screen = BScreen().Frame();
    rect.left = std::max(rect.left, screen.left);
    rect.top = std::max(rect.top, screen.top);
    if (rect.right > screen.right)
        rect.right = screen.right - kMargin;
    if (rect.bottom > screen.bottom)
        rect.bottom = screen.bottom - kMargin;
    return rect;
}

BRect LibGetBoundingRect(const char* text, const BView* view) {
    font_height height;
    view->GetFontHeight(&height);
    return {0, 0, view->StringWidth(text), std::ceil(height.ascent + height.leading)};
}

BRect LibLayoutRect(const BRect& rect, Edge side, Edge align, float gap, float width,
                    float height) {
    if (IsHorizontal(side) != IsHorizontal(align))
        return LibRect(0, 0, width, height);
    if (IsHorizontal(side)) {
        const float y = (side == kTopEdge ? rect.top : rect.bottom) + gap;
        return LibRect(rect.left, align == kTopEdge ? y : y - height, width, height);
    }
    const float x = (side == kLeftEdge ? rect.left : rect.right) + gap;
    return LibRect(align == kLeftEdge ? x : x - width, rect.top, width, height);
}
