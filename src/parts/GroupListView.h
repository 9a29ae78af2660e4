#pragma once

#include "platform/interface/lists/BListView.h"

class BScrollView;
class SharedGroupsData;
class pimGroup;

/// The user's groups, one `UidListItem` each, with their descriptions as tool tips. It owns its
/// rows, and takes the store lock itself, which guards `groups`.
class GroupListView : public BListView {
public:
    GroupListView(SharedGroupsData& groups, BRect frame, const char* name, list_view_type type);
    ~GroupListView() override;

    /// Add this to the window, not the list. It owns the list.
    BScrollView* ScrollView() const { return m_scrollView; }

    /// Refills the list, after which no row is selected.
    void Update();
    void DeleteRows();
    /// 0 when there is no such row.
    uint32 UidAt(int32 index) const;
    /// -1 when no row has the uid.
    int32 IndexOfUid(uint32 uid) const;
    /// Of the first selected row, or -1.
    int32 CurrentUid() const;
    /// Null when there is none. Hold the store lock for as long as you use it.
    pimGroup* CurrentGroup() const;

    void MouseMoved(BPoint where, uint32 transit, const BMessage* dragged) override;

private:
    void RequestTip(int32 index);

    SharedGroupsData& m_groups;
    BScrollView* m_scrollView;
    int32 m_lastTipIndex = -1;
};
