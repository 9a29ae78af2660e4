#pragma once

#include "foundation/text/LibStringList.h"
#include "model/events/pimAttendeeList.h"
#include "model/events/pimEventType.h"
#include "model/events/pimOccurrence.h"
#include "model/events/pimReminder.h"
#include "model/events/pimStatusList.h"
#include "model/records/EditWatch.h"
#include "model/records/pimAddress.h"
#include "model/records/pimAttachable.h"

class EventDateIndex;
class LibLocaleDate;
class LibLocaleTime;
class RepeatSchedule;

/// An entry of the calendar. It remembers the dates it has worked out, so even its const methods
/// are for one thread at a time.
class pimEvent : public pimAttachable {
public:
    /// How a series ends.
    enum RepeatEnd : int32 { kNoRepeat, kRepeatsForever, kRepeatsForCount, kRepeatsUntilDate };

    pimEvent();
    explicit pimEvent(pimEventType type);
    /// The copy is created now.
    pimEvent(const pimEvent& other);
    explicit pimEvent(const BMessage& archive);
    ~pimEvent() override;
    uint32 Kind() const override;
    pimEvent& operator=(const pimEvent& other);

    /// Resets the type, the numbers and the end of the repeat; texts and times stay.
    void Init();
    bool Validate() const { return true; }

    pimEventType Type() const { return m_type; }
    LibString TypeName() const { return NameOfEventType(m_type); }
    void SetType(pimEventType type) { m_type = type; }
    /// Ignores anything but the name of a type, spelt exactly.
    void SetType(const char* name);
    /// Holidays and special days.
    bool IsAllDay() const { return m_type == kEventHoliday || m_type == kEventSpecial; }

    const LibString& Title() const { return m_title; }
    void SetTitle(const char* title) { m_title = title; }
    void SetTitle(const LibString& title) { m_title = title; }
    const LibString& Category() const { return m_category; }
    void SetCategory(const char* category) { m_category = category; }
    const LibString& Location() const { return m_location; }
    void SetLocation(const char* location) { m_location = location; }
    /// A position in `SharedPriorityData`.
    int32 Priority() const { return m_priority; }
    void SetPriority(int32 priority) { m_priority = priority; }
    bool IsUnavailable() const { return m_unavailable; }
    void SetUnavailable(bool unavailable) { m_unavailable = unavailable; }
    uint32 ParentUid() const { return m_parentUid; }
    void SetParentUid(uint32 uid) { m_parentUid = uid; }

    const pimAddress& Address() const { return m_address; }
    pimAddress& Address() { return m_address; }
    const pimAttendeeList& Attendees() const { return m_attendees; }
    pimAttendeeList& Attendees() { return m_attendees; }
    const pimReminder& Reminder() const { return m_reminder; }
    pimReminder& Reminder() { return m_reminder; }
    /// Full paths.
    const LibStringList& Files() const { return m_files; }
    LibStringList& Files() { return m_files; }

    // Dates and times

    const LibDateTime& Start() const { return m_start; }
    const LibDate& StartDate() const { return m_start; }
    const LibTime& StartTime() const { return m_start; }
    LibDate EndDate() const { return StartDate() + m_days; }
    const LibTime& EndTime() const { return m_endTime; }
    LibDateTime End() const { return {EndDate(), m_endTime}; }
    /// The days beyond the first: 0 for an event of one day.
    int32 NumberOfDays() const { return m_days; }

    /// Stores the moment as it is, without the rule of the type.
    void SetStart(const LibDateTime& start) {
        m_datesWatch.Touch();
        m_start = start;
    }
    /// These keep the time of day, and leave the start of the repeat where it is.
    void SetStartDate(const LibDate& date) {
        m_datesWatch.Touch();
        m_start = date;
    }
    void SetDate(const LibDate& date, int32 days);
    void ShiftStartDate(int32 days) {
        m_datesWatch.Touch();
        m_start.AddDays(days);
    }
    void SetNumberOfDays(int32 days) {
        m_datesWatch.Touch();
        m_days = days < 0 ? 0 : days;
    }

    /// These apply the rule of the type, which the checks apply alone: an all-day event fills its
    /// days, and a launch ends when it starts.
    void SetStartTime(const LibTime& time);
    void SetStartTime(int32 hours, int32 minutes, int32 seconds);
    void SetEndTime(const LibTime& time);
    void SetEndTime(int32 hours, int32 minutes, int32 seconds);
    void CheckStartTime();
    void CheckEndTime();
    bool AllowEndTime() const;

    /// Describes the start, or `moment`, as seen from today: "This Tue at 2:00 PM".
    LibString StartDateTime(const LibLocaleDate& dateFormat, const LibLocaleTime& timeFormat,
                            const LibDateTime* moment = nullptr) const;

    /// Whether the moment to remind has come.
    bool TriggerReminder(const LibDateTime& now) const;
    /// The minutes until then; 0 for an event that never reminds.
    int32 RemainderTime(const LibDateTime& now) const;

    // The repeat rule: a cycle part ("W1 MO") and an end part ("#10"); see `pimRepeat`

    bool HasRepeat() const { return !m_repeatCycle.IsEmpty(); }
    const LibString& RepeatCyclePart() const { return m_repeatCycle; }
    void SetRepeatCyclePart(const char* cycle);
    const LibString& RepeatEndPart() const { return m_repeatEnd; }
    void SetRepeatEndPart(const char* end);
    /// The whole rule; empty for an event that does not repeat.
    LibString GetRepeatCycle() const;
    /// Takes a whole rule. A single word is a cycle without end.
    void SetRepeatCycle(const char* rule);
    /// The date that occurrences are counted from, which need not be the start date.
    const LibDate& RepeatStart() const { return m_repeatStart; }
    void SetRepeatStart(const LibDate& date);

    RepeatEnd RepeatDuration() const;
    int32 GetRepeatFor() const;
    /// 1 January 1970 when the end part is no date.
    LibDateTime GetRepeatUntil() const;

    // Occurrences. Ranges include both ends.

    /// What `pimEventIterator` yields within the range, without the walk up to it: the first day of
    /// each repeat, or each day of an event that does not repeat.
    std::vector<pimOccurrence> OccurrencesBetween(const LibDate& first, const LibDate& last) const;
    bool OccursBetween(const LibDate& first, const LibDate& last) const;
    /// The index of the occurrence on that date, or -1.
    int32 Occurance(const LibDate& date) const;
    bool HasRepeatDuring(const LibDate& first, const LibDate& last) const;
    /// Whether it starts and ends within the range. Only a series with an end date is held to end.
    bool IsInside(const LibDate& first, const LibDate& last) const;

    /// An occurrence that was never set, or a negative one, needs action.
    pimStatus Status(int32 occurrence = 0) const { return m_statuses.At(occurrence); }
    LibString StatusName(int32 occurrence = 0) const { return NameOfStatus(Status(occurrence)); }
    /// A negative occurrence or an unknown name sets nothing.
    void SetStatus(pimStatus status, int32 occurrence = 0) { m_statuses.Set(occurrence, status); }
    void SetStatus(const char* name, int32 occurrence = 0) { m_statuses.Set(occurrence, name); }
    const pimStatusList& Statuses() const { return m_statuses; }
    pimStatusList& Statuses() { return m_statuses; }

    // The change counter. It is stored, unlike the revision of `pimObject` that it hides.

    int32 Revision() const { return m_changeCounter; }
    /// Ignores a negative number.
    void SetRevision(int32 revision);
    void IncrementRevision();
    /// Whether the two differ in when, where or how far done.
    bool NeedsIncrementRevision(const pimEvent& other) const;
    /// Takes over an editor's copy, but keeps its own change counter and raises it if need be.
    void ApplyEdit(const pimEvent& edited);

    /// Starts later.
    bool operator>(const pimEvent& other) const { return m_start > other.m_start; }

    /// The files are only right in a message that holds one event.
    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

private:
    friend class EventDateIndex;

    bool Reminds() const;
    LibDateTime ReminderMoment() const;
    RepeatSchedule& Schedule() const;

    LibString m_repeatCycle;
    LibString m_repeatEnd;
    LibDate m_repeatStart;
    pimStatusList m_statuses;
    LibString m_location;
    pimAddress m_address;
    pimAttendeeList m_attendees;
    pimReminder m_reminder;
    LibStringList m_files;
    LibDateTime m_start;
    int32 m_days = 0;
    LibTime m_endTime = m_start.Time();
    int32 m_changeCounter = 0;
    pimEventType m_type = kEventAppointment;
    LibString m_title;
    int32 m_priority = 0;
    LibString m_category;
    bool m_unavailable = false;
    uint32 m_parentUid = 0;
    mutable std::unique_ptr<RepeatSchedule> m_schedule; ///< Dropped when the rule changes.
    /// Tells an index of the dates that the start, the days or the repeat rule changed.
    EditWatch m_datesWatch;
};
