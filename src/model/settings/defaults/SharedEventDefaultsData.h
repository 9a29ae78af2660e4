#pragma once

#include "model/events/pimEventDefaultList.h"
#include "model/settings/SharedData.h"

/// The defaults of each type of event. They carry over to a data file that has none.
class SharedEventDefaultsData : public SharedData {
public:
    explicit SharedEventDefaultsData(uint32 notifyCode = 0)
        : SharedData("default_events", notifyCode) {}

    const pimEventDefaultList& Defaults() const { return m_defaults; }
    pimEventDefaultList& Defaults() { return m_defaults; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override { m_defaults.Restore(archive); }

private:
    pimEventDefaultList m_defaults;
};
