/*
 * Carries edits made in table cells back into events, and sends the commands of the row menu.
 * IncellEdit puts the edited value into the row, compares it with what the untouched event would
 * show, and calls the writer for that column only if they differ. It then removes the row if the
 * event no longer passes the filter, or renews its dates. The returned uid tells the caller what
 * to save, with 0 meaning nothing.
 */
#include "calendar/tab/EventList.h"

#include "model/Commands.h"
#include "model/context/WindowContext.h"
#include "model/settings/calendar/SharedPriorityData.h"
#include "model/settings/calendar/SharedRepeatData.h"
#include "model/settings/defaults/SharedEventDefaultsData.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/store/ContactData.h"
#include "platform/app/BApplication.h"
#include "platform/interface/BWindow.h"
#include "toolkit/table/FinishEdit.h"
#include "toolkit/table/RowCommand.h"

#include <algorithm>
#include <cstdio>

namespace {

// The start is compared before SetDate replaces it, so a moved event takes its repeat start along
// while a new end leaves that alone. An end before the start is raised to it: from 10 May to 8 May
// gives -2 days, stored as 0.
void SetDates(pimEvent& event, const LibDate& start, int32 days) {
    if (start != event.StartDate())
        event.SetRepeatStart(start);
    event.SetDate(start, std::max(days, 0));
    event.IncrementRevision();
}

void SetPriority(const WindowContext& context, pimEvent& event, const TableCell& cell) {
    // The cell holds a label but the event an index; a label that is no longer in the list leaves
    // the priority as it was.
    if (const int32 index = context.priorities.FindIndex(cell.FindString()); index >= 0)
        event.SetPriority(index);
}

// No preset of that name, as with "None", clears the rule, and a separator changes nothing.
void SetRepeat(const WindowContext& context, pimEvent& event, const TableCell& cell) {
    const pimRepeatContext* preset = context.repeatPresets.Presets().Find(cell.FindString());
    if (!preset) {
        event.SetRepeatCyclePart("");
    } else if (!preset->IsSeparator()) {
        // A series keeps the date it is counted from; one that begins now counts from the start.
        const bool repeated = event.HasRepeat();
        // Must be asked before the rule is written, or the two would always be equal.
        if (event.RepeatCyclePart() != preset->Rule())
            event.IncrementRevision();
        event.SetRepeatCyclePart(preset->Rule());
        if (!repeated)
            event.SetRepeatStart(event.StartDate());
    }
}

// Together with SetAudio this couples the two marks: switching the alert off silences the sound,
// and switching the sound on activates the alert.
void SetAlert(const WindowContext&, pimEvent& event, const TableCell& cell) {
    event.Reminder().Alert().SetActive(cell.FindBool());
    if (!cell.FindBool())
        event.Reminder().Sound().SetActive(false);
}

void SetAudio(const WindowContext& context, pimEvent& event, const TableCell& cell) {
    pimReminder& reminder = event.Reminder();
    reminder.Sound().SetActive(cell.FindBool());
    if (!cell.FindBool())
        return;
    reminder.Alert().SetActive(true);
    // The sound's location comes from the defaults for the event's type; without such defaults the
    // present location stays.
    if (const auto* defaults = context.eventDefaults.Defaults().Find(event.Type()))
        reminder.Sound().SetLocation(defaults->Reminder().Sound().Location());
}

struct CellWriter {
    std::string_view key;
    void (*write)(const WindowContext& context, pimEvent& event, const TableCell& cell);
};

using Cell = const TableCell&;

// The keys are the cell names that SetItem fills. A column whose key is absent here can be shown
// but its edits never reach the event.
constexpr CellWriter kWriters[] = {
    {"name",
     [](const WindowContext&, pimEvent& event, Cell cell) { event.SetTitle(cell.FindString()); }},
    {"type",
     [](const WindowContext&, pimEvent& event, Cell cell) { event.SetType(cell.FindString()); }},
    {"complete",
     [](const WindowContext&, pimEvent& event, Cell cell) {
         // Clearing the tick always gives kStatusNeedsAction. An event with another unfinished
         // status keeps it when the cell is merely passed through, since IncellEdit does not call
         // the writer for an unchanged cell.
         event.SetStatus(cell.FindBool() ? kStatusCompleted : kStatusNeedsAction);
     }},
    {"status",
     [](const WindowContext&, pimEvent& event, Cell cell) { event.SetStatus(cell.FindString()); }},
    {"priority", SetPriority},
    {"start_date",
     [](const WindowContext&, pimEvent& event, Cell cell) {
         // Passes the present number of days, so moving the start moves the end with it.
         SetDates(event, LibDate(cell.FindDate()), event.NumberOfDays());
     }},
    {"end_time",
     [](const WindowContext&, pimEvent& event, Cell cell) {
         SetDates(event, event.StartDate(), LibDate(cell.FindDate()) - event.StartDate());
     }},
    {"access",
     [](const WindowContext&, pimEvent& event, Cell cell) { event.SetAccess(cell.FindString()); }},
    {"forward", [](const WindowContext&, pimEvent& event,
                   Cell cell) { event.Reminder().SetForward(cell.FindBool()); }},
    {"category", [](const WindowContext&, pimEvent& event,
                    Cell cell) { event.SetCategory(cell.FindString()); }},
    {"unavail", [](const WindowContext&, pimEvent& event,
                   Cell cell) { event.SetUnavailable(cell.FindBool()); }},
    {"repeat", SetRepeat},
    {"alertwindow", SetAlert},
    {"alertaudio", SetAudio},
};

/// "None" also stands for a rule that no preset names, so the cell's text alone cannot tell.
bool RepeatStays(const WindowContext& context, const pimEvent& event, const TableCell& cell) {
    const pimRepeatContext* preset = context.repeatPresets.Presets().Find(cell.FindString());
    if (preset && preset->IsSeparator())
        return true;
    // Compares rules, not names. For an event with a rule of its own, choosing "None" differs from
    // that rule and clears it; for one without a rule both sides are empty and nothing changes.
    return event.RepeatCyclePart() == (preset ? preset->Rule() : LibString());
}

// Compares the tick, the date and the text without asking for the cell's type; a difference in one
// of them counts as an edit.
bool SaySame(const TableCell& a, const TableCell& b) {
    return a.FindBool() == b.FindBool() && a.FindDate() == b.FindDate() &&
           std::string_view(a.FindString()) == b.FindString();
}

} // namespace

uint32 EventList::IncellEdit(const BMessage* message) {
    const ContactData lock;
    const auto uid = static_cast<uint32>(message->FindInt32("uid"));
    // The row may have moved since the edit ended, so its index cannot be trusted.
    TableListItem* row = RowOf(uid);
    // With no row there is nothing to compare or write, yet the uid is still returned rather than
    // 0.
    if (!row)
        return uid;
    // The key becomes a string_view further down, which must not be built from null, so a missing
    // name turns into an empty one.
    const char* key = message->HasString("column") ? message->FindString("column") : "";
    PutBackEditedValue(*row, *message);
    // A date comes as a day number and is set in the table's format, so that it compares equal to
    // an unedited date cell.
    if (message->HasInt32("day"))
        row->SetDate(key, LibDate(message->FindInt32("day")), m_context.date.Format());
    const TableCell* cell = row->FindCell(key);
    if (!cell) {
        fprintf(stderr, "Unable to locate column %s\n", key);
        return 0;
    }

    // A cell says less than the event knows, so one that was only passed through is not written.
    pimEvent* event = EventOf(row);
    // A scratch row, filled from the event by SetItem, shows what the cell said before the edit.
    // It has to be filled before the writer runs, as it would otherwise show the new value.
    TableListItem unedited(row->Uid(), this);
    SetItem(&unedited, event);
    // Passing through a "None" cell must not wipe a rule that no preset names, but choosing "None"
    // must. The text is the same in both cases, so only "chosen" tells them apart.
    const bool chosenRepeat = std::string_view(key) == "repeat" && message->FindBool("chosen");
    const bool changed = chosenRepeat ? !RepeatStays(m_context, *event, *cell)
                                      : !SaySame(*cell, unedited.CellAt(key));
    const auto writer = std::ranges::find(kWriters, std::string_view(key), &CellWriter::key);
    if (changed && writer != std::end(kWriters))
        writer->write(m_context, *event, *cell);

    // Asked after writing, since the edit itself may make the filter reject the event. The cell
    // goes with its row and must not be read after the removal.
    if (!IsAllowed(event)) {
        RemoveByUid(uid);
    } else if (cell->Type() == TABLE_CELL_DATE) {
        // The other cells may hold edits whose messages are still on their way.
        SetDateCells(row, *event);
        InvalidateItem(IndexOf(row));
    }
    return changed ? uid : 0;
}

void EventList::EditCurrentSelection() {
    if (CountCurrentSelection() == 0)
        return;
    BMessage request(MSG_EDIT_EVENT);
    request.AddInt32("uid", CurrentSelectionUid());
    // The message is copied when posted, so the local object may end with the method.
    be_app->PostMessage(&request);
}

// Proposes an appointment where the table accepts one, else a to-do. If it accepts neither, the
// request carries no type.
void EventList::RequestNewEvent() const {
    BMessage request(MSG_NEW_EVENT);
    if (AcceptsType(kEventAppointment))
        request.AddInt32("type", kEventAppointment);
    else if (AcceptsType(kEventToDo))
        request.AddInt32("type", kEventToDo);
    be_app->PostMessage(&request);
}

void EventList::ProcessPopupMenu(const BPoint& where) {
    MakeFocus(true);
    switch (AskRowCommand(this, where)) {
    case RowCommand::New:
        RequestNewEvent();
        break;
    case RowCommand::Edit:
        EditCurrentSelection();
        break;
    case RowCommand::Delete:
        // Unlike the edit request, this goes to the window and names no uid.
        Window()->PostMessage(MSG_DELETE_ITEM);
        break;
    case RowCommand::None:
        break;
    }
}
