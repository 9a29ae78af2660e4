/*
 * Builds, copies, compares and archives calendar events. Resetting, assigning, restoring and
 * destroying an event touch `m_datesWatch`, so that an index of dates can notice, while the cached
 * `m_schedule` holds for one rule only. An editor's copy comes back through `ApplyEdit`, which
 * relies on `NeedsIncrementRevision` and the assignment operator. `Archive` and `Restore` have to
 * agree on each key and on which fields are nested messages.
 */
#include "model/events/pimEvent.h"

#include "codes/Codes.h"
#include "model/events/CodeNames.h"
#include "model/events/RepeatSchedule.h"
#include "model/records/NestedArchive.h"

#include <cinttypes>
#include <cstdio>
#include <limits>

namespace {

constexpr CodeName<pimEventType> kTypeNames[] = {
    {kEventAppointment, "Appointment"}, {kEventToDo, "To Do"},      {kEventCall, "Call"},
    {kEventHoliday, "Holiday"},         {kEventSpecial, "Special"}, {kEventLaunch, "Launch"},
};

} // namespace

const char* NameOfEventType(pimEventType type) {
    return NameOfCode(kTypeNames, type);
}

pimEvent::pimEvent() {
    Init();
}

uint32 pimEvent::Kind() const {
    return KIND_EVENT;
}

pimEvent::pimEvent(pimEventType type) : pimEvent() {
    m_type = type;
}

pimEvent::pimEvent(const pimEvent& other) : pimEvent() {
    *this = other;
}

pimEvent::pimEvent(const BMessage& archive) : pimEvent() {
    // A constructor does not reach overrides in derived classes, so those have to restore their
    // own fields afterwards.
    pimEvent::Restore(archive);
}

pimEvent::~pimEvent() {
    // An index of dates may still count this event, so its end is announced like a change of date.
    m_datesWatch.Touch();
}

// The members are listed by hand because `m_schedule`, a unique_ptr, cannot be copied. A new
// member has to be added here too, or copies and `ApplyEdit` would lose it.
pimEvent& pimEvent::operator=(const pimEvent& other) {
    if (this == &other)
        return *this;
    pimAttachable::operator=(other);
    m_datesWatch.Touch();
    m_repeatCycle = other.m_repeatCycle;
    m_repeatEnd = other.m_repeatEnd;
    m_repeatStart = other.m_repeatStart;
    m_statuses = other.m_statuses;
    m_location = other.m_location;
    m_address = other.m_address;
    m_attendees = other.m_attendees;
    m_reminder = other.m_reminder;
    m_files = other.m_files;
    m_start = other.m_start;
    m_days = other.m_days;
    m_endTime = other.m_endTime;
    m_changeCounter = other.m_changeCounter;
    m_type = other.m_type;
    m_title = other.m_title;
    m_priority = other.m_priority;
    m_category = other.m_category;
    m_unavailable = other.m_unavailable;
    m_parentUid = other.m_parentUid;
    // The dates worked out so far belong to the old rule, so they are dropped; those of `other`
    // are not taken over.
    m_schedule.reset();
    return *this;
}

void pimEvent::Init() {
    m_datesWatch.Touch();
    m_type = kEventAppointment;
    m_priority = 0;
    m_unavailable = false;
    SetRepeatEndPart(pimRepeat::kNoEnd);
    m_parentUid = 0;
    m_days = 0;
    m_changeCounter = 0;
    m_statuses.Expand(1);
}

void pimEvent::SetType(const char* name) {
    m_type = CodeOfName(kTypeNames, name).value_or(m_type);
}

void pimEvent::SetRevision(int32 revision) {
    if (revision >= 0)
        m_changeCounter = revision;
}

void pimEvent::IncrementRevision() {
    // Stops at 2147483647, since overflow of a signed number is undefined.
    if (m_changeCounter < std::numeric_limits<int32>::max())
        ++m_changeCounter;
}

bool pimEvent::NeedsIncrementRevision(const pimEvent& other) const {
    // Title, priority, category and attendees are not compared, so an edit of these alone keeps
    // the counter.
    return m_statuses != other.m_statuses || m_start != other.m_start || m_days != other.m_days ||
           m_endTime != other.m_endTime || m_location != other.m_location ||
           m_repeatCycle != other.m_repeatCycle || m_repeatEnd != other.m_repeatEnd;
}

void pimEvent::ApplyEdit(const pimEvent& edited) {
    // The comparison has to come before the assignment, after which the two would no longer
    // differ. The assignment also brings in the copy's counter, so the event's own is saved and
    // put back: with 7 here and 5 in the copy, a new location gives 8, and a new title alone
    // leaves 7.
    const bool changed = NeedsIncrementRevision(edited);
    const int32 counter = m_changeCounter;
    *this = edited;
    m_changeCounter = counter;
    if (changed)
        IncrementRevision();
}

void pimEvent::Restore(const BMessage& archive, int32 index) {
    pimAttachable::Restore(archive, index);
    m_datesWatch.Touch();
    // A text that is missing is null, and assigning null changes nothing.
    m_type = static_cast<pimEventType>(archive.FindInt32("type", index));
    m_title = archive.FindString("name", index);
    m_priority = archive.FindInt32("priority", index);
    m_category = archive.FindString("category", index);
    m_unavailable = archive.FindBool("unavail", index);
    m_parentUid = static_cast<uint32>(archive.FindInt32("puid", index));
    m_location = archive.FindString("location", index);
    RestoreNested(archive, "status", index, m_statuses);
    RestoreNested(archive, "event_addr", index, m_address);
    RestoreNested(archive, "start_time", index, m_start);
    // The setter turns a negative number into 0.
    SetNumberOfDays(archive.FindInt32("days", index));
    RestoreNested(archive, "end_time", index, m_endTime);
    // The rule goes through its setters because `m_schedule` may still hold dates of the former
    // one.
    SetRepeatCyclePart(archive.FindString("repeat", index));
    SetRepeatEndPart(archive.FindString("freq", index));
    SetRepeatStart(LibDate(archive.FindInt32("repeat_start", index)));
    RestoreNested(archive, "attendants", index, m_attendees);
    RestoreNested(archive, "remind", index, m_reminder);
    // `Append` adds to what is there, so without this a second restore would double the list.
    m_files.Clear();
    m_files.Append(archive, "file");
    m_changeCounter = archive.FindInt32("rev", index);
}

void pimEvent::Archive(BMessage& archive) const {
    pimAttachable::Archive(archive);
    archive.AddInt32("type", static_cast<int32>(m_type));
    archive.AddString("name", m_title.View());
    archive.AddInt32("priority", m_priority);
    archive.AddString("category", m_category.View());
    archive.AddBool("unavail", m_unavailable);
    archive.AddInt32("puid", static_cast<int32>(m_parentUid));
    archive.AddString("location", m_location.View());
    ArchiveNested(archive, "status", m_statuses);
    ArchiveNested(archive, "event_addr", m_address);
    ArchiveNested(archive, "start_time", m_start);
    archive.AddInt32("days", m_days);
    ArchiveNested(archive, "end_time", m_endTime);
    archive.AddString("repeat", m_repeatCycle.View());
    archive.AddString("freq", m_repeatEnd.View());
    archive.AddInt32("repeat_start", m_repeatStart.GetJulian());
    ArchiveNested(archive, "attendants", m_attendees);
    ArchiveNested(archive, "remind", m_reminder);
    // The counterpart of `Append` in `Restore`: the list is const here, and it is the message that
    // is filled.
    m_files.GetFrom(archive, "file");
    archive.AddInt32("rev", m_changeCounter);
}

void pimEvent::PrintToStream(bool verbose) const {
    pimAttachable::PrintToStream(verbose);
    std::fprintf(stderr, "Event: (%s), status qty %" PRId32 ", type %d, pri %" PRId32 "\n",
                 m_title.String(), m_statuses.Size(), static_cast<int>(m_type), m_priority);
    std::fprintf(stderr, "\tcat (%s), unavil %d, repeat (%s)\n", m_category.String(), m_unavailable,
                 m_repeatCycle.String());
    m_start.PrintToStream();
}
