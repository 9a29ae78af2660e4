/*
 * Moves, resizes and zooms a window. Requests meet in RequestFrame, which fits a visible window's
 * frame into the work area, stores it through AdoptFrame and then hands the state to the display.
 * AdoptFrame posts the move and resize messages and resizes the root view. The frame has a lock of
 * its own besides the window's.
 */
#include "platform/interface/BWindow.h"

#include "platform/display/Desktop.h"
#include "platform/display/DisplayWindow.h"
#include "platform/interface/BScreen.h"
#include "platform/interface/WindowPainter.h"
#include "platform/support/BAutolock.h"

#include <algorithm>
#include <cmath>

namespace {

// The lower bound wins when the two cross: Limit(50, 100, 80) gives 100. Rounding comes last, so
// the result is whole even when a bound is not.
float Limit(float size, float min, float max) {
    return std::round(std::max(min, std::min(size, max)));
}

/// Where the content of a window of this look may lie. A border of our own may touch the edge.
BRect RoomFor(const WindowState& state) {
    BRect room = Desktop::WorkArea();
    if (state.HasTitleBar()) {
        const Desktop::FrameMargins margins = Desktop::TitledFrameMargins();
        room.left += std::ceil(margins.left);
        room.top += std::ceil(margins.top);
        room.right -= std::ceil(margins.right);
        room.bottom -= std::ceil(margins.bottom);
    }
    return room;
}

} // namespace

BRect BWindow::Frame() const {
    const std::lock_guard guard(m_frameLock);
    return m_state.frame;
}

void BWindow::MoveTo(BPoint where) {
    const BAutolock lock(this);
    RequestFrame(Frame().OffsetToCopy(std::round(where.x), std::round(where.y)));
}

void BWindow::CenterOnScreen() {
    const BPoint room = BScreen().Frame().RightBottom() - Bounds().RightBottom();
    MoveTo(room.x / 2, room.y / 2);
}

void BWindow::ResizeTo(float width, float height) {
    const BAutolock lock(this);
    const BPoint size(Limit(width, m_state.minimumSize.x, m_state.maximumSize.x),
                      Limit(height, m_state.minimumSize.y, m_state.maximumSize.y));
    RequestFrame(BRect(Frame().LeftTop(), Frame().LeftTop() + size));
}

void BWindow::SetSizeLimits(float minWidth, float maxWidth, float minHeight, float maxHeight) {
    const BAutolock lock(this);
    constexpr float kLargest = WindowState::kLargestSide;
    // The minimum is settled first, as it is the floor for the maximum: a minimum of 300 with a
    // maximum of 200 makes both 300.
    BPoint& minimum = m_state.minimumSize;
    minimum.Set(Limit(minWidth, 0, kLargest), Limit(minHeight, 0, kLargest));
    m_state.maximumSize.Set(Limit(maxWidth, minimum.x, kLargest),
                            Limit(maxHeight, minimum.y, kLargest));
    ResizeBy(0, 0);
    // RequestFrame applies the state just when the frame changes, so the new limits are passed on
    // here in any case.
    m_display->Apply(m_state);
}

void BWindow::GetSizeLimits(float* minWidth, float* maxWidth, float* minHeight,
                            float* maxHeight) const {
    *minWidth = m_state.minimumSize.x;
    *maxWidth = m_state.maximumSize.x;
    *minHeight = m_state.minimumSize.y;
    *maxHeight = m_state.maximumSize.y;
}

void BWindow::Zoom() {
    const BAutolock lock(this);
    const BRect room = RoomFor(m_state);
    const BRect frame = Frame();
    const BPoint size(std::min(m_state.maximumSize.x, room.Width()),
                      std::min(m_state.maximumSize.y, room.Height()));
    // Below the largest size that limits and room allow, the window remembers its frame and grows;
    // at that size it goes back. In a room from 0 to 1000, a window at 800 that grows to a width
    // of 600 moves left to 400.
    if (size != Bounds().RightBottom()) {
        m_unzoomedFrame = frame;
        const BPoint corner(Limit(frame.left, room.left, room.right - size.x),
                            Limit(frame.top, room.top, room.bottom - size.y));
        RequestFrame(BRect(corner, corner + size));
    } else if (m_unzoomedFrame.IsValid()) {
        RequestFrame(m_unzoomedFrame);
    }
}

BRect BWindow::FittedFrame(BRect frame) const {
    const BRect room = RoomFor(m_state);
    // Size comes before place: a width of 1200 at 50, in a room from 0 to 1000, becomes 1000 at 0.
    // The room outranks the minimum size, which is not consulted.
    const float width = std::floor(std::min(frame.Width(), room.Width()));
    const float height = std::floor(std::min(frame.Height(), room.Height()));
    const BPoint corner(Limit(frame.left, room.left, room.right - width),
                        Limit(frame.top, room.top, room.bottom - height));
    return BRect(corner, corner + BPoint(width, height));
}

// A hidden window may be larger than the screen, as when its views are laid out on a page.
void BWindow::RequestFrame(BRect frame) {
    if (m_state.visible)
        frame = FittedFrame(frame);
    // Compared after fitting, so a request that the room turns back into the present frame has no
    // effect.
    if (frame == Frame())
        return;
    ++m_state.frameSerial;
    AdoptFrame(frame);
    m_display->Apply(m_state);
}

void BWindow::AdoptFrame(BRect frame) {
    const BRect old = Frame();
    {
        // Frame() takes this lock too, so it is given back before the views are resized, whose
        // code may ask for the frame.
        const std::lock_guard guard(m_frameLock);
        m_state.frame = frame;
    }
    if (frame.LeftTop() != old.LeftTop())
        PostMessage(B_WINDOW_MOVED);
    if (frame.Width() != old.Width() || frame.Height() != old.Height()) {
        PostMessage(B_WINDOW_RESIZED);
        m_painter->Reset();
        m_root->ResizeTo(frame.Width(), frame.Height());
    }
}
