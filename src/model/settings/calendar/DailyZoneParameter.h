#pragma once

#include "platform/support/Color.h"

class BMessage;

/// A stretch of the day view's hours, which starts where the zone before it ends.
class DailyZoneParameter {
public:
    DailyZoneParameter() = default;
    DailyZoneParameter(float until, int32 resolution, const rgb_color& color)
        : m_resolution(resolution), m_color(color), m_until(until) {}

    bool Show() const { return m_show; }
    void SetShow(bool show) { m_show = show; }
    /// The hour at which it ends: 21.5 is 21:30.
    float Time() const { return m_until; }
    void SetTime(float until) { m_until = until; }
    /// Minutes per row. Always above 0: anything else is ignored.
    int32 Resolution() const { return m_resolution; }
    void SetTimeResolution(int32 minutes);
    rgb_color Color() const { return m_color; }
    void SetColor(const rgb_color& color) { m_color = color; }

    void Archive(BMessage& archive) const;
    /// What the message lacks stays as it is.
    void Restore(const BMessage& archive, int32 index = 0);

private:
    bool m_show = true;
    int32 m_resolution = 30;
    rgb_color m_color{215, 230, 255, 255};
    float m_until = 0;
};
