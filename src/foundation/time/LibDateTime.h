#pragma once

#include "foundation/time/LibDate.h"
#include "foundation/time/LibTime.h"

class LibString;

/// A moment: a date with a time of day whose arithmetic carries across midnight.
class LibDateTime : public LibDate, public LibTime {
public:
    /// Now, in local time.
    LibDateTime() : LibDateTime(true) {}
    /// Now, in local time or in UTC.
    explicit LibDateTime(bool local);
    /// The start of that day.
    LibDateTime(int32 day, int32 month, int32 year);
    LibDateTime(const LibDate& date, const LibTime& time) : LibDate(date), LibTime(time) {}
    LibDateTime(const LibDateTime&) = default;
    /// A text would otherwise convert to `local`; use Set or SetIso8601.
    explicit LibDateTime(const char*) = delete;

    LibDateTime& operator=(const LibDateTime&) = default;
    /// Keeps the time of day.
    LibDateTime& operator=(const LibDate& date);
    /// Keeps the date.
    LibDateTime& operator=(const LibTime& time);

    [[nodiscard]] const LibDate& Date() const { return *this; }
    [[nodiscard]] const LibTime& Time() const { return *this; }

    void Archive(BMessage& message) const override;
    void Restore(const BMessage& message) override;

    /// Writes YYYYMMDDTHHMMSS. An `offset` shifts the time of day, but not the date, by that many
    /// hours and appends "Z".
    void GetIso8601(LibString& out, int16 offset = 0) const;
    /// Reads YYYYMMDDTHHMMSS; a closing 'Z' moves the moment by `offset` hours. False and
    /// unchanged unless all six fields are digits.
    bool SetIso8601(const LibString& text, int16 offset = 0);
    /// Reads free-form English text as local time. False and unchanged when it cannot be read.
    bool Set(const LibString& text);

    void SetNow(bool local = true) override;
    /// From a count of seconds since 1970.
    void SetDateTime(int64 seconds, bool local);
    /// A `tm_year` below 51 counts from 2000.
    void SetDateTime(const tm* fields);
    void GetDateTime(tm* fields) const;
    /// Stores and returns the seconds since 1970 of this local moment; -1 when there is no count.
    int64 GetDateTime(int64& seconds) const;

    void AddHours(int32 hours) override;
    void AddMinutes(int32 minutes) override;
    void AddSeconds(int32 seconds) override;

    /// Negative when `other` is later.
    [[nodiscard]] int32 MinutesSince(const LibDateTime& other) const;
    /// The difference modulo one day.
    [[nodiscard]] LibTime operator-(const LibDateTime& other) const {
        return Time() - other.Time();
    }

    bool operator==(const LibDateTime&) const = default;
    std::strong_ordering operator<=>(const LibDateTime&) const = default;

    void PrintToStream() const;

private:
    void SetCalendarMoment(const tm& fields);
    void Advance(int64 seconds);
};
