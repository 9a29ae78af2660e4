#include "model/records/pimObjects.h"
#include "model/store/ContactData.h"
#include "platform/app/BMessage.h"
#include "platform/support/Encoding.h"
#include "translators/ImportRun.h"
#include "translators/vcard/CalendarValues.h"
#include "translators/vcard/ReadBlocks.h"
#include "translators/vcard/pimTranslatorVcalendar.h"
#include "translators/vcard/vCalendar.h"

#include <algorithm>

namespace {

constexpr uint32 kSyncSource = 'vcal';
constexpr int32 kUsualLeadMinutes = 15;

/// Of an alarm, this is the run time.
std::optional<CalendarMoment> MomentOf(const vObject& entry, std::string_view name) {
    const vMeta* property = entry.FindContent(name);
    if (!property)
        return std::nullopt;
    const std::string_view value = property->Value().View();
    return ParseCalendarMoment(value.substr(0, value.find(';')));
}

/// How long before the start an alarm runs; a run time after the start, or none, is taken as the
/// usual lead. A reminder at the start itself, as we write one, comes back as such.
int32 LeadMinutes(const vObject& entry, std::string_view alarm, const pimEvent& event) {
    const auto runTime = MomentOf(entry, alarm);
    const bool isAhead = runTime && runTime->local <= event.Start();
    return isAhead ? event.Start().MinutesSince(runTime->local) : kUsualLeadMinutes;
}

std::optional<int32> NumberOf(const vObject& entry, std::string_view name) {
    const vMeta* property = entry.FindContent(name);
    int32 number = 0;
    return property && property->Value().GetInt32(number) ? std::optional(number) : std::nullopt;
}

template <typename Code, size_t Count>
std::optional<Code> CodeOf(const vObject& entry, std::string_view name,
                           const CodeName<Code> (&table)[Count]) {
    const vMeta* property = entry.FindContent(name);
    return property ? CodeOfName(table, AsciiLower(property->Value().View()).c_str())
                    : std::nullopt;
}

void ReadSyncSource(const vObject& entry, pimEvent& event) {
    const vMeta* uid = entry.FindContent("uid");
    if (!uid || !entry.FindContent("prodid"))
        return;
    BMessage source(kSyncSource);
    source.AddString("uid", uid->Value().String());
    event.AddSyncSource(source);
}

/// Whether the entry gives a date of its own. Without one it keeps the time of the import.
bool ReadDates(const vObject& entry, bool endDateIsExcluded, pimEvent& event) {
    if (const auto created = MomentOf(entry, "dcreated"))
        event.SetCreated(created->local);
    if (const auto modified = MomentOf(entry, "last-modified"))
        event.SetLastModified(modified->local);

    auto start = MomentOf(entry, "dtstart");
    auto end = MomentOf(entry, "dtend");
    if (end && end->isBareDate && endDateIsExcluded)
        end->local.AddDays(-1);
    if (!end)
        end = MomentOf(entry, "due");
    if (!end)
        end = MomentOf(entry, "completed");
    if (!start && !end)
        return false;
    if (!start)
        start = end;
    if (!end)
        end = start;

    event.SetStart(start->local);
    event.SetNumberOfDays(end->local.DaysSince(start->local));
    event.SetEndTime(end->isBareDate ? LibTime(23, 59, 59) : end->local.Time());
    return true;
}

void ReadTexts(const vObject& entry, pimEvent& event) {
    if (const vMeta* summary = entry.FindContent("summary"))
        event.SetTitle(summary->Value());
    if (const vMeta* description = entry.FindContent("description"))
        event.SetDescription(description->Value());
    if (const vMeta* categories = entry.FindContent("categories"))
        event.SetCategory(categories->Value());
    if (const vMeta* location = entry.FindContent("location"))
        event.SetLocation(location->Value());
}

/// iCalendar ends an all-day entry with the day after it.
bool ExcludesEndDates(const vCalendar& calendar) {
    const vMeta* version = calendar.FindContent("version");
    return version && version->Value() == "2.0";
}

} // namespace

int32 pimTranslatorVcalendar::Import(const char* path, pimObjects& records) {
    ClearProblems();
    const ContactData lock;
    ImportRun run(Formats());
    const bool isValid = ReadBlocks<vCalendar>(path, [&](const vCalendar& calendar) {
        const bool endDateIsExcluded = ExcludesEndDates(calendar);
        for (const vObject* entry : calendar.Objects()) {
            if (entry->Name() != "vevent" && entry->Name() != "vtodo")
                continue;
            auto* event = new pimEvent;
            records.Insert(event);
            if (!ReadEntry(*entry, endDateIsExcluded, *event))
                AddProblem(LibString().Formatted("VCALENDAR_REMINDER_WITHOUT_TIME (%s) left out",
                                                 event->Title().String()));
            run.AddCategory(event->Category());
        }
    });
    if (!isValid)
        AddProblem("vCalendar is not valid format");
    return records.Size();
}

bool pimTranslatorVcalendar::ReadEntry(const vObject& entry, bool endDateIsExcluded,
                                       pimEvent& event) const {
    event.SetType(entry.Name() == "vtodo" ? kEventToDo : kEventAppointment);
    ReadSyncSource(entry, event);
    const bool hasDate = ReadDates(entry, endDateIsExcluded, event);
    ReadTexts(entry, event);
    const bool isWhole = ReadReminders(entry, hasDate, event);
    if (const auto access = CodeOf(entry, "class", kCalendarClasses))
        event.SetAccess(*access);
    if (const auto status = CodeOf(entry, "status", kCalendarStatuses))
        event.SetStatus(*status);
    if (const auto priority = NumberOf(entry, "priority"))
        event.SetPriority(*priority);
    if (const vMeta* rule = entry.FindContent("rrule"))
        ApplyCalendarRule(rule->Value().View(), event);
    return isWhole;
}

bool pimTranslatorVcalendar::ReadReminders(const vObject& entry, bool hasDate,
                                           pimEvent& event) const {
    const bool sound = m_processAudioReminders && entry.FindContent("aalarm");
    const bool alert = m_processAlertReminders && entry.FindContent("dalarm");
    if (!sound && !alert)
        return true;
    // Both destinations share one lead, and the alert's is the one that counts.
    const std::string_view alarm = alert ? "dalarm" : "aalarm";
    int32 lead = 0;
    if (hasDate) {
        lead = LeadMinutes(entry, alarm, event);
    } else if (const auto runTime = MomentOf(entry, alarm)) {
        // A phone's to-do without a due date: counted from the time of the import, its reminder
        // would ring years away from where the phone rang it, so the entry goes to its alarm.
        event.SetStart(runTime->local);
        event.SetNumberOfDays(0);
        event.SetEndTime(runTime->local.Time());
    } else {
        return false;
    }
    pimReminder& reminder = event.Reminder();
    reminder.Sound().SetActive(sound);
    reminder.Alert().SetActive(alert);
    reminder.SetNotifyMinutes(lead);
    return true;
}
