/*
 * Handles the commands of the Events tab and answers which view, date and events are current. The
 * buttons in m_upperViews tell which upper view is chosen, while m_currentView holds the view last
 * shown; ShowTaskView sets both. Questions about the selection go through ActiveTable, which
 * prefers the to-do list while it has the focus and then the event table; otherwise the shown
 * calendar answers. Deletion depends on that same rule, so RemoveSelection arranges the focus
 * before it asks the window to delete.
 */
#include "calendar/tab/CalendarTabView.h"

#include "calendar/day/DailyView.h"
#include "calendar/tab/EventListView.h"
#include "calendar/tab/TaskList.h"
#include "calendar/views/EventMonthView.h"
#include "calendar/views/WeeklyView.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/widgets/buttons/LibPictureButton.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

void CalendarTabView::AttachedToWindow() {
    // The exchange returns the old flag, so this block runs at the first attachment and is skipped
    // at later ones. The settings in it are left out once a file has been read, because LoadEvents
    // has taken them already.
    if (!std::exchange(m_attachedOnce, true)) {
        EventItemSelected();
        TodoItemSelected();
        if (!m_fileLoaded) {
            UpdateFilterMenu();
            DateFormatChange();
        }
    }
    // Outside the block above, so that changes the calendars have yet to place are dealt with at
    // every attachment.
    UpdateCalendars();
    LibTabChildView::AttachedToWindow();
}

void CalendarTabView::MessageReceived(BMessage* message) {
    switch (message->what) {
    case MSG_SHOW_LIST_VIEW:
    case MSG_SHOW_DAY_VIEW:
    case MSG_SHOW_WEEK_VIEW:
    case MSG_SHOW_MONTH_VIEW:
        ShowTaskView(message->what);
        break;
    case MSG_EDIT_FILTERS:
        EditFilters();
        break;
    case MSG_FILTER_CHOSEN:
        FilterSelected();
        break;
    case MSG_GOTO_TODAY:
    case MSG_PREV_DAY:
    case MSG_PREV_WEEK:
    case MSG_PREV_MONTH:
    case MSG_PREV_YEAR:
    case MSG_NEXT_DAY:
    case MSG_NEXT_WEEK:
    case MSG_NEXT_MONTH:
    case MSG_NEXT_YEAR:
        Navigate(message);
        break;
    case MSG_GOTO_DATE:
        GoToDate(LibDate(message->FindInt32("date")));
        break;
    case MSG_EVENT_SELECTION:
        EventItemSelected();
        break;
    case MSG_TODO_SELECTION:
        TodoItemSelected();
        break;
    case MSG_REMOVE_EVENT:
    case MSG_REMOVE_TODO:
        RemoveSelection(message->what == MSG_REMOVE_TODO);
        break;
    case MSG_RANGE_CHOSEN:
        DateChoices();
        // DateChoices only fills the two date fields; the table changes when ApplyDateChange reads
        // them, so that has to follow.
        [[fallthrough]];
    case MSG_APPLY_RANGE:
        ApplyDateChange();
        break;
    case MSG_UPDATE_CALENDARS:
        UpdateCalendars();
        break;
    // A command within the tab's own range that has no case above ends here.
    default:
        // The window would only hand a command of ours back again.
        if (message->what < kFirstEventsTabCommand || message->what > kLastEventsTabCommand)
            LibTabChildView::MessageReceived(message);
    }
}

EventList* CalendarTabView::EventTable() const {
    return m_taskPane->Table();
}

std::array<CalendarView*, 3> CalendarTabView::Calendars() const {
    return {m_day, m_week, m_month};
}

// The day and week views keep their events in an inner view, whereas the month view holds them
// itself. Calendars gives the outer views, which take dates and navigation.
std::array<CalendarView*, 3> CalendarTabView::Grids() const {
    return {m_day->Inset(), m_week->Inset(), m_month};
}

// Switches the upper view and sets its button on, the others off. The buttons are set even if the
// view stays the same, since a click on the active two-state button turns it off. An unknown
// command leaves the view in place but turns every button off, and CurrentView then gives 0.
void CalendarTabView::ShowTaskView(uint32 view) {
    BView* previous = m_currentView;
    for (const UpperView& upper : m_upperViews) {
        upper.button->SetValue(upper.command == view ? B_CONTROL_ON : B_CONTROL_OFF);
        if (upper.command == view)
            m_currentView = upper.view;
    }
    if (m_currentView == previous)
        return;

    const auto* from = dynamic_cast<CalendarView*>(previous);
    // Going from one calendar to another carries the date over, before the new view shows. From or
    // to the list, a calendar keeps its own date.
    if (auto* to = dynamic_cast<CalendarView*>(m_currentView); from && to)
        to->SetDate(from->CurrentSelection(), true);
    if (previous)
        previous->Hide();
    m_currentView->Show();
}

uint32 CalendarTabView::CurrentView() const {
    for (const UpperView& upper : m_upperViews) {
        if (upper.button->Value() == B_CONTROL_ON)
            return upper.command;
    }
    return 0;
}

uint32 CalendarTabView::CurrentTaskView() const {
    const uint32 view = CurrentView();
    return view != 0 ? view : MSG_SHOW_LIST_VIEW;
}

// Tests the buttons first, because m_currentView keeps pointing to the last view even when no
// button is on. The cast then rules out the list.
CalendarView* CalendarTabView::ShownCalendar() const {
    return CurrentView() != 0 ? dynamic_cast<CalendarView*>(m_currentView) : nullptr;
}

LibDate CalendarTabView::CurrentViewDate() const {
    const CalendarView* calendar = ShownCalendar();
    return calendar ? calendar->CurrentSelection() : LibDate();
}

// Hands the command to the hidden calendars too, and by direct call, so they have moved when this
// returns.
void CalendarTabView::Navigate(BMessage* command) {
    for (CalendarView* calendar : Calendars())
        calendar->MessageReceived(command);
}

void CalendarTabView::GoToDate(const LibDate& date) {
    for (CalendarView* calendar : Calendars())
        calendar->SetDate(date, true);
}

void CalendarTabView::DateChoices() {
    const auto presets = DateRangePresets();
    // A selection of -1 becomes a huge index here, so the size test below catches it along with
    // positions past the end, and a default preset is used.
    const auto index = static_cast<size_t>(m_taskPane->RangeMenu()->CurrentSelection());
    const DateRange range =
        (index < presets.size() ? presets[index] : DateRangePreset()).SeenFrom(LibDate());
    m_taskPane->FromField()->SetDate(range.first);
    m_taskPane->ToField()->SetDate(range.last);
}

void CalendarTabView::ApplyDateChange() {
    m_taskPane->Table()->SetDates(LibDate(m_taskPane->FromField()->GetDate()),
                                  LibDate(m_taskPane->ToField()->GetDate()));
}

// Climbs from the focused view through its parents, so a cell editor inside the list counts as
// well. It returns the focused view itself, which is the one RemoveSelection must take the focus
// from.
BView* CalendarTabView::FocusInTodoList() const {
    BView* focus = Window() ? Window()->CurrentFocus() : nullptr;
    for (const BView* view = focus; view; view = view->Parent()) {
        if (view == m_todoList)
            return focus;
    }
    return nullptr;
}

EventList* CalendarTabView::ActiveTable() const {
    if (FocusInTodoList())
        return m_todoList;
    return CurrentView() == MSG_SHOW_LIST_VIEW ? EventTable() : nullptr;
}

// A calendar has at most one selected event, so without a table the answer is 1 or 0.
int32 CalendarTabView::CountCurrentSelection() const {
    if (const EventList* table = ActiveTable())
        return table->CountCurrentSelection();
    return IsAnEventSelected() ? 1 : 0;
}

// A calendar answers for position 0 and gives 0 for any other. In a table, a position without a
// row gives 0 too.
uint32 CalendarTabView::GetSelectedAtOccurance(int32 nth) const {
    if (const EventList* table = ActiveTable()) {
        const TableListItem* row = table->GetSelectedAtOccurance(nth);
        return row ? static_cast<uint32>(row->Uid()) : 0;
    }
    const CalendarView* calendar = ShownCalendar();
    return calendar && nth == 0 ? calendar->CurrentSelectedEvent() : 0;
}

void CalendarTabView::EditCurrentEvent() const {
    if (!IsAnEventSelected())
        return;
    BMessage request(MSG_EDIT_EVENT);
    // A uid above 2147483647 travels as a negative number: 3000000000 is sent as -1294967296 and
    // must be cast back to uint32.
    request.AddInt32("uid", static_cast<int32>(CurrentSelectionId()));
    be_app->PostMessage(&request);
}

void CalendarTabView::EventItemSelected() {
    m_removeEventButton->SetEnabled(IsAnEventSelected());
}

// Asks the to-do list directly, so the button does not depend on where the focus is.
void CalendarTabView::TodoItemSelected() {
    m_removeTodoButton->SetEnabled(m_todoList->CountCurrentSelection() > 0);
}

void CalendarTabView::RemoveSelection(bool todos) {
    if (!Window())
        return;
    // The focus decides what the window deletes, and that must be what the button stands beside.
    if (todos)
        m_todoList->MakeFocus(true);
    else if (BView* focus = FocusInTodoList())
        focus->MakeFocus(false);
    // The message is only queued, so the focus must be settled before this line.
    Window()->PostMessage(MSG_DELETE_ITEM);
}
