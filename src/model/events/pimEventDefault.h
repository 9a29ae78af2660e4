#pragma once

#include "model/events/pimEvent.h"
#include "platform/support/Color.h"

/// The template for new events of one type, and the colour in which that type is drawn.
class pimEventDefault : public pimEvent {
public:
    pimEventDefault();
    explicit pimEventDefault(pimEventType type) : pimEvent(type) {}

    rgb_color Color() const { return m_color; }
    void SetColor(const rgb_color& color) { m_color = color; }
    void SetColor(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255) {
        m_color = {red, green, blue, alpha};
    }
    /// When new events start; the template's own start time is not used for that.
    const LibTime& DefaultStartTime() const { return m_defaultStartTime; }
    void SetDefaultStartTime(const LibTime& time) { m_defaultStartTime = time; }
    /// In minutes.
    int32 Duration() const { return m_duration; }
    void SetDuration(int32 minutes) { m_duration = minutes; }

    void Restore(const BMessage& archive, int32 index = 0) override;
    void Archive(BMessage& archive) const override;
    void PrintToStream(bool verbose = false) const override;

private:
    rgb_color m_color{255, 255, 255, 255};
    LibTime m_defaultStartTime;
    int32 m_duration = 60;
};
