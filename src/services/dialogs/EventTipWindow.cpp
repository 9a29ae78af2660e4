/*
 * Prepares the tip while it is hidden, and leaves placing and showing it to the caller.
 */
#include "services/dialogs/EventTipWindow.h"

#include "platform/support/BAutolock.h"
#include "services/dialogs/EventTipView.h"

EventTipWindow::EventTipWindow()
    : LibWindow(BRect(0, 0, 200, 200), "EventTipWindow", B_NO_BORDER_WINDOW_LOOK,
                B_FLOATING_APP_WINDOW_FEEL,
                B_NOT_MOVABLE | B_NOT_CLOSABLE | B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE |
                    B_AVOID_FOCUS),
      m_view(new EventTipView(Bounds())) {
    AddChild(m_view);
    // Not every desktop lets us copy the screen.
    SetShape(m_view->Shape());
}

void EventTipWindow::Update(const char* text) {
    // Held over all three steps, so that another thread cannot change the text or show the window
    // between them.
    const BAutolock lock(this);
    Hide();
    m_view->SetText(text);
    m_view->Update();
}
