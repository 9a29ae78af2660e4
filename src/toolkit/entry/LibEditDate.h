#pragma once

#include "foundation/time/LibLocaleDate.h"
#include "toolkit/entry/LibEditStepEntry.h"

/// A date in the user's format. Text that is no date stands for today.
class LibEditDate : public LibEditStepEntry {
public:
    LibEditDate(BRect frame, const char* name, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);
    /// 110 wide.
    LibEditDate(BPoint leftTop, const char* name,
                uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);

    /// The text stays as it is, and so does the date that it stands for.
    void SetDateLocale(const LibLocaleDate& format) { m_format = format; }
    /// Writes more than the format asks for when less would read back as another date.
    void SetDate(const LibDate& date);
    void SetDate(int32 julian) { SetDate(LibDate(julian)); }
    void SetNow() { SetDate(LibDate()); }

    /// Always true.
    bool GetDate(LibDate& date) const;
    /// The day number.
    int32 GetDate() const { return Date().GetJulian(); }

    bool Validate() override;

protected:
    bool Step(int32 direction) override;

private:
    LibDate Date() const;
    LibDate Read(const char* text) const;
    LibString Write(const LibDate& date) const;

    LibLocaleDate m_format;
    LibString m_writtenText;
    LibDate m_writtenDate;
};
