/*
 * Draws its proxies and routes each click to the first one in the list whose frame contains it.
 */
#include "toolkit/widgets/lists/AddOnView.h"

#include "platform/interface/Theme.h"

AddOnView::AddOnView(BRect frame, const char* name, uint32 resizingMode, bool framed)
    : BView(frame, name, resizingMode, B_WILL_DRAW), m_framed(framed) {
    // Proxies take the strip's font for their texts, so this sets their size too.
    SetFontSize(10);
    SetViewColor(theme::kPanel);
}

void AddOnView::AddProxy(AddOnViewProxy* proxy) {
    m_proxies.Insert(proxy);
    // A proxy is itself a rectangle in the strip's coordinates, so it serves as the area to
    // redraw.
    Invalidate(*proxy);
}

void AddOnView::Draw(BRect) {
    if (m_framed) {
        SetHighColor(theme::kBorderLight);
        StrokeRect(Bounds());
    }
    for (AddOnViewProxy* proxy : m_proxies) {
        // All are drawn, since a counter may reach beyond its frame.
        SetHighColor(theme::kText);
        // The colour is set again for each proxy because the one before may have changed it.
        proxy->Draw(this);
    }
}

void AddOnView::MouseDown(BPoint where) {
    for (AddOnViewProxy* proxy : m_proxies) {
        if (proxy->Contains(where)) {
            proxy->MouseDown(this, where);
            return;
        }
    }
}
