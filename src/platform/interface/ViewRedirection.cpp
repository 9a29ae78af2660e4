/*
 * Walks a tree of views and gives each one a canvas, an origin and a clip derived from its
 * parent's, or takes them away again.
 */
#include "platform/interface/ViewRedirection.h"

#include "platform/interface/BView.h"

PaintTarget ChildTarget(const PaintTarget& parent, const BView* child) {
    const BRect frame = child->Frame().OffsetByCopy(parent.origin);
    // A child whose frame lands at (110, 70) and whose bounds start at (0, 30) gets the origin
    // (110, 40).
    PaintTarget target{parent.canvas, frame.LeftTop() - child->LeftTop(), parent.clip};
    target.clip.IntersectWith(frame);
    return target;
}

void RedirectViews(BView* view, const PaintTarget& target) {
    view->RedirectDrawing(&target);
    for (int32 index = 0; BView* child = view->ChildAt(index); ++index)
        RedirectViews(child, ChildTarget(target, child));
}

void EndRedirection(BView* view) {
    view->RedirectDrawing(nullptr);
    for (int32 index = 0; BView* child = view->ChildAt(index); ++index)
        EndRedirection(child);
}
