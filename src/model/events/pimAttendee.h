#pragma once

#include "foundation/text/LibString.h"
#include "model/records/pimObject.h"

/// A contact's part in an event. Attendees are equal when they name the same contact.
class pimAttendee : public pimObject {
public:
    enum pimAttendeeRole : int16 { kOwner = 1, kChair, kFyi, kRequired, kRequested, kImmediate };
    enum pimAttendeeStatus : int16 {
        kNone,
        kInvited,
        kConfirmed,
        kDeclined,
        kTentative,
        kDelegated,
    };

    pimAttendee();
    uint32 Kind() const override;

    /// The contact's uid.
    uint32 Contact() const { return m_contact; }
    void SetContact(uint32 uid) { m_contact = uid; }
    pimAttendeeRole Role() const { return m_role; }
    void SetRole(pimAttendeeRole role) { m_role = role; }
    pimAttendeeStatus Status() const { return m_status; }
    void SetStatus(pimAttendeeStatus status) { m_status = status; }
    /// Whether a reply is requested.
    bool Rsvp() const { return m_rsvp; }
    void SetRsvp(bool rsvp) { m_rsvp = rsvp; }

    static const char* NameOf(pimAttendeeRole role);
    static const char* NameOf(pimAttendeeStatus status);
    LibString RoleName() const { return NameOf(m_role); }
    LibString StatusName() const { return NameOf(m_status); }
    /// These ignore anything but a known name, spelt exactly.
    void SetRoleName(const char* name);
    void SetStatusName(const char* name);

    bool operator==(const pimAttendee& other) const { return m_contact == other.m_contact; }

    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

private:
    uint32 m_contact = 0;
    pimAttendeeRole m_role = kRequired;
    pimAttendeeStatus m_status = kNone;
    bool m_rsvp = true;
};
