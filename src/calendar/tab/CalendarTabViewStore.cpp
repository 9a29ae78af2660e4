/*
 * Keeps the tables and calendars of the tab in step with the event store, its settings and the
 * chosen filter. LoadEvents fills everything at once; later changes go through ModifyEvent, which
 * corrects the table rows immediately but only notes the uid for the calendars. UpdateCalendars
 * works off these notes in one pass, event by event or as a full refill. Filter changes end in
 * FilterSelected, which makes the marked menu entry current and lists everything anew. A
 * ContactData object holds the store lock for its scope, and methods that hold it call others that
 * take it again, so the lock has to nest.
 */
#include "calendar/tab/CalendarTabView.h"

#include "calendar/day/DailyView.h"
#include "calendar/tab/EventList.h"
#include "calendar/tab/EventListView.h"
#include "calendar/views/EventMonthView.h"
#include "model/settings/calendar/SharedCalendarData.h"
#include "model/settings/calendar/SharedDailyCalendarData.h"
#include "model/settings/calendar/SharedEventFilterData.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactData.h"
#include "model/store/ContactDataLooper.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "toolkit/entry/LibEditDate.h"
#include "toolkit/widgets/menus/LibMenuButton.h"

#include <optional>

namespace {

/// With more changed events than this, the calendars are refilled as a whole.
constexpr size_t kMostSingleChanges = 4;

} // namespace

void CalendarTabView::MakeEmpty() {
    // Until LoadEvents sets this again, FilterSelected does not store the filter settings.
    m_fileLoaded = false;
    // Noted changes belong to the events being dropped, so a later UpdateCalendars must not find
    // them.
    m_changedUids.clear();
    m_refillCalendars = false;
    for (EventList* table : Tables())
        table->MakeEmpty();
    for (CalendarView* calendar : Calendars())
        calendar->ClearEvents();
}

void CalendarTabView::LoadEvents() {
    const ContactData lock;
    const WindowContext& store = m_context;
    MakeEmpty();
    // This has to follow MakeEmpty, which resets the flag.
    m_fileLoaded = true;

    // Each of these settings would refill the calendars.
    for (CalendarView* grid : Grids())
        grid->SetDisplayEvents(false);
    SetWeekStartingOn(store.calendar.StartOn());
    SetDailyStyle(store.daily);
    DateFormatChange();
    TimeFormatChange();
    BuildFilterMenu();
    if (UseMarkedFilter())
        store.store(store.eventFilters);

    // This is the step that fills the tables: each rebuilds its priority names and then lists the
    // whole store. It has to come after the filter is settled, because rows are admitted through
    // the current filter. The format changes above met empty tables and so had no rows to refill.
    PriorityChange();
    for (CalendarView* grid : Grids()) {
        grid->SetDisplayEvents(true);
        grid->UpdateEvents(false);
        grid->Invalidate();
    }
    EventItemSelected();
    TodoItemSelected();
}

// Needs no separate path for new events: a table without a row for the uid adds one when told of a
// change.
void CalendarTabView::AddEvent(pimEvent* event) {
    for (CalendarView* calendar : Calendars())
        calendar->ClearEventSelection();
    ModifyEvent(event);
}

void CalendarTabView::ModifyEvent(pimEvent* event) {
    // Whoever changes many events at once holds the store lock already, and taking it again for
    // each of them would cost about as much as the change.
    std::optional<ContactData> lock;
    if (!ContactData::data || !ContactData::data->IsLocked())
        lock.emplace();
    for (EventList* table : Tables())
        table->ModifyHeld(event);
    // Behind another tab the calendars wait until they are attached.
    if (m_changedUids.empty() && !m_refillCalendars && Window())
        Window()->PostMessage(MSG_UPDATE_CALENDARS);
    // A full refill covers this event too, so its uid need not be noted.
    if (m_refillCalendars)
        return;
    m_changedUids.insert(event->Uid());
    // The set holds each uid once, so repeated changes to one event count as one. Four different
    // events are still updated singly; the fifth empties the set and asks for a refill instead.
    if (m_changedUids.size() > kMostSingleChanges) {
        m_changedUids.clear();
        m_refillCalendars = true;
    }
}

void CalendarTabView::UpdateCalendars() {
    // Notes and flag are reset as they are read, so the next ModifyEvent finds nothing pending and
    // posts a new message.
    const std::set<uint32> uids = std::exchange(m_changedUids, {});
    const ContactData lock;
    if (std::exchange(m_refillCalendars, false)) {
        for (CalendarView* grid : Grids()) {
            grid->UpdateEvents(false);
            grid->Invalidate();
        }
        EventItemSelected();
        return;
    }
    for (const uint32 uid : uids) {
        // An event may have left the store since its change was noted; such a uid is passed over.
        if (pimEvent* event = m_context.events.FindByUid(uid, false)) {
            for (CalendarView* calendar : Calendars())
                calendar->ModifyEvent(event);
        }
    }
}

void CalendarTabView::RemoveEvent(uint32 uid) {
    // If this empties the set, a message already posted finds nothing to do.
    m_changedUids.erase(uid);
    for (EventList* table : Tables())
        table->RemoveByUid(uid);
    for (CalendarView* grid : Grids()) {
        if (grid->FindEvent(uid))
            grid->RemoveByUid(uid, true);
    }
    EventItemSelected();
    TodoItemSelected();
}

void CalendarTabView::SetEditLock(uint32 uid, bool editable) {
    for (EventList* table : Tables())
        table->SetEditLock(uid, editable);
}

void CalendarTabView::DateFormatChange() {
    const ContactData lock;
    const LibLocaleDate& format = m_context.date.Format();

    // What the fields show must be easy to type.
    LibLocaleDate fieldFormat = format;
    // Only the copy for the input fields is altered; the tables and calendars below keep the
    // format as it is set.
    fieldFormat.RemoveFormat('W');
    if (fieldFormat.GetLanguage() == LibLocaleDate::kJapanese)
        fieldFormat.SetLanguage(LibLocaleDate::kEnglish);
    for (LibEditDate* field : {m_taskPane->FromField(), m_taskPane->ToField()}) {
        field->SetDateLocale(fieldFormat);
        field->Validate();
    }

    for (EventList* table : Tables())
        table->Refresh();
    for (CalendarView* calendar : Calendars())
        calendar->SetDateFormat(format);
}

void CalendarTabView::TimeFormatChange() {
    const ContactData lock;
    for (CalendarView* calendar : Calendars())
        calendar->SetTimeFormat(m_context.time.Format());
}

void CalendarTabView::SetWeekStartingOn(LibWeekDay day) {
    m_month->SetWeekStartingOn(day);
}

void CalendarTabView::SetDailyStyle(const SharedDailyCalendarData& style) {
    m_day->SetStyle(style);
}

void CalendarTabView::CategoriesChange() {
    for (EventList* table : Tables())
        table->CategoriesChange();
}

void CalendarTabView::PriorityChange() {
    for (EventList* table : Tables())
        table->PriorityChange();
}

void CalendarTabView::EventDefaultsChange() {
    for (CalendarView* calendar : Calendars())
        calendar->UpdateDisplay();
}

void CalendarTabView::BuildFilterMenu() {
    const ContactData lock;
    m_filterMenu->Clear();
    // The filters come first and in list order, so an index in the menu is also an index into
    // Filters(). UseMarkedFilter and FiltersChange both depend on that.
    for (const pimEventFilter* filter : m_context.eventFilters.Filters())
        m_filterMenu->AddItem(filter->Name(), new BMessage(MSG_FILTER_CHOSEN));
    m_filterMenu->AddSeparatorItem();
    m_filterMenu->AddItem("Edit…", new BMessage(MSG_EDIT_FILTERS));
}

// Returns true only if the current filter really changed, which lets LoadEvents store the settings
// only when needed.
bool CalendarTabView::UseMarkedFilter() {
    SharedEventFilterData& settings = m_context.eventFilters;
    const pimEventFilter* filter = settings.Filters().Get(m_filterMenu->CurrentSelection());
    if (!filter || filter == settings.Current())
        return false;
    settings.SetCurrent(filter);
    return true;
}

void CalendarTabView::UpdateFilterMenu() {
    BuildFilterMenu();
    FilterSelected();
}

void CalendarTabView::FiltersChange() {
    const ContactData lock;
    BuildFilterMenu();
    SharedEventFilterData& settings = m_context.eventFilters;
    // Rebuilding the menu dropped its items, so the current filter is marked again before
    // FilterSelected reads the selection back.
    if (const pimEventFilter* chosen = settings.Current())
        m_filterMenu->SetItem(settings.Filters().Position(chosen));
    FilterSelected();
}

void CalendarTabView::FilterSelected() {
    const ContactData lock;
    UseMarkedFilter();
    for (EventList* table : Tables())
        table->Update();
    for (CalendarView* calendar : Calendars())
        calendar->Update();
    // Before that, the server may still hold the file of an earlier run.
    if (m_fileLoaded)
        m_context.store(m_context.eventFilters);
}

void CalendarTabView::EditFilters() {
    BMessage request(MSG_SHOW_PREFERENCES);
    request.AddString("name", "Filter");
    // Posting does not wait for an answer, so the menu is rebuilt before the application has dealt
    // with the request.
    be_app->PostMessage(&request);
    UpdateFilterMenu();
}
