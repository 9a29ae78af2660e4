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

    void Suspend();
    void Resume();

    PaintTarget TargetFor(const BView& view);

private:
    void RequestUpdate();
    void Paint(BView& view, const BView::Placement& placement, const BRegion& invalid);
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

    /// The view whose turn it is in an update, and where it may paint.
    const BView* m_painted = nullptr;
    PaintTarget m_paintedTarget;
};
