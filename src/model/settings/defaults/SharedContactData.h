#pragma once

#include "model/records/pimContactDefaults.h"
#include "model/settings/SharedData.h"

/// What new contacts start from. It carries over to a data file that has none.
class SharedContactData : public SharedData {
public:
    explicit SharedContactData(uint32 notifyCode = 0) : SharedData("contact", notifyCode) {}

    const pimContactDefaults& Defaults() const { return m_defaults; }
    pimContactDefaults& Defaults() { return m_defaults; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;

private:
    pimContactDefaults m_defaults;
};
