/*
 * Routes keys, commands and store notifications to the tabs, the card and the application. A
 * message passes through up to four stages: the number range of the calendar commands, the switch
 * over the window's own commands, SettingsChanged for notifications, and LibWindow for what is
 * left. New events are requested from the application by message, while new contacts are made by
 * the window itself.
 */
#include "app/ContactWin.h"

#include "calendar/tab/CalendarTabView.h"
#include "calendar/tab/EventList.h"
#include "contacts/ContactTable.h"
#include "contacts/ContactsView.h"
#include "model/Commands.h"
#include "model/events/pimEventType.h"
#include "model/settings/calendar/SharedCalendarData.h"
#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "model/store/ContactDataLooper.h"
#include "platform/app/BApplication.h"
#include "platform/app/BMessageQueue.h"
#include "platform/interface/controls/BControl.h"
#include "services/dialogs/GotoDateWin.h"
#include "toolkit/menubar/MainMenuBar.h"
#include "toolkit/shell/ShellCommands.h"
#include "toolkit/widgets/panes/LibTabView.h"

namespace {

constexpr uint32 kFirstCalendarCommand = 3000;
constexpr uint32 kLastCalendarCommand = 3999;

} // namespace

// Keys are looked at here, since they go to the focused view and not to the window.
void ContactWin::DispatchMessage(BMessage* message, BHandler* handler) {
    // The key is looked at and still passed on below, so the focused view receives it as well.
    if (message->what == B_KEY_UP)
        SwitchTabByKey(*message);
    LibWindow::DispatchMessage(message, handler);
}

void ContactWin::MessageReceived(BMessage* message) {
    // Both ends belong to the range. It is tested ahead of the switch, so a case whose code lies
    // between 3000 and 3999 would not be reached.
    if (message->what >= kFirstCalendarCommand && message->what <= kLastCalendarCommand)
        return m_eventsTab->MessageReceived(message);

    // Read once for the cases that need it; 0 when the message has no such field.
    const auto uid = static_cast<uint32>(message->FindInt32("uid"));
    switch (message->what) {
    // Files.
    case MSG_NEW_FILE:
        return ShowNewFilePanel();
    case MSG_OPEN_FILE:
        return ShowOpenFilePanel();
    case MSG_SAVE_AS:
        return ShowSaveAsFilePanel();
    case MSG_OPEN_FILE_CHOSEN:
        // Forwarded whole, so that the application gets the fields that came with the choice.
        be_app->PostMessage(message);
        return;

    // Editing.
    case MSG_CUT:
    // Taken and dropped here, so they do not go on to LibWindow.
    case MSG_COPY:
    case MSG_PASTE:
        return;
    case MSG_DUPLICATE_ITEM:
        return Duplicate();
    case MSG_CONFIRM_DELETE:
        return DeleteRequested(message);
    case MSG_DELETE_ITEM:
        return DeleteItem();
    case MSG_SELECT_ALL:
        return SelectAll();
    case MSG_TABLE_CELL_EDITED:
        return InCellEdit(message);
    case MSG_TABLE_INSERT:
        return InsertTableItem(message->FindString("name"));

    // Contacts.
    case MSG_NEW_CONTACT:
        return NewContact();
    case MSG_EDIT_SELECTED_CONTACT:
        return EditCurrentContact();
    case MSG_SELECT_CONTACT:
        return SelectContact(uid);
    case MSG_EDIT_CONTACT:
        return EditContact(uid);
    case MSG_STEP_CONTACT:
        return EditNeighborContact(uid, message->FindInt32("dir"));
    case MSG_EMAIL_CONTACT:
        return EmailContact();
    case MSG_CALL_CONTACT:
        return CallContact();
    case MSG_CONTACT_INVOKED:
        return Table()->ItemSelected(true);
    case MSG_CONTACT_SELECTION:
        return ContactSelected();
    case MSG_LAYOUT_MENU:
        return Table()->LayoutChange();
    case MSG_FILTER_SELECTED:
        return ContactFilter();
    case MSG_CARD_APPLY:
        return ContactChange(message);
    case MSG_CARD_CANCEL:
        return ContactCancel();
    case MSG_CARD_CLEAR:
        return ContactClear();

    // Events.
    case MSG_NEW_EVENT_AT_DATE:
        return ShowNewEvent();
    case MSG_SHOW_GOTO_DATE:
        return GotoDate();
    case MSG_NEW_TODO:
        return ShowNewTodo();
    case MSG_EDIT_EVENT:
        return m_eventsTab->EditCurrentEvent();

    // The window itself.
    case MSG_TAB_SELECTED:
        return TabSelected(message->FindInt32("tab"));
    case MSG_TIP_OF_THE_DAY:
        return PostTipOfDay();
    case MSG_TOGGLE_TIPS:
        // The menu's mark changes at once, and the same message then tells the application.
        m_menuBar->ToggleMarked(MSG_TOGGLE_TIPS);
        be_app->PostMessage(message);
        return;

    default:
        if (!SettingsChanged(message))
            LibWindow::MessageReceived(message);
    }
}

bool ContactWin::SettingsChanged(const BMessage* message) {
    switch (message->what) {
    case NOTIFY_CONTACTS:
        // The table also gets the window's queue, which holds the messages that are still waiting.
        Table()->ContactsChanged(message, *MessageQueue());
        break;
    case NOTIFY_EVENTS:
        EventChanged(message);
        break;
    // These five share one update, and the code tells the table which setting changed.
    case NOTIFY_ADDRESS:
    case NOTIFY_EMAIL_ACCOUNTS:
    case NOTIFY_GROUPS:
    case NOTIFY_PHONE_LOCALE:
    case NOTIFY_PROPERTY:
        Table()->UpdateContactColumns(message->what);
        break;
    case NOTIFY_LAYOUTS:
        Table()->UpdateLayoutMenu();
        break;
    case NOTIFY_EVENT_FILTERS:
        m_eventsTab->FiltersChange();
        break;
    case NOTIFY_CALENDAR:
        CalendarChange();
        break;
    case NOTIFY_DAILY:
        DailyCalendarChange();
        break;
    case NOTIFY_DATE:
        m_eventsTab->DateFormatChange();
        break;
    case NOTIFY_TIME:
        m_eventsTab->TimeFormatChange();
        break;
    case NOTIFY_CATEGORY:
        m_eventsTab->CategoriesChange();
        break;
    case NOTIFY_PRIORITY:
        m_eventsTab->PriorityChange();
        break;
    case NOTIFY_EVENT_DEFAULTS:
        m_eventsTab->EventDefaultsChange();
        break;
    default:
        // Makes MessageReceived hand the message to LibWindow.
        return false;
    }
    return true;
}

void ContactWin::SwitchTabByKey(const BMessage& keyUp) {
    const int32 key = keyUp.FindInt32("key");
    // The modifiers must be exactly 0, so F1 with Shift held does not switch. Lock keys such as
    // Caps Lock count as modifiers too.
    if (keyUp.FindInt32("modifiers") != 0 || (key != B_F1_KEY && key != B_F2_KEY))
        return;
    // The key of the tab that already shows does nothing. Selecting it again would end the cell
    // edits that are going on.
    if (const Tab tab = key == B_F1_KEY ? kContactsTab : kEventsTab; tab != CurrentTab())
        m_tabView->Select(tab);
}

void ContactWin::CalendarChange() {
    // A window handles its messages with its own lock held, so the store lock comes second here,
    // as the lock order asks.
    const ContactData lock;
    m_eventsTab->SetWeekStartingOn(ContactData::data->calendar.StartOn());
}

void ContactWin::DailyCalendarChange() {
    const ContactData lock;
    m_eventsTab->SetDailyStyle(ContactData::data->daily);
}

void ContactWin::EventChanged(const BMessage* message) {
    // Other actions are ignored; a saved record is the one that needs its views refreshed.
    if (message->FindInt32("action") == MSG_SAVE_RECORDS)
        RefreshEvent(message->FindInt32("uid"));
}

void ContactWin::ShowNewEvent() {
    BMessage request(MSG_NEW_EVENT);
    // The date of the current view travels as a Julian day number.
    request.AddInt32("start_date", m_eventsTab->CurrentViewDate().GetJulian());
    be_app->PostMessage(&request);
}

void ContactWin::ShowNewTodo() {
    BMessage request(MSG_NEW_EVENT);
    // A to-do is requested by its type, and no start date goes along.
    request.AddInt32("type", kEventToDo);
    be_app->PostMessage(&request);
}

void ContactWin::GotoDate() {
    // std::ref hands the window the shared date itself where a plain argument could be copied.
    m_gotoDateWindow.Pop(std::ref(m_context.date), this);
}

void ContactWin::InsertTableItem(const LibString& name) {
    // The name in the message tells which table asked for a new row. A name that matches none of
    // the three does nothing.
    if (name == Table()->Name())
        NewContact();
    else if (name == m_eventsTab->EventTable()->Name())
        ShowNewEvent();
    else if (name == m_eventsTab->TodoTable()->Name())
        ShowNewTodo();
}

void ContactWin::ContactSelected() {
    // The button is looked up by name. If it is missing or is no BControl, the cast gives null and
    // nothing is enabled.
    if (auto* button = dynamic_cast<BControl*>(m_contactsTab->FindView("remove_contact_button")))
        button->SetEnabled(Table()->CountSelected() > 0);
}

void ContactWin::ContactFilter() {
    // While another filter message waits, this one is dropped and the last does the work, so three
    // in a row cause one refiltering. FindMessage leaves the waiting message in the queue.
    if (MessageQueue()->FindMessage(MSG_FILTER_SELECTED, 0))
        return;
    m_contactsTab->FilterChange();
    // Filtering may change which rows are listed, so the card's row is set again with the uid kept
    // for it, and the remove button then follows the selection that is left.
    SetCardRow(m_cardRowUid);
    ContactSelected();
}

TableListView* ContactWin::SelectableTable() const {
    if (CurrentTab() == kContactsTab)
        return Table();
    // The event list counts when the list view is showing and the list has the focus. Otherwise
    // the to-do table is chosen if it has the focus.
    if (m_eventsTab->CurrentView() == MSG_SHOW_LIST_VIEW && m_eventsTab->EventTable()->IsFocus())
        return m_eventsTab->EventTable();
    return m_eventsTab->TodoTable()->IsFocus() ? m_eventsTab->TodoTable() : nullptr;
}

void ContactWin::SelectAll() {
    if (TableListView* table = SelectableTable()) {
        // On the Contacts tab the table is chosen without a look at the focus, so it may not have
        // it yet.
        table->MakeFocus();
        table->SelectAll();
    }
}
