/*
 * Translates Qt's input events into the program's own buttons, modifiers, key bytes and messages,
 * and passes them to the InputRouter. RouteInputEvent picks a routing function by event type.
 * Those for pointer, wheel, key and drag events store the modifiers first, because the router
 * builds its messages from the stored state. The same tables serve the way back, from the
 * program's constants to Qt's.
 */
#include "platform/display/EventTranslation.h"

#include "platform/display/Desktop.h"
#include "platform/display/InputRouter.h"
#include "platform/display/InputState.h"
#include "platform/display/NativeWindow.h"
#include "platform/storage/entry_ref.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

#include <QtMath>

namespace {

constexpr std::pair<Qt::MouseButton, uint32> kButtons[] = {
    {Qt::LeftButton, B_PRIMARY_MOUSE_BUTTON},
    {Qt::RightButton, B_SECONDARY_MOUSE_BUTTON},
    {Qt::MiddleButton, B_TERTIARY_MOUSE_BUTTON},
};

// The names do not match across the two sides: Ctrl counts as the command key and Alt as the
// control key.
constexpr std::pair<Qt::KeyboardModifier, uint32> kModifiers[] = {
    {Qt::ShiftModifier, B_SHIFT_KEY},
    {Qt::ControlModifier, B_COMMAND_KEY},
    {Qt::AltModifier, B_CONTROL_KEY},
    {Qt::MetaModifier, B_OPTION_KEY},
};

// Order matters where two keys share a byte, since ToNativeKey returns the first match: B_TAB
// becomes Key_Tab, not Key_Backtab, and B_ENTER becomes Key_Return.
constexpr std::pair<Qt::Key, char> kSpecialKeys[] = {
    {Qt::Key_Home, B_HOME},
    {Qt::Key_End, B_END},
    {Qt::Key_Insert, B_INSERT},
    {Qt::Key_Delete, B_DELETE},
    {Qt::Key_Backspace, B_BACKSPACE},
    {Qt::Key_Escape, B_ESCAPE},
    {Qt::Key_Tab, B_TAB},
    {Qt::Key_Backtab, B_TAB},
    {Qt::Key_Return, B_ENTER},
    {Qt::Key_Enter, B_ENTER},
    {Qt::Key_PageUp, B_PAGE_UP},
    {Qt::Key_PageDown, B_PAGE_DOWN},
    {Qt::Key_Left, B_LEFT_ARROW},
    {Qt::Key_Right, B_RIGHT_ARROW},
    {Qt::Key_Up, B_UP_ARROW},
    {Qt::Key_Down, B_DOWN_ARROW},
};

// Flags without an entry in the table are dropped.
template <typename Flag, size_t kCount>
uint32 FromNativeFlags(QFlags<Flag> flags, const std::pair<Flag, uint32> (&table)[kCount]) {
    uint32 bits = 0;
    for (const auto& [flag, bit] : table)
        bits |= flags.testFlag(flag) ? bit : 0;
    return bits;
}

template <typename Flag, size_t kCount>
QFlags<Flag> ToNativeFlags(uint32 bits, const std::pair<Flag, uint32> (&table)[kCount]) {
    QFlags<Flag> flags;
    for (const auto& [flag, bit] : table)
        flags.setFlag(flag, bits & bit);
    return flags;
}

// Rounds down instead of towards zero, so that -0.5 on a screen left of the origin becomes -1, not
// 0.
BPoint ScreenPoint(QPointF global) {
    return Desktop::FromNative(QPoint(qFloor(global.x()), qFloor(global.y())));
}

void NoteModifiers(Qt::KeyboardModifiers modifiers) {
    InputRouter::Get().SetModifiers(FromNativeFlags(modifiers, kModifiers));
}

// Only a press can add buttons. If the pointer comes in with the left button already held, the
// stored state has none, the mask leaves 0, and the router sees a plain move.
void RoutePointer(NativeWindow* window, const QMouseEvent& event) {
    NoteModifiers(event.modifiers());
    uint32 buttons = FromNativeFlags(event.buttons(), kButtons);
    // A button that went down elsewhere is no press here.
    if (event.type() != QEvent::MouseButtonPress)
        buttons &= InputState::Get().Pointer().buttons;
    InputRouter::Get().PointerChanged(window, ScreenPoint(event.globalPosition()), buttons);
}

void RouteWheel(NativeWindow* window, const QWheelEvent& event) {
    NoteModifiers(event.modifiers());
    // Qt counts turning away from the user as positive, while the router gets that as negative.
    // With Shift the axes change places: an angle of (0, 120) becomes (0, -120), then (-120, 0),
    // which is one notch to the left. Finer wheels give fractions, such as 0.25 for an angle of
    // 30.
    QPoint angle = -event.angleDelta();
    if (event.modifiers() & Qt::ShiftModifier)
        angle = angle.transposed();
    InputRouter::Get().WheelTurned(window, ScreenPoint(event.globalPosition()),
                                   BPoint(angle.x() / kAnglePerNotch, angle.y() / kAnglePerNotch));
}

// Gives nothing for a key that has neither a special byte nor a character, such as Shift alone.
std::optional<KeyStroke> StrokeFor(const QKeyEvent& event) {
    for (const auto& [key, byte] : kSpecialKeys) {
        if (event.key() == key)
            return KeyStroke{{byte}, byte};
    }
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F12)
        return KeyStroke{{B_FUNCTION_KEY}, B_FUNCTION_KEY, B_F1_KEY + event.key() - Qt::Key_F1};

    // Qt numbers character keys by their Unicode value, and its other keys start at Key_Escape.
    const bool isCharacter = event.key() >= Qt::Key_Space && event.key() < Qt::Key_Escape;
    const char32_t raw = isCharacter ? QChar::toLower(static_cast<char32_t>(event.key())) : 0;
    QString text = event.text();
    // With Ctrl the desktop gives a control code in place of the letter.
    if (text.isEmpty() || text[0].category() == QChar::Other_Control) {
        if (!isCharacter)
            return std::nullopt;
        // Ctrl+C arrives as the control code 3 and leaves here as "c". Shift+A keeps its text "A",
        // and only the raw character is the lower-case "a".
        text = QString::fromUcs4(&raw, 1);
    }
    return KeyStroke{text.toStdString(), static_cast<int32>(raw)};
}

void RouteKey(NativeWindow* window, const QKeyEvent& event) {
    NoteModifiers(event.modifiers());
    const bool down = event.type() == QEvent::KeyPress;
    // A held key repeats as pairs of release and press. Dropping the repeated releases leaves
    // several key downs and a single key up at the end.
    if (const auto stroke = StrokeFor(event); stroke && (down || !event.isAutoRepeat()))
        InputRouter::Get().KeyChanged(window, down, *stroke);
}

// Sends one key down, with no key up, for each code point of the finished text. Going through
// UCS-4 keeps a character outside the basic plane in one piece.
void RouteComposedText(NativeWindow* window, const QInputMethodEvent& event) {
    for (const char32_t character : event.commitString().toUcs4()) {
        const std::string bytes = QString::fromUcs4(&character, 1).toStdString();
        InputRouter::Get().KeyChanged(window, true, {bytes, static_cast<int32>(character)});
    }
}

BMessage DraggedMessage(const QMimeData& data) {
    BMessage message(B_SIMPLE_DATA);
    for (const QUrl& url : data.urls()) {
        const entry_ref ref(url.adjusted(QUrl::StripTrailingSlash).toLocalFile().toStdString());
        if (url.isLocalFile())
            message.AddRef("refs", &ref);
        else
            message.AddString("be:url", url.toString().toStdString());
    }
    // Text counts only when no local file was dragged. A web link can carry both its address and
    // its text.
    if (message.HasRef("refs") || !data.hasText())
        return message;
    const QByteArray text = data.text().toUtf8();
    message.what = B_MIME_DATA;
    message.AddData("text/plain", B_MIME_TYPE, text.data(), text.size());
    return message;
}

void RouteDrag(NativeWindow* window, QDropEvent& event) {
    // Reading the data is a round trip to the other program, so it is not repeated for each move.
    static auto* const dragged = new BMessage;
    if (event.type() != QEvent::DragMove)
        *dragged = DraggedMessage(*event.mimeData());
    if (dragged->IsEmpty()) {
        event.ignore();
        return;
    }
    // Never a move: the other program would delete its file.
    event.setDropAction(Qt::CopyAction);
    event.accept();

    // The event's position is relative to the window, so the window's corner is added to get a
    // place on the screen.
    NoteModifiers(event.modifiers());
    const BPoint where = window->OuterFrame().LeftTop() +
                         BPoint(qFloor(event.position().x()), qFloor(event.position().y()));
    if (event.type() == QEvent::Drop)
        InputRouter::Get().Drop(window, where, *dragged);
    else
        InputRouter::Get().DragOver(window, where, *dragged);
}

} // namespace

bool RouteInputEvent(NativeWindow* window, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        RoutePointer(window, *static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Leave:
    case QEvent::DragLeave:
        InputRouter::Get().PointerLeft(window);
        return true;
    case QEvent::Wheel:
        RouteWheel(window, *static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        RouteKey(window, *static_cast<QKeyEvent*>(event));
        return true;
    case QEvent::InputMethodQuery:
        // Without this answer Qt would treat the window as taking no text input, and composed text
        // would not arrive.
        static_cast<QInputMethodQueryEvent*>(event)->setValue(Qt::ImEnabled, true);
        return true;
    case QEvent::InputMethod:
        RouteComposedText(window, *static_cast<QInputMethodEvent*>(event));
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        RouteDrag(window, *static_cast<QDropEvent*>(event));
        return true;
    default:
        return false;
    }
}

Qt::MouseButtons ToNativeButtons(uint32 buttons) {
    return ToNativeFlags(buttons, kButtons);
}

Qt::KeyboardModifiers ToNativeModifiers(uint32 modifiers) {
    return ToNativeFlags(modifiers, kModifiers);
}

// The reverse of the special key lookup in StrokeFor, except for function keys, which are not in
// the table.
Qt::Key ToNativeKey(char byte) {
    for (const auto& [key, special] : kSpecialKeys) {
        if (byte == special)
            return key;
    }
    return Qt::Key_unknown;
}
