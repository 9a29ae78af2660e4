/*
 * Holds what controls share: a label, an integer value, the enabled state and the pressed look.
 * The space bar and a tracked click both lead to `Operate`, which by default sends the message
 * through `Invoke`; subclasses override it to change their value first. Setters redraw, and those
 * for value, enabled and pressed state skip this when nothing changes.
 */
#include "platform/interface/controls/BControl.h"

#include "platform/app/BMessage.h"
#include "platform/interface/controls/ControlSupport.h"
#include "platform/support/Threads.h"

BControl::BControl(BRect frame, const char* name, const char* label, BMessage* message,
                   uint32 resizingMode, uint32 flags)
    : BView(frame, name, resizingMode, flags | B_FULL_UPDATE_ON_RESIZE),
      BInvoker(message, BMessenger()), m_label(label ? label : "") {}

void BControl::SetLabel(const char* label) {
    m_label = label ? label : "";
    Invalidate();
}

void BControl::SetValue(int32 value) {
    if (value == m_value)
        return;
    m_value = value;
    Invalidate();
}

void BControl::SetEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (!enabled) {
        // Remembered so that enabling does not make a control navigable that was not so before.
        m_navigableWhenEnabled = (Flags() & B_NAVIGABLE) != 0;
        SetFlags(Flags() & ~B_NAVIGABLE);
        if (IsFocus())
            MakeFocus(false);
    } else if (m_navigableWhenEnabled) {
        SetFlags(Flags() | B_NAVIGABLE);
    }
    Invalidate();
}

status_t BControl::Invoke(BMessage* message) {
    if (!message)
        message = Message();
    if (!message)
        return B_BAD_VALUE;
    // A copy, so that the stored message does not gather a further "value" with each report.
    BMessage report(*message);
    report.AddInt32("value", m_value);
    return PostReport(*this, *this, report);
}

void BControl::AttachedToWindow() {
    m_background.Adopt(*this);
}

void BControl::MakeFocus(bool focus) {
    BView::MakeFocus(focus);
    Invalidate();
}

void BControl::WindowActivated(bool) {
    if (IsFocus())
        Invalidate();
}

void BControl::KeyDown(const char* bytes, int32 numBytes) {
    if (bytes[0] == B_SPACE && m_enabled)
        Operate();
    else
        BView::KeyDown(bytes, numBytes);
}

void BControl::Operate() {
    Invoke();
}

void BControl::TrackClick() {
    if (!m_enabled || !Window())
        return;
    // Polled, because subclasses take `MouseMoved` over for themselves.
    SetPressed(true);
    BPoint where;
    uint32 buttons = 0;
    // Holds this thread until the buttons are up. The first poll fills `where` even if they
    // already are.
    for (GetMouse(&where, &buttons); buttons != 0; GetMouse(&where, &buttons)) {
        SetPressed(Bounds().Contains(where));
        snooze(kMousePollInterval);
    }
    SetPressed(false);
    // Releasing outside the bounds cancels the click.
    if (Bounds().Contains(where))
        Operate();
}

theme::State BControl::LookState() const {
    return {.enabled = m_enabled, .focused = ShowsFocus(*this), .pressed = m_pressed};
}

void BControl::SetPressed(bool pressed) {
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    Invalidate();
}
