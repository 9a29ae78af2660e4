/*
 * Loads a named picture once and draws it at the view's origin. The view starts as an empty
 * rectangle at leftTop and takes the picture's size if one was found.
 */
#include "toolkit/widgets/pictures/qBitmapView.h"

#include "foundation/files/qResources.h"
#include "platform/interface/BBitmap.h"
#include "platform/interface/Theme.h"

qBitmapView::qBitmapView(BPoint leftTop, const char* name, const char* imageName)
    : BView(BRect(leftTop, leftTop), name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW),
      m_bitmap(qResources().GetBitmap(imageName)) {
    SetViewColor(theme::kPanel);
    SetDrawingMode(B_OP_OVER);
    if (m_bitmap)
        ResizeTo(m_bitmap->Bounds().Width(), m_bitmap->Bounds().Height());
}

qBitmapView::~qBitmapView() = default;

void qBitmapView::Draw(BRect) {
    DrawBitmap(m_bitmap.get(), B_ORIGIN);
}
