#include "foundation/files/LibAppInfo.h"
#include "foundation/system/netConnection.h"
#include "platform/storage/FileTypes.h"
#include "translators/ExportFile.h"
#include "translators/vcard/CalendarValues.h"
#include "translators/vcard/ContentLineWriter.h"
#include "translators/vcard/pimTranslatorVcalendar.h"

#include <algorithm>
#include <cinttypes>

namespace {

LibString MomentText(const LibDateTime& moment) {
    LibString text;
    moment.GetIso8601(text);
    return text;
}

/// May wait for a name server.
LibString HostAddress() {
    LibString host;
    netConnection::GetCurrentHostName(host, true);
    return host;
}

} // namespace

status_t pimTranslatorVcalendar::Export(pimObjects& records, const char* path,
                                        ProgressWin* progress) {
    ExportFile file;
    FILE* stream = file.Stream();
    std::fputs("begin:vcalendar\n", stream);
    WriteContentLine(stream, "version", "1.0");
    std::fprintf(stream, "%s:-//Quillforge//Tidewater Planner %s//en\n", "prodid",
                 LibGetAppVersion().String());
    const LibString host = HostAddress();
    file.WriteEach<pimEvent>(records, progress,
                             [&](const pimEvent* event) { WriteEntry(*event, host, stream); });
    std::fputs("end:vcalendar\n\n", stream);
    return file.Commit(path, kVcalendarType);
}

void pimTranslatorVcalendar::Export(const pimEvent* event, FILE* file) const {
    WriteEntry(*event, HostAddress(), file);
}

void pimTranslatorVcalendar::WriteEntry(const pimEvent& event, const char* host, FILE* file) const {
    // An empty value is left out: some readers take the next line for it.
    const auto write = [file](const char* name, const LibString& value) {
        if (!value.IsEmpty())
            WriteContentLine(file, name, value.View());
    };
    const bool isToDo = event.Type() == kEventToDo;
    std::fputs(isToDo ? "begin:vtodo\n" : "begin:vevent\n", file);
    std::fprintf(file, "%s:%s-%" PRIu32 "@%s\n", "uid", MomentText(LibDateTime()).String(),
                 event.Uid(), host);
    write("summary", event.Title());
    write("description", event.Description());
    write("status", NameOfCode(kCalendarStatuses, event.Status()));
    write("dcreated", MomentText(event.Created()));
    write("last-modified", MomentText(event.LastModified()));
    write("dtstart", MomentText(event.Start()));
    write(isToDo ? "due" : "dtend", MomentText(event.End()));
    std::fprintf(file, "%s:%" PRId32 "\n", "priority", event.Priority());
    WriteReminders(event, file);
    write("categories", event.Category());
    write("location", event.Location());
    write("class", NameOfCode(kCalendarClasses, event.Access()));
    if (event.HasRepeat())
        write("rrule", event.GetRepeatCycle());
    std::fprintf(file, "%s:%" PRId32 "\n", "sequence", event.Revision());
    std::fputs(isToDo ? "end:vtodo\n" : "end:vevent\n", file);
}

void pimTranslatorVcalendar::WriteReminders(const pimEvent& event, FILE* file) const {
    const pimReminder& reminder = event.Reminder();
    // An alarm is its run time, a snooze time, a repeat count and what it plays or shows.
    const auto writeAlarm = [&](const char* head, const LibString& content) {
        LibDateTime runTime = event.Start();
        runTime.AddMinutes(-std::max(reminder.NotifyMinutes(), -INT32_MAX));
        WriteContentParts(file, head, {MomentText(runTime).View(), "", "0", content.View()});
    };
    if (m_processAudioReminders && reminder.Sound().IsActive())
        writeAlarm("aalarm;type=audio/x-unknown;value=url", reminder.Sound().Location());
    if (m_processAlertReminders && reminder.Alert().IsActive())
        writeAlarm("dalarm", event.Title());
}
