#pragma once

#include "foundation/time/LibDateTime.h"
#include "foundation/time/LibLocaleDate.h"
#include "foundation/time/LibLocaleTime.h"
#include "platform/interface/controls/BStringView.h"

/// A label such as "Created 7 May 2001 @ 2:05 PM". It follows its parent's left and bottom edges,
/// and shows only the prefix until `SetTo` or `Update` is called.
class DateTimeView : public BStringView {
public:
    DateTimeView(BRect frame, const char* name, const char* prefix);

    void SetTo(const LibDateTime& moment);
    /// A new format shows after `Update`. Weekdays always have three letters.
    void SetDateFormat(const LibLocaleDate& format);
    void SetTimeFormat(const LibLocaleTime& format) { m_timeFormat = format; }
    void Update();

private:
    LibString m_prefix;
    LibDateTime m_moment;
    LibLocaleDate m_dateFormat;
    LibLocaleTime m_timeFormat;
};
