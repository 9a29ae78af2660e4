/*
 * Builds a pimEvent from one EVENT element of an imported file. Import makes the event, copies the
 * plain fields in place and hands statuses, times, attendees and the reminder to the helpers. The
 * helpers are static except ReadAttendees, which shares one name lookup across the events of a
 * file.
 */
#include "translators/xml/pimTranslatorXmlEvent.h"

#include "foundation/xml/xmlElement.h"
#include "model/events/pimEvent.h"
#include "translators/vcard/CalendarValues.h"
#include "translators/xml/XmlValues.h"

using namespace xml_values;

namespace {

// Listed in the order of Part, with "contacts" for kAttendees. A new part needs its key at the
// matching position, as a missing one would leave a null pointer at the end.
constexpr const char* kPartKeys[pimTranslatorXmlEvent::kPartCount] = {
    "notes", "contacts", "repeats", "reminders", "attachments", "sync",
};

/// Every occurrence before one with a status takes memory, and our own files leave none out.
constexpr int32 kMostUnlistedStatuses = 10'000;

} // namespace

pimTranslatorXmlEvent::pimTranslatorXmlEvent()
    : pimTranslatorXml(kXmlEventFormat), m_parts(kPartKeys) {}

void pimTranslatorXmlEvent::GetImportTags(LibStringList& tags) {
    tags.Add("HEADER");
    tags.Add("EVENT");
}

// Returns null for a tag other than EVENT, such as the HEADER that GetImportTags also names. The
// event is made with new and handed to the caller.
pimObject* pimTranslatorXmlEvent::Import(xmlElement& element) {
    if (element.Tag().Compare("EVENT", true) != 0)
        return nullptr;

    auto* event = new pimEvent;
    ReadCommonFields(element, *event);
    event->SetTitle(GetText(&element, "TITLE"));
    event->SetLocation(GetText(&element, "LOCATION"));
    event->SetType(GetText(&element, "TYPE").String());
    // The element says the opposite of its name, and existing files rely on that.
    event->SetUnavailable(IsTrue(GetText(&element, "AVAILABLE")));
    event->SetPriority(NumberIn(GetText(&element, "PRIORITY")));
    event->SetCategory(GetText(&element, "CATEGORY"));
    Run().AddCategory(event->Category());
    event->SetRevision(NumberIn(GetText(&element, "REVISION")));
    ReadStatuses(element, *event);
    ReadTimes(element, *event);
    // Follows ReadTimes, so that the rule meets an event that already has its start date.
    ApplyCalendarRule(GetText(&element, "REPEAT").View(), *event);
    ReadAttendees(element, *event);
    for (const xmlElement* file : GetChildren(element.GetChild("ATTACHMENTS"), "FILE"))
        event->Files().Add(TextOf(file));
    event->SetDescription(GetLines(element.GetChild("NOTES")));
    if (xmlElement* reminder = element.GetChild("REMINDERS"))
        ReadReminder(*reminder, *event);
    return event;
}

void pimTranslatorXmlEvent::ReadStatuses(xmlElement& element, pimEvent& event) {
    const std::vector<xmlElement*> statuses = GetChildren(&element, "STATUS");
    for (const xmlElement* status : statuses) {
        const int32 occurrence = NumberIn(AttributeOf(status, "OCCURENCE"));
        // The bound grows with the list: three STATUS elements allow occurrences up to 10,002, and
        // a larger one is dropped.
        if (occurrence < std::ssize(statuses) + kMostUnlistedStatuses)
            event.SetStatus(TextOf(status).String(), occurrence);
    }
}

void pimTranslatorXmlEvent::ReadTimes(xmlElement& element, pimEvent& event) {
    // Read before SetDate changes the event, so that START and END are parsed against the same
    // moment.
    const LibDateTime now = event.Start();
    const LibDateTime start = MomentIn(GetText(&element, "START"), now);
    const LibDateTime end = MomentIn(GetText(&element, "END"), now);
    event.SetDate(start.Date(), end.DaysSince(start));
    event.SetStartTime(start.Time());
    event.SetEndTime(end.Time());
}

void pimTranslatorXmlEvent::ReadAttendees(xmlElement& element, pimEvent& event) {
    for (xmlElement* entry : GetChildren(element.GetChild("ATTENDEES"), "CONTACT")) {
        // Built at the first CONTACT and kept until EndImport, so a file without attendees never
        // needs it.
        if (!m_attendees)
            m_attendees.emplace(Formats());
        // Matching goes by NAME, not by the exported UID. A result of 0 means no contact was
        // found, and the attendee is left out.
        if (const uint32 uid = m_attendees->Find(AttributeOf(entry, "NAME"))) {
            event.Attendees().Add(uid, GetText(entry, "ROLE"), GetText(entry, "STATUS"),
                                  IsTrue(GetText(entry, "RSVP")));
        }
    }
}

void pimTranslatorXmlEvent::ReadReminder(xmlElement& element, pimEvent& event) {
    pimReminder& reminder = event.Reminder();
    if (const xmlElement* notify = element.GetChild("NOTIFY"))
        reminder.SetNotifyMinutes(NumberIn(TextOf(notify)));
    for (const xmlElement* entry : GetChildren(&element, "REMINDER")) {
        const LibString kind = AttributeOf(entry, "KIND");
        // The position in kReminderKinds is the destination's index, so "Audio" sets destination
        // 1. An unknown kind matches nothing and is ignored.
        for (int32 index = 0; index < pimReminder::kDestinationCount; ++index) {
            if (kind != kReminderKinds[index])
                continue;
            reminder.Destination(index).SetActive(IsTrue(AttributeOf(entry, "ACTIVE")));
            reminder.Destination(index).SetLocation(TextOf(entry));
        }
    }
}
