/*
 * Turns reports about pointer, wheel, keys and drags into messages for the windows concerned.
 * PointerChanged compares each report with the state kept in InputState and splits it into Move,
 * Release and Press. The first press picks the window that receives everything up to the last
 * release, unless a grab or a drag steps in. Most messages are offered to the grab first and reach
 * a window only if it does not take them. Windows are held as bare pointers, so Forget must run
 * while a window still exists.
 */
#include "platform/display/InputRouter.h"

#include "platform/display/Desktop.h"
#include "platform/display/DesktopCursor.h"
#include "platform/display/InputState.h"
#include "platform/display/NativeWindow.h"
#include "platform/display/TrackingOutline.h"
#include "platform/display/WindowStack.h"
#include "platform/interface/InputGrab.h"

#include <cmath>

namespace {

// Applies to each axis and includes the limit: a press 4 to the right and 4 down still continues a
// click, one 5 to the right does not.
constexpr float kClickTolerance = 4;

PointerState Pointer() {
    return InputState::Get().Pointer();
}

// Reads the stored state, so callers must store a new place or new buttons before they build the
// message.
BMessage InputMessage(uint32 what) {
    const PointerState pointer = Pointer();
    BMessage message(what);
    message.AddInt64("when", system_time());
    message.AddInt32("modifiers", pointer.modifiers);
    if (what != B_KEY_DOWN && what != B_KEY_UP) {
        message.AddPoint("screen_where", pointer.where);
        message.AddInt32("buttons", pointer.buttons);
        message.AddInt32("gesture", pointer.gesture);
    }
    return message;
}

void SetPointerPlace(BPoint where) {
    PointerState pointer = Pointer();
    pointer.where = where;
    InputState::Get().SetPointer(pointer);
}

NativeWindow* UnlessBlocked(NativeWindow* window) {
    return window && window->isVisible() && !WindowStack::Get().Blocker(window) ? window : nullptr;
}

// The grab is asked even when there is no window, so it also hears of input that would otherwise
// go nowhere.
void Deliver(const NativeWindow* window, const BMessage& message) {
    if (!InputState::Get().Divert(message) && window)
        window->Send(message);
}

// Requests can arrive late. One made for gesture 7 is refused once the buttons are up or gesture 8
// has begun.
bool IsInProgress(int32 gesture) {
    return Pointer().gesture == gesture && Pointer().buttons != 0;
}

} // namespace

InputRouter& InputRouter::Get() {
    static auto* const router = new InputRouter;
    return *router;
}

InputRouter::InputRouter() = default;
InputRouter::~InputRouter() = default;

void InputRouter::SetModifiers(uint32 modifiers) {
    PointerState pointer = Pointer();
    pointer.modifiers = modifiers;
    InputState::Get().SetPointer(pointer);
}

void InputRouter::PointerChanged(NativeWindow* source, BPoint where, uint32 buttons) {
    const PointerState old = Pointer();
    // The second condition lets a window that appears under a resting pointer become the hovered
    // one.
    if (where != old.where || (old.buttons == 0 && source != m_hovered))
        Move(source, where);
    // Releases go before presses. When a report replaces the primary button by the secondary one,
    // Release(0) ends the first gesture and Press then starts a new one.
    if (old.buttons & ~buttons)
        Release(old.buttons & buttons);
    if (buttons & ~old.buttons)
        Press(source, buttons);
}

void InputRouter::PointerLeft(const NativeWindow* source) {
    // While a button is down the pressed window still gets the moves, so it stays hovered.
    if (source == m_hovered && !m_pressed)
        SetHovered(nullptr);
}

void InputRouter::Move(NativeWindow* source, BPoint where) {
    DesktopCursor::Get().PointerMoved();
    if (m_outline)
        m_outline->Follow(where);
    if (m_dragged) {
        // The window is looked up by place, because a held button keeps the events coming from the
        // window where the drag began.
        DragOver(WindowStack::Get().WindowAt(where), where, *m_dragged);
        return;
    }
    SetPointerPlace(where);
    if (!InputState::Get().IsGrabbed())
        SetHovered(m_pressed ? m_pressed : UnlessBlocked(source));
    Deliver(m_hovered, InputMessage(B_MOUSE_MOVED));
}

void InputRouter::Press(NativeWindow* source, uint32 buttons) {
    PointerState pointer = Pointer();
    // Further buttons join the gesture that is under way and keep its window.
    if (pointer.buttons == 0) {
        ++pointer.gesture;
        if (!InputState::Get().IsGrabbed()) {
            m_pressed = UnlessBlocked(source);
            // This tests the source, not m_pressed, so a click on a blocked window still asks for
            // activation.
            if (source && source != WindowStack::Get().Active())
                WindowStack::Get().Activate(source);
        }
    }
    pointer.buttons = buttons;
    InputState::Get().SetPointer(pointer);

    BMessage message = InputMessage(B_MOUSE_DOWN);
    message.AddInt32("clicks", CountClick(m_pressed, pointer.where, buttons));
    Deliver(m_pressed, message);
}

void InputRouter::Release(uint32 buttons) {
    PointerState pointer = Pointer();
    pointer.buttons = buttons;
    if (buttons == 0)
        pointer.releasedAt = pointer.where;
    InputState::Get().SetPointer(pointer);
    // Letting go of one of several buttons updates the state but sends no message.
    if (buttons != 0)
        return;

    EndOutline();
    // The mouse up goes out before the drop, and m_pressed is already cleared by then.
    Deliver(std::exchange(m_pressed, nullptr), InputMessage(B_MOUSE_UP));
    if (const auto dragged = std::exchange(m_dragged, std::nullopt))
        Drop(WindowStack::Get().WindowAt(pointer.where), pointer.where, *dragged);
}

// Each press is compared with the one before it, not with the first. Three quick presses in place
// count 1, 2, 3. A second button pressed while the first is held changes the mask and starts again
// at 1.
int32 InputRouter::CountClick(const NativeWindow* window, BPoint where, uint32 buttons) {
    const bigtime_t now = system_time();
    const BPoint distance = where - m_lastClick.where;
    const bool continues = window == m_lastClick.window && buttons == m_lastClick.buttons &&
                           now - m_lastClick.when <= Desktop::ClickSpeed() &&
                           std::abs(distance.x) <= kClickTolerance &&
                           std::abs(distance.y) <= kClickTolerance;
    m_lastClick = {window, where, buttons, now, continues ? m_lastClick.count + 1 : 1};
    return m_lastClick.count;
}

void InputRouter::WheelTurned(NativeWindow* source, BPoint where, BPoint notches) {
    SetPointerPlace(where);
    BMessage message = InputMessage(B_MOUSE_WHEEL_CHANGED);
    message.AddFloat("delta_x", notches.x);
    message.AddFloat("delta_y", notches.y);
    Deliver(UnlessBlocked(source), message);
}

void InputRouter::KeyChanged(NativeWindow* source, bool down, const KeyStroke& stroke) {
    // Escape ends the program's own drag and is not passed on. m_pressed stays, so letting go of
    // the button still sends a mouse up, but no drop.
    if (m_dragged && stroke.rawChar == B_ESCAPE) {
        m_dragged.reset();
        EndOutline();
        SetHovered(nullptr);
        return;
    }
    BMessage message = InputMessage(down ? B_KEY_DOWN : B_KEY_UP);
    message.AddString("bytes", stroke.bytes);
    message.AddInt32("raw_char", stroke.rawChar);
    message.AddInt32("key", stroke.key);
    // Qt may still address the window that was last hidden.
    if (source && !source->isVisible())
        source = WindowStack::Get().Active();
    Deliver(UnlessBlocked(source), message);
}

void InputRouter::DragOver(NativeWindow* window, BPoint where, const BMessage& dragged) {
    SetPointerPlace(where);
    SetHovered(UnlessBlocked(window));
    BMessage message = InputMessage(B_MOUSE_MOVED);
    message.AddMessage("dragged", &dragged);
    Deliver(m_hovered, message);
}

void InputRouter::Drop(NativeWindow* window, BPoint where, const BMessage& dragged) {
    SetPointerPlace(where);
    // The hovered window hears that the pointer left before any window gets the drop.
    SetHovered(nullptr);
    if (!UnlessBlocked(window))
        return;
    BMessage message = InputMessage(kDropped);
    message.AddMessage("dragged", &dragged);
    // Sent directly, so a grab cannot take it.
    window->Send(message);
}

void InputRouter::BeginDrag(const BMessage& dragged, int32 gesture) {
    if (IsInProgress(gesture)) {
        m_dragged = dragged;
        // Tells the window under the pointer at once, without waiting for the next move.
        DragOver(WindowStack::Get().WindowAt(Pointer().where), Pointer().where, dragged);
    }
}

void InputRouter::BeginOutline(BRect outline, BPoint pointer, int32 gesture) {
    if (IsInProgress(gesture)) {
        m_outline = std::make_unique<TrackingOutline>(outline, pointer);
        // The pointer may have moved since the request was made, so the outline catches up at
        // once.
        m_outline->Follow(Pointer().where);
    }
}

void InputRouter::EndOutline() {
    m_outline.reset();
}

void InputRouter::GrabsChanged() {
    const bool grabbed = InputState::Get().IsGrabbed();
    if (grabbed == (m_grabbing != nullptr))
        return;
    if (!grabbed) {
        // The two conditions differed, so with no grab left m_grabbing cannot be null here.
        std::exchange(m_grabbing, nullptr)->setMouseGrabEnabled(false);
        return;
    }
    // With neither window at hand m_grabbing stays null, and the next call during the grab tries
    // again.
    m_grabbing = m_pressed ? m_pressed : WindowStack::Get().Active();
    if (m_grabbing)
        m_grabbing->setMouseGrabEnabled(true);
}

void InputRouter::ProgramDeactivated() {
    // Keys let go while another program is active may go unreported, so none may stay recorded as
    // held.
    SetModifiers(0);
    InputState::Get().Divert(BMessage(InputGrab::kCancelled));
}

void InputRouter::Forget(const NativeWindow* window) {
    if (window == m_grabbing) {
        std::exchange(m_grabbing, nullptr)->setMouseGrabEnabled(false);
        InputState::Get().Divert(BMessage(InputGrab::kCancelled));
    }
    // The desktop tells a hidden window of no release, and its thread may be polling for one.
    if (window == m_pressed) {
        // Must come before Release, which would otherwise drop the dragged message on the window
        // under the pointer.
        m_dragged.reset();
        Release(0);
    }
    if (window == m_hovered)
        SetHovered(nullptr);
    // A later window could get the same address and have its first click counted as a second.
    if (window == m_lastClick.window)
        ForgetClicks();
}

// Setting the same window again sends nothing, and the new window gets no message from here.
void InputRouter::SetHovered(NativeWindow* window) {
    const NativeWindow* old = std::exchange(m_hovered, window);
    if (old && old != window)
        old->Send(InputMessage(kPointerLeft));
}
