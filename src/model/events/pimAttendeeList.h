#pragma once

#include "model/events/pimAttendee.h"
#include "model/records/pimObjectList.h"

class pimAttendeeList : public pimObjectList<pimAttendee> {
public:
    /// Attendees archive no string, so `Restore` counts them itself.
    std::string_view RestoreTag() const override { return ""; }
    void Restore(const BMessage& archive) override;

    /// An unknown role or status is that of a new attendee.
    pimAttendee* Add(uint32 contact, const char* role, const char* status, bool rsvp);
};
