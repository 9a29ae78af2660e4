/*
 * Shows a rectangle's outline as a frameless window that takes no input and is moved along with
 * the pointer.
 */
#include "platform/display/TrackingOutline.h"

#include "platform/display/Desktop.h"
#include "platform/interface/Theme.h"

#include <QPainter>

TrackingOutline::TrackingOutline(BRect outline, BPoint pointer) {
    // A selection can be far taller than any window may be.
    const BRect screen = Desktop::ScreenFrame();
    // While the pointer is on the screen, nothing farther from it than the screen's size can show.
    // An outline from 100 to 200 with the pointer at 110 is kept as -10 to 90.
    const BRect reach(-screen.Width(), -screen.Height(), screen.Width(), screen.Height());
    m_aroundPointer = outline.OffsetByCopy(-pointer) & reach;

    setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
             Qt::WindowDoesNotAcceptFocus);
    const QRect area(QPoint(), Desktop::ToNative(m_aroundPointer).size());
    // Leaves a frame one unit wide, so that filling the whole window paints only its edge.
    setMask(QRegion(area) - area.adjusted(1, 1, -1, -1));
}

void TrackingOutline::Follow(BPoint pointer) {
    if (!m_aroundPointer.IsValid())
        return;
    setGeometry(Desktop::ToNative(m_aroundPointer.OffsetByCopy(pointer)));
    setVisible(true);
}

void TrackingOutline::paintEvent(QPaintEvent*) {
    constexpr rgb_color kColor = theme::kAccent;
    QPainter(this).fillRect(QRect(QPoint(), size()), QColor(kColor.red, kColor.green, kColor.blue));
}
