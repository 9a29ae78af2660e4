/*
 * Fills the grid's cells with labels for events of the master list and keeps at most one label
 * selected. A refill clears all labels, asks the date index for the events in range and hands them
 * to `AddEvent`, which puts a label in the cell of each occurrence; a change to one event removes
 * its labels and adds them anew. Labels point at events and `m_selectedEvent` points at a label,
 * so the selection is dropped before labels are destroyed.
 */
#include "calendar/views/CalendarCommands.h"
#include "calendar/views/CalendarView.h"
#include "model/events/EventDateIndex.h"
#include "model/settings/calendar/SharedEventFilterData.h"
#include "model/settings/recordlists/SharedEventList.h"
#include "model/store/ContactDataLooper.h"
#include "platform/app/BApplication.h"

namespace {

/// One for the master list, which all the grids show.
EventDateIndex& MasterDateIndex() {
    static EventDateIndex index;
    return index;
}

} // namespace

void CalendarView::UpdateEvents(bool redraw) {
    if (!m_displayEvents)
        return;
    // Runs before the test for a hidden view, so old labels go even when nothing refills the
    // cells. It also resets `m_eventsHeldBack`, which is why the flag is set only afterwards.
    ClearEvents();
    // The views of the Events tab that do not show would otherwise triple the cost of every step.
    m_eventsHeldBack = IsHidden(nullptr);
    if (m_eventsHeldBack)
        return;
    BeginUpdateEvents();
    // The lock lasts to the end of the `if` statement, and `AddEvent` needs it. With no store the
    // cells stay empty, yet `EndUpdateEvents` still pairs with `BeginUpdateEvents`.
    if (const ContactData lock; ContactData::data) {
        // The others have no occurrence in the range, and reading them would cost the most.
        for (pimEvent* event :
             MasterDateIndex().Between(ContactData::data->events, m_firstDate, m_lastDate))
            AddEvent(event, redraw);
    }
    EndUpdateEvents();
}

void CalendarView::CatchUpEvents() {
    if (!m_eventsHeldBack || IsHidden(nullptr))
        return;
    UpdateEvents(false);
    Invalidate();
}

void CalendarView::ClearEvents() {
    m_eventsHeldBack = false;
    // Read before `SelectLabel` resets the pointer; a grid that had no selection posts no message.
    const bool hadSelection = m_selectedEvent != nullptr;
    SelectLabel(nullptr);
    for (const auto& cell : m_cells) {
        if (!cell->Events().IsEmpty())
            Invalidate(cell->Frame());
        cell->Events().Clear();
    }
    if (hadSelection)
        Selected();
}

void CalendarView::AddEvent(pimEvent* event, bool redraw) {
    // The dates come first, as they rule out nearly every event and cost the least.
    const std::vector<pimOccurrence> occurrences =
        event->OccurrencesBetween(m_firstDate, m_lastDate);
    if (occurrences.empty() || !IsIncluded(event))
        return;
    // The type's colours are looked up once; a daily event has a label in every cell.
    const CalendarEvent* first = nullptr;
    for (const pimOccurrence& occurrence : occurrences) {
        // The index is the date less the first date: in a range that starts on the 1st, the 4th
        // falls in cell 3.
        CalendarDay* cell = FindDay(occurrence.date);
        if (!cell)
            continue;
        const CalendarEvent* label = cell->AddEvent(event, first);
        first = first ? first : label;
        if (redraw)
            Invalidate(cell->Frame());
    }
}

// For an index outside the grid the label is destroyed, as the parameter still owns it.
void CalendarView::InsertEvent(int32 index, std::unique_ptr<CalendarEvent> label) {
    if (CalendarDay* cell = GetCell(index))
        cell->Events().Insert(std::move(label));
}

void CalendarView::ModifyEvent(uint32 uid) {
    if (pimEvent* event = FindEvent(uid))
        ModifyEvent(event);
}

void CalendarView::ModifyEvent(pimEvent* event) {
    const ContactData lock;
    // The event's dates may have changed, so its old labels are found by uid and the new cells
    // worked out afresh. An event that no longer passes `IsIncluded` ends up with no label.
    RemoveByUid(event->Uid(), false);
    AddEvent(event, true);
    EventChange();
}

void CalendarView::RemoveByUid(uint32 uid, bool notify) {
    // Dropped whatever its uid, since the selected label may be among those destroyed below.
    SelectLabel(nullptr);
    for (const auto& cell : m_cells) {
        // A rule may name one day twice, and no label may outlive its event.
        while (cell->Events().RemoveByUid(uid))
            Invalidate(cell->Frame());
    }
    Selected();
    if (notify)
        EventChange();
}

void CalendarView::UpdateDisplay() {
    for (const auto& cell : m_cells)
        cell->UpdateDisplay();
    Invalidate();
}

void CalendarView::SetShowEventBoundary(bool show) {
    for (const auto& cell : m_cells)
        cell->Events().SetEventBoundary(show);
}

bool CalendarView::IsIncluded(const pimEvent* event) const {
    // Nests inside the lock that callers of `AddEvent` already hold.
    const ContactData lock;
    if (event->IsDeleted() || event->Type() == kEventToDo)
        return false;
    const pimEventFilter* filter =
        ContactData::data ? ContactData::data->eventFilters.Current() : nullptr;
    return !filter || !filter->IsFiltered(event);
}

pimEvent* CalendarView::FindEvent(uint32 uid) const {
    for (const auto& cell : m_cells) {
        if (pimEvent* event = cell->Events().Find(uid))
            return event;
    }
    return nullptr;
}

uint32 CalendarView::CurrentSelectedEvent() const {
    return m_selectedEvent ? m_selectedEvent->Uid() : 0;
}

void CalendarView::ClearEventSelection() {
    SelectLabel(nullptr);
}

void CalendarView::SelectLabel(CalendarEvent* label) {
    // If the old and the new label are the same, `changed == label` holds both times and it stays
    // selected. A null label only deselects the old one. Telling others is left to the caller,
    // through `Selected`.
    for (CalendarEvent* changed : {m_selectedEvent, label}) {
        if (!changed)
            continue;
        changed->SetSelected(changed == label);
        Invalidate(changed->Frame().InsetByCopy(-1, -1));
    }
    m_selectedEvent = label;
}

pimEvent* CalendarView::FindSelectedEvent(BPoint where) const {
    const CalendarDay* cell = FindDay(where, false);
    CalendarEvent::HitPart part;
    const CalendarEvent* label = cell ? cell->Events().FindEvent(where, part) : nullptr;
    return label && label->IsSelected() ? label->Event() : nullptr;
}

void CalendarView::Selected() {
    PostToWindow(MSG_EVENT_SELECTION);
}

void CalendarView::NewEvent() {
    PostToWindow(MSG_NEW_EVENT_AT_DATE);
}

void CalendarView::Invocated(uint32 uid) {
    BMessage request(MSG_EDIT_EVENT);
    request.AddInt32("uid", static_cast<int32>(uid));
    // A press moves the current date to its cell first, so a double click sends the day of the
    // label that was hit.
    request.AddInt32("occdate", m_currentDate.GetJulian());
    be_app->PostMessage(&request);
}

void CalendarView::SaveChangedEvent(pimEvent* event) {
    const ContactData lock;
    event->IncrementRevision();
    BMessage request(MSG_SAVE_RECORDS);
    request.AddInt32("type", KIND_EVENT);
    request.AddInt32("uid", static_cast<int32>(event->Uid()));
    ContactData::data->PostMessage(&request);
}
