#include "model/settings/calendar/DailyZoneParameters.h"

namespace {

constexpr double kMinutesPerHour = 60;

} // namespace

DailyZoneParameters::DailyZoneParameters()
    : m_zones{{
          {7.0f, 60, {200, 180, 100}},
          {12.0f, 15, {200, 0, 0}},
          {17.0f, 15, {0, 0, 200}},
          {21.5f, 30, {0, 200, 0}},
          {24.0f, 60, {150, 50, 240}},
      }} {}

int32 DailyZoneParameters::Intervals(int32 index) const {
    const auto minutes =
        static_cast<float>((double{Time(index)} - Time(index - 1)) * kMinutesPerHour);
    return static_cast<int32>(double{minutes} / Resolution(index));
}

int32 DailyZoneParameters::NextShownIntervals(int32& index) const {
    while (index < kCount && !Show(index))
        ++index;
    return index < kCount ? Intervals(index) : 0;
}

int32 DailyZoneParameters::FirstShown() const {
    int32 index = 0;
    NextShownIntervals(index);
    return index;
}

int32 DailyZoneParameters::LastShown() const {
    int32 index = kCount - 1;
    while (index >= 0 && !Show(index))
        --index;
    return index;
}

void DailyZoneParameters::Archive(BMessage& archive) const {
    for (const DailyZoneParameter& zone : m_zones)
        zone.Archive(archive);
}

void DailyZoneParameters::Restore(const BMessage& archive) {
    for (int32 index = 0; index < kCount; ++index)
        ZoneAt(index).Restore(archive, index);
}
