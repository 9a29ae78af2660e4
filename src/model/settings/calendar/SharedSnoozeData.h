#pragma once

#include "model/events/pimSnooze.h"
#include "model/settings/SharedData.h"

class SharedSnoozeData : public SharedData {
public:
    explicit SharedSnoozeData(uint32 notifyCode = 0) : SharedData("snooze", notifyCode) {}

    const pimSnooze& Snooze() const { return m_snooze; }
    pimSnooze& Snooze() { return m_snooze; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override { m_snooze.Restore(archive); }
    void SetDefault() override { m_snooze.SetDefault(); }

private:
    pimSnooze m_snooze;
};
