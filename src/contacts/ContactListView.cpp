/*
 * Lays out a scrolling contact list with three buttons at its right and acts on the messages of
 * both. `MessageReceived` sorts them: a selection updates the buttons, removal changes the list
 * directly, and adding, invoking and info become requests posted to the application. The requests
 * about a contact carry the uid from `CurrentSelection`.
 */
#include "contacts/ContactListView.h"

#include "contacts/ContactButtons.h"
#include "contacts/ContactList.h"
#include "model/Commands.h"
#include "parts/UidListItem.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "platform/interface/Theme.h"
#include "platform/interface/controls/BScrollView.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"

ContactListView::ContactListView(const SharedContactList& contacts, BRect frame, const char* name)
    : BView(frame, name, B_FOLLOW_ALL_SIDES, B_WILL_DRAW) {
    SetViewColor(theme::kPanel);

    BRect listFrame = Bounds().InsetByCopy(2, 2);
    // Leaves room at the right for the scroll bar and the buttons: bounds ending at 200 give a
    // list ending at 158.
    listFrame.right -= 40;
    m_list = new ContactList(contacts, listFrame, "list");
    m_list->SetSelectionMessage(new BMessage(MSG_CONTACT_LIST_SELECTED));
    m_list->SetInvocationMessage(new BMessage(MSG_CONTACT_LIST_INVOKED));
    auto* scroller = new BScrollView("scroll_view", m_list, B_FOLLOW_ALL_SIDES, 0, false, true);
    AddChild(scroller);

    // They follow the right edge, or a growing list would slide under them.
    ContactButtons buttons(*this, scroller->Frame().RightTop() + BPoint(3, 0),
                           B_FOLLOW_RIGHT | B_FOLLOW_TOP);
    // The helper may go out of scope after this, since the buttons belong to this view.
    m_addButton = buttons.AddPlus("add_button", MSG_CONTACT_LIST_ADD);
    m_removeButton = buttons.AddMinus("remove_button", MSG_CONTACT_LIST_REMOVE);
    m_infoButton = buttons.AddInfo("info_btn", MSG_CONTACT_LIST_INFO);
    // Nothing is selected yet; the add button needs no selection and is left alone.
    EnableRowButtons(false);
}

void ContactListView::SetEnabled(bool enabled) {
    EnableRowButtons(enabled);
    m_list->SetAcceptDrops(enabled);
}

void ContactListView::SetEnabledAdd(bool enabled) {
    m_addButton->SetEnabled(enabled);
}

void ContactListView::EnableRowButtons(bool enabled) {
    // Enabling is only a wish that also needs a selected row, while disabling takes effect
    // regardless.
    for (LibPictureButton* button : {m_removeButton, m_infoButton})
        button->SetEnabled(enabled && m_list->CountSelected() > 0);
}

void ContactListView::MakeEmpty() {
    m_list->MakeEmpty();
    m_removeButton->SetEnabled(false);
}

uint32 ContactListView::CurrentSelection() const {
    // Without a selection the index is negative, `RowAt` gives null and the result is 0.
    const UidListItem* row = m_list->RowAt(m_list->CurrentSelection());
    return row ? row->Uid() : 0;
}

void ContactListView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_CONTACT_LIST_SELECTED:
        // This message also comes when a selection is cleared; the count in `EnableRowButtons`
        // then turns the buttons off.
        return EnableRowButtons(true);
    case MSG_CONTACT_LIST_ADD:
        return RequestQuickFind();
    case MSG_CONTACT_LIST_REMOVE:
        return RemoveSelected();
    case MSG_CONTACT_LIST_INVOKED:
        return RequestForSelected(MSG_SELECT_CONTACT);
    case MSG_CONTACT_LIST_INFO:
        return RequestForSelected(MSG_SHOW_CONTACT_INFO);
    }
}

void ContactListView::RemoveSelected() {
    m_list->Remove(CurrentSelection());
}

void ContactListView::RequestQuickFind() {
    BMessage request(MSG_QUICK_CONTACT_FIND);
    // Names the window that the answer goes to, as the request itself is handled by the
    // application.
    request.AddPointer("return", Window());
    request.AddString("label", "Add");
    be_app->PostMessage(&request);
}

void ContactListView::RequestForSelected(uint32 command) {
    BMessage request(command);
    request.AddInt32("uid", static_cast<int32>(CurrentSelection()));
    if (command == MSG_SHOW_CONTACT_INFO)
        request.AddPoint("location", ConvertToScreen(m_infoButton->Frame().RightTop()));
    be_app->PostMessage(&request);
}
