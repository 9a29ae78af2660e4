#pragma once

#include "foundation/text/LibString.h"
#include "foundation/time/LibTime.h"

/// The user's way of writing times of day.
class LibLocaleTime {
public:
    LibLocaleTime() = default;
    LibLocaleTime(const LibLocaleTime&) = default;
    LibLocaleTime& operator=(const LibLocaleTime&) = default;
    virtual ~LibLocaleTime() = default;

    void SetShowSeconds(bool show) { m_showSeconds = show; }
    void SetShowMinutes(bool show) { m_showMinutes = show; }
    void Set24Clock(bool on) { m_24HourClock = on; }
    void SetShowSuffix(bool show) { m_showSuffix = show; }
    void SetSeperator(char separator) { m_separator = separator; }
    /// A suffix brings its own leading blank.
    void Set12ClockBeforeNoonSuffix(const char* suffix) { m_beforeNoonSuffix = suffix; }
    void Set12ClockAfterNoonSuffix(const char* suffix) { m_afterNoonSuffix = suffix; }

    [[nodiscard]] bool ShowsSeconds() const { return m_showSeconds; }
    [[nodiscard]] bool ShowsMinutes() const { return m_showMinutes; }
    [[nodiscard]] bool Is24Clock() const { return m_24HourClock; }
    [[nodiscard]] bool ShowsSuffix() const { return m_showSuffix; }
    [[nodiscard]] char GetSeperator() const { return m_separator; }
    [[nodiscard]] const char* Get12ClockBeforeNoonSuffix() const { return m_beforeNoonSuffix; }
    [[nodiscard]] const char* Get12ClockAfterNoonSuffix() const { return m_afterNoonSuffix; }
    [[nodiscard]] bool Has12ClockSuffix() const;

    [[nodiscard]] LibString Format(const LibTime& time) const;
    /// For a field that reads its own text back: as Format, but it never leaves out the minutes
    /// or what tells the afternoon from the morning.
    [[nodiscard]] LibString FormatForEntry(const LibTime& time) const;
    /// Takes up to three numbers as hours, minutes and seconds. What cannot be read is 0.
    [[nodiscard]] LibTime GetTime(const char* text) const;

    void Archive(BMessage& message) const;
    /// Missing flags turn off and a missing separator becomes 0; missing suffixes stay.
    void Restore(const BMessage& message);

    virtual void PrintToStream() const;

private:
    [[nodiscard]] bool IsAfternoon(const char* text) const;

    bool m_showSeconds = false;
    bool m_showMinutes = true;
    char m_separator = ':';
    bool m_24HourClock = false;
    bool m_showSuffix = true;
    LibString m_24HourSuffix;
    LibString m_beforeNoonSuffix{" AM"};
    LibString m_afterNoonSuffix{" PM"};
};
