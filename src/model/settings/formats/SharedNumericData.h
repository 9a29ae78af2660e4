#pragma once

#include "foundation/time/qLocaleNumeric.h"
#include "model/settings/SharedData.h"

/// How numbers are written. It carries over to a data file that has no format of its own.
class SharedNumericData : public SharedData {
public:
    explicit SharedNumericData(uint32 notifyCode = 0) : SharedData("numeric", notifyCode) {}

    const qLocaleNumeric& Format() const { return m_format; }
    qLocaleNumeric& Format() { return m_format; }

    void Archive(BMessage& archive) const override;
    void Restore(const BMessage& archive) override;

private:
    qLocaleNumeric m_format;
};
