/*
 * Keeps what is known of the screen and carries clipboard, capture and coordinate work to Qt. On
 * the display thread, Connect reads the settings and hooks up the screen signals that refresh
 * them; NoteFrameMargins adds what real frames show. Other threads get a copy of the settings
 * through CurrentSettings, or use DisplayThread to reach Qt. The conversions move between Qt's
 * desktop coordinates and ours, which start at the main screen's corner.
 */
#include "platform/display/Desktop.h"

#include "platform/display/DesktopCursor.h"
#include "platform/display/DisplayThread.h"
#include "platform/display/WindowStack.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QStyleHints>

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

// Edges are inclusive, so this is 1600 by 1000.
constexpr BRect kOffscreenFrame(0, 0, 1599, 999);

// Until the window manager has framed a window, room for a title bar and a border.
constexpr Desktop::FrameMargins kGuessedMargins{5, 35, 5, 5};

struct Settings {
    BRect screen;
    BRect workArea;
    Desktop::FrameMargins margins = kGuessedMargins;
    // Tells whether `margins` still holds the starting value or has been measured.
    bool marginsSeen = false;
    float scale = 1;
    bigtime_t clickSpeed = 0;
};

// Guards g_settings, which any thread may read. g_origin is not covered and belongs to the display
// thread, as do the conversions that use it.
std::mutex g_lock;
Settings g_settings;
QPoint g_origin;

Settings CurrentSettings() {
    // Called before the lock is taken, since the mutex is not recursive and ReadSettings takes it
    // too.
    DisplayThread::Start();
    const std::lock_guard guard(g_lock);
    return g_settings;
}

void ReadSettings() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Must come before the calls to FromNative, which subtract it. A main screen at (1920, 0) of
    // 2560 by 1440 then gives the frame (0, 0, 2559, 1439).
    g_origin = screen->geometry().topLeft();
    const std::lock_guard guard(g_lock);
    g_settings.screen =
        Desktop::IsOffscreen() ? kOffscreenFrame : Desktop::FromNative(screen->geometry());
    // The offscreen display frames no window.
    if (Desktop::IsOffscreen())
        g_settings.margins = {};
    // An empty work area would leave no room for any window.
    const QRect available = screen->availableGeometry();
    g_settings.workArea = Desktop::IsOffscreen() || available.isEmpty()
                              ? g_settings.screen
                              : Desktop::FromNative(available);
    g_settings.scale = static_cast<float>(qGuiApp->devicePixelRatio());
    // From milliseconds to microseconds: 400 becomes 400000.
    g_settings.clickSpeed = QGuiApplication::styleHints()->mouseDoubleClickInterval() * 1000;
}

void ScreenChanged() {
    // The settings are renewed first, and their lock released, so that whoever hears the
    // announcement reads the new values.
    ReadSettings();
    WindowStack::Get().AnnounceScreenChange();
}

void Watch(QScreen* screen) {
    QObject::connect(screen, &QScreen::geometryChanged, ScreenChanged);
    // A changed work area, as when a panel moves, renews the settings without an announcement.
    QObject::connect(screen, &QScreen::availableGeometryChanged, ReadSettings);
}

} // namespace

BRect Desktop::ScreenFrame() {
    return CurrentSettings().screen;
}

BRect Desktop::WorkArea() {
    return CurrentSettings().workArea;
}

Desktop::FrameMargins Desktop::TitledFrameMargins() {
    return CurrentSettings().margins;
}

// A window manager may frame windows of one kind more thickly than others, as those that can be
// resized, so the thickest side seen is the one to allow for.
void Desktop::NoteFrameMargins(const FrameMargins& margins) {
    const std::lock_guard guard(g_lock);
    FrameMargins& known = g_settings.margins;
    // The first measured frame replaces the guess even when it is thinner. With a guessed top of
    // 35, frames of 28, 31 and 25 give 28, then 31, then 31 again.
    if (!std::exchange(g_settings.marginsSeen, true))
        known = margins;
    known = {std::max(known.left, margins.left), std::max(known.top, margins.top),
             std::max(known.right, margins.right), std::max(known.bottom, margins.bottom)};
}

float Desktop::Scale() {
    return CurrentSettings().scale;
}

bigtime_t Desktop::ClickSpeed() {
    return CurrentSettings().clickSpeed;
}

std::optional<std::string> Desktop::ClipboardText() {
    std::optional<std::string> text;
    // The lambda writes to a local variable through a reference, so this has to be a call that
    // waits. Without text on the clipboard the result stays unset.
    DisplayThread::Call([&text] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (data && data->hasText())
            text = data->text().toStdString();
    });
    return text;
}

void Desktop::SetClipboardText(const std::optional<std::string>& text) {
    // Posted without waiting, hence the copy of the text. An unset text clears the clipboard.
    DisplayThread::Post([text] {
        if (text)
            QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
        else
            QGuiApplication::clipboard()->clear();
    });
}

QImage Desktop::Capture(BRect area) {
    QImage image;
    // On the offscreen display the grab is skipped, so the image is still null and the windows are
    // composed instead.
    DisplayThread::Call([&] {
        if (!IsOffscreen()) {
            // grabWindow counts from the screen's corner, so the origin that ToNative added is
            // taken off again; what remains is the rounding to whole positions.
            const QRect dots = ToNative(area).translated(-g_origin);
            image = QGuiApplication::primaryScreen()
                        ->grabWindow(0, dots.x(), dots.y(), dots.width(), dots.height())
                        .toImage();
        }
        // XWayland lets nobody read the screen, so our own windows have to do.
        if (image.isNull())
            image = WindowStack::Get().Compose(area);
    });
    return image;
}

void Desktop::Connect() {
    ReadSettings();
    for (QScreen* screen : QGuiApplication::screens())
        Watch(screen);
    // Screens plugged in later need watching too. Another main screen moves the origin, so
    // everything is read anew.
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, Watch);
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, ScreenChanged);
    BApplication::SetCursorDisplay(&DesktopCursor::Get());
}

bool Desktop::IsOffscreen() {
    // Asked once and kept, so the first call must come after the QGuiApplication is made.
    static const bool offscreen = QGuiApplication::platformName() == "offscreen";
    return offscreen;
}

BPoint Desktop::FromNative(QPoint point) {
    point -= g_origin;
    return BPoint(point.x(), point.y());
}

BRect Desktop::FromNative(QRect rect) {
    // QRect's bottomRight is the last position inside, as with BRect: 100 by 50 at the origin
    // becomes (0, 0, 99, 49).
    return BRect(FromNative(rect.topLeft()), FromNative(rect.bottomRight()));
}

QPoint Desktop::ToNative(BPoint point) {
    // Rounds to the nearest whole position before the origin is added.
    return QPointF(point.x, point.y).toPoint() + g_origin;
}

QRect Desktop::ToNative(BRect rect) {
    // Built from two corners, QRect includes both, so (0, 0, 99, 49) is 100 wide and 50 high
    // again.
    return QRect(ToNative(rect.LeftTop()), ToNative(rect.RightBottom()));
}
