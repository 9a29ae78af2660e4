#pragma once

#include "toolkit/widgets/panes/LibTabChildView.h"

class ContactTable;
class TabListView;
struct WindowContext;

/// The Contacts tab: the contact table, its two buttons and the filter tabs. Besides the table's
/// messages its window receives `MSG_NEW_CONTACT`, `MSG_DELETE_ITEM` and `MSG_FILTER_SELECTED`.
class ContactsView : public LibTabChildView {
public:
    ContactsView(const WindowContext& context, BRect frame, float forcedWidth, float forcedHeight);

    ContactTable* Table() const { return m_table; }
    TabListView* FilterTabs() const { return m_filterTabs; }

    /// Refills the table for the selected filter tab; the answer to `MSG_FILTER_SELECTED`.
    void FilterChange();

    /// Goes back to the tab "All".
    void AttachedToWindow() override;

private:
    void AddFilterTabs(BRect frame);

    ContactTable* m_table;
    TabListView* m_filterTabs = nullptr;
};
