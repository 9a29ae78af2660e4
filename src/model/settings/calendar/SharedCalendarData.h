#pragma once

#include "foundation/time/LibDate.h"
#include "model/settings/SharedData.h"

class SharedCalendarData : public SharedData {
public:
    explicit SharedCalendarData(uint32 notifyCode = 0) : SharedData("calendar", notifyCode) {}

    /// The first day of the calendar's weeks.
    LibWeekDay StartOn() const { return m_startOn; }
    void SetStartOn(LibWeekDay weekday) { m_startOn = weekday; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;
    void SetDefault() override { m_startOn = kSunday; }

private:
    LibWeekDay m_startOn = kSunday;
};
