/*
 * Records a bitmap into a BPicture by way of an offscreen view, and tests for the secondary mouse
 * button.
 */
#include "foundation/system/ViewHelpers.h"

#include "platform/interface/BBitmap.h"
#include "platform/interface/BPicture.h"
#include "platform/interface/BView.h"

BPicture* LibBitmapToPicture(const BBitmap* bitmap) {
    if (!bitmap)
        return nullptr;

    // The true lets the bitmap hold child views. It owns the view added below and deletes it on
    // return.
    BBitmap offscreen(bitmap->Bounds(), bitmap->ColorSpace(), true);
    auto* view = new BView(bitmap->Bounds(), "", B_FOLLOW_NONE, B_WILL_DRAW);
    offscreen.AddChild(view);

    // A view may be drawn into while its window is locked.
    offscreen.Lock();
    view->BeginPicture(new BPicture);
    view->DrawBitmap(bitmap, B_ORIGIN);
    BPicture* picture = view->EndPicture();
    offscreen.Unlock();
    return picture;
}

BPicture* LibBitmapToPicture(BRect bounds, const void* bits, color_space space) {
    BBitmap bitmap(bounds, space);
    if (!bits || !bitmap.IsValid())
        return nullptr;
    // The caller's bits must cover BitsLength bytes, row padding included.
    bitmap.SetBits(bits, bitmap.BitsLength(), 0, space);
    return LibBitmapToPicture(&bitmap);
}

bool LibIsMouseButton3(BView* view) {
    BPoint where;
    uint32 buttons = 0;
    view->GetMouse(&where, &buttons, true);
    return buttons == B_SECONDARY_MOUSE_BUTTON;
}
