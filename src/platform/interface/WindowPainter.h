#pragma once

#include "platform/display/ImageCanvas.h"
#include "platform/interface/BView.h"

class DisplayWindow;

/// Keeps a window's image: what is invalid in it, who may paint where, and when the result goes to
/// the screen. Used under the window's lock.
class WindowPainter {
public:
    /// What the painter posts to its window when something has become invalid.
    static constexpr uint32 kUpdateRequested = '_UPD';

    WindowPainter(BWindow& window, BView& root, DisplayWindow& display);

    /// Fits the image to the window and makes all of it invalid.
    void Reset();
    /// In the window's coordinates.
    void Invalidate(BRect area);
    void UpdateRequested();
    void Update();

    /// Paints all of the window at once, telling `watcher` what each view draws.
    void Repaint(PaintWatcher& watcher);

    void Suspend();
    void Resume();

    PaintTarget TargetFor(const BView& view);

private:
    /// Passes a view's drawing on to the image and tells the watcher of it.
    class WatchedCanvas : public Canvas {
    public:
        WatchedCanvas(Canvas& image, PaintWatcher& watcher, const BView& view,
                      const PaintTarget& target);

        void Paint(const DrawCommand& command, BPoint origin, const BRegion& clip) override;
        bool MovePixels(const BRegion& area, BPoint offset) override;

    private:
        Canvas& m_image;
        PaintWatcher& m_watcher;
        const BView& m_view;
        BRegion m_shown;
    };

    void RequestUpdate();
    /// Lets the view whose turn it is paint into `target`, watched if someone watches.
    void DrawView(BView& view, const PaintTarget& target, void (BView::*draw)(BRect), BRect area);
    void Paint(BView& view, const BView::Placement& placement, const BRegion& invalid);
    /// Whether the view's opaque children leave nothing of `area` to be seen of the view itself.
    static bool IsCovered(const BView& view, const BView::Placement& placement,
                          const BRegion& area);
    void Damaged(BRect area);
    void Present();

    BWindow& m_window;
    BView& m_root;
    DisplayWindow& m_display;
    ImageCanvas m_canvas;

    BRegion m_invalid;
    BRect m_unpresented;
    bool m_requested = false;
    bool m_updating = false;
    int32 m_suspensions = 0;
    PaintWatcher* m_watcher = nullptr;

    /// The view whose turn it is in an update, and where it may paint.
    const BView* m_painted = nullptr;
    PaintTarget m_paintedTarget;
};
