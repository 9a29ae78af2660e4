#include "card/ZuraruvDragView.h"

#include "foundation/files/qResources.h"
#include "platform/app/BMessage.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/Theme.h"
#include "toolkit/shell/LibLayout.h"

ZuraruvDragView::ZuraruvDragView(BPoint leftTop)
    : BView(LibRect(leftTop.x, leftTop.y, 23, 23), "drag_view", B_FOLLOW_LEFT | B_FOLLOW_TOP,
            B_WILL_DRAW),
      m_bitmap(qResources().GetBitmap("QF:BIG_GREEN_PERSON_IMAGE")) {
    SetViewColor(theme::kPanel);
    SetDrawingMode(B_OP_OVER);
}

ZuraruvDragView::~ZuraruvDragView() = default;

void ZuraruvDragView::MessageReceived(BMessage* message) {
    if (message->WasDropped())
        Invalidate();
}

void ZuraruvDragView::Draw(BRect) {
    if (m_bitmap)
        DrawBitmap(m_bitmap.get(), BPoint(0, 0));
}
