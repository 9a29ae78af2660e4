/*
 * Sends the window a notice ahead of the tab switch itself; without a window or a command, Select
 * only switches. The index goes out unchecked.
 */
#include "toolkit/widgets/panes/LibTabView.h"

#include "platform/interface/BWindow.h"

LibTabView::LibTabView(BRect frame, const char* name, button_width width, uint32 resizingMode)
    : BTabView(frame, name, width, resizingMode) {}

void LibTabView::Select(int32 index) {
    if (m_selectionCommand != 0 && Window()) {
        BMessage message(m_selectionCommand);
        message.AddInt32("tab", index);
        Window()->PostMessage(&message);
    }
    BTabView::Select(index);
}
