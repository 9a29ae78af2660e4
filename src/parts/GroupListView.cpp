/*
 * Lists the groups by name and shows the description of the one under the pointer. `Update`
 * rebuilds the rows from the shared groups; afterwards a row is tied to its group only by uid, and
 * each use looks the group up again under the store lock, so a group deleted meanwhile is simply
 * not found. `MouseMoved` remembers the last row to request a tip just once for each.
 */
#include "parts/GroupListView.h"

#include "model/settings/lists/SharedGroupsData.h"
#include "model/store/ContactData.h"
#include "parts/UidListItem.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/controls/BScrollView.h"
#include "toolkit/shell/ToolTips.h"

#include <algorithm>

namespace {

constexpr int32 kTipWidth = 130;

/// Time enough to read it: 0.15 seconds for each byte.
int16 TipSeconds(const LibString& text) {
    // Adding 99 rounds up to whole seconds: 21 bytes give (315 + 99) / 100 = 4. The cap keeps a
    // long text within `int16`.
    return static_cast<int16>(std::min((text.Length() * 15 + 99) / 100, INT16_MAX));
}

LibString DescriptionOfGroup(const SharedGroupsData& groups, uint32 uid) {
    const ContactData lock;
    const pimGroup* group = groups.Groups().FindByUid(uid);
    // Returned by value, so the text can be used after the lock has been released.
    return group ? group->Description() : LibString();
}

} // namespace

GroupListView::GroupListView(SharedGroupsData& groups, BRect frame, const char* name,
                             list_view_type type)
    : BListView(frame, name, type), m_groups(groups),
      m_scrollView(new BScrollView(LibString().Formatted("%s_scroll_view", name), this,
                                   B_FOLLOW_ALL_SIDES, 0, false, true)) {}

GroupListView::~GroupListView() {
    DeleteRows();
}

void GroupListView::DeleteRows() {
    // `MakeEmpty` only forgets the pointers, so the rows have to be deleted first.
    for (int32 index = 0; index < CountItems(); ++index)
        delete ItemAt(index);
    MakeEmpty();
}

void GroupListView::Update() {
    DeleteRows();
    const ContactData lock;
    for (const pimGroup* group : m_groups.Groups())
        AddItem(new UidListItem(group->Name(), group->Uid()));
}

uint32 GroupListView::UidAt(int32 index) const {
    const auto* row = static_cast<const UidListItem*>(ItemAt(index));
    // An index out of range, including the -1 of an empty selection, finds no row and gives 0.
    return row ? row->Uid() : 0;
}

int32 GroupListView::IndexOfUid(uint32 uid) const {
    for (int32 index = 0; index < CountItems(); ++index) {
        if (UidAt(index) == uid)
            return index;
    }
    return -1;
}

int32 GroupListView::CurrentUid() const {
    const int32 index = CurrentSelection();
    return index < 0 ? -1 : static_cast<int32>(UidAt(index));
}

pimGroup* GroupListView::CurrentGroup() const {
    const uint32 uid = UidAt(CurrentSelection());
    // This lock covers only the search, which is why the caller needs one of its own to use the
    // result.
    const ContactData lock;
    return uid != 0 ? m_groups.Groups().FindByUid(uid) : nullptr;
}

void GroupListView::MouseMoved(BPoint where, uint32 transit, const BMessage*) {
    if (!Window()->IsActive())
        return;
    if (transit == B_EXITED_VIEW)
        RequestTip(-1);
    else if (transit == B_INSIDE_VIEW && IndexOf(where) != m_lastTipIndex)
        RequestTip(IndexOf(where));
}

void GroupListView::RequestTip(int32 index) {
    // Noted even when there is nothing to show, so that moving within the same row does not look
    // the group up again.
    m_lastTipIndex = index;
    const LibString description =
        index < 0 ? LibString() : DescriptionOfGroup(m_groups, UidAt(index));
    // Covers the pointer being off the rows, a group that is gone and one without a description.
    if (description.IsEmpty()) {
        LibHideTip();
        return;
    }
    const BPoint corner(Frame().right, Frame().top + ItemFrame(index).top - 1);
    LibShowTip(description, ConvertToScreen(corner),
               {.width = kTipWidth, .startDelay = 0, .endDelay = TipSeconds(description)});
}
