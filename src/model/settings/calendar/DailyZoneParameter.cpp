#include "model/settings/calendar/DailyZoneParameter.h"

#include "platform/app/BMessage.h"

namespace {

constexpr float kEndOfDay = 24;

constexpr struct {
    const char* key;
    uint8 rgb_color::*value;
} kChannels[] = {
    {"r", &rgb_color::red},
    {"g", &rgb_color::green},
    {"b", &rgb_color::blue},
    {"a", &rgb_color::alpha},
};

} // namespace

void DailyZoneParameter::SetTimeResolution(int32 minutes) {
    if (minutes > 0)
        m_resolution = minutes;
}

void DailyZoneParameter::Archive(BMessage& archive) const {
    archive.AddBool("show", m_show);
    archive.AddInt32("res", m_resolution);
    archive.AddFloat("until", m_until);
    for (const auto& [key, value] : kChannels)
        archive.AddInt8(key, static_cast<int8>(m_color.*value));
}

void DailyZoneParameter::Restore(const BMessage& archive, int32 index) {
    archive.FindBool("show", index, &m_show);
    SetTimeResolution(archive.FindInt32("res", index));
    float until = m_until;
    archive.FindFloat("until", index, &until);
    if (until >= 0 && until <= kEndOfDay)
        m_until = until;
    for (const auto& [key, value] : kChannels) {
        if (archive.HasInt8(key, index))
            m_color.*value = static_cast<uint8>(archive.FindInt8(key, index));
    }
}
