/*
 * Mirrors a window's requested state onto a Qt window, and turns what the desktop does to that
 * window into messages for its owner. `Apply` settles flags, title, limits and geometry before it
 * shows or hides anything, and `m_applying` meanwhile keeps `ReportFrame` from echoing the moves
 * that this causes. Painting reads the shared image under the link's lock. Events other than
 * closing, geometry and exposure are offered to the input routing before Qt handles them.
 */
#include "platform/display/NativeWindow.h"

#include "platform/display/Desktop.h"
#include "platform/display/EventTranslation.h"
#include "platform/display/WindowStack.h"
#include "platform/interface/Theme.h"

#include <QPainter>
#include <QScopedValueRollback>

namespace {

QColor ToColor(rgb_color color) {
    return QColor(color.red, color.green, color.blue);
}

Qt::WindowFlags FlagsFor(const WindowState& state) {
    if (!state.TakesFocus() && !state.HasTitleBar())
        return Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
    if (!state.HasTitleBar())
        return Qt::Tool | Qt::FramelessWindowHint;

    // The customize hint drops the default title bar buttons, so that each one appears only if it
    // is set below.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (state.feel == B_MODAL_APP_WINDOW_FEEL)
        flags |= Qt::Dialog;
    else if (state.look == B_FLOATING_WINDOW_LOOK)
        flags |= Qt::Tool;
    else
        flags |= Qt::Window;
    flags.setFlag(Qt::WindowCloseButtonHint, !(state.flags & B_NOT_CLOSABLE));
    flags.setFlag(Qt::WindowMinimizeButtonHint, !(state.flags & B_NOT_MINIMIZABLE));
    flags.setFlag(Qt::WindowMaximizeButtonHint,
                  !(state.flags & (B_NOT_ZOOMABLE | B_NOT_RESIZABLE)));
    flags.setFlag(Qt::WindowDoesNotAcceptFocus, !state.TakesFocus());
    return flags;
}

// An empty shape gives an empty region, which `setMask` takes as no mask at all. A square with
// corners at 0 and 9 first fills columns 0 to 8; the two shifts extend it to column 9 and row 9.
QRegion RegionOf(const std::vector<BPolygon>& shape) {
    QRegion region;
    for (const BPolygon& polygon : shape) {
        QPolygon corners;
        for (const BPoint point : polygon.Points())
            corners << QPointF(point.x, point.y).toPoint();
        region += QRegion(corners);
    }
    // Qt leaves out a polygon's right and bottom edges.
    region += region.translated(1, 0);
    return region + region.translated(0, 1);
}

} // namespace

NativeWindow::NativeWindow(std::shared_ptr<WindowLink> link) : m_link(std::move(link)) {
    // No frame has been applied yet, so a first state with any other serial counts as bringing a
    // new one.
    m_state.frameSerial = -1;
}

NativeWindow::~NativeWindow() {
    // The link is shared and may outlive this window, so its pointer must not be left dangling.
    m_link->native = nullptr;
}

void NativeWindow::Apply(const WindowState& state) {
    const QScopedValueRollback applying(m_applying, true);
    const WindowState old = std::exchange(m_state, state);
    // Only a new serial makes the state's frame a request. Otherwise the frame already held wins,
    // because the user may have moved the window since and `ReportFrame` has recorded where.
    const bool frameChanged = state.frameSerial != old.frameSerial;
    if (!frameChanged)
        m_state.frame = old.frame;

    if (flags() != FlagsFor(state))
        setFlags(FlagsFor(state));
    // An alert's title is only its name. Without one, the desktop shows the program's.
    setTitle(state.look == B_MODAL_WINDOW_LOOK ? QString() : QString::fromStdString(state.title));
    // A window about to appear is placed even if its serial is old, and before `Show`, so that it
    // appears where it belongs.
    ApplyGeometry(frameChanged || (state.visible && !old.visible));
    // The old shape counts too: when a shape is taken away, the mask must be cleared once.
    if ((!state.shape.empty() || !old.shape.empty()) && !Desktop::IsOffscreen())
        setMask(RegionOf(state.shape));

    if (state.visible && !old.visible)
        WindowStack::Get().Show(this);
    else if (!state.visible && old.visible)
        WindowStack::Get().Hide(this);
}

void NativeWindow::ApplyGeometry(bool frameChanged) {
    const QRect outer = Desktop::ToNative(OuterFrame());
    // Limits are distances between edge pixels, as a `BRect` width is, so a size has one more, and
    // the border on both sides. With a border of 1, a limit of 100 becomes 103.
    const int extra = 1 + 2 * qRound(m_state.BorderWidth());
    const auto toSize = [&](BPoint limit) {
        return m_state.flags & B_NOT_RESIZABLE
                   ? outer.size()
                   : QSize(qRound(limit.x) + extra, qRound(limit.y) + extra);
    };
    // A window fitted into a screen smaller than its limits allow keeps that size: the window
    // manager would otherwise grow it past the screen again.
    setMinimumSize(toSize(m_state.minimumSize).boundedTo(outer.size()));
    setMaximumSize(toSize(m_state.maximumSize));
    if (!frameChanged)
        return;
    // The user's choice of a maximised window holds; the window is told that its frame stays.
    if (isVisible() && (windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        QMetaObject::invokeMethod(
            this, [this] { ReportFrame(); }, Qt::QueuedConnection);
    else
        setGeometry(outer);
}

BRect NativeWindow::OuterFrame() const {
    return m_state.frame.InsetByCopy(-m_state.BorderWidth(), -m_state.BorderWidth());
}

void NativeWindow::Refresh(const QRect& area) {
    // The area counts from the content's corner, but `update` counts from the window's, which lies
    // outside the border.
    const int border = qRound(m_state.BorderWidth());
    update(area.translated(border, border).adjusted(-1, -1, 1, 1));
}

void NativeWindow::Render(QPainter& painter) const {
    const int border = qRound(m_state.BorderWidth());
    const QRect outer(QPoint(), Desktop::ToNative(OuterFrame()).size());
    const QRect content = outer.adjusted(border, border, -border, -border);
    if (border > 0)
        painter.fillRect(outer, ToColor(theme::kBorder));
    painter.fillRect(content, ToColor(theme::kPanel));
    // Keeps an image larger than the content off the border. Intersecting also respects a clip
    // that the painter brought along.
    painter.setClipRect(content, Qt::IntersectClip);

    const std::lock_guard guard(m_link->lock);
    painter.drawImage(content.topLeft(), m_link->image);
}

void NativeWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Render(painter);
}

bool NativeWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::Close:
        RequestClose();
        // Ignoring the event keeps Qt from closing the window; the owner decides, and a later
        // state hides it.
        event->ignore();
        return true;
    case QEvent::Move:
    case QEvent::Resize:
        ReportFrame();
        NoteFrameMargins();
        break;
    case QEvent::Expose:
        NoteFrameMargins();
        break;
    default:
        if (RouteInputEvent(this, event))
            return true;
    }
    return QRasterWindow::event(event);
}

void NativeWindow::ReportFrame() {
    if (m_applying || !m_state.visible || Desktop::IsOffscreen())
        return;
    const float border = m_state.BorderWidth();
    const BRect frame = Desktop::FromNative(geometry()).InsetByCopy(border, border);
    // Stores the new frame and compares it with the old in one step, so that a move and a resize
    // that end at the same frame send one report.
    if (frame == std::exchange(m_state.frame, frame))
        return;
    BMessage report(kFrameReported);
    report.AddRect("frame", frame);
    // Lets the owner tell which of its own frame requests this report follows.
    report.AddInt32("serial", m_state.frameSerial);
    Send(report);
}

void NativeWindow::NoteFrameMargins() const {
    if (!m_state.HasTitleBar() || !isVisible() || Desktop::IsOffscreen())
        return;
    const QMargins margins = frameMargins();
    if (margins.isNull())
        return;
    // Qt rounds the frame's dots to points, which above a scale of one may lose part of a point.
    const float slack = devicePixelRatio() > 1 ? 1 : 0;
    // A side without a frame stays at zero. At a scale of two, 28 becomes 29.
    const auto side = [&](int points) { return points > 0 ? points + slack : 0; };
    Desktop::NoteFrameMargins(
        {side(margins.left()), side(margins.top()), side(margins.right()), side(margins.bottom())});
}

void NativeWindow::RequestClose() {
    if (!(m_state.flags & B_NOT_CLOSABLE) && !WindowStack::Get().Blocker(this))
        Send(BMessage(B_QUIT_REQUESTED));
}
