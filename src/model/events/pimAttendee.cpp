/*
 * Turns an attendee into values of a message and back, and its role and status into names and
 * back. `Archive` adds one value under each of its keys, so several attendees can share a message,
 * and `Restore` picks one of them by `index`. The archive holds role and status as numbers; the
 * names are only for `NameOf` and the setters.
 */
#include "model/events/pimAttendee.h"

#include "model/events/CodeNames.h"
#include "platform/app/BMessage.h"

#include <cinttypes>
#include <cstdio>

namespace {

constexpr uint32 kAttendeeKind = 'patt';

// A text may change without touching stored attendees, but renumbering the enum would change what
// their archives mean.
constexpr CodeName<pimAttendee::pimAttendeeRole> kRoleNames[] = {
    {pimAttendee::kOwner, "Owner"},
    {pimAttendee::kChair, "Chair"},
    {pimAttendee::kFyi, "FYI Attendee"},
    {pimAttendee::kRequired, "Required Attendee"},
    {pimAttendee::kRequested, "Requested Attendee"},
    {pimAttendee::kImmediate, "Immediate Attendee"},
};

constexpr CodeName<pimAttendee::pimAttendeeStatus> kStatusNames[] = {
    {pimAttendee::kNone, "None"},           {pimAttendee::kInvited, "Invited"},
    {pimAttendee::kConfirmed, "Confirmed"}, {pimAttendee::kDeclined, "Declined"},
    {pimAttendee::kTentative, "Tentative"}, {pimAttendee::kDelegated, "Delegated"},
};

} // namespace

pimAttendee::pimAttendee() = default;

uint32 pimAttendee::Kind() const {
    return kAttendeeKind;
}

const char* pimAttendee::NameOf(pimAttendeeRole role) {
    // "Attendee" is not in the table, so `SetRoleName` does not take it back: the role would stay
    // as it was.
    return NameOfCode(kRoleNames, role, "Attendee");
}

const char* pimAttendee::NameOf(pimAttendeeStatus status) {
    return NameOfCode(kStatusNames, status, "None");
}

void pimAttendee::SetRoleName(const char* name) {
    m_role = CodeOfName(kRoleNames, name).value_or(m_role);
}

void pimAttendee::SetStatusName(const char* name) {
    m_status = CodeOfName(kStatusNames, name).value_or(m_status);
}

void pimAttendee::Restore(const BMessage& archive, int32 index) {
    pimObject::Restore(archive, index);
    // A uid beyond the int32 range is archived as a negative number and comes back whole:
    // 4294967295 travels as -1.
    m_contact = static_cast<uint32>(archive.FindInt32("auid", index));
    m_role = static_cast<pimAttendeeRole>(archive.FindInt16("arole", index));
    m_status = static_cast<pimAttendeeStatus>(archive.FindInt16("astatus", index));
    m_rsvp = archive.FindBool("rsvp", index);
}

void pimAttendee::Archive(BMessage& archive) const {
    pimObject::Archive(archive);
    archive.AddInt32("auid", static_cast<int32>(m_contact));
    archive.AddInt16("arole", m_role);
    archive.AddInt16("astatus", m_status);
    archive.AddBool("rsvp", m_rsvp);
}

void pimAttendee::PrintToStream(bool) const {
    std::fprintf(stderr, "attendee: contact %" PRIu32 ", role (%s), status (%s), rsvp (%d)\n",
                 m_contact, NameOf(m_role), NameOf(m_status), m_rsvp);
}
