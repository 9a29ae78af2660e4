/*
 * Shows one contact at a time in a small floating window, by handing it to a summary view that is
 * kept for the window's whole life.
 */
#include "services/dialogs/ContactInfoWin.h"

#include "parts/pimInfoView.h"
#include "services/dialogs/DialogPanel.h"

ContactInfoWin::ContactInfoWin(const FormatContext& context)
    : LibWindow(BRect(0, 0, 250, 94), "ContactInfoWin", B_FLOATING_WINDOW_LOOK,
                B_NORMAL_WINDOW_FEEL, B_NOT_RESIZABLE | B_NOT_ZOOMABLE | B_NOT_MINIMIZABLE),
      m_summary(new pimInfoView(context, BPoint(2, 2), Bounds().Width() - 4, "info")) {
    SetTitle("Contact info");
    AddDialogPanel(*this)->AddChild(m_summary);
}

void ContactInfoWin::SetContact(const pimContact* contact) {
    m_summary->SetContact(contact);
    m_summary->Invalidate();
}

bool ContactInfoWin::QuitRequested() {
    Hide();
    // Refusing to quit keeps the window and its view for the next contact.
    return false;
}
