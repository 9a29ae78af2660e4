/*
 * Owns its rows and marks itself as a target while files are dragged over it. MouseMoved sets the
 * cursor and draws an outline when such a drag enters, and EndDropHighlight undoes both when the
 * pointer leaves. It is public, so the highlight can also be ended without an exit.
 */
#include "toolkit/files/AttachmentListView.h"

#include "platform/app/BApplication.h"
#include "platform/interface/Theme.h"
#include "toolkit/files/FileListItem.h"

namespace {

/// A plus sign with a white rim.
// clang-format off
constexpr uchar kDropCursor[68] = {
    16, 1, 7, 7,
    0x00, 0x00, 0x00, 0x00, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x3f, 0xf8, 0x3f, 0xf8,
    0x3f, 0xf8, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x03, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x07, 0xc0, 0x07, 0xc0, 0x07, 0xc0, 0x07, 0xc0, 0x7f, 0xfc, 0x7f, 0xfc, 0x7f, 0xfc,
    0x7f, 0xfc, 0x7f, 0xfc, 0x07, 0xc0, 0x07, 0xc0, 0x07, 0xc0, 0x07, 0xc0, 0x00, 0x00, 0x00, 0x00,
};
// clang-format on

} // namespace

AttachmentListView::AttachmentListView(BRect frame, const char* name)
    : BListView(frame, name, B_SINGLE_SELECTION_LIST, B_FOLLOW_ALL_SIDES) {}

AttachmentListView::~AttachmentListView() {
    // BListView does not delete its items, so they would leak without this.
    DeleteRows();
}

FileListItem* AttachmentListView::FileAt(int32 index) const {
    // The unchecked cast requires that every row added is a FileListItem.
    return static_cast<FileListItem*>(ItemAt(index));
}

void AttachmentListView::DeleteRows() {
    for (int32 index = 0; index < CountItems(); ++index)
        delete ItemAt(index);
    // The list still holds the deleted pointers here, and must drop them before anything uses it.
    MakeEmpty();
}

void AttachmentListView::EndDropHighlight() {
    be_app->SetCursor(B_HAND_CURSOR);
    // The outline was drawn straight into the view, so a redraw removes it.
    Invalidate();
}

void AttachmentListView::MouseMoved(BPoint, uint32 transit, const BMessage* dragged) {
    if (transit == B_EXITED_VIEW) {
        // This runs on every exit, even without a drag, where it only costs a redraw.
        EndDropHighlight();
    } else if (transit == B_ENTERED_VIEW && dragged && dragged->HasRef("refs")) {
        be_app->SetCursor(kDropCursor);
        const SavedGraphicsState saved(this);
        SetHighColor(keyboard_navigation_color());
        StrokeRect(Bounds());
    }
}
