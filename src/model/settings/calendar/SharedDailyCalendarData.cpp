#include "model/settings/calendar/SharedDailyCalendarData.h"

#include "platform/app/BMessage.h"

namespace {

constexpr char kName[] = "daily";
constexpr float kZoneEnds[DailyZoneParameters::kCount] = {7, 12, 17, 20, 24};

} // namespace

SharedDailyCalendarData::SharedDailyCalendarData() : SharedData(kName, 0) {}

SharedDailyCalendarData::SharedDailyCalendarData(uint32 notifyCode)
    : SharedData(kName, notifyCode) {
    SharedDailyCalendarData::SetDefault();
}

void SharedDailyCalendarData::Archive(BMessage& archive) const {
    SharedData::Archive(archive);
    m_zones.Archive(archive);
    archive.AddBool("scroll", m_scroll);
    archive.AddInt32("grid", m_grid);
}

void SharedDailyCalendarData::Restore(const BMessage& archive) {
    m_zones.Restore(archive);
    archive.FindBool("scroll", &m_scroll);
    archive.FindInt32("grid", &m_grid);
}

void SharedDailyCalendarData::SetDefault() {
    m_scroll = true;
    m_grid = kZoneColorGrid;
    for (int32 index = 0; index < DailyZoneParameters::kCount; ++index)
        m_zones.SetTime(index, kZoneEnds[index]);
}
