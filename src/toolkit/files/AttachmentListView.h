#pragma once

#include "platform/interface/lists/BListView.h"

class FileListItem;

/// A list of `FileListItem`s, which it owns. It lights up while files are dragged over it.
class AttachmentListView : public BListView {
public:
    AttachmentListView(BRect frame, const char* name);
    ~AttachmentListView() override;

    /// Null when there is no such row.
    FileListItem* FileAt(int32 index) const;
    void DeleteRows();
    void EndDropHighlight();

    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
};
