/*
 * Writes events as XML text straight into a stream. The Export that takes records makes a whole
 * document and calls the other Export once per event, which writes the basic fields first and then
 * the sections chosen in m_parts. The element and attribute names, OCCURENCE included, have to
 * agree with those the import looks up.
 */
#include "model/context/FormatContext.h"
#include "model/events/pimEvent.h"
#include "model/settings/recordlists/SharedContactList.h"
#include "model/store/ContactData.h"
#include "translators/ExportFile.h"
#include "translators/xml/XmlValues.h"
#include "translators/xml/pimTranslatorXmlEvent.h"

#include <cinttypes>

using namespace xml_values;

status_t pimTranslatorXmlEvent::Export(pimObjects& records, const char* path,
                                       ProgressWin* progress) {
    // Lives until the function returns, so it covers both the loop, which looks up attendees in
    // the shared contacts, and the finishing of the document.
    const ContactData lock;
    ExportFile file;
    WriteHeader(file.Stream());
    file.WriteEach<pimEvent>(records, progress, [&](const pimEvent* event) {
        Export(file.Stream(), event, Formats().contacts);
    });
    return FinishDocument(file, path);
}

// The numbers given to WriteText and WriteTag are depths in tabs: 2 lines up with the literal
// "\t\t" used elsewhere.
void pimTranslatorXmlEvent::Export(FILE* file, const pimEvent* event,
                                   const pimContactList& contacts) const {
    WriteRecordStart(file, "EVENT", *event);
    WriteFields(file, *event);
    if (m_parts.Has(kNotes) && !event->Description().IsEmpty())
        WriteTag(file, 2, "NOTES", EscapedLines(event->Description()));
    if (m_parts.Has(kAttendees) && !event->Attendees().IsEmpty())
        WriteAttendees(file, *event, contacts);
    if (m_parts.Has(kRepeats) && event->HasRepeat())
        WriteText(file, 2, "REPEAT", event->GetRepeatCycle());
    // Unlike the sections around it, this one has no test for content, so with the part switched
    // on even an event without an active reminder gets a REMINDERS element.
    if (m_parts.Has(kReminders))
        WriteReminder(file, *event);
    if (m_parts.Has(kAttachments) && !event->Files().IsEmpty())
        WriteFiles(file, *event);
    if (m_parts.Has(kSync))
        WriteSync(file, *event);
    std::fputs("\t</EVENT>\n", file);
}

void pimTranslatorXmlEvent::WriteFields(FILE* file, const pimEvent& event) {
    WriteText(file, 2, "TITLE", event.Title());
    WriteText(file, 2, "LOCATION", event.Location());
    WriteTag(file, 2, "TYPE", event.TypeName());
    // Carries IsUnavailable under the opposite name. Import reads it the same way round, so both
    // sides must change together.
    WriteTag(file, 2, "AVAILABLE", Spelt(event.IsUnavailable()));
    std::fprintf(file, "\t\t<PRIORITY>%" PRId32 "</PRIORITY>\n", event.Priority());
    WriteText(file, 2, "CATEGORY", event.Category());
    std::fprintf(file, "\t\t<REVISION>%" PRId32 "</REVISION>\n", event.Revision());
    std::fprintf(file, "\t\t<FLAG>%" PRId32 "</FLAG>\n", event.Flags());
    // The number is simply the position in the list, so three statuses come out as 0, 1 and 2.
    // Import goes by this number, not by the order of the elements.
    for (int32 occurrence = 0; const pimStatus status : event.Statuses()) {
        std::fprintf(file, "\t\t<STATUS OCCURENCE=\"%" PRId32 "\">%s</STATUS>\n", occurrence++,
                     NameOfStatus(status));
    }
    WriteTag(file, 2, "START", Spelt(event.Start()));
    WriteTag(file, 2, "END", Spelt(event.End()));
    WriteTag(file, 2, "ACCESS", event.AccessName());
}

void pimTranslatorXmlEvent::WriteAttendees(FILE* file, const pimEvent& event,
                                           const pimContactList& contacts) {
    std::fputs("\t\t<ATTENDEES>\n", file);
    for (const pimAttendee* attendee : event.Attendees()) {
        const pimContact* contact = contacts.FindByUid(attendee->Contact());
        // An attendee whose contact is gone is still written, with its UID and an empty name.
        const LibString name = contact ? contact->Name().GetFullName() : LibString();
        std::fprintf(file, "\t\t\t<CONTACT UID=\"%" PRId32 "\" NAME=\"%s\">\n",
                     static_cast<int32>(attendee->Contact()), Escaped(name).String());
        WriteTag(file, 4, "ROLE", attendee->RoleName());
        WriteTag(file, 4, "STATUS", attendee->StatusName());
        WriteTag(file, 4, "RSVP", Spelt(attendee->Rsvp()));
        std::fputs("\t\t\t</CONTACT>\n", file);
    }
    std::fputs("\t\t</ATTENDEES>\n", file);
}

void pimTranslatorXmlEvent::WriteReminder(FILE* file, const pimEvent& event) {
    const pimReminder& reminder = event.Reminder();
    std::fputs("\t\t<REMINDERS>\n", file);
    std::fprintf(file, "\t\t\t<NOTIFY UNITS=\"MINUTES\">%" PRId32 "</NOTIFY>\n",
                 reminder.NotifyMinutes());
    // Writes inactive destinations too, with their location, so an import can restore both.
    // kReminderKinds needs an entry for each destination.
    for (int32 index = 0; index < pimReminder::kDestinationCount; ++index) {
        const pimReminderDestination& destination = reminder.Destination(index);
        std::fprintf(file, "\t\t\t<REMINDER KIND=\"%s\" ACTIVE=\"%s\">%s</REMINDER>\n",
                     kReminderKinds[index], Spelt(destination.IsActive()),
                     Escaped(destination.Location()).String());
    }
    std::fputs("\t\t</REMINDERS>\n", file);
}

void pimTranslatorXmlEvent::WriteFiles(FILE* file, const pimEvent& event) {
    // Export calls this just for a list with entries, so no empty ATTACHMENTS element is written.
    std::fputs("\t\t<ATTACHMENTS>\n", file);
    for (const LibString* path : event.Files())
        WriteText(file, 3, "FILE", *path);
    std::fputs("\t\t</ATTACHMENTS>\n", file);
}
