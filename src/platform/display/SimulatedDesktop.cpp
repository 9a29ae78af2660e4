/*
 * Turns scripted input into Qt events and sends them to the window that would receive them: the
 * one under the point for pointer, wheel and drops, the active one for keys. Work on the windows
 * runs inside DisplayThread::Call; the lambdas that capture by reference, and the result of
 * Windows(), rely on that call returning only when the work is done. Events are sent, not posted,
 * so their handlers have run before the next step starts. Held buttons and modifiers are read from
 * InputState when an event is made.
 */
#include "platform/display/SimulatedDesktop.h"

#include "platform/display/Desktop.h"
#include "platform/display/DisplayThread.h"
#include "platform/display/EventTranslation.h"
#include "platform/display/InputRouter.h"
#include "platform/display/InputState.h"
#include "platform/display/NativeWindow.h"
#include "platform/display/WindowStack.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

Qt::KeyboardModifiers HeldModifiers() {
    return ToNativeModifiers(InputState::Get().Pointer().modifiers);
}

QPoint InWindow(const NativeWindow* window, BPoint where) {
    // Both points are converted before they are subtracted, which gives an offset from the outer
    // frame's corner in native units.
    return Desktop::ToNative(where) - Desktop::ToNative(window->OuterFrame().LeftTop());
}

void SendPointerEvent(BPoint where, uint32 buttons) {
    const uint32 held = InputState::Get().Pointer().buttons;
    NativeWindow* window = WindowStack::Get().WindowAt(where);
    if (!window) {
        // With no window to take an event, the router is told directly, so that a change over the
        // bare desktop still reaches it.
        InputRouter::Get().PointerChanged(nullptr, where, buttons);
        return;
    }
    QEvent::Type type = QEvent::MouseMove;
    // A newly held button makes it a press, even if another is let go at once. From 1 to 3, 3 & ~1
    // leaves 2, a press; from 3 to 1 nothing is left, a release.
    if (buttons != held)
        type = buttons & ~held ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
    QMouseEvent event(type, InWindow(window, where), Desktop::ToNative(where), Qt::NoButton,
                      ToNativeButtons(buttons), HeldModifiers());
    QCoreApplication::sendEvent(window, &event);
}

int KeyFor(const std::string& character, int32 functionKey) {
    if (character[0] == B_FUNCTION_KEY)
        return Qt::Key_F1 + functionKey - B_F1_KEY;
    const Qt::Key special = ToNativeKey(character[0]);
    if (special != Qt::Key_unknown)
        return special;
    // Qt numbers letter keys by their capitals, so "a" becomes 0x41, which is Qt::Key_A. Only the
    // first code point counts.
    return static_cast<int>(QChar::toUpper(QString::fromStdString(character).toUcs4().value(0)));
}

} // namespace

void SimulatedDesktop::SetModifiers(uint32 modifiers) {
    DisplayThread::Call([=] { InputRouter::Get().SetModifiers(modifiers); });
}

void SimulatedDesktop::SetPointer(BPoint where, uint32 buttons) {
    DisplayThread::Call([=] { SendPointerEvent(where, buttons); });
}

void SimulatedDesktop::PauseBetweenClicks() {
    DisplayThread::Call([] { InputRouter::Get().ForgetClicks(); });
}

void SimulatedDesktop::TurnWheel(BPoint where, float notches) {
    DisplayThread::Call([=] {
        NativeWindow* window = WindowStack::Get().WindowAt(where);
        if (!window)
            return;
        // Qt counts turns away from the user as positive, so with the sign flipped, positive
        // notches turn towards the user.
        QWheelEvent event(InWindow(window, where), Desktop::ToNative(where), {},
                          QPoint(0, qRound(-notches * kAnglePerNotch)), Qt::NoButton,
                          HeldModifiers(), Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &event);
    });
}

void SimulatedDesktop::SetKey(bool down, const std::string& character, int32 key) {
    DisplayThread::Call([&] {
        QKeyEvent event(down ? QEvent::KeyPress : QEvent::KeyRelease, KeyFor(character, key),
                        HeldModifiers(), QString::fromStdString(character));
        if (NativeWindow* window = WindowStack::Get().Active())
            QCoreApplication::sendEvent(window, &event);
        else
            RouteInputEvent(nullptr, &event);
    });
}

void SimulatedDesktop::Drop(BPoint where, const std::vector<std::string>& paths,
                            const std::string& text) {
    DisplayThread::Call([&] {
        NativeWindow* window = WindowStack::Get().WindowAt(where);
        if (!window)
            return;
        QList<QUrl> urls;
        for (const std::string& path : paths)
            urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
        QMimeData data;
        if (urls.isEmpty())
            data.setText(QString::fromStdString(text));
        else
            data.setUrls(urls);

        const QPoint point = InWindow(window, where);
        // Qt windows expect an enter before a drop. The left button is held in the first and let
        // go in the second. Both events point to `data` on this stack, so it must outlive the two
        // sends.
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, HeldModifiers());
        QCoreApplication::sendEvent(window, &enter);
        QDropEvent drop(point, Qt::CopyAction, &data, Qt::NoButton, HeldModifiers());
        QCoreApplication::sendEvent(window, &drop);
    });
}

void SimulatedDesktop::ClickCloseBox(const BMessenger& window) {
    DisplayThread::Call([&] {
        QCloseEvent event;
        if (NativeWindow* native = WindowStack::Get().WindowOf(window))
            QCoreApplication::sendEvent(native, &event);
    });
}

void SimulatedDesktop::Activate(const BMessenger& window) {
    DisplayThread::Call([&] {
        if (NativeWindow* native = WindowStack::Get().WindowOf(window))
            WindowStack::Get().Activate(native);
    });
}

std::vector<SimulatedDesktop::ShownWindow> SimulatedDesktop::Windows() {
    std::vector<ShownWindow> windows;
    // What the caller needs is copied out here, so that no NativeWindow pointer leaves the display
    // thread.
    DisplayThread::Call([&] {
        const WindowStack& stack = WindowStack::Get();
        for (const NativeWindow* window : stack.Shown()) {
            windows.push_back({window->Owner(), window->OuterFrame(), window->State().feel,
                               window == stack.Active(), stack.Blocker(window) != nullptr});
        }
    });
    return windows;
}

bool SimulatedDesktop::SavePicture(BRect area, const std::string& path) {
    return Desktop::Capture(area).save(QString::fromStdString(path), "PNG");
}

rgb_color SimulatedDesktop::ColorAt(BPoint where) {
    // A BRect includes its right and bottom edges, so a rectangle from a point to itself is one
    // pixel, not empty.
    const QRgb dot = Desktop::Capture(BRect(where, where)).pixel(0, 0);
    return {static_cast<uint8>(qRed(dot)), static_cast<uint8>(qGreen(dot)),
            static_cast<uint8>(qBlue(dot))};
}
