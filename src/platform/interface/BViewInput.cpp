/*
 * Ties a view to its window's keys, focus and pointer. Keys that a view leaves to the base move
 * the focus or climb towards the window, while drags and outlines are posted to the display
 * thread. A view outside a window has no focus and starts nothing.
 */
#include "platform/interface/BView.h"

#include "platform/display/DisplayThread.h"
#include "platform/display/InputRouter.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/MouseDispatcher.h"

#include <cstring>

namespace {

const BMessage* CurrentKeyDown(const BWindow* window) {
    const BMessage* message = window ? window->CurrentMessage() : nullptr;
    return message && message->what == B_KEY_DOWN ? message : nullptr;
}

} // namespace

// Giving up the focus affects only the view that holds it, so a late call can't take it from
// another.
void BView::MakeFocus(bool focus) {
    if (m_window && focus)
        m_window->SetFocus(this);
    else if (IsFocus())
        m_window->m_focus = nullptr;
}

bool BView::IsFocus() const {
    return m_window && m_window->CurrentFocus() == this;
}

void BView::KeyDown(const char* bytes, int32 numBytes) {
    if (m_window && TakesEnterKey())
        m_window->m_keyLeftOver = true;
    // A view that has just handed the focus to its editor must not move it on again.
    if (numBytes == 1 && bytes[0] == B_TAB && IsFocus())
        m_window->MoveFocus(modifiers());
    if (numBytes == 1 && bytes[0] == B_ESCAPE) {
        // KeyDown is virtual, so an ancestor can use the key before it gets as far as the window.
        if (BView* parent = Parent())
            parent->KeyDown(bytes, numBytes);
        else if (m_window)
            m_window->EscapeLeftOver();
    }
}

void BView::KeyUp(const char*, int32) {
    if (m_window && m_window->CurrentMessage())
        m_window->MessageReceived(m_window->CurrentMessage());
}

// Replays the key being dispatched through KeyDown; outside a key-down message, or without the
// focus, nothing happens.
void BView::TakeEditCommandAsKey() {
    const BMessage* key = CurrentKeyDown(m_window);
    const char* bytes = key ? key->FindString("bytes") : nullptr;
    if (bytes && IsFocus())
        KeyDown(bytes, static_cast<int32>(std::strlen(bytes)));
}

void BView::GetMouse(BPoint* where, uint32* buttons, bool checkQueue) {
    PointerState pointer;
    if (m_window) {
        if (checkQueue)
            m_window->UpdateIfNeeded();
        pointer = m_window->m_mouse->Poll(checkQueue);
    }
    if (where)
        *where = ConvertFromScreen(pointer.where);
    if (buttons)
        *buttons = pointer.buttons;
}

status_t BView::SetMouseEventMask(uint32 events, uint32) {
    if (!m_window)
        return B_ERROR;
    m_window->m_mouse->Capture(events & B_POINTER_EVENTS ? this : nullptr);
    return B_OK;
}

void BView::DragMessage(BMessage* message, BRect rect, BHandler*) {
    if (!m_window || !message)
        return;
    BeginRectTracking(rect);
    // Message and gesture are copied now, since the posted work may run when the caller's message
    // is gone.
    DisplayThread::Post([dragged = *message, gesture = m_window->m_mouse->Gesture()] {
        InputRouter::Get().BeginDrag(dragged, gesture);
    });
}

void BView::BeginRectTracking(BRect rect, uint32) {
    if (!m_window)
        return;
    // Converted to screen coordinates here, so a view that moves before the work runs doesn't
    // shift the outline.
    DisplayThread::Post([outline = ConvertToScreen(rect), from = InputState::Get().Pointer().where,
                         gesture = m_window->m_mouse->Gesture()] {
        InputRouter::Get().BeginOutline(outline, from, gesture);
    });
}

void BView::EndRectTracking() {
    if (m_window)
        DisplayThread::Post([] { InputRouter::Get().EndOutline(); });
}
