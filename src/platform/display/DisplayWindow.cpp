/*
 * Passes a window's state, activation and pixels to the display thread as posted jobs. Each job
 * holds the shared WindowLink, so the link outlives the handle while jobs are waiting. The native
 * window is touched only inside jobs, and their order ensures that the one creating it runs before
 * those that activate or destroy it.
 */
#include "platform/display/DisplayWindow.h"

#include "platform/display/DisplayThread.h"
#include "platform/display/ImageCanvas.h"
#include "platform/display/NativeWindow.h"
#include "platform/display/WindowStack.h"

#include <cstring>

namespace {

// Both images must have the same size and four bytes per dot. The extra dot on each side makes up
// for rounding: at scale 1.5, pixels 3 to 5 begin at dot 4.5, which rounds to 5, and the margin
// brings dot 4 back in.
void CopyDots(const QImage& from, QImage& to, const QRect& area) {
    const qreal scale = from.devicePixelRatio();
    const QRect dots =
        QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect().adjusted(-1, -1, 1, 1) &
        from.rect();
    const qsizetype start = dots.left() * qsizetype{sizeof(QRgb)};
    for (int y = dots.top(); y <= dots.bottom(); ++y)
        std::memcpy(to.scanLine(y) + start, from.scanLine(y) + start, dots.width() * sizeof(QRgb));
}

} // namespace

DisplayWindow::DisplayWindow(const BMessenger& owner) : m_link(std::make_shared<WindowLink>()) {
    m_link->owner = owner;
}

DisplayWindow::~DisplayWindow() {
    if (m_everShown)
        DisplayThread::Post([link = m_link] { WindowStack::Get().Destroy(link->native); });
}

void DisplayWindow::Apply(const WindowState& state) {
    m_everShown |= state.visible;
    if (!m_everShown)
        return;
    DisplayThread::Post([link = m_link, state] {
        if (!link->native)
            link->native = WindowStack::Get().Create(link);
        link->native->Apply(state);
    });
}

void DisplayWindow::Activate(bool active) {
    if (!m_everShown)
        return;
    DisplayThread::Post([link = m_link, active] {
        if (active)
            WindowStack::Get().Activate(link->native);
        else
            WindowStack::Get().PassActivationOn(link->native);
    });
}

void DisplayWindow::Present(const ImageCanvas& canvas, BRect area) {
    const QRect pixels =
        QRectF(area.left, area.top, area.Width() + 1, area.Height() + 1).toAlignedRect();
    bool announced = false;
    canvas.Read([&](const QImage& image) {
        const std::lock_guard guard(m_link->lock);
        if (m_link->image.size() == image.size())
            CopyDots(image, m_link->image, pixels);
        else
            m_link->image = image.copy();
        // A change not yet collected means that a job is already waiting, so this one only widens
        // its rectangle. Two quick calls thus lead to one Refresh.
        announced = !m_link->changed.isEmpty();
        m_link->changed |= pixels;
    });
    if (!announced) {
        DisplayThread::Post([link = m_link] {
            std::unique_lock guard(link->lock);
            const QRect changed = std::exchange(link->changed, QRect());
            guard.unlock();
            if (link->native)
                link->native->Refresh(changed);
        });
    }
}
