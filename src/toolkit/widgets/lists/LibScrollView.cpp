/*
 * Keeps the scroll bars in step with a data rectangle and makes room beside them for strips. The
 * constructor shortens the bars and puts the strips into the gaps. Later, a new data rectangle or
 * a new size goes through `UpdateScrollBars`, which has each axis worked out separately, sets
 * range and proportion, and then scrolls the target if it has to move. Proxies are only passed on
 * to the strip at their site.
 */
#include "toolkit/widgets/lists/LibScrollView.h"

#include "toolkit/widgets/lists/AddOnView.h"

#include <algorithm>

namespace {

/// A rectangle's extent along one axis.
struct Span {
    float start;
    float length;

    float End() const { return start + length; }
};

/// Returns where the visible span should start.
float UpdateBar(BScrollBar* bar, Span data, Span visible, bool fit) {
    // Without a bar the axis keeps its position.
    if (!bar)
        return visible.start;

    // Never less than what shows, which keeps the upper limit of the clamp from falling below the
    // lower one. Data of 100 in a view of 150 gives 150, so the only start is that of the data.
    float extent = std::max(data.length, visible.length);
    if (fit) {
        // With data from 0 to 500 and 200 showing from 400, the start goes back to 300.
        visible.start = std::clamp(visible.start, data.start, data.start + extent - visible.length);
    } else {
        // The same figures without fitting give an extent of 600, from 0 to the 600 where the view
        // ends. The proportion is then a third and the range 0 to 400, so the present position
        // stays valid.
        extent = std::max(data.End(), visible.End()) - std::min(data.start, visible.start);
    }

    // An empty extent counts as fully visible, which also avoids dividing by zero.
    const float proportion = extent > 0 ? visible.length / extent : 1;
    if (proportion >= 1) {
        bar->SetRange(0, 0);
    } else {
        bar->SetRange(std::min(data.start, visible.start),
                      std::max(data.start + extent - visible.length, visible.start));
    }
    bar->SetProportion(proportion);
    return visible.start;
}

} // namespace

// `B_FRAME_EVENTS` is added whatever the caller passes, because `FrameResized` is not called
// without it.
LibScrollView::LibScrollView(const char* name, BView* target, uint32 resizingMode, uint32 flags,
                             bool horizontal, bool vertical, bool corner, int32 stripWidth,
                             int32 stripHeight, border_style border)
    : BScrollView(name, target, resizingMode, flags | B_FRAME_EVENTS, horizontal, vertical,
                  border) {
    AddStrips(corner, static_cast<float>(stripWidth), static_cast<float>(stripHeight));
}

void LibScrollView::AddStrips(bool corner, float stripWidth, float stripHeight) {
    // The strips are as thick as the bars, so that they cover neither the target nor the border.
    const float border = Target()->Frame().left;
    // The target's left offset is taken as the border's thickness on all sides.
    const BRect inside = Bounds().InsetByCopy(border, border);
    const float top = inside.bottom - B_H_SCROLL_BAR_HEIGHT + 1;
    const float left = inside.right - B_V_SCROLL_BAR_WIDTH + 1;

    if (stripWidth != 0) {
        if (BScrollBar* bar = ScrollBar(B_HORIZONTAL)) {
            // Shrinking and then moving by the same amount leaves the bar's right end in place.
            // With a strip of 40, a bar that began at 2 begins at 42.
            bar->ResizeBy(-stripWidth, 0);
            bar->MoveBy(stripWidth, 0);
        }
        // Rectangles include both edges, hence the - 1: a strip of 40 from 2 ends at 41, just
        // before the bar.
        const BRect frame(inside.left, top, inside.left + stripWidth - 1, inside.bottom);
        m_strips[kHorizontalStrip] =
            new AddOnView(frame, "horiz_addon", B_FOLLOW_LEFT | B_FOLLOW_BOTTOM, true);
    }
    if (stripHeight != 0) {
        if (BScrollBar* bar = ScrollBar(B_VERTICAL)) {
            // The same on the other axis: the bar's top moves down and its bottom stays.
            bar->ResizeBy(0, -stripHeight);
            bar->MoveBy(0, stripHeight);
        }
        const BRect frame(left, inside.top, inside.right, inside.top + stripHeight - 1);
        m_strips[kVerticalStrip] =
            new AddOnView(frame, "vert_addon", B_FOLLOW_RIGHT | B_FOLLOW_TOP, true);
    }
    if (corner) {
        m_strips[kCornerStrip] =
            new AddOnView(BRect(left, top, inside.right, inside.bottom), "corner_addon",
                          B_FOLLOW_RIGHT | B_FOLLOW_BOTTOM, false);
    }
    // The children belong to the scroll view from here on; the array only points to them, with
    // null for a strip that was not asked for.
    for (AddOnView* strip : m_strips) {
        if (strip)
            AddChild(strip);
    }
}

void LibScrollView::SetDataRect(BRect data, bool fit) {
    // Kept so that a resize can work out the ranges again without the caller.
    m_data = data;
    UpdateScrollBars(fit);
}

void LibScrollView::UpdateScrollBars(bool fit) {
    if (!m_data)
        return;
    const BRect visible = Target()->Bounds();
    // The ranges come first, because scrolling stays within them.
    const BPoint start(UpdateBar(ScrollBar(B_HORIZONTAL), {m_data->left, m_data->Width()},
                                 {visible.left, visible.Width()}, fit),
                       UpdateBar(ScrollBar(B_VERTICAL), {m_data->top, m_data->Height()},
                                 {visible.top, visible.Height()}, fit));
    // The target is left alone when it already stands at the right place.
    if (fit && start != Target()->LeftTop())
        Target()->ScrollTo(start);
}

void LibScrollView::AdjustScrollStep(orientation direction, int32 smallStep, int32 bigStep) {
    if (BScrollBar* bar = ScrollBar(direction))
        bar->SetSteps(static_cast<float>(smallStep), static_cast<float>(bigStep));
}

bool LibScrollView::AddOnProxy(AddOnViewProxy* proxy, AddOnSite site) {
    if (!m_strips[site])
        return false;
    m_strips[site]->AddProxy(proxy);
    return true;
}

void LibScrollView::InvalidateAddOn(AddOnSite site) {
    if (m_strips[site])
        m_strips[site]->Invalidate();
}

const BView* LibScrollView::AddOnStrip(AddOnSite site) const {
    return m_strips[site];
}

void LibScrollView::FrameResized(float width, float height) {
    BScrollView::FrameResized(width, height);
    // A larger view may show space past the data: with data to 500 and a start of 300, growing
    // from 200 to 250 scrolls back to 250.
    UpdateScrollBars(true);
}
