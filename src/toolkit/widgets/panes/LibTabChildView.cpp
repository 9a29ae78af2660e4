/*
 * Carries a window size from one showing of a page to the next: DetachedFromWindow stores it in
 * m_forcedSize, and AttachedToWindow applies it.
 */
#include "toolkit/widgets/panes/LibTabChildView.h"

#include "platform/interface/BWindow.h"

LibTabChildView::LibTabChildView(BRect frame, const char* name, float forcedWidth,
                                 float forcedHeight, float marginWidth, float marginHeight,
                                 bool fixed)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW | B_FRAME_EVENTS), m_fixed(fixed),
      m_forcedSize(forcedWidth, forcedHeight), m_margin(marginWidth, marginHeight) {}

void LibTabChildView::GetForcedSize(float& width, float& height) const {
    width = m_forcedSize.x;
    height = m_forcedSize.y;
}

void LibTabChildView::AttachedToWindow() {
    if (m_fixed)
        return;
    // Records the present window size, so that the window's ResizeTo below then changes nothing.
    if (m_forcedSize == B_ORIGIN)
        DetachedFromWindow();
    // The page is fitted before the window changes; B_FOLLOW_ALL_SIDES then carries it along.
    if (const BView* container = Parent())
        ResizeTo(container->Frame().Width() - m_margin.x, container->Frame().Height() - m_margin.y);
    Window()->ResizeTo(m_forcedSize.x, m_forcedSize.y);
}

void LibTabChildView::DetachedFromWindow() {
    SetForcedSize(Window()->Frame().Width(), Window()->Frame().Height());
}
