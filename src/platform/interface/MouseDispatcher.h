#pragma once

#include "platform/display/InputState.h"

class BView;
class BWindow;

/// Hands a window's mouse messages and drops to its views. Used under the window's lock.
class MouseDispatcher {
public:
    explicit MouseDispatcher(BWindow& window) : m_window(window) {}

    /// False for a message that is none of the mouse's.
    bool Dispatch(BMessage* message);
    /// After any message, since any handler may have polled.
    void MessageHandled();

    PointerState Poll(bool withHistory);
    /// Until the release, moves go to this view alone.
    void Capture(BView* view) { m_captor = view; }
    void Forget(const BView* view);

    BView* Hovered() const { return m_hovered; }
    /// The one that the last press belongs to.
    int32 Gesture() const { return m_gesture; }

private:
    void Press(BMessage* message);
    void Release(BMessage* message);
    void Move(BMessage* message);
    void Hover(BView* view, BMessage* message);
    void ShowTextCursor(bool show);
    void Drop(const BMessage& message);
    void HandToViewUnderPointer(BMessage* message, BPoint screenPoint);
    BView* ViewAt(BPoint screenPoint) const;
    bool IsOvertaken() const;

    BWindow& m_window;
    BView* m_hovered = nullptr;
    BView* m_pressed = nullptr;
    BView* m_captor = nullptr;
    std::optional<BMessage> m_dragged;
    bool m_textCursor = false;

    int32 m_gesture = 0;
    bool m_releaseUnseen = false;
    std::optional<PointerState> m_lastPoll;
    std::optional<WaitScope> m_polling;
};
