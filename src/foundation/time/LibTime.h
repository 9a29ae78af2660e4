#pragma once

#include "platform/support/Types.h"

#include <compare>
#include <ctime>

class BMessage;

/// A time of day. Values out of range carry and wrap around midnight; LibDateTime carries them on
/// into the date.
class LibTime {
public:
    /// The units of TimeZone.
    static constexpr int32 kInSeconds = 1;
    static constexpr int32 kInMinutes = 2;
    static constexpr int32 kInHours = 3;

    /// Now, in local time.
    LibTime() : LibTime(true, true) {}
    /// Now when `set`, else midnight.
    LibTime(bool set, bool local);
    LibTime(int32 hours, int32 minutes, int32 seconds);
    LibTime(const LibTime&) = default;
    LibTime& operator=(const LibTime&) = default;
    virtual ~LibTime() = default;

    /// Adds "hours", "minutes" and "seconds".
    virtual void Archive(BMessage& message) const;
    /// Missing fields are 0. The fields are not normalised.
    virtual void Restore(const BMessage& message);

    virtual void SetNow(bool local = true);
    void SetTime(int32 hours, int32 minutes, int32 seconds);
    void SetTime(const tm* fields);
    /// The time of day of a count of seconds since 1970.
    void SetTime(int64 seconds, bool local);
    /// 1.75 is 01:45:00. The fields are not normalised, so 24.0 stays hour 24.
    void SetTime(float hours);
    /// Reads HH?MM?SS by position.
    void SetTime(const char* text);
    /// Reads hours and minutes with any separator; false and unchanged for any other shape.
    bool SetUnformattedTime(const char* text);
    void SetHours(int32 hours);
    void SetMinutes(int32 minutes);
    void SetSeconds(int32 seconds);
    void CorrectTime();

    virtual void AddHours(int32 hours);
    virtual void AddMinutes(int32 minutes);
    virtual void AddSeconds(int32 seconds);

    [[nodiscard]] int32 GetHours() const { return m_hours; }
    [[nodiscard]] int32 GetMinutes() const { return m_minutes; }
    [[nodiscard]] virtual int32 GetSeconds() const { return m_seconds; }
    /// Writes hours, minutes and seconds only.
    void GetTime(tm& fields) const;
    /// Since midnight.
    [[nodiscard]] int32 NumberOfSeconds() const {
        return m_hours * 3600 + m_minutes * 60 + m_seconds;
    }
    /// Since midnight, with the seconds as a fraction.
    [[nodiscard]] double NumberOfMinutes() const { return NumberOfSeconds() / 60.0; }
    /// How far the local zone lies east of UTC at this moment.
    [[nodiscard]] static double TimeZone(int32 unit);

    /// The difference modulo one day.
    [[nodiscard]] LibTime operator-(const LibTime& other) const;
    bool operator==(const LibTime&) const = default;
    std::strong_ordering operator<=>(const LibTime&) const = default;

    void PrintToStream() const;

protected:
    /// Sets the time from seconds since midnight and returns the whole days that fell off.
    int32 Wrap(int64 seconds);

private:
    friend class PackedDateTime;

    void SetFields(int32 hours, int32 minutes, int32 seconds);

    int16 m_hours = 0;
    int16 m_minutes = 0;
    int16 m_seconds = 0;
};
