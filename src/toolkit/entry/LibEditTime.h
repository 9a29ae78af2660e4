#pragma once

#include "foundation/time/LibLocaleTime.h"
#include "toolkit/entry/LibEditStepEntry.h"

/// A time of day in the user's format. Text that is no time stands for midnight.
class LibEditTime : public LibEditStepEntry {
public:
    LibEditTime(BRect frame, const char* name, uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);
    /// 60 wide.
    LibEditTime(BPoint leftTop, const char* name,
                uint32 resizingMode = B_FOLLOW_LEFT | B_FOLLOW_TOP);

    /// The text stays as it is, and so does the time that it stands for.
    void SetTimeLocale(const LibLocaleTime& format) { m_format = format; }
    /// Seconds that the format does not show are dropped.
    void SetTime(const LibTime& time);
    void SetNow() { SetTime(LibTime()); }
    /// Always true.
    bool GetTime(LibTime& time) const;
    /// What '+' and '-' add and take; with Shift it is always one minute.
    void SetStep(int32 minutes) { m_step = minutes; }

    bool Validate() override;

protected:
    bool Step(int32 direction) override;

private:
    LibTime Time() const;

    int32 m_step = 1;
    LibLocaleTime m_format;
    LibString m_writtenText;
    LibTime m_writtenTime{0, 0, 0};
};
