/*
 * Lays out the contact table, its buttons and the filter tabs, and refills the table when another
 * tab is chosen. Selecting a tab only sends `MSG_FILTER_SELECTED`; the work is done when
 * `FilterChange` is called in answer.
 */
#include "contacts/ContactsView.h"

#include "contacts/ContactButtons.h"
#include "contacts/ContactTable.h"
#include "contacts/TabListItem.h"
#include "contacts/TabListView.h"
#include "model/Commands.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/lists/LibScrollView.h"

namespace {

constexpr float kPageMargin = 5;

constexpr const char* kDefaultTabs[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R",
    "S", "T", "U", "V", "W", "X", "Y", "Z", "À", "Á", "Â", "Ã", "Ä", "Å", "Æ", "Ç", "È", "É",
    "Ê", "Ë", "Ì", "Í", "Î", "Ï", "Ò", "Ó", "Ô", "Õ", "Ö", "Ø", "Ù", "Ú", "Û", "Ü", "Ý",
};

} // namespace

ContactsView::ContactsView(const WindowContext& context, BRect frame, float forcedWidth,
                           float forcedHeight)
    : LibTabChildView(frame, "contacts_view", forcedWidth, forcedHeight, kPageMargin, kPageMargin) {
    SetViewColor(theme::kPanel);
    const BRect page = Bounds();

    const BRect table(2, 2, page.right - 45, page.bottom - 20);
    m_table = new ContactTable(context, table, "contacts_table", B_FOLLOW_ALL_SIDES, true);
    AddChild(m_table->Container());

    ContactButtons buttons(*this, BPoint(page.right - 26, 1), B_FOLLOW_TOP | B_FOLLOW_RIGHT);
    buttons.AddPlus("add_contact_button", MSG_NEW_CONTACT);
    const BView* remove = buttons.AddMinus("remove_contact_button", MSG_DELETE_ITEM);

    // The tabs start below the remove button, so the buttons must be made first. With `page.right`
    // at 400 the table ends at 355 and the tabs reach from 372 to 397.
    AddFilterTabs(
        BRect(table.right + 17, remove->Frame().bottom + 4, page.right - 3, table.bottom));
}

void ContactsView::AddFilterTabs(BRect frame) {
    m_filterTabs = new TabListView(frame, "filter_list");
    m_filterTabs->SetSelectionMessage(new BMessage(MSG_FILTER_SELECTED));
    AddChild(new BScrollView("scroll_view", m_filterTabs, B_FOLLOW_TOP_BOTTOM | B_FOLLOW_RIGHT, 0,
                             false, false, B_NO_BORDER));

    // Must be the first tab: `TabListView` keeps index 0 in place and leaves it out of the saved
    // file.
    m_filterTabs->AddTab(ContactDisplayView::kAll);
    // The letters appear only when there is no usable file. An empty file counts as a saved state,
    // so a user who removed every other tab is left with "All" alone.
    if (!m_filterTabs->GetState()) {
        for (const char* letter : kDefaultTabs)
            m_filterTabs->AddTab(letter);
    }
}

void ContactsView::AttachedToWindow() {
    LibTabChildView::AttachedToWindow();
    m_filterTabs->Select(0);
}

void ContactsView::FilterChange() {
    const TabListItem* tab = m_filterTabs->TabAt(m_filterTabs->CurrentSelection());
    // Nothing is selected, for example after the selected tab was removed. Selecting the first one
    // sends the message again, which brings control back here.
    if (!tab) {
        m_filterTabs->Select(0);
        return;
    }
    // Compares names and not indexes, so a tab that was renamed in place still counts as a new
    // filter.
    if (tab->Name() == m_table->FilterName())
        return;

    // An open edit reaches its contact by a message, which must still find the edited row.
    if (Window() && m_table->ClearCurrentEdit(true) >= 0) {
        // Queued behind the message of the edit just closed, so the edit is stored first. The
        // second call then finds no open edit and goes on to list the contacts.
        Window()->PostMessage(MSG_FILTER_SELECTED);
        return;
    }
    m_table->SetFilterName(tab->Name());
    m_table->ListContacts();
}
