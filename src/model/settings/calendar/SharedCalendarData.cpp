#include "model/settings/calendar/SharedCalendarData.h"

#include "platform/app/BMessage.h"

void SharedCalendarData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    archive.AddInt32("start_on", m_startOn);
}

void SharedCalendarData::Restore(const BMessage& archive) {
    int32 weekday = m_startOn;
    archive.FindInt32("start_on", &weekday);
    if (weekday >= kSunday && weekday <= kSaturday)
        m_startOn = static_cast<LibWeekDay>(weekday);
}
