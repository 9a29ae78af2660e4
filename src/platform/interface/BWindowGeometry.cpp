#include "platform/interface/BWindow.h"

#include "platform/display/DisplayWindow.h"
#include "platform/interface/BScreen.h"
#include "platform/interface/WindowPainter.h"
#include "platform/support/BAutolock.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTitleBarAllowance = 30;
constexpr float kScreenMargin = 5;

float Limit(float size, float min, float max) {
    return std::round(std::max(min, std::min(size, max)));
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
    BPoint& minimum = m_state.minimumSize;
    minimum.Set(Limit(minWidth, 0, kLargest), Limit(minHeight, 0, kLargest));
    m_state.maximumSize.Set(Limit(maxWidth, minimum.x, kLargest),
                            Limit(maxHeight, minimum.y, kLargest));
    ResizeBy(0, 0);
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
    BRect room = BScreen().Frame().InsetByCopy(kScreenMargin, kScreenMargin);
    room.top += kTitleBarAllowance;
    const BRect frame = Frame();
    const BPoint size(std::min(m_state.maximumSize.x, room.Width()),
                      std::min(m_state.maximumSize.y, room.Height()));
    if (size != Bounds().RightBottom()) {
        m_unzoomedFrame = frame;
        const BPoint corner(Limit(frame.left, room.left, room.right - size.x),
                            Limit(frame.top, room.top, room.bottom - size.y));
        RequestFrame(BRect(corner, corner + size));
    } else if (m_unzoomedFrame.IsValid()) {
        RequestFrame(m_unzoomedFrame);
    }
}

void BWindow::RequestFrame(BRect frame) {
    if (frame == Frame())
        return;
    ++m_state.frameSerial;
    AdoptFrame(frame);
    m_display->Apply(m_state);
}

void BWindow::AdoptFrame(BRect frame) {
    const BRect old = Frame();
    {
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
