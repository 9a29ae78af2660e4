/*
 * Keeps one window alive to mix colours for changing targets. Callers in other threads set the
 * target and the colour under the window's lock; the close box sends the result and hides the
 * window, ready for the next use.
 */
#include "toolkit/widgets/colours/LibColorChooser.h"

#include "platform/support/BAutolock.h"
#include "toolkit/widgets/colours/GColor.h"
#include "toolkit/widgets/colours/LibChooserView.h"

LibColorChooser::LibColorChooser(BHandler* target)
    : LibWindow(BRect(0, 0, 380, 79), "LibColorChooser", B_TITLED_WINDOW_LOOK, B_NORMAL_WINDOW_FEEL,
                B_NOT_RESIZABLE | B_NOT_ZOOMABLE),
      m_view(new LibChooserView(Bounds())), m_target(target) {
    SetTitle("Color Chooser");
    AddChild(m_view);
}

void LibColorChooser::SetTarget(BHandler* target) {
    const BAutolock lock(this);
    m_target = BMessenger(target);
}

void LibColorChooser::SetColor(rgb_color color) {
    const BAutolock lock(this);
    m_view->SetColor(color);
}

rgb_color LibColorChooser::Color() {
    const BAutolock lock(this);
    return m_view->Color();
}

void LibColorChooser::MessageReceived(BMessage* message) {
    // The control has changed, so the view must repaint its new-colour half.
    if (message->what == LibChooserView::kColorChanged)
        m_view->Invalidate();
    else
        LibWindow::MessageReceived(message);
}

bool LibColorChooser::QuitRequested() {
    // Another thread asks only when the application quits, which this window must not prevent.
    if (current_thread() != Thread())
        return true;

    // A hidden chooser has already answered or been dismissed, so it sends nothing more.
    if (!IsHidden()) {
        BMessage chosen(MSG_COLOR_CHOSEN);
        // `Color()` locks again from the window's own thread, which a looper's lock allows.
        chosen.AddInt32("color", GColor(Color()).Pack());
        m_target.SendMessage(&chosen);
        Hide();
    }
    // Refusing to quit keeps the window for the next swatch.
    return false;
}
