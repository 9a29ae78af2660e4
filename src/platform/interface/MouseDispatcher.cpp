/*
 * Routes mouse messages to the view under the pointer, or to the view that has captured the mouse.
 * The hovered, pressed and capturing views are remembered between messages, and Forget has to
 * clear a view from all three before it is destroyed. Handlers that track the mouse in a loop call
 * Poll instead of waiting for messages; MessageHandled then ends that polling once the handler
 * returns.
 */
#include "platform/interface/MouseDispatcher.h"

#include "platform/app/BMessageQueue.h"
#include "platform/display/DesktopCursor.h"
#include "platform/interface/BWindow.h"

#include <utility>

namespace {

BPoint ScreenPoint(const BMessage& message) {
    return message.FindPoint("screen_where");
}

/// Also leaves the point in the message, where the view may look for it.
BPoint PointIn(const BView* view, BMessage* message) {
    const BPoint where = view->ConvertFromScreen(ScreenPoint(*message));
    // AddPoint would append a second value to an existing name. Hover can pass one message to two
    // views, and each needs the point in its own coordinates.
    message->RemoveName("where");
    message->AddPoint("where", where);
    return where;
}

} // namespace

bool MouseDispatcher::Dispatch(BMessage* message) {
    switch (message->what) {
    case B_MOUSE_DOWN:
        Press(message);
        return true;
    case B_MOUSE_UP:
        Release(message);
        return true;
    case B_MOUSE_MOVED:
        Move(message);
        return true;
    case kPointerLeft:
        // The dragged message is dropped only afterwards, so the view being left still receives it
        // with B_EXITED_VIEW.
        Hover(nullptr, message);
        m_dragged.reset();
        return true;
    case B_MOUSE_WHEEL_CHANGED:
        HandToViewUnderPointer(message, ScreenPoint(*message));
        return true;
    case kDropped:
        Drop(*message);
        return true;
    default:
        return false;
    }
}

void MouseDispatcher::MessageHandled() {
    // A release may be reported late only while the message that set the flag is being handled.
    m_releaseUnseen = false;
    if (std::exchange(m_lastPoll, std::nullopt))
        InputState::Get().StopPolling(&m_polling);
}

PointerState MouseDispatcher::Poll(bool withHistory) {
    PointerState pointer = InputState::Get().Pointer();
    // Other threads get the plain pointer state, without the waiting and the history below.
    if (m_window.Thread() != current_thread()) {
        if (!ThreadActivity::Current())
            InputState::Get().NoteWatcherPoll(pointer);
        return pointer;
    }
    // Asking again with a button held and nothing changed waits here, which keeps a polling loop
    // from spinning. The first poll of a handler never waits, as m_lastPoll is still empty.
    if (pointer.buttons != 0 && pointer == m_lastPoll)
        InputState::Get().WaitForChange(pointer, &m_polling);
    m_lastPoll = pointer;

    // The second press of a double click can come between two polls.
    const bool released = pointer.buttons == 0 || pointer.gesture != m_gesture;
    // Reports the missed release once, at the place where it happened, even if the next press is
    // already down. The exchange stands last so that the flag survives polls made before the
    // release.
    if (withHistory && released && std::exchange(m_releaseUnseen, false)) {
        pointer.buttons = 0;
        pointer.where = pointer.releasedAt;
    }
    return pointer;
}

void MouseDispatcher::Forget(const BView* view) {
    for (BView** remembered : {&m_hovered, &m_pressed, &m_captor}) {
        if (*remembered == view)
            *remembered = nullptr;
    }
}

void MouseDispatcher::Press(BMessage* message) {
    const int32 gesture = message->FindInt32("gesture");
    // A capture lasts through further presses of the same gesture, but not into a new one.
    if (gesture != std::exchange(m_gesture, gesture))
        m_captor = nullptr;
    m_releaseUnseen = true;
    m_pressed = m_captor ? m_captor : ViewAt(ScreenPoint(*message));
    if (m_pressed)
        m_pressed->MouseDown(PointIn(m_pressed, message));
}

void MouseDispatcher::Release(BMessage* message) {
    BView* view = m_captor ? m_captor : m_pressed;
    // Cleared before the call, so that a capture made inside MouseUp is kept.
    m_captor = m_pressed = nullptr;
    if (view)
        view->MouseUp(PointIn(view, message));
}

void MouseDispatcher::Move(BMessage* message) {
    // Only the newest of several waiting moves matters.
    if (IsOvertaken())
        return;
    // A menu may have taken the release.
    if (message->FindInt32("buttons") == 0)
        m_captor = nullptr;
    if (message->FindMessage("dragged", &m_dragged.emplace()) != B_OK)
        m_dragged.reset();

    BView* view = ViewAt(ScreenPoint(*message));
    // When the pointer leaves the captor, the first move goes through Hover with no view and gives
    // it B_EXITED_VIEW; later moves reach it as B_OUTSIDE_VIEW. A drag suspends this, so that
    // possible targets see the pointer.
    if (m_captor && !m_dragged && view != m_captor) {
        view = nullptr;
        if (m_hovered != m_captor) {
            m_captor->MouseMoved(PointIn(m_captor, message), B_OUTSIDE_VIEW, nullptr);
            return;
        }
    }
    Hover(view, message);
}

void MouseDispatcher::Hover(BView* view, BMessage* message) {
    const BMessage* dragged = m_dragged ? &*m_dragged : nullptr;
    BView* old = std::exchange(m_hovered, view);
    if (old && old != view)
        old->MouseMoved(PointIn(old, message), B_EXITED_VIEW, dragged);
    // Set before the view's MouseMoved, which can then choose another cursor. The member is tested
    // rather than the parameter, because the old view's handler may have led to Forget.
    ShowTextCursor(m_hovered && !dragged && m_hovered->WantsTextCursor());
    if (m_hovered)
        view->MouseMoved(PointIn(view, message), old == view ? B_INSIDE_VIEW : B_ENTERED_VIEW,
                         dragged);
}

void MouseDispatcher::ShowTextCursor(bool show) {
    // Showing the text cursor is repeated on each call, but the hand is set only when the text
    // cursor was on before.
    if (std::exchange(m_textCursor, show) || show)
        DesktopCursor::Get().SetCursor(show ? B_I_BEAM_CURSOR : B_HAND_CURSOR);
}

void MouseDispatcher::Drop(const BMessage& message) {
    BMessage dropped;
    message.FindMessage("dragged", &dropped);
    dropped.SetDropPoint(ScreenPoint(message));
    if (!dropped.HasPoint("_drop_point_"))
        dropped.AddPoint("_drop_point_", ScreenPoint(message));
    HandToViewUnderPointer(&dropped, ScreenPoint(message));
}

void MouseDispatcher::HandToViewUnderPointer(BMessage* message, BPoint screenPoint) {
    if (BView* view = ViewAt(screenPoint))
        view->MessageReceived(message);
    else
        m_window.MessageReceived(message);
}

BView* MouseDispatcher::ViewAt(BPoint screenPoint) const {
    return m_window.IsHidden() ? nullptr
                               : m_window.FindView(m_window.ConvertFromScreen(screenPoint));
}

bool MouseDispatcher::IsOvertaken() const {
    // Looks at the next message only, so a press or release in between keeps the move that came
    // before it.
    const BMessage* next = m_window.MessageQueue()->FindMessage(0);
    return next && next->what == B_MOUSE_MOVED;
}
