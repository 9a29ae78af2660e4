#pragma once

#include "foundation/time/LibDateTime.h"
#include "foundation/time/LibLocaleDate.h"
#include "foundation/time/LibLocaleTime.h"

/// A date format and a time format with the text that stands between the two.
class LibLocaleDateTime : public LibLocaleDate, public LibLocaleTime {
public:
    LibLocaleDateTime() = default;
    LibLocaleDateTime(const LibLocaleDate& date, const LibLocaleTime& time)
        : LibLocaleDate(date), LibLocaleTime(time) {}

    /// Between date and time. LibLocaleTime::SetSeperator sets the one within the time.
    void SetSeperator(const char* separator) { m_fieldSeparator = separator; }

    [[nodiscard]] LibString Format(const LibDateTime& moment) const;

    void Archive(BMessage& message) const;
    void Restore(const BMessage& message);

    void PrintToStream() const override { LibLocaleDate::PrintToStream(); }

private:
    LibString m_fieldSeparator{" "};
};
