#pragma once

#include "foundation/time/LibDateTime.h"

/// A moment kept in half the room of a `LibDateTime`, for records that hold moments by the
/// thousand. It gives back exactly the fields that it was made from, normalised or not.
class PackedDateTime {
public:
    PackedDateTime(const LibDateTime& moment)
        : m_julian(moment.m_julian), m_year(moment.m_year), m_month(moment.m_month),
          m_day(moment.m_day), m_hours(moment.m_hours), m_minutes(moment.m_minutes),
          m_seconds(moment.m_seconds) {}

    LibDateTime Unpacked() const {
        LibDateTime moment(LibDate(false, false), LibTime(false, false));
        moment.m_julian = m_julian;
        moment.m_year = m_year;
        moment.m_month = m_month;
        moment.m_day = m_day;
        moment.m_hours = m_hours;
        moment.m_minutes = m_minutes;
        moment.m_seconds = m_seconds;
        return moment;
    }

private:
    int32 m_julian;
    int16 m_year;
    int8 m_month;
    int8 m_day;
    int16 m_hours;
    int16 m_minutes;
    int16 m_seconds;
};
