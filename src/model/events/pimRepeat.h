#pragma once

#include "foundation/text/LibString.h"
#include "foundation/time/LibDateTime.h"
#include "model/events/pimDay.h"

#include <vector>

class pimEvent;

/// Steps through the dates of a repeat rule: a cycle word, a day list and an end word.
///
///     D2 #10                      every other day, ten times
///     W1 MO WE #0                 Mondays and Wednesdays, without end
///     MP1 1- FR 20011231T000000   the last Friday of the month, up to that day
///     MD1 15 #0, YM1 6 #0, YD1 60 #0   by day of the month, by month, by day of the year
///
/// A weekly rule every two weeks or more counts its weeks from the week of the start date, weeks
/// beginning on Monday: W2 TU from Tuesday 2 January 2024 gives 2 and 16 January.
///
/// Stored statuses go by the index of an occurrence, so the dates that a rule yields must not
/// change, odd ones included. Call `Reset` after setting the rule or the start date.
class pimRepeat {
public:
    static constexpr char kDaily = 'D';
    static constexpr char kWeekly = 'W';
    static constexpr char kMonthly = 'M';
    static constexpr char kYearly = 'Y';
    /// The sub-kinds.
    static constexpr char kPlain = ' ';
    static constexpr char kByPosition = 'P';
    static constexpr char kByDay = 'D';
    static constexpr char kByMonth = 'M';
    /// The end word of an endless rule.
    static constexpr char kNoEnd[] = "#0";

    pimRepeat() = default;
    explicit pimRepeat(const pimEvent& event) { *this = event; }
    pimRepeat(const pimRepeat&) = default;
    virtual ~pimRepeat() = default;
    pimRepeat& operator=(const pimRepeat&) = default;
    /// An event that does not repeat changes nothing.
    pimRepeat& operator=(const pimEvent& event);

    const LibString& Rule() const { return m_rule; }
    void SetRule(const char* rule) { m_rule = rule; }
    /// Writes a rule without a day list.
    void SetCycle(char cycle, char subKind, int32 interval, bool byCount, int32 count,
                  const LibDate& until);
    const LibDate& StartDate() const { return m_startDate; }
    void SetStartDate(const LibDate& date) { m_startDate = date; }
    /// "December 25" of this year, or "March 2002".
    void SetStartDate(const char* text);

    /// Reads the rule and goes back before its first occurrence.
    void Reset();
    /// Call with 0, 1, 2 ... and the date that the call before gave. False ends the series. A rule
    /// that cannot advance has one occurrence.
    bool NextDate(int32 occurrence, LibDate& date);
    /// Whether the end word allows an occurrence with this index and date.
    bool IsWithinEnd(int32 occurrence, const LibDate& date) const;
    /// The index of the occurrence on that date, or -1. Steps from the start.
    int32 Occurance(const LibDate& date);

    // What `Reset` has read

    char Cycle() const { return m_cycle; }
    int32 Interval() const { return m_interval; }
    /// 0 is no limit.
    int32 MaxOccurances() const { return m_count; }
    bool HasMaxDate() const { return m_endsAtDate; }
    const LibDateTime& MaxDate() const { return m_until; }
    bool IsYearlyByMonth() const { return m_subKind == kByMonth; }
    bool IsMonthlyRelative() const { return m_subKind == kByPosition; }

    const std::vector<pimDay>& Days() const { return m_days; }
    void SetDays(LibWeekDay weekday, int32 which) { m_days.emplace_back(weekday, which); }
    /// These choose the entry of the next step. An index out of range gives null.
    void ResetWeekdays() { m_cursor = 0; }
    const pimDay* WeekDayAtIndex(int32 index);

    bool operator==(const pimRepeat& other) const {
        return m_startDate == other.m_startDate && m_rule == other.m_rule;
    }
    bool operator>(const pimRepeat& other) const { return m_startDate > other.m_startDate; }

    void Archive(BMessage& archive) const;
    void Restore(const BMessage& archive);
    virtual void PrintToStream() const;

private:
    void ReadCycleWord(const LibString& word);
    void ReadMiddleWord(const LibString& word, int32& number);
    void ReadEndWord(const LibString& word);
    void ReadWeeksApart();
    /// Days since the Monday before.
    static int32 WeekPosition(LibWeekDay weekday);

    bool Advances() const;
    bool Step(bool isFirst, LibDate& date);
    void StepToWeekday(bool isFirst, LibDate& date);
    bool StepWithinMonth(bool isFirst, LibDate& date);
    bool StepWithinYear(LibDate& date);
    const pimDay& TakeDay();

    LibString m_rule;
    LibDate m_startDate;

    char m_cycle = 0;
    char m_subKind = kPlain;
    int32 m_interval = 1;
    std::vector<pimDay> m_days;
    bool m_endsAtDate = false;
    LibDateTime m_until;
    int32 m_count = 0;

    size_t m_cursor = 0;
    int32 m_lastPosition = 0;
    LibDate m_cycleMonth{false, false};
};
