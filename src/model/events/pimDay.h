#pragma once

#include "foundation/time/LibDate.h"

/// An entry of a repeat rule's day list. Entries compare by weekday alone.
class pimDay {
public:
    pimDay() = default;
    pimDay(LibWeekDay weekday, int32 which) : m_weekday(weekday), m_which(which) {}

    LibWeekDay WeekDay() const { return m_weekday; }
    /// A position, day or month. Negative numbers count from the end.
    int32 Which() const { return m_which; }

    bool operator==(const pimDay& other) const { return m_weekday == other.m_weekday; }
    bool operator>(const pimDay& other) const { return m_weekday > other.m_weekday; }

    void PrintToStream() const;

private:
    LibWeekDay m_weekday = kSunday;
    int32 m_which = 0;
};
