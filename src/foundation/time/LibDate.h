#pragma once

#include "platform/support/Types.h"

#include <compare>
#include <ctime>

class BMessage;

enum LibWeekDay : int32 { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

/// A calendar date: Julian up to 4 October 1582, Gregorian from 15 October 1582.
///
/// Values out of range are never refused. They carry, so 31 January plus one month is 3 March and
/// day 0 is the last day of the month before. Years stop at 32767.
class LibDate {
public:
    /// Today, in local time.
    LibDate() : LibDate(true, true) {}
    /// Today when `set`, else 1 January 1970.
    LibDate(bool set, bool local);
    LibDate(int32 day, int32 month, int32 year);
    explicit LibDate(int32 julian);
    LibDate(const LibDate&) = default;
    LibDate& operator=(const LibDate&) = default;
    virtual ~LibDate() = default;

    /// Adds the day number as "date".
    virtual void Archive(BMessage& message) const;
    virtual void Restore(const BMessage& message);

    bool SetDate(int32 julian);
    bool SetDate(int32 day, int32 month, int32 year);
    /// Reads MM?DD?YYYY by position.
    bool SetDate(const char* text);
    /// A `tm_year` below 51 counts from 2000. The fields are not normalised.
    bool SetDate(const tm* fields);
    /// Reads month, day and year with any separators; false and unchanged for any other shape.
    bool SetUnformattedDate(const char* text);
    bool SetToday(bool local = true);
    bool SetDay(int32 day);
    bool SetMonth(int32 month);
    /// Takes the first English month that starts with `name`; false and unchanged without one.
    bool SetMonth(const char* name);
    bool SetYear(int32 year);
    bool CorrectDate();

    /// The day number: the astronomical Julian Day minus 1, so 1 January 2000 is 2451544.
    [[nodiscard]] int32 GetJulian() const { return m_julian; }
    [[nodiscard]] int32 GetDay() const { return m_day; }
    [[nodiscard]] int32 GetMonth() const { return m_month; }
    [[nodiscard]] int32 GetYear() const { return m_year; }
    /// Writes day, month and year only.
    void GetDate(tm* fields) const;
    /// Also writes the weekday, a `tm_yday` of 0, and in `tm_isdst` whether it is a leap year.
    void GetDate(tm& fields) const;
    [[nodiscard]] int32 GetDayOfYear() const;

    /// The weekday of a day of this date's month; 0 is the date's own day.
    [[nodiscard]] LibWeekDay DayOfWeek(int32 day = 0) const;
    /// From the first letters of an English name; Sunday when they name nothing.
    [[nodiscard]] static LibWeekDay DayOfWeek(const char* name);
    [[nodiscard]] bool IsWeekEnd(int32 day = 0) const;
    [[nodiscard]] static bool IsLeapYear(int32 year);
    /// Year 0 is this date's year.
    [[nodiscard]] int32 DaysInYear(int32 year = 0) const;
    [[nodiscard]] int32 DaysInMonth() const { return DaysInMonth(m_month, m_year); }
    [[nodiscard]] static int32 DaysInMonth(int32 month, int32 year);
    [[nodiscard]] bool IsValidDate() const;
    [[nodiscard]] int32 DaysSince(const LibDate& other) const;

    bool AddDays(int32 days);
    bool AddMonths(int32 months);
    bool AddYears(int32 years);
    /// Both move by 1 to 7 days: a whole week when the date already falls on that weekday.
    void SetToNext(LibWeekDay weekday);
    void SetToPrev(LibWeekDay weekday);

    LibDate& operator++() { return *this += 1; }
    LibDate& operator--() { return *this -= 1; }
    LibDate& operator+=(int32 days);
    LibDate& operator-=(int32 days);
    [[nodiscard]] LibDate operator+(int32 days) const { return LibDate(*this) += days; }
    [[nodiscard]] LibDate operator-(int32 days) const { return LibDate(*this) -= days; }
    [[nodiscard]] int32 operator-(const LibDate& other) const { return DaysSince(other); }

    bool operator==(const LibDate& other) const { return m_julian == other.m_julian; }
    std::strong_ordering operator<=>(const LibDate& other) const {
        return m_julian <=> other.m_julian;
    }

    void PrintToStream() const;

protected:
    /// For what the C library broke down, where `tm_year` always counts from 1900.
    void SetCalendarDate(const tm& fields);

private:
    friend class PackedDateTime;

    void Normalise(int64 day, int64 month, int64 year);
    void SetFields(int64 day, int64 month, int64 year);
    void SetDayNumber(int64 julian);

    int32 m_julian = 2440587;
    int16 m_year = 1970;
    int8 m_month = 1;
    int8 m_day = 1;
};
