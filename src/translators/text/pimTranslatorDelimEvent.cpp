/*
 * Turns cells of delimited text into events, and events back into cells. On import, CreateObject
 * starts a record, SetObject takes its cells one by one, and CompleteObject settles what depends
 * on the whole row. The three share m_endTimeSet, so they must run in that order for each record.
 * Export works the other way: it hands Value to ExportRecords, which asks it for the text of a
 * cell.
 */
#include "translators/text/pimTranslatorDelimEvent.h"

#include "foundation/text/Ascii.h"
#include "model/context/FormatContext.h"
#include "model/events/pimEvent.h"
#include "model/settings/calendar/SharedRepeatData.h"
#include "model/settings/formats/SharedDateData.h"
#include "model/settings/formats/SharedTimeData.h"
#include "translators/text/EventFields.h"

#include <algorithm>

using namespace event_field;

namespace {

// Whole words, compared without regard to case. Appointment is missing because TypeOf falls back
// on it.
constexpr struct {
    const char* word;
    pimEventType type;
} kTypeWords[] = {
    {"To Do", kEventToDo},    {"ToDo", kEventToDo},       {"To-do", kEventToDo},
    {"Call", kEventCall},     {"Holiday", kEventHoliday}, {"Special", kEventSpecial},
    {"Launch", kEventLaunch},
};

bool IsOneOf(const LibString& text, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(
        words, [&](std::string_view word) { return ascii::EqualIgnoringCase(text.View(), word); });
}

pimEventType TypeOf(const LibString& text) {
    for (const auto& [word, type] : kTypeWords) {
        if (IsOneOf(text, {word}))
            return type;
    }
    // A blank cell or an unknown word makes an appointment, so no row is refused for its type.
    return kEventAppointment;
}

// "True" counts as private, so a column that merely flags private events can be read too. "False",
// a blank or an unknown word gives public.
pimAccess AccessOf(const LibString& text) {
    if (IsOneOf(text, {"Private", "True"}))
        return kAccessPrivate;
    return text.Contain("Protected", true) ? kAccessProtected : kAccessPublic;
}

void SetDate(const FormatContext& context, pimEvent& event, int32 category, const LibString& text) {
    // An empty end date would read as today, and stretch a past event up to it.
    if (text.IsBlank())
        return;
    // Text that is not a date leaves the event's own date in place.
    const LibDate date = context.date.GetDate(text);
    if (!date.IsValidDate())
        return;
    // The event keeps its end as a distance from its start: a start on 3 May and an end on 5 May
    // give 2. The end is measured from the start date the event has at this moment.
    if (category == kStartDate)
        event.SetDate(date, 0);
    else
        event.SetNumberOfDays(date - event.StartDate());
}

LibTime TimeOf(const FormatContext& context, const LibString& text) {
    return context.time.Format().GetTime(text);
}

LibString TextOf(const FormatContext& context, const LibDate& date) {
    return context.date.Format().Format(date);
}

LibString TextOf(const FormatContext& context, const LibTime& time) {
    // The plain format may leave out what it takes to read the time back.
    return context.time.Format().FormatForEntry(time);
}

// These words can be read back: "True" is among those that SetObject takes for an active alert.
LibString TextOf(bool flag) {
    return flag ? "True" : "False";
}

LibString TextOf(int32 number) {
    LibString text;
    return text = number;
}

LibString RepeatValue(const FormatContext& context, const pimEvent& event, uint32 uid) {
    switch (uid) {
    case kRepeatLabel: {
        // The label is not kept in the event but looked up by its cycle, so a cycle that matches
        // no preset gives an empty cell.
        const pimRepeatContext* preset =
            context.repeatPresets.Presets().FindByCycle(event.RepeatCyclePart());
        return preset ? preset->Name() : LibString();
    }
    case kRepeatStart:
        return TextOf(context, event.RepeatStart());
    case kRepeatDuration:
        // Both special durations are tested before the end part is used: an endless rule gives a
        // word, an event that does not repeat gives an empty cell.
        if (event.RepeatDuration() == pimEvent::kRepeatsForever)
            return "Continuous";
        return event.RepeatDuration() == pimEvent::kNoRepeat ? LibString() : event.RepeatEndPart();
    default:
        return {};
    }
}

LibString ReminderValue(const pimReminder& reminder, uint32 uid) {
    switch (uid) {
    case kAlert:
        return TextOf(reminder.Alert().IsActive());
    case kAudio:
        return TextOf(reminder.Sound().IsActive());
    case kAudioFile:
        return reminder.Sound().Location();
    case kNotify:
        return TextOf(reminder.NotifyMinutes());
    case kAutoForward:
        return TextOf(reminder.Forward());
    default:
        return {};
    }
}

} // namespace

void pimTranslatorDelimEvent::SetDefault() {
    SetDeliminator(delimited::kComma);
    SetFirstRecord(true);
    SetQuotes(false);
    // Must come before the loop, or it would drop the columns set there.
    ClearColumns();
    for (const auto& [code, name] : event_field::kExportChoices) {
        // A code is its category plus the number of a field within it. The difference is the uid,
        // which is 0 when the code is the category itself; Value relies on this split.
        const int32 category = event_field::CategoryOf(code);
        SetColumn(1, category, static_cast<uint32>(code - category), name);
    }
}

pimObject* pimTranslatorDelimEvent::CreateObject() {
    // The flag belongs to the translator and not to the event. If it were left set, an end time in
    // one row would keep CompleteObject from filling in the end of the next row that has none.
    m_endTimeSet = false;
    return new pimEvent;
}

// The cast is unchecked, so the record must be a pimEvent, as CreateObject makes it. Repeat,
// status and unavailable columns have no case here and leave the event unchanged; they are only
// written.
void pimTranslatorDelimEvent::SetObject(pimObject* record, const LibString& text,
                                        const pimTranslateColumn& column) {
    auto& event = static_cast<pimEvent&>(*record);
    switch (column.category) {
    case kTitle:
        event.SetTitle(text);
        break;
    case kStartDate:
    case kEndDate:
        SetDate(Formats(), event, column.category, text);
        break;
    case kStartTime:
        event.SetStartTime(TimeOf(Formats(), text));
        break;
    case kEndTime:
        event.SetEndTime(TimeOf(Formats(), text));
        // Once set, the flag stays set for the record, so a blank cell in a second end time column
        // does not undo the first.
        m_endTimeSet = m_endTimeSet || !text.IsBlank();
        break;
    case kType:
        event.SetType(TypeOf(text));
        break;
    case kCategory:
        event.SetCategory(text);
        Run().AddCategory(text);
        break;
    case kAccess:
        event.SetAccess(AccessOf(text));
        break;
    case kLocation:
        event.SetLocation(text);
        break;
    case kNotes:
        event.SetDescription(text);
        break;
    case kPriority:
        // Text that is not a number leaves the priority as it was.
        if (int32 priority = 0; text.GetInt32(priority))
            event.SetPriority(priority);
        break;
    case kReminder:
        // The alert is only ever switched on here. "No", "0" or a blank cell leaves it as it was.
        if (IsOneOf(text, {"Yes", "On", "True", "1", "Oui"}))
            event.Reminder().Alert().SetActive(true);
        break;
    }
}

// This has to wait for the last cell, since the columns may come in any order and the type, the
// start time or the end time may still change. A start of 14:00 without an end becomes an event
// from 14:00 to 14:00.
void pimTranslatorDelimEvent::CompleteObject(pimObject* record) {
    auto& event = static_cast<pimEvent&>(*record);
    // Without an end time a timed event would end at midnight or at the moment of the import,
    // often before it starts. All-day events and launches have end times of their own.
    if (!m_endTimeSet && !event.IsAllDay() && event.Type() != kEventLaunch)
        event.SetEndTime(event.StartTime());
}

LibString pimTranslatorDelimEvent::Value(const pimEvent& event,
                                         const pimTranslateColumn& column) const {
    if (column.category == kRepeat)
        return RepeatValue(Formats(), event, column.uid);
    if (column.category == kReminder)
        return ReminderValue(event.Reminder(), column.uid);
    // Only repeats and reminders, handled above, have fields within their category. Elsewhere a
    // uid other than 0 names nothing, and the cell stays empty.
    if (column.uid != 0)
        return {};

    switch (column.category) {
    case kTitle:
        return event.Title();
    case kStartDate:
        return TextOf(Formats(), event.StartDate());
    case kStartTime:
        return TextOf(Formats(), event.StartTime());
    case kEndDate:
        return TextOf(Formats(), event.EndDate());
    case kEndTime:
        return TextOf(Formats(), event.EndTime());
    case kType:
        return event.TypeName();
    case kCategory:
        return event.Category();
    case kAccess:
        return event.AccessName();
    case kLocation:
        return event.Location();
    case kNotes:
        // A line break within the notes could be taken for the end of the record.
        return OnOneLine(event.Description());
    case kPriority:
        return TextOf(event.Priority());
    case kStatus:
        return event.StatusName();
    case kUnavailable:
        return TextOf(event.IsUnavailable());
    default:
        return {};
    }
}

status_t pimTranslatorDelimEvent::Export(pimObjects& records, const char* path,
                                         ProgressWin* progress) {
    // Captures the translator because Value needs its formats for dates and times.
    const auto valueOf = [this](const pimEvent& record, const pimTranslateColumn& column) {
        return Value(record, column);
    };
    return ExportRecords<pimEvent>(records, path, progress, valueOf);
}
