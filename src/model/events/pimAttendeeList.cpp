/*
 * Makes attendees from an archive or from single values and puts them into the list.
 */
#include "model/events/pimAttendeeList.h"

void pimAttendeeList::Restore(const BMessage& archive) {
    pimObjectList::Restore(archive);
    // Each attendee archives exactly one "auid", so the first index without one ends the list.
    for (int32 index = 0; archive.HasInt32("auid", index); ++index) {
        auto* attendee = new pimAttendee();
        attendee->Restore(archive, index);
        Insert(attendee);
    }
}

pimAttendee* pimAttendeeList::Add(uint32 contact, const char* role, const char* status, bool rsvp) {
    auto* attendee = new pimAttendee();
    attendee->SetContact(contact);
    attendee->SetRoleName(role);
    attendee->SetStatusName(status);
    attendee->SetRsvp(rsvp);
    Insert(attendee);
    return attendee;
}
