/*
 * Collects invalid areas, repaints them from the root view down into the window's image, and hands
 * the changed part to the display. `Invalidate` gathers areas and posts a request, which comes
 * back as `UpdateRequested` and leads through `Update` to the recursive `Paint`, where the clip
 * narrows from parent to child. Drawing outside an update gets its clip from `TargetFor`, which
 * leaves out what lies above the view. The canvas reports changes to `Damaged`, and they are
 * presented at once unless an update or a suspension holds them back.
 */
#include "platform/interface/WindowPainter.h"

#include "platform/display/Desktop.h"
#include "platform/display/DisplayWindow.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

/// Beyond this, painting a little too much is cheaper than clipping to every piece.
constexpr int32 kMostInvalidRects = 24;

} // namespace

WindowPainter::WindowPainter(BWindow& window, BView& root, DisplayWindow& display)
    : m_window(window), m_root(root), m_display(display),
      m_canvas([this](BRect area) { Damaged(area); }) {}

void WindowPainter::Reset() {
    if (m_window.IsHidden())
        return;
    const BRect bounds = m_window.Bounds();
    // Rectangles include their last pixel, so bounds from 0 to 99 need an image 100 wide.
    m_canvas.Resize(bounds.IntegerWidth() + 1, bounds.IntegerHeight() + 1, Desktop::Scale(),
                    theme::kPanel);
    Invalidate(bounds);
}

void WindowPainter::Invalidate(BRect area) {
    if (!area.IsValid() || m_window.IsHidden())
        return;
    const auto covers = [area](BRect invalid) { return invalid.Contains(area); };
    if (std::ranges::none_of(m_invalid.Rects(), covers))
        m_invalid.Include(area);
    // One bounding rectangle replaces the pieces, so some valid area between them is painted
    // again.
    if (m_invalid.CountRects() > kMostInvalidRects)
        m_invalid.Set(m_invalid.Frame());
    if (m_suspensions == 0)
        RequestUpdate();
}

void WindowPainter::RequestUpdate() {
    // The flag keeps at most one request under way, however many areas become invalid before it is
    // handled.
    if (!std::exchange(m_requested, true))
        m_window.PostMessage(kUpdateRequested);
}

void WindowPainter::UpdateRequested() {
    // Cleared before painting, so that a view that invalidates something while it draws can post a
    // new request.
    m_requested = false;
    Update();
}

void WindowPainter::Update() {
    if (m_updating || m_suspensions > 0 || m_invalid.IsEmpty() || m_window.IsHidden())
        return;
    m_updating = true;
    // The invalid region is emptied before painting starts. What views invalidate meanwhile is
    // kept for the next update and not lost.
    Paint(m_root, m_root.Place(), std::exchange(m_invalid, {}));
    m_updating = false;
    Present();
}

void WindowPainter::Repaint(PaintWatcher& watcher) {
    if (m_window.IsHidden())
        return;
    m_invalid.Set(m_window.Bounds());
    m_watcher = &watcher;
    Update();
    m_watcher = nullptr;
}

void WindowPainter::Suspend() {
    ++m_suspensions;
}

void WindowPainter::Resume() {
    if (m_suspensions == 0 || --m_suspensions > 0)
        return;
    // With nothing to repaint, there may still be finished pixels that `Damaged` held back.
    // Otherwise the coming update presents them along with its own.
    if (m_invalid.IsEmpty())
        Present();
    else
        RequestUpdate();
}

// What opaque children cover, each alone or side by side, they paint over whole.
bool WindowPainter::IsCovered(const BView& view, const BView::Placement& placement,
                              const BRegion& area) {
    BRegion uncovered = area;
    for (const BView* child : view.m_children) {
        if (child->ViewColor().alpha != 255)
            continue;
        // Children are subtracted one after another: two opaque ones over columns 0 to 59 and 60
        // to 99 together cover a parent 100 wide.
        uncovered.Exclude(child->PlaceWithin(placement).visible);
        if (uncovered.IsEmpty())
            return true;
    }
    return false;
}

// Children paint over their parent, so that one with a transparent colour has a background.
void WindowPainter::Paint(BView& view, const BView::Placement& placement, const BRegion& invalid) {
    if (!placement.visible.IsValid() || !invalid.Intersects(placement.visible))
        return;
    PaintTarget target{&m_canvas, placement.origin, invalid};
    target.clip.IntersectWith(placement.visible);
    // The clip is in the window's coordinates, but views draw in their own, hence the shift by the
    // origin.
    const BRect area = target.clip.Frame().OffsetByCopy(-placement.origin);

    if (!IsCovered(view, placement, target.clip)) {
        if (view.ViewColor().alpha != 0) {
            // Set before erasing, so that `TargetFor` answers for this view with the update's clip
            // instead of working out one of its own.
            m_painted = &view;
            m_paintedTarget = target;
            view.EraseRect(area, view.ViewColor());
        }
        if (view.Flags() & B_WILL_DRAW)
            DrawView(view, target, &BView::Draw, area);
    }
    for (int32 i = 0; BView* child = view.ChildAt(i); ++i)
        Paint(*child, child->PlaceWithin(placement), target.clip);
    if (view.Flags() & B_DRAW_ON_CHILDREN)
        DrawView(view, target, &BView::DrawAfterChildren, area);
    m_painted = nullptr;
}

void WindowPainter::DrawView(BView& view, const PaintTarget& target, void (BView::*draw)(BRect),
                             BRect area) {
    std::optional<WatchedCanvas> watched;
    m_painted = &view;
    m_paintedTarget = target;
    if (m_watcher)
        m_paintedTarget.canvas = &watched.emplace(m_canvas, *m_watcher, view, target);
    (view.*draw)(area);
    // The watched canvas ends with this call, so the stored target must not go on pointing to it.
    m_paintedTarget.canvas = &m_canvas;
}

WindowPainter::WatchedCanvas::WatchedCanvas(Canvas& image, PaintWatcher& watcher, const BView& view,
                                            const PaintTarget& target)
    : m_image(image), m_watcher(watcher), m_view(view), m_shown(target.clip) {
    m_shown.OffsetBy(-target.origin);
}

void WindowPainter::WatchedCanvas::Paint(const DrawCommand& command, BPoint origin,
                                         const BRegion& clip) {
    m_image.Paint(command, origin, clip);
    BRegion seen = clip;
    // The clip arrives in the window's coordinates; the watcher gets it in the view's, like
    // `m_shown`.
    seen.OffsetBy(-origin);
    m_watcher.Painted(m_view, command, m_shown, seen);
}

bool WindowPainter::WatchedCanvas::MovePixels(const BRegion& area, BPoint offset) {
    return m_image.MovePixels(area, offset);
}

PaintTarget WindowPainter::TargetFor(const BView& view) {
    if (&view == m_painted)
        return m_paintedTarget;
    const BView::Placement placement = view.Place();
    if (!placement.visible.IsValid() || m_window.IsHidden())
        return {};

    PaintTarget target{&m_canvas, placement.origin, placement.visible};
    const auto exclude = [&target](const BView* cover, const BView::Placement& parent) {
        const BRect covered = cover->PlaceWithin(parent).visible;
        if (covered.IsValid() && target.clip.Intersects(covered))
            target.clip.Exclude(covered);
    };
    // A view that draws on its children keeps their area in its clip.
    if (!(view.Flags() & B_DRAW_ON_CHILDREN)) {
        for (const BView* child : view.m_children)
            exclude(child, placement);
    }
    // Climbs to the root and at each level removes the siblings that come later in the list, since
    // those are painted later and lie on top.
    for (const BView* below = &view; below->m_parent; below = below->m_parent) {
        const BView::Placement parent = below->m_parent->Place();
        for (auto above = below->m_parent->m_children.rbegin(); *above != below; ++above)
            exclude(*above, parent);
    }
    return target;
}

void WindowPainter::Damaged(BRect area) {
    // Grows to one rectangle around all damage since the last `Present`.
    m_unpresented = m_unpresented.IsValid() ? m_unpresented | area : area;
    if (!m_updating && m_suspensions == 0)
        Present();
}

void WindowPainter::Present() {
    if (m_unpresented.IsValid())
        m_display.Present(m_canvas, std::exchange(m_unpresented, {}));
}
