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

/// Whether the entry gives its start, or a time that stands for it, as a to-do's due time does.
bool HasStart(const vObject& entry) {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"dtstart", "dtend", "due", "completed"},
        [&entry](std::string_view name) { return entry.FindContent(name); });
}

/// How long before the start an alarm runs; a run time at or after the start is taken as the
/// usual lead.
int32 LeadMinutes(const vObject& entry, std::string_view alarm, const pimEvent& event) {
    const auto runTime = MomentOf(entry, alarm);
    const bool isAhead = runTime && HasStart(entry) && runTime->local < event.Start();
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

void ReadDates(const vObject& entry, bool endDateIsExcluded, pimEvent& event) {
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
        return;
    if (!start)
        start = end;
    if (!end)
        end = start;

    event.SetStart(start->local);
    event.SetNumberOfDays(end->local.DaysSince(start->local));
    event.SetEndTime(end->isBareDate ? LibTime(23, 59, 59) : end->local.Time());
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
    const ContactData lock;
    ImportRun run;
    const bool isValid = ReadBlocks<vCalendar>(path, [&](const vCalendar& calendar) {
        const bool endDateIsExcluded = ExcludesEndDates(calendar);
        for (const vObject* entry : calendar.Objects()) {
            if (entry->Name() != "vevent" && entry->Name() != "vtodo")
                continue;
            auto* event = new pimEvent;
            records.Insert(event);
            ReadEntry(*entry, endDateIsExcluded, *event);
            run.AddCategory(event->Category());
        }
    });
    if (!isValid)
        std::fputs("vCalendar is not valid format\n", stderr);
    return records.Size();
}

void pimTranslatorVcalendar::ReadEntry(const vObject& entry, bool endDateIsExcluded,
                                       pimEvent& event) const {
    event.SetType(entry.Name() == "vtodo" ? kEventToDo : kEventAppointment);
    ReadSyncSource(entry, event);
    ReadDates(entry, endDateIsExcluded, event);
    ReadReminders(entry, event);
    ReadTexts(entry, event);
    if (const auto access = CodeOf(entry, "class", kCalendarClasses))
        event.SetAccess(*access);
    if (const auto status = CodeOf(entry, "status", kCalendarStatuses))
        event.SetStatus(*status);
    if (const auto priority = NumberOf(entry, "priority"))
        event.SetPriority(*priority);
    if (const vMeta* rule = entry.FindContent("rrule"))
        ApplyCalendarRule(rule->Value().View(), event);
}

void pimTranslatorVcalendar::ReadReminders(const vObject& entry, pimEvent& event) const {
    pimReminder& reminder = event.Reminder();
    if (m_processAudioReminders && entry.FindContent("aalarm")) {
        reminder.Sound().SetActive(true);
        reminder.SetNotifyMinutes(LeadMinutes(entry, "aalarm", event));
    }
    if (m_processAlertReminders && entry.FindContent("dalarm")) {
        reminder.Alert().SetActive(true);
        reminder.SetNotifyMinutes(LeadMinutes(entry, "dalarm", event));
    }
}
