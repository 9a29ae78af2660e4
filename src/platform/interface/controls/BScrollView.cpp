/*
 * Builds a frame around an existing view and gives it up to two scroll bars. The constructor sizes
 * itself from the target's old frame, moves the target inside the border, adds the bars along its
 * edges and then tells the target. Draw paints the border and the ground behind the children.
 */
#include "platform/interface/controls/BScrollView.h"

#include "platform/interface/Theme.h"

namespace {

float BorderWidth(border_style border) {
    if (border == B_NO_BORDER)
        return 0;
    return border == B_FANCY_BORDER ? 2 : 1;
}

// A target at 10 to 109 across, with a fancy border and a vertical bar, gives 8 to 125: 2 for each
// border and 14 for the bar.
BRect FrameAround(BRect target, bool horizontal, bool vertical, border_style border) {
    BRect frame = target.InsetByCopy(-BorderWidth(border), -BorderWidth(border));
    if (vertical)
        frame.right += B_V_SCROLL_BAR_WIDTH;
    if (horizontal)
        frame.bottom += B_H_SCROLL_BAR_HEIGHT;
    return frame;
}

} // namespace

BScrollView::BScrollView(const char* name, BView* target, uint32 resizingMode, uint32 flags,
                         bool horizontal, bool vertical, border_style border)
    : BView(FrameAround(target->Frame(), horizontal, vertical, border), name, resizingMode,
            (flags & ~B_NAVIGABLE) | B_WILL_DRAW | B_FULL_UPDATE_ON_RESIZE),
      m_target(target), m_border(border) {
    // The target's frame now counts from this view's corner. As that corner lies one border width
    // outside the old frame, the target keeps its place on the screen.
    target->MoveTo(BorderWidth(border), BorderWidth(border));
    AddChild(target);

    const BRect inner = target->Frame();
    if (horizontal) {
        const BRect frame(inner.left, inner.bottom + 1, inner.right,
                          inner.bottom + B_H_SCROLL_BAR_HEIGHT);
        m_horizontalBar = new BScrollBar(frame, "horizontal_bar", target, 0, 0, B_HORIZONTAL);
        AddChild(m_horizontalBar);
    }
    if (vertical) {
        const BRect frame(inner.right + 1, inner.top, inner.right + B_V_SCROLL_BAR_WIDTH,
                          inner.bottom);
        m_verticalBar = new BScrollBar(frame, "vertical_bar", target, 0, 0, B_VERTICAL);
        AddChild(m_verticalBar);
    }
    // Comes last, so that the target can already find both bars through ScrollBar.
    target->TargetedByScrollView(this);
}

BScrollBar* BScrollView::ScrollBar(orientation direction) const {
    return direction == B_VERTICAL ? m_verticalBar : m_horizontalBar;
}

void BScrollView::SetBorderHighlighted(bool highlighted) {
    if (highlighted == m_highlighted)
        return;
    m_highlighted = highlighted;
    Invalidate();
}

void BScrollView::AttachedToWindow() {
    m_background.Adopt(*this);
}

void BScrollView::Draw(BRect) {
    const BRect bounds = Bounds();
    const BRect inside = bounds.InsetByCopy(BorderWidth(m_border), BorderWidth(m_border));
    // With both bars present, this also fills the corner between them, which neither covers.
    EraseRect(inside, theme::kMenuBar);
    if (m_border == B_FANCY_BORDER) {
        theme::DrawFieldFrame(this, bounds, {.focused = m_highlighted});
    } else if (m_border == B_PLAIN_BORDER) {
        theme::DrawPlate(this, bounds, B_TRANSPARENT_COLOR,
                         m_highlighted ? theme::kAccent : theme::kBorder, 0);
    }
}
