#pragma once

#include "platform/interface/lists/BListView.h"

class BScrollBar;

/// A single-selection list that hides its window for Escape and Tab, and can report the item under
/// the pointer and let the user drag an item to another place.
class LibListView : public BListView {
public:
    LibListView(BRect frame, const char* name);

    /// Posted to the window with "item", the index under the pointer or -1, when that changes.
    void SetHoverCommand(uint32 command) { m_hoverCommand = command; }
    /// Posted to the window after `ItemReordered`.
    void SetReorderCommand(uint32 command) { m_reorderCommand = command; }
    /// A drag near the top or bottom edge drives the scroll bar, which may be null.
    void AllowReorder(bool allow, BScrollBar* scrollBar);

    /// A subclass that allows reordering moves the item here.
    virtual void ItemReordered(int32 from, int32 to);

    void KeyDown(const char* bytes, int32 numBytes) override;
    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;
    bool InitiateDrag(BPoint point, int32 index, bool wasSelected) override;

private:
    void ReportHover(int32 index);
    /// The index that the item was dropped on, or -1.
    int32 TrackDrag();
    void ScrollNearEdge(float y);

    uint32 m_reorderCommand = 0;
    bool m_reorderAllowed = false;
    uint32 m_hoverCommand = 0;
    int32 m_lastHovered = -1;
    BScrollBar* m_scrollBar = nullptr;
};
